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
      Font.Name = 'MS Sans Serif'
      Font.Height = -31
      Font.Style = [fsBold, fsItalic]
    end
    object Version: TLabel
      Left = 88
      Top = 64
      Width = 180
      Height = 16
      Caption = 'Komponenten-Demo'
      Font.Height = -13
      Font.Style = [fsBold]
    end
    object Comments: TLabel
      Left = 16
      Top = 112
      Width = 260
      Height = 16
      Caption = 'technisch/industrielle Anwendung'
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
  object InfoBtn: TBitBtn
    Left = 160
    Top = 180
    Width = 85
    Height = 27
    Kind = bkHelp
    Caption = '&Info'
    OnClick = InfoBtnClick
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
      'Korvan Komponenten-Demo'
      ''
      'Dieses Programm zeigt die Komponenten der Bibliothek bei der'
      'Arbeit: Zeigerinstrumente, Potentiometer, Schalter, Leuchttasten,'
      'Segmentanzeigen, Uhren, Oszilloskop, Schreiber, Logikanalysator,'
      'Plotter, Kurveneditoren, Textanzeigen, serielle Schnittstellen,'
      'Zeitgeber, Joystick, Ton, INI-Dateien und Systeminformation.'
      ''
      'Jeder Knopf der Werkzeugleiste oeffnet ein Fenster, in dem die'
      'Eigenschaften einer Komponente eingestellt werden koennen. Die'
      'Statuszeile zeigt den langen Hinweis des Elements unter der Maus,'
      'links oben stehen die Speicherwerte des Systems, die jede Sekunde'
      'neu gelesen werden. Das Kontrollfeld german/english stellt die'
      'Sprache der Meldungen und die Zahlen- und Datumsformate um.'
      ''
      'Der Schattierungsknopf wechselt die Richtung und die Farbe des'
      'Hintergrunds; der Ausgangsknopf beendet das Programm.')
  end
end
