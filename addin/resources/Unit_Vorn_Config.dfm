object Form_VornConfig: TForm_VornConfig
  Left = 300
  Top = 150
  BorderStyle = bsDialog
  Caption = 'Vorn Palette Settings'
  ClientHeight = 466
  ClientWidth = 444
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
  OnDestroy = FormDestroy
  OnShow = FormShow
  object PageControl: TPageControl
    Left = 0
    Top = 0
    Width = 444
    Height = 425
    ActivePage = TabSheet_Grouping
    Align = alClient
    Style = tsFlatButtons
    TabOrder = 0
    object TabSheet_General: TTabSheet
      Caption = 'General Settings'
      object GroupBox_Visuals: TGroupBox
        Left = 8
        Top = 16
        Width = 417
        Height = 129
        Caption = 'Visual Settings'
        TabOrder = 0
        object CheckBox_HideDPalette: TCheckBox
          Left = 16
          Top = 24
          Width = 193
          Height = 17
          Caption = 'Hide the Delphi component palette.'
          TabOrder = 0
          OnClick = CheckBox_HideDPaletteClick
        end
        object CheckBox_HideCombo: TCheckBox
          Left = 16
          Top = 48
          Width = 385
          Height = 17
          Caption = 'Hide the component pages combo box.'
          TabOrder = 1
        end
        object CheckBox_HideHints: TCheckBox
          Left = 16
          Top = 72
          Width = 385
          Height = 17
          Caption = 'Hide component hints.'
          TabOrder = 2
        end
        object CheckBox_ShowSearch: TCheckBox
          Left = 16
          Top = 96
          Width = 385
          Height = 17
          Caption = 'Show the tool search box.'
          TabOrder = 3
        end
      end
    end
    object TabSheet_Grouping: TTabSheet
      Caption = 'Grouping'
      object Label_Groups: TLabel
        Left = 200
        Top = 0
        Width = 34
        Height = 13
        Caption = 'Groups'
      end
      object Label_NewGroup: TLabel
        Left = 0
        Top = 0
        Width = 51
        Height = 13
        Caption = 'NewGroup'
      end
      object SpeedButton_AddNew: TSpeedButton
        Left = 0
        Top = 40
        Width = 95
        Height = 22
        Caption = '&Add Group'
        Enabled = False
        Flat = True
        OnClick = SpeedButton_AddNewClick
      end
      object SpeedButton_DeleteSelected: TSpeedButton
        Left = 99
        Top = 40
        Width = 95
        Height = 22
        Caption = '&Delete Selected'
        Flat = True
        OnClick = SpeedButton_DeleteSelectedClick
      end
      object ValueListEditor_Groups: TValueListEditor
        Left = 0
        Top = 128
        Width = 436
        Height = 266
        Align = alBottom
        KeyOptions = []
        TabOrder = 2
        TitleCaptions.Strings = (
          'Palette Page'
          'Group')
        OnGetPickList = ValueListEditor_GroupsGetPickList
        ColWidths.Strings = (
          '200'
          '230')
      end
      object ListBox_Groups: TListBox
        Left = 200
        Top = 16
        Width = 233
        Height = 105
        ItemHeight = 13
        Sorted = True
        TabOrder = 1
      end
      object Edit_NewGroup: TEdit
        Left = 0
        Top = 16
        Width = 193
        Height = 21
        TabOrder = 0
        OnChange = Edit_NewGroupChange
      end
    end
  end
  object Panel_Bottom: TPanel
    Left = 0
    Top = 425
    Width = 444
    Height = 41
    Align = alBottom
    BevelOuter = bvLowered
    TabOrder = 1
    object SpeedButton_Cancel: TSpeedButton
      Left = 360
      Top = 8
      Width = 79
      Height = 25
      Caption = '&Cancel'
      Flat = True
      OnClick = SpeedButton_CancelClick
    end
    object SpeedButton_OK: TSpeedButton
      Left = 277
      Top = 8
      Width = 79
      Height = 25
      Caption = '&OK'
      Flat = True
      OnClick = SpeedButton_OKClick
    end
  end
end
