// The entries of a saved tree that the game cannot show (a product its shop lacks, a kind it
// does not know): kept as they were read and written back in their place among the decorations,
// so a damaged catalogue never strips a player's tree.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tree/TElementChoinki.h"

class KeptTreeEntries {
 public:
  using Values = std::vector<std::string>;

  void clear();
  // The tree as read, in order: each entry either became a decoration or is kept.
  void shown(const TElementChoinkiPtr& decoration);
  void keep(Values values);
  size_t size() const { return kept_.size(); }

  // Every entry to save, in order: the decorations of `all` (their values made by `valuesOf`)
  // with each kept entry just before the decoration it preceded when read, or, when that one
  // is gone, the next one read that is still there; decorations added since come last.
  std::vector<Values> inOrder(const std::vector<TElementChoinkiPtr>& all,
                              const std::function<Values(const TElementChoinki&)>& valuesOf) const;

 private:
  struct Kept {
    size_t shownBefore;  // decorations read before it
    Values values;
  };
  std::vector<Kept> kept_;
  std::vector<std::weak_ptr<TElementChoinki>> shown_;
  size_t readIndex(const TElementChoinkiPtr& decoration) const;
};
