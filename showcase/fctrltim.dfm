object CtrlTimDemo: TCtrlTimDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Control Timer Demo'
  ClientWidth = 490
  ClientHeight = 240
  Position = poScreenCenter
  ShowHint = True
  OnClose = FormClose
  object CtrlTimer: TCtrlTimer
    Left = 16
    Top = 16
    Width = 320
    Height = 90
    Resolution = tcHHMMSS
    StartTime.ValueSeconds = 40
    StartTime.Beep = 0
    Trigger1.ValueSeconds = 30
    Trigger1.Beep = 1
    Trigger2.ValueSeconds = 20
    Trigger2.Beep = 1
    Trigger3.ValueSeconds = 10
    Trigger3.Beep = 1
    Mode = reset
    Caption = 'Timer'
    ColBack = clMaroon
    ColSegm = clLime
    ColElapsed = clRed
    Shape = smtRoundrect
    OnReset = CtrlTimerReset
    OnTrigger1 = CtrlTimerTrigger1
    OnTrigger2 = CtrlTimerTrigger2
    OnTrigger3 = CtrlTimerTrigger3
    OnElapsed = CtrlTimerElapsed
  end
  object ResSpin: TTextSpin
    Left = 350
    Top = 16
    Width = 100
    Height = 30
    PosText.Strings = (
      'ss'
      'mm'
      'hh'
      'mmss'
      'hhmm'
      'hhmmss')
    Position = 5
    Hint = 'Resolution|Timer Resolution'
    onChanged = ResSpinChanged
  end
  object LedCheck1: TLedCheck
    Left = 350
    Top = 56
    Width = 100
    Height = 24
    CheckMode = lcCheckBox
    Caption = 'italic'
    Caption1 = 'italic'
    onClick = LedCheck1Click
  end
  object Disp7Scol: TTextSpin
    Left = 350
    Top = 90
    Width = 120
    Height = 30
    PosText.Strings = (
      'clLime | clLime'
      'clYellow | clYellow'
      'clRed | clRed'
      'clAqua | clAqua')
    Position = 0
    onChanged = Disp7ScolChanged
  end
  object DispBgCol: TTextSpin
    Left = 350
    Top = 130
    Width = 120
    Height = 30
    PosText.Strings = (
      'clMaroon | clMaroon'
      'clGreen | clGreen'
      'clNavy | clNavy'
      'clBlack | clBlack')
    Position = 0
    onChanged = DispBgColChanged
  end
  object Trigger1: TPictButton
    Left = 16
    Top = 120
    Width = 78
    Height = 60
    PictStyle = threeRow
    Text = 'Trigger 1'
    Text1 = 'status'
    Text2 = 'reset'
    Font.Color = clAqua
    Font1.Color = clLime
    Font2.Color = clRed
    ColBack = clBlack
    ButtonStyle = tsNone
  end
  object Trigger2: TPictButton
    Left = 98
    Top = 120
    Width = 78
    Height = 60
    PictStyle = threeRow
    Text = 'Trigger 2'
    Text1 = 'status'
    Text2 = 'reset'
    Font.Color = clAqua
    Font1.Color = clLime
    Font2.Color = clRed
    ColBack = clBlack
    ButtonStyle = tsNone
  end
  object Trigger3: TPictButton
    Left = 180
    Top = 120
    Width = 78
    Height = 60
    PictStyle = threeRow
    Text = 'Trigger 3'
    Text1 = 'status'
    Text2 = 'reset'
    Font.Color = clAqua
    Font1.Color = clLime
    Font2.Color = clRed
    ColBack = clBlack
    ButtonStyle = tsNone
  end
  object Elapsed: TPictButton
    Left = 262
    Top = 120
    Width = 78
    Height = 60
    PictStyle = threeRow
    Text = 'Elapsed'
    Text1 = 'status'
    Text2 = 'reset'
    Font.Color = clAqua
    Font1.Color = clLime
    Font2.Color = clRed
    ColBack = clBlack
    ButtonStyle = tsNone
  end
  object CloseBtn: TBitBtn
    Left = 180
    Top = 200
    Width = 110
    Height = 27
    Kind = bkCancel
    Caption = 'close'
  end
end
