/*
 * Supplies the text of the built-in demonstration, to be read and carried out like a script from
 * elsewhere. The script builds up state as it goes: it writes the settings before the window is
 * first shown, opens a designer before the first drop, and opens a dialog before the commands that
 * work in it. Later steps lean on earlier ones, so lines cannot be moved freely. The run stops at
 * the first script error, so a single command that no longer fits the palette or a dialog cuts the
 * demonstration short.
 */
#include "Demo.h"

namespace vornide {

// The text is built on the first call and shared by later ones. Callers get a reference to a
// constant, so they must copy the text if they want to change it, and the reference stays good
// until the program's static objects are destroyed.
const std::string& DemoScript() {
    // A raw string, so quotes and line ends stand as they are, but a closing parenthesis followed
    // directly by a quote would end it early. Notes put inside would become script text. Numbers
    // in the narration must agree with the data: the GROUP section assigns 5 pages to Everyday, 9
    // to Data, 8 to Web, 5 to Network and 5 to Legacy, which makes the thirty-two pages and five
    // groups it speaks of. The picks go by page name while dialog.rows.0 and dialog.rows.13 go by
    // position, so a new page order would show other rows.
    static const std::string script = R"(# The demonstration, run as any script is.
echo "The IDE has started with the palette of a default installation and loaded the package"
echo "Vorn_Delphi7. Its palette has these pages:"
show ide.pages
show package.loaded
echo ""
echo "Thirty-two pages are many to look through. The palette window files them under groups of"
echo "the user's own, kept in the settings file vorn.ini beside the IDE's executable: section"
echo "GROUP names a group for each page, and Groups in section HEADER lists the groups the"
echo "configuration dialog offers. The demonstration writes such a file first:"
edit-ini [HEADER] Groups=Everyday,Data,Web,Network,Legacy [GROUP] Standard=Everyday Additional=Everyday Win32=Everyday System=Everyday Dialogs=Everyday "Data Access=Data" "Data Controls=Data" dbExpress=Data DataSnap=Data BDE=Data ADO=Data InterBase=Data "Decision Cube=Data" Rave=Data WebServices=Web InternetExpress=Web Internet=Web WebSnap=Web "IW Standard=Web" "IW Data=Web" "IW Client Side=Web" "IW Control=Web" "Indy Clients=Network" "Indy Servers=Network" "Indy Intercepts=Network" "Indy I/O Handlers=Network" "Indy Misc=Network" "Win 3.1=Legacy" Samples=Legacy ActiveX=Legacy COM+=Legacy Servers=Legacy
ini
wait 2000
echo ""
echo "The package added its item to the IDE's View menu, just above the object tree view:"
show ide.viewMenu
wait 2000

echo ""
echo "Choosing View > Vorn Palette shows the palette window."
ide-menu View
demo-picture 00-view-menu screen
view
wait 1000
demo-picture 01-palette-window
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
demo-picture 02-standard-page screen
wait 3000

echo ""
echo "Choosing the page Additional in the list brings the IDE's palette to that page too."
select-page Additional
wait 1000
show ide.tabIndex
show window.buttons.0.hint
demo-picture 03-additional-page ide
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
drop 24 24
wait 1000
show ide.designers.0.components
echo "After the drop the window returns the IDE's palette to its selector:"
show ide.selectedTool
wait 3000

echo ""
echo "With Shift held, the tool stays chosen: TLabel is dropped three times in a row."
release TLabel shift
show window.lockVisible
demo-picture 04-shift-lock
drop 24 64
wait 1000
drop 24 88
wait 1000
drop 24 112
wait 1000
show ide.designers.0.components
demo-picture 04-three-labels screen
show ide.selectedTool
echo "The selector button ends the lock."
click SpeedButton_Selector
wait 1000
show ide.selectedTool
wait 3000

echo ""
echo "The Tree button opens the page menu: the thirty-two pages folded into five groups, each"
echo "group in the place of its first page, with its pages in the IDE's order."
show window.pageMenu.0.caption
show window.pageMenu.1.caption
show window.pageMenu.2.caption
show window.pageMenu.3.caption
show window.pageMenu.4.caption
echo "Choosing Data > dbExpress in the page menu shows that page:"
menu Data dbExpress
wait 1000
show window.pageList.itemIndex
show window.buttons.0.hint
demo-picture 05-dbexpress-page
wait 3000

echo ""
echo "The configuration dialog changes the groups. A group named Favourites is made, and the"
echo "pages Standard and Internet are put into it."
click SpeedButton_Config
tab TabSheet_Grouping
type Edit_NewGroup Favourites
click SpeedButton_AddNew
show dialog.groups
echo "Each page's group is chosen from the pick list of its row:"
pick Standard
show dialog.pickList.items
demo-picture 06-pick-list screen
pick Standard Favourites
pick Internet Favourites
show dialog.rows.0
show dialog.rows.13
demo-picture 06-configuration-dialog dialog
wait 2000
echo "OK closes the dialog and saves the groups in vorn.ini."
click SpeedButton_OK
wait 1000
echo "The page menu now holds Favourites, in the place of its first page, with its pages:"
show window.pageMenu.0.caption
show window.pageMenu.0.items.0.caption
show window.pageMenu.0.items.1.caption
echo "Choosing Favourites > Internet in the page menu shows that page."
menu Favourites Internet
wait 1000
show window.pageList.itemIndex
wait 3000

echo ""
echo "The about box shows the product title; clicking the logo closes it."
click SpeedButton_About
show dialog.title
demo-picture 07-about-box dialog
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
    // The script closes both dialogs it opens and ends with quit; input that ran out inside an
    // open dialog would be a script error.
    return script;
}

} // namespace vornide
