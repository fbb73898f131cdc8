object GaugeDemo: TGaugeDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Gauge Demo'
  ClientWidth = 560
  ClientHeight = 345
  Position = poScreenCenter
  object GaugeGp: TGaugeGp
    Left = 16
    Top = 16
    Width = 300
    Height = 44
    ValueMin = -10
    ValueMax = 100
    Value = 45
    Percent = 50
    SegmWidth = 5
    SegmGap = 1
    SegmColor = clNavy
    Orientation = orHorizontal
  end
  object PercentLabel: TLabel
    Left = 16
    Top = 68
    Width = 80
    Height = 14
    Caption = 'Percent'
  end
  object Percent: TSlider
    Left = 16
    Top = 84
    Width = 300
    Height = 30
    ValueMin = 0
    ValueMax = 100
    Value = 50
    OnChanging = PercentChanging
  end
  object GaugeGp1: TGaugeGp
    Left = 16
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordRight = False
  end
  object GaugeGp2: TGaugeGp
    Left = 36
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp3: TGaugeGp
    Left = 56
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp4: TGaugeGp
    Left = 76
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp5: TGaugeGp
    Left = 96
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp6: TGaugeGp
    Left = 116
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp7: TGaugeGp
    Left = 136
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp8: TGaugeGp
    Left = 156
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp9: TGaugeGp
    Left = 176
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp10: TGaugeGp
    Left = 196
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp11: TGaugeGp
    Left = 216
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp12: TGaugeGp
    Left = 236
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp13: TGaugeGp
    Left = 256
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp14: TGaugeGp
    Left = 276
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
    BordRight = False
  end
  object GaugeGp15: TGaugeGp
    Left = 296
    Top = 140
    Width = 20
    Height = 140
    ValueMin = -1
    ValueMax = 1
    Value = -0.6
    Percent = 20
    PntrPercent = 5
    SegmColor = clBlue
    SegmWidth = 4
    Orientation = orVertical
    SegmBorder = True
    BordLeft = False
  end
  object Slider: TSlider
    Left = 16
    Top = 290
    Width = 300
    Height = 30
    ValueMin = 0
    ValueMax = 150
    OnChanging = SliderChanging
  end
  object BevelWidthLabel: TLabel
    Left = 330
    Top = 130
    Width = 90
    Height = 14
    Caption = 'Bevel Width'
  end
  object BevelWidth: TTextSpin
    Left = 330
    Top = 146
    Width = 90
    Height = 26
    PosText.Strings = (
      '0 | 0'
      '1 | 1'
      '2 | 2'
      '3 | 3')
    Limiter = True
    onChanging = BevelWidthChanging
  end
  object BorderWidthLabel: TLabel
    Left = 430
    Top = 130
    Width = 90
    Height = 14
    Caption = 'Border Width'
  end
  object BorderWidth: TTextSpin
    Left = 430
    Top = 146
    Width = 90
    Height = 26
    PosText.Strings = (
      '0 | 0'
      '1 | 1'
      '2 | 2'
      '3 | 3')
    Limiter = True
    onChanging = BorderWidthChanging
  end
  object SegmWidthLabel: TLabel
    Left = 330
    Top = 180
    Width = 90
    Height = 14
    Caption = 'Segm Width'
  end
  object SegmWidth: TTextSpin
    Left = 330
    Top = 196
    Width = 90
    Height = 26
    PosText.Strings = (
      '1 | 1'
      '2 | 2'
      '3 | 3'
      '4 | 4'
      '5 | 5'
      '6 | 6'
      '7 | 7'
      '8 | 8'
      '9 | 9'
      '10 | 10')
    Limiter = True
    onChanging = SegmWidthChanging
  end
  object GapSpinLabel: TLabel
    Left = 430
    Top = 180
    Width = 90
    Height = 14
    Caption = 'Segm Gap'
  end
  object GapSpin: TTextSpin
    Left = 430
    Top = 196
    Width = 90
    Height = 26
    PosText.Strings = (
      '0 | 0'
      '1 | 1'
      '2 | 2')
    Limiter = True
    onChanging = GapSpinChanging
  end
  object SegmBorder: TCheckBox
    Left = 330
    Top = 232
    Width = 110
    Height = 18
    Caption = 'Segm Border'
    OnClick = SegmBorderClick
  end
  object MeterMode: TCheckBox
    Left = 330
    Top = 254
    Width = 110
    Height = 18
    Caption = 'MeterMode'
    OnClick = MeterModeClick
  end
  object Border: TCheckBox
    Left = 330
    Top = 276
    Width = 110
    Height = 18
    Caption = 'Border'
    Checked = True
    OnClick = BorderClick
  end
  object SegmColBtn: TSpeedButton
    Left = 450
    Top = 232
    Width = 70
    Height = 24
    Caption = 'Segm'
    OnClick = SegmColBtnClick
  end
  object BackColBtn: TSpeedButton
    Left = 450
    Top = 260
    Width = 70
    Height = 24
    Caption = 'Back'
    OnClick = BackColBtnClick
  end
  object ColorDialog: TColorDialog
  end
  object CloseBtn: TBitBtn
    Left = 330
    Top = 306
    Width = 80
    Height = 25
    Caption = 'close'
    Kind = bkClose
  end
  object PrintBtn: TButton
    Left = 420
    Top = 306
    Width = 80
    Height = 25
    Caption = 'Print'
    OnClick = PrintBtnClick
  end
  object Orientation: TRadioGroup
    Left = 330
    Top = 8
    Width = 68
    Height = 54
    Caption = 'Orientation'
    Items.Strings = (
      'horizontal'
      'vertical')
    ItemIndex = 0
    OnClick = OrientationClick
  end
  object BevelIn: TRadioGroup
    Left = 404
    Top = 8
    Width = 68
    Height = 71
    Caption = 'BevelIn'
    Items.Strings = (
      'lowered'
      'none'
      'raised')
    ItemIndex = 1
    OnClick = BevelInClick
  end
  object BevelOut: TRadioGroup
    Left = 478
    Top = 8
    Width = 68
    Height = 71
    Caption = 'BevelOut'
    Items.Strings = (
      'lowered'
      'none'
      'raised')
    ItemIndex = 1
    OnClick = BevelOutClick
  end
end
