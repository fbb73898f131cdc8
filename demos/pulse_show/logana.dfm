object LogAna: TLogAna
  Left = 0
  Top = 0
  Caption = 'Z-VOR Logic Analyzer Demo'
  ClientWidth = 800
  ClientHeight = 560
  Color = clBtnFace
  WindowState = wsMaximized
  Position = poDefault
  OnPaint = FormPaint
  OnClose = FormClose
  object Display: TLogic
    Align = alClient
    ColBgnd = clSilver
    NameHead = 'Display'
    DisplayTyp = complete
    ColHead = clBlack
    ColTxtHead = clLime
    MatchAdr = 0
    ColTrigger = $0080FF
    ColTextDisp = $E8FFFF
    ColText = clBlack
    ColDisplay = clBlack
    ColGrid = clGray
    ColPointer = clLime
    ColMarker = clYellow
    BufferSize = 4000
    TriggerPos = 4
    DispStartPos = 4
    DispEndPos = 29
    PointerPos = 16
    MarkerPos = 7
    Modus = Diagram
    TimeBase = 1e-05
    ChanFirst = 0
    ChanLast = 7
    LogSize = Size32
    ZoomEnable = True
    onZoomSet = DisplayZoomSet
    ChanNamen.Strings = (
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      '')
  end
  object BottomPanel: TPanel
    Left = 0
    Top = 516
    Width = 800
    Height = 44
    Align = alBottom
    BevelOuter = bvRaised
    object TimeBaseText: TBevel3D
      Left = 4
      Top = 7
      Width = 70
      Height = 30
      Caption = 'Zeitbasis'
      CaptEnable = True
      ColCaptBack = clSilver
    end
    object TimeBase: TTextSpin
      Left = 78
      Top = 7
      Width = 110
      Height = 30
      PosText.Strings = (
        '1 usec|0|1e-06'
        '10 usec|0|1e-05'
        '100 usec|0|0.0001'
        '1 msec|0|0.001'
        '10 msec|0|0.01'
        '100 msec|0|0.1')
      Position = 1
      onChanged = TimeBaseChanged
    end
    object ScanBtn: TBitBtn
      Left = 200
      Top = 8
      Width = 92
      Height = 28
      Caption = '&Scan'
      OnClick = ScanBtnClick
    end
    object SetupBtn: TBitBtn
      Left = 298
      Top = 8
      Width = 92
      Height = 28
      Caption = 'Set&Up'
      OnClick = SetupBtnClick
    end
    object TextGraphBtn: TBitBtn
      Left = 396
      Top = 8
      Width = 92
      Height = 28
      Caption = '&Graph/Text'
      OnClick = TextGraphBtnClick
    end
    object PrintBtn: TBitBtn
      Left = 494
      Top = 8
      Width = 92
      Height = 28
      Caption = 'Print'
      OnClick = PrintBtnClick
    end
    object HelpBtn: TBitBtn
      Left = 592
      Top = 8
      Width = 92
      Height = 28
      Caption = '&Hilfe'
      OnClick = HelpBtnClick
    end
    object CloseBtn: TBitBtn
      Left = 690
      Top = 8
      Width = 92
      Height = 28
      Caption = '&Ende'
      OnClick = CloseBtnClick
    end
  end
end
