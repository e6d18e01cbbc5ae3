#pragma once
// The project table "PROJECT.DBF": its 66 fields, the first record that NEW_DBF writes, and
// NEW_DBF itself. One record is one project.
#include <string>
#include <vector>

#include "platform/dbf/value.h"
#include "platform/runtime/status.h"

namespace dbf { class Engine; }

namespace project {

constexpr const char* kTableName = "PROJECT.DBF";
constexpr const char* kAlias = "SET";
constexpr const char* kTagName = "PROJECT";
constexpr const char* kTagKey = "UPPER(CPROJECT)";
constexpr int kFieldCount = 66;
// 32 bytes of header, 32 for each field descriptor, then 0x0D 0x00.
constexpr int kHeaderLength = 32 + kFieldCount * 32 + 2;
constexpr int kRecordLength = 396;
// Tries and seconds every caller in the system passes.
constexpr int kTries = 3;
constexpr int kWaitSeconds = 3;

// One field of the table and what the first record holds in it.
struct ProjectField {
  dbf::FieldDef def;
  dbf::Value first;
};

// The 66 fields in file order.
const std::vector<ProjectField>& ProjectFields();
std::vector<dbf::FieldDef> ProjectStructure();

// cAppPath + "PROJECT.DBF".
std::string ProjectFile(const std::string& cAppPath);

// Creates the table (replacing any old one; an index file beside it is left alone), opens it
// shared as "SET" and writes the first record. When the open is given up, "SET" is not open.
// The first failure, told already; kProgramEnd when the table is not there to open.
rt::Status NEW_DBF(dbf::Engine& db, const std::string& cAppPath);

}  // namespace project
