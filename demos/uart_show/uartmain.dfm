object MainForm: TMainForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Korvan ComPort Test'
  ClientWidth = 402
  ClientHeight = 224
  Color = clBtnFace
  Position = poScreenCenter
  object ComPortT: TComPortT
    ShowErrors = False
    ComName = 'Com1'
    Events = [evRxChar]
    BaudRate = bd57600
    OnRxChar = ComPortTRxChar
  end
  object TxLabel: TLabel
    Left = 8
    Top = 8
    Width = 260
    Height = 16
    Caption = 'Keyboard input --> Tx'
  end
  object TxDisplay: TFiFo
    Left = 8
    Top = 26
    Width = 272
    Height = 30
    ReadOnly = False
    ColTxtBack = clWhite
    TextBevel = bvLowered
    OnChange = TxDisplayChange
  end
  object RxLabel: TLabel
    Left = 8
    Top = 66
    Width = 260
    Height = 16
    Caption = 'Receiver'
  end
  object RxDisplay: TFiFo
    Left = 8
    Top = 84
    Width = 272
    Height = 30
    ReadOnly = True
  end
  object ComLabel: TLabel
    Left = 300
    Top = 8
    Width = 80
    Height = 20
    Caption = 'COM1'
    Font.Height = -16
    Font.Style = [fsBold]
    Font.Color = clGray
  end
  object Com1Btn: TButton
    Left = 300
    Top = 34
    Width = 72
    Height = 25
    Caption = 'COM1'
    OnClick = Com1BtnClick
  end
  object Line1: TMultiBmp
    Left = 376
    Top = 35
    Width = 22
    Height = 22
    Visible = False
    BlinkOn = True
    GlyphMode = True
    GlyphNums = 2
    ColTransp = clOlive
  end
  object Com2Btn: TButton
    Left = 300
    Top = 64
    Width = 72
    Height = 25
    Caption = 'COM2'
    OnClick = Com2BtnClick
  end
  object Line2: TMultiBmp
    Left = 376
    Top = 65
    Width = 22
    Height = 22
    Visible = False
    BlinkOn = True
    GlyphMode = True
    GlyphNums = 2
    ColTransp = clOlive
  end
  object CloseComBtn: TButton
    Left = 300
    Top = 94
    Width = 98
    Height = 25
    Caption = 'close COM'
    OnClick = CloseComBtnClick
  end
  object SetupBtn: TButton
    Left = 300
    Top = 124
    Width = 98
    Height = 25
    Caption = 'Setup'
    OnClick = SetupBtnClick
  end
  object RTSbtn: TBevel3D
    Left = 8
    Top = 130
    Width = 90
    Height = 34
    Caption = 'RTS off'
    Caption1 = 'RTS on'
    CaptEnable = True
    ColCaptBack = clBtnFace
    ColCaption = clBlack
    ColCaption1 = clMaroon
    FontAutom = False
    Font.Height = -13
    Font.Style = [fsBold]
    ButtonStyle = tsPushPull
    onClick = RTSbtnClick
  end
  object DTRbtn: TBevel3D
    Left = 106
    Top = 130
    Width = 90
    Height = 34
    Caption = 'DTR off'
    Caption1 = 'DTR on'
    CaptEnable = True
    ColCaptBack = clBtnFace
    ColCaption = clBlack
    ColCaption1 = clMaroon
    FontAutom = False
    Font.Height = -13
    Font.Style = [fsBold]
    ButtonStyle = tsPushPull
    onClick = DTRbtnClick
  end
  object BitBtn1: TBitBtn
    Left = 300
    Top = 186
    Width = 98
    Height = 30
    Kind = bkClose
    Caption = 'Schließen'
  end
end
