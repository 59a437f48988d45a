object Form_Vorn_About: TForm_Vorn_About
  Left = 450
  Top = 345
  BorderStyle = bsNone
  Caption = 'What are you looking at?'
  ClientHeight = 129
  ClientWidth = 328
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  Visible = False
  object Bevel_Edge: TBevel
    Left = 0
    Top = 0
    Width = 328
    Height = 129
    Align = alClient
    Style = bsRaised
  end
  object Bevel_About: TBevel
    Left = 8
    Top = 40
    Width = 313
    Height = 79
  end
  object Label_TitleAbout: TLabel
    Left = 18
    Top = 11
    Width = 201
    Height = 20
    Alignment = taCenter
    AutoSize = False
    Caption = 'Vorn Palette 7.1.0.149'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clNavy
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label_AboutBody: TLabel
    Left = 10
    Top = 45
    Width = 308
    Height = 55
    Alignment = taCenter
    AutoSize = False
    Caption = 
      'Vorn Palette for Delphi 7, made by Quessel.'#13#10'Updates are published on the Quessel w' +
      'eb site.'#13#10#13#10'Thanks to three people whose work inspired it.'
  end
  object Image_Logo: TImage
    Left = 240
    Top = 4
    Width = 81
    Height = 33
    Picture = 'logo.jpg'
    Stretch = True
    OnClick = Image_LogoClick
  end
  object Label_Instructions: TLabel
    Left = 16
    Top = 105
    Width = 297
    Height = 13
    Alignment = taCenter
    AutoSize = False
    Caption = 'Click the Quessel logo to exit.'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -9
    Font.Name = 'Small Fonts'
    Font.Style = []
    ParentFont = False
  end
end
