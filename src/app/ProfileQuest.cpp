#include "app/ProfileQuest.h"

#include "match3/TMainGame.h"
#include "player/TProfileManager.h"

void ProfileQuest::advance(TProfile& profile) {
  profile.QUEST_nextLevel();
  profiles_.saveAll();
}

void ProfileQuest::handOver(TProfile& profile) {
  game_.setLevel(profile.questLevel);
  game_.setStartData();
}

void ProfileQuest::restartCurrentLevel() {
  TProfile* profile = profiles_.profile.get();
  if (!profile) return;
  // One step back and forward again loads the same level afresh.
  profile->nrLeveluQuest -= 1;
  advance(*profile);
  handOver(*profile);
}

void ProfileQuest::wonLevelPaid() {
  // Saved with the rewards just added: a quit from now on keeps the win and the next level
  // together, and the level is neither played nor paid again.
  if (TProfile* profile = profiles_.profile.get()) advance(*profile);
}

void ProfileQuest::prepareNextLevel() {
  TProfile* profile = profiles_.profile.get();
  if (!profile) return;
  // Still on the level just played: the win was not paid through the summary, so the quest
  // has not moved on yet.
  if (game_.level == profile->questLevel) advance(*profile);
  handOver(*profile);
}

void ProfileQuest::resume() {
  TProfile* profile = profiles_.profile.get();
  if (!profile) return;
  // A saved level that could not be read back: its position is played afresh.
  if (!profile->questLevel) profile->QUEST_getLevelAndZestaw();
  if (game_.level != profile->questLevel) handOver(*profile);
}

void ProfileQuest::startNew() {
  TProfile* profile = profiles_.profile.get();
  if (!profile) return;
  profile->QUEST_startNew();
  profiles_.saveAll();
  profile->QUEST_getLevelAndZestaw();
  handOver(*profile);
}
