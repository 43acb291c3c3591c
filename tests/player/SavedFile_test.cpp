/*
 * Checks two helpers that prepare text for the player: shortPath turns a saved file's path into
 * the form the player sees, and fitMessage wraps a message to a width. HomeAt fixes HOME for the
 * path cases, so the home-folder prefix is known.
 */
#include "player/SavedFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Restores HOME when the test ends.
class HomeAt {
 public:
  // The old value is kept in old_ so the destructor can put it back. Copying is deleted so only
  // one object restores it.
  explicit HomeAt(const char* home) {
    if (const char* old = std::getenv("HOME")) old_ = old;
    setenv("HOME", home, 1);
  }
  ~HomeAt() { setenv("HOME", old_.c_str(), 1); }
  HomeAt(const HomeAt&) = delete;
  HomeAt& operator=(const HomeAt&) = delete;

 private:
  std::string old_;
};

// A path under HOME gets ~ in its place. A sibling folder whose name merely begins with the home
// folder's name is left whole. Long paths are cut to ... followed by their last folders.
TEST(SavedFile, PathsAreShortenedForThePlayer) {
  HomeAt home("/home/holly");
  const struct {
    const char* path;
    const char* shown;
  } cases[] = {
      {"/home/holly/.local/share/Glimmerfir/Profiles/65-78-78-/profile.dat",
       "~/.local/share/Glimmerfir/Profiles/65-78-78-/profile.dat"},
      {"/home/hollyberry/Glimmerfir/Data/settings.dat",
       "/home/hollyberry/Glimmerfir/Data/settings.dat"},
      {"/tmp/a-very-long-folder-name-for-data/and-another-one-below/Glimmerfir/Profiles/"
       "65-78-78-/profile.dat",
       ".../Profiles/65-78-78-/profile.dat"},
      {"/home/holly/some/deeper/place/kept/for/games/Glimmerfir/Data/settings.dat",
       ".../Glimmerfir/Data/settings.dat"},
  };
  for (const auto& c : cases) EXPECT_EQ(savedfile::shortPath(c.path), c.shown) << c.path;
}

// Breaks fall at spaces, and newlines already in the text stay. A word longer than the width is
// cut into width-sized pieces: abcdefghij at 4 gives abcd, efgh and ij.
TEST(SavedFile, MessagesAreWrappedToLinesThatFit) {
  const struct {
    const char* text;
    size_t width;
    const char* wrapped;
  } cases[] = {
      {"one two three four", 9, "one two\nthree\nfour"},
      {"short", 60, "short"},
      {"a\nb c", 3, "a\nb c"},
      {"abcdefghij xy", 4, "abcd\nefgh\nij\nxy"},
      {"", 10, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(savedfile::fitMessage(c.text, c.width), c.wrapped) << c.text;
}

}  // namespace
