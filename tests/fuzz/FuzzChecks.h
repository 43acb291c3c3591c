// Checks the fuzz targets share: a property that fails stops the fuzzer with the input, and
// the bounds every count read from a data file must keep.
#pragma once

#include <cstdlib>
#include <string>

#include "datafile/TRCMFile.h"
#include "datafile/TRCMGroup.h"

namespace fuzzsupport {

inline void Check(bool holds) {
  if (!holds) abort();
}

// How many groups and entries the group at a path of group names ("a::b") holds: no list read
// from that group can have more items than that. 0 when the group is missing.
inline size_t ItemsIn(TRCMFile& file, const std::string& groupPath) {
  const TRCMGroupPtr group = file.getGroup(TRCMFile::splitPath(groupPath + "::x"));
  return group ? group->_listaGrup.size() + group->_listaWpisow.size() : 0;
}

}  // namespace fuzzsupport
