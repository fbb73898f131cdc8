object ytForm: TytForm
  Left = 100
  Top = 80
  Caption = 'Z-VOR Korvan y/t-Graph Demo'
  ClientWidth = 776
  ClientHeight = 520
  Color = clBtnFace
  Position = poScreenCenter
  OnCreate = FormCreate
  OnPaint = FormPaint
  OnClose = FormClose
  object ytGraph: TytGraph
    Align = alClient
    Caption = 'y/t Graph'
    GraphMode = gmScroll
    UnitNameY = 'Amp'
    Chan1Name = 'Chan 1'
    Chan2Name = 'Chan 2'
    Chan3Name = 'Chan 3'
    Chan4Name = 'Chan 4'
    Chan1Col = clRed
    Chan2Col = clBlue
    Chan3Col = clFuchsia
    Chan4Col = clGreen
    ColDisplay = clWhite
    ColGrid = clSilver
    ColZeroLine = clBlack
    PointerCol = clRed
    MarkerCol = clPurple
    DispSamples = 1000
    TimeBase = 0.01
    DateTime = True
    LinStartY = -100
    LinEndY = 100
    LogStartY = 0.01
    LogEndY = 100
    BufferLen = 8000
    ZoomMode = zmNormal
    onZoomSet = ytGraphZoomSet
    OnParmChange = ytGraphParmChange
  end
  object BottomPanel: TPanel
    Left = 0
    Top = 476
    Width = 776
    Height = 44
    Align = alBottom
    BevelOuter = bvRaised
    object RecControl: TRecControl
      Left = 4
      Top = 4
      Width = 252
      Height = 36
      BtnColored = [rcPlay, rcPause, rcStop, rcPgPrev, rcPgNext, rcStepBack, rcStepForw, rcRecord, rcEject]
      BtnEnabled = [rcPlay, rcPause, rcStop, rcPgPrev, rcPgNext, rcStepBack, rcStepForw, rcRecord, rcEject]
      BtnVisible = [rcPlay, rcPause, rcStop, rcPgPrev, rcPgNext, rcStepBack, rcStepForw, rcRecord, rcEject]
      BtnDown = []
      OnBtnDown = RecControlBtnDown
      OnBtnUp = RecControlBtnUp
    end
    object TimerSpin: TTextSpin
      Left = 262
      Top = 7
      Width = 112
      Height = 30
      PosText.Strings = (
        '1 msec|1|'
        '2 msec|2|'
        '5 msec|5|'
        '10 msec|10|'
        '20 msec|20|'
        '50 msec|50|'
        '100 msec|100|'
        '200 msec|200|'
        '500 msec|500|'
        '1 sec|1000|'
        '2 sec|2000|'
        '5 sec|5000|'
        '10 sec|10000|'
        '20 sec|20000|'
        '50 sec|50000|'
        '100 sec|100000|')
      Position = 3
      onChanged = TimerSpinChanged
    end
    object MeasBtn: TSpeedButton
      Left = 380
      Top = 10
      Width = 40
      Height = 24
      Caption = 'Meas'
      GroupIndex = 1
      AllowAllUp = True
      OnClick = MeasBtnClick
    end
    object ZoomInBtn: TSpeedButton
      Left = 426
      Top = 10
      Width = 36
      Height = 24
      Caption = 'in'
      GroupIndex = 2
      OnClick = ZoomInBtnClick
    end
    object ZoomNormBtn: TSpeedButton
      Left = 462
      Top = 10
      Width = 36
      Height = 24
      Caption = 'norm'
      GroupIndex = 2
      Down = True
      OnClick = ZoomNormBtnClick
    end
    object ZoomFullBtn: TSpeedButton
      Left = 498
      Top = 10
      Width = 36
      Height = 24
      Caption = 'full'
      GroupIndex = 2
      OnClick = ZoomFullBtnClick
    end
    object ZoomLightBtn: TSpeedButton
      Left = 538
      Top = 10
      Width = 36
      Height = 24
      Caption = 'light'
      OnMouseDown = ZoomLightBtnMouseDown
      OnMouseUp = ZoomLightBtnMouseUp
    end
    object DotJoinBtn: TBevel3D
      Left = 580
      Top = 8
      Width = 40
      Height = 28
      Caption = 'dot'
      Caption1 = 'join'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = DotJoinBtnDown
      OnUp = DotJoinBtnUp
    end
    object TimeModeBtn: TBevel3D
      Left = 624
      Top = 8
      Width = 40
      Height = 28
      Caption = 'dat'
      Caption1 = 'tim'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = TimeModeBtnDown
      OnUp = TimeModeBtnUp
    end
    object HelpBtn: TSpeedButton
      Left = 668
      Top = 10
      Width = 36
      Height = 24
      Caption = '?'
      Hint = 'File'#13'Print'#13'Help'
      ShowHint = True
      OnClick = HelpBtnClick
    end
    object CloseBtn: TLedButton
      Left = 710
      Top = 2
      Width = 60
      Height = 40
      Caption = 'Off'
      Caption1 = 'On'
      ButtonStyle = tsPushPull
      Down = True
      LedOn = True
      ColLed = clRed
      onClick = CloseBtnClick
    end
  end
end
