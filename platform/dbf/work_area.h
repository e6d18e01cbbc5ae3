#pragma once
// A work area: one open table with its descriptors, locks, current record, order and filter,
// and the copy of its structural index. Only the engine uses it. Its parts stand in files of
// their own: the current record and its locks (work_area.cpp), the copy of the index
// (index_copy.cpp), the index's check against the table at the open (index_check.cpp), the
// walks over every record (record_walk.cpp), the keys of a tag (key_build.cpp) and the steps
// through the controlling order (order_walk.cpp).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dbf/cdx.h"
#include "platform/dbf/engine.h"
#include "platform/dbf/function_ref.h"
#include "platform/dbf/key_expression.h"
#include "platform/dbf/key_prefix.h"
#include "platform/dbf/table_file.h"

namespace dbf {

constexpr size_t kNoPosition = size_t(-1);

struct IndexState {
  int fd = -1;
  std::string path;
  IndexImage image;
  std::vector<std::optional<KeyExpression>> keys;  // per tag, nullopt where not computable
  uint64_t seen_size = 0;
  uint32_t seen_counter = 0;
  uint64_t generation = 0;  // moves whenever `image` changes
};

// What a walk over the records is shown of each: its number and its bytes as the file holds them.
using RecordVisit = FunctionRef<void(uint32_t recno, std::string_view bytes)>;

// One key of a reading of the records that serves several: the keys the records make are
// appended to `keys`, or, without it, only summed (the sum of their entry hashes).
struct KeyPass {
  const KeyExpression* key;
  KeyList* keys = nullptr;
  uint64_t sum = 0;
};

// The least key, then record number, of the records whose logical field at byte `at` is true
// (the start's project), found in a reading of the records.
struct LeastMarked {
  const KeyExpression* key = nullptr;
  size_t at = 0;
  uint32_t recno = 0;  // 0 when none is marked
  std::string least;

  void See(uint32_t r, std::string_view bytes);
  // Takes over what `later`, a reading of records past these, found before.
  void Merge(LeastMarked&& later);
};

// How ModifyIndex reads the index for a change: every key, or the sums alone for a change that
// needs no more (the keys of a tag it leaves alone are read again only if the file is written);
// and whether the file holds already what the change made (`*same` set by the change, after
// it ran): only the change counter is then written (WriteCounter).
struct IndexReading {
  TreeRead read = TreeRead::kKeys;
  const bool* same = nullptr;
};

struct WorkArea {
  std::string alias;
  std::string path;
  int fd = -1;
  bool shared = true;
  bool read_only = false;
  TableHeader header;
  Record rec;        // the current record as the program sees it
  std::string disk;  // the current record as the file (and the index) hold it
  bool dirty = false;
  bool eof = true;
  bool bof = false;
  struct HeldLock {
    uint32_t recno;
    int64_t offset;
  };
  std::vector<HeldLock> locks;
  LockLayout layout = LockLayout::kPlain;
  std::optional<IndexState> index;
  int order = 0;
  size_t order_pos = kNoPosition;  // hint: where the current record stands in the order
  uint64_t order_generation = 0;
  Filter filter;
  Record scratch;
  // The waited locks this work area holds on the index byte and on the append byte, counted by
  // their ScopedLocks, so that code that needs one can assert it (another copy's are not seen).
  struct LockCounts {
    int index_shared = 0;
    int index_exclusive = 0;
    int append = 0;
  };
  LockCounts held;
  // The open left its check of the index against the table to the IndexOn that follows; any
  // other use of the index runs it first.
  bool check_left = false;

  bool used() const { return fd >= 0; }
  const Structure& structure() const { return *header.structure; }
  uint32_t hl() const { return header.header_length; }
  uint32_t rl() const { return header.record_length; }

  // --- the current record and its locks (work_area.cpp) -------------------------------------

  // Both open modes count alike: an append killed between its record and the header leaves a
  // whole record the header does not count yet, and every copy must see it.
  uint32_t Count() const;

  // Writes today's date and the record count into the header of the table file `to`.
  static bool WriteCountTo(int to, uint32_t count);
  bool WriteCount(uint32_t count);

  // An exclusive writer brings a header that counts fewer records than the file holds up to
  // date; shared copies leave the header to the appends, which hold the append lock.
  Status RepairCount();

  bool ReadRecord(uint32_t recno, std::string* out) const;
  void SetRecord(uint32_t recno, const std::string& bytes);
  void SetDeletionFlag(char flag);
  void SetEof();
  // Reads record `recno` and makes it current; EOF when the file does not hold it.
  void Position(uint32_t recno);
  bool Accepts(uint32_t recno);

  void ReleaseRecordLocks();
  bool HoldsLock(uint32_t recno) const;

  bool KeysComputable() const;
  // kNoTable without a table, kReadOnly for a table opened read-only.
  Status CheckOpenForWrites() const;
  // A tag whose key the engine cannot compute would go stale: a table that still holds one
  // (open read-only, or kept so by a failed rebuild) takes no writes.
  Status CheckKeys() const;

  // Writes a changed record and keeps the index in step with its keys.
  Status Flush();
  // Before a move in the order: the changed record is written and the order brought up to
  // date (kIndexRebuilt when that rebuilt a damaged index).
  Status PrepareMove();

  void CloseFiles();

  // --- the copy of the index (index_copy.cpp) -----------------------------------------------

  // The name of the controlling order's tag; empty in physical order.
  std::string ControllingTag() const;

  // Makes `image` the copy in memory. The controlling order follows its tag (named before the
  // copy was touched), wherever a tag another program added or one dropped moves it.
  void Install(IndexImage image, uint64_t size, const std::string& controlling);

  // True when the engine keeps the tag current: it computes the key, and the tag has no
  // condition. Another tool's tag on LEFT(CPROJECT,10) is not: its keys would go stale.
  bool Keeps(const IndexTag& t) const;
  bool HoldsTagsNotKept() const;

  // Takes the tags the engine cannot keep current out of the copy in memory; the next write of
  // the index leaves them out of the file. The ones that belong to this table, for the user
  // ("NAME on EXPRESSION"); a tag made for another table goes without a word.
  std::vector<std::string> DropTagsNotKept();

  // What the user is told of the dropped tags: the index file, which tags, and that the index
  // was rebuilt without them.
  Status TagsDropped(const std::vector<std::string>& dropped) const;

  // A tag over names this table does not have, or whose key is not as long as this table
  // makes it, was copied from another table: its keys count as lost, the index as damaged.
  Status CheckTagsBelong(IndexImage* image) const;

  // Reads the index file as far as its trees reach; one larger than any index of this table is
  // damaged, its definitions kept for the rebuild.
  Status ReadIndexFile(IndexImage* image, uint64_t* size, TreeRead read = TreeRead::kKeys);

  // True when the index file's size or change counter differ from the copy in memory.
  bool IndexChanged() const;

  // True when the copy in memory holds the keys of every tag (none was read for its sum alone).
  bool KeysRead() const;

  // Re-reads the index when another copy has changed it, and the keys of the tags read for their
  // sums alone unless `read` asks for no more; the caller holds an index lock.
  Status LoadIfChanged(bool* damaged, TreeRead read = TreeRead::kKeys);

  // Takes the keys of the tags read for their sums alone from the file, which still holds what
  // was read; the caller holds an index lock.
  Status ReadKeysLeftInFile();

  // Writes the image with the next change counter; the caller holds the exclusive index lock.
  Status WriteIndex();

  // The same when the file holds the image already: only its counters move (the bag's last),
  // so every copy sees the change a write makes and reads what it would have written.
  Status WriteCounter();

  // Rebuilds every tag the engine keeps current from the table and drops the others (the ones
  // to tell the user of go to *dropped). The caller holds the append lock and the exclusive
  // index lock.
  Status RebuildAllTags(std::vector<std::string>* dropped);

  // Changes the index under the append and exclusive index locks (the append lock the caller's
  // when `append_lock_held`): re-reads it when another copy changed it (as `reading` says),
  // then applies `change`. A damaged file is rebuilt from the table instead, since the records
  // on disk already hold what `change` was to add; a change that stands on its own (a new tag)
  // is applied after the rebuild too. A tag the engine cannot keep current is left out of the
  // file it writes (kIndexTagDropped, naming it).
  Status ModifyIndex(bool append_lock_held, FunctionRef<Status(IndexImage&)> change,
                     bool also_after_rebuild = false, IndexReading reading = {});

  // Brings the cached index up to date before it is read.
  // Even the counter is read under the shared lock: a reader waits for a rebuild in progress.
  Status RefreshIndex();

  Status OpenIndex(bool create);

  // --- the index against the table (index_check.cpp) ----------------------------------------

  // The sum of the entry hashes of what tag `t` holds (read from the file or kept in memory),
  // when it holds each of records 1 to `count` once; nullopt otherwise.
  static std::optional<uint64_t> IndexedSum(const IndexTag& t, uint32_t count);

  // True when every computable tag holds each of the `count` records once, under the key the
  // record makes. Both sides are read in their own order and compared as sums of entry
  // hashes: looking each record's key up in the tag would cost a cache miss a record.
  Status TagsMatchRecords(uint32_t count, bool* match);

  // Checks, while nobody appends, that every computable tag holds each record once under its
  // key; rebuilds the index when it does not (an index left from another table, a writer
  // killed between a record and its key, a pack killed between the table and its index). A
  // tag the engine cannot keep current is dropped here, once, and the user told
  // (kIndexTagDropped): left in, it would refuse every write of the session.
  Status CheckIndexAgainstTable();

  // What the check tells when it rebuilt the index.
  static Status StaleRebuilt();

  // Runs the check the open left to IndexOn, when another use of the index comes first.
  Status CheckIfLeft();

  // --- walks over every record (record_walk.cpp) --------------------------------------------

  // Calls visit(recno, bytes) for records 1 to `count` (`first` to `last`), read from the file
  // in pieces small enough to stay in the cache. False when the file could not be read. Only
  // reads: several threads may walk disjoint ranges at once.
  bool ForEachRecord(uint32_t count, RecordVisit visit) const;
  bool ForEachRecordIn(uint32_t first, uint32_t last, RecordVisit visit) const;

  // (*marks)[r] := mark(record r) for records 1 to `count`, read in blocks. False when the file
  // could not be read.
  bool MarkEach(uint32_t count, FunctionRef<uint8_t(const Record&)> mark, std::vector<uint8_t>* marks);

  // LOCATE's mark of a record: 0 where the work area's filter refuses it, kFound where
  // `condition` admits it too (or there is none), else kAdmitted.
  static constexpr uint8_t kAdmitted = 1, kFound = 3;
  uint8_t LocateMark(uint32_t recno, std::string_view bytes, const Filter& condition);

  // --- the keys of a tag (key_build.cpp) ----------------------------------------------------

  // kTooLarge unless the keys of `count` records for tags of these key lengths fit this
  // machine's memory, sorting included: a table whose size claims billions of records is told,
  // never left to end the program in an allocation.
  Status KeysFit(uint64_t count, const std::vector<int>& key_lengths) const;

  // Reads records 1 to `count` once for all of `passes`, each record also shown to `*look`
  // (when given) and to `*marked` (when given). A reading that only sums and finds the least
  // marked key is split among a few threads, each over a range of the records: a start reads
  // the table at the speed of the memory. False when the file could not be read.
  bool ReadKeys(uint32_t count, std::span<KeyPass> passes, const RecordVisit* look,
                LeastMarked* marked = nullptr);

  // Makes the keys of tag `t` on `k` from the records in the file, in the order `descending`
  // gives. What `t` holds is kept (read from the file or not) when it is exactly the entries the
  // records make, compared as the open's check compares them (sums of entry hashes, each record
  // once): *kept is then true, and an unchanged tag (every start makes one anew) is not sorted
  // again; otherwise the keys are read once more and sorted. The same reading sums `also` and
  // shows each record to `*look` and `*marked`, as ReadKeys does.
  Status RemakeKeys(IndexTag& t, const KeyExpression& k, bool descending, std::span<KeyPass> also,
                    const RecordVisit* look, LeastMarked* marked, bool* kept);

  // --- steps through the controlling order (order_walk.cpp) ---------------------------------

  // True when a tag is the controlling order.
  bool Ordered() const;
  // The controlling tag's keys, nullptr in physical order; once RefreshIndex has read them.
  const KeyList* OrderKeys() const;
  std::string OrderKeyOf(std::string_view bytes) const;

  // Where the current record stands in the controlling order: its position and whether the
  // entry was found (else the position it would take).
  std::pair<size_t, bool> Locate();

  // True when `p` reads the key of the controlling order, an ascending one: what it admits is
  // then one range of the order.
  bool RangeOfOrder(const KeyPrefix& p) const;
  // The filter `f` when it is such a key prefix.
  const KeyPrefix* PrefixOfOrder(const Filter& f) const;

  // The positions [first, last) of the controlling order that can hold a record `f` admits.
  std::pair<size_t, size_t> OrderRange(const Filter& f) const;

  // Makes the entry at `pos` current when the filter admits it.
  bool TryOrderEntry(size_t pos, uint32_t count);
  bool TryPhysical(uint32_t r);

  // First (forward) or last admitted record; false when there is none.
  bool Edge(bool forward);

  // The next admitted record after (or before) the current one; false at the end.
  bool Step(bool forward);
};

}  // namespace dbf
