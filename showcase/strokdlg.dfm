object StrokeTextDlg: TStrokeTextDlg
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Stroke Text Demo'
  ClientWidth = 500
  ClientHeight = 350
  Position = poScreenCenter
  ShowHint = True
  Hint = 'Text Attribute erfassen'
  object StrokeBevel: TStroke
    Left = 16
    Top = 16
    Width = 200
    Height = 200
    sString = 'ABC'
    SizeX = 40
    SizeY = 60
    Bold = 6
    JustifyHor = stCenter
    JustifyVert = stMiddle
    PositionX = 100
    PositionY = 100
    Color = clBlack
  end
  object EditLbl: TLabel
    Left = 230
    Top = 16
    Width = 120
    Height = 16
    Caption = 'Text eingeben'
  end
  object EditFeld: TEdit
    Left = 230
    Top = 32
    Width = 150
    Height = 24
    MaxLength = 16
    Text = 'ABC'
    OnChange = EditFeldChange
  end
  object WinkelEditLbl: TLabel
    Left = 230
    Top = 64
    Width = 90
    Height = 16
    Caption = 'Drehung'
  end
  object WinkelEdit: TNumEdit
    Left = 230
    Top = 80
    Width = 90
    Height = 30
    ValueMin = 0
    ValueMax = 360
    Digits = 0
    UnitText = ' º'
    ValueInt = 0
    OnExit = WinkelEditExit
  end
  object xSizeLbl: TLabel
    Left = 330
    Top = 64
    Width = 90
    Height = 16
    Caption = 'Breite'
  end
  object xSize: TNumEdit
    Left = 330
    Top = 80
    Width = 90
    Height = 30
    ValueMin = 4
    ValueMax = 99
    Digits = 0
    UnitText = ' pix'
    ValueInt = 40
    OnExit = xSizeExit
  end
  object ySizeLbl: TLabel
    Left = 230
    Top = 116
    Width = 90
    Height = 16
    Caption = 'Höhe'
  end
  object ySize: TNumEdit
    Left = 230
    Top = 132
    Width = 90
    Height = 30
    ValueMin = 6
    ValueMax = 99
    Digits = 0
    UnitText = ' pix'
    ValueInt = 60
    OnExit = ySizeExit
  end
  object PenLbl: TLabel
    Left = 330
    Top = 116
    Width = 90
    Height = 16
    Caption = 'Dicke'
  end
  object Pen: TNumEdit
    Left = 330
    Top = 132
    Width = 90
    Height = 30
    ValueMin = 1
    ValueMax = 20
    Digits = 0
    UnitText = ' pix'
    ValueInt = 6
    OnExit = PenExit
  end
  object TextColor: TColorGrid
    Left = 16
    Top = 226
    Width = 100
    Height = 100
    OnChange = TextColorChange
  end
  object TextJustifyHor: TRadioGroup
    Left = 130
    Top = 226
    Width = 130
    Height = 76
    Caption = 'Text Justify Hor'
    Items.Strings = (
      'Links bündig'
      'Zentriert'
      'Rechts bündig')
    ItemIndex = 1
    OnClick = TextJustifyHorClick
  end
  object TextJustifyVert: TRadioGroup
    Left = 270
    Top = 226
    Width = 110
    Height = 76
    Caption = 'Text Justify Vert'
    Items.Strings = (
      'unten'
      'mitte'
      'oben')
    ItemIndex = 1
    OnClick = TextJustifyVertClick
  end
  object Spezial: TGroupBox
    Left = 390
    Top = 226
    Width = 100
    Height = 76
    Caption = 'spezial'
    object MirrorBtn: TCheckBox
      Left = 8
      Top = 20
      Width = 84
      Height = 20
      Caption = 'spiegeln'
      OnClick = MirrorBtnClick
    end
    object ItalicBtn: TCheckBox
      Left = 8
      Top = 44
      Width = 84
      Height = 20
      Caption = 'italic'
      OnClick = ItalicBtnClick
    end
  end
  object OKBtn: TBitBtn
    Left = 390
    Top = 310
    Width = 100
    Height = 27
    Kind = bkOK
    Caption = 'OK'
    ModalResult = 1
  end
end
