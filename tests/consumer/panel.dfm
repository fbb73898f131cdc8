object PanelForm: TPanelForm
  Left = 120
  Top = 80
  BorderStyle = bsSingle
  Caption = 'Speed'
  ClientWidth = 560
  ClientHeight = 240
  object Knob: TPoti270
    Left = 10
    Top = 10
    Width = 200
    Height = 200
    ValueStart = 0
    ValueEnd = 10
    Caption = 'Set'
    CaptEnable = True
    onChanging = KnobChanging
  end
  object Meter: TMeter90
    Left = 220
    Top = 10
    Width = 160
    Height = 160
    ValueStart = 0
    ValueEnd = 10
    Caption = 'Speed'
  end
  object Readout: TDisp7Seg
    Left = 220
    Top = 180
    Width = 160
    Height = 50
    DispSize = 4
    ValueInt = 0
    ColSegm = clLime
  end
  object Scope: TOscillo
    Left = 390
    Top = 10
    Width = 160
    Height = 220
  end
end
