// Feeds arbitrary bytes to the .gui reader as a screen's GUI file, placed beside the game's own
// layouts so that the fonts, themes and pictures it names load, then runs and draws one frame
// of what it built. It builds at most one thing per declaration, and every font it keeps is
// loaded, at a size a screen can use.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzScratch.h"
#include "gui/GuiUtil.h"
#include "gui/TGui.h"
#include "gui/TRGMFont.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/TestScreenContext.h"

namespace {

using fuzzsupport::Check;

// The input's folder, gfx/gui/fuzz, holds links to every file of the game's screen folders;
// gfx/fonts and the other gfx/gui folders are links to the game's, so "../../fonts/x.ttf" and
// "../window/theme.txt" resolve as they do for a real screen.
bool Prepare() {
  platform::InitHeadless();
  platform::Graphics(800, 600, 0, 60, 0);
  namespace fs = std::filesystem;
  const fs::path assets = fs::path(fuzzsupport::AssetFolder()) / "gfx";
  const fs::path scratch = fs::path(fuzzsupport::ScratchDir()) / "gfx";
  std::error_code ignored;
  fs::create_directories(scratch / "gui" / "fuzz", ignored);
  fuzzsupport::LinkAsset("gfx/fonts");
  for (const auto& folder : fs::directory_iterator(assets / "gui", ignored)) {
    fuzzsupport::LinkAsset("gfx/gui/" + folder.path().filename().string());
    for (const auto& file : fs::directory_iterator(folder.path(), ignored))
      fs::create_symlink(file.path(), scratch / "gui" / "fuzz" / file.path().filename(), ignored);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  const std::string path = fuzzsupport::WriteScratch("gfx/gui/fuzz/input.gui", data, size);
  if (!ready || path.empty()) return 0;
  testsupport::TestScreenContext context;
  auto gui = loadGui(path, context);
  const size_t declared = TGui::stworzListyTokenow(platform::LoadText(path).value_or("")).size();
  Check(gui->_listaObiektow.size() + gui->_fonts.size() + gui->_themes.size() <= declared);
  for (const auto& font : gui->_fonts) {
    Check(font->_font != nullptr);
    GuiFontScope scope(font->_font);
    Check(platform::TextHeight("O") <= 2 * TRGMFont::kMaxSize);
  }
  context.pointer.update();
  gui->update();
  gui->draw();
  platform::Flip(-1);
  return 0;
}
