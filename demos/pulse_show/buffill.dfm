object BufferFill: TBufferFill
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Data simulate'
  ClientWidth = 280
  ClientHeight = 150
  Position = poScreenCenter
  object RandomBtn: TBitBtn
    Left = 16
    Top = 16
    Width = 120
    Height = 32
    Caption = 'fill random'
    OnClick = RandomBtnClick
  end
  object FileLoad: TBitBtn
    Left = 144
    Top = 16
    Width = 120
    Height = 32
    Caption = 'read file'
    OnClick = FileLoadClick
  end
  object RestoreBtn: TBitBtn
    Left = 16
    Top = 60
    Width = 120
    Height = 32
    Caption = 'restore Buffer'
    OnClick = RestoreBtnClick
  end
  object SaveBtn: TBitBtn
    Left = 144
    Top = 60
    Width = 120
    Height = 32
    Caption = 'save Buffer'
    OnClick = SaveBtnClick
  end
  object BitBtn1: TBitBtn
    Left = 80
    Top = 108
    Width = 120
    Height = 32
    Kind = bkCancel
    OnClick = BitBtn1Click
  end
  object OpenDialog1: TOpenDialog
    Filter = 'alle|*.*|logic|*.lga'
    Title = 'Restore Buffer from file'
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'lga'
    Filter = 'logic|*.lga'
    Options = [ofHideReadOnly, ofCreatePrompt]
    Title = 'Save Buffer to file'
  end
end
