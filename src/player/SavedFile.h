// Saves that keep the last good copy of a file beside it ("<file>.bak"), and reads that fall
// back to that copy when the file is missing, damaged or unreadable. A file counts as good
// only when it parsed whole (TRCMFile::Reading::Whole) and the caller's check passes.
#pragma once

#include <functional>
#include <string>

#include "datafile/TRCMFile.h"

namespace savedfile {

// Whether a loaded file holds what it should.
using Check = std::function<bool(TRCMFile&)>;

std::string copyPath(const std::string& path);
// Copies the file, byte for byte, to its copy's place when it is good; false when a good file
// could not be copied.
bool keepGoodCopy(const std::string& path, const Check& good);
// The file, or its copy (said in the log) when the file is not good, or else the file as far
// as it goes.
TRCMFile read(const std::string& path, const Check& good);
// A file holding the group: "Profile", "Profiles", "Level".
Check holds(const std::string& group);

// Whether the entry at the path is a number entry whose first value is a finite number.
bool holdsNumber(TRCMFile& file, const std::string& path);

// Where what `load` gives came from.
enum class Source {
  File,     // the file, whole and good
  Copy,     // the kept copy, good, standing in for the file
  Damaged,  // the file as far as it goes: neither it nor the copy is good
  Nothing,  // neither the file nor a good copy could be read
};

struct Reading {
  TRCMFile file;
  Source source = Source::Nothing;
  // Why the file itself was not used ("is damaged", "cannot be read (Permission denied)");
  // empty when it was, or when it is simply missing.
  std::string problem;
  // The file is there but cannot be read: a save must not take its place unless something
  // good stood in for it.
  bool unreadable = false;
};

// What `read` gives, and how it came to be.
Reading load(const std::string& path, const Check& good);

// The text of a file read as far as it goes: a damaged one keeps every entry and group that
// can still be told apart (groups left open are closed at the end, stray closings dropped).
TRCMFile readAsFarAsItGoes(const std::string& path);

inline constexpr size_t kMessageWidth = 60;

// A path as a player can take it in: the home folder as "~", and a long one cut to its last
// parts ("~/.local/share/Glimmerfir/Profiles/65-78-78-/profile.dat",
// ".../Profiles/65-78-78-/profile.dat").
std::string shortPath(const std::string& path);
// The text broken at blanks (or, for a word too long, anywhere) into lines of at most
// `width` characters, which fit the message box of the game's 800 x 600 screen.
std::string fitMessage(const std::string& text, size_t width = kMessageWidth);

}  // namespace savedfile
