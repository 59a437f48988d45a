#include "Demo.h"

namespace vornide {

const std::string& DemoScript() {
    static const std::string script = R"(# The demonstration, run as any script is.
echo "The IDE has started and loaded the package Vorn_Delphi7."
show package.loaded
echo "The package added its item to the IDE's View menu, just above the object tree view:"
show ide.viewMenu
wait 2000

echo ""
echo "Choosing View > Vorn Palette shows the palette window."
view
wait 1000
show window.visible
echo "Its page list holds the pages of the IDE's palette, in the IDE's order:"
show window.pageList.items
echo "The grid fills when a page is chosen. Choosing Standard in the page list gives a button"
echo "for each tool of that page, with the picture the IDE itself paints for it:"
select-page Standard
wait 1000
show window.buttons.1.hint
show window.buttons.1.glyph.blank
show window.buttons.1.left
wait 3000

echo ""
echo "Choosing the page Additional in the list brings the IDE's palette to that page too."
select-page Additional
wait 1000
show ide.tabIndex
show window.buttons.0.hint
wait 3000

echo ""
echo "A form designer opens in the IDE; the window follows it."
designer open TForm1
wait 1000
select-page Standard
wait 1000
echo "Releasing the mouse over the TButton button selects that tool in the IDE's palette,"
release TButton
show ide.selectedTool
echo "so that a click on the designer drops a button there."
drop
wait 1000
show ide.designers.0.components
echo "After the drop the window returns the IDE's palette to its selector:"
show ide.selectedTool
wait 3000

echo ""
echo "With Shift held, the tool stays chosen: TLabel is dropped three times in a row."
release TLabel shift
show window.lockVisible
drop
wait 1000
drop
wait 1000
drop
wait 1000
show ide.designers.0.components
show ide.selectedTool
echo "The selector button ends the lock."
click SpeedButton_Selector
wait 1000
show ide.selectedTool
wait 3000

echo ""
echo "The configuration dialog folds the pages into groups. A group named Everyday is made,"
echo "and the pages Standard and Additional are put into it."
click SpeedButton_Config
tab TabSheet_Grouping
type Edit_NewGroup Everyday
click SpeedButton_AddNew
show dialog.groups
pick Standard Everyday
pick Additional Everyday
show dialog.rows.0
show dialog.rows.1
wait 2000
echo "OK closes the dialog and saves the groups in vorn.ini."
click SpeedButton_OK
wait 1000
echo "The page menu now holds the group with its pages:"
show window.pageMenu.0.caption
show window.pageMenu.0.items.0.caption
show window.pageMenu.0.items.1.caption
echo "Choosing Everyday > Additional in the page menu shows that page."
menu Everyday Additional
wait 1000
show window.pageList.itemIndex
wait 3000

echo ""
echo "The about box shows the product title; clicking the logo closes it."
click SpeedButton_About
show dialog.title
wait 2000
click Image_Logo
show dialog
wait 3000

echo ""
echo "The settings file the window keeps:"
ini
wait 20000
echo ""
echo "Quitting the IDE unloads the package; the window writes its flags on the way out."
echo "Goodbye."
quit
)";
    return script;
}

} // namespace vornide
