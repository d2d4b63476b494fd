object PorterForm: TPorterForm
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Porter'#39's test form'
  ClientHeight = 360
  ClientWidth = 480
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  KeyPreview = True
  Menu = MainMenu1
  OldCreateOrder = False
  Position = poScreenCenter
  OnCreate = FormCreate
  OnClose = FormClose
  OnCloseQuery = FormCloseQuery
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ToolBar: TPanel
    Left = 0
    Top = 0
    Width = 480
    Height = 30
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object OpenButton: TSpeedButton
      Left = 4
      Top = 4
      Width = 60
      Height = 22
      Action = OpenAction
      Flat = True
    end
    object BoldButton: TSpeedButton
      Left = 68
      Top = 4
      Width = 23
      Height = 22
      AllowAllUp = True
      Caption = 'B'
      Down = True
      GroupIndex = 1
    end
    object ItalicButton: TSpeedButton
      Left = 92
      Top = 4
      Width = 23
      Height = 22
      AllowAllUp = True
      Caption = 'I'
      GroupIndex = 2
    end
  end
  object Files: TListBox
    Left = 0
    Top = 30
    Width = 120
    Height = 311
    Align = alLeft
    ItemIndex = 0
    TabOrder = 1
    Items.Strings = (
      'readme.txt'
      'unit1.pas'
      'unit1.dfm')
  end
  object Splitter1: TSplitter
    Left = 120
    Top = 30
    Width = 3
    Height = 311
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 341
    Width = 480
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 120
      end
      item
        Width = 50
      end>
  end
  object Body: TPanel
    Left = 123
    Top = 30
    Width = 357
    Height = 311
    Align = alClient
    BevelOuter = bvLowered
    TabOrder = 3
    object NameLabel: TLabel
      Left = 12
      Top = 12
      Width = 31
      Height = 13
      Caption = '&Name:'
      FocusControl = NameEdit
    end
    object NameEdit: TEdit
      Left = 80
      Top = 8
      Width = 160
      Height = 21
      TabOrder = 0
      Text = 'unit1.pas'
    end
    object KindLabel: TLabel
      Left = 12
      Top = 40
      Width = 24
      Height = 13
      Caption = '&Kind:'
      FocusControl = KindCombo
    end
    object KindCombo: TComboBox
      Left = 80
      Top = 36
      Width = 160
      Height = 21
      Style = csDropDownList
      ItemIndex = 1
      TabOrder = 1
      Text = 'Unit'
      Items.Strings = (
        'Program'
        'Unit'
        'Package')
    end
    object Options: TGroupBox
      Left = 12
      Top = 68
      Width = 160
      Height = 84
      Caption = 'Options'
      TabOrder = 2
      object CaseBox: TCheckBox
        Left = 10
        Top = 20
        Width = 140
        Height = 17
        Caption = 'Match &case'
        Checked = True
        State = cbChecked
        TabOrder = 0
      end
      object WordBox: TCheckBox
        Left = 10
        Top = 40
        Width = 140
        Height = 17
        Caption = 'Whole words && more'
        TabOrder = 1
      end
      object Forward: TRadioButton
        Left = 10
        Top = 60
        Width = 70
        Height = 17
        Caption = 'Forward'
        Checked = True
        TabOrder = 2
        TabStop = True
      end
      object Back: TRadioButton
        Left = 80
        Top = 60
        Width = 70
        Height = 17
        Caption = 'Back'
        TabOrder = 3
      end
    end
    object Scope: TRadioGroup
      Left = 180
      Top = 68
      Width = 160
      Height = 84
      Caption = 'Scope'
      Columns = 2
      ItemIndex = 0
      Items.Strings = (
        'Global'
        'Selected'
        'Project'
        'Open files')
      TabOrder = 3
    end
    object Notes: TMemo
      Left = 12
      Top = 160
      Width = 328
      Height = 60
      Lines.Strings = (
        'Each class of the standard set, read from one file.'
        'Return clicks OK, Escape clicks Cancel.')
      PopupMenu = PopupMenu1
      ScrollBars = ssVertical
      TabOrder = 4
    end
    object Bevel1: TBevel
      Left = 12
      Top = 230
      Width = 328
      Height = 2
      Shape = bsTopLine
    end
    object Extras: TScrollBox
      Left = 12
      Top = 240
      Width = 150
      Height = 60
      TabOrder = 5
      object ExtraButton: TButton
        Left = 8
        Top = 70
        Width = 75
        Height = 25
        Caption = 'Hidden'
        TabOrder = 0
      end
    end
    object OkButton: TBitBtn
      Left = 180
      Top = 272
      Width = 75
      Height = 25
      TabOrder = 6
      Kind = bkOK
    end
    object CancelButton: TBitBtn
      Left = 264
      Top = 272
      Width = 75
      Height = 25
      TabOrder = 7
      Kind = bkCancel
    end
  end
  object MainMenu1: TMainMenu
    Left = 400
    Top = 40
    object FileMenu: TMenuItem
      Caption = '&File'
      object OpenItem: TMenuItem
        Action = OpenAction
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object ExitItem: TMenuItem
        Caption = 'E&xit'
        ShortCut = 32883
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Left = 432
    Top = 40
    object CopyItem: TMenuItem
      Caption = '&Copy'
      ShortCut = 16451
    end
  end
  object Actions: TActionList
    Images = Images
    Left = 400
    Top = 72
    object OpenAction: TAction
      Caption = '&Open'
      Hint = 'Open a file'
      ShortCut = 16463
      OnExecute = OpenExecute
    end
  end
  object Images: TImageList
    Left = 432
    Top = 72
    Bitmap = {
      494C010101000400040010001000FFFFFFFFFF10FFFFFFFFFFFFFFFF424D3600}
  end
end
