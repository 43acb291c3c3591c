/*
 * Turns savedfile readings and failed saves into log lines and player messages. Each message is
 * wrapped by `fitMessage` and shown at most once per key through `told_`. Read problems are keyed
 * by path. Every save failure shares the key "save", so only the first of a run is shown, though
 * each is logged.
 */
#include "player/TFileNotices.h"

#include <cctype>

#include "platform/Log.h"
#include "platform/platform.h"

void TFileNotices::tellReading(const savedfile::Reading& reading, const std::string& path,
                               const std::string& what, const std::string& ifNothing) {
  using savedfile::Source;
  if (reading.source == Source::File) return;
  // Nothing without unreadable is the missing-file case with no good copy.
  if (reading.source == Source::Nothing && !reading.unreadable) return;  // not there yet
  // Problem is empty only for a missing file, for example one replaced by its copy.
  const std::string problem = reading.problem.empty() ? "is missing" : reading.problem;
  std::string then;
  switch (reading.source) {
    case Source::Copy:
      then = "The copy kept at its last good save was read instead.";
      break;
    case Source::Damaged:
      then = "No good copy was kept, so it was read as far as it goes.";
      break;
    // Reached only by Nothing with unreadable set, so the caller's `ifNothing` says what happens
    // next.
    default:
      then = ifNothing;
      break;
  }
  tellOnce(path, what + " " + problem + ": " + savedfile::shortPath(path) + ". " + then);
}

void TFileNotices::tellSaveFailure(const std::string& what, const std::string& path,
                                   const std::string& why) {
  platform::Log("Napotkano problem : could not save " + what + " " + path +
                (why.empty() ? "" : " : " + why));
  std::string said = what;
  // Capitalised because the message starts with `what`: "the list of players" becomes "The list of
  // players could not be saved". The unsigned cast keeps `toupper` defined for negative chars.
  if (!said.empty()) said[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(said[0])));
  tellOnce("save", said + " could not be saved" + (why.empty() ? "" : " (" + why + ")") +
                       ". Check that the disk has room and that the game may write to " +
                       savedfile::shortPath(path) + ".");
}

void TFileNotices::tellOnce(const std::string& key, const std::string& message) {
  if (told_.insert(key).second) platform::Notify(savedfile::fitMessage(message));
}
