object MultiBmpDemo: TMultiBmpDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'MultiBmp Demo'
  ClientWidth = 256
  ClientHeight = 350
  Position = poScreenCenter
  object Dog: TMultiBmp
    Left = 16
    Top = 16
    Width = 48
    Height = 48
    GlyphMode = True
    GlyphNums = 6
  end
  object Dogv: TMultiBmp
    Left = 72
    Top = 16
    Width = 48
    Height = 48
    GlyphMode = True
    GlyphNums = 6
  end
  object Monkey: TMultiBmp
    Left = 128
    Top = 16
    Width = 48
    Height = 48
    GlyphMode = True
    GlyphNums = 10
  end
  object Rose: TMultiBmp
    Left = 16
    Top = 80
    Width = 48
    Height = 48
    GlyphMode = True
    GlyphNums = 20
    ButtonStyle = tsPush
    AnimSpeed = an9Ticks
    onClick = AnimClick
    OnEndAnim = AnimEnd
  end
  object Rocket: TMultiBmp
    Left = 72
    Top = 80
    Width = 48
    Height = 48
    GlyphMode = True
    GlyphNums = 20
    ButtonStyle = tsPush
    AnimSpeed = an9Ticks
    onClick = AnimClick
    OnEndAnim = AnimEnd
  end
  object Jet: TMultiBmp
    Left = 128
    Top = 80
    Width = 48
    Height = 48
    GlyphMode = True
    GlyphNums = 20
    ButtonStyle = tsPush
    AnimSpeed = an9Ticks
    onClick = AnimClick
    OnEndAnim = AnimEnd
  end
  object Car: TMultiBmp
    Left = 184
    Top = 80
    Width = 48
    Height = 48
    GlyphMode = True
    GlyphNums = 20
    ButtonStyle = tsPush
    AnimSpeed = an9Ticks
    onClick = AnimClick
    OnEndAnim = AnimEnd
  end
  object MultiBmp1: TMultiBmp
    Left = 60
    Top = 144
    Width = 40
    Height = 40
    GlyphMode = True
    GlyphNums = 8
    ButtonStyle = tsPush
    GroupIndex = 1
    AllowAllUp = True
    onClick = StepClick
  end
  object MultiBmp2: TMultiBmp
    Left = 60
    Top = 188
    Width = 40
    Height = 40
    GlyphMode = True
    GlyphNums = 8
    ButtonStyle = tsPushPull
    GroupIndex = 1
    AllowAllUp = True
    onClick = StepClick
  end
  object MultiBmp3: TMultiBmp
    Left = 60
    Top = 232
    Width = 40
    Height = 40
    GlyphMode = True
    GlyphNums = 4
    ButtonStyle = tsPush
    GroupIndex = 1
    AllowAllUp = True
    onClick = StepClick
  end
  object MultiBmp4: TMultiBmp
    Left = 60
    Top = 276
    Width = 40
    Height = 40
    GlyphMode = True
    GlyphNums = 4
    ButtonStyle = tsPushPull
    GroupIndex = 1
    AllowAllUp = True
    onClick = StepClick
  end
  object RotLabel1: TRotLabel
    Left = 20
    Top = 150
    Width = 24
    Height = 160
    Caption = 'Radio Buttons'
    rlAngle = 90
  end
  object CloseBtn: TMultiBmp
    Left = 184
    Top = 300
    Width = 56
    Height = 40
    GlyphMode = True
    GlyphNums = 2
    BlinkOn = True
    onClick = CloseBtnClick
  end
  object SmartTimer1: TSmartTimer
    TimerMode = tmTicking
    Time = 100
    TimerEvent = SmartTimer1TimerEvent
  end
end
