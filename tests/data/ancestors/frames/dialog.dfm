object Dialog: TDialog
  Left = 0
  Top = 0
  Caption = 'Dialog'
  ClientHeight = 200
  ClientWidth = 300
  object Title: TLabel
    Left = 8
    Top = 8
    Width = 30
    Height = 15
    Caption = 'Title'
  end
  inline TopBar: TButtonBar
    Left = 8
    Top = 40
    TabOrder = 0
    inherited OkButton: TButton
      Caption = 'Save'
    end
  end
  inline BottomBar: TButtonBar
    Left = 8
    Top = 120
    Width = 280
    TabOrder = 1
    object HelpButton: TButton
      Left = 180
      Top = 8
      Width = 75
      Height = 25
      Caption = 'Help'
      TabOrder = 2
    end
  end
end
