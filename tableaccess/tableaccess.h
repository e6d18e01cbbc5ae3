#pragma once
// Shared table access: open, close, lock, unlock, append, delete and pack a table that several
// programs use at once. Each operation that can collide with another program tries a given
// number of times, waits between tries in a meter box, asks the user whether to try again,
// and reports a failure itself: a failed result comes back marked told(), and the caller shows
// nothing more. Only a lock another program holds is tried again and asked about; any other
// failure (a full disk, an I/O error, a file that may not be written) ends the operation at
// once, its final message followed by a line with the cause and the file.
//
// A table the program cannot go on without (a missing one, one no retry can open) ends the
// program: every table is closed, the windows end (tk::EndProgram) and the result is
// kProgramEnd, which the callers hand up to the program's start.
//
// Every operation acts on the engine's current work area; the caller selects it first.
#include <string>

#include "platform/dbf/engine.h"
#include "platform/runtime/status.h"
#include "tableaccess/program_end.h"
#include "tableaccess/wait_clock.h"

namespace tk { class Meter; }

namespace tableaccess {

// Seconds between the tries of NET_DELETE, NET_RECALL and NET_USE, which take no wait.
constexpr int kImplicitWaitSeconds = 1;

// Locks the current record, releasing the work area's other record locks; its fields are read
// again from the file. After No: "Files are not saved !!!".
rt::Status NET_RLOCK(dbf::Engine& db, int nTries, int nWait);
// Writes a changed record and releases every lock of the current work area; nothing when no
// table is open there. Always false: there is nothing to tell.
bool NET_ULOCK(dbf::Engine& db);

// Appends a blank record, which becomes current and stays locked.
rt::Status NET_APPEND(dbf::Engine& db, int nTries, int nWait);

// Locks the current record and marks it deleted (clears the mark); the record stays locked.
rt::Status NET_DELETE(dbf::Engine& db, int nTries);
rt::Status NET_RECALL(dbf::Engine& db, int nTries);

// The wait box between two tries: a meter box showing the tries left for nSeconds.
void NET_WAIT(int nTriesPerSet, int nTriesLeft, int nSeconds);
// The body of the wait box, run once the box is on the screen.
void SHOW_WAIT(int nTriesPerSet, int nTriesLeft, int nSeconds, tk::Meter& oMeter);

// Opens cFile in a new work area under cAliasName, shared or exclusive; that work area is
// current afterwards, also when the open failed. Asks whether to try again only while another
// program holds the file. A missing file ends the program, and so does one that no retry can
// open (damaged, access denied, read-only, a folder, pipe or device of that name, too large),
// after an alert that says so. An open whose index was rebuilt without a tag this program
// cannot keep current says so in an alert, once, and goes on. With dbf::IndexCheck::kInIndexOn
// the check of the index is left to the caller's IndexOn, whose result goes to TellIndexed.
rt::Status NET_USE(dbf::Engine& db, const std::string& cFile, const std::string& cAliasName,
                   int nTries, bool lShared, dbf::IndexCheck check = dbf::IndexCheck::kAtOpen);

// The user is told, once, of an index rebuilt without a tag this program cannot keep current
// (an open's or an IndexOn's `indexed`), which is then marked told.
rt::Status TellIndexed(rt::Status indexed);

// Closes the current work area; asks after every failed close.
rt::Status NET_CLOSE(dbf::Engine& db, int nTries, int nWait = 0);

// Packs cFile, open in the current work area: after the user agrees, closes it, opens it
// exclusively, packs it and opens it shared again under its alias with its order. Whatever
// step fails, the table is open again with its order (shared as after a pack, or as it was
// when a close failed and left it open); when even that open fails the program ends. A pack
// the engine refused adds its cause to "Error during Pack of File : ". Declined: kCanceled.
rt::Status NET_PACK(dbf::Engine& db, const std::string& cFile, int nTries);

}  // namespace tableaccess
