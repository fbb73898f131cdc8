object Setup: TSetup
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsNone
  Caption = 'Alarm Setup'
  ClientWidth = 171
  ClientHeight = 183
  Color = clBtnFace
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  object Label1: TLabel
    Left = 12
    Top = 18
    Caption = 'Stunde/hour'
  end
  object Label2: TLabel
    Left = 12
    Top = 54
    Caption = 'Minute'
  end
  object Label3: TLabel
    Left = 12
    Top = 90
    Caption = 'Alarm'
  end
  object SpinEdit1: TSpinEdit
    Left = 100
    Top = 14
    Width = 56
    Height = 24
    MinValue = 0
    MaxValue = 23
    Value = 0
  end
  object SpinEdit2: TSpinEdit
    Left = 100
    Top = 50
    Width = 56
    Height = 24
    MinValue = 0
    MaxValue = 59
    Value = 0
  end
  object CheckBox1: TCheckBox
    Left = 80
    Top = 88
    Width = 80
    Height = 20
    Caption = 'Alarm On'
  end
  object OkBtn: TBitBtn
    Left = 40
    Top = 136
    Width = 90
    Height = 30
    Kind = bkOK
    OnClick = OkBtnClick
  end
end
