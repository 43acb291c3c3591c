#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/TEkran.h"
#include "platform/platform.h"

class ScreenContext;
class TBMFont;
class TMainGame;
class TProfileManager;

// The summary of a won level: a panel spins in over the game and the counts of stars
// collected, the time bonus, the points bonus and the stars earned fly onto it letter by
// letter. The stars earned and the points go into the current profile as the screen opens,
// and the quest moves on with them in the same step. A click or Escape sends the letters
// back; the screen ends when the last one has left.
class TWinScreen : public TEkran {
 public:
  platform::Image img;
  int toExit = 0;
  std::shared_ptr<TBMFont> font1, font2;
  std::string txtStarsCollected, txtTimeBonus, txtScoreBonus, txtEarnedStars, txtClick;

  // Runs right after the rewards are added: moves the quest on to the next level and saves
  // both together.
  using PaidStep = std::function<void()>;

  // screen: the frame and GUI services; game: the won level, drawn behind; profiles: whose
  // current profile is paid; paid: the quest's step that goes with the payment. All outlive
  // the screen.
  TWinScreen(ScreenContext& screen, TMainGame& game, TProfileManager& profiles, PaidStep paid);

  void setup() override;
  virtual void _drawBack();
  virtual void _drawText();
  virtual void _updateBack();
  virtual void createTextsNormal();
  virtual void createTextsRelaxed();
  virtual void createTexts();
  virtual void prepare();
  virtual std::string mainLoop();
  virtual void goExit();

  void update() override;
  void draw() override;

  // One star per 500 points; one per 40 whole seconds left on the clock.
  static int przeliczPunkty(int points);
  static int przeliczCzas(float seconds);

  // What the last win paid: the stars earned (collected and bonuses) and the points.
  int earnedStars() const { return earned_; }
  // The set the last win finished (its last level), or 0: celebrated before the screen ends.
  int completedSet() const { return completedSet_; }
  // The short "Set complete" moment: the set and the stars the player now holds.
  void celebrateSet();

 private:
  struct Row;
  void layRow(const Row& row);
  void layClickPrompt();
  void pay(int earned);
  int setFinishedHere() const;
  void drawSetMoment(float shown);
  ScreenContext& screen_;
  TMainGame& game_;
  TProfileManager& profiles_;
  PaidStep paid_;
  int earned_ = 0;
  int completedSet_ = 0;
  bool leaving_ = false;
};
