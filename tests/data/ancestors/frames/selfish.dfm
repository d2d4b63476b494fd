object Selfish: TSelfish
  Width = 100
  Height = 50
  inline Inner: TSelfish
    Left = 4
    Top = 4
  end
end
