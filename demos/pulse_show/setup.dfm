object Setup: TSetup
  Left = 200
  Top = 120
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Z-VOR Demo-Logic-Analyzer Setup'
  ClientWidth = 430
  ClientHeight = 300
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  OnShow = FormShow
  OnClose = FormClose
  object DispTyp: TTextSpin
    Left = 8
    Top = 8
    Width = 120
    Height = 30
    PosText.Strings = (
      'komplett'
      'Vollbild'
      'Bildoben'
      'Bildmitte'
      'Bildunten')
    Position = 0
    onChanged = DispTypChanged
  end
  object FarbWahl: TRadioGroup
    Left = 8
    Top = 46
    Width = 414
    Height = 62
    Caption = 'Farbe'
    Columns = 4
    Items.Strings = (
      'Signal'
      'Display'
      'Text'
      'Display'
      'Raster'
      'Marke'
      'Zeiger'
      'Trigger')
    ItemIndex = 0
  end
  object ColorGrid: TColorGrid
    Left = 8
    Top = 114
    Width = 414
    Height = 26
    GridOrdering = go16x1
    BackgroundEnabled = False
    ForegroundIndex = 0
    OnClick = ColorGridClick
  end
  object KanalWahl: TTextSpin
    Left = 8
    Top = 150
    Width = 120
    Height = 30
    PosText.Strings = (
      'Kanal 0'
      'Kanal 1'
      'Kanal 2'
      'Kanal 3'
      'Kanal 4'
      'Kanal 5'
      'Kanal 6'
      'Kanal 7'
      'Kanal 8'
      'Kanal 9'
      'Kanal 10'
      'Kanal 11'
      'Kanal 12'
      'Kanal 13'
      'Kanal 14'
      'Kanal 15'
      'Kanal 16'
      'Kanal 17'
      'Kanal 18'
      'Kanal 19'
      'Kanal 20'
      'Kanal 21'
      'Kanal 22'
      'Kanal 23'
      'Kanal 24'
      'Kanal 25'
      'Kanal 26'
      'Kanal 27'
      'Kanal 28'
      'Kanal 29'
      'Kanal 30'
      'Kanal 31')
    Position = 0
    onChanged = KanalWahlChanged
  end
  object KanalEdit: TEdit
    Left = 136
    Top = 154
    Width = 200
    Height = 24
    MaxLength = 20
  end
  object NameStore: TBitBtn
    Left = 344
    Top = 152
    Width = 30
    Height = 28
    Caption = 'S'
    OnClick = NameStoreClick
  end
  object PrZoom: TRadioGroup
    Left = 8
    Top = 190
    Width = 130
    Height = 62
    Caption = 'Print Zoom'
    Items.Strings = (
      '1:1'
      'DIN A4')
    ItemIndex = 1
  end
  object PrSelect: TRadioGroup
    Left = 146
    Top = 190
    Width = 130
    Height = 62
    Caption = 'Print Select'
    Items.Strings = (
      'Display'
      'Alles')
    ItemIndex = 0
  end
  object PrSetup: TBitBtn
    Left = 290
    Top = 200
    Width = 130
    Height = 28
    Caption = 'Setup'
    OnClick = PrSetupClick
  end
  object StoreBtn: TBitBtn
    Left = 200
    Top = 262
    Width = 100
    Height = 30
    Caption = 'OK'
    Kind = bkOK
    OnClick = StoreBtnClick
  end
  object CancelBtn: TBitBtn
    Left = 320
    Top = 262
    Width = 100
    Height = 30
    Caption = 'Cancel'
    OnClick = CancelBtnClick
  end
  object PrinterSetupDialog1: TPrinterSetupDialog
  end
end
