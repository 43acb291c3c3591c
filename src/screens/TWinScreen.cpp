#include "screens/TWinScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "datafile/AssetNames.h"
#include "datafile/TTxtFile.h"
#include "effects/TFlyText.h"
#include "effects/TParticle.h"
#include "effects/TSnow.h"
#include "gui/ScreenContext.h"
#include "gui/TBMFont.h"
#include "gui/TMouse.h"
#include "match3/TLevel.h"
#include "match3/TMainGame.h"
#include "match3/TZestaw.h"
#include "player/TProfile.h"
#include "player/TProfileManager.h"

namespace {
constexpr int kPointsPerStar = 500;
constexpr int kSecondsPerStar = 40;
constexpr float kPanelX = 400.0f, kPanelY = 375.0f;
// Labels end at x 470 and numbers begin at x 540; labels come in from the right, numbers
// from the left.
constexpr int kLabelEnd = 470, kNumberStart = 540;
constexpr int kLabelFrom = 850, kNumberFrom = -200;
constexpr float kClickEnd = 560.0f;
constexpr int kDelayStep = 100;
// The "Set complete" moment: its length, how soon a click may end it, its fades.
constexpr int kSetMomentMs = 3000, kSetMomentSkippableMs = 600, kSetMomentFadeMs = 400;
}  // namespace

// One line of the summary: a label and a number on the same height in the same font.
struct TWinScreen::Row {
  int y;
  std::string label;
  int labelMy, labelDelay;
  int number;
  int numberMy, numberDelay;
  bool large;  // the stars earned, in the larger font
};

TWinScreen::TWinScreen(ScreenContext& screen, TMainGame& game, TProfileManager& profiles,
                       PaidStep paid)
    : TEkran(screen), screen_(screen), game_(game), profiles_(profiles), paid_(std::move(paid)) {
  id = "WinScreen";
}

void TWinScreen::setup() {
  img = platform::LoadImage(assets::WIN_PANEL);
  platform::MidHandleImage(img);
  const platform::Image texture = platform::LoadImage(assets::WIN_TEXTURE);
  font1 = TBMFont::Create(assets::FONT_DIR, assets::FONT_FONTEX);
  font2 = TBMFont::Create(assets::FONT_DIR, assets::FONT_FONTEX2);
  for (const auto& font : {font1, font2})
    if (font) font->ApplyTexture(texture);
  if (!font1 || !font2) platform::Notify(" NO FONT! ");
  const TTxtFile texts = loadTxtFile(assets::TEXT_SUMMARY);
  txtClick = texts.getTxt(1);
  txtStarsCollected = texts.getTxt(2);
  txtTimeBonus = texts.getTxt(3);
  txtScoreBonus = texts.getTxt(4);
  txtEarnedStars = texts.getTxt(5);
}

int TWinScreen::przeliczPunkty(int points) { return std::max(points, 0) / kPointsPerStar; }

int TWinScreen::przeliczCzas(float seconds) {
  return std::max(int(std::trunc(seconds)), 0) / kSecondsPerStar;
}

void TWinScreen::prepare() {
  STANDARD_DATA();
  toExit = 0;
  alpha = 0.0f;
  dAlpha = 1.0f;
  leaving_ = false;
  // Asked before the payment moves the quest on to the next set.
  completedSet_ = setFinishedHere();
  createTexts();
  if (game_.tileMatch) game_.tileMatch->resetFull();
  dFade = 1.0f;
  fade = 0.0f;
  fadeSpeed = 0.01f;
}

std::string TWinScreen::mainLoop() {
  prepare();
  do {
    platform::Cls();
    update();
    draw();
    platform::Flip(-1);
    if (platform::KeyHit(platform::key::ESCAPE) || screen_.mouse().leftPressed) goExit();
    if (flyTexts.size() == 0) toExit = 1;
  } while (!toExit);
  if (completedSet_ > 0) celebrateSet();
  return "";
}

int TWinScreen::setFinishedHere() const {
  const TProfile* player = profiles_.profile.get();
  if (!player || !player->zestawQuest || player->zestawQuest->levels.empty()) return 0;
  const bool last = player->nrLeveluQuest >= int(player->zestawQuest->levels.size());
  return last ? player->nrZestawuQuest : 0;
}

void TWinScreen::celebrateSet() {
  platform::FlushKeys();
  screen_.mouse().clear();
  const int start = platform::MilliSecs();
  for (;;) {
    platform::Cls();
    updateCommon();
    _updateBack();
    updateSnow();
    const int since = platform::MilliSecs() - start;
    const float in = std::min(1.0f, float(since) / kSetMomentFadeMs);
    const float out = std::min(1.0f, float(kSetMomentMs - since) / kSetMomentFadeMs);
    game_.draw();
    drawSetMoment(std::clamp(std::min(in, out), 0.0f, 1.0f));
    _drawMouse();
    platform::Flip(-1);
    if (since >= kSetMomentMs) break;
    const bool skip = platform::KeyHit(platform::key::ESCAPE) ||
                      platform::KeyHit(platform::key::ENTER) || screen_.mouse().leftPressed;
    if (skip && since >= kSetMomentSkippableMs) break;
  }
  platform::FlushKeys();
  screen_.mouse().clear();
}

void TWinScreen::drawSetMoment(float shown) {
  platform::SetColor(255, 255, 255);
  platform::SetRotation(0);
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetAlpha(shown);
  platform::SetScale(shown, shown);
  platform::DrawImage(img, kPanelX, kPanelY);
  platform::SetScale(1, 1);
  const int stars = profiles_.profile ? profiles_.profile->stars : 0;
  TFlyText::drawMyText("Set " + std::to_string(completedSet_) + " complete!", 400, 290, font2.get(),
                       1);
  TFlyText::drawMyText(std::to_string(stars) + " stars for your tree", 400, 370, font1.get(), 1);
  platform::SetAlpha(1);
}

void TWinScreen::goExit() {
  // Only the first click sends the letters back; later ones would restart their delays.
  if (leaving_) return;
  leaving_ = true;
  int n = 0;
  flyTexts.forEach([&n](TFlyText& letter) { letter.getBack(n++ * platform::Rand(0, 5)); });
  dFade = 0.0f;
}

// ---- The letters and the rewards ------------------------------------------------------------

void TWinScreen::createTexts() {
  flyTexts.clear();
  // The mode the level was played in, even if the options changed it meanwhile.
  if (game_.mode() == 0)
    createTextsNormal();
  else
    createTextsRelaxed();
  layClickPrompt();
}

void TWinScreen::createTextsNormal() {
  const int stars = game_.gwiazdkiZebrane;
  const int timeBonus = przeliczCzas(game_.level ? float(game_.level->czas) : 0.0f);
  const int pointsBonus = przeliczPunkty(game_.punktyZebrane);
  const int earned = stars + timeBonus + pointsBonus;
  layRow({200, txtStarsCollected, 600, 0, stars, 800, 200, false});
  layRow({270, txtTimeBonus, 700, 100, timeBonus, 700, 100, false});
  layRow({340, txtScoreBonus, 800, 200, pointsBonus, 800, 200, false});
  layRow({410, txtEarnedStars, 800, 200, earned, 800, 200, true});
  pay(earned);
}

void TWinScreen::createTextsRelaxed() {
  const int stars = game_.gwiazdkiZebrane;
  const int pointsBonus = przeliczPunkty(game_.punktyZebrane);
  const int earned = stars + pointsBonus;
  layRow({200, txtStarsCollected, 600, 0, stars, 800, 200, false});
  layRow({290, txtScoreBonus, 800, 200, pointsBonus, 800, 200, false});
  layRow({380, txtEarnedStars, 800, 200, earned, 800, 200, true});
  pay(earned);
}

namespace {
// The width of `text` in `font` at scale 1: letters are laid out at their own widths, as the
// font sets them, rather than at one fixed step.
float widthOf(TBMFont* font, const std::string& text) {
  if (!font || text.empty()) return 0;
  platform::SetScale(1, 1);
  return font->TextWidth(text);
}
}  // namespace

void TWinScreen::layRow(const Row& row) {
  TBMFont* font = (row.large ? font2 : font1).get();
  const float y = float(row.y);
  // The label from its last character leftward, so that it ends at the same x on every row.
  const int length = int(row.label.size());
  for (int i = 0; i < length; ++i) {
    const std::string letter = row.label.substr(size_t(length - 1 - i), 1);
    const float to = float(kLabelEnd) - widthOf(font, row.label.substr(size_t(length - 1 - i))) +
                     widthOf(font, letter) / 2;
    addFlyText(letter, row.large ? font2 : font1)
        ->start(to + float(kLabelFrom - kLabelEnd), y, to, y, to, float(row.labelMy),
                kDelayStep * i + row.labelDelay);
  }
  // The number from its first digit rightward.
  const std::string digits = std::to_string(row.number);
  for (int k = 0; k < int(digits.size()); ++k) {
    const std::string digit = digits.substr(size_t(k), 1);
    const float to =
        float(kNumberStart) + widthOf(font, digits.substr(0, size_t(k))) + widthOf(font, digit) / 2;
    addFlyText(digit, row.large ? font2 : font1)
        ->start(to + float(kNumberFrom - kNumberStart), y, to, y, to, float(row.numberMy),
                kDelayStep * k + row.numberDelay);
  }
}

void TWinScreen::layClickPrompt() {
  // Laid out from its last character leftward, ending at x 550; the letters rise and fall
  // back to their places.
  const int length = int(txtClick.size());
  for (int i = 0; i < length; ++i) {
    const std::string letter = txtClick.substr(size_t(length - 1 - i), 1);
    const float to = kClickEnd - widthOf(font1.get(), txtClick.substr(size_t(length - 1 - i))) +
                     widthOf(font1.get(), letter) / 2;
    addFlyText(letter, font1)
        ->start(to + 50.0f, 500.0f, to, 500.0f, to, -100.0f, kDelayStep * i + 200);
  }
}

void TWinScreen::pay(int earned) {
  earned_ = earned;
  if (!profiles_.profile) return;
  profiles_.profile->stars += earned;
  profiles_.profile->score += game_.punktyZebrane;
  // Before the player sees a single letter: a quit during the summary must find the rewards
  // and the next level saved together, or the level would be played and paid again.
  if (paid_) paid_();
}

// ---- Frames ---------------------------------------------------------------------------------

void TWinScreen::update() {
  updateCommon();
  _updateBack();
  _updateAlpha();
  updateFlyTexts();
  updateSnow();
  _updateFade();
}

void TWinScreen::_updateBack() { game_._updateFromOtherScreen(); }

void TWinScreen::draw() {
  _drawBack();
  updateParticles(&globalParticles);
  _drawText();
  _drawMouse();
}

void TWinScreen::_drawBack() {
  game_.draw();
  platform::SetColor(255, 255, 255);
  // The panel spins one full turn while it grows from nothing and becomes opaque.
  platform::SetAlpha(fade);
  platform::SetRotation(360.0f * fade);
  platform::SetScale(fade, fade);
  platform::DrawImage(img, kPanelX, kPanelY);
  platform::SetRotation(0);
  platform::SetAlpha(alpha);
  platform::SetScale(1, 1);
  if (game_.levelComplited) game_.levelComplited->draw();
}

void TWinScreen::_drawText() {
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1.0f);
  drawFlyTexts();
}
