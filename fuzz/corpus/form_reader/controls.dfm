object F: TForm
  BorderStyle = bsToolWindow
  object Memo: TMemo
    Lines.Strings = (
      'first'
      'second')
    Anchors = [akLeft, akTop, akRight]
  end
  object CheckBox_Hide: TCheckBox
    Caption = 'Hide'
    Checked = True
  end
  object ComboBox: TComboBox
    Style = csDropDownList
    Items.Strings = ( 'a' 'b' )
  end
  object Label1: TLabel
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Tag = $FF
  end
end
