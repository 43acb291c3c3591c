#pragma once
#include <string>

class TTreeScreen;

// The pause menu over the tree screen: the way off it other than the next level.
class ITreeMenu {
 public:
  virtual ~ITreeMenu() = default;
  // Runs the menu over the tree screen: "RESUME" or "MAIN-MENU".
  virtual std::string pauseMenu(TTreeScreen& tree) = 0;
};
