// Feeds arbitrary bytes to the tutorial reader as its hints file, checks that no list it read
// is longer than the file holds, then shows every hint that can be shown and dismisses it: a
// player's marks never grow beyond the ids a hint may have.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "datafile/TRCMFile.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzScratch.h"
#include "gui/GuiSounds.h"
#include "gui/TButton.h"
#include "gui/TMouse.h"
#include "platform/platform.h"
#include "screens/TTutorial.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::ItemsIn;

// A game in which every event happens at once, so conditions and killers are all reached.
class EverythingWorld : public ITutorialWorld {
 public:
  std::vector<int> flags;
  float fade(TutorialScreen) const override { return 0; }
  int startTime(TutorialScreen) const override { return -1000000; }
  void restartClocks(int) override {}
  int questLevel() const override { return 1; }
  std::vector<int>* hintFlags() override { return &flags; }
  bool eventMatch() const override { return true; }
  bool eventSpecTileMatch() const override { return true; }
  bool eventChainMatch() const override { return true; }
  bool isBonus(int) const override { return true; }
  bool levelDrawn() const override { return true; }
  void showMove(int, int, int, int, const std::string&) override {}
  void holdMoveHint() override {}
  void lightUp() override {}
  void lightDown() override {}
  std::optional<TutorialTile> tileWithBonus(int) const override { return TutorialTile{}; }
  std::optional<TutorialTile> tileOfKind(const std::shared_ptr<TTileData>&) const override {
    return std::nullopt;
  }
  bool treePut() const override { return true; }
  bool playerPicked() const override { return true; }
  void setPlayButton(int, int) override {}
  void setProductsActive(int) override {}
};

void CheckHint(TRCMFile& file, const TTutorialHint& hint, int i) {
  const size_t held = ItemsIn(file, "tutorial::hint" + std::to_string(i));
  Check(hint.teksty.size() <= held && hint.warunki.size() <= held);
  Check(hint.akcje.size() <= held && hint.strzalki.size() <= held);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    platform::InitHeadless();
    platform::Graphics(800, 600, 0, 60, 0);
    delta = 1.0f;
    return true;
  }();
  const std::string path = fuzzsupport::WriteScratch("data/tutorial.dat", data, size);
  if (!ready || path.empty()) return 0;
  EverythingWorld world;
  TMouse mouse;
  NullGuiSounds sounds;
  TTutorial tutorial(world, mouse, sounds);
  tutorial.okButton = std::make_shared<TButton>();
  tutorial.okButton->dim = createDim(0, 0, 60, 24);
  TRCMFile file(path);
  tutorial.loadHints(file);
  Check(tutorial.tutorialHints.size() <= ItemsIn(file, "tutorial"));
  for (size_t i = 0; i < tutorial.tutorialHints.size(); ++i)
    CheckHint(file, *tutorial.tutorialHints[i], int(i) + 1);

  // A few frames on each screen, then every hint dismissed as the player would.
  for (int frame = 0; frame < 4; ++frame) {
    tutorial.updateTutorialHints(frame % 2 ? TutorialScreen::Tree : TutorialScreen::MainGame);
    tutorial.drawTutorialHint();
  }
  for (const auto& hint : tutorial.tutorialHints) tutorial.markDone(*hint);
  Check(world.flags.size() <= size_t(TTutorial::kMaxHintId));
  for (const auto& hint : tutorial.tutorialHints) Check(hint->wykonany == 1);
  return 0;
}
