/*
 * Runs the pause menu's frame loop over whatever is behind it. mainLoop puts the level behind with
 * levelGui_, and pauseOver puts a given screen behind with otherGui_, restoring levelGui_
 * afterwards. Both go through run, which fades the menu in and loops until a choice has set dAlpha
 * to 0 and alpha has also reached 0. A zero dAlpha is also what chosen() reads, so after the first
 * choice the loop only fades out. drawBehind_ and updateBehind_ live only for one run.
 */
#include "screens/TInGameMenu.h"

#include "datafile/AssetNames.h"
#include "gui/ScreenContext.h"
#include "gui/TGui.h"
#include "match3/TMainGame.h"
#include "platform/platform.h"
#include "player/TOptions.h"

TInGameMenu::TInGameMenu(ScreenContext& screen, TMainGame& game, TOptions& options)
    : TEkran(screen), screen_(screen), game_(game), options_(options) {
  id = "InGameMenu";
}

// Both GUIs are loaded at once; Gui starts as the level one, and mainLoop and pauseOver switch it.
void TInGameMenu::setup() {
  levelGui_ = loadGui(assets::GUI_IN_GAME_MENU, screen_);
  otherGui_ = loadGui(assets::GUI_TREE_MENU, screen_);
  Gui = levelGui_;
}

void TInGameMenu::prepare() {
  if (!levelGui_) setup();
  toExit = 0;
  // The menu fades in from invisible; "RESUME" stands unless a click or Escape replaces it.
  dAlpha = 1.0f;
  alpha = 0.0f;
  wynik = "RESUME";
}

std::string TInGameMenu::mainLoop() {
  if (!levelGui_) setup();
  Gui = levelGui_;
  drawBehind_ = [this] { game_.draw(); };
  updateBehind_ = [this] { game_._updateFromOtherScreen(); };
  return run();
}

std::string TInGameMenu::pauseOver(TEkran& behind, std::function<void()> updateBehind) {
  if (!levelGui_) setup();
  Gui = otherGui_;
  // Captures `behind` by reference, so run must clear it before returning.
  drawBehind_ = [&behind] { behind.draw(); };
  updateBehind_ = std::move(updateBehind);
  std::string choice = run();
  // Puts the level GUI back so Gui is not left on the other screen's buttons.
  Gui = levelGui_;
  return choice;
}

std::string TInGameMenu::run() {
  prepare();
  do {
    platform::Cls();
    update();
    draw();
    platform::Flip(-1);
    _controlGUI();
    _controlKEYBOARD();
  } while (alpha != 0.0f || dAlpha != 0.0f);
  // Cleared so no lambda holding the level or the given screen is called after the menu has
  // closed.
  drawBehind_ = nullptr;
  updateBehind_ = nullptr;
  return wynik;
}

void TInGameMenu::choose(const std::string& choice) {
  wynik = choice;
  // Zero dAlpha both ends input handling (chosen) and lets the loop stop once alpha is 0.
  dAlpha = 0.0f;
}

void TInGameMenu::_controlGUI() {
  // Once a choice is made the menu only fades: a second click cannot change it.
  if (chosen() || !Gui) return;
  if (Gui->clickedItem("RESTART")) {
    choose("RESTART");
  } else if (Gui->clickedItem("RESUME")) {
    choose("RESUME");
  } else if (Gui->clickedItem("OPTIONS")) {
    goOptions();
  } else if (Gui->clickedItem("MAINMENU")) {
    choose("MAIN-MENU");
  }
}

void TInGameMenu::_controlKEYBOARD() {
  if (platform::KeyHit(platform::key::ESCAPE) && !chosen()) choose("RESUME");
}

void TInGameMenu::goOptions() {
  // The dialog's frosted panel would show this menu's buttons through it: only what is behind
  // the menu stays drawn meanwhile.
  optionsOpen_ = true;
  // The options dialog draws this menu behind it and keeps the backdrop moving through
  // _updateBack.
  options_.mainLoop(this, [this] { _updateBack(); });
  optionsOpen_ = false;
  // The Escape that closed the dialog must not close the menu as well.
  platform::FlushKeys();
}

void TInGameMenu::update() {
  updateCommon();
  _updateBack();
  _updateAlpha();
  _updateGui();
}

void TInGameMenu::_updateBack() {
  if (updateBehind_) updateBehind_();
}

void TInGameMenu::draw() {
  _drawBack();
  if (!optionsOpen_) _drawGui();
  _drawMouse();
}

void TInGameMenu::_drawBack() {
  if (drawBehind_) drawBehind_();
  // Leaves the drawing state for the menu's own GUI: its fade alpha, white, no scale or rotation.
  platform::SetScale(1, 1);
  platform::SetAlpha(alpha);
  platform::SetColor(255, 255, 255);
  platform::SetRotation(0);
}
