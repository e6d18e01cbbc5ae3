#pragma once
// A grid's rows over a work area: its records in the controlling order under its filter, from
// the engine's ordered scan, each shown record read by its number without a move. A paint thus
// never moves the table nor writes a change still pending on it; only the user's moves (a new
// current row, an edit's end) stand the table on a row's record. The search is the incremental
// filter on the work area itself.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/dbf/engine.h"
#include "platform/toolkit/qt/grid_model.h"

namespace project_dialog {

class WorkAreaModel : public tk::GridModel {
 public:
  // The work area cAlias of db, which must be open; no row is read until the grid reads them.
  WorkAreaModel(dbf::Engine& db, std::string cAlias, QObject* parent = nullptr);

  // The record of row nRow (from 1) as the program sees it: read at the first look of each
  // paint, so that another program's saved change shows at the next paint. The blank record
  // when it cannot be read.
  const dbf::Record& RecordOf(int nRow) const;
  const std::string& cAlias() const { return alias_; }

  int nLen() const override { return static_cast<int>(recnos_.size()); }
  bool lTable() const override { return true; }
  uint64_t RowId(int nRow) const override;
  int RowOf(uint64_t id) const override;
  int Standing(int nCurrent) override;
  int Reread(int nCurrent) override;
  void StandOn(int nRow) override;
  void ActOn(int nRow) override;
  bool Seek(const std::string& cText, bool lRefusable) override;
  bool lSearched() const override;
  void Repainting() override { records_.clear(); }

 private:
  // Takes a scan's rows: read anew when they differ, else only their cells may have changed.
  void TakeRows(std::vector<uint32_t> recnos);
  uint32_t RecnoOf(int nRow) const;

  dbf::Engine& db_;
  std::string alias_;
  std::vector<uint32_t> recnos_;
  mutable std::map<int, dbf::Record> records_;
};

}  // namespace project_dialog
