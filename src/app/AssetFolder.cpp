/*
 * Finds the folder holding the game's assets and makes it the working directory. enter() starts
 * from the current directory and adds three folders worked out from the executable's location. It
 * takes the first folder that holds the marker file and changes into it. When none does, it
 * reports every folder it tried and returns false. The working folder is always first, and a
 * derived folder with the same text is not added again.
 */
#include "app/AssetFolder.h"

#include <filesystem>
#include <system_error>

#include "datafile/AssetNames.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// On Linux this link names the running executable. On error the result is empty, which
// candidates() treats as unknown, leaving only the working folder.
std::string executableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.parent_path().string();
}

}  // namespace

std::vector<std::string> AssetFolder::candidates(const std::string& workingFolder,
                                                 const std::string& executableFolder) {
  std::vector<std::string> folders{workingFolder};
  if (executableFolder.empty()) return folders;
  const fs::path bin(executableFolder);
  // <prefix>/bin with <prefix>/share/glimmerfir, as `cmake --install` lays it out; the
  // Debian package's /usr/games with /usr/share/games/glimmerfir; the build's assets folder.
  const fs::path share = bin / ".." / "share";
  // For an executable in /usr/games, share / "games" / "glimmerfir" reads
  // /usr/games/../share/games/glimmerfir and normalizes to /usr/share/games/glimmerfir.
  for (const fs::path& folder :
       {share / "glimmerfir", share / "games" / "glimmerfir", bin / "assets"}) {
    const std::string path = folder.lexically_normal().string();
    if (path != workingFolder) folders.push_back(path);
  }
  return folders;
}

bool AssetFolder::holdsAssets(const std::string& folder) {
  return platform::FileType((fs::path(folder) / assets::ASSET_FOLDER_MARKER).string()) == 1;
}

std::string AssetFolder::find(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders)
    if (holdsAssets(folder)) return folder;
  return "";
}

std::string AssetFolder::notFoundMessage(const std::vector<std::string>& tried) {
  std::string message = "Cannot find the game's data (a folder holding " +
                        std::string(assets::ASSET_FOLDER_MARKER) + "). Looked in:";
  for (const std::string& folder : tried) message += "\n  " + folder;
  return message;
}

bool AssetFolder::enter() {
  std::string here = platform::CurrentDir();
  // An unknown current directory still counts as the first candidate.
  if (here.empty()) here = ".";
  const std::vector<std::string> tried = candidates(here, executableFolder());
  const std::string found = find(tried);
  if (found.empty()) {
    platform::Notify(notFoundMessage(tried));
    return false;
  }
  // Changes directory only when the assets lie somewhere other than where the game started.
  if (found != here && !platform::ChangeDir(found)) {
    platform::Notify("Cannot enter the game's data folder '" + found + "'");
    return false;
  }
  return true;
}
