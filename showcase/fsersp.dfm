object SerieSpinDemo: TSerieSpinDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'SerieSpin Demo'
  ClientWidth = 520
  ClientHeight = 330
  Position = poScreenCenter
  object SerieSpin: TSerieSpin
    Left = 16
    Top = 16
    Width = 94
    Height = 135
    PosText.Strings = (
      '1'
      '2'
      '3'
      '4'
      '5'
      '6'
      '7'
      '8'
      '9'
      '0'
      'a'
      'b'
      'c'
      'd'
      'e'
      'f'
      'g'
      'h'
      'i'
      'j'
      'k'
      'l'
      'm'
      'n'
      'o'
      'p'
      'q'
      'A'
      'B'
      'C'
      'D'
      'E'
      'F'
      'G'
      'H'
      'I'
      'J'
      'K'
      'L'
      'M'
      'N'
      'O'
      'P'
      'Q')
    ColTxtBack = clMaroon
    Position = 22
    onChanging = SerieSpinChanging
  end
  object Sizer: TSlider
    Left = 16
    Top = 260
    Width = 200
    Height = 30
    ValueMin = 0
    ValueMax = 190
    Value = 95
    OnChanging = SizerChanging
  end
  object SpinNum: TSerieSpin
    Left = 250
    Top = 16
    Width = 56
    Height = 80
    PosText.Strings = (
      '1 | 1'
      '2 | 2'
      '5 | 5'
      '10 | 10'
      '20 | 20'
      '50 | 50'
      '100 | 100'
      '200 | 200'
      '500 | 500')
    Position = 6
    onChanging = SpinChanging
  end
  object SpinPot: TSerieSpin
    Left = 310
    Top = 16
    Width = 56
    Height = 80
    PosText.Strings = (
      'p | -7654 | 1e-12'
      'n | clRed | 1e-9'
      'µ | 87675535 | 1e-6'
      'm | 287 | 1e-3'
      '  | 12321 | 1'
      'h | clBlack | 1e2'
      'k | clGreen | 1e3'
      'M | clWhite | 1e6')
    Position = 1
    onChanging = SpinChanging
  end
  object SpinUn: TSerieSpin
    Left = 370
    Top = 16
    Width = 56
    Height = 80
    PosText.Strings = (
      'g'
      'm'
      'N'
      'T'
      'B'
      'V'
      'A'
      'F'
      '')
    Position = 7
    onChanging = SpinUnChanging
  end
  object NumOut: TNumEdit
    Left = 250
    Top = 104
    Width = 176
    Height = 30
    ReadOnly = True
    UnitText = ' F'
    Precision = 2
    ValueMax = 1000000000.0
  end
  object GroupBox1: TGroupBox
    Left = 250
    Top = 146
    Width = 120
    Height = 100
    Caption = 'Bevel'
    object RaisedBtn: TLedCheck
      Left = 8
      Top = 18
      Width = 100
      Height = 22
      CheckMode = lcRadioBtn
      Caption = 'raised'
      Caption1 = 'raised'
      LedSize = 10
      GroupIndex = 1
      Checked = True
      onClick = RaisedBtnClick
    end
    object LedCheck1: TLedCheck
      Left = 8
      Top = 42
      Width = 100
      Height = 22
      CheckMode = lcRadioBtn
      Caption = 'lowered'
      Caption1 = 'lowered'
      LedSize = 10
      GroupIndex = 1
      onClick = LedCheck1Click
    end
    object BevWidthBtn: TLedCheck
      Left = 8
      Top = 66
      Width = 100
      Height = 22
      CheckMode = lcCheckBox
      Caption = 'small'
      Caption1 = 'wide'
      LedSize = 10
      OnDown = BevWidthBtnDown
      OnUp = BevWidthBtnUp
    end
  end
  object GroupBox2: TGroupBox
    Left = 380
    Top = 146
    Width = 120
    Height = 76
    Caption = 'Colors'
    object ColBackBtn: TLedCheck
      Left = 8
      Top = 18
      Width = 100
      Height = 22
      CheckMode = lcButton
      Caption = 'back'
      Caption1 = 'back'
      LedSize = 10
      onClick = ColBackBtnClick
    end
    object ColTextBtn: TLedCheck
      Left = 8
      Top = 44
      Width = 100
      Height = 22
      CheckMode = lcButton
      Caption = 'text'
      Caption1 = 'text'
      LedSize = 10
      onClick = ColTextBtnClick
    end
  end
  object ColorDialog: TColorDialog
  end
  object MultiBmp1: TMultiBmp
    Left = 460
    Top = 16
    Width = 40
    Height = 40
    GlyphNums = 2
    GlyphMode = True
  end
  object CloseBtn: TBitBtn
    Left = 390
    Top = 290
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
