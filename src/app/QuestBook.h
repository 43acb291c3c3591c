#pragma once

// The quest bookkeeping of the screen flow, done by the profiles and the main game.
class QuestBook {
 public:
  virtual ~QuestBook() = default;
  virtual void restartCurrentLevel() = 0;  // one level back, then prepare it again
  virtual void resume() = 0;
  virtual void startNew() = 0;
  // After a win: hands the next level to the main game, moving the quest on unless the
  // win's payment already did.
  virtual void prepareNextLevel() = 0;
  // The summary has just added a won level's rewards: the quest moves on with them, so that
  // both are kept or neither. A quest without a position of its own has nothing to move.
  virtual void wonLevelPaid() {}
};
