object SchalterDemo: TSchalterDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Schiebeschalter Demo'
  ClientWidth = 470
  ClientHeight = 300
  Position = poScreenCenter
  object Schalter1: TSlideButton
    Left = 16
    Top = 16
    Width = 110
    Height = 50
    TextPos1 = 'ON'
    TextPos2 = 'OFF'
    Position = swPos2
    BevelOut = bvRaised
    BevelIn = bvLowered
    KeyChange = Schalter1KeyChange
  end
  object SchalterS1: TSlideButton
    Left = 16
    Top = 90
    Width = 56
    Height = 40
    TextPos1 = 'Ch1'
    TextPos2 = 'Ch1'
    BordRight = False
  end
  object SchalterS2: TSlideButton
    Left = 72
    Top = 90
    Width = 56
    Height = 40
    TextPos1 = 'Ch2'
    TextPos2 = 'Ch2'
    BordLeft = False
    BordRight = False
  end
  object SchalterS3: TSlideButton
    Left = 128
    Top = 90
    Width = 56
    Height = 40
    TextPos1 = 'Ch3'
    TextPos2 = 'Ch3'
    BordLeft = False
    BordRight = False
  end
  object SchalterS4: TSlideButton
    Left = 184
    Top = 90
    Width = 56
    Height = 40
    TextPos1 = 'Ch4'
    TextPos2 = 'Ch4'
    BordLeft = False
  end
  object SelBevelOut: TRadioGroup
    Left = 250
    Top = 8
    Width = 100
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
    Left = 360
    Top = 8
    Width = 100
    Height = 74
    Caption = 'Bevel innen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 2
    OnClick = SelBevelInClick
  end
  object Label1: TLabel
    Left = 16
    Top = 150
    Width = 100
    Height = 14
    Caption = 'Text SwOn'
  end
  object Edit1: TEdit
    Left = 16
    Top = 166
    Width = 100
    Height = 21
    Text = 'ON'
    OnChange = Edit1Change
  end
  object Label2: TLabel
    Left = 126
    Top = 150
    Width = 100
    Height = 14
    Caption = 'Text SwOff'
  end
  object Edit2: TEdit
    Left = 126
    Top = 166
    Width = 100
    Height = 21
    Text = 'OFF'
    OnChange = Edit2Change
  end
  object GroupBox1: TGroupBox
    Left = 250
    Top = 100
    Width = 210
    Height = 90
    Caption = 'Border/Anreihen'
    object TopEna: TCheckBox
      Left = 10
      Top = 20
      Width = 90
      Height = 18
      Caption = 'oben'
      Checked = True
      OnClick = TopEnaClick
    end
    object RightEna: TCheckBox
      Left = 110
      Top = 20
      Width = 90
      Height = 18
      Caption = 'rechts'
      Checked = True
      OnClick = RightEnaClick
    end
    object LeftEna: TCheckBox
      Left = 10
      Top = 44
      Width = 90
      Height = 18
      Caption = 'links'
      Checked = True
      OnClick = LeftEnaClick
    end
    object BottomEna: TCheckBox
      Left = 110
      Top = 44
      Width = 90
      Height = 18
      Caption = 'unten'
      Checked = True
      OnClick = BottomEnaClick
    end
  end
  object CloseBtn: TBitBtn
    Left = 340
    Top = 262
    Width = 120
    Height = 27
    Kind = bkClose
  end
end
