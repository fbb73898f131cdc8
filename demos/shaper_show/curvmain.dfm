object curvForm: TcurvForm
  Left = 40
  Top = 30
  Caption = 'Z-VOR Korvan CurveSynth-Demo'
  ClientWidth = 860
  ClientHeight = 600
  Color = clBtnFace
  OnCreate = FormCreate
  OnPaint = FormPaint
  OnClose = FormClose
  object CurveSynth: TCurveSynth
    Left = 0
    Top = 0
    Width = 660
    Height = 600
    Caption = 'Curve Synth'
    UnitNameX = 'Hz'
    UnitNameY = 'Volt'
    LinStartX = 0
    LinEndX = 200
    LinStartY = 0
    LinEndY = 100
    MouseFunct = none
    PositionShow = True
    Chan1CurvTyp = ipLinear
    Chan1CurvPts = 4
    Chan1Name = 'Chan 1'
    Chan1Col = clRed
    Chan1Vis = True
    Chan2CurvTyp = ipBezier
    Chan2CurvPts = 4
    Chan2Name = 'Chan 2'
    Chan2Col = clBlue
    Chan2Vis = True
    Chan3CurvTyp = ipSpline
    Chan3CurvPts = 4
    Chan3Name = 'Chan 3'
    Chan3Col = clFuchsia
    Chan3Vis = True
    Chan4CurvTyp = ipBezier
    Chan4CurvPts = 4
    Chan4Name = 'Chan 4'
    Chan4Col = clGreen
    Chan4Vis = True
  end
  object BitWin: TBitWin
    Parent = CurveSynth
    Info = 'Hallo'
    ShowDelay = 0
    OriginHor = bwhLeft
    OriginVert = bwvBottom
    OnShow = BitWinShow
  end
  object ControlPanel: TPanel
    Left = 660
    Top = 0
    Width = 200
    Height = 600
    Align = alRight
    BevelOuter = bvRaised
    object Ch1Label: TLabel
      Left = 6
      Top = 8
      Width = 34
      Height = 16
      Caption = 'Ch 1'
      Font.Color = clRed
      Font.Style = [fsBold]
    end
    object Ch1VisBtn: TSpeedButton
      Left = 48
      Top = 4
      Width = 44
      Height = 22
      Caption = 'vis'
      Hint = 'Show channel 1'
      GroupIndex = 11
      AllowAllUp = True
      Down = True
      OnClick = Ch1VisBtnClick
    end
    object SuccBtn1: TSpeedButton
      Left = 96
      Top = 4
      Width = 44
      Height = 22
      Caption = 'succ'
      Hint = 'Keep the points of channel 1 in x order'
      GroupIndex = 21
      AllowAllUp = True
      OnClick = SuccBtn1Click
    end
    object PointSel1: TTextSpin
      Left = 4
      Top = 30
      Width = 92
      Height = 28
      PosText.Strings = (
        '4 pts|4'
        '5 pts|5'
        '6 pts|6'
        '7 pts|7'
        '8 pts|8'
        '9 pts|9'
        '10 pts|10'
        '11 pts|11'
        '12 pts|12'
        '13 pts|13'
        '14 pts|14'
        '15 pts|15'
        '16 pts|16'
        '17 pts|17'
        '18 pts|18'
        '19 pts|19'
        '20 pts|20'
        '21 pts|21'
        '22 pts|22'
        '23 pts|23'
        '24 pts|24'
        '25 pts|25'
        '26 pts|26'
        '27 pts|27'
        '28 pts|28'
        '29 pts|29'
        '30 pts|30')
      Position = 0
      RepSpeed = 200
      onChanging = PointSel1Changing
    end
    object cTyp1: TTextSpin
      Left = 100
      Top = 30
      Width = 94
      Height = 28
      PosText.Strings = (
        'Linear'
        'Bezier'
        'Spline')
      Position = 0
      onChanging = cTyp1Changing
    end
    object Ch2Label: TLabel
      Left = 6
      Top = 80
      Width = 34
      Height = 16
      Caption = 'Ch 2'
      Font.Color = clBlue
      Font.Style = [fsBold]
    end
    object Ch2VisBtn: TSpeedButton
      Left = 48
      Top = 76
      Width = 44
      Height = 22
      Caption = 'vis'
      Hint = 'Show channel 2'
      GroupIndex = 12
      AllowAllUp = True
      Down = True
      OnClick = Ch2VisBtnClick
    end
    object SuccBtn2: TSpeedButton
      Left = 96
      Top = 76
      Width = 44
      Height = 22
      Caption = 'succ'
      Hint = 'Keep the points of channel 2 in x order'
      GroupIndex = 22
      AllowAllUp = True
      OnClick = SuccBtn2Click
    end
    object PointSel2: TTextSpin
      Left = 4
      Top = 102
      Width = 92
      Height = 28
      PosText.Strings = (
        '4 pts|4'
        '5 pts|5'
        '6 pts|6'
        '7 pts|7'
        '8 pts|8'
        '9 pts|9'
        '10 pts|10'
        '11 pts|11'
        '12 pts|12'
        '13 pts|13'
        '14 pts|14'
        '15 pts|15'
        '16 pts|16'
        '17 pts|17'
        '18 pts|18'
        '19 pts|19'
        '20 pts|20'
        '21 pts|21'
        '22 pts|22'
        '23 pts|23'
        '24 pts|24'
        '25 pts|25'
        '26 pts|26'
        '27 pts|27'
        '28 pts|28'
        '29 pts|29'
        '30 pts|30')
      Position = 0
      RepSpeed = 200
      onChanging = PointSel2Changing
    end
    object cTyp2: TTextSpin
      Left = 100
      Top = 102
      Width = 94
      Height = 28
      PosText.Strings = (
        'Linear'
        'Bezier'
        'Spline')
      Position = 1
      onChanging = cTyp2Changing
    end
    object Ch3Label: TLabel
      Left = 6
      Top = 152
      Width = 34
      Height = 16
      Caption = 'Ch 3'
      Font.Color = clFuchsia
      Font.Style = [fsBold]
    end
    object Ch3VisBtn: TSpeedButton
      Left = 48
      Top = 148
      Width = 44
      Height = 22
      Caption = 'vis'
      Hint = 'Show channel 3'
      GroupIndex = 13
      AllowAllUp = True
      Down = True
      OnClick = Ch3VisBtnClick
    end
    object SuccBtn3: TSpeedButton
      Left = 96
      Top = 148
      Width = 44
      Height = 22
      Caption = 'succ'
      Hint = 'Keep the points of channel 3 in x order'
      GroupIndex = 23
      AllowAllUp = True
      OnClick = SuccBtn3Click
    end
    object PointSel3: TTextSpin
      Left = 4
      Top = 174
      Width = 92
      Height = 28
      PosText.Strings = (
        '4 pts|4'
        '5 pts|5'
        '6 pts|6'
        '7 pts|7'
        '8 pts|8'
        '9 pts|9'
        '10 pts|10'
        '11 pts|11'
        '12 pts|12'
        '13 pts|13'
        '14 pts|14'
        '15 pts|15'
        '16 pts|16'
        '17 pts|17'
        '18 pts|18'
        '19 pts|19'
        '20 pts|20'
        '21 pts|21'
        '22 pts|22'
        '23 pts|23'
        '24 pts|24'
        '25 pts|25'
        '26 pts|26'
        '27 pts|27'
        '28 pts|28'
        '29 pts|29'
        '30 pts|30')
      Position = 0
      RepSpeed = 200
      onChanging = PointSel3Changing
    end
    object cTyp3: TTextSpin
      Left = 100
      Top = 174
      Width = 94
      Height = 28
      PosText.Strings = (
        'Linear'
        'Bezier'
        'Spline')
      Position = 2
      onChanging = cTyp3Changing
    end
    object Ch4Label: TLabel
      Left = 6
      Top = 224
      Width = 34
      Height = 16
      Caption = 'Ch 4'
      Font.Color = clGreen
      Font.Style = [fsBold]
    end
    object Ch4VisBtn: TSpeedButton
      Left = 48
      Top = 220
      Width = 44
      Height = 22
      Caption = 'vis'
      Hint = 'Show channel 4'
      GroupIndex = 14
      AllowAllUp = True
      Down = True
      OnClick = Ch4VisBtnClick
    end
    object SuccBtn4: TSpeedButton
      Left = 96
      Top = 220
      Width = 44
      Height = 22
      Caption = 'succ'
      Hint = 'Keep the points of channel 4 in x order'
      GroupIndex = 24
      AllowAllUp = True
      OnClick = SuccBtn4Click
    end
    object PointSel4: TTextSpin
      Left = 4
      Top = 246
      Width = 92
      Height = 28
      PosText.Strings = (
        '4 pts|4'
        '5 pts|5'
        '6 pts|6'
        '7 pts|7'
        '8 pts|8'
        '9 pts|9'
        '10 pts|10'
        '11 pts|11'
        '12 pts|12'
        '13 pts|13'
        '14 pts|14'
        '15 pts|15'
        '16 pts|16'
        '17 pts|17'
        '18 pts|18'
        '19 pts|19'
        '20 pts|20'
        '21 pts|21'
        '22 pts|22'
        '23 pts|23'
        '24 pts|24'
        '25 pts|25'
        '26 pts|26'
        '27 pts|27'
        '28 pts|28'
        '29 pts|29'
        '30 pts|30')
      Position = 0
      RepSpeed = 200
      onChanging = PointSel4Changing
    end
    object cTyp4: TTextSpin
      Left = 100
      Top = 246
      Width = 94
      Height = 28
      PosText.Strings = (
        'Linear'
        'Bezier'
        'Spline')
      Position = 1
      onChanging = cTyp4Changing
    end
    object MouseLabel: TLabel
      Left = 110
      Top = 304
      Width = 80
      Height = 16
      Caption = 'mouse'
    end
    object MouseSel: TTextSpin
      Left = 4
      Top = 298
      Width = 100
      Height = 28
      PosText.Strings = (
        'none'
        'move'
        'meas')
      Position = 0
      onChanged = MouseSelChanged
    end
    object xBtn: TBevel3D
      Left = 4
      Top = 334
      Width = 60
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
      Left = 70
      Top = 334
      Width = 60
      Height = 28
      Caption = 'y-Lin'
      Caption1 = 'y-Log'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = yBtnDown
      OnUp = yBtnUp
    end
    object Print11Btn: TSpeedButton
      Left = 4
      Top = 372
      Width = 44
      Height = 26
      Caption = '1:1'
      Hint = 'Print 1:1'
      OnClick = Print11BtnClick
    end
    object PrintFullBtn: TSpeedButton
      Left = 52
      Top = 372
      Width = 44
      Height = 26
      Caption = 'full'
      Hint = 'Print over the page'
      OnClick = PrintFullBtnClick
    end
    object SaveBtn: TSpeedButton
      Left = 100
      Top = 372
      Width = 44
      Height = 26
      Caption = 'Save'
      Hint = 'Save the curves or a bitmap'
      OnClick = SaveBtnClick
    end
    object LoadBtn: TSpeedButton
      Left = 148
      Top = 372
      Width = 44
      Height = 26
      Caption = 'Load'
      Hint = 'Load curves'
      OnClick = LoadBtnClick
    end
    object HelpBtn: TSpeedButton
      Left = 4
      Top = 410
      Width = 44
      Height = 26
      Caption = '?'
      Hint = 'About'
      OnClick = HelpBtnClick
    end
    object CloseBtn: TLedButton
      Left = 100
      Top = 404
      Width = 80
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
    Filter = 'CurveSynths|*.cvs|Bitmap|*.bmp|alle|*.*'
  end
  object OpenDialog1: TOpenDialog
    Filter = 'CurvSynths|*.cvs|alle|*.*'
  end
end
