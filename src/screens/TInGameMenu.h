#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/TEkran.h"

class ScreenContext;
class TGui;
class TMainGame;
class TOptions;

// The pause menu. Over a level in play: "RESTART", "RESUME", "OPTIONS" and "MAINMENU", the game
// moving behind it while its clock stands still. Over another screen (the tree screen) the
// same menu without the restart. Escape resumes.
class TInGameMenu : public TEkran {
 public:
  int toExit = 0;

  // screen: the frame and GUI services; game: the level drawn behind; options: the dialog
  // the menu opens. All outlive the menu.
  TInGameMenu(ScreenContext& screen, TMainGame& game, TOptions& options);

  void setup() override;
  virtual void _drawBack();
  virtual void _updateBack();
  virtual void prepare();
  // Over the level. Runs until the menu has faded out after a choice: "RESUME", "RESTART" or
  // "MAIN-MENU".
  virtual std::string mainLoop();
  // Over `behind`, which keeps moving through `updateBehind`: "RESUME" or "MAIN-MENU".
  std::string pauseOver(TEkran& behind, std::function<void()> updateBehind);
  virtual void _controlGUI();
  virtual void _controlKEYBOARD();
  virtual void goOptions();

  void update() override;
  void draw() override;

 private:
  std::string run();
  void choose(const std::string& choice);
  bool chosen() const { return dAlpha == 0.0f; }
  ScreenContext& screen_;
  TMainGame& game_;
  TOptions& options_;
  std::shared_ptr<TGui> levelGui_, otherGui_;
  // What is behind while the menu runs: the level, or the screen given to pauseOver.
  std::function<void()> drawBehind_, updateBehind_;
  bool optionsOpen_ = false;
};
