// A scratch folder for fuzz harnesses that hand their input to a reader as a file on disk,
// removed when the fuzzer exits; and a quiet headless game back end.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace fuzzsupport {

inline const std::string& ScratchDir() {
  static const std::string dir = [] {
    // Saves flush to disk; in memory (where there is such a folder) that costs nothing.
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = base / "glimmerfir-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return std::string();
    static std::string removeAtExit;
    removeAtExit = pattern;
    atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(removeAtExit, ignored);
    });
    return pattern;
  }();
  return dir;
}

// Writes the input to `name` in the scratch folder; empty when that failed.
inline std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
  if (ScratchDir().empty()) return "";
  const std::string path = ScratchDir() + "/" + name;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return out ? path : "";
}

// The folder the targets take the game's own files from: a generated asset folder when
// GLIMMERFIR_FUZZ_ASSETS names one (it has the pictures and fonts), else the source folder's
// data files and layouts.
inline std::string AssetFolder() {
  const char* generated = std::getenv("GLIMMERFIR_FUZZ_ASSETS");
#ifdef GLIMMERFIR_SOURCE_ASSETS
  if (!generated || !*generated) return GLIMMERFIR_SOURCE_ASSETS;
#endif
  return generated ? generated : "";
}

// The whole text of an asset file (relative to AssetFolder), empty when missing.
inline std::string ReadAsset(const std::string& name) {
  std::ifstream in(AssetFolder() + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes `name` in the scratch folder a link to the asset folder's file or folder of that name,
// so relative paths in the files under test find the game's pictures and fonts.
inline void LinkAsset(const std::string& name) {
  const std::filesystem::path link = std::filesystem::path(ScratchDir()) / name;
  std::error_code ignored;
  std::filesystem::create_directories(link.parent_path(), ignored);
  std::filesystem::create_symlink(std::filesystem::path(AssetFolder()) / name, link, ignored);
}

// The working directory for as long as it lives, as the game runs with its asset folder.
class InFolder {
 public:
  explicit InFolder(const std::string& folder)
      : before_(platform::CurrentDir()), entered_(platform::ChangeDir(folder)) {}
  ~InFolder() { platform::ChangeDir(before_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  bool entered() const { return entered_; }

 private:
  std::string before_;
  bool entered_;
};

// Files of the scratch folder that an input stands in for one at a time: its first byte
// chooses which (modulo their number), the rest is that file's text; the others keep the
// game's own text, so every input starts from the shipped files.
class FileSet {
 public:
  explicit FileSet(std::vector<std::string> names) : names_(std::move(names)) {
    for (const std::string& name : names_) shipped_.push_back(ReadAsset(name));
  }
  size_t size() const { return names_.size(); }
  const std::string& name(size_t i) const { return names_[i]; }
  std::string path(size_t i) const { return ScratchDir() + "/" + names_[i]; }
  // Writes every file; the index of the one the input replaced, -1 without one.
  int write(const uint8_t* data, size_t size) const {
    if (size == 0 || names_.empty()) return -1;
    const size_t chosen = data[0] % names_.size();
    for (size_t i = 0; i < names_.size(); ++i) {
      const std::string& text = shipped_[i];
      const bool ok =
          i == chosen
              ? !WriteScratch(names_[i], data + 1, size - 1).empty()
              : !WriteScratch(names_[i], reinterpret_cast<const uint8_t*>(text.data()), text.size())
                     .empty();
      if (!ok) return -1;
    }
    return static_cast<int>(chosen);
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::string> shipped_;
};

}  // namespace fuzzsupport
