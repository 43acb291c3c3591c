#include "app/App.h"
#include "app/AssetFolder.h"
#include "app/Startup.h"
#include "core/Globals.h"
#include "datafile/AssetNames.h"
#include "platform/DisplayLoss.h"
#include "platform/QuitRequest.h"
#include "platform/WindowIcon.h"
#include "platform/platform.h"

int main() {
  // Before anything starts SDL: a logout or Ctrl+C quits like closing the window.
  platform::CatchQuitSignals();
  // Every asset path is relative to the asset folder, and the singletons load pictures.
  if (!AssetFolder::enter()) return 1;
  App::create();
  platform::OnDisplayLost([] { App::get().saveAll(); });
  platform::AppTitle("The Glimmerfir");
  platform::AppIcon(assets::WINDOW_ICON);
  gameFolderName = "Glimmerfir";
  return runGame();
}
