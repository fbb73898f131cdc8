object ComPortDemo: TComPortDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Schnittstellen-Demo ComPort'
  ClientWidth = 376
  ClientHeight = 398
  Position = poScreenCenter
  ShowHint = True
  OnShow = FormShow
  OnActivate = FormActivate
  OnDeactivate = FormDeactivate
  OnClose = FormClose
  object ComPort: TComPort
    BaudRate1 = 9600
    BaudRate2 = 9600
    BaudRate3 = 9600
    BaudRate4 = 9600
    XOnOff1 = False
    XOnOff2 = False
    XOnOff3 = False
    XOnOff4 = False
    BufferLen = 1000
    Event1Ena = True
    Event2Ena = True
    Event3Ena = True
    Event4Ena = True
    OnCom1Rx = ComPortCom1Rx
    OnCom2Rx = ComPortCom2Rx
    OnCom3Rx = ComPortCom3Rx
    OnCom4Rx = ComPortCom4Rx
  end
  object GroupBox1: TGroupBox
    Left = 4
    Top = 4
    Width = 140
    Height = 108
    Caption = 'BaudRate     XOnOff'
    object BaudEdit1: TMaskEdit
      Left = 8
      Top = 16
      Width = 60
      Height = 20
      EditMask = '!99999;1;_'
      Text = '9600'
      OnExit = BaudEdit1Exit
    end
    object XOnOff1: TCheckBox
      Left = 76
      Top = 16
      Width = 60
      Height = 20
      Caption = 'Com1'
      OnClick = XOnOff1Click
    end
    object BaudEdit2: TMaskEdit
      Left = 8
      Top = 38
      Width = 60
      Height = 20
      EditMask = '!99999;1;_'
      Text = '9600'
      OnExit = BaudEdit2Exit
    end
    object XOnOff2: TCheckBox
      Left = 76
      Top = 38
      Width = 60
      Height = 20
      Caption = 'Com2'
      OnClick = XOnOff2Click
    end
    object BaudEdit3: TMaskEdit
      Left = 8
      Top = 60
      Width = 60
      Height = 20
      EditMask = '!99999;1;_'
      Text = '9600'
      OnExit = BaudEdit3Exit
    end
    object XOnOff3: TCheckBox
      Left = 76
      Top = 60
      Width = 60
      Height = 20
      Caption = 'Com3'
      OnClick = XOnOff3Click
    end
    object BaudEdit4: TMaskEdit
      Left = 8
      Top = 82
      Width = 60
      Height = 20
      EditMask = '!99999;0;_'
      Text = '9600'
      OnExit = BaudEdit4Exit
    end
    object XOnOff4: TCheckBox
      Left = 76
      Top = 82
      Width = 60
      Height = 20
      Caption = 'Com4'
      OnClick = XOnOff4Click
    end
  end
  object ModeBox: TGroupBox
    Left = 148
    Top = 4
    Width = 132
    Height = 64
    Caption = 'Dialog'
    Hint = 'Komponenten Status|Die Komponente enthaelt einen Dialog zur Auswahl und Einstellung der vorhandenen Schnittstellen'
    object Com1Dlg: TLedCheck
      Left = 6
      Top = 16
      Width = 60
      Height = 20
      CheckMode = lcButton
      LedShape = ledCircle
      Caption = 'COM 1'
      Caption1 = 'COM 1'
      CaptionCol = clGray
      LedCol = clRed
      Enabled = False
      onClick = Com1DlgClick
    end
    object Com2Dlg: TLedCheck
      Left = 68
      Top = 16
      Width = 60
      Height = 20
      CheckMode = lcButton
      LedShape = ledCircle
      Caption = 'COM 2'
      Caption1 = 'COM 2'
      CaptionCol = clGray
      LedCol = clRed
      Enabled = False
      onClick = Com2DlgClick
    end
    object Com3Dlg: TLedCheck
      Left = 6
      Top = 38
      Width = 60
      Height = 20
      CheckMode = lcButton
      LedShape = ledCircle
      Caption = 'COM 3'
      Caption1 = 'COM 3'
      CaptionCol = clGray
      LedCol = clRed
      Enabled = False
      onClick = Com3DlgClick
    end
    object Com4Dlg: TLedCheck
      Left = 68
      Top = 38
      Width = 60
      Height = 20
      CheckMode = lcButton
      LedShape = ledCircle
      Caption = 'COM 4'
      Caption1 = 'COM 4'
      CaptionCol = clGray
      LedCol = clRed
      Enabled = False
      onClick = Com4DlgClick
    end
  end
  object GroupBox5: TGroupBox
    Left = 284
    Top = 4
    Width = 88
    Height = 110
    Caption = 'XMIT Port'
    Hint = 'Komponenten Status|Die Komponente enthaelt einen Dialog zur Auswahl und Einstellung der vorhandenen Schnittstellen'
    object XmitP1: TLedCheck
      Left = 6
      Top = 14
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'COM 1'
      Caption1 = 'COM 1'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 5
      Enabled = False
      onClick = XmitP1Click
    end
    object XmitP2: TLedCheck
      Left = 6
      Top = 32
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'COM 2'
      Caption1 = 'COM 2'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 5
      Enabled = False
      onClick = XmitP2Click
    end
    object XmitP3: TLedCheck
      Left = 6
      Top = 50
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'COM 3'
      Caption1 = 'COM 3'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 5
      Enabled = False
      onClick = XmitP3Click
    end
    object XmitP4: TLedCheck
      Left = 6
      Top = 68
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'COM 4'
      Caption1 = 'COM 4'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 5
      Enabled = False
      onClick = XmitP4Click
    end
    object XmitOff: TLedCheck
      Left = 6
      Top = 86
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'off'
      Caption1 = 'off'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 5
      Checked = True
      onClick = XmitOffClick
    end
  end
  object GroupBox6: TGroupBox
    Left = 284
    Top = 118
    Width = 88
    Height = 110
    Caption = 'RCV Port'
    Hint = 'Komponenten Status|Die Komponente enthaelt einen Dialog zur Auswahl und Einstellung der vorhandenen Schnittstellen'
    object RcvP1: TLedCheck
      Left = 6
      Top = 14
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'COM 1'
      Caption1 = 'COM 1'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 6
      Enabled = False
      onClick = RcvP1Click
    end
    object RcvP2: TLedCheck
      Left = 6
      Top = 32
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'COM 2'
      Caption1 = 'COM 2'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 6
      Enabled = False
      onClick = RcvP2Click
    end
    object RcvP3: TLedCheck
      Left = 6
      Top = 50
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'COM 3'
      Caption1 = 'COM 3'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 6
      Enabled = False
      onClick = RcvP3Click
    end
    object RcvP4: TLedCheck
      Left = 6
      Top = 68
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'COM 4'
      Caption1 = 'COM 4'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 6
      Enabled = False
      onClick = RcvP4Click
    end
    object RcvOff: TLedCheck
      Left = 6
      Top = 86
      Width = 60
      Height = 20
      CheckMode = lcRadioBtn
      LedShape = ledRectangle
      Caption = 'off'
      Caption1 = 'off'
      CaptionCol = clGray
      LedCol = clRed
      GroupIndex = 6
      Checked = True
      onClick = RcvOffClick
    end
  end
  object GroupBox2: TGroupBox
    Left = 4
    Top = 116
    Width = 278
    Height = 122
    Caption = 'Transmit'
    object Chan1: TLabel
      Left = 8
      Top = 16
      Width = 40
      Height = 16
      Caption = 'Off'
    end
    object TxEdit1: TFiFo
      Left = 50
      Top = 14
      Width = 222
      Height = 26
      ColTxtBack = clRed
      Font.Name = 'Arial'
      Font.Height = -16
      Font.Style = [fsBold]
      Font.Color = clYellow
      Hint = 'Tx Eingabe|Tastatur-Eingaben werden ueber die Schnittstelle von Kanal 1 an die Schnittstelle von Kanal 2 gesendet; ein Mausklick aktiviert das Feld'
      OnChange = TxEdit1Change
    end
    object RxEdit1: TFiFo
      Left = 50
      Top = 42
      Width = 222
      Height = 26
      ReadOnly = True
      ColTxtBack = clGreen
      Font.Color = clAqua
      Hint = 'Rx Empfang|Empfang der gesendeten Zeichen'
    end
    object ErrBox1: TListBox
      Left = 8
      Top = 72
      Width = 130
      Height = 44
      Items.Strings = (
        'Errors'
        'Ok')
      Hint = 'Sende-Fehler|Die Fehler der Schnittstelle nach jedem Zeichen; Einzelheiten im Quelltext des Demos'
    end
    object Chan1Stat: TListBox
      Left = 142
      Top = 72
      Width = 130
      Height = 44
      Items.Strings = (
        'Status')
      Hint = 'Rx und Tx'#13'Status|Zeichen in den Puffern und XON/XOFF-Zustand; Einzelheiten im Quelltext des Demos'
    end
  end
  object GroupBox3: TGroupBox
    Left = 4
    Top = 240
    Width = 278
    Height = 122
    Caption = 'Receive'
    object Chan2: TLabel
      Left = 8
      Top = 16
      Width = 40
      Height = 16
      Caption = 'Off'
    end
    object TxEdit2: TFiFo
      Left = 50
      Top = 14
      Width = 222
      Height = 26
      ColTxtBack = clRed
      Font.Name = 'Arial'
      Font.Height = -16
      Font.Style = [fsBold]
      Font.Color = clYellow
      Hint = 'Tx Eingabe|Tastatur-Eingaben werden ueber die Schnittstelle von Kanal 1 an die Schnittstelle von Kanal 2 gesendet; ein Mausklick aktiviert das Feld'
      OnChange = TxEdit2Change
    end
    object RxEdit2: TFiFo
      Left = 50
      Top = 42
      Width = 222
      Height = 26
      ReadOnly = True
      ColTxtBack = clGreen
      Font.Color = clAqua
      Hint = 'Rx Empfang|Empfang der gesendeten Zeichen'
    end
    object ErrBox2: TListBox
      Left = 8
      Top = 72
      Width = 130
      Height = 44
      Items.Strings = (
        'Errors'
        'Ok')
      Hint = 'Sende-Fehler|Die Fehler der Schnittstelle nach jedem Zeichen; Einzelheiten im Quelltext des Demos'
    end
    object Chan2Stat: TListBox
      Left = 142
      Top = 72
      Width = 130
      Height = 44
      Items.Strings = (
        'Status')
      Hint = 'Rx und Tx'#13'Status|Zeichen in den Puffern und XON/XOFF-Zustand; Einzelheiten im Quelltext des Demos'
    end
  end
  object GroupBox4: TGroupBox
    Left = 284
    Top = 232
    Width = 88
    Height = 64
    Caption = 'Chan 1'
    object SetRTS: TCheckBox
      Left = 6
      Top = 16
      Width = 76
      Height = 20
      Caption = 'SetRTS'
      OnClick = SetRTSClick
    end
    object SetDTR: TCheckBox
      Left = 6
      Top = 38
      Width = 76
      Height = 20
      Caption = 'SetDTR'
      OnClick = SetDTRClick
    end
  end
  object HelpBtn: TButton
    Left = 148
    Top = 76
    Width = 132
    Height = 30
    Caption = 'Info'
    Hint = 'Hilfe'
    OnClick = HelpBtnClick
  end
  object BitBtn1: TBitBtn
    Left = 284
    Top = 364
    Width = 88
    Height = 27
    Kind = bkClose
    Caption = 'Exit'
  end
end
