object TextSpinDemo: TTextSpinDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'TextSpin Demo'
  ClientWidth = 520
  ClientHeight = 340
  Position = poScreenCenter
  OnCreate = FormCreate
  object TextSpin: TTextSpin
    Left = 16
    Top = 16
    Width = 160
    Height = 32
    PosText.Strings = (
      '1 usec     | clBlack | 1e-6'
      '10 usec   | 14 | 1e-5'
      '100 usec  | clRed | 1e-4'
      '1 msec     | 6   | 0.001'
      '10 msec   | 87 | 0.01'
      '100 msec | $ff00ff | 1e-1')
    Limiter = False
    RepSpeed = 0
    onChanging = TextSpinChanging
    onChanged = TextSpinChanged
  end
  object Label4: TLabel
    Left = 16
    Top = 60
    Width = 80
    Height = 14
    Caption = 'Repeat Time'
  end
  object SelSpeed: TTextSpin
    Left = 16
    Top = 76
    Width = 110
    Height = 28
    PosText.Strings = (
      'off'
      '1/sec |1000'
      '2/sec |500'
      '3/sec |333'
      '4/sec |250'
      '5/sec |200')
    Limiter = True
    RepSpeed = 300
    onChanged = SelSpeedChanged
  end
  object Memo: TMemo
    Left = 16
    Top = 116
    Width = 200
    Height = 110
    ScrollBars = ssVertical
  end
  object Update: TButton
    Left = 16
    Top = 232
    Width = 80
    Height = 25
    Caption = 'Update'
    OnClick = UpdateClick
  end
  object CheckBox1: TCheckBox
    Left = 110
    Top = 236
    Width = 100
    Height = 18
    Caption = 'Anschlag'
    OnClick = CheckBox1Click
  end
  object OnChange: TCheckBox
    Left = 110
    Top = 258
    Width = 100
    Height = 18
    Caption = 'OnChanged'
    OnClick = CheckBox1Click
  end
  object Label1: TLabel
    Left = 16
    Top = 284
    Width = 60
    Height = 14
    Caption = 'Position'
  end
  object PosLabel: TLabel
    Left = 80
    Top = 284
    Width = 80
    Height = 14
    Caption = '0'
  end
  object Label2: TLabel
    Left = 16
    Top = 302
    Width = 60
    Height = 14
    Caption = 'Integer'
  end
  object IntLabel: TLabel
    Left = 80
    Top = 302
    Width = 80
    Height = 14
    Caption = '$'
  end
  object Label3: TLabel
    Left = 16
    Top = 320
    Width = 60
    Height = 14
    Caption = 'Float'
  end
  object FloatLabel: TLabel
    Left = 80
    Top = 320
    Width = 80
    Height = 14
    Caption = '0'
  end
  object Shape: TShape
    Left = 166
    Top = 284
    Width = 30
    Height = 50
  end
  object SelBevelOut: TRadioGroup
    Left = 250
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
    Left = 385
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
  object SelColor: TRadioGroup
    Left = 250
    Top = 88
    Width = 125
    Height = 92
    Caption = 'Hintergrund'
    Items.Strings = (
      'schwarz'
      'weiss'
      'rot'
      'blau')
    ItemIndex = 0
    OnClick = SelColorClick
  end
  object SelTextCol: TRadioGroup
    Left = 385
    Top = 88
    Width = 125
    Height = 92
    Caption = 'TextFarbe'
    Items.Strings = (
      'gruen'
      'gelb'
      'rot'
      'blau')
    ItemIndex = 0
    OnClick = SelTextColClick
  end
  object CloseBtn: TBitBtn
    Left = 400
    Top = 302
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
