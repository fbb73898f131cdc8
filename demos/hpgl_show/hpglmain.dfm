object MainForm: TMainForm
  Left = 0
  Top = 0
  Caption = 'Z-VOR HPGL-Plotter'
  ClientWidth = 1000
  ClientHeight = 700
  Color = clBtnFace
  WindowState = wsMaximized
  OnPaint = FormPaint
  OnClose = FormClose
  object Plotter1: TPlotter
    Align = alClient
    NormBlatt = DIN_A4
    ColDisplay = $E8FFFF
    Pen1Color = clBlack
    Pen1Width = 0.2
    Pen2Color = clBlack
    Pen2Width = 0.2
    Pen3Color = clBlack
    Pen3Width = 0.2
    Pen4Color = clBlack
    Pen4Width = 0.2
    Pen5Color = clBlack
    Pen5Width = 0.2
    Pen6Color = clBlack
    Pen6Width = 0.2
    ZoomEnable = True
    ZoomMouse = [ssLeft]
    FullSize = True
    onZoomSet = Plotter1ZoomSet
  end
  object ButtonPanel: TPanel
    Align = alBottom
    Height = 44
    object ExitBtn: TSpeedButton
      Left = 8
      Top = 8
      Width = 84
      Height = 28
      Caption = 'Exit'
      Hint = 'Close'
      OnClick = ExitBtnClick
    end
    object CopyBtn: TSpeedButton
      Left = 96
      Top = 8
      Width = 84
      Height = 28
      Caption = 'Copy 1:1'
      Hint = 'Print the picture 1:1'
      OnClick = CopyBtnClick
    end
    object ZoomBtn: TSpeedButton
      Left = 184
      Top = 8
      Width = 84
      Height = 28
      Caption = 'Zoom'
      Hint = 'Print the picture over the page'
      OnClick = ZoomBtnClick
    end
    object PlotBtn: TSpeedButton
      Left = 272
      Top = 8
      Width = 84
      Height = 28
      Caption = 'Plot'
      Hint = 'Plot on the printer'
      OnClick = PlotBtnClick
    end
    object FileBtn: TSpeedButton
      Left = 360
      Top = 8
      Width = 84
      Height = 28
      Caption = 'Load'
      Hint = 'Load a plot file'
      OnClick = FileBtnClick
    end
    object ScreenBtn: TSpeedButton
      Left = 448
      Top = 8
      Width = 84
      Height = 28
      Caption = 'Zoom 1:1'
      Hint = 'The whole sheet'
      OnClick = ScreenBtnClick
    end
    object SaveBtn: TSpeedButton
      Left = 536
      Top = 8
      Width = 84
      Height = 28
      Caption = 'Save'
      Hint = 'Save the picture'
      OnClick = SaveBtnClick
    end
    object SetupBtn: TSpeedButton
      Left = 624
      Top = 8
      Width = 84
      Height = 28
      Caption = 'Setup'
      Hint = 'Pens and sheet'
      OnClick = SetupBtnClick
    end
  end
  object OpenDialog1: TOpenDialog
    Filter = 'Alle|*.*'
    Options = [ofFileMustExist]
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'bmp'
    Filter = 'BitMap|*.bmp|all|*.*'
  end
end
