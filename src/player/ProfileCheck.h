// Whether a profile file holds a whole save: every key a save always writes, each with the one
// whole number in range it can hold, and the whole tree its count announces. Of a file and its
// kept copy, the one that passes is read.
#pragma once

#include <string>

class TRCMFile;

// Saves are numbered in a number the files hold as a float: whole up to here.
inline constexpr int kMaxSaveStamp = 1 << 24;

bool isWholeProfile(TRCMFile& file);

// The text, blanks around it aside, is a whole number (as a save writes every id and count).
bool isWholeNumberText(const std::string& text);
