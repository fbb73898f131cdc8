object MainForm: TMainForm
  Left = 0
  Top = 0
  Width = 800
  Height = 600
  Caption = 'Z-VOR Computers Korvan Komponenten Demo'
  Color = $D1D1D1
  WindowState = wsMaximized
  Position = poScreenCenter
  Font.Name = 'System'
  Font.Height = -13
  OnCreate = FormCreate
  OnShow = FormShow
  OnPaint = FormPaint
  OnClose = FormClose
  object BackGround: TBackGround
    Left = 0
    Top = 69
    Width = 800
    Height = 512
    FillDirection = fdLeftToRight
    NumberOfColors = 64
  end
  object Spy1: TSpy
    Left = 680
    Top = 90
    Width = 80
    Height = 40
  end
  object SpeedPanel: TPanel
    Left = 0
    Top = 0
    Width = 800
    Height = 69
    Align = alTop
    ShowHint = True
    object Bevel3DBtn: TSpeedButton
      Left = 4
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TBevel3D|Bevel, Text, Label und Schaltfunktionen'
      OnClick = Bevel3DBtnClick
    end
    object LedCheckBtn: TSpeedButton
      Left = 33
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TLedCheck|TLedCheck: Led Button als LED, Button, CheckBox und RadioButton'
      OnClick = LedCheckBtnClick
    end
    object LedTastBtn: TSpeedButton
      Left = 62
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TLedButton|rechteckige und runde Led, blinkend und Schaltfunktion'
      OnClick = LedTastBtnClick
    end
    object SchiebeSchBtn: TSpeedButton
      Left = 91
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TSlideButton|Schiebeschalter mit 2 Stellungen'
      OnClick = SchiebeSchBtnClick
    end
    object TasterBtn: TSpeedButton
      Left = 120
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TPictButton|Schalter mit 1, 2, oder 3 Textzeilen, alternativ 1 Bitmap. Beleuchtet und blinkend.'
      OnClick = TasterBtnClick
    end
    object TextSpinBtn: TSpeedButton
      Left = 149
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TTextSpin|Spin-Element mit belibig vielen Positionen. Jede Position hat eigenen Text. Konvertierung von Integer, Float und Color'
      OnClick = TextSpinBtnClick
    end
    object SliderBtn: TSpeedButton
      Left = 178
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TSlider|TSlider Poti oder Schalter/Selector'
      OnClick = SliderBtnClick
    end
    object SchaltLinBtn: TSpeedButton
      Left = 207
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TSelectorSlide|Schiebeschalter mit bis zu 20 Positionen. Jede Position mit eigenem Text. Konvertierung von Integer, Float und Color'
      OnClick = SchaltLinBtnClick
    end
    object Schalt270Btn: TSpeedButton
      Left = 236
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TSelector270|Drehschalter mit bis zu 20 Positionen. Jede Position mit eigenem Text. Konvertierung von Integer, Float und Color'
      OnClick = Schalt270BtnClick
    end
    object PotiLinBtn: TSpeedButton
      Left = 265
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TPotiSlide|SchiebePoti mit linearer oder logarithmischer Funktion bzw. Skalenteilung'
      OnClick = PotiLinBtnClick
    end
    object Poti270Btn: TSpeedButton
      Left = 293
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TPoti270|DrehPoti mit linearer oder logarithmischer Funktion bzw. Skalenteilung'
      OnClick = Poti270BtnClick
    end
    object Spin7sBtn: TSpeedButton
      Left = 322
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TSpin7Seg|Daumenradschalter mit dezimaler, hexadezimaler und aplhabet. Anzeige. Mit/ohne Anschlag'
      OnClick = Spin7sBtnClick
    end
    object Disp7sBtn: TSpeedButton
      Left = 351
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TDisp7Seg|7Segment Display mit 1..8 Stellen und 2 abschaltbare Leds'
      OnClick = Disp7sBtnClick
    end
    object MagicEyeBtn: TSpeedButton
      Left = 380
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TMagicEye|Bargraph/Gauge (Fuellstand Anzeige) mit variablen Anfangs- und Endwerten.'
      OnClick = MagicEyeBtnClick
    end
    object MeterHBtn: TSpeedButton
      Left = 409
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TMeterPanelH|Anzeigeinstrument linear oder logarithmisch mit 2 abschaltbaren Leds. Overrange Detector mit Anzeige.'
      OnClick = MeterHBtnClick
    end
    object MeterVBtn: TSpeedButton
      Left = 438
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TMeterPanelV|Anzeigeinstrument linear/logarithmisch. Umschaltbar: Skala, Bargraph, Ledbar. 2 abschaltb. Leds. Overr. Detector mit Anzeige.'
      OnClick = MeterVBtnClick
    end
    object Meter120Btn: TSpeedButton
      Left = 467
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TMeter120|Instrument linear/logarithmisch. 120grad Skala. In 90grad-Schritten drehbar. 2 abschaltb. Leds. Overr. Detector mit Anzeige.'
      OnClick = Meter120BtnClick
    end
    object Meter180Btn: TSpeedButton
      Left = 496
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TMeter180|Instrument. 180grad Skala. In 90grad-Schritten drehbar. 2 abschaltb. Leds. Abschb. dig. Anzeige. Overr. Detector mit Anzeige.'
      OnClick = Meter180BtnClick
    end
    object Meter270Btn: TSpeedButton
      Left = 525
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TMeter270|Instrument 270grad Skala.  Abschaltb. Digital Anz. 2 abschaltb. Leds. Overr. Detector mit Anzeige.'
      OnClick = Meter270BtnClick
    end
    object Meter360Btn: TSpeedButton
      Left = 555
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TMeter360|Instrument 360grad Skala.  Abschaltb. Digital Anz. 2 abschaltb. Leds. Lin/Log'
      OnClick = Meter360BtnClick
    end
    object TextScrollBtn: TSpeedButton
      Left = 585
      Top = 4
      Width = 30
      Height = 30
      Hint = 'TTextSrcoll|TTextSrcoll'
      OnClick = TextScrollBtnClick
    end
    object AboutBtn: TSpeedButton
      Left = 623
      Top = 4
      Width = 30
      Height = 30
      Hint = 'Korvan Info'
      OnClick = AboutBtnClick
    end
    object SerieSpinBtn: TSpeedButton
      Left = 4
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TSerieSpin|Anreihbares Spinelement. Funktionen kompatibel zu TTextSpin'
      OnClick = SerieSpinBtnClick
    end
    object RotLabelBtn: TSpeedButton
      Left = 33
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TRotLabel|3D-Labels rotierbar in 1grad Schritten. Rotateable in 1degree steps'
      OnClick = RotLabelBtnClick
    end
    object IniFileBtn: TSpeedButton
      Left = 62
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TIniFile|Lese und Schreiben von Windows-Inifiles'
      OnClick = IniFileBtnClick
    end
    object KeyBrdBtn: TSpeedButton
      Left = 91
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TAlphaBar|Mausbedienbare Tastatur oder Tastenstreifen'
      OnClick = KeyBrdBtnClick
    end
    object FiFoBtn: TSpeedButton
      Left = 120
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TFiFo|Textfeld mit FirstIn-FirstOut aehnlicher Funktion. Bis zu 255 Zeichen'
      OnClick = FiFoBtnClick
    end
    object NumEditBtn: TSpeedButton
      Left = 149
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TNumEdit|Integer und Float Editfeld mit Min/Max Eingabeabpruefung'
      OnClick = NumEditBtnClick
    end
    object JoyStickBtn: TSpeedButton
      Left = 178
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TJoyStick|Mausbedienbarer Joystick mit 8 Richtungen'
      OnClick = JoyStickBtnClick
    end
    object LeftRightBtn: TSpeedButton
      Left = 207
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TLeftRight|Links-Rechts Befehlstaste'
      OnClick = LeftRightBtnClick
    end
    object UpDownBtn: TSpeedButton
      Left = 236
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TUpDown|Auf-Abwaerts Befehlstaste'
      OnClick = UpDownBtnClick
    end
    object GaugeBtn: TSpeedButton
      Left = 265
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TGaugeGp|TGaugeGp : Universal Gauge in Prozent'
      OnClick = GaugeBtnClick
    end
    object GlyphBtn: TSpeedButton
      Left = 294
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TMultiGlyph|TMultiGlyph: Show multiple Glyphs up to 32, also animated'
      OnClick = GlyphBtnClick
    end
    object GameBtn: TSpeedButton
      Left = 323
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TGamePort'#13'Joystick'#13'Interface|TGamePort: Gameport Controller und Interface'
      OnClick = GameBtnClick
    end
    object ComPortBtn: TSpeedButton
      Left = 352
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TComPort|Dialog zum Einstellen, Senden und Empfangen der seriellen Schnittstellen. '
      OnClick = ComPortBtnClick
    end
    object StrokeBtn: TSpeedButton
      Left = 381
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TStroke|Bevel/Schild mit Vektorzeichensatz, beliebig dreh, spiegel und zoombar'
      OnClick = StrokeBtnClick
    end
    object PlaySoundBtn: TSpeedButton
      Left = 410
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TPlaySound|Einfache Komponente zur Ausgabe von Sprach- und Musikkonserven. Ausgabe von Warnungen etc. Benötigt SoundBlaster o.ä. '
      OnClick = PlaySoundBtnClick
    end
    object SmartTimeBtn: TSpeedButton
      Left = 439
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TSmartTimer|TSmartTimer fast beliebige Anzahl installierbarer Timer'
      OnClick = SmartTimeBtnClick
    end
    object RollFormBtn: TSpeedButton
      Left = 468
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TRollForm'#13'TRollBar|TRollForm: Formular Roller. TRollBar: Component-Roller. '
      OnClick = RollFormBtnClick
    end
    object SysInfBtn: TSpeedButton
      Left = 497
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TSysInfo|TSysInfo System Information'
      OnClick = SysInfBtnClick
    end
    object ShadeBtn: TSpeedButton
      Left = 526
      Top = 36
      Width = 30
      Height = 30
      OnClick = ShadeBtnClick
    end
    object CtrlTimBtn: TSpeedButton
      Left = 555
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TCtrlTimer|TCtrlTimer programmierbare Zeitschaltuhr'
      OnClick = CtrlTimBtnClick
    end
    object BoxLineBtn: TSpeedButton
      Left = 585
      Top = 36
      Width = 30
      Height = 30
      Hint = 'TBoxLine|TBoxLine'
      OnClick = BoxLineBtnClick
    end
    object ExitBtn: TSpeedButton
      Left = 623
      Top = 36
      Width = 30
      Height = 30
      Hint = 'Beenden|'
      OnClick = ExitItemClick
    end
  end
  object StatusBar: TPanel
    Left = 0
    Top = 581
    Width = 800
    Height = 19
    Align = alBottom
    Alignment = taLeftJustify
    Caption = 'StatusBar'
    Font.Name = 'Arial'
    Font.Height = -11
  end
  object Panel1: TPanel
    Left = 0
    Top = 75
    Width = 125
    Height = 47
    object Label1: TLabel
      Left = 3
      Top = 2
      Width = 48
      Height = 14
      Caption = 'SysMem  :'
      Font.Name = 'Arial'
      Font.Height = -11
    end
    object MemTot: TLabel
      Left = 50
      Top = 2
      Width = 72
      Height = 14
      AutoSize = False
      Alignment = taRightJustify
      Caption = '%'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Color = clRed
    end
    object Label2: TLabel
      Left = 3
      Top = 16
      Width = 48
      Height = 14
      Caption = 'FreeMem :'
      Font.Name = 'Arial'
      Font.Height = -11
    end
    object MemFree: TLabel
      Left = 50
      Top = 16
      Width = 72
      Height = 14
      AutoSize = False
      Alignment = taRightJustify
      Caption = '%'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Color = clRed
    end
    object Label3: TLabel
      Left = 3
      Top = 30
      Width = 48
      Height = 14
      Caption = 'MemUsed:'
      Font.Name = 'Arial'
      Font.Height = -11
    end
    object MemUsed: TLabel
      Left = 50
      Top = 30
      Width = 72
      Height = 14
      AutoSize = False
      Alignment = taRightJustify
      Caption = '%'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Color = clRed
    end
  end
  object LedCheck1: TLedCheck
    Left = 4
    Top = 128
    Width = 100
    Height = 20
    CheckMode = lcCheckBox
    Caption = 'german'
    Caption1 = 'english'
    LedShape = ledCircle
    LedSize = 8
    LedCol = clRed
    CaptPos = orRight
    Checked = False
    onClick = LedCheck1Click
  end
  object SysInfo: TSysInfo
    CheckDrive = False
  end
  object SmartTimer: TSmartTimer
    Time = 1000
    TimerMode = tmTicking
    Cycles = 0
    TimerEvent = SmartTimerTimerEvent
  end
  object PlaySound: TPlaySound
    WaveFile = 'dog1.wav'
    PlayState = psStopped
    RepDelay = 2.0
  end
end
