inherited VornPalette: TVornPalette
  Left = 581
  Top = 64
  ClientHeight = 616
  ClientWidth = 231
  Caption = 'Vorn Palette'
  Position = poScreenCenter
  Visible = False
  OnShow = FormShow
  object Memo_Log: TMemo
    Left = 0
    Top = 597
    Width = 231
    Height = 0
    Align = alBottom
    BevelInner = bvLowered
    BevelKind = bkSoft
    BorderStyle = bsNone
    Color = clBtnFace
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 0
  end
  object Panel_Top: TPanel
    Left = 0
    Top = 0
    Width = 231
    Height = 64
    Align = alTop
    BevelOuter = bvNone
    ParentShowHint = False
    ShowHint = True
    TabOrder = 1
    object Image_Lock: TImage
      Left = 30
      Top = 3
      Width = 32
      Height = 32
      Picture = 'lock.png'
      Stretch = True
      Transparent = True
      Visible = False
    end
    object SpeedButton_LastComponent: TSpeedButton
      Left = 32
      Top = 5
      Width = 28
      Height = 28
      Flat = True
      GroupIndex = 1
      OnClick = SpeedButton_LastComponentClick
    end
    object SpeedButton_Selector: TSpeedButton
      Left = 0
      Top = 5
      Width = 28
      Height = 28
      Hint = 'Selector'
      Flat = True
      GroupIndex = 1
      Down = True
      Glyph = 'selector.png'
      OnClick = SpeedButton_SelectorClick
    end
    object SpeedButton_Refresh: TSpeedButton
      Left = 72
      Top = 5
      Width = 28
      Height = 28
      Hint = 'Synchronize with Delphi IDE'
      Flat = True
      Glyph = 'refresh.png'
      OnClick = SpeedButton_RefreshClick
    end
    object SpeedButton_ToggleLog: TSpeedButton
      Left = 200
      Top = 5
      Width = 28
      Height = 28
      Hint = 'Toggle Debug Log'
      AllowAllUp = True
      Flat = True
      GroupIndex = 3
      Glyph = 'log.png'
      OnClick = SpeedButton_ToggleLogClick
    end
    object SpeedButton_About: TSpeedButton
      Left = 168
      Top = 5
      Width = 28
      Height = 28
      Hint = 'About'
      Flat = True
      Glyph = 'about.png'
      OnClick = SpeedButton_AboutClick
    end
    object Bevel_Div: TBevel
      Left = 65
      Top = 5
      Width = 5
      Height = 28
      Shape = bsLeftLine
    end
    object Image_Frame: TImage
      Left = 32
      Top = 68
      Width = 24
      Height = 24
      Picture = 'frame.png'
      Visible = False
    end
    object Image_Buffer: TImage
      Left = 0
      Top = 64
      Width = 24
      Height = 24
      Visible = False
    end
    object SpeedButton_Config: TSpeedButton
      Left = 136
      Top = 5
      Width = 28
      Height = 28
      Hint = 'Open Configuration Dialog'
      Flat = True
      Glyph = 'config.png'
      OnClick = SpeedButton_ConfigClick
    end
    object SpeedButton_Tree: TSpeedButton
      Left = 104
      Top = 5
      Width = 28
      Height = 28
      Hint = 'Click for the component tree'
      Flat = True
      Glyph = 'tree.png'
      OnClick = SpeedButton_TreeClick
    end
    object ComboBox_Tabs: TComboBox
      Left = 0
      Top = 38
      Width = 232
      Height = 21
      Hint = 'Tab Selector'
      Style = csDropDownList
      Anchors = [akLeft, akTop, akRight]
      ItemHeight = 13
      TabOrder = 0
      OnChange = ComboBox_TabsChange
      OnDropDown = ComboBox_TabsDropDown
    end
    object Edit_Search: TEdit
      Left = 0
      Top = 64
      Width = 231
      Height = 21
      Hint = 'Find a tool on any page'
      Anchors = [akLeft, akTop, akRight]
      TabOrder = 1
      Visible = False
      OnChange = Edit_SearchChange
      OnKeyDown = Edit_SearchKeyDown
    end
  end
  object ScrollBox: TScrollBox
    Left = 0
    Top = 64
    Width = 231
    Height = 533
    Align = alClient
    AutoScroll = False
    BevelInner = bvLowered
    BevelKind = bkSoft
    BorderStyle = bsNone
    TabOrder = 2
    OnMouseMove = Panel_ButtonsMouseMove
    object Panel_Buttons: TPanel
      Left = 0
      Top = 0
      Width = 227
      Height = 49
      Align = alTop
      BevelOuter = bvNone
      ParentShowHint = False
      ShowHint = True
      OnMouseMove = Panel_ButtonsMouseMove
      OnResize = Panel_ButtonsResize
    end
  end
  object StatusBar_Vorn: TStatusBar
    Left = 0
    Top = 597
    Width = 231
    Height = 19
    Align = alBottom
    SimplePanel = True
    SizeGrip = False
  end
  object Timer_Refresh: TTimer
    Enabled = False
    Interval = 250
    OnTimer = Timer_RefreshTimer
  end
  object PopupMenu_Pages: TPopupMenu
  end
end
