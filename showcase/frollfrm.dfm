object RollFormDemo: TRollFormDemo
  Left = 120
  Top = 90
  BorderStyle = bsDialog
  Caption = 'RollBar Demo'
  ClientWidth = 400
  ClientHeight = 330
  FormStyle = fsStayOnTop
  object MainBar: TRollBar
    Left = 8
    Top = 8
    Width = 240
    Height = 314
    HeightMax = 314
    Caption = 'Main'
    ColCaptBack = clMaroon
    CanRoll = True
    CanClose = False
    CanMove = False
    object RollBar1: TRollBar
      Left = 8
      Top = 30
      Width = 224
      Height = 90
      HeightMax = 90
      Caption = 'RollBar 1'
      ColCaptBack = clGreen
      RollSpeed = trSlow
      CanClose = True
      CanRoll = True
      object LineBox: TComboBox
        Left = 10
        Top = 30
        Width = 200
        Height = 24
        Style = csDropDownList
        Items.Strings = (
          'line 1'
          'line 2'
          'line 3'
          'line 4')
      end
      Down = False
    end
    object RollBar2: TRollBar
      Left = 8
      Top = 124
      Width = 224
      Height = 90
      HeightMax = 90
      Caption = 'RollBar 2'
      ColCaptBack = clNavy
      RollSpeed = trMedium
      CanClose = True
      CanRoll = True
      object TestGroup: TRadioGroup
        Left = 10
        Top = 24
        Width = 200
        Height = 60
        Columns = 2
        Items.Strings = (
          'Test 1'
          'Test 2'
          'Test 3'
          'Test 4')
      end
      Down = False
    end
    object RollBar3: TRollBar
      Left = 8
      Top = 218
      Width = 224
      Height = 90
      HeightMax = 90
      Caption = 'RollBar 3'
      ColCaptBack = clRed
      RollSpeed = trFast
      CanClose = True
      CanRoll = True
      object Picture: TImage
        Left = 10
        Top = 24
        Width = 200
        Height = 60
        Stretch = True
      end
      Down = False
    end
    Down = True
  end
  object ArrowBtn: TArrowBtn
    Left = 290
    Top = 16
    Width = 55
    Height = 55
    ButtonMode = tbmPush
    ColorUp = clLime
    ColorDown = clRed
    Orientation = orLeft
  end
  object ArrowLbl: TLabel
    Left = 290
    Top = 76
    Width = 80
    Height = 16
    Caption = 'ArrowBtn'
  end
  object OrSpin: TTextSpin
    Left = 270
    Top = 110
    Width = 100
    Height = 30
    PosText.Strings = (
      'left'
      'down'
      'right'
      'up')
    Position = 0
    onChanging = OrSpinChanging
  end
  object ShapeSpin: TTextSpin
    Left = 270
    Top = 150
    Width = 100
    Height = 30
    PosText.Strings = (
      'arrow'
      'circle'
      'square')
    Position = 0
    onChanging = ShapeSpinChanging
  end
  object BlinkSpin: TTextSpin
    Left = 270
    Top = 190
    Width = 100
    Height = 30
    PosText.Strings = (
      'on'
      'off'
      'blink'
      'disabled')
    Position = 0
    onChanging = BlinkSpinChanging
  end
end
