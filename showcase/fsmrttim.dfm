object SmartTimeDemo: TSmartTimeDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'SmartTimer Demo'
  ClientWidth = 400
  ClientHeight = 290
  Position = poScreenCenter
  object SmartTimer: TSmartTimer
    TimerEvent = SmartTimerTimerEvent
    Time = 50
    TimerMode = tmStopped
    Cycles = 0
  end
  object ShotBtn: TBevel3D
    Left = 16
    Top = 16
    Width = 110
    Height = 44
    Caption = 'OneShot'
    Caption1 = 'OneShot'
    ColCaption = clBlue
    ColCaption1 = clRed
    CaptEnable = True
    ButtonStyle = tsPushPull
    BevelOut = bvRaised
    BevelIn = bvLowered
    OnDown = ShotBtnDown
    OnUp = ButtonUp
  end
  object TickerBtn: TBevel3D
    Left = 16
    Top = 72
    Width = 110
    Height = 44
    Caption = 'Ticking'
    Caption1 = 'Ticking'
    ColCaption = clBlue
    ColCaption1 = clRed
    CaptEnable = True
    ButtonStyle = tsPushPull
    BevelOut = bvRaised
    BevelIn = bvLowered
    OnDown = TickerBtnDown
    OnUp = ButtonUp
  end
  object BlinkerBtn: TBevel3D
    Left = 16
    Top = 128
    Width = 110
    Height = 44
    Caption = 'Blinking'
    Caption1 = 'Blinking'
    ColCaption = clBlue
    ColCaption1 = clRed
    CaptEnable = True
    ButtonStyle = tsPushPull
    BevelOut = bvRaised
    BevelIn = bvLowered
    OnDown = BlinkerBtnDown
    OnUp = ButtonUp
  end
  object IterateBtn: TBevel3D
    Left = 16
    Top = 184
    Width = 110
    Height = 44
    Caption = 'Iterate'
    Caption1 = 'Iterate'
    ColCaption = clBlue
    ColCaption1 = clRed
    CaptEnable = True
    ButtonStyle = tsPushPull
    BevelOut = bvRaised
    BevelIn = bvLowered
    OnDown = IterateBtnDown
    OnUp = ButtonUp
  end
  object OneShotLed: TLedButton
    Left = 140
    Top = 16
    Width = 44
    Height = 44
    Caption = 'S'
    CaptType = ctLed
    ColLed = clLime
    LedShape = ledRectangle
    LedOn = False
  end
  object TickerLed: TLedButton
    Left = 140
    Top = 72
    Width = 44
    Height = 44
    Caption = 'T'
    CaptType = ctLed
    ColLed = clYellow
    LedShape = ledRectangle
    LedOn = False
  end
  object BlinkerLed: TLedButton
    Left = 140
    Top = 128
    Width = 44
    Height = 44
    Caption = 'B'
    CaptType = ctLed
    ColLed = clRed
    LedShape = ledRectangle
    LedOn = False
  end
  object IterateLed: TLedButton
    Left = 140
    Top = 184
    Width = 44
    Height = 44
    Caption = 'I'
    CaptType = ctLed
    ColLed = clFuchsia
    LedShape = ledRectangle
    LedOn = False
  end
  object OneShotTime: TTextSpin
    Left = 200
    Top = 23
    Width = 110
    Height = 30
    PosText.Strings = (
      '100msec | 100'
      '500msec | 500'
      '1sec       | 1000'
      '2sec       | 2000')
    Position = 2
  end
  object TickTime: TTextSpin
    Left = 200
    Top = 79
    Width = 110
    Height = 30
    PosText.Strings = (
      '100msec | 100'
      '500msec | 500'
      '1sec       | 1000'
      '2sec       | 2000')
    Position = 1
    onChanged = TickTimeChanged
  end
  object IterateTicks: TTextSpin
    Left = 200
    Top = 191
    Width = 110
    Height = 30
    PosText.Strings = (
      '1 cycle | 1'
      '2 cycle | 2'
      '3 cycle | 3'
      '4 cycle | 4'
      '5 cycle | 5'
      '6 cycle | 6'
      '7 cycle | 7'
      '8 cycle | 8'
      '9 cycle | 9'
      '10 cycle | 10')
    Position = 2
  end
  object CloseBtn: TBitBtn
    Left = 140
    Top = 250
    Width = 120
    Height = 27
    Kind = bkClose
  end
end
