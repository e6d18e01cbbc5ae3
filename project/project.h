#pragma once
// The project store: opening the project table at start-up, loading a project into the
// working state and saving the working state back into it.
//
// The program's end (a table that is missing and not created, or that cannot be opened) is a
// status of kProgramEnd, given once every table is closed; MAIN returns on it.
#include <string>
#include <string_view>

#include "project/project_table.h"
#include "project/stored_fields.h"
#include "project/title_sink.h"
#include "project/work_state.h"
#include "platform/runtime/status.h"

namespace dbf { class Engine; }

namespace project {

// `text`, then on a line of its own the reason the system gives for it, when it gives one: what
// a box says when the program folder or the table lets this user down.
std::string WithReason(const std::string& text, const std::string& reason);

// "PROJECT.DBF doesn't exist", with the reason when this user cannot look into cAppPath (the
// table may well be there).
std::string MissingTableText(const std::string& cAppPath);

// Opens cAppPath + "PROJECT.DBF" shared as "SET" (offering to create it when missing), builds
// the tag "PROJECT" and stands on the start project, or past the last record when none is
// marked. Ends the program (kProgramEnd) when the user declines to create the table or "SET"
// cannot be opened or indexed.
rt::Status GO_START(dbf::Engine& db, const std::string& cAppPath);

// The start's NET_USE of the table as "SET", shared: the check of its index is left to
// SeekStartProject's rebuild, which follows at once and reads every record anyway.
rt::Status OpenForTheStart(dbf::Engine& db, const std::string& file);

// The part of the start both programs share, once the table is open as "SET" (or should be):
// selects "SET", builds the tag, which becomes the controlling order, and stands on the first
// record in tag order whose LSELECTED is true. Ends the program when "SET" is not open or the
// tag cannot be built: a copy without the index would lock records where the others don't.
rt::Status SeekStartProject(dbf::Engine& db);

// One project back (-1) or on (1) in "SET"'s order; a step past either end is what a wrapping
// LOAD_DBF turns round.
void SkipProject(dbf::Engine& db, int direction);
// On a wrap: past the last record goes to the first, before the first to the last.
void WrapAround(dbf::Engine& db);
// CPROJECT of the current record without trailing blanks.
std::string ProjectName(const dbf::Engine& db);
// What both programs' loads do first: lWrap turns a position past either end round, then
// oWnd's caption names the current project after cHead, the program's own words before it.
void NameProject(dbf::Engine& db, TitleSink& oWnd, std::string_view cHead, bool lWrap);

// Loads the current record of the current work area ("SET") into the 64 stored values and
// names the project in oWnd's title after cHead. lWrap first wraps a position past either end.
void LOAD_DBF(dbf::Engine& db, WorkState& state, TitleSink& oWnd, std::string_view cHead,
              bool lWrap = false);

// Writes the 64 stored values into the current record of "SET" under its lock. Every value is
// checked against its field first, so a save writes all of them or none: a value its field
// does not take is kBadArgument, naming the field, and nothing is written. kNoRecord (no
// message) past the last record, kNoTable when "SET" is not open; a lock the user gave up
// comes back told (NET_RLOCK has said "Files are not saved !!!"), and a record the engine
// could not write as the engine's failure.
rt::Status SAVE_DBF(dbf::Engine& db, const WorkState& state);
// True for a save that failed with words the user has not been told yet (not past the last
// record, not a lock given up): what the caller's alert says.
inline bool ToTell(const rt::Status& saved) {
  return !saved.ok() && !saved.told() && !saved.message().empty();
}

}  // namespace project
