// The package Vorn_Delphi7: its identity and units, as the IDE loads them.
#pragma once

namespace vorn {

// Unit Form_VornPalette's initialization and finalization: the one palette window.
void FormVornPalette_Initialization();
void FormVornPalette_Finalization();
// The package's registration procedure; all set-up happens at unit initialization.
void Register();

} // namespace vorn
