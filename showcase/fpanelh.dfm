object MeterHDemo: TMeterHDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Panelmeter horizontal Demo'
  ClientWidth = 760
  ClientHeight = 460
  Position = poScreenCenter
  OnCreate = FormCreate
  object Meter: TMeterPanelH
    Left = 16
    Top = 16
    Width = 280
    Height = 90
    ValueStart = 0
    ValueEnd = 10
    ColBack = clBlack
    ColScala = clWhite
    ColPointer = clRed
    Caption = 'hPa'
    LedEnable = True
    Damping = 0
    DampPeak = 20
    PeakMode = ppNone
  end
  object Meter2: TMeterPanelH
    Left = 16
    Top = 116
    Width = 280
    Height = 90
    ValueStart = 0
    ValueEnd = 50
    ColBack = clSilver
    Caption = 'mV/mm'
    ColScala = clRed
    ColPointer = clYellow
    LedEnable = False
    Damping = 10
    DampPeak = 200
    PeakMode = ppDrag
  end
  object Bevel1: TBevel3D
    Left = 16
    Top = 214
    Width = 90
    Height = 22
    Caption = 'Damp = 10'
    Caption1 = 'Damp = 10'
    CaptEnable = True
    FontAutom = False
    ButtonStyle = tsNone
  end
  object Bevel2: TBevel3D
    Left = 112
    Top = 214
    Width = 90
    Height = 22
    Caption = 'Value ='
    Caption1 = 'Value ='
    CaptEnable = True
    FontAutom = False
    ButtonStyle = tsNone
  end
  object BevWert: TBevel3D
    Left = 208
    Top = 214
    Width = 88
    Height = 22
    Caption = '0'
    Caption1 = '0'
    CaptEnable = True
    FontAutom = False
    ButtonStyle = tsNone
  end
  object Poti: TPotiSlide
    Left = 16
    Top = 246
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
    Top = 246
    Width = 70
    Height = 200
    PosText.Strings = (
      '0 | 0'
      '1 | 1'
      '2 | 2'
      '3 | 3'
      '4 | 4'
      '5 | 5'
      '6 | 6'
      '7 | 7'
      '8 | 8'
      '9 | 9'
      '10 | 10')
    ScalaPart = 10
    Caption = 'Damp'
    CaptEnable = True
    onChanging = SelDampChanging
  end
  object PrintBtn: TButton
    Left = 176
    Top = 250
    Width = 80
    Height = 25
    Caption = 'Print'
    OnClick = PrintBtnClick
  end
  object Timer1: TSmartTimer
    TimerMode = tmTicking
    Time = 2000
    TimerEvent = Timer1TimerEvent
  end
  object SelBevelOut: TRadioGroup
    Left = 310
    Top = 8
    Width = 105
    Height = 71
    Caption = 'Bevel aussen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 1
    OnClick = SelBevelOutClick
  end
  object SelBevelIn: TRadioGroup
    Left = 421
    Top = 8
    Width = 105
    Height = 71
    Caption = 'Bevel innen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 2
    OnClick = SelBevelInClick
  end
  object SelLeds: TRadioGroup
    Left = 532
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
  object SelLed1: TRadioGroup
    Left = 643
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
    Left = 310
    Top = 104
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
    Left = 421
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
  object SelBackCol: TRadioGroup
    Left = 532
    Top = 104
    Width = 105
    Height = 88
    Caption = 'Hintergrund'
    Items.Strings = (
      'schwarz'
      'silber'
      'rot'
      'blau')
    ItemIndex = 0
    OnClick = SelBackColClick
  end
  object SelSkalaCol: TRadioGroup
    Left = 643
    Top = 104
    Width = 105
    Height = 88
    Caption = 'Skala'
    Items.Strings = (
      'weiss'
      'gelb'
      'rot'
      'blau')
    ItemIndex = 0
    OnClick = SelSkalaColClick
  end
  object SelZeigerCol: TRadioGroup
    Left = 310
    Top = 200
    Width = 105
    Height = 88
    Caption = 'Zeiger'
    Items.Strings = (
      'gelb'
      'gruen'
      'rot'
      'blau')
    ItemIndex = 2
    OnClick = SelZeigerColClick
  end
  object SelTextCol: TRadioGroup
    Left = 421
    Top = 200
    Width = 105
    Height = 88
    Caption = 'Schrift'
    Items.Strings = (
      'gelb'
      'gruen'
      'rot'
      'blau')
    ItemIndex = -1
    OnClick = SelTextColClick
  end
  object SelModus: TRadioGroup
    Left = 532
    Top = 200
    Width = 105
    Height = 54
    Caption = 'Modus'
    Items.Strings = (
      'linear'
      'logarithm')
    ItemIndex = 0
    OnClick = SelModusClick
    Hint = 'Anzeige linear oder logarithmisch'
    ShowHint = True
  end
end
