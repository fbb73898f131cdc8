object TasterDemo: TTasterDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Leucht-Taster Demo'
  ClientWidth = 560
  ClientHeight = 340
  Position = poScreenCenter
  object Taster: TPictButton
    Left = 16
    Top = 16
    Width = 88
    Height = 88
    Text = 'Aus'
    Text1 = 'Ein'
    Text2 = 'Stop'
    Shape = sstRoundRect
    ButtonStyle = tsNone
    BevelOut = bvRaised
    BevelIn = bvLowered
    onClick = TasterClick
    PictStyle = Picture
    ColBack = clBlack
  end
  object Taster2: TPictButton
    Left = 112
    Top = 16
    Width = 88
    Height = 88
    Text = 'Aus'
    Text1 = 'Ein'
    Text2 = 'Stop'
    Shape = sstRoundRect
    ButtonStyle = tsPush
    BevelOut = bvRaised
    BevelIn = bvLowered
    onClick = TasterClick
    PictStyle = threeRow
    OnDown = Taster2Down
    OnUp = Taster2Up
  end
  object Taster3: TPictButton
    Left = 208
    Top = 16
    Width = 88
    Height = 88
    Text = 'Aus'
    Text1 = 'Ein'
    Text2 = 'Stop'
    Shape = sstRoundRect
    ButtonStyle = tsPushPull
    BevelOut = bvRaised
    BevelIn = bvLowered
    onClick = TasterClick
    PictStyle = threeRow
    OnDown = Taster3Down
    OnUp = Taster3Up
  end
  object SelBevelOut: TRadioGroup
    Left = 310
    Top = 8
    Width = 115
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
    Left = 435
    Top = 8
    Width = 115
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
    Left = 310
    Top = 88
    Width = 115
    Height = 74
    Caption = 'Schaltfunktion'
    Items.Strings = (
      'kein Schalter'
      'Rast-Schalter'
      'Tast-Schalter')
    ItemIndex = 0
    OnClick = SelSchalterClick
  end
  object SelLeucht: TRadioGroup
    Left = 435
    Top = 88
    Width = 115
    Height = 56
    Caption = 'Leucht Aktion'
    Items.Strings = (
      'aus'
      'blink')
    ItemIndex = 0
    OnClick = SelLeuchtClick
  end
  object SelColor: TRadioGroup
    Left = 16
    Top = 120
    Width = 100
    Height = 92
    Caption = 'Hintergrund'
    Items.Strings = (
      'gruen'
      'gelb'
      'rot'
      'blau')
    ItemIndex = -1
    OnClick = SelColorClick
  end
  object SelZeilen: TRadioGroup
    Left = 126
    Top = 120
    Width = 100
    Height = 92
    Caption = 'Zeilen'
    Items.Strings = (
      'BitMap'
      '1-zeilig'
      '2-zeilig'
      '3-zeilig')
    ItemIndex = 0
    OnClick = SelZeilenClick
  end
  object SelForm: TRadioGroup
    Left = 310
    Top = 150
    Width = 115
    Height = 110
    Caption = 'Display Form'
    Items.Strings = (
      'Kreis'
      'Rechteck'
      'Rechteck rund'
      'Quadrat'
      'Quadrat rund')
    ItemIndex = 2
    OnClick = SelFormClick
  end
  object Zeile1: TEdit
    Left = 16
    Top = 230
    Width = 100
    Height = 21
    Text = 'Aus'
    OnChange = Zeile1Change
  end
  object Zeile2: TEdit
    Left = 16
    Top = 256
    Width = 100
    Height = 21
    Text = 'Ein'
    OnChange = Zeile2Change
  end
  object Zeile3: TEdit
    Left = 16
    Top = 282
    Width = 100
    Height = 21
    Text = 'Stop'
    OnChange = Zeile3Change
  end
  object CloseBtn: TBitBtn
    Left = 435
    Top = 302
    Width = 115
    Height = 27
    Kind = bkClose
  end
end
