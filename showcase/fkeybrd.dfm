object KeyBoardDemo: TKeyBoardDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'KeyBoard Demo'
  ClientWidth = 330
  ClientHeight = 230
  Color = clTeal
  Position = poScreenCenter
  object AlphaBar1: TAlphaBar
    Left = 16
    Top = 16
    Width = 250
    Height = 92
    AlphaButtons.Strings = (
      '1234567890'
      ' qwertzuiop'
      'asdfghjkl'
      ' yxcvbnm +-*/')
    ButtonXSpacing = 1
    ButtonYSpacing = 1
    OnValueChange = AlphaBar1ValueChange
  end
  object AlphaBar2: TAlphaBar
    Left = 16
    Top = 124
    Width = 250
    Height = 26
    AlphaButtons.Strings = (
      '1234567890')
    RastButtons = True
    AllowAllUp = True
    ButtonYSpacing = 2
    OnValueChange = AlphaBar2ValueChange
  end
  object Label1: TLabel
    Left = 280
    Top = 40
    Width = 30
    Height = 30
    Caption = ''
    Font.Color = clWhite
    Font.Height = -24
    Font.Style = [fsBold]
  end
  object Label2: TLabel
    Left = 280
    Top = 122
    Width = 30
    Height = 30
    Caption = ''
    Font.Color = clWhite
    Font.Height = -24
    Font.Style = [fsBold]
  end
  object CloseBtn: TBitBtn
    Left = 104
    Top = 190
    Width = 120
    Height = 27
    Kind = bkClose
  end
end
