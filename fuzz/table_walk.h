#pragma once
// Opens a table file with the engine and reads every record in the current order, both ways,
// as the programs do; then closes it.
#include <string>

#include "platform/dbf/engine.h"

namespace fuzz {

inline void OpenAndWalk(const std::string& table, dbf::Share share) {
  dbf::Engine e;
  if (!e.Use(table, "F", share)) return;
  e.DbStruct();
  int steps = 0;
  for (auto r = e.GoTop(); r && !e.Eof() && steps < 5000; r = e.Skip(1), ++steps) {
    for (int n = 1; n <= e.FCount(); ++n) e.FieldGet(n);
    e.Deleted();
  }
  for (auto r = e.GoBottom(); r && !e.Bof() && steps < 10000; r = e.Skip(-1), ++steps)
    e.FieldGet(1);
  if (!e.Close()) std::abort();  // nothing was changed: nothing can keep it open
}

}  // namespace fuzz
