object Form1: TForm
  Left = 10
  Top = 20
  Caption = 'It''s '#39'here'#13#10 +
    'and on'
  Color = clBtnFace
  object Panel_Top: TPanel
    Align = alTop
    Height = 41
    object SpeedButton_OK: TSpeedButton
      Left = 4
      Hint = 'OK'
      Flat = True
    end
  end
  object ScrollBox: TScrollBox
    Align = alClient
    AutoScroll = False
    VertScrollBar.Range = 132
  end
end
