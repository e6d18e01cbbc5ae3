#pragma once
// The table engine of one program: its work areas, each holding one open table under an alias,
// one of them current, and the program's network-error flag. Every table operation acts on the
// current work area.
//
// Each open table has its own file descriptors and locks, so two work areas (or two engines)
// on one file exclude each other exactly as two programs do.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/lock_layout.h"
#include "platform/dbf/record.h"
#include "platform/dbf/value.h"
#include "platform/runtime/text.h"

namespace dbf {

enum class Share { kShared, kExclusive };
enum class Access { kReadWrite, kReadOnly };
// Where a read-write open checks its index against the table: at the open, or in the IndexOn
// the caller makes next, which reads every record anyway (a start makes its tag anew at once).
enum class IndexCheck { kAtOpen, kInIndexOn };

// Filters are C++ predicates over the record; deleted records are always visible.
using Filter = std::function<bool(const Record&)>;

struct WorkArea;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // DBCREATE: a new table file from the field list (header, descriptors, 0x1A, no record).
  // An existing file of that name is replaced, unless a program has it open
  // (kHeldElsewhere); an index file beside it is left alone. Nothing is opened. The file is
  // written beside and renamed into place, so a link of that name is replaced, never followed.
  Status Create(std::string_view path, const std::vector<FieldDef>& fields);

  // DBUSEAREA in a new work area, which becomes current even when the open fails (it then
  // stays empty). The structural index (same name, extension .cdx) opens with the table when
  // the file exists; one that is damaged or does not match the table is rebuilt, and the
  // result is then kIndexRebuilt (ok() is true); so is one whose keys differ from the keys its
  // records make, and one larger than any index of the table. A tag the engine cannot keep
  // current (a key it does not compute, a condition) is dropped from the index, which is
  // rebuilt without it: kIndexTagDropped (ok() is true), its message for the user naming the
  // tag and the file. Clears NETERR first; sets it only when another program holds the file
  // (kHeldElsewhere). kNotFound for a missing file, kNotAFile for a folder, pipe or device of
  // that name, kDamaged for a table whose header does not add up, kTooLarge for one with more
  // records than this machine can index, kReadOnly for a table or index that can only be read,
  // kAccessDenied for one the system will not open at all; their messages name the file. A
  // read-only open is shared and keeps every tag. A file replaced by a rename (a pack of another
  // copy) while it is opened is opened again.
  // Both modes count the whole records the file holds, also those the header does not count
  // yet (an append cut off before its header); an exclusive write brings the header up to date.
  // With kInIndexOn (read-write only) the open reads neither the index nor the records: what the
  // check finds (kIndexRebuilt, kIndexTagDropped) is the next IndexOn's result, or, should the
  // index be used before, that use's.
  Status Use(std::string_view path, std::string_view alias, Share share,
             Access access = Access::kReadWrite, IndexCheck check = IndexCheck::kAtOpen);
  // DBCLOSEAREA: writes the pending record, releases the locks, frees the work area. When the
  // record cannot be written the table stays open (locks and change kept) for another try.
  // Never changes NETERR.
  Status Close();
  void CloseAll();

  // Makes the work area of that alias (matched ignoring case) current; false when none.
  bool Select(std::string_view alias);
  // 1-based number of the current work area.
  int CurrentArea() const;
  // True when the current work area holds a table.
  bool Used() const;
  // Alias of the current work area as given to Use; empty when none.
  std::string Alias() const;
  // The path of the open table file; empty when none.
  std::string TablePath() const;
  bool Shared() const;
  // The lock layout the current work area uses: compound once its structural index is open.
  LockLayout Layout() const;

  // The network-error flag, one per engine.
  bool NETERR() const { return neterr_; }
  void SetNETERR(bool value) { neterr_ = value; }

  // RLOCK: writes a changed record, releases the work area's record locks, then makes one
  // attempt, without waiting, to lock the current record; once granted the record is read
  // again from the file. kHeldElsewhere when another holds it.
  Status RLock();
  // DBUNLOCK: writes a changed record, then releases every lock of the work area.
  Status Unlock();
  // True when the work area holds the lock of record `recno` (the current one when 0).
  bool IsLocked(uint32_t recno = 0) const;
  // DBAPPEND: clears NETERR, waits without limit for the append lock, releases the record
  // locks and locks the new record; on success a blank record is added, current and locked.
  // When the new record cannot be locked nothing is added, NETERR is set and the result is
  // kHeldElsewhere. A write that fails is told as what it is (kDiskFull, kIoError, ...).
  Status Append();
  // DBDELETE / DBRECALL on the current record (needs its lock in shared use).
  Status Delete();
  Status Recall();
  bool Deleted() const;
  // __DBPACK: needs the table opened exclusively. Removes the deleted records, closes up the
  // rest, shortens the file and rebuilds every tag; then stands on the first record. Killed at
  // any moment, it leaves the old table or the packed one (pack.cpp says how). It needs the
  // folder to take new files; a refusal names the file and the reason.
  Status Pack();
  // Writes the pending record (DBCOMMIT).
  Status Commit();

  // ORDCREATE in the structural index: tag `tag` on `key_expression` (a field, or UPPER of a
  // character field), ascending, not unique. A tag of that name is replaced; it becomes the
  // controlling order and the table stands on its first record in that order that the filter
  // admits. With `locate`, on the first of them that `locate` admits too (LOCATE FOR `locate`
  // from the top): past the end when there is none, where GoTop and Skip until `locate` holds
  // would leave it. Both are found in the same reading of the table as the keys. When the tag it
  // replaces holds what it makes (definition, keys and order), only the file's change counter is
  // written: every copy reads the same keys and order a write of the whole file would give.
  Status IndexOn(std::string_view tag, std::string_view key_expression, const Filter& locate = nullptr);
  // DBSETORDER: 0 is physical order, 1.. the tags in the order of the index file.
  // Leaves the record pointer where it is.
  Status SetOrder(int order);
  Status SetOrder(std::string_view tag);
  int IndexOrd() const;
  // The tag names of the structural index, in order-number order.
  std::vector<std::string> TagNames() const;
  // The key expression of a tag (order number from 1); empty when none.
  std::string IndexKey(int order) const;
  // ORDLISTCLEAR: closes the structural index for this work area (physical order).
  void OrdListClear();

  // Navigation. Movements that the filter rejects are skipped over.
  Status GoTop();
  Status GoBottom();
  Status Skip(int64_t n = 1);
  // Goes to the record by number; past the end (0 or beyond the last) it stands at EOF.
  Status Goto(uint32_t recno);
  uint32_t RecNo() const;
  uint32_t RecCount() const;
  bool Bof() const;
  bool Eof() const;

  void SetFilter(Filter filter);
  void ClearFilter();
  bool HasFilter() const;

  // Ordered scans, for a browse. The records that `filter` admits (the work area's own filter
  // when none is given), in the controlling order, from one look at the files: the index's read
  // lock is taken once for the scan and the records are read in blocks, so a change another
  // program made shows at the next scan. Stops after `limit` records. The record pointer stays.
  Status OrderScan(std::vector<uint32_t>* recnos, const Filter& filter = nullptr,
                   size_t limit = size_t(-1));
  // Reads record `recno` of the table open under `alias` as the program sees it, for a browse's
  // row: the record pointer, the current work area and a pending change stay as they are, and
  // nothing is locked or written. The current record comes with its pending change; any other
  // as the file holds it now, so another program's saved change shows. kNoTable for an alias
  // with no table open, kNoRecord for a number the file does not hold.
  Status ReadRecord(std::string_view alias, uint32_t recno, Record* out) const;
  // ORDKEYCOUNT and ORDKEYNO under the filter: the records it admits, and the current record's
  // position among them from 1 (0 at EOF or when the filter hides it).
  uint32_t OrdKeyCount();
  uint32_t OrdKeyNo();
  // The key the controlling order gives a record (in the table's code page); empty without a
  // controlling order whose key the engine computes.
  std::function<std::string(const Record&)> OrderKey() const;
  // The filter of a search on that key: it admits the records whose key begins with `prefix`
  // (in the table's code page), deleted records included, exactly as the predicate over
  // OrderKey() does; but scans, counts and steps in this order find them through the index, as
  // one range of it, without reading the others. Null where OrderKey() is.
  Filter KeyPrefixFilter(std::string prefix) const;

  // The current record; the blank record while at EOF (or with no table).
  const Record& Current() const;
  // Nil when the field does not exist or no table is open; at EOF the blank values.
  Value FieldGet(int n) const;
  Value FieldGet(std::string_view name) const;
  // Stores a value in the current record; written to the file at the next unlock, lock,
  // record move, commit or close. Ignored (kOk) at EOF.
  Status FieldPut(int n, const Value& value);
  Status FieldPut(std::string_view name, const Value& value);

  // DBSTRUCT, FIELDNAME, FIELDPOS, FCOUNT.
  std::vector<FieldDef> DbStruct() const;
  std::string FieldName(int n) const;
  int FieldPos(std::string_view name) const;
  int FCount() const;

 private:
  WorkArea* area() const;
  int FreeArea();
  Status GoEdge(bool top);

  std::vector<std::unique_ptr<WorkArea>> areas_;
  int current_ = 0;  // index into areas_
  bool neterr_ = false;
};

// The run time's UPPER, as the index keys and the searches use it.
using rt::UPPER;

}  // namespace dbf
