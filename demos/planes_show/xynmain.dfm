object xyForm: TxyForm
  Left = 100
  Top = 60
  Caption = 'Z-VOR Korvan xyGraphN-Demo'
  ClientWidth = 820
  ClientHeight = 580
  Color = clBtnFace
  Position = poScreenCenter
  OnCreate = FormCreate
  OnPaint = FormPaint
  OnClose = FormClose
  object xyGraphN: TxyGraphN
    Align = alClient
    ChanCount = 4
    Channel1.ChanName = 'Chan 1'
    Channel1.ChanCol = clRed
    Channel1.NonLinearX = False
    Channel1.LinStartX = -2.5
    Channel1.LinEndX = 25
    Channel1.NonLinearY = False
    Channel1.LinStartY = -50
    Channel1.LinEndY = 500
    Channel2.ChanName = 'Chan 2'
    Channel2.ChanCol = clBlue
    Channel2.NonLinearX = False
    Channel2.LinStartX = -1
    Channel2.LinEndX = 10
    Channel2.NonLinearY = False
    Channel2.LinEndY = 1000
    Channel3.ChanName = 'Chan 3'
    Channel3.ChanCol = clFuchsia
    Channel3.NonLinearX = False
    Channel3.LinStartX = -2
    Channel3.LinEndX = 20
    Channel3.NonLinearY = False
    Channel3.LinStartY = -50
    Channel3.LinEndY = 50
    Channel4.ChanName = 'Chan 4'
    Channel4.ChanCol = clGreen
    Channel4.NonLinearX = False
    Channel4.LinStartX = -1
    Channel4.LinEndX = 6
    Channel4.NonLinearY = False
    Channel4.LinStartY = -50
    Channel4.LinEndY = 100
    BufferLen = 1000
    SpaceLeft = 40
    SpaceRight = 55
    ChanShow = 1
    Caption = 'xyGraphN'
    PositionShow = True
    ZoomEnable = True
    ZoomFull = True
    Joined = True
    onChanChange = xyGraphNChanChange
    onZoomSet = xyGraphNZoomSet
    onRefresh = xyGraphNRefresh
  end
  object BottomPanel: TPanel
    Left = 0
    Top = 536
    Width = 820
    Height = 44
    Align = alBottom
    BevelOuter = bvRaised
    object Axis1Label: TLabel
      Left = 8
      Top = 14
      Width = 36
      Height = 16
      Caption = 'Ch 1'
      Font.Color = clRed
    end
    object xBtn1: TBevel3D
      Left = 48
      Top = 8
      Width = 58
      Height = 28
      Caption = 'x-Lin'
      Caption1 = 'x-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = xBtn1Down
      OnUp = xBtn1Up
    end
    object yBtn1: TBevel3D
      Left = 110
      Top = 8
      Width = 58
      Height = 28
      Caption = 'y-Lin'
      Caption1 = 'y-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = yBtn1Down
      OnUp = yBtn1Up
    end
    object Axis2Label: TLabel
      Left = 176
      Top = 14
      Width = 36
      Height = 16
      Caption = 'Ch 2'
      Font.Color = clBlue
    end
    object xBtn2: TBevel3D
      Left = 216
      Top = 8
      Width = 58
      Height = 28
      Caption = 'x-Lin'
      Caption1 = 'x-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = xBtn2Down
      OnUp = xBtn2Up
    end
    object yBtn2: TBevel3D
      Left = 278
      Top = 8
      Width = 58
      Height = 28
      Caption = 'y-Lin'
      Caption1 = 'y-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = yBtn2Down
      OnUp = yBtn2Up
    end
    object Axis3Label: TLabel
      Left = 344
      Top = 14
      Width = 36
      Height = 16
      Caption = 'Ch 3'
      Font.Color = clFuchsia
    end
    object xBtn3: TBevel3D
      Left = 384
      Top = 8
      Width = 58
      Height = 28
      Caption = 'x-Lin'
      Caption1 = 'x-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = xBtn3Down
      OnUp = xBtn3Up
    end
    object yBtn3: TBevel3D
      Left = 446
      Top = 8
      Width = 58
      Height = 28
      Caption = 'y-Lin'
      Caption1 = 'y-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = yBtn3Down
      OnUp = yBtn3Up
    end
    object Axis4Label: TLabel
      Left = 512
      Top = 14
      Width = 36
      Height = 16
      Caption = 'Ch 4'
      Font.Color = clGreen
    end
    object xBtn4: TBevel3D
      Left = 552
      Top = 8
      Width = 58
      Height = 28
      Caption = 'x-Lin'
      Caption1 = 'x-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = xBtn4Down
      OnUp = xBtn4Up
    end
    object yBtn4: TBevel3D
      Left = 614
      Top = 8
      Width = 58
      Height = 28
      Caption = 'y-Lin'
      Caption1 = 'y-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = yBtn4Down
      OnUp = yBtn4Up
    end
  end
  object RightPanel: TPanel
    Left = 670
    Top = 0
    Width = 150
    Height = 536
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
      Caption = 'Chan 3'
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
      Caption = 'Chan 4'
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
    object ZoomBtn: TBevel3D
      Left = 8
      Top = 132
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
      Top = 132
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
      Top = 166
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
      Top = 166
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
      Top = 206
      Width = 64
      Height = 24
      Caption = '1:1'
      OnClick = Print11BtnClick
    end
    object PrintFullBtn: TSpeedButton
      Left = 78
      Top = 206
      Width = 64
      Height = 24
      Caption = 'full'
      OnClick = PrintFullBtnClick
    end
    object LoadBtn: TSpeedButton
      Left = 8
      Top = 236
      Width = 64
      Height = 24
      Caption = 'Load'
      OnClick = LoadBtnClick
    end
    object SaveBtn: TSpeedButton
      Left = 78
      Top = 236
      Width = 64
      Height = 24
      Caption = 'Save'
      OnClick = SaveBtnClick
    end
    object HelpBtn: TSpeedButton
      Left = 8
      Top = 266
      Width = 134
      Height = 24
      Caption = '?'
      OnClick = HelpBtnClick
    end
    object CloseBtn: TLedButton
      Left = 40
      Top = 306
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
    Filter = 'xyGraphN|*.xyN|Bitmap|*.bmp|alle|*.*'
  end
  object OpenDialog1: TOpenDialog
    Filter = 'xyGraphN|*.xyN|alle|*.*'
  end
end
