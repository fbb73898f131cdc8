object MainForm: TMainForm
  Left = 0
  Top = 0
  Caption = 'Z-VOR Korvan Oscillo-Demo'
  ClientWidth = 1000
  ClientHeight = 700
  Color = clBtnFace
  WindowState = wsMaximized
  ShowHint = False
  OnCreate = FormCreate
  OnPaint = FormPaint
  OnClose = FormClose
  object Oscillo: TOscillo
    Align = alClient
    Caption = 'Oscilloscop'
    ColDisplay = clGreen
    ColRaster = clSilver
    ColPointer = clTeal
    ColMarker = clOlive
    Chan1Col = clYellow
    Chan2Col = clAqua
    Chan3Col = clWhite
    Chan4Col = clLime
    TimeBase = 0.001
    TimeEnd = 0.01
    ScalaPartX = 10
    ScalaPartY = 10
    SamplesXdiv = 100
    NormYsize = 4095
    BufferLen = 2000
    PointerPosX = 0.0075
    PointerPosY = 1000
    MarkerPosX = 0.0025
    MarkerPosY = -1000
    ZoomEnable = True
    ZoomFull = True
    RecStart = False
    onZoomSet = OscilloZoomSet
    onRefresh = OscilloRefresh
    onBuffFull = OscilloBuffFull
    onRecStart = OscilloRecStart
  end
  object ControlPanel: TPanel
    Left = 730
    Top = 0
    Width = 270
    Height = 700
    Align = alRight
    BevelOuter = bvRaised
    ShowHint = True
    object Chan1Label: TLabel
      Left = 4
      Top = 7
      Width = 24
      Height = 16
      Caption = 'Ch1'
    end
    object Chan1DC: TSpeedButton
      Left = 30
      Top = 4
      Width = 30
      Height = 20
      Caption = 'DC'
      GroupIndex = 1
      Down = True
      OnClick = Chan1DCClick
    end
    object Chan1AC: TSpeedButton
      Left = 60
      Top = 4
      Width = 30
      Height = 20
      Caption = 'AC'
      GroupIndex = 1
      OnClick = Chan1ACClick
    end
    object Chan1GND: TSpeedButton
      Left = 90
      Top = 4
      Width = 30
      Height = 20
      Caption = 'GND'
      GroupIndex = 1
      OnClick = Chan1GNDClick
    end
    object Chan1Inv: TSpeedButton
      Left = 126
      Top = 4
      Width = 34
      Height = 20
      Caption = 'Inv'
      GroupIndex = 10
      AllowAllUp = True
      OnClick = Chan1InvClick
    end
    object Chan1Off: TSpeedButton
      Left = 160
      Top = 4
      Width = 34
      Height = 20
      Caption = 'Off'
      GroupIndex = 11
      AllowAllUp = True
      OnClick = Chan1OffClick
    end
    object LockChan1: TSpeedButton
      Left = 194
      Top = 4
      Width = 34
      Height = 20
      Caption = 'Hold'
      GroupIndex = 12
      AllowAllUp = True
      OnClick = LockChan1Click
    end
    object Gain1Select: TTextSpin
      Left = 4
      Top = 30
      Width = 120
      Height = 30
      PosText.Strings = (
        '1 mV/div|0|0.001'
        '2 mV/div|0|0.002'
        '5 mV/div|0|0.005'
        '10 mV/div|0|0.01'
        '20 mV/div|0|0.02'
        '50 mV/div|0|0.05'
        '100 mV/div|0|0.1'
        '200 mV/div|0|0.2'
        '500 mV/div|0|0.5'
        '1 V/div|0|1'
        '2 V/div|0|2'
        '5 V/div|0|5'
        '10 V/div|0|10'
        '20 V/div|0|20'
        '50 V/div|0|50')
      Position = 0
      RepSpeed = 200
      onChanged = Gain1SelectChanged
    end
    object Chan1Pos: TUpDownT
      Left = 234
      Top = 6
      Width = 28
      Height = 38
      AllowAllUp = True
      RepSpeed = 100
      OnDown = Chan1PosDown
      OnUp = Chan1PosUp
    end
    object Chan1ZeroOffs: TSpeedButton
      Left = 130
      Top = 32
      Width = 24
      Height = 22
      Caption = 'Z'
      OnClick = Chan1ZeroOffsClick
    end
    object Chan2Label: TLabel
      Left = 4
      Top = 69
      Width = 24
      Height = 16
      Caption = 'Ch2'
    end
    object Chan2DC: TSpeedButton
      Left = 30
      Top = 66
      Width = 30
      Height = 20
      Caption = 'DC'
      GroupIndex = 2
      Down = True
      OnClick = Chan2DCClick
    end
    object Chan2AC: TSpeedButton
      Left = 60
      Top = 66
      Width = 30
      Height = 20
      Caption = 'AC'
      GroupIndex = 2
      OnClick = Chan2ACClick
    end
    object Chan2GND: TSpeedButton
      Left = 90
      Top = 66
      Width = 30
      Height = 20
      Caption = 'GND'
      GroupIndex = 2
      OnClick = Chan2GNDClick
    end
    object Chan2Inv: TSpeedButton
      Left = 126
      Top = 66
      Width = 34
      Height = 20
      Caption = 'Inv'
      GroupIndex = 13
      AllowAllUp = True
      OnClick = Chan2InvClick
    end
    object Chan2Off: TSpeedButton
      Left = 160
      Top = 66
      Width = 34
      Height = 20
      Caption = 'Off'
      GroupIndex = 14
      AllowAllUp = True
      OnClick = Chan2OffClick
    end
    object LockChan2: TSpeedButton
      Left = 194
      Top = 66
      Width = 34
      Height = 20
      Caption = 'Hold'
      GroupIndex = 15
      AllowAllUp = True
      OnClick = LockChan2Click
    end
    object Gain2Select: TTextSpin
      Left = 4
      Top = 92
      Width = 120
      Height = 30
      PosText.Strings = (
        '1 mV/div|0|0.001'
        '2 mV/div|0|0.002'
        '5 mV/div|0|0.005'
        '10 mV/div|0|0.01'
        '20 mV/div|0|0.02'
        '50 mV/div|0|0.05'
        '100 mV/div|0|0.1'
        '200 mV/div|0|0.2'
        '500 mV/div|0|0.5'
        '1 V/div|0|1'
        '2 V/div|0|2'
        '5 V/div|0|5'
        '10 V/div|0|10'
        '20 V/div|0|20'
        '50 V/div|0|50')
      Position = 0
      RepSpeed = 200
      onChanged = Gain2SelectChanged
    end
    object Chan2Pos: TUpDownT
      Left = 234
      Top = 68
      Width = 28
      Height = 38
      AllowAllUp = True
      RepSpeed = 100
      OnDown = Chan2PosDown
      OnUp = Chan2PosUp
    end
    object Chan2ZeroOffs: TSpeedButton
      Left = 130
      Top = 94
      Width = 24
      Height = 22
      Caption = 'Z'
      OnClick = Chan2ZeroOffsClick
    end
    object Chan3Label: TLabel
      Left = 4
      Top = 131
      Width = 24
      Height = 16
      Caption = 'Ch3'
    end
    object Chan3DC: TSpeedButton
      Left = 30
      Top = 128
      Width = 30
      Height = 20
      Caption = 'DC'
      GroupIndex = 3
      Down = True
      OnClick = Chan3DCClick
    end
    object Chan3AC: TSpeedButton
      Left = 60
      Top = 128
      Width = 30
      Height = 20
      Caption = 'AC'
      GroupIndex = 3
      OnClick = Chan3ACClick
    end
    object Chan3GND: TSpeedButton
      Left = 90
      Top = 128
      Width = 30
      Height = 20
      Caption = 'GND'
      GroupIndex = 3
      OnClick = Chan3GNDClick
    end
    object Chan3Inv: TSpeedButton
      Left = 126
      Top = 128
      Width = 34
      Height = 20
      Caption = 'Inv'
      GroupIndex = 16
      AllowAllUp = True
      OnClick = Chan3InvClick
    end
    object Chan3Off: TSpeedButton
      Left = 160
      Top = 128
      Width = 34
      Height = 20
      Caption = 'Off'
      GroupIndex = 17
      AllowAllUp = True
      OnClick = Chan3OffClick
    end
    object LockChan3: TSpeedButton
      Left = 194
      Top = 128
      Width = 34
      Height = 20
      Caption = 'Hold'
      GroupIndex = 18
      AllowAllUp = True
      OnClick = LockChan3Click
    end
    object Gain3Select: TTextSpin
      Left = 4
      Top = 154
      Width = 120
      Height = 30
      PosText.Strings = (
        '1 mV/div|0|0.001'
        '2 mV/div|0|0.002'
        '5 mV/div|0|0.005'
        '10 mV/div|0|0.01'
        '20 mV/div|0|0.02'
        '50 mV/div|0|0.05'
        '100 mV/div|0|0.1'
        '200 mV/div|0|0.2'
        '500 mV/div|0|0.5'
        '1 V/div|0|1'
        '2 V/div|0|2'
        '5 V/div|0|5'
        '10 V/div|0|10'
        '20 V/div|0|20'
        '50 V/div|0|50')
      Position = 0
      RepSpeed = 200
      onChanged = Gain3SelectChanged
    end
    object Chan3Pos: TUpDownT
      Left = 234
      Top = 130
      Width = 28
      Height = 38
      AllowAllUp = True
      RepSpeed = 100
      OnDown = Chan3PosDown
      OnUp = Chan3PosUp
    end
    object Chan3ZeroOffs: TSpeedButton
      Left = 130
      Top = 156
      Width = 24
      Height = 22
      Caption = 'Z'
      OnClick = Chan3ZeroOffsClick
    end
    object Chan4Label: TLabel
      Left = 4
      Top = 193
      Width = 24
      Height = 16
      Caption = 'Ch4'
    end
    object Chan4DC: TSpeedButton
      Left = 30
      Top = 190
      Width = 30
      Height = 20
      Caption = 'DC'
      GroupIndex = 4
      Down = True
      OnClick = Chan4DCClick
    end
    object Chan4AC: TSpeedButton
      Left = 60
      Top = 190
      Width = 30
      Height = 20
      Caption = 'AC'
      GroupIndex = 4
      OnClick = Chan4ACClick
    end
    object Chan4GND: TSpeedButton
      Left = 90
      Top = 190
      Width = 30
      Height = 20
      Caption = 'GND'
      GroupIndex = 4
      OnClick = Chan4GNDClick
    end
    object Chan4Inv: TSpeedButton
      Left = 126
      Top = 190
      Width = 34
      Height = 20
      Caption = 'Inv'
      GroupIndex = 19
      AllowAllUp = True
      OnClick = Chan4InvClick
    end
    object Chan4Off: TSpeedButton
      Left = 160
      Top = 190
      Width = 34
      Height = 20
      Caption = 'Off'
      GroupIndex = 20
      AllowAllUp = True
      OnClick = Chan4OffClick
    end
    object LockChan4: TSpeedButton
      Left = 194
      Top = 190
      Width = 34
      Height = 20
      Caption = 'Hold'
      GroupIndex = 21
      AllowAllUp = True
      OnClick = LockChan4Click
    end
    object Gain4Select: TTextSpin
      Left = 4
      Top = 216
      Width = 120
      Height = 30
      PosText.Strings = (
        '1 mV/div|0|0.001'
        '2 mV/div|0|0.002'
        '5 mV/div|0|0.005'
        '10 mV/div|0|0.01'
        '20 mV/div|0|0.02'
        '50 mV/div|0|0.05'
        '100 mV/div|0|0.1'
        '200 mV/div|0|0.2'
        '500 mV/div|0|0.5'
        '1 V/div|0|1'
        '2 V/div|0|2'
        '5 V/div|0|5'
        '10 V/div|0|10'
        '20 V/div|0|20'
        '50 V/div|0|50')
      Position = 0
      RepSpeed = 200
      onChanged = Gain4SelectChanged
    end
    object Chan4Pos: TUpDownT
      Left = 234
      Top = 192
      Width = 28
      Height = 38
      AllowAllUp = True
      RepSpeed = 100
      OnDown = Chan4PosDown
      OnUp = Chan4PosUp
    end
    object Chan4ZeroOffs: TSpeedButton
      Left = 130
      Top = 218
      Width = 24
      Height = 22
      Caption = 'Z'
      OnClick = Chan4ZeroOffsClick
    end
    object TimeLabel: TLabel
      Left = 4
      Top = 254
      Width = 60
      Height = 16
      Caption = 'Time/div'
    end
    object TimeSelect: TTextSpin
      Left = 4
      Top = 272
      Width = 120
      Height = 30
      PosText.Strings = (
        '10 sec|0|10'
        '5 sec|0|5'
        '2 sec|0|2'
        '1 sec|0|1'
        '500 msec|0|0.5'
        '200 msec|0|0.2'
        '100 msec|0|0.1'
        '50 msec|0|0.05'
        '20 msec|0|0.02'
        '10 msec|0|0.01'
        '5 msec|0|0.005'
        '2 msec|0|0.002'
        '1 msec|0|0.001'
        '500 µsec|0|0.0005'
        '200 µsec|0|0.0002'
        '100 µsec|0|0.0001'
        '50 µsec|0|5e-05'
        '20 µsec|0|2e-05'
        '10 µsec|0|1e-05'
        '5 µsec|0|5e-06'
        '2 µsec|0|2e-06'
        '1 µsec|0|1e-06')
      Position = 12
      RepSpeed = 200
      onChanged = TimeSelectChanged
    end
    object PosXspin: TLeftRightT
      Left = 130
      Top = 274
      Width = 50
      Height = 26
      AllowAllUp = True
      RepSpeed = 100
      OnDown = PosXspinDown
      OnUp = PosXspinUp
    end
    object ZeroXPos: TSpeedButton
      Left = 186
      Top = 276
      Width = 24
      Height = 22
      Caption = 'Z'
      OnClick = ZeroXPosClick
    end
    object MeasSpin: TTextSpin
      Left = 4
      Top = 308
      Width = 80
      Height = 28
      PosText.Strings = (
        'Ch 1'
        'Ch 2'
        'Ch 3'
        'Ch 4')
      Position = 0
      onChanged = MeasSpinChanged
    end
    object MeasBtn: TSpeedButton
      Left = 90
      Top = 311
      Width = 48
      Height = 22
      Caption = 'Meas'
      GroupIndex = 30
      AllowAllUp = True
      OnClick = MeasBtnClick
    end
    object AddSpin: TTextSpin
      Left = 4
      Top = 342
      Width = 80
      Height = 28
      PosText.Strings = (
        'off'
        '1+2'
        '1+3'
        '1+4'
        '2+3'
        '2+4'
        '3+4')
      Position = 0
      onChanged = AddSpinChanged
    end
    object AddBtn: TBevel3D
      Left = 90
      Top = 342
      Width = 48
      Height = 28
      Caption = 'add'
      Caption1 = 'sub'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      OnDown = AddBtnDown
      OnUp = AddBtnUp
    end
    object DotJoinBtn: TBevel3D
      Left = 4
      Top = 378
      Width = 48
      Height = 28
      Caption = 'Dot'
      Caption1 = 'Join'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      onClick = DotJoinBtnClick
    end
    object ZoomBtn: TBevel3D
      Left = 56
      Top = 378
      Width = 48
      Height = 28
      Caption = 'full'
      Caption1 = 'part'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      onClick = ZoomBtnClick
    end
    object ZoomLightBtn: TSpeedButton
      Left = 108
      Top = 381
      Width = 48
      Height = 22
      Caption = 'Light'
      Hint = 'Zoom window'
      OnMouseDown = ZoomLightBtnMouseDown
      OnMouseUp = ZoomLightBtnMouseUp
    end
    object HintBtn: TBevel3D
      Left = 160
      Top = 378
      Width = 48
      Height = 28
      Caption = 'Hint'
      Caption1 = 'Hint'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
      onClick = HintBtnClick
    end
    object HelpBtn: TBevel3D
      Left = 212
      Top = 378
      Width = 48
      Height = 28
      Caption = '?'
      ButtonStyle = tsPush
      CaptEnable = True
      ColCaptBack = clSilver
      onClick = HelpBtnClick
    end
    object HardCopyBtn: TSpeedButton
      Left = 4
      Top = 414
      Width = 60
      Height = 24
      Caption = 'Print'
      Hint = 'HardCopy 1:1'
      OnClick = HardCopyBtnClick
    end
    object SaveBtn: TSpeedButton
      Left = 68
      Top = 414
      Width = 60
      Height = 24
      Caption = 'Save'
      Hint = 'Save'
      OnClick = SaveBtnClick
    end
    object LoadBtn: TSpeedButton
      Left = 132
      Top = 414
      Width = 60
      Height = 24
      Caption = 'Load'
      Hint = 'Load'
      OnClick = LoadBtnClick
    end
    object Trigger: TLedButton
      Left = 4
      Top = 448
      Width = 56
      Height = 50
      Caption = 'trig'
      Caption1 = 'run'
      ButtonStyle = tsPush
      ColLed = clRed
      OnDown = TriggerDown
    end
    object TrigSource1: TLedButton
      Left = 64
      Top = 448
      Width = 28
      Height = 30
      Caption = 'I'
      ButtonStyle = tsPushPull
      GroupIndex = 40
    end
    object TrigSource2: TLedButton
      Left = 94
      Top = 448
      Width = 28
      Height = 30
      Caption = 'II'
      ButtonStyle = tsPushPull
      GroupIndex = 40
    end
    object TrigSource3: TLedButton
      Left = 124
      Top = 448
      Width = 28
      Height = 30
      Caption = 'III'
      ButtonStyle = tsPushPull
      GroupIndex = 40
    end
    object TrigSource4: TLedButton
      Left = 154
      Top = 448
      Width = 28
      Height = 30
      Caption = 'IV'
      ButtonStyle = tsPushPull
      GroupIndex = 40
    end
    object TrigExt: TLedButton
      Left = 184
      Top = 448
      Width = 28
      Height = 30
      Caption = 'ext'
      ButtonStyle = tsPushPull
      GroupIndex = 40
    end
    object TrigLevel: TPoti270
      Left = 64
      Top = 482
      Width = 60
      Height = 60
    end
    object TrigPol: TSlideButton
      Left = 130
      Top = 488
      Width = 40
      Height = 24
    end
    object TrigFree: TBevel3D
      Left = 176
      Top = 486
      Width = 48
      Height = 28
      Caption = 'free'
      ButtonStyle = tsPushPull
      CaptEnable = True
      ColCaptBack = clSilver
    end
    object CloseBtn: TPictButton
      Left = 4
      Top = 552
      Width = 80
      Height = 80
      Text = 'ON'
      Text1 = 'Ein'
      Text2 = 'Stop'
      ColBack = clRed
      PictStyle = threeRow
      ButtonStyle = tsPushPull
      Down = True
      OnUp = CloseBtnUp
    end
  end
  object PrintDialog1: TPrintDialog
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'osc'
    Filter = 'Scopes|*.OSC|BitMaps|*.BMP|Alle|*.*'
  end
  object OpenDialog1: TOpenDialog
    DefaultExt = 'osc'
    Filter = 'Scopes|*.osc|Alle|*.*'
  end
end
