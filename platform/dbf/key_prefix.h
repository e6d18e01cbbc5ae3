#pragma once
// The filter of a search on the controlling order's key: the records whose key begins with a
// prefix. As a predicate it reads the record; scans and steps find what it admits in the index
// instead, as one range of the order, since the order is sorted on that very key.
#include <string>
#include <utility>

#include "platform/dbf/cdx.h"
#include "platform/dbf/key_expression.h"

namespace dbf {

struct KeyPrefix {
  std::string tag;  // the tag whose key it reads
  KeyExpression key;
  std::string prefix;  // in the table's code page

  bool operator()(const Record& r) const { return key.Key(r.bytes()).compare(0, prefix.size(), prefix) == 0; }

  // The positions [first, last) of an ascending tag's keys that begin with the prefix.
  std::pair<size_t, size_t> Range(const KeyList& keys) const {
    if (prefix.size() > size_t(keys.key_length())) return {0, 0};
    const std::string_view p = prefix;
    auto head = [&](size_t i) { return keys.key(i).substr(0, p.size()); };
    size_t lo = 0, hi = keys.size();
    while (lo < hi) {  // the first key not before the prefix
      const size_t mid = lo + (hi - lo) / 2;
      if (head(mid) < p) lo = mid + 1;
      else hi = mid;
    }
    size_t end = keys.size();
    for (size_t from = lo; from < end;) {  // the first key past the keys it begins
      const size_t mid = from + (end - from) / 2;
      if (head(mid) == p) from = mid + 1;
      else end = mid;
    }
    return {lo, end};
  }
};

}  // namespace dbf
