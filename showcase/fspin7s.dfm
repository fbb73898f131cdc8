object Spin7SegDemo: TSpin7SegDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Daumenrad-Schalter Demo'
  ClientWidth = 540
  ClientHeight = 340
  Position = poScreenCenter
  OnCreate = FormCreate
  object Spin7S: TSpin7Seg
    Left = 16
    Top = 16
    Width = 40
    Height = 80
    DispTyp = decimal
    ValueInt = 8
    Shape = smtRoundrect
    ColSegm = clAqua
    ColBack = clBlack
    Limiter = True
    RepSpeed = 300
    onChanging = Spin7SChanging
    onChanged = Spin7SChanged
  end
  object Spin7Seg2: TSpin7Seg
    Left = 100
    Top = 16
    Width = 40
    Height = 80
    DispTyp = sign
    ValueChar = '+'
    Shape = smtRoundrect
    ColSegm = clRed
    ColBack = clBlack
    Limiter = True
  end
  object Spin7Seg3: TSpin7Seg
    Left = 140
    Top = 16
    Width = 40
    Height = 80
    DispTyp = decimal
    ValueInt = 6
    Shape = smtRoundrect
    ColSegm = clLime
    ColBack = clBlack
    Limiter = False
  end
  object Spin7Seg4: TSpin7Seg
    Left = 180
    Top = 16
    Width = 40
    Height = 80
    DispTyp = decimal
    ValueInt = 3
    Shape = smtRoundrect
    ColSegm = clAqua
    ColBack = clGray
    Limiter = False
  end
  object ScrollW: TScrollBar
    Left = 16
    Top = 180
    Width = 200
    Height = 17
    Kind = sbHorizontal
    Min = 0
    Max = 10
    Position = 0
    OnChange = ScrollWChange
  end
  object WLbl: TLabel
    Left = 222
    Top = 180
    Width = 12
    Height = 16
    Caption = 'W'
  end
  object ScrollH: TScrollBar
    Left = 230
    Top = 16
    Width = 17
    Height = 150
    Kind = sbVertical
    Min = 0
    Max = 10
    Position = 0
    OnChange = ScrollHChange
  end
  object HLbl: TLabel
    Left = 234
    Top = 170
    Width = 12
    Height = 16
    Caption = 'H'
  end
  object RepeatLbl: TLabel
    Left = 16
    Top = 206
    Width = 60
    Height = 16
    Caption = 'Repeat'
  end
  object TimerLbl: TLabel
    Left = 16
    Top = 256
    Width = 60
    Height = 16
    Caption = 'Timer'
  end
  object SelSpeed: TTextSpin
    Left = 16
    Top = 222
    Width = 100
    Height = 30
    PosText.Strings = (
      'aus'
      '1/sec |1000'
      '2/sec |500'
      '3/sec |333'
      '4/sec |250'
      '5/sec |200')
    Position = 3
    onChanged = SelSpeedChanged
  end
  object Anschlag: TCheckBox
    Left = 130
    Top = 210
    Width = 100
    Height = 20
    Caption = 'Anschlag'
    Checked = True
    OnClick = AnschlagClick
  end
  object OnChSel: TCheckBox
    Left = 130
    Top = 234
    Width = 100
    Height = 20
    Caption = 'OnChanged'
  end
  object ItalCheck: TCheckBox
    Left = 130
    Top = 258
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
    ItemIndex = 0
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
      'weiss'
      'rot'
      'blau')
    ItemIndex = 3
    OnClick = SelDigitColClick
  end
  object Modus: TRadioGroup
    Left = 270
    Top = 204
    Width = 260
    Height = 58
    Caption = 'Modus'
    Columns = 2
    Items.Strings = (
      'sign'
      'dez'
      'hex'
      'alpha')
    ItemIndex = 1
    OnClick = ModusClick
  end
  object CloseBtn: TBitBtn
    Left = 200
    Top = 300
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
