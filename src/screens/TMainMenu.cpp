/*
 * Runs the main menu. prepare loads the GUI on first use, sets the greeting, resets the fade and
 * the opening animation and starts the music. mainLoop then updates and draws each frame until a
 * fade-out begun by goOut ends. The eased progress lPer drives both the GUI's alpha and the
 * positions of its objects, while the tree screen supplies the backdrop. Without a current
 * profile, name entry replaces input handling once the menu has slid in. An idle timer starts the
 * credits.
 */
#include "screens/TMainMenu.h"

#include <cstdio>

#include "core/Globals.h"
#include "datafile/AssetNames.h"
#include "datafile/ImageLoading.h"
#include "datafile/TTxtFile.h"
#include "effects/ParticleConstructors.h"
#include "effects/TSnow.h"
#include "gui/ScreenContext.h"
#include "gui/TButton.h"
#include "gui/TGui.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "player/TGlobalSnd.h"
#include "player/TOptions.h"
#include "player/TProfileManager.h"
#include "screens/TCredits.h"
#include "screens/TPickMode.h"
#include "tree/TTreeScreen.h"

namespace {
// Where the menu's pieces rest once it has slid in; k = 1 − eased progress.
constexpr float kButtonsX = 157, kButtonsFrom = 300;
// Worked example: at k = 0.5 the manager button sits at y 575 + 50 = 625, and a plain button at x
// 157 − 150 = 7.
constexpr float kManagerY = 575, kBarY = 558, kRiseFrom = 100;
constexpr float kStripX = 48, kStripAlpha = 0.65f;
}  // namespace

TMainMenu::TMainMenu(const MainMenuServices& services)
    : TEkran(services.screen), services_(services) {
  id = "MainMenu";
}

void TMainMenu::setup() {
  const TTxtFile texts = loadTxtFile(assets::TEXT_MAIN_MENU);
  for (size_t i = 0; i < txtHello.size(); ++i) txtHello[i] = getTxt(texts, int(i) + 1);
  logo = loadCentredImageOrWarn(assets::MAIN_MENU_TITLE);
  Gui = loadGui(assets::GUI_MAIN_MENU, services_.screen);
}

void TMainMenu::resetCreditsTime() { creditsTime = platform::MilliSecs() + kIdleMs; }

// ---- Opening ---------------------------------------------------------------------------------

std::string TMainMenu::greeting() const {
  const auto& profile = services_.profiles.profile;
  return profile ? txtHello[0] + profile->name + txtHello[1] : txtHello[2];
}

void TMainMenu::_prepareProfileManagerButton() {
  auto button = Gui->getItemAs<TButton>("manager");
  if (!button) return;
  button->_txt = greeting();
  button->countDims();
}

void TMainMenu::_prepareSelf() {
  _exit = 0;
  dFade = 0;
  // Starts at fade 1 with dFade 0; mainLoop ends only when goOut has set dFade to 1 and fade has
  // climbed back to 1.
  fade = 1;
  for (int i = 0; i < 51; ++i) updateDeltaTime();
  starParticles.clear();
  x2 = kTitleX;
  y2 = kTitleY;
  resetCreditsTime();
}

void TMainMenu::_prepareAnims() {
  services_.tree.setNightTree();
  // Resetting the progress makes the buttons slide in again each time the menu opens.
  lPer = 0;
  per = 0;
}

void TMainMenu::prepare() {
  if (!Gui) setup();
  wynik = "END";
  _prepareProfileManagerButton();
  _prepareSelf();
  _prepareAnims();
  services_.sounds.playMyMusic("main menu");
}

// ---- Frame loop ------------------------------------------------------------------------------

std::string TMainMenu::mainLoop() {
  prepare();
  while (!_exit) {
    platform::Cls();
    update();
    draw();
    platform::Flip(-1);
    // Waiting for shownFully lets the menu finish sliding in before the name entry covers it.
    if (!services_.profiles.profile && shownFully()) {
      services_.profiles.createNewProfile(this, behind());
      // Refreshes the button so the greeting carries the new player's name.
      _prepareProfileManagerButton();
      resetCreditsTime();
    } else {
      _controlGUI();
      _controlKEYBOARD();
    }
    // During the fade-out the idle timer keeps being pushed back, so the credits cannot start.
    if (leaving()) resetCreditsTime();
    if (fade == 1.0f && dFade == 1.0f) _exit = 1;
  }
  return wynik;
}

void TMainMenu::update() {
  updateCommon();
  _updateGui();
  _updateGuiAlpha();
  _updateAlpha();
  updateParticles();
  _updateFade();
  _updateAnims();
  _updateBack();
  _updateCreditsTime();
}

void TMainMenu::draw() {
  _drawBack();
  drawParticles(&starParticles);
  _drawLogo();
  _drawGui();
  drawParticles();
  _drawFade();
  _drawMouse();
}

void TMainMenu::_drawBack() {
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1);
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetRotation(0);
  platform::SetScale(1, 1);
  services_.tree.drawFromOther();
  drawSnow();
}

void TMainMenu::_drawLogo() { platform::DrawImage(logo, x2, y2); }

void TMainMenu::_updateFromOtherScreen() {
  updateParticles();
  _updateAnims();
}

void TMainMenu::_updateBack() { services_.tree.updateFromOther(); }

void TMainMenu::_updateCreditsTime() {
  // Checked every frame, so the stored pointer position stays current even while the timer is
  // running.
  if (inputSinceLastLook()) resetCreditsTime();
  if (platform::MilliSecs() <= creditsTime) return;
  services_.credits.mainLoop(*this);
  resetCreditsTime();
}

bool TMainMenu::inputSinceLastLook() {
  const int x = platform::MouseX(), y = platform::MouseY();
  bool active = x != lastMouseX_ || y != lastMouseY_;
  lastMouseX_ = x;
  lastMouseY_ = y;
  // Stops at the first sign of activity; mouse buttons 1 to 3, then key codes 1 to 255.
  for (int button = 1; button <= 3 && !active; ++button) active = platform::MouseDown(button);
  // Held keys rather than hits: the menu's own keys must still find their hits.
  for (int code = 1; code < 256 && !active; ++code) active = platform::KeyDown(code);
  return active;
}

// ---- Opening animation -----------------------------------------------------------------------

void TMainMenu::_updateAnims() {
  // per grows by 0.01·delta up to 1. At per 0 the angle is 180, so lPer is 0. At per 1 the angle
  // is 90, so lPer is 1. Between them the sine climbs fast first and slowly at the end.
  per = std::min(per + 0.01f * delta, 1.0f);
  lPer = platform::Sin(90.0f + 90.0f * (1.0f - per));
  TRGB colour;
  colour.r = platform::Rand(150, 255);
  colour.g = platform::Rand(150, 255);
  colour.b = 0;
  // Every 30 ms, six sparks at random x across the logo's width, 10 to 20 pixels above its lower
  // edge.
  if (platform::MilliSecs() > partTime) {
    partTime = platform::MilliSecs() + 30;
    const int halfW = platform::ImageWidth(logo) / 2;
    const int left = int(x2 - float(halfW)), right = int(x2 + float(halfW));
    for (int i = 0; i < 6; ++i) {
      const int y = int(y2 + float(platform::ImageHeight(logo) / 2 + platform::Rand(-20, -10)));
      addSparkMoving(2, platform::Rand(left, right), y, 0, 0, platform::Rnd(0.5f, 1.0f), colour,
                     platform::LIGHTBLEND, &starParticles);
    }
  }
  updateParticles(&starParticles);
}

void TMainMenu::_updateGuiAlpha() {
  if (!Gui) return;
  const bool player = services_.profiles.profile != nullptr;
  const float k = 1.0f - lPer;
  for (const auto& object : Gui->_listaObiektow) {
    const bool animation = object->_class == GUI_ANIMATION;
    // With a player every object gets state (1, 1). Without one, only non-animation objects
    // change, to (1, 0), and animations keep theirs.
    if (player) {
      object->setState(1, 1);
    } else if (!animation) {
      object->setState(1, 0);
    }
    object->_alpha = object->_dAlpha = lPer;
    placeGuiObject(*object, k);
  }
  // The strip fades in only to 0.65 of full.
  if (auto strip = Gui->getItem("tlo")) strip->_alpha = strip->_dAlpha = kStripAlpha * lPer;
}

void TMainMenu::placeGuiObject(TGuiObject& object, float k) const {
  if (!object.dim) return;
  // Upper-casing makes the id comparison ignore letter case.
  const std::string name = platform::Upper(object._id);
  const bool animation = object._class == GUI_ANIMATION;
  if (name == "MANAGER") {
    // k = 1 − lPer: the button rises from 100 below its resting y as lPer goes to 1.
    object.dim->y = kManagerY + kRiseFrom * k;
    object.countDims();
  } else if (animation && name == "PASEK") {
    object.dim->y = kBarY + kRiseFrom * k;
  } else if (animation && name == "TLO") {
    object.dim->x = kStripX - kButtonsFrom * k;
  } else if (!animation) {
    object.dim->x = kButtonsX - kButtonsFrom * k;
    object.countDims();
  }
}

// ---- Input -----------------------------------------------------------------------------------

std::function<void()> TMainMenu::behind() {
  // Given to dialogs over the menu so the snow and the title sparks keep moving behind them.
  return [this] {
    updateSnow();
    _updateAnims();
  };
}

void TMainMenu::_controlGUI() {
  // Once a choice is made the menu only fades: a second click cannot change it.
  if (leaving() || !Gui) return;
  if (Gui->clickedItem("PLAYQUEST")) {
    goQuest();
    resetCreditsTime();
  } else if (Gui->clickedItem("SETTINGS")) {
    goSettings();
    resetCreditsTime();
  } else if (Gui->clickedItem("CREDITS")) {
    goCredits();
    resetCreditsTime();
  } else if (Gui->clickedItem("EXIT")) {
    goExit();
  } else if (Gui->clickedItem("manager")) {
    goProfileManager();
    resetCreditsTime();
  }
}

void TMainMenu::_controlKEYBOARD() {
  if (platform::KeyHit(platform::key::ESCAPE) && !leaving()) goExit();
}

void TMainMenu::goProfileManager() {
  services_.profiles.mainLoop(this, [this] {
    updateSnow();
    _updateFromOtherScreen();
  });
  // The player may have been added, renamed or switched, so the greeting is rebuilt.
  _prepareProfileManagerButton();
}

void TMainMenu::goQuest() {
  auto& profile = services_.profiles.profile;
  if (!profile) return;
  // A quest that can be resumed skips the mode question.
  if (profile->canResumeQuest()) {
    wynik = "RESUME-QUEST";
  } else {
    const int mode = services_.pickMode.mainLoop(this);
    // Escape on the question is a step back to the menu, not a choice.
    if (mode == TPickMode::kBack) return;
    wynik = "NEW-QUEST";
    std::printf("PICKED MODE : %d\n", mode);
    std::fflush(stdout);
    // The chosen mode is stored on the profile before the menu fades out.
    profile->mode = mode;
  }
  goOut();
}

void TMainMenu::goSettings() { services_.options.mainLoop(this, behind()); }

void TMainMenu::goCredits() { services_.credits.mainLoop(*this); }

void TMainMenu::goExit() {
  goOut();
  // Profiles are written as the menu starts fading, and the result is forced to "END".
  services_.profiles.saveAll();
  wynik = "END";
}

void TMainMenu::goOut() {
  dFade = 1;
  fade = 0;
}
