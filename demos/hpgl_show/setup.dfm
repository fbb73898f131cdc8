object Setup: TSetup
  Left = 200
  Top = 120
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Plot Setup'
  ClientWidth = 300
  ClientHeight = 300
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  OnShow = FormShow
  object Size1: TTextSpin
    Left = 8
    Top = 8
    Width = 110
    Height = 30
    PosText.Strings = (
      '0.1 mm|0|0.1'
      '0.2 mm|0|0.2'
      '0.3 mm|0|0.3'
      '0.4 mm|0|0.4'
      '0.5 mm|0|0.5'
      '0.6 mm|0|0.6'
      '0.7 mm|0|0.7'
      '0.8 mm|0|0.8'
      '0.9 mm|0|0.9'
      '1.0 mm|0|1.0'
      '1.1 mm|0|1.1'
      '1.2 mm|0|1.2'
      '1.3 mm|0|1.3'
      '1.4 mm|0|1.4'
      '1.5 mm|0|1.5')
    Position = 1
  end
  object Farbe1: TTextSpin
    Left = 128
    Top = 8
    Width = 110
    Height = 30
    PosText.Strings = (
      'Pen 1|clBlack'
      'Pen 1|clMaroon'
      'Pen 1|clGreen'
      'Pen 1|clOlive'
      'Pen 1|clNavy'
      'Pen 1|clPurple'
      'Pen 1|clTeal'
      'Pen 1|clGray'
      'Pen 1|clSilver'
      'Pen 1|clRed'
      'Pen 1|clLime'
      'Pen 1|clYellow'
      'Pen 1|clBlue'
      'Pen 1|clFuchsia'
      'Pen 1|clAqua'
      'Pen 1|clWhite')
    Position = 0
    onChanging = Farbe1Change
  end
  object Size2: TTextSpin
    Left = 8
    Top = 44
    Width = 110
    Height = 30
    PosText.Strings = (
      '0.1 mm|0|0.1'
      '0.2 mm|0|0.2'
      '0.3 mm|0|0.3'
      '0.4 mm|0|0.4'
      '0.5 mm|0|0.5'
      '0.6 mm|0|0.6'
      '0.7 mm|0|0.7'
      '0.8 mm|0|0.8'
      '0.9 mm|0|0.9'
      '1.0 mm|0|1.0'
      '1.1 mm|0|1.1'
      '1.2 mm|0|1.2'
      '1.3 mm|0|1.3'
      '1.4 mm|0|1.4'
      '1.5 mm|0|1.5')
    Position = 1
  end
  object Farbe2: TTextSpin
    Left = 128
    Top = 44
    Width = 110
    Height = 30
    PosText.Strings = (
      'Pen 2|clBlack'
      'Pen 2|clMaroon'
      'Pen 2|clGreen'
      'Pen 2|clOlive'
      'Pen 2|clNavy'
      'Pen 2|clPurple'
      'Pen 2|clTeal'
      'Pen 2|clGray'
      'Pen 2|clSilver'
      'Pen 2|clRed'
      'Pen 2|clLime'
      'Pen 2|clYellow'
      'Pen 2|clBlue'
      'Pen 2|clFuchsia'
      'Pen 2|clAqua'
      'Pen 2|clWhite')
    Position = 0
    onChanging = Farbe2Change
  end
  object Size3: TTextSpin
    Left = 8
    Top = 80
    Width = 110
    Height = 30
    PosText.Strings = (
      '0.1 mm|0|0.1'
      '0.2 mm|0|0.2'
      '0.3 mm|0|0.3'
      '0.4 mm|0|0.4'
      '0.5 mm|0|0.5'
      '0.6 mm|0|0.6'
      '0.7 mm|0|0.7'
      '0.8 mm|0|0.8'
      '0.9 mm|0|0.9'
      '1.0 mm|0|1.0'
      '1.1 mm|0|1.1'
      '1.2 mm|0|1.2'
      '1.3 mm|0|1.3'
      '1.4 mm|0|1.4'
      '1.5 mm|0|1.5')
    Position = 1
  end
  object Farbe3: TTextSpin
    Left = 128
    Top = 80
    Width = 110
    Height = 30
    PosText.Strings = (
      'Pen 3|clBlack'
      'Pen 3|clMaroon'
      'Pen 3|clGreen'
      'Pen 3|clOlive'
      'Pen 3|clNavy'
      'Pen 3|clPurple'
      'Pen 3|clTeal'
      'Pen 3|clGray'
      'Pen 3|clSilver'
      'Pen 3|clRed'
      'Pen 3|clLime'
      'Pen 3|clYellow'
      'Pen 3|clBlue'
      'Pen 3|clFuchsia'
      'Pen 3|clAqua'
      'Pen 3|clWhite')
    Position = 0
    onChanging = Farbe3Change
  end
  object Size4: TTextSpin
    Left = 8
    Top = 116
    Width = 110
    Height = 30
    PosText.Strings = (
      '0.1 mm|0|0.1'
      '0.2 mm|0|0.2'
      '0.3 mm|0|0.3'
      '0.4 mm|0|0.4'
      '0.5 mm|0|0.5'
      '0.6 mm|0|0.6'
      '0.7 mm|0|0.7'
      '0.8 mm|0|0.8'
      '0.9 mm|0|0.9'
      '1.0 mm|0|1.0'
      '1.1 mm|0|1.1'
      '1.2 mm|0|1.2'
      '1.3 mm|0|1.3'
      '1.4 mm|0|1.4'
      '1.5 mm|0|1.5')
    Position = 1
  end
  object Farbe4: TTextSpin
    Left = 128
    Top = 116
    Width = 110
    Height = 30
    PosText.Strings = (
      'Pen 4|clBlack'
      'Pen 4|clMaroon'
      'Pen 4|clGreen'
      'Pen 4|clOlive'
      'Pen 4|clNavy'
      'Pen 4|clPurple'
      'Pen 4|clTeal'
      'Pen 4|clGray'
      'Pen 4|clSilver'
      'Pen 4|clRed'
      'Pen 4|clLime'
      'Pen 4|clYellow'
      'Pen 4|clBlue'
      'Pen 4|clFuchsia'
      'Pen 4|clAqua'
      'Pen 4|clWhite')
    Position = 0
    onChanging = Farbe4Change
  end
  object Size5: TTextSpin
    Left = 8
    Top = 152
    Width = 110
    Height = 30
    PosText.Strings = (
      '0.1 mm|0|0.1'
      '0.2 mm|0|0.2'
      '0.3 mm|0|0.3'
      '0.4 mm|0|0.4'
      '0.5 mm|0|0.5'
      '0.6 mm|0|0.6'
      '0.7 mm|0|0.7'
      '0.8 mm|0|0.8'
      '0.9 mm|0|0.9'
      '1.0 mm|0|1.0'
      '1.1 mm|0|1.1'
      '1.2 mm|0|1.2'
      '1.3 mm|0|1.3'
      '1.4 mm|0|1.4'
      '1.5 mm|0|1.5')
    Position = 1
  end
  object Farbe5: TTextSpin
    Left = 128
    Top = 152
    Width = 110
    Height = 30
    PosText.Strings = (
      'Pen 5|clBlack'
      'Pen 5|clMaroon'
      'Pen 5|clGreen'
      'Pen 5|clOlive'
      'Pen 5|clNavy'
      'Pen 5|clPurple'
      'Pen 5|clTeal'
      'Pen 5|clGray'
      'Pen 5|clSilver'
      'Pen 5|clRed'
      'Pen 5|clLime'
      'Pen 5|clYellow'
      'Pen 5|clBlue'
      'Pen 5|clFuchsia'
      'Pen 5|clAqua'
      'Pen 5|clWhite')
    Position = 0
    onChanging = Farbe5Change
  end
  object Size6: TTextSpin
    Left = 8
    Top = 188
    Width = 110
    Height = 30
    PosText.Strings = (
      '0.1 mm|0|0.1'
      '0.2 mm|0|0.2'
      '0.3 mm|0|0.3'
      '0.4 mm|0|0.4'
      '0.5 mm|0|0.5'
      '0.6 mm|0|0.6'
      '0.7 mm|0|0.7'
      '0.8 mm|0|0.8'
      '0.9 mm|0|0.9'
      '1.0 mm|0|1.0'
      '1.1 mm|0|1.1'
      '1.2 mm|0|1.2'
      '1.3 mm|0|1.3'
      '1.4 mm|0|1.4'
      '1.5 mm|0|1.5')
    Position = 1
  end
  object Farbe6: TTextSpin
    Left = 128
    Top = 188
    Width = 110
    Height = 30
    PosText.Strings = (
      'Pen 6|clBlack'
      'Pen 6|clMaroon'
      'Pen 6|clGreen'
      'Pen 6|clOlive'
      'Pen 6|clNavy'
      'Pen 6|clPurple'
      'Pen 6|clTeal'
      'Pen 6|clGray'
      'Pen 6|clSilver'
      'Pen 6|clRed'
      'Pen 6|clLime'
      'Pen 6|clYellow'
      'Pen 6|clBlue'
      'Pen 6|clFuchsia'
      'Pen 6|clAqua'
      'Pen 6|clWhite')
    Position = 0
    onChanging = Farbe6Change
  end
  object Blatt: TTextSpin
    Left = 8
    Top = 224
    Width = 110
    Height = 30
    PosText.Strings = (
      'DIN A0|0'
      'DIN A1|1'
      'DIN A2|2'
      'DIN A3|3'
      'DIN A4|4'
      'DIN A5|5'
      'DIN A6|6')
    Position = 4
  end
  object OKBtn: TBitBtn
    Left = 8
    Top = 264
    Width = 68
    Height = 27
    Caption = 'OK'
    OnClick = OKBtnClick
  end
  object CancelBtn: TBitBtn
    Left = 80
    Top = 264
    Width = 68
    Height = 27
    Caption = 'Cancel'
    OnClick = CancelBtnClick
  end
  object PrSetupBtn: TBitBtn
    Left = 152
    Top = 264
    Width = 68
    Height = 27
    Caption = 'Printer'
    OnClick = PrSetupBtnClick
  end
  object Hilfe: TBitBtn
    Left = 224
    Top = 264
    Width = 68
    Height = 27
    Caption = 'Help'
    OnClick = HilfeClick
  end
  object PrinterSetupDialog1: TPrinterSetupDialog
  end
end
