#include "project/project_table.h"

#include <string>

#include "platform/dbf/engine.h"
#include "platform/runtime/files.h"
#include "platform/toolkit/boxes.h"
#include "project/project.h"
#include "tableaccess/tableaccess.h"

namespace project {
namespace {

ProjectField C(const char* name, int width, const char* first) { return {{name, 'C', width, 0}, first}; }
ProjectField N(const char* name, int width, int first) { return {{name, 'N', width, 0}, first}; }
ProjectField N(const char* name, int width, int decimals, rt::Num first) {
  return {{name, 'N', width, decimals}, first};
}
ProjectField L(const char* name, bool first) { return {{name, 'L', 1, 0}, first}; }

std::vector<ProjectField> BuildFields() {
  std::vector<ProjectField> fields = {
      C("CPROJECT", 50, "Test"),
      L("LSELECTED", true),
      N("NRESRGB", 8, 255),
      N("NBRIGHTGRD", 8, 255),
      N("NRESBRIGHT", 8, 255),
      N("NDARKGRD", 8, 255),
      N("NRESDARK", 8, 255),
      N("NVALRGB", 8, 255),
      C("CTEXTRGB", 25, "nRGB( 255, 0, 0 )"),
      C("CWORDRGB", 15, "CLR_HRED"),
      N("NBRIGHTRGB", 3, 76),
      N("NGRADCOL1", 8, 255),
      C("CGRADCOL1", 25, "nRGB( 255, 0, 0 )"),
      N("NGRADCOL2", 8, 16711680),
      C("CGRADCOL2", 25, "nRGB( 0, 0, 255 )"),
      L("LGRDDIRECT", true),
      L("LDDIRECT", true),
      N("NGRADPOS", 3, 1, rt::Num(0.5, 1)),
      N("NDIAGPOS", 4, 2, rt::Num(0.11, 2)),
      N("NCIRCLET", 4, 0),
      N("NCIRCLEL", 4, 0),
  };
  // Five blocks of 34 bytes, one for each folder page, in the order of a page design.
  for (int k = 1; k <= 5; ++k) {
    const std::string d = std::to_string(k);
    auto name = [&](const char* n, const char* rest) { return std::string(n) + d + rest; };
    fields.push_back({{name("N", "_GRADC1"), 'N', 8, 0}, 255});
    fields.push_back({{name("N", "_GRADC2"), 'N', 8, 0}, 16711680});
    fields.push_back({{name("L", "_GRADDIR"), 'L', 1, 0}, false});
    fields.push_back({{name("L", "_DIAGDIR"), 'L', 1, 0}, false});
    fields.push_back({{name("N", "_GRADPOS"), 'N', 3, 1}, rt::Num(0.1, 1)});
    fields.push_back({{name("N", "_DIAGPOS"), 'N', 4, 2}, rt::Num(0.11, 2)});
    fields.push_back({{name("N", "_CIRCLET"), 'N', 4, 0}, 0});
    fields.push_back({{name("N", "_CIRCLEL"), 'N', 4, 0}, 0});
    fields.push_back({{name("N", "_GRAD"), 'N', 1, 0}, 2});
  }
  return fields;
}

}  // namespace

const std::vector<ProjectField>& ProjectFields() {
  static const std::vector<ProjectField> fields = BuildFields();
  return fields;
}

std::vector<dbf::FieldDef> ProjectStructure() {
  std::vector<dbf::FieldDef> defs;
  for (const ProjectField& f : ProjectFields()) defs.push_back(f.def);
  return defs;
}

std::string ProjectFile(const std::string& cAppPath) { return cAppPath + kTableName; }

rt::Status NEW_DBF(dbf::Engine& db, const std::string& cAppPath) {
  const std::string file = ProjectFile(cAppPath);
  const std::vector<dbf::FieldDef> structure = ProjectStructure();
  rt::FERASE(file);
  // Whether the table exists afterwards is what counts; the engine's word only says why not,
  // where the folder itself does not.
  const rt::Status created = db.Create(file, structure);
  if (rt::FILE(file)) {
    tk::MSGINFO("New DBF created ! ( " + std::to_string(structure.size()) + " Fields )",
                "New Structure");
  } else {
    std::string reason = rt::FolderRefusal(cAppPath, rt::FolderUse::kCreateIn);
    if (reason.empty()) reason = created.message();
    tk::MSGALERT(WithReason("New Project-File not created !", reason), "Project-File");
  }

  // A missing file ends the program here, with NET_USE's own message.
  if (rt::Status opened = tableaccess::NET_USE(db, file, kAlias, kTries, true); !opened) return opened;
  db.Select(kAlias);
  rt::Status written = tableaccess::NET_APPEND(db, kTries, kWaitSeconds);
  if (written) written = tableaccess::NET_RLOCK(db, kTries, kWaitSeconds);
  if (written) {
    for (const ProjectField& f : ProjectFields()) (void)db.FieldPut(f.def.name, f.first);
  }
  tableaccess::NET_ULOCK(db);
  return written;
}

}  // namespace project
