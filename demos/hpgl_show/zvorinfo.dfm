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
      Caption = 'HPGL-Plotter-Demo'
      Font.Height = -13
      Font.Style = [fsBold]
    end
    object Comments: TLabel
      Left = 16
      Top = 112
      Width = 260
      Height = 16
      Caption = 'Plotdateien laden, zoomen, drucken'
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
      'Korvan HPGL-Plotter-Demo'
      ''
      'Load liest eine Plotdatei (HPGL: IN, SP, PU, PD, PA) und'
      'zeigt das ganze Blatt; mit der Maus ein Fenster aufziehen'
      'zoomt hinein, "Zoom 1:1" zeigt wieder das ganze Blatt.'
      ''
      '"Copy 1:1" druckt das Bild in Druckerpunkten, "Zoom" ueber'
      'die ganze Seite, "Plot" zeichnet den Plot als Vektoren.'
      'Save speichert das Bild (*.bmp), Setup stellt Farbe und'
      'Breite der sechs Stifte und das Blatt (DIN A0 bis A6) ein.'
      ''
      'Beigelegt: demo.plt, ein Plot aus dem eigenen Generator.')
  end
end
