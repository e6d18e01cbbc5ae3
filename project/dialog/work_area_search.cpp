// The incremental search of a grid over a work area: the filter is set on the work area itself
// and stays there, as the rows a later step walks. A name search is one range of the index.
#include "platform/dbf/codepage.h"
#include "platform/runtime/text.h"
#include "project/dialog/work_area_model.h"

namespace project_dialog {

bool WorkAreaModel::Seek(const std::string& cText, bool lRefusable) {
  if (!db_.Select(alias_)) return false;
  dbf::Filter filter;
  if (cText.empty()) {
    filter = [](const dbf::Record& r) { return !r.Deleted(); };
  } else {
    const std::optional<std::string> stored = dbf::Utf8ToCp1252(rt::RTRIM(cText));
    // A character no name can hold, or no order to search in: nothing could pass.
    if (!stored) return false;
    // The records whose key begins with the text, found in the index as one range.
    filter = db_.KeyPrefixFilter(dbf::UPPER(*stored));
    if (!filter) return false;
  }
  // One scan both tells whether anything passes and gives the rows.
  std::vector<uint32_t> found;
  if (!db_.OrderScan(&found, filter)) return false;
  if (found.empty() && lRefusable) return false;
  db_.SetFilter(filter);
  TakeRows(std::move(found));
  return true;
}

}  // namespace project_dialog
