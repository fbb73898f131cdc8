object RotLabelDemo: TRotLabelDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'RotLabel Demo'
  ClientWidth = 480
  ClientHeight = 320
  Position = poScreenCenter
  ShowHint = True
  OnShow = FormShow
  object RotLabel: TRotLabel
    Left = 16
    Top = 16
    Width = 260
    Height = 260
    Caption = 'Korvan'
    rlShOffSetV = 5
    Font.Color = clNavy
  end
  object AngleScroll: TScrollBar
    Left = 286
    Top = 16
    Width = 17
    Height = 260
    Kind = sbVertical
    Min = 0
    Max = 360
    Position = 0
    Hint = 'Rot Angle'#13'Rot Winkel|Rotate angle/Winkel'
    OnChange = AngleScrollChange
  end
  object AttrSel: TRadioGroup
    Left = 320
    Top = 16
    Width = 140
    Height = 96
    Caption = 'Attribute'
    Items.Strings = (
      'Raised'
      'Lowered'
      'Shadowed'
      'Normal')
    OnClick = AttrSelClick
  end
  object OffsetLbl: TLabel
    Left = 320
    Top = 124
    Width = 140
    Height = 16
    Caption = 'Shadow Offset'
  end
  object HorOffset: TTextSpin
    Left = 320
    Top = 144
    Width = 100
    Height = 30
    PosText.Strings = (
      '-10 hor|-10'
      '-9 hor|-9'
      '-8 hor|-8'
      '-7 hor|-7'
      '-6 hor|-6'
      '-5 hor|-5'
      '-4 hor|-4'
      '-3 hor|-3'
      '-2 hor|-2'
      '-1 hor|-1'
      '0 hor|0'
      '+1 hor|1'
      '+2 hor|2'
      '+3 hor|3'
      '+4 hor|4'
      '+5 hor|5'
      '+6 hor|6'
      '+7 hor|7'
      '+8 hor|8'
      '+9 hor|9'
      '+10 hor|10')
    Position = 15
    onChanging = HorOffsetChanging
  end
  object VertOffset: TTextSpin
    Left = 320
    Top = 184
    Width = 100
    Height = 30
    PosText.Strings = (
      '-10 ver|-10'
      '-9 ver|-9'
      '-8 ver|-8'
      '-7 ver|-7'
      '-6 ver|-6'
      '-5 ver|-5'
      '-4 ver|-4'
      '-3 ver|-3'
      '-2 ver|-2'
      '-1 ver|-1'
      '0 ver|0'
      '+1 ver|1'
      '+2 ver|2'
      '+3 ver|3'
      '+4 ver|4'
      '+5 ver|5'
      '+6 ver|6'
      '+7 ver|7'
      '+8 ver|8'
      '+9 ver|9'
      '+10 ver|10')
    Position = 15
    onChanging = VertOffsetChanging
  end
  object SmartTimer: TSmartTimer
    TimerEvent = SmartTimerTimerEvent
    Time = 100
    TimerMode = tmStopped
    Cycles = 1
  end
  object CloseBtn: TBitBtn
    Left = 320
    Top = 280
    Width = 140
    Height = 27
    Kind = bkClose
  end
end
