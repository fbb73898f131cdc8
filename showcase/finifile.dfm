object IniFileDemo: TIniFileDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Ini-File Editor Demo'
  ClientWidth = 420
  ClientHeight = 250
  Position = poScreenCenter
  OnCreate = FormCreate
  object IniEditor: TIniEditor
    FileName = 'Korvan.ini'
    FileLocation = ApplicationPath
  end
  object IniFnameFld: TEdit
    Left = 16
    Top = 16
    Width = 388
    Height = 24
    ReadOnly = True
    Text = ''
  end
  object SectionLbl: TLabel
    Left = 16
    Top = 56
    Width = 120
    Height = 16
    Caption = 'Section Field'
  end
  object SectionFld: TEdit
    Left = 16
    Top = 74
    Width = 120
    Height = 24
    Text = ''
  end
  object EntryLbl: TLabel
    Left = 150
    Top = 56
    Width = 120
    Height = 16
    Caption = 'Entry Field'
  end
  object EntryFld: TEdit
    Left = 150
    Top = 74
    Width = 120
    Height = 24
    Text = ''
  end
  object ValueLbl: TLabel
    Left = 284
    Top = 56
    Width = 120
    Height = 16
    Caption = 'Value Field'
  end
  object ValueFld: TEdit
    Left = 284
    Top = 74
    Width = 120
    Height = 24
    MaxLength = 20
    Text = ''
  end
  object CreateBtn: TButton
    Left = 16
    Top = 120
    Width = 70
    Height = 27
    Caption = '&Neu'
    OnClick = CreateBtnClick
  end
  object ReadBtn: TButton
    Left = 94
    Top = 120
    Width = 70
    Height = 27
    Caption = 'Read'
    OnClick = ReadBtnClick
  end
  object WriteBtn: TButton
    Left = 172
    Top = 120
    Width = 70
    Height = 27
    Caption = 'Write'
    OnClick = WriteBtnClick
  end
  object DelEntryBtn: TButton
    Left = 250
    Top = 120
    Width = 74
    Height = 27
    Caption = 'DelEntry'
    OnClick = DelEntryBtnClick
  end
  object DelSectionBtn: TButton
    Left = 332
    Top = 120
    Width = 74
    Height = 27
    Caption = 'DelSection'
    OnClick = DelSectionBtnClick
  end
  object CloseBtn: TBitBtn
    Left = 150
    Top = 200
    Width = 120
    Height = 27
    Kind = bkClose
  end
end
