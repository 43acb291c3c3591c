/*
 * Builds fonts from a FONT declaration's entries and finds them by id among a GUI's fonts.
 * createFromList takes the last URL and SIZE entries, caps the size, and checks that the file
 * loads before loading it at the real size. getByID searches the GUI's list in order without
 * regard to case.
 */
#include "gui/TRGMFont.h"

#include "gui/GuiUtil.h"
#include "gui/TGui.h"
#include "platform/strings.h"

std::shared_ptr<TRGMFont> TRGMFont::createFromList(const std::string& name,
                                                   const GuiEntries& entries) {
  std::string url = guiEntry(entries, "URL");
  const std::string sizeText = guiEntry(entries, "SIZE");
  int size = sizeText.empty() ? 12 : guiInt(sizeText);
  if (size > kMaxSize) {
    // Every glyph a text shows is drawn at this size: a damaged size would take minutes and
    // gigabytes before the screen opens.
    guiError("Font " + name + " : SIZE = " + sizeText + " is too large, " +
             std::to_string(kMaxSize) + " is used");
    size = kMaxSize;
  }
  // The URL is tried once at size 12 only to see whether it loads. A failure clears it, so the
  // empty-URL branch below reports it and returns null; a success loads the file a second time at
  // the chosen size.
  if (!url.empty() && !platform::LoadImageFont(url, 12, 4)) {
    guiError("Nie moge znalezc czcionki : " + url);
    url.clear();
  }
  if (url.empty()) {
    guiError("Nie podano scierzki do czcionki.");
    return nullptr;
  }
  auto font = std::make_shared<TRGMFont>();
  font->_font = platform::LoadImageFont(url, size, 4);
  font->_id = name;
  return font;
}

std::shared_ptr<TRGMFont> TRGMFont::getByID(const std::string& id, const TGui* gui) {
  if (!gui) return nullptr;
  for (const auto& font : gui->_fonts) {
    if (platform::SameText(font->_id, id)) return font;
  }
  return nullptr;
}
