#include "project/dialog/work_area_model.h"

#include <algorithm>

namespace project_dialog {
namespace {

// Runs `work` with the work area cAlias current (false when there is none), then makes the one
// current before current again.
template <class Work>
bool InArea(dbf::Engine& db, const std::string& cAlias, Work&& work) {
  const std::string was = db.Alias();
  const bool there = db.Select(cAlias);
  if (there) work();
  if (!was.empty()) db.Select(was);
  return there;
}

}  // namespace

WorkAreaModel::WorkAreaModel(dbf::Engine& db, std::string cAlias, QObject* parent)
    : tk::GridModel(parent), db_(db), alias_(std::move(cAlias)) {}

uint32_t WorkAreaModel::RecnoOf(int nRow) const {
  return nRow >= 1 && nRow <= nLen() ? recnos_[static_cast<std::size_t>(nRow) - 1] : 0;
}

const dbf::Record& WorkAreaModel::RecordOf(int nRow) const {
  static const dbf::Record kBlank;
  const uint32_t recno = RecnoOf(nRow);
  if (recno == 0) return kBlank;
  auto at = records_.find(nRow);
  if (at == records_.end()) {
    dbf::Record record;
    if (!db_.ReadRecord(alias_, recno, &record)) record = kBlank;
    at = records_.emplace(nRow, std::move(record)).first;
  }
  return at->second;
}

uint64_t WorkAreaModel::RowId(int nRow) const { return RecnoOf(nRow); }

int WorkAreaModel::RowOf(uint64_t id) const {
  const auto at = std::find(recnos_.begin(), recnos_.end(), id);
  return at == recnos_.end() ? 0 : static_cast<int>(at - recnos_.begin()) + 1;
}

int WorkAreaModel::Standing(int) {
  int row = 0;
  InArea(db_, alias_, [&] { row = db_.Eof() ? 0 : RowOf(db_.RecNo()); });
  return row;
}

bool WorkAreaModel::lSearched() const {
  bool searched = false;
  InArea(db_, alias_, [&] { searched = db_.HasFilter(); });
  return searched;
}

int WorkAreaModel::Reread(int nCurrent) {
  std::vector<uint32_t> found;
  InArea(db_, alias_, [&] {
    if (!db_.OrderScan(&found)) found.clear();
  });
  TakeRows(std::move(found));
  return Standing(nCurrent);
}

void WorkAreaModel::TakeRows(std::vector<uint32_t> recnos) {
  records_.clear();
  if (recnos == recnos_) return Changed();
  RowsReset([&] { recnos_ = std::move(recnos); });
}

void WorkAreaModel::StandOn(int nRow) {
  if (db_.Select(alias_)) (void)db_.Goto(RecnoOf(nRow));
}

void WorkAreaModel::ActOn(int nRow) {
  const uint32_t recno = RecnoOf(nRow);
  if (db_.Select(alias_) && (db_.Eof() || db_.RecNo() != recno)) (void)db_.Goto(recno);
}

}  // namespace project_dialog
