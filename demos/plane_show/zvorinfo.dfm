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
      Caption = 'xyGraph-Demo'
      Font.Height = -13
      Font.Style = [fsBold]
    end
    object Comments: TLabel
      Left = 16
      Top = 112
      Width = 260
      Height = 16
      Caption = 'Vier Kanaele in einem Koordinatensystem'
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
      'Korvan xyGraph-Demo'
      ''
      '"fill" fuellt den Kanal mit seinem Polynom (x von 0 in'
      'Schritten von 0.1), "vis" zeigt ihn oder blendet ihn aus.'
      '"x-Lin"/"x-Log" und "y-Lin"/"y-Log" schalten die Achsen,'
      '"Z-full"/"zoom": mit der Maus ein Fenster aufziehen, "show"'
      'zeigt es; "Meas" misst mit Zeiger und Marke (linke und'
      'rechte Maustaste), "Dot"/"Join" verbindet die Punkte.'
      '"1:1" und "full" drucken das Bild, Load und Save lesen und'
      'schreiben die Kanaele (oder das Bild als *.bmp).')
  end
end
