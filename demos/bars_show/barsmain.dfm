object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Z-VOR Korvan ChartBar Demo'
  ClientWidth = 640
  ClientHeight = 420
  Color = clBtnFace
  Position = poScreenCenter
  object ChartBase: TChartBase
    Align = alClient
    BevelOuter = bvNone
    NameHead = 'ChartBase'
    DisplayTyp = complete
    ColHead = clBlack
    ColTxtHead = clLime
    BarOrient = orVertical
    BarValueMin = -100
    BarValueMax = 100
    BarBorder = tbBar
    UnitName = 'Test'
    UnitCol = clBlue
    ScalaPart = 10
    ColGrid = clGray
    ColDisplay = $80FFFF
    object ChartBar1: TChartBar
      Caption = 'Jan ''95'
      ValueMin = -100
      ValueMax = 100
      Value = 10
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar2: TChartBar
      Caption = 'Feb ''95'
      ValueMin = -100
      ValueMax = 100
      Value = 20
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar3: TChartBar
      Caption = 'Mar ''95'
      ValueMin = -100
      ValueMax = 100
      Value = 30
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar4: TChartBar
      Caption = 'Apr  ''95'
      ValueMin = -100
      ValueMax = 100
      Value = 60
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar5: TChartBar
      Caption = 'May ''95'
      ValueMin = -100
      ValueMax = 100
      Value = 90
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar6: TChartBar
      Caption = 'Jun ''95'
      ValueMin = -100
      ValueMax = 100
      Value = 40
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar7: TChartBar
      Caption = 'Jul  ''95'
      ValueMin = -100
      ValueMax = 100
      Value = 15
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar8: TChartBar
      Caption = 'Aug ''95'
      ValueMin = -100
      ValueMax = 100
      Value = -25
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar9: TChartBar
      Caption = 'Sep ''95'
      ValueMin = -100
      ValueMax = 100
      Value = -40
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar10: TChartBar
      Caption = 'Oct  ''95'
      ValueMin = -100
      ValueMax = 100
      Value = -50
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar11: TChartBar
      Caption = 'Nov ''95'
      ValueMin = -100
      ValueMax = 100
      Value = -5
      Transparent = True
      Orientation = orVertical
    end
    object ChartBar12: TChartBar
      Caption = 'Dec ''95'
      ValueMin = -100
      ValueMax = 100
      Value = 5
      Transparent = True
      Orientation = orVertical
    end
  end
  object ButtonPanel: TPanel
    Align = alBottom
    Height = 40
    BevelOuter = bvNone
    object Button1: TButton
      Left = 8
      Top = 8
      Width = 90
      Height = 25
      Caption = 'Orient'
      OnClick = Button1Click
    end
    object Button2: TButton
      Left = 106
      Top = 8
      Width = 90
      Height = 25
      Caption = 'Animate'
      OnClick = Button2Click
    end
  end
  object SmartTimer: TSmartTimer
    TimerEvent = SmartTimerTimerEvent
    Time = 1000
    TimerMode = tmStopped
    Cycles = 1
  end
end
