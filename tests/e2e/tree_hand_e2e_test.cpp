// A decoration in the player's hand when the game quits or the hand lets go of it, through
// the real binary: a chain taken off the tree and a bauble being moved are saved where they
// hung, whichever way the hold ends, and nothing paid for is lost.
#include <gtest/gtest.h>

#include <string>

#include "datafile/TRCMFile.h"
#include "e2e/GameRun.h"

namespace {

// The first visit to the tree screen up to its last hint, in frames from its opening: the
// welcome read, the shop's first bauble hung at (458, 330), the next hint read; then stars
// from the developer's key, the chains tab, and its first chain hung from (420, 400) to
// (500, 400). `then` counts from frame 400, when everything hangs still.
std::string chainOnTheTree(const std::string& then) {
  return e2e::firstStartThen(
      e2e::treeHintOk(70) + "110 move 50 125\n111 press 1\n113 release 1\n" +
      "150 move 458 330\n152 press 1\n154 release 1\n" + e2e::treeHintOk(230) +
      "260 key 67\n262 key 67\n264 key 67\n266 key 67\n" +
      "280 move 130 320\n281 press 1\n283 release 1\n" +
      "300 move 50 125\n301 press 1\n303 release 1\n" +
      "320 move 420 400\n321 press 1\n323 release 1\n" +
      "340 move 500 400\n341 press 1\n343 release 1\n" + e2e::shifted(then, 400));
}
constexpr int kStill = e2e::kFirstStartTree + 400;

// Where the chain sags lowest, and a point on the bauble.
const std::string kTakeChain = "0 move 460 428\n1 press 1\n3 release 1\n";
const std::string kTakeBauble = "0 move 458 345\n1 press 1\n3 release 1\n";
const std::string kCarryAway = "20 move 300 250\n";

struct Saved {
  float stars;
  int count;
  std::string bauble, chain;
};

Saved savedTree(const e2e::GameRun& run) {
  TRCMFile saved(run.path("xdg") + "/Glimmerfir/Profiles/65-78-78-/profile.dat");
  return {saved.getFloat("Profile::stars"), int(saved.getFloat("Profile::choinka::i")),
          saved.getString("Profile::choinka::elm1", 1) + " " +
              saved.getString("Profile::choinka::elm1", 2),
          saved.getString("Profile::choinka::elm2", 1) + " " +
              saved.getString("Profile::choinka::elm2", 2)};
}

TEST(TreeHandEndToEnd, WhatTheHandHoldsIsSavedWhereItHung) {
  // The tree as it stands before anything is taken: the run ends with an empty hand.
  e2e::GameRun still;
  still.allowCheats();
  const std::string reference = still.run("", kStill + 40, chainOnTheTree(""));
  ASSERT_EQ(still.exitCode(), 0) << reference;
  const Saved before = savedTree(still);
  ASSERT_EQ(before.count, 2) << reference;
  EXPECT_EQ(before.bauble, "BOMBKA 458.000000 330.000000");
  EXPECT_EQ(before.chain, "LANCUCH 420.000000 400.000000 500.000000 400.000000");

  const struct {
    const char* what;
    std::string then;
  } endings[] = {
      {"a chain held as the window closes", kTakeChain + kCarryAway + "30 close\n"},
      {"a chain held at Alt+F4", kTakeChain + kCarryAway + "30 keydown 164\n32 key 115\n"},
      {"a chain dropped with a right click",
       kTakeChain + kCarryAway + "30 press 2\n32 release 2\n"},
      {"a bauble moved as the window closes", kTakeBauble + kCarryAway + "30 close\n"},
      {"a bauble moved through Escape and a right click, held as the frames run out",
       kTakeBauble + kCarryAway + "26 key 27\n30 press 2\n32 release 2\n"},
      {"a bauble dropped where nothing hangs, held at Alt+F4",
       kTakeBauble + kCarryAway + "26 press 1\n28 release 1\n30 keydown 164\n32 key 115\n"},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.what);
    e2e::GameRun run;
    run.allowCheats();
    const std::string out = run.run("", kStill + 40, chainOnTheTree(ending.then));
    EXPECT_EQ(run.exitCode(), 0) << out;
    const Saved after = savedTree(run);
    EXPECT_EQ(after.count, 2) << out;
    EXPECT_EQ(after.bauble, before.bauble);
    EXPECT_EQ(after.chain, before.chain);
    EXPECT_EQ(after.stars, before.stars);
  }
}

}  // namespace
