object FifoDemo: TFifoDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Fifo Demo'
  ClientWidth = 330
  ClientHeight = 150
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  ShowHint = True
  object FiFo1: TFiFo
    Left = 16
    Top = 16
    Width = 298
    Height = 34
    ColTxtBack = clAqua
    Hint = 'Eingabe|Tastur Eingaben werden an die untenliegende FiFo-Komponente uebergeben.'
    OnChange = FiFo1Change
  end
  object FiFo2: TFiFo
    Left = 16
    Top = 60
    Width = 298
    Height = 34
    ReadOnly = True
    ColTxtBack = clWhite
    Hint = 'Tastatur Empfang|Empfang aus dem oberen Editfeld. Laufschrift'
  end
  object CloseBtn: TBitBtn
    Left = 104
    Top = 110
    Width = 120
    Height = 27
    Kind = bkClose
    Caption = 'Schließen'
  end
end
