object Schalt270Demo: TSchalt270Demo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Drehschalter Demo'
  ClientWidth = 540
  ClientHeight = 360
  Position = poScreenCenter
  object Schalter: TSelector270
    Left = 16
    Top = 16
    Width = 200
    Height = 200
    PosText.Strings = (
      '1'
      '2  | clWhite | 78.9'
      '3  |clRed |'
      '4  | 4 |'
      '5  | clBlue | 0.76'
      '6  | 6 | 45'
      '7  | 7'
      '8  | $ff | 123.4'
      '9  | $ff00 | -56.8'
      '10 | $FF00FF |'
      '11 | 11'
      '12 | $808080|')
    ScalaPart = 4
    Caption = 'Eingang'
    CaptEnable = True
    onChanging = SchalterChanging
    onChanged = SchalterChanged
    onPreset = SchalterPreset
  end
  object Label4: TLabel
    Left = 16
    Top = 226
    Width = 60
    Height = 14
    Caption = 'Teile'
  end
  object TextSpin: TTextSpin
    Left = 16
    Top = 242
    Width = 90
    Height = 26
    PosText.Strings = (
      '2 | 2'
      '3 | 3'
      '4 | 4'
      '5 | 5'
      '6 | 6'
      '7 | 7'
      '8 | 8'
      '9 | 9'
      '10 | 10'
      '11 | 11')
    Position = 2
    Limiter = True
    RepSpeed = 800
    onChanging = TextSpinChanging
  end
  object Label1: TLabel
    Left = 16
    Top = 280
    Width = 60
    Height = 14
    Caption = 'Position'
  end
  object PosLabel: TLabel
    Left = 80
    Top = 280
    Width = 80
    Height = 14
    Caption = '0'
  end
  object Label2: TLabel
    Left = 16
    Top = 298
    Width = 60
    Height = 14
    Caption = 'Integer'
  end
  object IntLabel: TLabel
    Left = 80
    Top = 298
    Width = 80
    Height = 14
    Caption = '$'
  end
  object Label3: TLabel
    Left = 16
    Top = 316
    Width = 60
    Height = 14
    Caption = 'Float'
  end
  object FloatLabel: TLabel
    Left = 80
    Top = 316
    Width = 80
    Height = 14
    Caption = '0'
  end
  object Shape: TShape
    Left = 166
    Top = 280
    Width = 30
    Height = 50
  end
  object CheckBox1: TCheckBox
    Left = 240
    Top = 300
    Width = 100
    Height = 18
    Caption = 'Caption'
    Checked = True
    OnClick = CheckBox1Click
  end
  object OnChSel: TCheckBox
    Left = 240
    Top = 322
    Width = 100
    Height = 18
    Caption = 'OnChanged'
  end
  object EnablePreset: TCheckBox
    Left = 120
    Top = 246
    Width = 110
    Height = 18
    Caption = 'PresetEnable'
    OnClick = EnablePresetClick
  end
  object SelScalaCol: TRadioGroup
    Left = 240
    Top = 8
    Width = 135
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
    Left = 385
    Top = 8
    Width = 135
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
    Width = 135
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
    Left = 385
    Top = 106
    Width = 135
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
  object CloseBtn: TBitBtn
    Left = 410
    Top = 322
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
