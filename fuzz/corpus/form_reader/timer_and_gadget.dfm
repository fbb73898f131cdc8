object SampleForm1: TSampleForm
  object Timer1: TSampleTimer
    Time = 200
    TimerMode = smSlow
    Cycles = 3
  end
  object Gadget1: TSampleGadget
    Caption = 'From the resource'
    onClick = Button1Click
  end
end
