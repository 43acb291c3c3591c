// Whether a profile file holds a whole save: every key a save always writes, each with the one
// whole number in range it can hold, and the whole tree its count announces. Of a file and its
// kept copy, the one that passes is read.
#pragma once

class TRCMFile;

bool isWholeProfile(TRCMFile& file);
