// Buttons that name what they do: the mode question's two choices, the options dialog's play
// mode, and the tree screen's menu button, a twin of the one on the main game's top bar.
#include "core/Registry.h"
#include "gui/ButtonArt.h"

namespace {

using assetgen::gui::PillColor;
using assetgen::gui::savePillSheet;

void makeModeChoices(assetgen::Output& out) {
  savePillSheet(out, "gfx/gui/pickMode/relaxed.png", 190, 54, PillColor::Blue, 4, "RELAXED");
  savePillSheet(out, "gfx/gui/pickMode/timed.png", 190, 54, PillColor::Red, 4, "TIMED");
}
ASSETGEN_REGISTER("mode choice buttons", makeModeChoices);

// The options dialog's play row: the button names the player's mode; a click changes it.
void makeOptionsModeButtons(assetgen::Output& out) {
  savePillSheet(out, "gfx/gui/options/relaxed.png", 150, 46, PillColor::Blue, 4, "RELAXED");
  savePillSheet(out, "gfx/gui/options/timed.png", 150, 46, PillColor::Blue, 4, "TIMED");
}
ASSETGEN_REGISTER("options mode buttons", makeOptionsModeButtons);

void makeTreeMenuButton(assetgen::Output& out) {
  savePillSheet(out, "gfx/gui/treeScreen/menu.png", 96, 40, PillColor::Blue, 4, "MENU");
}
ASSETGEN_REGISTER("tree screen menu button", makeTreeMenuButton);

}  // namespace
