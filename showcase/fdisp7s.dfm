object Disp7sDemo: TDisp7sDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = '7-Segment Display Demo'
  ClientWidth = 540
  ClientHeight = 390
  Position = poScreenCenter
  ShowHint = True
  OnCreate = FormCreate
  object Disp7s: TDisp7Seg
    Left = 16
    Top = 16
    Width = 144
    Height = 72
    DispSize = 2
    ValueStr = '88888888'
    Shape = smtRoundrect
    ColSegm = clYellow
    ColBack = clBlue
    LedEnable = True
    ColLed1 = clRed
    ColLed2 = clLime
    TextEnable = True
    TextEinh = 'mW'
    BevelOut = bvRaised
    BevelIn = bvLowered
  end
  object ScrollH: TScrollBar
    Left = 240
    Top = 16
    Width = 17
    Height = 100
    Kind = sbVertical
    Min = 0
    Max = 10
    Position = 0
    OnChange = ScrollHChange
  end
  object HLbl: TLabel
    Left = 244
    Top = 120
    Width = 12
    Height = 16
    Caption = 'H'
  end
  object ScrollW: TScrollBar
    Left = 16
    Top = 124
    Width = 216
    Height = 17
    Kind = sbHorizontal
    Min = 0
    Max = 10
    Position = 0
    OnChange = ScrollWChange
  end
  object WLbl: TLabel
    Left = 16
    Top = 144
    Width = 12
    Height = 16
    Caption = 'W'
  end
  object SelStellen: TTextSpin
    Left = 16
    Top = 168
    Width = 100
    Height = 30
    PosText.Strings = (
      '1-stellig | 1'
      '2-stellig | 2'
      '3-stellig | 3'
      '4-stellig | 4'
      '5-stellig | 5'
      '6-stellig | 6'
      '7-stellig | 7'
      '8-stellig | 8')
    Position = 1
    Hint = 'Display'#13'Stellen'#13'(Digits)|Einstellen der Display-Stellen (Digits)'
    onChanging = SelStellenChanging
  end
  object EditLbl: TLabel
    Left = 130
    Top = 160
    Width = 100
    Height = 16
    Caption = 'Anzeige edit'
  end
  object EditVal: TEdit
    Left = 130
    Top = 176
    Width = 110
    Height = 24
    MaxLength = 8
    Text = '88888888'
    OnChange = EditValChange
  end
  object ItalCheck: TCheckBox
    Left = 16
    Top = 212
    Width = 100
    Height = 20
    Caption = 'Italic'
    OnClick = ItalCheckClick
  end
  object SelBevelOut: TRadioGroup
    Left = 270
    Top = 8
    Width = 125
    Height = 76
    Caption = 'Bevel aussen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 1
    OnClick = SelBevelOutClick
  end
  object SelBevelIn: TRadioGroup
    Left = 270
    Top = 92
    Width = 125
    Height = 76
    Caption = 'Bevel innen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 2
    OnClick = SelBevelInClick
  end
  object SelBackCol: TRadioGroup
    Left = 405
    Top = 8
    Width = 125
    Height = 94
    Caption = 'Hintergrund'
    Items.Strings = (
      'schwarz'
      'grau'
      'rot'
      'blau')
    ItemIndex = 3
    OnClick = SelBackColClick
  end
  object SelDigitCol: TRadioGroup
    Left = 405
    Top = 106
    Width = 125
    Height = 94
    Caption = 'Digits'
    Items.Strings = (
      'schwarz'
      'gelb'
      'rot'
      'blau')
    ItemIndex = 1
    OnClick = SelDigitColClick
  end
  object SelLeds: TRadioGroup
    Left = 270
    Top = 204
    Width = 260
    Height = 58
    Caption = 'Leds/Text'
    Columns = 2
    Items.Strings = (
      'ohne'
      'nur Leds'
      'nur Text'
      'Leds + Text')
    ItemIndex = 3
    OnClick = SelLedsClick
  end
  object SelLed1: TRadioGroup
    Left = 270
    Top = 266
    Width = 125
    Height = 76
    Caption = 'Led 1'
    Items.Strings = (
      'aus'
      'ein'
      'blink')
    ItemIndex = 0
    OnClick = SelLed1Click
  end
  object SelLed2: TRadioGroup
    Left = 405
    Top = 266
    Width = 125
    Height = 76
    Caption = 'Led 2'
    Items.Strings = (
      'aus'
      'ein'
      'blink')
    ItemIndex = 0
    OnClick = SelLed2Click
  end
  object CloseBtn: TBitBtn
    Left = 16
    Top = 350
    Width = 110
    Height = 27
    Kind = bkClose
    Caption = '&Close'
  end
end
