object PlaySoundDemo: TPlaySoundDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Korvan PlaySound-Demo'
  ClientWidth = 530
  ClientHeight = 270
  Position = poScreenCenter
  OnShow = FormShow
  OnClose = FormClose
  object PlaySound: TPlaySound
    WaveFile = 'rooster'
    PlayState = psStopped
    RepDelay = 2
  end
  object FileListBox: TListBox
    Left = 16
    Top = 16
    Width = 180
    Height = 200
    OnClick = FileListBoxClick
  end
  object PlayType: TRadioGroup
    Left = 210
    Top = 16
    Width = 130
    Height = 76
    Caption = 'Modus'
    Items.Strings = (
      'stop'
      'one time'
      'continuous')
    ItemIndex = 0
    OnClick = PlayTypeClick
  end
  object DelayLbl: TLabel
    Left = 210
    Top = 100
    Width = 80
    Height = 16
    Caption = 'Pause'
  end
  object DelaySelect: TTextSpin
    Left = 210
    Top = 116
    Width = 100
    Height = 30
    PosText.Strings = (
      '0.0 sec ||0.0'
      '0.3 sec ||0.3'
      '0.6 sec ||0.6'
      '1 sec ||1'
      '2 sec ||2'
      '5 sec ||5'
      '10 sec ||10'
      '20 sec ||20'
      '50 sec ||50'
      '100 sec ||100')
    Position = 4
    onChanging = DelaySelectChanging
  end
  object StartBtn: TButton
    Left = 354
    Top = 16
    Width = 74
    Height = 28
    Caption = 'START'
    OnClick = StartBtnClick
  end
  object StopBtn: TButton
    Left = 434
    Top = 16
    Width = 74
    Height = 28
    Caption = 'STOP'
    OnClick = StopBtnClick
  end
  object AchtungBtn: TButton
    Left = 354
    Top = 50
    Width = 74
    Height = 28
    Caption = 'Achtung'
    OnClick = AchtungBtnClick
  end
  object AlarmBtn: TButton
    Left = 434
    Top = 50
    Width = 74
    Height = 28
    Caption = 'Alarm'
    OnClick = AlarmBtnClick
  end
  object HeissBtn: TButton
    Left = 354
    Top = 84
    Width = 74
    Height = 28
    Caption = 'Heiss'
    OnClick = HeissBtnClick
  end
  object KaltBtn: TButton
    Left = 434
    Top = 84
    Width = 74
    Height = 28
    Caption = 'Kalt'
    OnClick = KaltBtnClick
  end
  object OffenBtn: TButton
    Left = 354
    Top = 118
    Width = 74
    Height = 28
    Caption = 'Offen'
    OnClick = OffenBtnClick
  end
  object FuellBtn: TButton
    Left = 434
    Top = 118
    Width = 74
    Height = 28
    Caption = 'Füllen'
    OnClick = FuellBtnClick
  end
  object Label1: TLabel
    Left = 210
    Top = 160
    Width = 150
    Height = 16
    Caption = 'Dieses Demo '
  end
  object Label2: TLabel
    Left = 360
    Top = 160
    Width = 150
    Height = 16
    Caption = 'Ausgabe und '
  end
  object Label3: TLabel
    Left = 210
    Top = 178
    Width = 150
    Height = 16
    Caption = 'benötigt zur korrekten'
  end
  object Label4: TLabel
    Left = 360
    Top = 178
    Width = 150
    Height = 16
    Caption = 'dient zur Sprach-'
  end
  object Label5: TLabel
    Left = 210
    Top = 196
    Width = 150
    Height = 16
    Caption = 'Funktion eine Sound-'
  end
  object Label6: TLabel
    Left = 360
    Top = 196
    Width = 150
    Height = 16
    Caption = 'Karte o.ä.'
  end
  object CloseBtn: TBitBtn
    Left = 400
    Top = 230
    Width = 110
    Height = 27
    Kind = bkClose
  end
end
