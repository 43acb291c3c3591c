#pragma once
#include <string>

#include "tree/ITreeMenu.h"

class TInGameMenu;

// The tree screen's pause menu: the in-game menu, shown over the tree without its restart.
class TTreePauseMenu : public ITreeMenu {
 public:
  explicit TTreePauseMenu(TInGameMenu& menu) : menu_(menu) {}

  std::string pauseMenu(TTreeScreen& tree) override;

 private:
  TInGameMenu& menu_;
};
