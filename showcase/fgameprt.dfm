object GamePortDemo: TGamePortDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'GamePort Demo'
  ClientWidth = 420
  ClientHeight = 260
  Position = poScreenCenter
  OnShow = FormShow
  object Game: TGamePort
    Enabled = False
    UseDevice = [udJoystick1, udJoystick2]
    OnJoy1Move = GameJoy1Move
    OnJoy2Move = GameJoy2Move
    OnJoy1ButtonDown = GameJoy1ButtonDown
    OnJoy2ButtonDown = GameJoy2ButtonDown
    OnJoy1ButtonUp = GameJoy1ButtonUp
    OnJoy2ButtonUp = GameJoy2ButtonUp
  end
  object AxisLbl1: TLabel
    Left = 16
    Top = 16
    Width = 140
    Height = 16
    Caption = 'Joystick 1   x-axis'
  end
  object JoyStk1x: TEdit
    Left = 16
    Top = 32
    Width = 60
    Height = 22
    Text = '0'
  end
  object GaugeX1: TGaugeGp
    Left = 84
    Top = 32
    Width = 200
    Height = 22
    ValueMin = -100
    ValueMax = 100
    MeterMode = True
    SegmWidth = 8
    SegmGap = 1
    SegmColor = clRed
    ColBack = clLime
    ColBorder = clBlue
    Orientation = orHorizontal
  end
  object AxisLbl2: TLabel
    Left = 16
    Top = 60
    Width = 140
    Height = 16
    Caption = 'Joystick 1   y-axis'
  end
  object JoyStk1y: TEdit
    Left = 16
    Top = 76
    Width = 60
    Height = 22
    Text = '0'
  end
  object GaugeY1: TGaugeGp
    Left = 84
    Top = 76
    Width = 200
    Height = 22
    ValueMin = -100
    ValueMax = 100
    MeterMode = True
    SegmWidth = 8
    SegmGap = 1
    SegmColor = clRed
    ColBack = clLime
    ColBorder = clBlue
    Orientation = orHorizontal
  end
  object AxisLbl3: TLabel
    Left = 16
    Top = 104
    Width = 140
    Height = 16
    Caption = 'Joystick 2   x-axis'
  end
  object JoyStk2x: TEdit
    Left = 16
    Top = 120
    Width = 60
    Height = 22
    Text = '0'
  end
  object GaugeX2: TGaugeGp
    Left = 84
    Top = 120
    Width = 200
    Height = 22
    ValueMin = -100
    ValueMax = 100
    MeterMode = True
    SegmWidth = 8
    SegmGap = 1
    SegmColor = clRed
    ColBack = clLime
    ColBorder = clBlue
    Orientation = orHorizontal
  end
  object AxisLbl4: TLabel
    Left = 16
    Top = 148
    Width = 140
    Height = 16
    Caption = 'Joystick 2   y-axis'
  end
  object JoyStk2y: TEdit
    Left = 16
    Top = 164
    Width = 60
    Height = 22
    Text = '0'
  end
  object GaugeY2: TGaugeGp
    Left = 84
    Top = 164
    Width = 200
    Height = 22
    ValueMin = -100
    ValueMax = 100
    MeterMode = True
    SegmWidth = 8
    SegmGap = 1
    SegmColor = clRed
    ColBack = clLime
    ColBorder = clBlue
    Orientation = orHorizontal
  end
  object BtnA1Lbl: TLabel
    Left = 300
    Top = 16
    Width = 44
    Height = 16
    Caption = 'Btn A'
  end
  object BtnA1: TMultiBmp
    Left = 300
    Top = 32
    Width = 40
    Height = 40
    ButtonStyle = tsNone
  end
  object BtnB1Lbl: TLabel
    Left = 350
    Top = 16
    Width = 44
    Height = 16
    Caption = 'Btn B'
  end
  object BtnB1: TMultiBmp
    Left = 350
    Top = 32
    Width = 40
    Height = 40
    ButtonStyle = tsNone
  end
  object BtnA2Lbl: TLabel
    Left = 300
    Top = 104
    Width = 44
    Height = 16
    Caption = 'Btn A'
  end
  object BtnA2: TMultiBmp
    Left = 300
    Top = 120
    Width = 40
    Height = 40
    ButtonStyle = tsNone
  end
  object BtnB2Lbl: TLabel
    Left = 350
    Top = 104
    Width = 44
    Height = 16
    Caption = 'Btn B'
  end
  object BtnB2: TMultiBmp
    Left = 350
    Top = 120
    Width = 40
    Height = 40
    ButtonStyle = tsNone
  end
  object PortOkLedLbl: TLabel
    Left = 16
    Top = 196
    Width = 80
    Height = 16
    Caption = 'GamePort'
  end
  object PortOkLed: TLedButton
    Left = 16
    Top = 212
    Width = 80
    Height = 30
    Caption = '?'
    CaptType = ctLed
    ColLed = clRed
    LedShape = ledRectangle
  end
  object StickOkLed1Lbl: TLabel
    Left = 106
    Top = 196
    Width = 80
    Height = 16
    Caption = 'JoyStick1'
  end
  object StickOkLed1: TLedButton
    Left = 106
    Top = 212
    Width = 80
    Height = 30
    Caption = '?'
    CaptType = ctLed
    ColLed = clRed
    LedShape = ledRectangle
  end
  object StickOkLed2Lbl: TLabel
    Left = 196
    Top = 196
    Width = 80
    Height = 16
    Caption = 'JoyStick2'
  end
  object StickOkLed2: TLedButton
    Left = 196
    Top = 212
    Width = 80
    Height = 30
    Caption = '?'
    CaptType = ctLed
    ColLed = clRed
    LedShape = ledRectangle
  end
  object CloseBtn: TBitBtn
    Left = 300
    Top = 212
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
