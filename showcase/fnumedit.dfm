object NumEditDemo: TNumEditDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'NumEdit Demo'
  ClientWidth = 460
  ClientHeight = 300
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  ShowHint = True
  OnClick = FormClick
  object Label1: TLabel
    Left = 16
    Top = 12
    Width = 130
    Height = 16
    Caption = 'Editierbares Display'
  end
  object NumEdit1: TNumEdit
    Left = 16
    Top = 30
    Width = 130
    Height = 34
    ValueMin = -100
    ValueMax = 999.9
    Digits = 1
    UnitText = 'ºC'
    Hint = 'Num Edit|Eingabe von -100 bis 9999. Speicher bzw. exit mit TAB, Enter oder rechte Maustaste.'
    OnChange = NumEdit1Change
    OnExit = NumEdit1Change
  end
  object Label2: TLabel
    Left = 160
    Top = 12
    Width = 130
    Height = 16
    Caption = 'Integer'
  end
  object NumEdit2: TNumEdit
    Left = 160
    Top = 30
    Width = 130
    Height = 34
    ValueMin = -100
    ValueMax = 1000
    Digits = 0
    UnitText = ''
    Hint = 'Integer|Interner Integer-Wert des nebenstehenden Edit Feldes'
    ReadOnly = True
    ColTxtBack = clMaroon
  end
  object Label3: TLabel
    Left = 304
    Top = 12
    Width = 130
    Height = 16
    Caption = 'Float'
  end
  object NumEdit3: TNumEdit
    Left = 304
    Top = 30
    Width = 130
    Height = 34
    ValueMin = -100
    ValueMax = 999.9
    Digits = 1
    UnitText = ''
    Hint = 'Float|Interner Float-Wert des nebenstehenden Edit Feldes'
    ReadOnly = True
    ColTxtBack = clTeal
  end
  object Label4: TLabel
    Left = 16
    Top = 100
    Width = 130
    Height = 16
    Caption = 'Digitales Instrument'
  end
  object NumEdit4: TNumEdit
    Left = 16
    Top = 118
    Width = 130
    Height = 34
    ValueMin = 0
    ValueMax = 9.999
    Digits = 3
    UnitText = 'µA'
    Hint = 'Instrument|Digitale Anzeige. Werte ueber nebenstehenden Poti eingeben.'
    ReadOnly = True
    ColTxtBack = clAqua
    OnExit = NumEdit1Change
  end
  object Poti2701: TPoti270
    Left = 170
    Top = 96
    Width = 130
    Height = 130
    ValueStart = 0
    ValueEnd = 10
    ScalaPart = 5
    Caption = 'µA'
    CaptEnable = True
    onChanging = Poti2701Changing
    onChanged = Poti2701Changed
  end
  object OnChSel: TCheckBox
    Left = 320
    Top = 120
    Width = 120
    Height = 20
    Caption = 'OnChanged'
  end
  object CloseBtn: TBitBtn
    Left = 170
    Top = 260
    Width = 120
    Height = 27
    Kind = bkClose
    Caption = '&Exit'
  end
end
