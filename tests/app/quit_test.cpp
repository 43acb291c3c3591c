#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "core/TEkran.h"
#include "platform/DisplayLoss.h"
#include "platform/QuitRequest.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/AppFixture.h"

namespace {

// A screen whose loop only runs the common update, for a given number of frames.
class LoopingScreen : public TEkran {
 public:
  LoopingScreen() : TEkran(App::get()) {}
  void update() override { updateCommon(); }
  int run(int frames) {
    int shown = 0;
    for (; shown < frames; ++shown) {
      platform::Cls();
      update();
      draw();
      platform::Flip(-1);
    }
    return shown;
  }
};

void runWithInput(void (*input)()) {
  platform::InitHeadless();
  App::create();
  platform::Graphics(800, 600, 0, 60, 0);
  LoopingScreen screen;
  screen.run(2);
  input();
  screen.run(3);
}

using QuitDeathTest = ::testing::Test;

TEST_F(QuitDeathTest, LeftAltF4EndsTheProgramFromInsideAScreen) {
  EXPECT_EXIT(runWithInput([] {
                platform::InjectKey(platform::key::LALT, true);
                platform::InjectKey(platform::key::F4, true);
              }),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(QuitDeathTest, AWindowCloseEndsTheProgram) {
  EXPECT_EXIT(runWithInput([] { platform::InjectCloseRequest(); }), ::testing::ExitedWithCode(0),
              "");
}

TEST(Quit, RightAltF4DoesNothing) {
  platform::InitHeadless();
  App::create();
  platform::Graphics(800, 600, 0, 60, 0);
  LoopingScreen screen;
  platform::InjectKey(platform::key::RALT, true);
  platform::InjectKey(platform::key::F4, true);
  EXPECT_EQ(screen.run(5), 5);
  EXPECT_FALSE(quitRequested());
  App::destroy();
}

// The session's signals and a lost display, in a game whose data folder is a temporary one.
class SessionEndDeathTest : public testsupport::AppFixture {
 protected:
  std::string settings() const { return home.path() + "/Glimmerfir/Data/settings.dat"; }
};

// Each signal is seen at the very next frame of a screen and quits as a closed window does:
// the settings are saved and the status is 0.
TEST_F(SessionEndDeathTest, AQuitSignalQuitsAtTheNextFrame) {
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(number);
    platform::DeleteFile(settings());
    EXPECT_EXIT(
        {
          platform::CatchQuitSignals();
          LoopingScreen screen;
          screen.run(2);
          std::raise(number);
          screen.run(1);
          std::exit(9);  // the signal went unseen
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(platform::FileType(settings()), 1);
  }
}

// A game started with hang-ups ignored (nohup) keeps ignoring them.
TEST_F(SessionEndDeathTest, AnIgnoredHangUpStaysIgnored) {
  EXPECT_EXIT(
      {
        std::signal(SIGHUP, SIG_IGN);
        platform::CatchQuitSignals();
        LoopingScreen screen;
        std::raise(SIGHUP);
        screen.run(3);
        std::exit(7);
      },
      ::testing::ExitedWithCode(7), "");
}

// A lost display saves without drawing and ends with its own status.
TEST_F(SessionEndDeathTest, ALostDisplaySavesAndEnds) {
  EXPECT_EXIT(
      {
        platform::OnDisplayLost([] { App::get().saveAll(); });
        platform::EndOnDisplayLost();
      },
      ::testing::ExitedWithCode(platform::kDisplayLostStatus), "");
  EXPECT_EQ(platform::FileType(settings()), 1);
}

}  // namespace
