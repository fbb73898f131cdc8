object BoxLineDemo: TBoxLineDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'BoxLine Demo'
  ClientWidth = 500
  ClientHeight = 270
  Position = poScreenCenter
  object BoxLine1: TBoxLine
    Left = 16
    Top = 16
    Width = 140
    Height = 220
    Orientation = orVertical
    BoxWidth = 18
    BoxSpace = 4
    OnBox0Click = BoxLine1Box0Click
    OnBox1Click = BoxLine1Box1Click
    OnBox2Click = BoxLine1Box2Click
    OnBox3Click = BoxLine1Box3Click
    OnBox4Click = BoxLine1Box4Click
    OnBox5Click = BoxLine1Box5Click
    OnBox6Click = BoxLine1Box6Click
    OnBox7Click = BoxLine1Box7Click
  end
  object BoxLine2: TBoxLine
    Left = 180
    Top = 16
    Width = 300
    Height = 50
    Orientation = orHorizontal
    BoxWidth = 15
  end
  object LedCheck1: TLedCheck
    Left = 180
    Top = 80
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Status 0'
    Caption1 = 'Status 0'
    LedCol = clRed
    LedSize = 10
    Checked = False
    onClick = StatusClick
  end
  object LedCheck9: TLedCheck
    Left = 290
    Top = 80
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Enable 0'
    Caption1 = 'Enable 0'
    LedCol = clLime
    LedSize = 10
    Checked = True
    onClick = EnableClick
  end
  object LedCheck2: TLedCheck
    Left = 180
    Top = 102
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Status 1'
    Caption1 = 'Status 1'
    LedCol = clRed
    LedSize = 10
    Checked = False
    onClick = StatusClick
  end
  object LedCheck10: TLedCheck
    Left = 290
    Top = 102
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Enable 1'
    Caption1 = 'Enable 1'
    LedCol = clLime
    LedSize = 10
    Checked = True
    onClick = EnableClick
  end
  object LedCheck3: TLedCheck
    Left = 180
    Top = 124
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Status 2'
    Caption1 = 'Status 2'
    LedCol = clRed
    LedSize = 10
    Checked = False
    onClick = StatusClick
  end
  object LedCheck11: TLedCheck
    Left = 290
    Top = 124
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Enable 2'
    Caption1 = 'Enable 2'
    LedCol = clLime
    LedSize = 10
    Checked = True
    onClick = EnableClick
  end
  object LedCheck4: TLedCheck
    Left = 180
    Top = 146
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Status 3'
    Caption1 = 'Status 3'
    LedCol = clRed
    LedSize = 10
    Checked = False
    onClick = StatusClick
  end
  object LedCheck12: TLedCheck
    Left = 290
    Top = 146
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Enable 3'
    Caption1 = 'Enable 3'
    LedCol = clLime
    LedSize = 10
    Checked = True
    onClick = EnableClick
  end
  object LedCheck5: TLedCheck
    Left = 180
    Top = 168
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Status 4'
    Caption1 = 'Status 4'
    LedCol = clRed
    LedSize = 10
    Checked = False
    onClick = StatusClick
  end
  object LedCheck13: TLedCheck
    Left = 290
    Top = 168
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Enable 4'
    Caption1 = 'Enable 4'
    LedCol = clLime
    LedSize = 10
    Checked = True
    onClick = EnableClick
  end
  object LedCheck6: TLedCheck
    Left = 180
    Top = 190
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Status 5'
    Caption1 = 'Status 5'
    LedCol = clRed
    LedSize = 10
    Checked = False
    onClick = StatusClick
  end
  object LedCheck14: TLedCheck
    Left = 290
    Top = 190
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Enable 5'
    Caption1 = 'Enable 5'
    LedCol = clLime
    LedSize = 10
    Checked = True
    onClick = EnableClick
  end
  object LedCheck7: TLedCheck
    Left = 180
    Top = 212
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Status 6'
    Caption1 = 'Status 6'
    LedCol = clRed
    LedSize = 10
    Checked = False
    onClick = StatusClick
  end
  object LedCheck15: TLedCheck
    Left = 290
    Top = 212
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Enable 6'
    Caption1 = 'Enable 6'
    LedCol = clLime
    LedSize = 10
    Checked = True
    onClick = EnableClick
  end
  object LedCheck8: TLedCheck
    Left = 180
    Top = 234
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Status 7'
    Caption1 = 'Status 7'
    LedCol = clRed
    LedSize = 10
    Checked = False
    onClick = StatusClick
  end
  object LedCheck16: TLedCheck
    Left = 290
    Top = 234
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'Enable 7'
    Caption1 = 'Enable 7'
    LedCol = clLime
    LedSize = 10
    Checked = True
    onClick = EnableClick
  end
  object HighNibble: TSpin7Seg
    Left = 400
    Top = 80
    Width = 40
    Height = 60
    DispTyp = hexa
    ValueInt = 0
    ColSegm = clLime
    ColBack = clBlack
    Limiter = False
    RepSpeed = 400
    onChanging = NibbleChanging
  end
  object LowNibble: TSpin7Seg
    Left = 444
    Top = 80
    Width = 40
    Height = 60
    DispTyp = hexa
    ValueInt = 0
    ColSegm = clLime
    ColBack = clBlack
    Limiter = False
    RepSpeed = 400
    onChanging = NibbleChanging
    onWrapCarry = LowNibbleWrapCarry
    onWrapBorrow = LowNibbleWrapBorrow
  end
  object VertCheck: TCheckBox
    Left = 400
    Top = 160
    Width = 100
    Height = 18
    Caption = 'vertical'
    OnClick = VertCheckClick
  end
  object OrderCheck: TCheckBox
    Left = 400
    Top = 182
    Width = 100
    Height = 18
    Caption = 'orderUp'
    OnClick = OrderCheckClick
  end
end
