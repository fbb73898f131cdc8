object SysInfoDemo: TSysInfoDemo
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Z-VOR Korvan SysInfo Demo'
  ClientWidth = 470
  ClientHeight = 330
  Position = poScreenCenter
  OnShow = FormShow
  object SysInfo: TSysInfo
  end
  object Title1: TPanel
    Left = 16
    Top = 16
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = '  Company'
    BevelOuter = bvRaised
  end
  object NameComp: TPanel
    Left = 108
    Top = 16
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object Title2: TPanel
    Left = 16
    Top = 42
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = '  User'
    BevelOuter = bvRaised
  end
  object NameUser: TPanel
    Left = 108
    Top = 42
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object Title3: TPanel
    Left = 16
    Top = 68
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = '  WIN vers'
    BevelOuter = bvRaised
  end
  object VersWin: TPanel
    Left = 108
    Top = 68
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object Title4: TPanel
    Left = 16
    Top = 94
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = '  CPU'
    BevelOuter = bvRaised
  end
  object CpuTyp: TPanel
    Left = 108
    Top = 94
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object Title5: TPanel
    Left = 16
    Top = 120
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = 'Mem total'
    BevelOuter = bvRaised
  end
  object SysMem: TPanel
    Left = 108
    Top = 120
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object Title6: TPanel
    Left = 16
    Top = 146
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = 'Mem used'
    BevelOuter = bvRaised
  end
  object MemUsed: TPanel
    Left = 108
    Top = 146
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object Title7: TPanel
    Left = 16
    Top = 172
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = 'Mem free'
    BevelOuter = bvRaised
  end
  object MemFree: TPanel
    Left = 108
    Top = 172
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object Title8: TPanel
    Left = 16
    Top = 198
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = 'Free Disk'
    BevelOuter = bvRaised
  end
  object DiskSpace: TPanel
    Left = 108
    Top = 198
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object Title9: TPanel
    Left = 16
    Top = 224
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = 'Disk Size'
    BevelOuter = bvRaised
  end
  object DiskSize: TPanel
    Left = 108
    Top = 224
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object Title10: TPanel
    Left = 16
    Top = 250
    Width = 90
    Height = 24
    Alignment = taLeftJustify
    Caption = 'Drives'
    BevelOuter = bvRaised
  end
  object DriveCount: TPanel
    Left = 108
    Top = 250
    Width = 200
    Height = 24
    Caption = ''
    BevelOuter = bvLowered
    Color = clWhite
  end
  object DriveList: TListBox
    Left = 320
    Top = 16
    Width = 134
    Height = 256
  end
  object CloseBtn: TBitBtn
    Left = 180
    Top = 290
    Width = 110
    Height = 27
    Kind = bkClose
    Caption = 'Exit'
  end
end
