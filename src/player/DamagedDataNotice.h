// Says that a game data file cannot give what a player's saved files ask for: once a run per
// file, one log line and one message box, however often the gap is met again.
#pragma once

#include <set>
#include <string>

class DamagedDataNotice {
 public:
  // `what` tells the first gap found, such as "it has no BOMBKA 8"; false when the file was
  // already said this run.
  bool say(const std::string& file, const std::string& what);

 private:
  std::set<std::string> said_;
};
