object Form1: TSampleForm
  Tag = 7
  object Timer1: TSampleTimer
    Time = 100
    TimerMode = smFast
    Cycles = -2
  end
  object G1: TSampleGadget
    Count = $7FFFFFFF
    Level = 255
    Small = -100
    Ratio = 1.25E-7
    Gain = 0.5
    Active = True
    Key = #9
    Mode = smSlow
    Options = [soLeft, soTop]
    Color = clRed
    Caption = 'It''s'#13#10'ok ✓' +
      ' more'
    Unit = 'mV'
    Lines.Strings = (
      'a'
      '')
    Font.Charset = 1
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Courier New'
    Font.Style = [fsBold]
    Glyph.Data = {}
    Chan1.Color = 255
    Chan1.Width = 3
    Buddy = G2
    onClick = Button1Click
    OnValue = ValueChanged
    object G2: TSampleGadget
      Buddy = Form1.G1
    end
  end
  object S1: TSampleSwitch
    Checked = True
  end
end
