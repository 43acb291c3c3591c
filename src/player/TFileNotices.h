// What the player is told about their saved files: a file found damaged or unreadable (once
// per file and run), and a save that failed (once per run); every time in the log. Messages
// are wrapped to fit the message box and show short paths.
#pragma once

#include <set>
#include <string>

#include "player/SavedFile.h"

class TFileNotices {
 public:
  // A read that could not use the file itself. `what` names what the file holds ("The list
  // of players"); `ifNothing` says what the game does when nothing good could be read. A
  // file that simply is not there yet (a first start) is no news.
  void tellReading(const savedfile::Reading& reading, const std::string& path,
                   const std::string& what, const std::string& ifNothing);
  // A save of `what` ("the list of players") at `path` failed, for the reason `why` when it
  // is known: logged every time, shown the first time of the run.
  void tellSaveFailure(const std::string& what, const std::string& path, const std::string& why);

 private:
  // Shows the message the first time the key comes up (Notify logs it too).
  void tellOnce(const std::string& key, const std::string& message);
  std::set<std::string> told_;
};
