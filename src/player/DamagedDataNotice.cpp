/*
 * Reports a damaged game data file at most once per file name for the life of the object, in the
 * log and in a message box.
 */
#include "player/DamagedDataNotice.h"

#include "platform/Log.h"
#include "platform/platform.h"

bool DamagedDataNotice::say(const std::string& file, const std::string& what) {
  // The insert's second is false when the name is already in the set, so a repeat returns false
  // before logging or notifying.
  if (!said_.insert(file).second) return false;
  platform::Log("Napotkano problem : " + file + " is damaged: " + what +
                "; the player's files keep what it cannot show");
  platform::Notify("The game's file " + file +
                   " is damaged, so some of your game cannot be shown. Your saved game keeps "
                   "all of it; reinstalling the game mends the file.");
  return true;
}
