// Where the game looks for its asset folder, and what it says when there is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AssetFolder.h"
#include "datafile/AssetNames.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// An installed tree (<root>/prefix/bin, <root>/prefix/share/glimmerfir), a tree laid out as
// Debian lays out games (<root>/usr/games, <root>/usr/share/games/glimmerfir), a build tree
// (<root>/build with its assets folder) and an unrelated working folder.
struct Layout {
  testsupport::TempDir root;
  // Each folder is a full path under the temporary root. root is declared first, so it is built
  // before these members read it.
  std::string work = root / "work";
  std::string bin = root / "prefix/bin";
  std::string share = root / "prefix/share/glimmerfir";
  std::string games = root / "usr/games";
  std::string gamesShare = root / "usr/share/games/glimmerfir";
  std::string build = root / "build";
  std::string buildAssets = root / "build/assets";

  Layout() {
    // This also creates build/assets, so the build tree already has its asset folder. Only
    // markAssets decides whether a folder counts as holding the assets.
    for (const std::string& folder : {work, bin, share, games, gamesShare, build, buildAssets})
      fs::create_directories(folder);
  }
  // Makes `folder` look like an asset folder.
  void markAssets(const std::string& folder) const {
    // An empty file named by the marker is enough for find to accept the folder.
    testsupport::WriteFile((fs::path(folder) / assets::ASSET_FOLDER_MARKER).string(), "");
  }
};

// With the executable at root/prefix/bin, its parent root/prefix gives
// root/prefix/share/glimmerfir and root/prefix/share/games/glimmerfir, and root/prefix/bin/assets
// comes last. For root/usr/games and root/build the same rule gives the other two lists.
TEST(AssetFolder, TriesTheWorkingFolderThenTheInstalledDataThenTheBuildFolder) {
  Layout l;
  EXPECT_EQ(AssetFolder::candidates(l.work, l.bin),
            (std::vector<std::string>{l.work, l.share, l.root / "prefix/share/games/glimmerfir",
                                      l.bin + "/assets"}));
  EXPECT_EQ(AssetFolder::candidates(l.work, l.games),
            (std::vector<std::string>{l.work, l.root / "usr/share/glimmerfir", l.gamesShare,
                                      l.games + "/assets"}));
  // The build folder's parent is the bare root, so both share candidates point at folders the
  // Layout never creates.
  EXPECT_EQ(AssetFolder::candidates(l.work, l.build),
            (std::vector<std::string>{l.work, l.root / "share/glimmerfir",
                                      l.root / "share/games/glimmerfir", l.buildAssets}));
  // The executable's place unknown: only the working folder.
  EXPECT_EQ(AssetFolder::candidates(l.work, ""), std::vector<std::string>{l.work});
  // Started inside the build's asset folder: tried once.
  EXPECT_EQ(AssetFolder::candidates(l.buildAssets, l.build),
            (std::vector<std::string>{l.buildAssets, l.root / "share/glimmerfir",
                                      l.root / "share/games/glimmerfir"}));
}

// A member pointer lets each case name a folder before its own Layout exists. A null expected
// stands for the empty string that find returns when no candidate is marked.
TEST(AssetFolder, TheFirstFolderHoldingTheAssetsWins) {
  using Folder = std::string Layout::*;
  struct Case {
    const char* what;
    Folder executable;
    std::vector<Folder> marked;
    Folder expected;  // null: none found
  };
  const std::vector<Case> cases{
      {"working folder over the installed one",
       &Layout::bin,
       {&Layout::work, &Layout::share},
       &Layout::work},
      {"installed game from an unrelated folder",
       &Layout::bin,
       {&Layout::share, &Layout::buildAssets},
       &Layout::share},
      {"game installed under games from an unrelated folder",
       &Layout::games,
       {&Layout::gamesShare, &Layout::buildAssets},
       &Layout::gamesShare},
      {"build's game from an unrelated folder",
       &Layout::build,
       {&Layout::buildAssets},
       &Layout::buildAssets},
      {"installed game without its data", &Layout::bin, {&Layout::buildAssets}, nullptr},
      {"nothing anywhere", &Layout::build, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Layout per case keeps one case's markers out of the next case.
    Layout l;
    for (Folder folder : c.marked) l.markAssets(l.*folder);
    const std::string found = AssetFolder::find(AssetFolder::candidates(l.work, l.*c.executable));
    EXPECT_EQ(found, c.expected ? l.*c.expected : std::string());
  }
}

// The message must name the marker file and list each tried folder on its own line, indented by
// two spaces.
TEST(AssetFolder, TheMessageNamesEveryFolderTried) {
  const std::vector<std::string> tried{"/home/someone", "/opt/game/share/glimmerfir",
                                       "/opt/game/share/games/glimmerfir", "/opt/game/bin/assets"};
  const std::string message = AssetFolder::notFoundMessage(tried);
  EXPECT_NE(message.find(assets::ASSET_FOLDER_MARKER), std::string::npos);
  for (const std::string& folder : tried)
    EXPECT_NE(message.find("\n  " + folder), std::string::npos) << folder;
}

// enter() works on the process's working folder, which is restored afterwards. The failed EXPECTs
// do not return early, so the restore still runs.
TEST(AssetFolder, EnteringKeepsAWorkingFolderThatHoldsTheAssets) {
  const fs::path before = fs::current_path();
  Layout l;
  l.markAssets(l.work);
  fs::current_path(l.work);
  EXPECT_TRUE(AssetFolder::enter());
  EXPECT_EQ(fs::current_path().string(), l.work);
  fs::current_path(before);
}

}  // namespace
