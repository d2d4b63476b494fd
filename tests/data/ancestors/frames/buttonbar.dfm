object ButtonBar: TButtonBar
  Left = 0
  Top = 0
  Width = 200
  Height = 40
  TabOrder = 0
  object OkButton: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
    TabOrder = 0
  end
  object CancelButton: TButton
    Left = 90
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Cancel'
    TabOrder = 1
  end
end
