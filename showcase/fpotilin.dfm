object PotiLinDemo: TPotiLinDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Schiebepoti Demo'
  ClientWidth = 560
  ClientHeight = 380
  Position = poScreenCenter
  object Poti: TPotiSlide
    Left = 16
    Top = 16
    Width = 80
    Height = 220
    ValueStart = 0
    ValueEnd = 10
    ScalaPart = 5
    Caption = 'Volt'
    CaptEnable = True
    onChanging = PotiChanging
    onChanged = PotiChanged
    onPreset = PotiPreset
  end
  object Poti1: TPotiSlide
    Left = 104
    Top = 16
    Width = 80
    Height = 220
    NonLinear = True
    ValueStart = 0.001
    ValueEnd = 10
    DragDelay = 10
    onChanging = Poti1Changing
  end
  object Poti2: TPotiSlide
    Left = 192
    Top = 16
    Width = 80
    Height = 220
    ValueStart = -10
    ValueEnd = 10
    DragDelay = 1
    onChanged = Poti2Changed
  end
  object Value0: TEdit
    Left = 16
    Top = 244
    Width = 80
    Height = 21
    ReadOnly = True
    Text = '0.000'
  end
  object Value1: TEdit
    Left = 104
    Top = 244
    Width = 80
    Height = 21
    ReadOnly = True
    Text = '0.001'
  end
  object Value2: TEdit
    Left = 192
    Top = 244
    Width = 80
    Height = 21
    ReadOnly = True
    Text = '-10.000'
  end
  object Label4: TLabel
    Left = 16
    Top = 276
    Width = 60
    Height = 14
    Caption = 'Caption'
  end
  object Edit1: TEdit
    Left = 16
    Top = 292
    Width = 80
    Height = 21
    Text = 'Volt'
    OnChange = Edit1Change
  end
  object Label5: TLabel
    Left = 104
    Top = 276
    Width = 60
    Height = 14
    Caption = 'Drag'
  end
  object DragDelaySel: TTextSpin
    Left = 104
    Top = 292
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
  end
  object OnChSel: TCheckBox
    Left = 16
    Top = 324
    Width = 100
    Height = 18
    Caption = 'OnChanged'
  end
  object SetPreset: TCheckBox
    Left = 16
    Top = 346
    Width = 100
    Height = 18
    Caption = 'PresetEnable'
    OnClick = SetPresetClick
  end
  object SelBevelOut: TRadioGroup
    Left = 290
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
    Left = 425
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
  object SelScalaCol: TRadioGroup
    Left = 290
    Top = 88
    Width = 125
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
    Left = 425
    Top = 88
    Width = 125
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
    Left = 290
    Top = 186
    Width = 125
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
  object SelMode: TRadioGroup
    Left = 425
    Top = 186
    Width = 125
    Height = 56
    Caption = 'Funktion'
    Items.Strings = (
      'linear'
      'logarithm')
    ItemIndex = 0
    OnClick = SelModeClick
  end
  object CloseBtn: TBitBtn
    Left = 440
    Top = 342
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
