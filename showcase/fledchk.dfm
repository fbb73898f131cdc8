object LedCheckDemo: TLedCheckDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'LedCheck Demo'
  ClientWidth = 460
  ClientHeight = 340
  Position = poScreenCenter
  object LedCheck: TLedCheck
    Left = 16
    Top = 16
    Width = 100
    Height = 50
    CheckMode = lcNone
    Caption = 'LedCheck'
    Caption1 = 'LedCheck'
    LedShape = ledCircle
    LedCol = clRed
    LedSize = 30
    GroupIndex = 4
    OnDown = LedCheckDownUp
    OnUp = LedCheckDownUp
  end
  object LedCheck9: TLedCheck
    Left = 120
    Top = 16
    Width = 86
    Height = 50
    CheckMode = lcRadioBtn
    Caption = 'Radio'
    Caption1 = 'Radio'
    LedShape = ledRectangle
    LedCol = clAqua
    LedSize = 30
    GroupIndex = 4
    onClick = LedCheck9Click
  end
  object Slider: TSlider
    Left = 16
    Top = 76
    Width = 180
    Height = 30
    ValueMin = 6
    ValueMax = 30
    Value = 30
    OnChanging = SliderChanging
  end
  object Bevel1: TBevel3D
    Left = 210
    Top = 8
    Width = 150
    Height = 20
    FontAutom = False
    Font.Height = -11
    Caption = 'Function select'
    Caption1 = 'Function select'
    CaptEnable = True
    ColCaptBack = clBtnFace
    ButtonStyle = tsNone
    BevelOut = bvLowered
    BevelIn = bvNone
  end
  object LedCheck1: TLedCheck
    Left = 220
    Top = 32
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'LED only'
    Caption1 = 'LED only'
    GroupIndex = 1
    LedSize = 10
    Checked = True
    onClick = FunctionClick
  end
  object LedCheck2: TLedCheck
    Left = 220
    Top = 54
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'Button type'
    Caption1 = 'Button type'
    GroupIndex = 1
    LedSize = 10
    Checked = False
    onClick = FunctionClick
  end
  object LedCheck3: TLedCheck
    Left = 220
    Top = 76
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'CheckBox'
    Caption1 = 'CheckBox'
    GroupIndex = 1
    LedSize = 10
    Checked = False
    onClick = FunctionClick
  end
  object LedCheck4: TLedCheck
    Left = 220
    Top = 98
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'RadioBtn'
    Caption1 = 'RadioBtn'
    GroupIndex = 1
    LedSize = 10
    Checked = False
    onClick = FunctionClick
  end
  object MultiBmpL: TMultiBmp
    Left = 370
    Top = 30
    Width = 40
    Height = 40
    GlyphMode = True
    GlyphNums = 2
    GlyphSel = 2
  end
  object MultiBmpR: TMultiBmp
    Left = 370
    Top = 80
    Width = 40
    Height = 40
    GlyphMode = True
    GlyphNums = 2
    GlyphSel = 2
  end
  object LedCheck5: TLedCheck
    Left = 16
    Top = 120
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'Checked'
    Caption1 = 'Checked'
    GroupIndex = 2
    LedSize = 10
    Checked = False
    onClick = LedCheck5Click
  end
  object LedCheck6: TLedCheck
    Left = 16
    Top = 142
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'UnChecked'
    Caption1 = 'UnChecked'
    GroupIndex = 2
    LedSize = 10
    Checked = True
    onClick = LedCheck6Click
  end
  object LedCheck7: TLedCheck
    Left = 130
    Top = 120
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'Square'
    Caption1 = 'Square'
    GroupIndex = 3
    LedSize = 10
    Checked = False
    onClick = LedCheck7Click
  end
  object LedCheck8: TLedCheck
    Left = 130
    Top = 142
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'Circle'
    Caption1 = 'Circle'
    GroupIndex = 3
    LedSize = 10
    Checked = True
    onClick = LedCheck8Click
  end
  object LedCheck10: TLedCheck
    Left = 16
    Top = 180
    Width = 180
    Height = 60
    CheckMode = lcCheckBox
    Caption = 'Caption'
    Caption1 = 'Caption1'
    CaptFrame = True
    LedSize = 12
  end
  object Bevel2: TBevel3D
    Left = 210
    Top = 136
    Width = 150
    Height = 20
    FontAutom = False
    Font.Height = -11
    Caption = 'Positon'
    Caption1 = 'Positon'
    CaptEnable = True
    ColCaptBack = clBtnFace
    ButtonStyle = tsNone
    BevelOut = bvLowered
    BevelIn = bvNone
  end
  object LedCheck11: TLedCheck
    Left = 220
    Top = 160
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'right'
    Caption1 = 'right'
    GroupIndex = 5
    LedSize = 10
    Checked = True
    onClick = PositionClick
  end
  object LedCheck12: TLedCheck
    Left = 220
    Top = 182
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'left'
    Caption1 = 'left'
    GroupIndex = 5
    LedSize = 10
    Checked = False
    onClick = PositionClick
  end
  object LedCheck13: TLedCheck
    Left = 220
    Top = 204
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'top'
    Caption1 = 'top'
    GroupIndex = 5
    LedSize = 10
    Checked = False
    onClick = PositionClick
  end
  object LedCheck14: TLedCheck
    Left = 220
    Top = 226
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'bottom'
    Caption1 = 'bottom'
    GroupIndex = 5
    LedSize = 10
    Checked = False
    onClick = PositionClick
  end
  object Bevel3: TBevel3D
    Left = 16
    Top = 252
    Width = 344
    Height = 20
    FontAutom = False
    Font.Height = -11
    Caption = 'Outline'
    Caption1 = 'Outline'
    CaptEnable = True
    ColCaptBack = clBtnFace
    ButtonStyle = tsNone
    BevelOut = bvLowered
    BevelIn = bvNone
  end
  object LedCheck16: TLedCheck
    Left = 26
    Top = 276
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'Capt Frame'
    Caption1 = 'Capt Frame'
    GroupIndex = 6
    LedSize = 10
    Checked = True
    onClick = LedCheck16Click
  end
  object LedCheck19: TLedCheck
    Left = 26
    Top = 300
    Width = 110
    Height = 20
    CheckMode = lcRadioBtn
    Caption = 'auto Frame'
    Caption1 = 'auto Frame'
    GroupIndex = 6
    LedSize = 10
    Checked = False
    onClick = LedCheck19Click
  end
  object LedCheck17: TLedCheck
    Left = 150
    Top = 276
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'no Bevel'
    Caption1 = 'Bevel'
    LedSize = 10
    onClick = LedCheck17Click
  end
  object LedCheck18: TLedCheck
    Left = 150
    Top = 300
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'no border'
    Caption1 = 'border'
    LedSize = 10
    onClick = LedCheck18Click
  end
  object LedCheck15: TLedCheck
    Left = 370
    Top = 270
    Width = 84
    Height = 60
    CheckMode = lcButton
    Caption = 'Exit'
    Caption1 = 'Exit'
    LedShape = ledRectangle
    LedCol = clLime
    LedSize = 30
    Framed = True
    onClick = LedCheck9Click
    OnUp = LedCheck15Up
  end
end
