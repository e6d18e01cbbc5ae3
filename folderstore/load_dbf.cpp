#include "platform/dbf/engine.h"
#include "project/project.h"
#include "folderstore/store.h"

namespace fv {

void LOAD_DBF(dbf::Engine& db, project::PageDesigns& pages, project::TitleSink& oWnd, bool lWrap) {
  if (lWrap) project::WrapAround(db);
  oWnd.SetTitle(std::string(kFolderTitle) + project::ProjectName(db));
  project::ReadPageDesigns(db, pages);
}

}  // namespace fv
