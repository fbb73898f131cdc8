object Poti270Demo: TPoti270Demo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Drehpoti Demo'
  ClientWidth = 520
  ClientHeight = 360
  Position = poScreenCenter
  object Poti: TPoti270
    Left = 16
    Top = 16
    Width = 200
    Height = 200
    ValueStart = 0
    ValueEnd = 10
    ScalaPart = 2
    Caption = 'Volt'
    CaptEnable = True
    onChanging = PotiChanging
    onChanged = PotiChanged
    onPreset = PotiPreset
  end
  object Label4: TLabel
    Left = 16
    Top = 226
    Width = 60
    Height = 14
    Caption = 'Teilung'
  end
  object SelTeilung: TTextSpin
    Left = 16
    Top = 242
    Width = 90
    Height = 26
    PosText.Strings = (
      '2  | 2'
      '3  | 3'
      '4  | 4'
      '5  | 5'
      '6  | 6'
      '7  | 7'
      '8  | 8'
      '9  | 9'
      '10| 10')
    Limiter = True
    onChanging = SelTeilungChanging
  end
  object Label5: TLabel
    Left = 120
    Top = 226
    Width = 60
    Height = 14
    Caption = 'Drag'
  end
  object DragDelaySel: TTextSpin
    Left = 120
    Top = 242
    Width = 90
    Height = 26
    PosText.Strings = (
      '0 | 0'
      '1|1'
      '2|2'
      '3|3'
      '4|4'
      '5 | 5'
      '10 | 10'
      '15|15'
      '20|20')
    Limiter = True
    RepSpeed = 400
    Hint = 'Drag'#13'Delay|Drag Delay 0..20'
    ShowHint = True
    onChanged = DragDelaySelChanged
    onChanging = SelTeilungChanging
  end
  object ValueOut: TEdit
    Left = 16
    Top = 284
    Width = 100
    Height = 21
    ReadOnly = True
    Text = '0.000'
  end
  object EventSel: TCheckBox
    Left = 130
    Top = 284
    Width = 100
    Height = 18
    Caption = 'OnChanged'
  end
  object PresetEna: TCheckBox
    Left = 130
    Top = 306
    Width = 100
    Height = 18
    Caption = 'PresetEnable'
    OnClick = PresetEnaClick
  end
  object SelScalaCol: TRadioGroup
    Left = 240
    Top = 8
    Width = 130
    Height = 92
    Caption = 'Skala'
    Items.Strings = (
      'schwarz'
      'weiss'
      'rot'
      'blau')
    ItemIndex = 0
    OnClick = SelScalaColClick
  end
  object SelTextCol: TRadioGroup
    Left = 380
    Top = 8
    Width = 130
    Height = 92
    Caption = 'Text'
    Items.Strings = (
      'schwarz'
      'weiss'
      'rot'
      'blau')
    ItemIndex = 0
    OnClick = SelTextColClick
  end
  object SelZeigerCol: TRadioGroup
    Left = 240
    Top = 106
    Width = 130
    Height = 92
    Caption = 'Zeiger'
    Items.Strings = (
      'gelb'
      'weiss'
      'rot'
      'blau')
    ItemIndex = 2
    OnClick = SelZeigerColClick
  end
  object SelKnopfCol: TRadioGroup
    Left = 380
    Top = 106
    Width = 130
    Height = 92
    Caption = 'Knopf'
    Items.Strings = (
      'schwarz'
      'silber'
      'rot'
      'blau')
    ItemIndex = 1
    OnClick = SelKnopfColClick
  end
  object SelCaption: TRadioGroup
    Left = 240
    Top = 204
    Width = 130
    Height = 92
    Caption = 'Caption'
    Items.Strings = (
      'ohne'
      'Bevel vertieft'
      'Bevel erhöht'
      'kein Bevel')
    ItemIndex = 1
    OnClick = SelCaptionClick
  end
  object CloseBtn: TBitBtn
    Left = 400
    Top = 322
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
