object AboutBox: TAboutBox
  Left = 200
  Top = 120
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = 'Infos'
  ClientWidth = 306
  ClientHeight = 215
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 290
    Height = 161
    BevelInner = bvRaised
    BevelOuter = bvLowered
    object ProgramIcon: TImage
      Left = 16
      Top = 16
      Width = 48
      Height = 48
    end
    object ProductName: TLabel
      Left = 88
      Top = 16
      Width = 180
      Height = 36
      Caption = 'KORVAN'
      Font.Height = -31
      Font.Style = [fsBold, fsItalic]
    end
    object Version: TLabel
      Left = 88
      Top = 64
      Width = 190
      Height = 16
      Caption = 'Oszilloskop-Demo'
      Font.Height = -13
      Font.Style = [fsBold]
    end
    object Comments: TLabel
      Left = 16
      Top = 112
      Width = 260
      Height = 16
      Caption = 'Vier Kanaele, Zoom und Messen'
    end
  end
  object OKButton: TBitBtn
    Left = 60
    Top = 180
    Width = 85
    Height = 27
    Kind = bkOK
    OnClick = OKButtonClick
  end
  object HelpBtn: TBitBtn
    Left = 160
    Top = 180
    Width = 85
    Height = 27
    Kind = bkHelp
    OnClick = HelpBtnClick
  end
  object HilfeText: TMemo
    Left = 0
    Top = 0
    Width = 306
    Height = 181
    Align = alTop
    ReadOnly = True
    ScrollBars = ssVertical
    Visible = False
    Lines.Strings = (
      'Korvan Oszilloskop-Demo'
      ''
      'Der Knopf "trig" startet eine Aufnahme: vier simulierte'
      'Signale (Cosinus, Saegezahn, gleichgerichteter Cosinus und'
      'Rechteck) fuellen den Puffer von 2000 Abtastwerten.'
      ''
      'Je Kanal stellen die Knoepfe die Kopplung (DC, AC, GND),'
      'das Invertieren, das Abschalten und das Festhalten ein;'
      'der Drehwert die Verstaerkung, die Pfeile die Lage.'
      'Darunter Zeitbasis und Zeitfenster, Messkanal, Summe'
      'zweier Kanaele, Punkt/Linie und der Zoom: mit der Maus'
      'ein Fenster aufziehen, "part" zeigt es.'
      ''
      'Print druckt die Anzeige, Save und Load schreiben und'
      'lesen Aufnahmen (*.osc) oder speichern ein Bild (*.bmp).')
  end
end
