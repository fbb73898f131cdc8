object TextSrcollDemo: TTextSrcollDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Textscroll Demo'
  ClientWidth = 680
  ClientHeight = 320
  Position = poScreenCenter
  OnCreate = FormCreate
  object TextScroll: TTextScroller
    Left = 8
    Top = 8
    Width = 400
    Height = 300
    ReadOnly = True
    FontSize = 10
    HexBufLen = 255
    MarginLeft = 3
    MarginTop = 1
    MarginCapt = 'Top Margin Caption'
    Caret.Shape = csBitmap
    ColorBack = clWhite
    ColorHBack = clAqua
    OnDblClick = TextScrollDblClick
  end
  object TextMode: TRadioGroup
    Left = 420
    Top = 8
    Width = 130
    Height = 94
    Caption = 'Text mode'
    Items.Strings = (
      'pure Text'
      '8   bit Hex'
      '16 bit Hex'
      '32 bit Hex')
    ItemIndex = 0
    OnClick = TextModeClick
  end
  object HexOffs: TRadioGroup
    Left = 560
    Top = 8
    Width = 110
    Height = 94
    Caption = 'Hex offset'
    Items.Strings = (
      '00000h'
      '00100h'
      '01000h'
      '10000h')
    ItemIndex = 0
    OnClick = HexOffsClick
  end
  object FontSize: TRadioGroup
    Left = 420
    Top = 110
    Width = 130
    Height = 94
    Caption = 'Font size'
    Items.Strings = (
      '  8 pts'
      '  9 pts'
      '10 pts'
      '11 pts')
    ItemIndex = 2
    OnClick = FontSizeClick
  end
  object Mode: TRadioGroup
    Left = 560
    Top = 110
    Width = 110
    Height = 76
    Caption = 'Mode'
    Items.Strings = (
      'passive'
      'active'
      'overwrite')
    ItemIndex = 1
    OnClick = ModeClick
  end
  object BitWin: TBitWin
    Parent = TextScroll
    Color = clInfoBk
    Info = 'Hallo'
    ShowDelay = 1000
    OffSetX = 0
    OffSetY = 15
    OriginHor = bwhLeft
    OriginVert = bwvBottom
    OnShow = BitWinShow
  end
  object ScrnSave: TScrnSaveCtrl
    SaverEnable = False
    SaverTimeOut = 5
  end
  object SaverLbl: TLabel
    Left = 420
    Top = 212
    Width = 100
    Height = 16
    Caption = 'Screen saver'
  end
  object MultiBmp: TMultiBmp
    Left = 420
    Top = 230
    Width = 40
    Height = 40
    ButtonStyle = tsPushPull
    Animate = True
    Cursor = -20
    OnDown = MultiBmpDown
    OnUp = MultiBmpUp
  end
  object scLabel: TLabel
    Left = 470
    Top = 242
    Width = 40
    Height = 16
    Caption = 'off'
  end
  object TimeOutLbl: TLabel
    Left = 560
    Top = 212
    Width = 80
    Height = 16
    Caption = 'Time out'
  end
  object TimeOutSpin: TTextSpin
    Left = 560
    Top = 230
    Width = 100
    Height = 30
    PosText.Strings = (
      '5 sec'
      '10 sec'
      '20 sec'
      '1 min')
    Position = 0
    onChanged = TimeOutSpinChanged
  end
  object CloseBtn: TBitBtn
    Left = 560
    Top = 280
    Width = 110
    Height = 27
    Kind = bkClose
    Caption = 'close'
  end
end
