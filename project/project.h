#pragma once
// The project store: opening the project table at start-up, loading a project into the
// working state and saving the working state back into it.
//
// The program's end (a table that is missing and not created, or that cannot be opened) is a
// tableaccess::ProgramEnd thrown after every table was closed; MAIN catches it and returns.
#include <string>

#include "project/project_table.h"
#include "project/stored_fields.h"
#include "project/title_sink.h"
#include "project/work_state.h"
#include "tableaccess/program_end.h"

namespace dbf { class Engine; }

namespace project {

// The main window's caption before a project is loaded; LOAD_DBF adds "  => " and the name.
constexpr const char* kWorkbenchTitle = "Tintara => Release 3.2   /   19.08.2014";

// `text`, then on a line of its own the reason the system gives for it, when it gives one: what
// a box says when the program folder or the table lets this user down.
std::string WithReason(const std::string& text, const std::string& reason);

// "PROJECT.DBF doesn't exist", with the reason when this user cannot look into cAppPath (the
// table may well be there).
std::string MissingTableText(const std::string& cAppPath);

// Opens cAppPath + "PROJECT.DBF" shared as "SET" (offering to create it when missing), builds
// the tag "PROJECT" and stands on the start project, or past the last record when none is
// marked. Ends the program (ProgramEnd) when the user declines to create the table or "SET"
// cannot be opened or indexed.
void GO_START(dbf::Engine& db, const std::string& cAppPath);

// The part of the start both programs share, once the table is open as "SET" (or should be):
// selects "SET", builds the tag, which becomes the controlling order, and stands on the first
// record in tag order whose LSELECTED is true. Ends the program when "SET" is not open or the
// tag cannot be built: a copy without the index would lock records where the others don't.
void SeekStartProject(dbf::Engine& db);

// One project back (-1) or on (1) in "SET"'s order; a step past either end is what a wrapping
// LOAD_DBF turns round.
void SkipProject(dbf::Engine& db, int direction);
// On a wrap: past the last record goes to the first, before the first to the last.
void WrapAround(dbf::Engine& db);
// CPROJECT of the current record without trailing blanks.
std::string ProjectName(const dbf::Engine& db);
// The workbench's caption for the current record, as LOAD_DBF sets it.
std::string WorkbenchCaption(const dbf::Engine& db);

// Loads the current record of the current work area ("SET") into the 64 stored values and
// names the project in oWnd's title. lWrap first wraps a position past either end.
void LOAD_DBF(dbf::Engine& db, WorkState& state, TitleSink& oWnd, bool lWrap = false);

enum class SaveStatus {
  kSaved,
  kNotLocked,  // the user gave up the lock; NET_RLOCK has said "Files are not saved !!!"
  kNoRecord,   // the table stands past its last record: nothing to store into
  kNoTable,    // "SET" is not open
  kRefused,    // a value does not fit its field; nothing was written
  kNotWritten,  // the engine could not write the record to the file
};

struct SaveResult {
  SaveStatus status = SaveStatus::kSaved;
  std::string message;  // what went wrong, for kRefused, kNotWritten and kNoTable
  bool saved() const { return status == SaveStatus::kSaved; }
};

// Writes the 64 stored values into the current record of "SET" under its lock. Every value is
// checked against its field first, so a save writes all of them or none.
SaveResult SAVE_DBF(dbf::Engine& db, const WorkState& state);

}  // namespace project
