object SchaltLinDemo: TSchaltLinDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Schiebeschalter Demo'
  ClientWidth = 560
  ClientHeight = 380
  Position = poScreenCenter
  object Selector: TSelectorSlide
    Left = 16
    Top = 16
    Width = 90
    Height = 200
    PosText.Strings = (
      'Ch 1  | 23 | 0.06'
      'Ch 2  | clRed | 27.9'
      'Ext 1 | $ff00 | 3e-3'
      'Ext 2 | $ff00FF | -0.1')
    ScalaPart = 3
    Caption = 'Select'
    CaptEnable = True
    onChanging = SelectorChanging
    onChanged = SelectorChanged
    onPreset = SelectorPreset
  end
  object SelectorSlide1: TSelectorSlide
    Left = 114
    Top = 16
    Width = 90
    Height = 200
    PosText.Strings = (
      'Ch 1 | 10'
      'Ch 2 | 200'
      'Ch 3 | 34'
      'Ch 4 | 48'
      'Ch 5 | 510'
      'Ch 6 | 63'
      'Ch 7 | 778'
      'Ch 8 | 81'
      '')
    ScalaPart = 8
    PresEnable = True
    onChanged = SelectorSlide1Changed
    onPreset = SelectorSlide1Preset
  end
  object SelectorSlide2: TSelectorSlide
    Left = 212
    Top = 16
    Width = 90
    Height = 200
    PosText.Strings = (
      'Com1 | clBlack | 0.1'
      'Com2 | clBlue | 0.2'
      'Com3 | clRed | 0.3'
      'Com4 | clGreen | 0.4'
      'Lpt 1 | clGray | 0.5'
      'Lpt 2 | clWhite | 0.6')
    ScalaPart = 5
    PresEnable = True
    onChanging = SelectorSlide2Changing
    onPreset = SelectorSlide2Preset
  end
  object Label1: TLabel
    Left = 16
    Top = 230
    Width = 60
    Height = 14
    Caption = 'Position'
  end
  object PosLabel: TLabel
    Left = 80
    Top = 230
    Width = 80
    Height = 14
    Caption = '0'
  end
  object Label2: TLabel
    Left = 16
    Top = 248
    Width = 60
    Height = 14
    Caption = 'Integer'
  end
  object IntLabel: TLabel
    Left = 80
    Top = 248
    Width = 80
    Height = 14
    Caption = '$'
  end
  object Label3: TLabel
    Left = 16
    Top = 266
    Width = 60
    Height = 14
    Caption = 'Float'
  end
  object FloatLabel: TLabel
    Left = 80
    Top = 266
    Width = 80
    Height = 14
    Caption = '0'
  end
  object Shape: TShape
    Left = 166
    Top = 230
    Width = 30
    Height = 50
  end
  object OnChSel: TCheckBox
    Left = 16
    Top = 300
    Width = 100
    Height = 18
    Caption = 'OnChanged'
  end
  object SelPreset: TCheckBox
    Left = 16
    Top = 322
    Width = 110
    Height = 18
    Caption = 'PresetEnable'
    OnClick = SelPresetClick
  end
  object SelBevelOut: TRadioGroup
    Left = 320
    Top = 8
    Width = 110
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
    Left = 440
    Top = 8
    Width = 110
    Height = 74
    Caption = 'Bevel innen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 2
    OnClick = SelBevelInClick
  end
  object SelScalaCol: TRadioGroup
    Left = 320
    Top = 88
    Width = 110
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
    Left = 440
    Top = 88
    Width = 110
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
  object SelCaption: TRadioGroup
    Left = 320
    Top = 186
    Width = 110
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
    Left = 440
    Top = 342
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
