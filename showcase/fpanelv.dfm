object MeterVDemo: TMeterVDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Panel-Meter vertikal Demo'
  ClientWidth = 730
  ClientHeight = 400
  Position = poScreenCenter
  OnCreate = FormCreate
  object Meter: TMeterPanelV
    Left = 16
    Top = 16
    Width = 100
    Height = 300
    ValueStart = 0
    ValueEnd = 10
    ColBack = clNavy
    MeterStyle = BarGraph
    LedEnable = True
    DispEnable = True
    Caption = 'hPa'
    TextName = 'Druck'
    ValueMin = 2
    ValueMid = 8
    LedZahl = 20
    ColAnd = $02606060
    Damping = 0
    DampPeak = 30
    PeakMode = ppNone
  end
  object Meter2: TMeterPanelV
    Left = 124
    Top = 16
    Width = 100
    Height = 300
    ValueStart = -50
    ValueEnd = 50
    ColBack = clSilver
    MeterStyle = LedBar
    LedEnable = False
    DispEnable = False
    Caption = 'Amp'
    TextName = 'STROM'
    ValueMin = -10
    ValueMid = 40
    Damping = 10
    DampPeak = 50
    PeakMode = ppDrag
    Hint = 'ueber TimerTick gesteuerte Anzeige +/-60'
    ShowHint = True
  end
  object Poti: TPotiSlide
    Left = 236
    Top = 16
    Width = 70
    Height = 200
    ValueStart = -1
    ValueEnd = 11
    Caption = 'Volt'
    CaptEnable = True
    onChanging = PotiChanging
  end
  object SelDamp: TSelectorSlide
    Left = 312
    Top = 16
    Width = 70
    Height = 200
    PosText.Strings = (
      '0'
      '1'
      '2'
      '3'
      '4'
      '5'
      '6'
      '7'
      '8'
      '9'
      '10')
    ScalaPart = 10
    Caption = 'Damp'
    CaptEnable = True
    onChanging = SelDampChanging
  end
  object LedCheck1: TLedCheck
    Left = 236
    Top = 226
    Width = 100
    Height = 26
    CheckMode = lcButton
    Caption = 'PeakReset'
    Caption1 = 'PeakReset'
    LedSize = 10
    onClick = LedCheck1Click
  end
  object Italic: TCheckBox
    Left = 236
    Top = 258
    Width = 80
    Height = 18
    Caption = 'Italic'
    OnClick = ItalicClick
  end
  object PrintBtn: TButton
    Left = 236
    Top = 284
    Width = 80
    Height = 25
    Caption = 'Print'
    OnClick = PrintBtnClick
  end
  object CloseBtn: TBitBtn
    Left = 236
    Top = 316
    Width = 80
    Height = 25
    Caption = 'close'
    ModalResult = 3
  end
  object Timer1: TSmartTimer
    TimerMode = tmTicking
    Time = 3000
    TimerEvent = Timer1TimerEvent
  end
  object SelLed1: TRadioGroup
    Left = 390
    Top = 8
    Width = 105
    Height = 71
    Caption = 'Led 1'
    Items.Strings = (
      'aus'
      'ein'
      'blink')
    ItemIndex = 0
    OnClick = SelLed1Click
  end
  object SelLed2: TRadioGroup
    Left = 501
    Top = 8
    Width = 105
    Height = 71
    Caption = 'Led 2'
    Items.Strings = (
      'aus'
      'ein'
      'blink')
    ItemIndex = 0
    OnClick = SelLed2Click
  end
  object SelLeds: TRadioGroup
    Left = 612
    Top = 8
    Width = 105
    Height = 54
    Caption = 'Leds'
    Items.Strings = (
      'ohne'
      'mit')
    ItemIndex = 1
    OnClick = SelLedsClick
    Hint = 'mit/ohne Led-Anzeigen'
    ShowHint = True
  end
  object SelDisp: TRadioGroup
    Left = 390
    Top = 104
    Width = 105
    Height = 54
    Caption = 'Display'
    Items.Strings = (
      'ohne'
      'mit')
    ItemIndex = 1
    OnClick = SelDispClick
    Hint = 'mit/ohne digitalem Display'
    ShowHint = True
  end
  object SelForm: TRadioGroup
    Left = 501
    Top = 104
    Width = 105
    Height = 54
    Caption = 'Form'
    Items.Strings = (
      'rund'
      'eckig')
    ItemIndex = 0
    OnClick = SelFormClick
    Hint = 'Display Rahmen-Ecken'
    ShowHint = True
  end
  object SelDrag: TRadioGroup
    Left = 612
    Top = 104
    Width = 105
    Height = 71
    Caption = 'DragP'
    Items.Strings = (
      'off'
      'drag'
      'peak')
    ItemIndex = 0
    OnClick = SelDragClick
  end
  object SelModus: TRadioGroup
    Left = 390
    Top = 200
    Width = 105
    Height = 54
    Caption = 'Modus'
    Items.Strings = (
      'linear'
      'logar.')
    ItemIndex = 0
    OnClick = SelModusClick
    Hint = 'Anzeige linear oder logarithmisch'
    ShowHint = True
  end
  object SelBar: TRadioGroup
    Left = 501
    Top = 200
    Width = 105
    Height = 71
    Caption = 'Bar'
    Items.Strings = (
      'LedBar'
      'Bar'
      'Meter')
    ItemIndex = 1
    OnClick = SelBarClick
    Hint = 'Auswahl der verschiedenen Bars'
    ShowHint = True
  end
end
