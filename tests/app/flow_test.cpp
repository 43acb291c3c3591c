/*
 * Drives Control's state machine through ScreenFlow callbacks that the fixture replaces with
 * recorders. Each recorder notes its name and returns a fixed next state. State names are matched
 * in any letter case, and each turn prints "WHERE : " with the upper-cased state. mainLoop goes
 * from MAIN-MENU until END. A state with no screen reports a problem and returns MAIN-MENU.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/Control.h"
#include "core/Globals.h"
#include "platform/platform.h"
#include "platform/strings.h"

namespace {

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A headless platform comes before App::create. TearDown destroys the App, so each test starts
    // with a new one.
    platform::InitHeadless();
    App::create();
    ScreenFlow& flow = App::get().flow();
    // Clearing the flow drops every callback; only the four below are set again.
    flow = ScreenFlow{};
    auto record = [this](const char* name, const char* next) {
      return [this, name, next] {
        ran.push_back(name);
        return std::string(next);
      };
    };
    // The next states are deliberately in mixed case. The loop goes menu → NEW-QUEST → new →
    // tree-screen → tree → Main-Game → game → END, and each returned state is still logged in
    // upper case.
    flow.mainMenu = record("menu", "NEW-QUEST");
    flow.newQuest = record("new", "tree-screen");
    flow.treeScreen = record("tree", "Main-Game");
    flow.mainGame = record("game", "END");
  }
  void TearDown() override { App::destroy(); }
  std::vector<std::string> ran;
};

TEST_F(FlowTest, StatesRunTheSameStepInAnyLetterCaseAndLogInUpperCase) {
  for (const char* state : {"main-game", "MAIN-GAME", "Main-Game"}) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Control::turn(state), "END");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WHERE : MAIN-GAME\n");
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"game", "game", "game"}));
}

TEST_F(FlowTest, MainLoopRunsUntilEndInOrder) {
  Control::start();
  EXPECT_EQ(currentState, "MAIN-MENU");
  testing::internal::CaptureStdout();
  Control::mainLoop();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ran, (std::vector<std::string>{"menu", "new", "tree", "game"}));
  EXPECT_EQ(log,
            "WHERE : MAIN-MENU\nWHERE : NEW-QUEST\nWHERE : TREE-SCREEN\nWHERE : MAIN-GAME\n"
            "WHERE : END\n");
}

TEST_F(FlowTest, AStateWithoutAScreenLeadsBackToTheMenuInsteadOfSpinning) {
  for (const char* state : {"NOWHERE", "restart-level"}) {
    // restart-level loses its screen, and NOWHERE never had one. ran staying empty shows that no
    // recorder runs for either state.
    App::get().flow().restartLevel = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Control::turn(state), "MAIN-MENU");
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind with position 0 only matches at the start, so the state's upper-case WHERE line has to
    // come first in the output, before the problem report.
    EXPECT_EQ(out.rfind("WHERE : " + platform::Upper(state) + "\n", 0), 0u) << out;
    EXPECT_NE(out.find("Napotkano problem : "), std::string::npos);
  }
  EXPECT_TRUE(ran.empty());
}

struct Bookkeeping {
  std::string (*step)();
  const char* next;
};

// These steps call no screen; each just returns its next state. gameType is checked once, after
// all of them have run.
TEST_F(FlowTest, BookkeepingStepsReturnTheirNextState) {
  const Bookkeeping steps[] = {{Control::MAIN_MENU_RESTART, "MAIN-MENU"},
                               {Control::RESTART_Level, "MAIN-GAME"},
                               {Control::RESUME_Quest, "TREE-SCREEN"},
                               {Control::NEW_Quest, "TREE-SCREEN"},
                               {Control::QUEST_getNextLevel, "TREE-SCREEN"}};
  for (const auto& s : steps) EXPECT_EQ(s.step(), s.next);
  EXPECT_EQ(gameType, "QUEST");
}

}  // namespace
