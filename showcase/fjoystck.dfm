object JoyStickDemo: TJoyStickDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'JoyStick Demo'
  ClientWidth = 520
  ClientHeight = 280
  Position = poScreenCenter
  Color = clSilver
  object JoyStick: TJoyStick
    Left = 16
    Top = 16
    Width = 190
    Height = 190
    AllowAllUp = True
    ColorMain = clRed
    ColorSek = clBlue
    OnDown = PadChange
    OnUp = PadChange
  end
  object HeightBar: TScrollBar
    Left = 216
    Top = 16
    Width = 17
    Height = 190
    Kind = sbVertical
    Min = 60
    Max = 190
    Position = 190
    OnChange = SizeBarChange
  end
  object SelBevelOut: TRadioGroup
    Left = 250
    Top = 16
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
    Left = 250
    Top = 100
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
  object ModeBox: TGroupBox
    Left = 390
    Top = 16
    Width = 110
    Height = 74
    Caption = 'Modus'
    object RastMode: TCheckBox
      Left = 10
      Top = 20
      Width = 90
      Height = 20
      Caption = 'rast'
      OnClick = RastModeClick
    end
    object LockMode: TCheckBox
      Left = 10
      Top = 44
      Width = 90
      Height = 20
      Caption = 'lock'
      OnClick = LockModeClick
    end
  end
  object StatusBox: TGroupBox
    Left = 390
    Top = 100
    Width = 110
    Height = 84
    Caption = 'Status'
    object StatusChar: TEdit
      Left = 10
      Top = 20
      Width = 90
      Height = 24
      ReadOnly = True
      Text = ''
    end
    object StatusWord: TEdit
      Left = 10
      Top = 50
      Width = 90
      Height = 24
      ReadOnly = True
      Text = ''
    end
  end
  object RepeatLbl: TLabel
    Left = 250
    Top = 196
    Width = 60
    Height = 16
    Caption = 'Repeat'
  end
  object SpeedLbl: TLabel
    Left = 250
    Top = 246
    Width = 60
    Height = 16
    Caption = 'Speed'
  end
  object RepeatSpeed: TTextSpin
    Left = 250
    Top = 212
    Width = 100
    Height = 30
    PosText.Strings = (
      'off'
      '1/sec |1000'
      '2/sec |500'
      '3/sec |333'
      '4/sec |250'
      '5/sec |200')
    Position = 0
    onChanging = RepeatSpeedChanging
  end
  object CloseBtn: TBitBtn
    Left = 390
    Top = 230
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
