/*
 * Reads and writes saved files with a fallback chain, where a file is good only when it parsed
 * whole and the caller's `Check` passes. `keepGoodCopy` copies a good current file to its ".bak"
 * path before a save overwrites it. `load` tries the file, then that copy, then a brace-balanced
 * reparse of the damaged text, and records in `Reading` which one was used and why. `shortPath`
 * and `fitMessage` shape paths and text for the player's message box.
 */
#include "player/SavedFile.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/Log.h"
#include "platform/files.h"

namespace savedfile {
namespace {

bool isGood(TRCMFile& file, const Check& good) {
  // Short-circuits, so the caller's check only ever sees a fully parsed file.
  return file.reading == TRCMFile::Reading::Whole && good(file);
}

// The text with every closing brace that closes nothing dropped and every group left open
// closed at the end, after the last line has been ended.
std::string balanced(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  int depth = 0;
  for (const char c : text) {
    // Skipping a closing brace at depth 0 keeps depth from going negative: "a}b{c" becomes "ab{c",
    // a newline, then "}" and a newline.
    if (c == '}' && depth == 0) continue;
    if (c == '{') ++depth;
    if (c == '}') --depth;
    out += c;
  }
  // The newline ends a final unterminated line, so no added closing brace joins it.
  out += '\n';
  for (; depth > 0; --depth) out += "}\n";
  return out;
}

std::vector<std::string> pathParts(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Empty parts are kept: "/a/b" gives "", "a", "b".
  for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  parts.push_back(path.substr(start));
  return parts;
}

}  // namespace

std::string copyPath(const std::string& path) { return path + ".bak"; }

Check holds(const std::string& group) {
  return [group](TRCMFile& file) { return file.getGroup({group, "x"}) != nullptr; };
}

bool holdsNumber(TRCMFile& file, const std::string& path) {
  const std::vector<std::string> parts = TRCMFile::splitPath(path);
  const TRCMGroupPtr group = file.getGroup(parts);
  const TRCMEntryPtr entry = group ? group->getEntry(parts.back()) : nullptr;
  // NaN or infinite text counts as not holding a number, as does an entry with no values.
  return entry && entry->_type == TRCMEntry::FLOAT && !entry->_value.empty() &&
         std::isfinite(TRCMEntry::readFloat(entry->_value[0]));
}

bool keepGoodCopy(const std::string& path, const Check& good) {
  // Any other file type returns true without copying anything.
  if (platform::FileType(path) != 1) return true;
  TRCMFile current(path);
  if (!isGood(current, good)) return true;  // a damaged file never replaces the good copy
  const auto bytes = platform::LoadBytes(path);
  // The bytes are copied as loaded, not re-saved from the parsed file, so the copy matches the
  // file exactly. A failed load or write gives false.
  return bytes && platform::SaveBytesAtomic(*bytes, copyPath(path));
}

Reading load(const std::string& path, const Check& good) {
  Reading result;
  const bool there = platform::FileType(path) != 0;
  if (there) {
    result.file.Load(path);
    if (isGood(result.file, good)) {
      result.source = Source::File;
      return result;
    }
    // Kept so the reparse below is skipped for an unreadable file, and so callers know a save must
    // not replace it.
    result.unreadable = result.file.reading == TRCMFile::Reading::Unreadable;
    result.problem =
        result.unreadable ? "cannot be read (" + result.file.readError + ")" : "is damaged";
  }
  if (platform::FileType(copyPath(path)) == 1) {
    TRCMFile kept(copyPath(path));
    if (isGood(kept, good)) {
      // A missing file has no problem text, so the log says "is missing".
      platform::Log("Napotkano problem : " + path + " " +
                    (there ? result.problem : std::string("is missing")) +
                    "; reading the copy kept at the last good save");
      // Moving the copy in replaces the failed load of the file.
      result.file = std::move(kept);
      result.source = Source::Copy;
      return result;
    }
  }
  // An unreadable file is not reparsed: it leaves source Nothing with unreadable set.
  if (there && !result.unreadable) {
    result.file = readAsFarAsItGoes(path);
    result.source = Source::Damaged;
  } else if (!there) {
    // Source stays Nothing, problem empty and unreadable false, which `TFileNotices` treats as a
    // first start.
    result.file.Load(path);  // says the file is missing
  }
  return result;
}

// Source, problem and unreadable are dropped.
TRCMFile read(const std::string& path, const Check& good) { return load(path, good).file; }

TRCMFile readAsFarAsItGoes(const std::string& path) {
  TRCMFile file(path);
  // Only a Damaged reading is reparsed. A whole or unreadable file is returned as loaded.
  if (file.reading == TRCMFile::Reading::Damaged)
    file._grupa = TRCMFile::readAll(balanced(file._txt), "MAINGROUP");
  return file;
}

std::string shortPath(const std::string& path) {
  std::string shown = path;
  const char* home = std::getenv("HOME");
  const std::string homeDir = home ? home : "";
  // The home prefix is replaced only at a folder boundary. With HOME "/home/a", "/home/a/x"
  // matches but "/home/ab" does not. A HOME of "/" or "" is ignored.
  if (homeDir.size() > 1 && shown.compare(0, homeDir.size(), homeDir) == 0 &&
      (shown.size() == homeDir.size() || shown[homeDir.size()] == '/'))
    shown = "~" + shown.substr(homeDir.size());
  if (shown.size() <= kMessageWidth) return shown;
  // The file and the folders that tell whose it is: ".../Profiles/<id>/profile.dat".
  const std::vector<std::string> parts = pathParts(shown);
  std::string tail;
  // The last three parts are kept: "~/a/b/c/d" splits into 5 parts and k runs 4, 3, 2, giving
  // "/b/c/d".
  for (size_t k = parts.size(); k-- > 0 && parts.size() - k <= 3;) tail = "/" + parts[k] + tail;
  return "..." + tail;
}

std::string fitMessage(const std::string& text, size_t width) {
  std::string out, line;
  const auto endLine = [&] {
    out += line + "\n";
    line.clear();
  };
  size_t at = 0;
  // The `<=` lets a text ending in a blank yield its final empty word before the npos break.
  while (at <= text.size()) {
    const size_t stop = text.find_first_of(" \n", at);
    std::string word = text.substr(at, stop == std::string::npos ? std::string::npos : stop - at);
    while (!word.empty()) {
      // A word that does not fit after a blank starts a new line.
      if (!line.empty() && line.size() + 1 + word.size() > width) endLine();
      // A word longer than the room is cut anywhere: width 5 turns "abcdefgh" on an empty line
      // into "abcde", then "fgh".
      const size_t room = width - line.size() - (line.empty() ? 0 : 1);
      const std::string piece = word.substr(0, room);
      line += (line.empty() ? "" : " ") + piece;
      word.erase(0, piece.size());
      if (!word.empty()) endLine();
    }
    if (stop == std::string::npos) break;
    // Only an explicit newline forces a break. Runs of blanks give empty words, which add nothing.
    if (text[stop] == '\n') endLine();
    at = stop + 1;
  }
  // The last line has no trailing newline.
  return out + line;
}

}  // namespace savedfile
