#include "screens/TTreePauseMenu.h"

#include "screens/TInGameMenu.h"
#include "tree/TTreeScreen.h"

std::string TTreePauseMenu::pauseMenu(TTreeScreen& tree) {
  // The scenery keeps moving behind the menu; the shop and the hand wait.
  return menu_.pauseOver(tree, [&tree] { tree.updateFromOther(); });
}
