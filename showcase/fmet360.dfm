object Meter360Demo: TMeter360Demo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Meter 360grad Demo'
  ClientWidth = 920
  ClientHeight = 400
  Position = poScreenCenter
  OnCreate = FormCreate
  object Meter: TMeter360
    Left = 16
    Top = 16
    Width = 220
    Height = 220
    Caption1 = 'ALTITUDE'
    Caption2 = 'feet'
    ValueStart1 = 0
    ValueEnd1 = 1000
    ValueStart2 = 0
    ValueEnd2 = 10000
    ColBack = clNavy
    LedEnable1 = True
    LedEnable2 = True
    Damping1 = 0
    Damping2 = 0
    DampPeak = 0
    PeakMode = ppDrag
  end
  object Meter2: TMeter360
    Left = 246
    Top = 16
    Width = 220
    Height = 220
    Caption1 = 'FLUX'
    Caption2 = 'l/min'
    ValueStart1 = 0
    ValueEnd1 = 100
    ValueStart2 = 0.001
    ValueEnd2 = 1000
    ColBack = clSilver
    Value1 = 1000
    Value2 = 1000
    Damping1 = 50
    Damping2 = 50
    DampPeak = 100
    PeakMode = ppDrag
    LedBlink4 = True
  end
  object Poti: TPoti10T
    Left = 476
    Top = 16
    Width = 200
    Height = 200
    ValueStart = 0
    ValueEnd = 100
    Caption = 'Alt'
    CaptEnable = True
    PresEnable = True
    DispEnable = True
    DispFixPnt = True
    onChanging = PotiChanging
    onPreset = PotiPreset
  end
  object Label1: TLabel
    Left = 16
    Top = 246
    Width = 100
    Height = 14
    Caption = 'Damping'
  end
  object SelDamp: TSlider
    Left = 16
    Top = 262
    Width = 200
    Height = 30
    Selector = True
    ScalaPart = 10
    OnChanged = SelDampChanged
  end
  object Label2: TLabel
    Left = 16
    Top = 296
    Width = 100
    Height = 14
    Caption = 'Peak Damping'
  end
  object SelDampPeak: TSlider
    Left = 16
    Top = 312
    Width = 200
    Height = 30
    Selector = True
    ScalaPart = 10
    OnChanged = SelDampPeakChanged
  end
  object GroupBox1: TGroupBox
    Left = 230
    Top = 246
    Width = 120
    Height = 70
    Caption = 'Leds'
    object LedUpper: TCheckBox
      Left = 10
      Top = 20
      Width = 100
      Height = 18
      Caption = 'LedUpper'
      Checked = True
      OnClick = LedUpperClick
    end
    object LedLower: TCheckBox
      Left = 10
      Top = 44
      Width = 100
      Height = 18
      Caption = 'LedLower'
      Checked = True
      OnClick = LedLowerClick
    end
  end
  object LedCheck1: TLedCheck
    Left = 230
    Top = 322
    Width = 100
    Height = 26
    CheckMode = lcButton
    Caption = 'PeakReset'
    Caption1 = 'PeakReset'
    LedSize = 10
    onClick = LedCheck1Click
  end
  object CloseBtn: TBitBtn
    Left = 360
    Top = 322
    Width = 80
    Height = 25
    Caption = 'close'
    Kind = bkClose
  end
  object BitBtn2: TButton
    Left = 450
    Top = 322
    Width = 80
    Height = 25
    Caption = 'print'
    OnClick = PrintBtnClick
  end
  object Timer1: TSmartTimer
    TimerMode = tmTicking
    Time = 10000
    TimerEvent = Timer1TimerEvent
  end
  object SelLed1: TRadioGroup
    Left = 690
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
    Left = 801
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
  object SelLed3: TRadioGroup
    Left = 690
    Top = 104
    Width = 105
    Height = 71
    Caption = 'Led 3'
    Items.Strings = (
      'aus'
      'ein'
      'blink')
    ItemIndex = 0
    OnClick = SelLed3Click
  end
  object SelLed4: TRadioGroup
    Left = 801
    Top = 104
    Width = 105
    Height = 71
    Caption = 'Led 4'
    Items.Strings = (
      'aus'
      'ein'
      'blink')
    ItemIndex = 0
    OnClick = SelLed4Click
  end
  object SelForm: TRadioGroup
    Left = 690
    Top = 200
    Width = 105
    Height = 88
    Caption = 'Form'
    Items.Strings = (
      'Kreis'
      'Recht.'
      'Quadrat'
      'rundR')
    ItemIndex = 0
    OnClick = SelFormClick
    Hint = 'Display Rahmen-Ecken'
    ShowHint = True
  end
  object DragModes: TRadioGroup
    Left = 801
    Top = 200
    Width = 105
    Height = 71
    Caption = 'DragPointer'
    Items.Strings = (
      'off'
      'drag'
      'peak')
    ItemIndex = 1
    OnClick = DragModesClick
  end
end
