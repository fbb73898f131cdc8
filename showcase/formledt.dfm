object LedTastDemo: TLedTastDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Led-Tasten Demo'
  ClientWidth = 520
  ClientHeight = 330
  Position = poScreenCenter
  OnCreate = FormCreate
  object LedTaste1: TLedButton
    Left = 16
    Top = 16
    Width = 120
    Height = 64
    Caption = 'Tup'
    Caption1 = 'Tdown'
    ColLed = clLime
    LedShape = ledCircle
    CaptType = ctLed
    ButtonStyle = tsPushPull
    BevelOut = bvRaised
    BevelIn = bvLowered
    onClick = LedTaste1Click
  end
  object Led1: TLedButton
    Left = 16
    Top = 96
    Width = 44
    Height = 36
    LedShape = ledRectangle
    ColLed = clYellow
    LedOn = True
    CaptType = ctNone
    BordRight = False
  end
  object Led2: TLedButton
    Left = 60
    Top = 96
    Width = 44
    Height = 36
    LedShape = ledRectangle
    ColLed = clLime
    LedOn = False
    CaptType = ctNone
    BordLeft = False
    BordRight = False
  end
  object Led3: TLedButton
    Left = 104
    Top = 96
    Width = 44
    Height = 36
    LedShape = ledRectangle
    ColLed = clAqua
    LedOn = True
    CaptType = ctNone
    BordLeft = False
    BordRight = False
  end
  object Led4: TLedButton
    Left = 148
    Top = 96
    Width = 44
    Height = 36
    LedShape = ledRectangle
    ColLed = clFuchsia
    LedOn = False
    CaptType = ctNone
    BordLeft = False
  end
  object LedBar1: TLedButton
    Left = 200
    Top = 16
    Width = 34
    Height = 34
    LedShape = ledCircle
    ColLed = clRed
    LedOn = False
    CaptType = ctNone
    BordBottom = False
  end
  object LedBar2: TLedButton
    Left = 200
    Top = 50
    Width = 34
    Height = 34
    LedShape = ledCircle
    ColLed = clAqua
    LedOn = False
    CaptType = ctNone
    BordTop = False
    BordBottom = False
  end
  object LedBar3: TLedButton
    Left = 200
    Top = 84
    Width = 34
    Height = 34
    LedShape = ledCircle
    ColLed = clYellow
    LedOn = False
    CaptType = ctNone
    BordTop = False
    BordBottom = False
  end
  object LedBar4: TLedButton
    Left = 200
    Top = 118
    Width = 34
    Height = 34
    LedShape = ledCircle
    ColLed = clLime
    LedOn = False
    CaptType = ctNone
    BordTop = False
  end
  object Timer1: TSmartTimer
    TimerMode = tmBlinking
    Time = 50
    TimerEvent = Timer1TimerEvent
  end
  object SelBevelOut: TRadioGroup
    Left = 250
    Top = 8
    Width = 125
    Height = 74
    Caption = 'Bevel aussen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 1
    OnClick = SelBevelOutClick
  end
  object SelBevelIn: TRadioGroup
    Left = 385
    Top = 8
    Width = 125
    Height = 74
    Caption = 'Bevel innen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 2
    OnClick = SelBevelInClick
  end
  object SelSchalter: TRadioGroup
    Left = 250
    Top = 88
    Width = 125
    Height = 74
    Caption = 'Schaltfunktion'
    Items.Strings = (
      'kein Schalter'
      'Rast-Schalter'
      'Tast-Schalter')
    ItemIndex = 1
    OnClick = SelSchalterClick
  end
  object SelTexte: TRadioGroup
    Left = 385
    Top = 88
    Width = 125
    Height = 74
    Caption = 'Beschriftung'
    Items.Strings = (
      'ohne Text'
      'Led Text'
      'Bevel Text')
    ItemIndex = 1
    OnClick = SelTexteClick
  end
  object SelLedTyp: TRadioGroup
    Left = 250
    Top = 168
    Width = 125
    Height = 56
    Caption = 'Led Form'
    Items.Strings = (
      'rund'
      'Rechteck')
    ItemIndex = 0
    OnClick = SelLedTypClick
  end
  object SelLedColor: TRadioGroup
    Left = 385
    Top = 168
    Width = 125
    Height = 92
    Caption = 'Led Farbe'
    Items.Strings = (
      'gruen'
      'gelb'
      'rot'
      'blau')
    ItemIndex = 0
    OnClick = SelLedColorClick
  end
  object SelLedAction: TRadioGroup
    Left = 16
    Top = 160
    Width = 120
    Height = 74
    Caption = 'Led Aktion'
    Items.Strings = (
      'aus'
      'ein'
      'blink')
    ItemIndex = 0
    OnClick = SelLedActionClick
  end
  object Label1: TLabel
    Left = 16
    Top = 240
    Width = 100
    Height = 14
    Caption = 'Caption'
  end
  object Edit1: TEdit
    Left = 16
    Top = 256
    Width = 100
    Height = 21
    Text = 'Tu'
    OnChange = Edit1Change
  end
  object Label2: TLabel
    Left = 126
    Top = 240
    Width = 100
    Height = 14
    Caption = 'Caption1'
  end
  object Edit2: TEdit
    Left = 126
    Top = 256
    Width = 100
    Height = 21
    Text = 'Td'
    OnChange = Edit2Change
  end
  object CloseBtn: TBitBtn
    Left = 385
    Top = 292
    Width = 125
    Height = 27
    Caption = '&Schließen'
    ModalResult = 2
  end
end
