object WeckMain: TWeckMain
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsNone
  Caption = 'Z-VOR Durare'
  ClientWidth = 333
  ClientHeight = 343
  Color = clBtnFace
  Position = poScreenCenter
  ShowHint = True
  PopupMenu = PopupMenu
  object Durare1: TDurare
    Align = alClient
    Hint = 'Setup'#13#10'doubleclick'
    AlarmOn = False
    AlarmHour = 0
    AlarmMin = 58
    OnAlarm = Durare1Alarm
    UserTime = False
    DispTEna = False
    DispDEna = True
    Shape = sstCircle
    ColShape = clWhite
    ColBack = clAppWorkSpace
    ColCircle = clGray
    ColPointerH = clYellow
    ColPointerM = clYellow
    ColPointerS = clRed
    ColBgnd = clSilver
    onDblClick = Durare1DblClick
  end
  object AlarmBtn: TBitBtn
    Left = 4
    Top = 4
    Width = 30
    Height = 26
    Hint = 'Set alarm time'
    OnClick = Durare1DblClick
  end
  object CloseBtn: TBitBtn
    Left = 299
    Top = 4
    Width = 30
    Height = 26
    Hint = 'Set invisible'
    OnClick = CloseBtnClick
  end
  object Bevel3D1: TBevel3D
    Left = 4
    Top = 313
    Width = 64
    Height = 26
    Caption = 'Z-VOR'
    CaptEnable = True
  end
  object PopupMenu: TPopupMenu
    object ShowItem: TMenuItem
      Caption = 'Show'
      OnClick = IconizeLeftBtnDblClick
    end
    object RemoveItem: TMenuItem
      Caption = 'Remove'
      OnClick = RemoveItemClick
    end
  end
  object Iconize: TIconize
    Enabled = True
    Hint = 'Termin Timer'
    PopupMenu = PopupMenu
    AutoMenu = True
    OnLeftBtnDblClick = IconizeLeftBtnDblClick
  end
  object DoubleInst1: TDoubleInst
    SwitchToPrev = True
    ShowInfo = True
  end
end
