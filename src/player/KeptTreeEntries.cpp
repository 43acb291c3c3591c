/*
 * Records the order in which a saved tree was read and merges it back for saving. Decorations are
 * held as weak handles in read order. Each kept entry remembers how many decorations were read
 * before it. `inOrder` walks the current decorations and slots the kept entries in by those
 * counts.
 */
#include "player/KeptTreeEntries.h"

#include <limits>

void KeptTreeEntries::clear() {
  kept_.clear();
  shown_.clear();
}

void KeptTreeEntries::shown(const TElementChoinkiPtr& decoration) { shown_.push_back(decoration); }

// A kept entry read after two decorations gets 2 here.
void KeptTreeEntries::keep(Values values) { kept_.push_back({shown_.size(), std::move(values)}); }

size_t KeptTreeEntries::readIndex(const TElementChoinkiPtr& decoration) const {
  for (size_t i = 0; i < shown_.size(); ++i)
    if (shown_[i].lock() == decoration) return i;
  return std::numeric_limits<size_t>::max();  // added since the tree was read
}

std::vector<KeptTreeEntries::Values> KeptTreeEntries::inOrder(
    const std::vector<TElementChoinkiPtr>& all,
    const std::function<Values(const TElementChoinki&)>& valuesOf) const {
  std::vector<Values> entries;
  size_t next = 0;
  const auto keptBefore = [&](size_t readAt) {
    for (; next < kept_.size() && kept_[next].shownBefore <= readAt; ++next)
      entries.push_back(kept_[next].values);
  };
  for (const auto& decoration : all) {
    // A decoration that is not found gives the maximum index, which emits every remaining kept
    // entry before it. A kept entry with 2, whose decoration at read index 2 is gone, comes out
    // before the one read at 3.
    if (next < kept_.size()) keptBefore(readIndex(decoration));
    entries.push_back(valuesOf(*decoration));
  }
  // This flushes kept entries read after the last decoration, and all of them when `all` is empty.
  keptBefore(std::numeric_limits<size_t>::max());
  return entries;
}
