object SliderDemo: TSliderDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Slider Demo'
  ClientWidth = 500
  ClientHeight = 390
  Position = poScreenCenter
  object Slider: TSlider
    Left = 16
    Top = 16
    Width = 60
    Height = 240
    ValueMin = -100
    ValueMax = 100
    Caption = 'output gain'
    CaptEna = True
    Orientation = orVertical
    ButtonDir = btSquare
    ScalaPart = 10
    OnChanging = SliderChanging
  end
  object Label1: TLabel
    Left = 90
    Top = 16
    Width = 100
    Height = 14
    Caption = 'Trench Width'
  end
  object TrenchWidth: TSlider
    Left = 90
    Top = 32
    Width = 120
    Height = 30
    Selector = True
    ScalaPart = 2
    Position = 2
    OnChanging = TrenchWidthChanging
  end
  object Label2: TLabel
    Left = 90
    Top = 66
    Width = 100
    Height = 14
    Caption = 'Slider Width'
  end
  object SliderWidth: TSlider
    Left = 90
    Top = 82
    Width = 120
    Height = 30
    Selector = True
    ScalaPart = 8
    Position = 8
    OnChanging = SliderWidthChanging
  end
  object Label3: TLabel
    Left = 90
    Top = 116
    Width = 100
    Height = 14
    Caption = 'Scala Part'
  end
  object ScalaPart: TSlider
    Left = 90
    Top = 132
    Width = 120
    Height = 30
    Selector = True
    ScalaPart = 10
    Position = 9
    OnChanging = ScalaPartChanging
  end
  object Label4: TLabel
    Left = 90
    Top = 166
    Width = 100
    Height = 14
    Caption = 'Button Size'
  end
  object BtnSize: TSlider
    Left = 90
    Top = 182
    Width = 120
    Height = 30
    ValueMin = 6
    ValueMax = 18
    Value = 10
    OnChanging = BtnSizeChanging
  end
  object Label5: TLabel
    Left = 90
    Top = 216
    Width = 160
    Height = 14
    Caption = 'Sollwert remote control'
  end
  object SollWert: TSlider
    Left = 90
    Top = 232
    Width = 120
    Height = 30
    ValueMin = 0
    ValueMax = 100
    OnChanging = SollWertChanging
  end
  object Slider4: TSlider
    Left = 230
    Top = 16
    Width = 30
    Height = 160
    Orientation = orVertical
    DragDelay = 0
  end
  object Slider5: TSlider
    Left = 264
    Top = 16
    Width = 30
    Height = 160
    Orientation = orVertical
    DragDelay = 1
  end
  object Slider6: TSlider
    Left = 298
    Top = 16
    Width = 30
    Height = 160
    Orientation = orVertical
    DragDelay = 2
  end
  object Slider7: TSlider
    Left = 332
    Top = 16
    Width = 30
    Height = 160
    Orientation = orVertical
    DragDelay = 4
  end
  object Slider8: TSlider
    Left = 366
    Top = 16
    Width = 30
    Height = 160
    Orientation = orVertical
    DragDelay = 8
  end
  object Slider9: TSlider
    Left = 400
    Top = 16
    Width = 30
    Height = 160
    Orientation = orVertical
    DragDelay = 15
  end
  object OrientBtn: TCheckBox
    Left = 230
    Top = 190
    Width = 100
    Height = 18
    Caption = 'vertikal'
    Checked = True
    OnClick = OrientBtnClick
  end
  object SkalaBtn: TCheckBox
    Left = 230
    Top = 212
    Width = 100
    Height = 18
    Caption = 'Skala'
    Checked = True
    OnClick = SkalaBtnClick
  end
  object BevelBtn: TCheckBox
    Left = 230
    Top = 234
    Width = 100
    Height = 18
    Caption = 'Bevel'
    Checked = True
    OnClick = BevelBtnClick
  end
  object TrenchColBtn: TSpeedButton
    Left = 340
    Top = 190
    Width = 70
    Height = 24
    Caption = 'Trench'
    OnClick = TrenchColBtnClick
  end
  object ScalaColBtn: TSpeedButton
    Left = 340
    Top = 218
    Width = 70
    Height = 24
    Caption = 'Scala'
    OnClick = ScalaColBtnClick
  end
  object CloseBtn: TSpeedButton
    Left = 420
    Top = 218
    Width = 70
    Height = 24
    Caption = 'Close'
    OnClick = CloseBtnClick
  end
  object ColorDialog: TColorDialog
  end
  object ValFloat: TEdit
    Left = 16
    Top = 270
    Width = 80
    Height = 21
    ReadOnly = True
  end
  object ValPos: TEdit
    Left = 104
    Top = 270
    Width = 60
    Height = 21
    ReadOnly = True
  end
  object Label6: TLabel
    Left = 180
    Top = 270
    Width = 80
    Height = 14
    Caption = 'Drag Speed'
  end
  object DragDelaySel: TTextSpin
    Left = 180
    Top = 286
    Width = 90
    Height = 26
    PosText.Strings = (
      '0 | 0'
      '1|1'
      '2|2'
      '3|3'
      '4|4'
      '5 | 5'
      '10 | 10'
      '15|15'
      '20|20')
    Limiter = True
    RepSpeed = 400
    Hint = 'Drag'#13'Delay|Drag Delay 0..20'
    ShowHint = True
    onChanged = DragDelaySelChanged
  end
  object BtnStyle: TRadioGroup
    Left = 16
    Top = 310
    Width = 120
    Height = 74
    Caption = 'BtnStyle'
    Items.Strings = (
      ' Auto'
      ' Win31'
      ' New')
    ItemIndex = 0
    OnClick = BtnStyleClick
  end
  object ButtonDir: TRadioGroup
    Left = 146
    Top = 310
    Width = 120
    Height = 74
    Caption = 'ButtonDir'
    Items.Strings = (
      ' cross'
      ' long'
      ' square')
    ItemIndex = 2
    OnClick = ButtonDirClick
  end
  object TrenchStyle: TRadioGroup
    Left = 276
    Top = 310
    Width = 120
    Height = 74
    Caption = 'TrenchStyle'
    Items.Strings = (
      'lowered'
      'none'
      'raised')
    ItemIndex = 0
    OnClick = TrenchStyleClick
  end
end
