object MagicEyeDemo: TMagicEyeDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'MagicEye (Gauge) Demo'
  ClientWidth = 560
  ClientHeight = 370
  Position = poScreenCenter
  object Magic: TMagicEye
    Left = 16
    Top = 16
    Width = 288
    Height = 44
    Direction = orHorizontal
    StartValue = 0
    EndValue = 10
    StartPos = 3
    EndPos = 7
    ColorBack = clBlack
    ColorEye = clLime
    ColorEyeInv = clRed
  end
  object MagicEye1: TMagicEye
    Left = 16
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordRight = False
  end
  object MagicEye2: TMagicEye
    Left = 40
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye3: TMagicEye
    Left = 64
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye4: TMagicEye
    Left = 88
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye5: TMagicEye
    Left = 112
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye6: TMagicEye
    Left = 136
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye7: TMagicEye
    Left = 160
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye8: TMagicEye
    Left = 184
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye9: TMagicEye
    Left = 208
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye10: TMagicEye
    Left = 232
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye11: TMagicEye
    Left = 256
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
    BordRight = False
  end
  object MagicEye12: TMagicEye
    Left = 280
    Top = 76
    Width = 24
    Height = 130
    Direction = orVertical
    StartValue = -1
    EndValue = 1
    StartPos = -0.001
    EndPos = 0.001
    BordLeft = False
  end
  object PotiStart: TPoti270
    Left = 16
    Top = 216
    Width = 140
    Height = 140
    ValueStart = 0
    ValueEnd = 10
    Value = 3
    Hint = 'Anfangswert'#13'MagicEye|'
    ShowHint = True
    onChanging = PotiStartChanging
  end
  object PotiEnd: TPoti270
    Left = 164
    Top = 216
    Width = 140
    Height = 140
    ValueStart = 0
    ValueEnd = 10
    Value = 7
    Hint = 'Endwert'#13'MagisEye|'
    ShowHint = True
    onChanging = PotiEndChanging
  end
  object CloseBtn: TBitBtn
    Left = 330
    Top = 330
    Width = 80
    Height = 25
    Caption = 'close'
    Kind = bkClose
  end
  object PrintBtn: TButton
    Left = 420
    Top = 330
    Width = 80
    Height = 25
    Caption = 'Print'
    OnClick = PrintBtnClick
  end
  object Timer1: TSmartTimer
    TimerMode = tmTicking
    Time = 50
    TimerEvent = Timer1TimerEvent
  end
  object SelBevelOut: TRadioGroup
    Left = 320
    Top = 8
    Width = 105
    Height = 71
    Caption = 'Bevel aussen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 1
    OnClick = SelBevelOutClick
  end
  object SelBevelIn: TRadioGroup
    Left = 431
    Top = 8
    Width = 105
    Height = 71
    Caption = 'Bevel innen'
    Items.Strings = (
      'kein Rahmen'
      'erhoeht'
      'vertieft')
    ItemIndex = 2
    OnClick = SelBevelInClick
  end
  object SelBackCol: TRadioGroup
    Left = 320
    Top = 104
    Width = 105
    Height = 88
    Caption = 'Hintergrund'
    Items.Strings = (
      'schwarz'
      'grau'
      'rot'
      'blau')
    ItemIndex = 0
    OnClick = SelBackColClick
  end
  object SelBarCol: TRadioGroup
    Left = 431
    Top = 104
    Width = 105
    Height = 88
    Caption = 'Bar'
    Items.Strings = (
      'gruen'
      'weiss'
      'rot'
      'blau')
    ItemIndex = 0
    OnClick = SelBarColClick
  end
  object SelInvCol: TRadioGroup
    Left = 320
    Top = 200
    Width = 105
    Height = 88
    Caption = 'Bar Invers'
    Items.Strings = (
      'gruen'
      'weiss'
      'rot'
      'blau')
    ItemIndex = 2
    OnClick = SelInvColClick
  end
end
