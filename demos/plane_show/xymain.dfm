object xyForm: TxyForm
  Left = 100
  Top = 60
  Caption = 'Z-VOR Korvan xyGraph-Demo'
  ClientWidth = 820
  ClientHeight = 560
  Color = clBtnFace
  Position = poScreenCenter
  OnCreate = FormCreate
  OnPaint = FormPaint
  OnClose = FormClose
  object xyGraph: TxyGraph
    Align = alClient
    Caption = 'x/y Graph'
    UnitNameX = 'Volt'
    UnitNameY = 'Amp'
    NonLinearX = False
    NonLinearY = False
    LinStartX = -1
    LinEndX = 10
    LinStartY = -20
    LinEndY = 100
    Chan1Ena = True
    Chan1Vis = True
    Chan1Name = 'Chan 1'
    Chan1Col = clRed
    Chan2Ena = True
    Chan2Vis = True
    Chan2Name = 'Chan 2'
    Chan2Col = clBlue
    Chan3Ena = True
    Chan3Vis = True
    Chan3Name = 'Chan3'
    Chan3Col = clFuchsia
    Chan4Ena = True
    Chan4Vis = True
    Chan4Name = 'Chan4'
    Chan4Col = clGreen
    BufferLen = 8000
    Joined = True
    ZoomEnable = True
    ZoomFull = True
    onZoomSet = xyGraphZoomSet
    onRefresh = xyGraphRefresh
  end
  object RightPanel: TPanel
    Left = 670
    Top = 0
    Width = 150
    Height = 560
    Align = alRight
    BevelOuter = bvRaised
    object Chan1Label: TLabel
      Left = 8
      Top = 11
      Width = 48
      Height = 16
      Caption = 'Chan 1'
      Font.Color = clRed
    end
    object Ch1FillBtn: TSpeedButton
      Left = 58
      Top = 8
      Width = 40
      Height = 22
      Caption = 'fill'
      OnClick = Ch1FillBtnClick
    end
    object Ch1VisBtn: TSpeedButton
      Left = 102
      Top = 8
      Width = 40
      Height = 22
      Caption = 'vis'
      GroupIndex = 1
      AllowAllUp = True
      Down = True
      OnClick = Ch1VisBtnClick
    end
    object Chan2Label: TLabel
      Left = 8
      Top = 41
      Width = 48
      Height = 16
      Caption = 'Chan 2'
      Font.Color = clBlue
    end
    object Ch2FillBtn: TSpeedButton
      Left = 58
      Top = 38
      Width = 40
      Height = 22
      Caption = 'fill'
      OnClick = Ch2FillBtnClick
    end
    object Ch2VisBtn: TSpeedButton
      Left = 102
      Top = 38
      Width = 40
      Height = 22
      Caption = 'vis'
      GroupIndex = 2
      AllowAllUp = True
      Down = True
      OnClick = Ch2VisBtnClick
    end
    object Chan3Label: TLabel
      Left = 8
      Top = 71
      Width = 48
      Height = 16
      Caption = 'Chan3'
      Font.Color = clFuchsia
    end
    object Ch3FillBtn: TSpeedButton
      Left = 58
      Top = 68
      Width = 40
      Height = 22
      Caption = 'fill'
      OnClick = Ch3FillBtnClick
    end
    object Ch3VisBtn: TSpeedButton
      Left = 102
      Top = 68
      Width = 40
      Height = 22
      Caption = 'vis'
      GroupIndex = 3
      AllowAllUp = True
      Down = True
      OnClick = Ch3VisBtnClick
    end
    object Chan4Label: TLabel
      Left = 8
      Top = 101
      Width = 48
      Height = 16
      Caption = 'Chan4'
      Font.Color = clGreen
    end
    object Ch4FillBtn: TSpeedButton
      Left = 58
      Top = 98
      Width = 40
      Height = 22
      Caption = 'fill'
      OnClick = Ch4FillBtnClick
    end
    object Ch4VisBtn: TSpeedButton
      Left = 102
      Top = 98
      Width = 40
      Height = 22
      Caption = 'vis'
      GroupIndex = 4
      AllowAllUp = True
      Down = True
      OnClick = Ch4VisBtnClick
    end
    object xBtn: TBevel3D
      Left = 8
      Top = 132
      Width = 64
      Height = 28
      Caption = 'x-Lin'
      Caption1 = 'x-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = xBtnDown
      OnUp = xBtnUp
    end
    object yBtn: TBevel3D
      Left = 78
      Top = 132
      Width = 64
      Height = 28
      Caption = 'y-Lin'
      Caption1 = 'y-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = yBtnDown
      OnUp = yBtnUp
    end
    object ZoomBtn: TBevel3D
      Left = 8
      Top = 166
      Width = 64
      Height = 28
      Caption = 'Z-full'
      Caption1 = 'zoom'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = ZoomBtnDown
      OnUp = ZoomBtnUp
    end
    object LightBtn: TBevel3D
      Left = 78
      Top = 166
      Width = 64
      Height = 28
      Caption = 'show'
      ButtonStyle = tsPush
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = LightBtnDown
      OnUp = LightBtnUp
    end
    object MeasBtn: TBevel3D
      Left = 8
      Top = 200
      Width = 64
      Height = 28
      Caption = 'Meas'
      Caption1 = 'Meas'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = MeasBtnDown
      OnUp = MeasBtnUp
    end
    object JoinBtn: TBevel3D
      Left = 78
      Top = 200
      Width = 64
      Height = 28
      Caption = 'Dot'
      Caption1 = 'Join'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      Down = True
      OnDown = JoinBtnDown
      OnUp = JoinBtnUp
    end
    object Print11Btn: TSpeedButton
      Left = 8
      Top = 240
      Width = 64
      Height = 24
      Caption = '1:1'
      OnClick = Print11BtnClick
    end
    object PrintFullBtn: TSpeedButton
      Left = 78
      Top = 240
      Width = 64
      Height = 24
      Caption = 'full'
      OnClick = PrintFullBtnClick
    end
    object LoadBtn: TSpeedButton
      Left = 8
      Top = 270
      Width = 64
      Height = 24
      Caption = 'Load'
      OnClick = LoadBtnClick
    end
    object SaveBtn: TSpeedButton
      Left = 78
      Top = 270
      Width = 64
      Height = 24
      Caption = 'Save'
      OnClick = SaveBtnClick
    end
    object HelpBtn: TSpeedButton
      Left = 8
      Top = 300
      Width = 134
      Height = 24
      Caption = '?'
      OnClick = HelpBtnClick
    end
    object CloseBtn: TLedButton
      Left = 40
      Top = 340
      Width = 70
      Height = 44
      Caption = 'OFF'
      Caption1 = 'ON'
      ButtonStyle = tsPushPull
      Down = True
      LedOn = True
      ColLed = clRed
      onClick = CloseBtnClick
    end
  end
  object PrintDialog1: TPrintDialog
  end
  object SaveDialog1: TSaveDialog
    Filter = 'Graphs|*.xyg|Bitmap|*.bmp|alle|*.*'
  end
  object OpenDialog1: TOpenDialog
    Filter = 'Graphs|*.xyg|alle|*.*'
  end
end
