object FilePrint: TFilePrint
  Left = 200
  Top = 150
  BorderStyle = bsDialog
  Caption = 'HardCopy + File Operation'
  ClientWidth = 280
  ClientHeight = 150
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  object Print11: TBitBtn
    Left = 16
    Top = 16
    Width = 120
    Height = 32
    Caption = 'Print 1:1'
    OnClick = Print11Click
  end
  object PrintFull: TBitBtn
    Left = 144
    Top = 16
    Width = 120
    Height = 32
    Caption = 'Print full'
    OnClick = PrintFullClick
  end
  object SaveBtn: TBitBtn
    Left = 16
    Top = 60
    Width = 120
    Height = 32
    Caption = 'Save'
    OnClick = SaveBtnClick
  end
  object LoadBtn: TBitBtn
    Left = 144
    Top = 60
    Width = 120
    Height = 32
    Caption = 'Load'
    OnClick = LoadBtnClick
  end
  object OKButton: TBitBtn
    Left = 16
    Top = 108
    Width = 120
    Height = 32
    Kind = bkOK
    OnClick = OKButtonClick
  end
  object HelpBtn: TBitBtn
    Left = 144
    Top = 108
    Width = 120
    Height = 32
    Kind = bkHelp
    OnClick = HelpBtnClick
  end
  object PrintDialog1: TPrintDialog
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'ytg'
    Filter = 'Graphs|*.ytg|Bitmap|*.bmp|alle|*.*'
  end
  object OpenDialog1: TOpenDialog
    DefaultExt = 'ytg'
    Filter = 'Graphs|*.ytg|alle|*.*'
  end
end
