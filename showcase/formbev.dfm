object BevelDemo: TBevelDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Bevel 3D'
  ClientWidth = 470
  ClientHeight = 330
  Position = poScreenCenter
  object Bevel3D1: TBevel3D
    Left = 16
    Top = 16
    Width = 180
    Height = 90
    Caption = 'Bevel 3D'
    Caption1 = 'Text 2'
    CaptEnable = False
    ButtonStyle = tsNone
    BevelOut = bvRaised
    BevelIn = bvLowered
    onClick = Bevel3D1Click
  end
  object Bevel3D2: TBevel3D
    Left = 16
    Top = 120
    Width = 180
    Height = 70
    Caption = 'Das ist ein WordWrap Demo |This is a wordwrap demo'
    Caption1 = 'This is a wordwrap demo|Das ist ein WordWrap Demo'
    CaptEnable = True
    WordWrap = True
    ButtonStyle = tsPushPull
  end
  object SelBevelOut: TRadioGroup
    Left = 210
    Top = 8
    Width = 120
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
    Left = 340
    Top = 8
    Width = 120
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
    Left = 210
    Top = 88
    Width = 120
    Height = 74
    Caption = 'Schaltfunktion'
    Items.Strings = (
      'kein Schalter'
      'Rast-Schalter'
      'Tast-Schalter')
    ItemIndex = 0
    OnClick = SelSchalterClick
  end
  object SelTexte: TRadioGroup
    Left = 340
    Top = 88
    Width = 120
    Height = 56
    Caption = 'Beschriftung'
    Items.Strings = (
      'ohne Text'
      'mit Text')
    ItemIndex = 0
    OnClick = SelTexteClick
  end
  object SelTextBevel: TRadioGroup
    Left = 210
    Top = 168
    Width = 120
    Height = 74
    Caption = 'Text Rahmen'
    Items.Strings = (
      'ohne'
      'erhoeht'
      'vertieft')
    ItemIndex = 0
    OnClick = SelTextBevelClick
  end
  object SelTextAdj: TRadioGroup
    Left = 340
    Top = 168
    Width = 120
    Height = 74
    Caption = 'Text align'
    Items.Strings = (
      'links'
      'zentriert'
      'rechts')
    ItemIndex = 1
    OnClick = SelTextAdjClick
  end
  object Label1: TLabel
    Left = 16
    Top = 204
    Width = 180
    Height = 14
    Caption = 'Bevel Text 1'
  end
  object Edit1: TEdit
    Left = 16
    Top = 220
    Width = 180
    Height = 21
    Text = 'Bevel 3D'
    OnChange = Edit1Change
  end
  object Label2: TLabel
    Left = 16
    Top = 248
    Width = 180
    Height = 14
    Caption = 'Bevel Text 2'
  end
  object Edit2: TEdit
    Left = 16
    Top = 264
    Width = 180
    Height = 21
    Text = 'Text 2'
    OnChange = Edit2Change
  end
  object CloseBtn: TBitBtn
    Left = 340
    Top = 292
    Width = 120
    Height = 27
    Kind = bkClose
  end
end
