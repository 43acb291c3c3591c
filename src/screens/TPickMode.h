#pragma once
#include <memory>

#include "core/TEkran.h"

class ScreenContext;
class TGui;

// The question before a new quest: relaxed (no clock) or timed? "relaxed" or Enter answers 1,
// "timed" 0; Escape goes back without an answer. The screen behind it is drawn, not updated.
class TPickMode : public TEkran {
 public:
  std::shared_ptr<TGui> gui;

  explicit TPickMode(ScreenContext& screen);

  void setup() override;
  virtual void prepare(TEkran* behind);
  static constexpr int kBack = -1;  // Escape: no quest is started
  // 1: relaxed, 0: timed, kBack.
  virtual int mainLoop(TEkran* behind);

  void update() override;
  void draw() override;

  // The answer given this frame: 1, 0, kBack, or kNone while there is none.
  int answer() const;

 private:
  static constexpr int kNone = -2;
  ScreenContext& screen_;
};
