object ComPortHelp: TComPortHelp
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'ComPort Info'
  ClientWidth = 411
  ClientHeight = 292
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  object Memo: TMemo
    Left = 3
    Top = 3
    Width = 405
    Height = 257
    ReadOnly = True
    ScrollBars = ssVertical
    Lines.Strings = (
      'TComPort: die vier seriellen Schnittstellen COM1 bis COM4 des Systems'
      'einrichten, Zeichen senden und empfangen.'
      ''
      'Der unsichtbare Teil der Komponente ist immer aktiv; der Einstell-Dialog'
      'einer Schnittstelle erscheint, wenn COMxDialog auf True gesetzt wird.'
      ''
      'COMxAvail: die Schnittstelle ist vorhanden.'
      'COMxInUse: die Schnittstelle ist geoeffnet.'
      ''
      'Eigenschaften:'
      'BaudRate1..4: Baudrate der Schnittstelle'
      'XOnOff1..4: Software-Handshake XON/XOFF'
      'Com1Dialog..Com4Dialog: zeigt den Einstell-Dialog'
      'BufferLen: Groesse der Sende- und Empfangspuffer'
      'Event1Ena..Event4Ena: Empfangs-Ereignis ein/aus'
      'OnCom1Rx..OnCom4Rx: Zeichen empfangen'
      ''
      'Routinen:'
      'CheckPorts: sucht die vorhandenen Schnittstellen'
      'ComPortOk: Schnittstelle vorhanden oder offen'
      'ComStatus: Fehler- und Leitungszustand'
      'OpenComPort: oeffnet eine Schnittstelle'
      'TransmChr: sendet ein Zeichen'
      'TransmStr: sendet einen Text'
      'ReceiveCh: holt ein Zeichen'
      'ReceiveStr: holt einen Text'
      'ReceiveStat: Zahl der wartenden Zeichen'
      'CloseComPort: schliesst eine Schnittstelle'
      'ResetAllPorts: schliesst alle Schnittstellen'
      'GetDCB: liest die Einstellungen'
      'SetDCB: setzt die Einstellungen'
      'ComSetDTR: setzt die DTR-Leitung'
      'ComSetRTS: setzt die RTS-Leitung'
      'ComGetDSR: liest die DSR-Leitung'
      'ComGetCTS: liest die CTS-Leitung'
      'FlushComRx: leert den Empfangspuffer'
      'FlushComTx: leert den Sendepuffer'
      ''
      'Vorgaben: kein Hardware- oder Software-Handshake, keine Zeichenfilterung,'
      'Puffer von 1000 Bytes; Aenderungen wirken beim naechsten Oeffnen.'
      ''
      'Empfang: die offenen Schnittstellen werden alle 50 ms abgefragt;'
      'RxCount sagt, wie viele Zeichen warten.'
      ''
      'Einzelheiten im Quelltext dieses Demos und in der Dokumentation der Komponente.')
  end
  object OKBtn: TBitBtn
    Left = 160
    Top = 263
    Width = 90
    Height = 27
    Kind = bkOK
  end
end
