/*
 * Runs one level of the match-3 game as a screen. setLevel binds a level to the board, and
 * mainLoop calls prepare. It then runs update, draw, Flip and the input checks each frame until
 * the loop ends, and returns wynik to the screen flow. The state string moves the level from BEGIN
 * through NORMAL to WIN, WIN-INFO, LOSE or a menu choice, and _updateState dispatches it each
 * frame to the matching _STATE_ method. The board reports through BoardEvents into the public
 * counters and event flags, which _updateGame copies back into the level. The top bar's position y
 * animates in and out and sets the alpha of the menu button and the counters.
 */
#include "match3/TMainGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Globals.h"
#include "datafile/AssetNames.h"
#include "effects/ParticleConstructors.h"
#include "effects/TFlyText.h"
#include "effects/TSnow.h"
#include "gui/ScreenContext.h"
#include "gui/TBMFont.h"
#include "gui/TGui.h"
#include "match3/IMainGameOverlays.h"
#include "match3/IMainGameProfile.h"
#include "match3/IMainGameSounds.h"
#include "match3/IMainGameTutorial.h"
#include "match3/Match3Board.h"
#include "match3/TLevel.h"
#include "platform/Log.h"
#include "platform/files.h"
#include "platform/strings.h"

using namespace platform;

namespace {
constexpr float kBarHidden = -51.0f;  // where the top bar starts sliding in
constexpr float kBarGone = -90.0f;    // where it stops sliding out after a win
constexpr int kOpeningMs = 2000;
constexpr int kTickMs = 1000;
constexpr int kLowTimeSeconds = 10;  // the clock warns for the last seconds of a timed level
constexpr int kWinScreenDelayMs = 2000;
// The board's centre on the 800 x 600 screen; the ready and go pictures sit on it.
constexpr int kCentreX = 400, kCentreY = 340;

// Pads to at least two digits; larger numbers keep all their digits, so 125 gives "125".
std::string twoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}
}  // namespace

// Negative seconds show as zero: formatClock(125) gives "02:05", formatClock(-3) gives "00:00" and
// formatClock(6000) gives "100:00".
std::string formatClock(int seconds) {
  const int s = std::max(seconds, 0);
  return twoDigits(s / 60) + ":" + twoDigits(s % 60);
}

// The board's reports, turned into this screen's counters, flags and hint.
class TMainGame::BoardEvents : public IBoardListener {
 public:
  explicit BoardEvents(TMainGame& game) : game_(game) {}
  // Points and stars only accumulate here; setLevel seeds them from the level and _updateGame
  // writes them back, so the level keeps the running totals.
  void addPoints(int points) override { game_.punktyZebrane += points; }
  void addStar() override { game_.gwiazdkiZebrane += 1; }
  // The three flags are set to 1 here and cleared by _updateGame before each board update, so each
  // stays 1 only for the frame in which the board raised it.
  void eventMatch() override { game_.EVENT_MATCH = 1; }
  void eventSpecTileMatch() override { game_.EVENT_SPEC_TILE_MATCH = 1; }
  void eventChainMatch() override { game_.EVENT_CHAIN_MATCH = 1; }
  void setMatch(int row1, int col1, int row2, int col2, HintDirection kier) override {
    game_.setMatch(row1, col1, row2, col2, kier);
  }
  // Both resets do nothing until _setupGUI has made tileMatch.
  void resetTileMatch() override {
    if (game_.tileMatch) game_.tileMatch->reset();
  }
  void resetFullTileMatch() override {
    if (game_.tileMatch) game_.tileMatch->resetFull();
  }
  TParticleList* pointsParticles() override { return game_.pointsParticles.get(); }
  bool tutorialHintShown() const override { return game_.services_.tutorial().hintShown(); }

 private:
  TMainGame& game_;
};

// The listener holds a reference to this screen and lives in a unique_ptr member, so it ends with
// the screen. The particle lists handed to setChainParticles and setTextParticles come from member
// initializers, which run before this body.
TMainGame::TMainGame(ScreenContext& screen, MainGameContext& services)
    : TEkran(screen),
      screen_(screen),
      services_(services),
      boardEvents_(std::make_unique<BoardEvents>(*this)) {
  id = "Main Game";
  setChainParticles(chainParticles);
  setTextParticles(textParticles);
}

TMainGame::~TMainGame() = default;

// ---- Set-up ---------------------------------------------------------------------------------

void TMainGame::setup() {
  // The GUI part makes tileMatch and the images that drawing needs; the board is made after it,
  // and only if none was set with setBoard.
  _setupGUI();
  _setupMatch3();
}

void TMainGame::_setupGUI() {
  Gui = loadGui(assets::GUI_MAIN_GAME, screen_);
  top = LoadImage(assets::TOP_BAR, ImageFlags::Default);
  topRelaxed = LoadImage(assets::TOP_BAR_RELAXED, ImageFlags::Default);
  levelComplited = std::make_shared<TLevelComplited>();
  levelComplited->picture =
      LoadImage(assets::LEVEL_COMPLETED, ImageFlags::Filtered | ImageFlags::Mipmapped);
  MidHandleImage(levelComplited->picture);
  font = TBMFont::Create(assets::FONT_DIR, assets::FONT_WHITESMALL);
  clickImg = LoadAnimImage(assets::SELECT_MARKER, assets::SELECT_CELL, assets::SELECT_CELL, 0,
                           assets::SELECT_FRAMES, ImageFlags::Filtered | ImageFlags::Mipmapped);
  MidHandleImage(clickImg);
  // Bounds the select-marker animation: _updateSelect wraps sFrame to 0 once it passes this value.
  maxFrame = 21.0f;
  tileMatch = std::make_shared<TTileMatch>();
  tileMatch->setup();
}

void TMainGame::_setupMatch3() {
  // A board given earlier through setBoard is kept; otherwise a Match3Board reading the screen's
  // mouse is made.
  if (!match3) match3 = std::make_shared<Match3Board>(screen_.mouse());
}

// ---- Called by the screen flow --------------------------------------------------------------

void TMainGame::setLevel(const std::shared_ptr<TLevel>& newLevel) {
  level = newLevel;
  // A null level stops here with the old board untouched, and mainLoop then returns "MAIN-MENU"
  // without playing.
  if (!level) return;
  if (!match3) _setupMatch3();
  // The level is connected to the listener before the board takes it, so events raised while the
  // board sets up already reach this screen's counters.
  level->connect(boardListener(), services_.boardSounds());
  match3->setLevel(level);
  level->loadBackGround();
  match3->startDrawing();
  // The level's next blink falls at a random point 5 to 8 seconds from now.
  level->blinkTime = MilliSecs() + Rand(5000, 8000);
  // Counters resume from what the level last stored, which _updateGame keeps current every frame.
  gwiazdkiZebrane = level->starsCollected;
  punktyZebrane = level->scoreCollected;
}

void TMainGame::setStartData() {
  state = "BEGIN";
  toExit = 0;
  // prepare reads the mode from the profile again; mode() then returns this copy for the whole
  // level.
  levelMode_ = services_.profile().mode();
}

void TMainGame::setState(const std::string& s) { state = s; }

// ---- Opening --------------------------------------------------------------------------------

void TMainGame::_prepareSelf() {
  wynik.clear();
  dFade = 0.0f;
  fade = 1.0f;
  match3->clearFlights();
  toExit = 0;
  state = "BEGIN";
  addTextParticle(1, kCentreX, kCentreY, 400, 1.0f);
  levelComplited->reset();
  // The level is held and the board hidden during the opening; _STATE_Begin releases the hold once
  // time, set two seconds ahead here, has passed.
  level->hold = 1;
  match3->hideMe();
  time = MilliSecs() + kOpeningMs;
  if (tileMatch) tileMatch->resetFull();
  // The clock stays stopped until _STATE_Begin sets timerOn to 1, so the opening costs no level
  // time.
  timerOn = 0;
  match3->clearClicked();
  // Focus lost before the level opened is not a reason to pause it.
  WindowFocusLost();
}

void TMainGame::_prepareTop() {
  // The bar starts above the screen at kBarHidden, and _drawGUI slides it down to 0 while showHide
  // is 1.
  y = kBarHidden;
  speedy = -1.0f;
  showHide = 1;
}

void TMainGame::prepare() {
  levelMode_ = services_.profile().mode();
  _prepareSelf();
  _prepareTop();
  playMusic(level->musicID);
  // The load before this screen must not count as one huge first frame.
  for (int i = 0; i < 51; ++i) updateDeltaTime();
  _startTime = MilliSecs();
}

std::string TMainGame::mainLoop() {
  if (!level || !match3) {
    platform::Log("MAIN-GAME : no level to play");
    return "MAIN-MENU";
  }
  prepare();
  do {
    Cls();
    update();
    draw();
    Flip(-1);
    _controlGUI();
    _controlKEYBOARD();
    // The loop also ends when fade and dFade are both exactly 1. The menu states set dFade to 1
    // and leave the result in wynik, while the states that set toExit end the loop at once.
    if (fade == 1.0f && dFade == 1.0f) toExit = 1;
  } while (!toExit);
  // finish runs before the summary is logged and wynik returned, so the board's flights end on
  // every way out of the loop.
  finish();
  platform::Log(summaryLine());
  return wynik;
}

void TMainGame::finish() { match3->finishFlights(); }

std::string TMainGame::summaryLine() const {
  // Example: a won level with 1200 points, 3 stars and 65 seconds left logs "LEVEL END : WIN
  // POINTS : 1200 STARS : 3 TIME : 01:05".
  return "LEVEL END : " + Upper(state) + " POINTS : " + std::to_string(punktyZebrane) +
         " STARS : " + std::to_string(gwiazdkiZebrane) + " TIME : " + getTimeString();
}

// ---- Per-frame update -----------------------------------------------------------------------

void TMainGame::update() {
  // The board runs and may call WIN before the state step, so a win seen this frame is handled in
  // the same frame; the tutorial is updated only outside the two win states.
  updateCommon();
  _updateGame();
  _updateState();
  _updateFade();
  updateParticles(&globalParticles);
  updateParticles(pointsParticles.get());
  updateParticles(chainParticles.get());
  updateParticles(textParticles.get());
  _updateSpec();
  _updateGUI();
  _updateCzas();
  _updateSelect();
  _updateEnviroment();
  if (!SameText(state, "WIN") && !SameText(state, "WIN-INFO")) services_.tutorial().update();
  _updateTileMatch();
}

void TMainGame::_updateGame() {
  // The flags describe this frame only; the board raises them while it runs.
  EVENT_MATCH = 0;
  EVENT_SPEC_TILE_MATCH = 0;
  EVENT_CHAIN_MATCH = 0;
  match3->update();
  level->starsCollected = gwiazdkiZebrane;
  level->scoreCollected = punktyZebrane;
  // Only NORMAL can turn into a win, so a level reporting win during BEGIN or a menu state waits
  // until play resumes. WIN sets state to "WIN", so this test does not fire again.
  if (SameText(state, "NORMAL") && level->win) WIN();
}

void TMainGame::_updateState() {
  struct Row {
    const char* name;
    void (TMainGame::*step)();
  };
  static const Row table[] = {
      {"BEGIN", &TMainGame::_STATE_Begin},
      {"WIN", &TMainGame::_STATE_Win},
      {"WIN-INFO", &TMainGame::_STATE_WinInfo},
      {"LOSE", &TMainGame::_STATE_Lose},
      {"MAIN-MENU", &TMainGame::_STATE_Main_menu},
      {"MAIN-MENU-RESTART", &TMainGame::_STATE_Main_menu_restart},
      {"RESTART", &TMainGame::_STATE_Restart},
      {"NORMAL", nullptr},
  };
  // States compare in upper case, so "win" and "WIN" choose the same step. NORMAL has no step and
  // is kept as it is; any name not in the table is replaced by "NORMAL".
  const std::string upper = Upper(state);
  for (const Row& row : table) {
    if (upper != row.name) continue;
    if (row.step) (this->*row.step)();
    return;
  }
  state = "NORMAL";
}

void TMainGame::_updateFromOtherScreen() {
  // Keeps the tiles, the banner and three particle lists moving without the clock, state step, GUI
  // or input.
  match3->updateTiles();
  _updateSpec();
  updateParticles(pointsParticles.get());
  updateParticles(textParticles.get());
  updateParticles(chainParticles.get());
}

void TMainGame::_updateSpec() { levelComplited->update(); }

void TMainGame::_updateGUI() {
  if (!Gui) return;
  if (auto menu = Gui->getItem("menu")) {
    // The button shows exactly as far as the bar has come in.
    menu->_alpha = 1.0f - y / kBarHidden;
    menu->_dAlpha = menu->_alpha;
  }
  Gui->update();
}

void TMainGame::_updateCzas() {
  // The clock runs only in timed mode (mode 0), after _STATE_Begin has set timerOn, and never in
  // the two win states.
  if (timerOn != 1 || SameText(state, "WIN") || SameText(state, "WIN-INFO") || mode() != 0) return;
  const int now = MilliSecs();
  // A tutorial hint on screen holds the clock: the board takes no input while it is read.
  if (services_.tutorial().hintShown()) {
    time = now + kTickMs;
    return;
  }
  // time holds the moment of the next tick, counted from the frame that took the last one, so a
  // frame gap longer than a second still takes only one second off.
  if (now <= time) return;
  time = now + kTickMs;
  level->czas -= 1;
  if (level->czas > 0) {
    // Example: czas falling from 11 to 10 plays the first tick, and each later second down to 1
    // ticks too.
    if (level->czas <= kLowTimeSeconds) services_.sounds().playClockTick();
    return;
  }
  // At zero or below the clock shows 00:00 and stops, and the level goes to LOSE. LOSE() then
  // replaces the state with whatever the lose screen returns.
  level->czas = 0;
  addTextParticle(10, 400, 300, 400, 1.0f);
  timerOn = 0;
  state = "LOSE";
  match3->startDrawingBack();
  LOSE();
}

void TMainGame::_updateSelect() {
  // Advances 0.4 marker frames per unit of delta; _drawGame draws frame int(sFrame).
  sFrame += 0.4f * delta;
  if (sFrame > maxFrame) sFrame = 0.0f;
}

void TMainGame::_updateEnviroment() {
  updateSnow();
  // About every other frame one flake appears at a random x across the 800-pixel width, 30 pixels
  // above the top.
  if (Rand(1, 2) == 1)
    addSnowFlake(float(Rand(0, 800)), -30.0f, float(Rand(25, 100)), float(Rand(450, 550)));
}

void TMainGame::_updateTileMatch() {
  if (tileMatch) tileMatch->update();
}

// ---- States ---------------------------------------------------------------------------------

void TMainGame::_STATE_Begin() {
  const int now = MilliSecs();
  // Waits out the opening's two seconds, then releases the level, starts the clock with its first
  // tick a second away and switches to NORMAL.
  if (now <= time) return;
  level->hold = 0;
  addTextParticleQuick(0, kCentreX, kCentreY, 1000);
  timerOn = 1;
  time = now + kTickMs;
  state = "NORMAL";
  match3->startDrawing();
  services_.sounds().playBegin();
}

void TMainGame::_STATE_Win() {
  // tileMatch is reset on every frame of WIN, so no hint shows over the banner.
  if (tileMatch) tileMatch->resetFull();
  // WIN sets pomCzas two seconds ahead. The win screen opens once after that, and the next frame's
  // WIN-INFO step ends the loop with "GET-NEXT-QUEST-LEVEL".
  if (MilliSecs() <= pomCzas) return;
  services_.overlays().winScreen(*this);
  state = "WIN-INFO";
}

void TMainGame::_STATE_WinInfo() {
  wynik = "GET-NEXT-QUEST-LEVEL";
  toExit = 1;
}

void TMainGame::_STATE_Lose() {}

void TMainGame::_STATE_Main_menu() {
  // toExit is left alone here: setting dFade starts the fade, and mainLoop ends once fade and
  // dFade are both 1.
  dFade = 1.0f;
  wynik = "MAIN-MENU";
}

void TMainGame::_STATE_Main_menu_restart() {
  dFade = 1.0f;
  wynik = "MAIN-MENU-RESTART";
}

void TMainGame::_STATE_Restart() {
  // A restart leaves at once, without the fade that the menu states use.
  toExit = 1;
  wynik = "RESTART-LEVEL";
}

void TMainGame::WIN() {
  if (tileMatch) tileMatch->reset();
  // The banner shows for kWinScreenDelayMs before _STATE_Win opens the win screen.
  pomCzas = MilliSecs() + kWinScreenDelayMs;
  levelComplited->start();
  match3->startDrawingBack();
  state = "WIN";
  playMusic("level-summary");
  // With showHide at 0, _drawGUI slides the bar up to kBarGone at speed 2.
  speedy = 2.0f;
  showHide = 0;
}

void TMainGame::LOSE() {
  if (tileMatch) tileMatch->reset();
  // The string the lose screen returns becomes the next state, which _updateState dispatches; a
  // name the table lacks becomes NORMAL on the next frame.
  state = services_.overlays().loseScreen(*this);
}

// ---- Input ----------------------------------------------------------------------------------

void TMainGame::_controlGUI() {
  const bool menuClicked = Gui && Gui->clickedItem("MENU");
  const bool escape = KeyHit(key::ESCAPE) != 0;
  // A player who leaves the window pauses the level, so its clock does not run meanwhile.
  const bool away = WindowFocusLost();
  // Once the level is being left there is nothing to pause: a menu opened during the fade
  // after a loss could turn the restart the lost level needs into a plain return to the menu.
  if ((menuClicked || escape || away) && !levelBeingLeft()) goMENU();
}

bool TMainGame::levelBeingLeft() const {
  // A won level counts too: a menu in the two seconds before its summary could leave it for
  // the main menu or a restart, and the win would never be paid.
  for (const char* leaving :
       {"WIN", "LOSE", "WIN-INFO", "MAIN-MENU", "MAIN-MENU-RESTART", "RESTART"})
    if (SameText(state, leaving)) return true;
  return false;
}

void TMainGame::goMENU() {
  // The profile is saved before the menu opens, whatever the player then chooses.
  services_.profile().save();
  const std::string choice = Upper(services_.overlays().inGameMenu(*this));
  // Only RESTART and MAIN-MENU change the state, compared in upper case; any other answer resumes
  // the level in its current state.
  if (choice == "RESTART") state = "RESTART";
  if (choice == "MAIN-MENU") state = "MAIN-MENU";
}

// Looked up on disk at each check, so the keys below work only while the file named by
// CHEATS_SWITCH exists.
bool TMainGame::cheatsOn() const { return FileType(assets::CHEATS_SWITCH) != 0; }

void TMainGame::_controlKEYBOARD() {
  if (KeyHit('W') && cheatsOn()) WIN();
  if (KeyHit(key::SPACE) && cheatsOn()) match3->shuffleTiles();
  if (KeyHit(key::F1) && cheatsOn()) state = "RESTART";
  // F2 acts only when level->over is set, passing its r and c truncated to int.
  if (KeyHit(key::F2) && cheatsOn() && level->over)
    match3->useVanish(int(level->over->r), int(level->over->c), 5);
  // Toggles particlesEnabled between 0 and 1.
  if (KeyHit('P') && cheatsOn()) particlesEnabled = particlesEnabled ? 0 : 1;
}

// ---- Queries --------------------------------------------------------------------------------

bool TMainGame::clockRunsLow() const {
  // Example: a running timed level with czas 10 is low; with czas 11 or 0, in relaxed mode, or in
  // a win state it is not.
  return timerOn == 1 && mode() == 0 && level && level->czas > 0 &&
         level->czas <= kLowTimeSeconds && !SameText(state, "WIN") && !SameText(state, "WIN-INFO");
}

TRGB TMainGame::clockColour() const {
  if (!clockRunsLow()) return TRGB{};
  // Red at each second's tick, easing toward a paler red until the next one.
  const float sinceTick = 1.0f - float(std::clamp(time - MilliSecs(), 0, kTickMs)) / kTickMs;
  const int pale = int(60.0f + 110.0f * sinceTick);
  return TRGB{255, pale, pale - 10};
}

// Without a level the clock shows "00:00".
std::string TMainGame::getTimeString() const { return formatClock(level ? level->czas : 0); }

// Returns 0 when there is no board.
int TMainGame::isBonus(int bonusId) const { return match3 && match3->isBonus(bonusId) ? 1 : 0; }

void TMainGame::setMatch(int row1, int col1, int row2, int col2, HintDirection direction) {
  // Hints are dropped until both tileMatch and a level exist.
  if (tileMatch && level) tileMatch->setMatch(*level, row1, col1, row2, col2, direction);
}

// Returns the copy taken in setStartData or prepare, not the profile's current value.
int TMainGame::mode() const { return levelMode_; }

int TMainGame::levelNumber() const { return services_.profile().nrLeveluQuest(); }

std::string TMainGame::whereText() const {
  return "Set " + std::to_string(services_.profile().nrZestawuQuest()) + " \u00B7 Level " +
         std::to_string(levelNumber());
}

void TMainGame::playMusic(const std::string& name) { services_.sounds().playMyMusic(name); }

// ---- Drawing --------------------------------------------------------------------------------

void TMainGame::draw() {
  // Draws back to front: board, hint, bar and GUI, particles, flying texts, banner, tutorial and
  // fade, with the mouse on top.
  _drawBack();
  _drawGame();
  _drawTileMatch();
  _drawGUI();
  drawParticles(&globalParticles);
  drawParticles(pointsParticles.get());
  drawParticles(chainParticles.get());
  drawParticles(textParticles.get());
  drawFlyTexts();
  _drawSpec();
  services_.tutorial().draw();
  _drawFade();
  _drawMouse();
}

void TMainGame::_drawBack() {
  // Only resets colour, alpha, blend, rotation and scale, so the board is drawn from a known
  // drawing state.
  SetColor(255, 255, 255);
  SetAlpha(1);
  SetBlend(ALPHABLEND);
  SetRotation(0);
  SetScale(1, 1);
}

void TMainGame::_drawGame() {
  match3->draw();
  SetScale(1, 1);
  // The marker is drawn at the selected tile's position with that tile's alpha and the current
  // select frame; nothing is drawn without a selection.
  const std::shared_ptr<TTile> selected = match3->clicked();
  if (!selected) return;
  SetColor(255, 255, 255);
  SetAlpha(selected->alpha);
  SetBlend(ALPHABLEND);
  SetRotation(0);
  DrawImage(clickImg, selected->x, selected->y, int(sFrame));
}

void TMainGame::_drawTileMatch() {
  if (tileMatch) tileMatch->draw();
}

void TMainGame::_drawGUI() {
  // Sliding in, the speed is 2.5 plus the bar's share of kBarGone. At -51 that is about 3.07 times
  // delta, falling toward 2.5 near 0, where y is clamped. Sliding out, the bar moves at 2 and
  // stops at kBarGone.
  if (showHide == 1) {
    speedy = std::fabs(y / kBarGone) + 2.5f;
    y = std::min(y + speedy * delta, 0.0f);
  } else {
    speedy = 2.0f;
    y = std::max(y - speedy * delta, kBarGone);
  }
  SetColor(255, 255, 255);
  SetAlpha(1);
  SetBlend(ALPHABLEND);
  SetRotation(0);
  SetScale(1, 1);
  // The relaxed bar is used in relaxed mode when its image loaded; otherwise the timed bar.
  const Image& bar = mode() != 0 && topRelaxed ? topRelaxed : top;
  if (bar) DrawImage(bar, 0, y, 0);
  if (Gui) {
    if (auto menu = Gui->getItem("menu"); menu && menu->dim) {
      // The menu button follows the bar, 28 pixels below its top edge.
      menu->dim->y = 28.0f + y;
      menu->countDims();
    }
  }
  _drawGui();
  drawCounters();
}

void TMainGame::drawCounters() {
  SetScale(0.8f, 0.8f);
  // Counters fade with the bar: y at 0 gives alpha 1, y at -45 gives 0.5, and y at kBarGone gives
  // 0.
  SetAlpha(1.0f - std::fabs(y / kBarGone));
  SetColor(255, 255, 255);
  const int textY = int(5.0f + y);
  TFlyText::drawMyText(std::to_string(punktyZebrane), 287, textY, font.get(), 1);
  TFlyText::drawMyText(std::to_string(gwiazdkiZebrane), 464, textY, font.get(), 1);
  SetScale(0.6f, 0.6f);
  // The place text is drawn smaller than the counters and 3 pixels lower.
  TFlyText::drawMyText(whereText(), 630, textY + 3, font.get(), 1);
  SetScale(0.8f, 0.8f);
  // The clock is drawn only in timed mode, in clockColour, and the colour is set back to white
  // afterwards.
  if (mode() == 0) {
    const TRGB colour = clockColour();
    SetColor(colour.r, colour.g, colour.b);
    TFlyText::drawMyText(getTimeString(), 111, textY, font.get(), 1);
    SetColor(255, 255, 255);
  }
  SetScale(1, 1);
}

void TMainGame::_drawSpec() { levelComplited->draw(); }
