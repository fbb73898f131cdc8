object Meter270Demo: TMeter270Demo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Meter 270grad Demo'
  ClientWidth = 830
  ClientHeight = 490
  Position = poScreenCenter
  OnCreate = FormCreate
  object Meter: TMeter270
    Left = 16
    Top = 16
    Width = 220
    Height = 220
    ValueStart = 0
    ValueEnd = 10
    ColBack = clNavy
    Shape = sstRoundRect
    Value = 3
    ValueMinA = 0
    ValueMinE = 6
    ValueMidA = 5
    ValueMidE = 8
    ValueMaxA = 8
    ValueMaxE = 10
    Caption = 'U/min x100'
    LedEnable = True
    DispEnable = True
    Damping = 0
    DampPeak = 30
    PeakMode = ppNone
  end
  object Meter2: TMeter270
    Left = 250
    Top = 16
    Width = 220
    Height = 220
    ValueStart = -10
    ValueEnd = 10
    ColBack = clSilver
    ValueMinA = -10
    ValueMinE = -8
    ValueMidA = -4
    ValueMidE = 4
    ValueMaxA = 8
    ValueMaxE = 10
    Caption = 'm/min'
    Damping = 10
    DampPeak = 50
    PeakMode = ppDrag
  end
  object Poti: TPotiSlide
    Left = 16
    Top = 270
    Width = 70
    Height = 200
    ValueStart = -1
    ValueEnd = 11
    Caption = 'Volt'
    CaptEnable = True
    onChanging = PotiChanging
  end
  object SelDamp: TSelectorSlide
    Left = 92
    Top = 270
    Width = 70
    Height = 200
    PosText.Strings = (
      '0 | 0'
      '2 | 2'
      '4 | 4'
      '6 | 6'
      '8 | 8'
      '10 | 10')
    ScalaPart = 5
    Caption = 'Damp'
    CaptEnable = True
    onChanging = SelDampChanging
  end
  object LedCheck1: TLedCheck
    Left = 176
    Top = 270
    Width = 100
    Height = 26
    CheckMode = lcButton
    Caption = 'PeakReset'
    Caption1 = 'PeakReset'
    LedSize = 10
    onClick = LedCheck1Click
  end
  object Italic: TCheckBox
    Left = 176
    Top = 302
    Width = 80
    Height = 18
    Caption = 'Italic'
    OnClick = ItalicClick
  end
  object PrintBtn: TButton
    Left = 176
    Top = 326
    Width = 80
    Height = 25
    Caption = 'Print'
    OnClick = PrintBtnClick
  end
  object Timer1: TSmartTimer
    TimerMode = tmTicking
    Time = 4000
    TimerEvent = Timer1TimerEvent
  end
  object SelLeds: TRadioGroup
    Left = 600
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
    Left = 711
    Top = 8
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
    Left = 600
    Top = 104
    Width = 105
    Height = 88
    Caption = 'Form'
    Items.Strings = (
      'Kreis'
      'Recht.'
      'Quadrat'
      'rundR')
    ItemIndex = 3
    OnClick = SelFormClick
    Hint = 'Display Rahmen-Ecken'
    ShowHint = True
  end
  object SelLed1: TRadioGroup
    Left = 711
    Top = 104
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
    Left = 600
    Top = 200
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
  object SelDrag: TRadioGroup
    Left = 711
    Top = 200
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
  object CloseBtn: TBitBtn
    Left = 176
    Top = 358
    Width = 80
    Height = 25
    Caption = 'Close'
    Kind = bkClose
  end
end
