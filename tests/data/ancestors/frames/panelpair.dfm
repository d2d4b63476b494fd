object PanelPair: TPanelPair
  Width = 420
  Height = 100
  inline LeftBar: TButtonBar
    Left = 0
    Top = 0
  end
  inline RightBar: TButtonBar
    Left = 210
    Top = 0
    inherited OkButton: TButton
      Caption = 'Apply'
    end
  end
end
