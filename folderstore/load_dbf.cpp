#include "platform/dbf/engine.h"
#include "project/project.h"
#include "folderstore/store.h"

namespace fv {

void LOAD_DBF(dbf::Engine& db, project::PageDesigns& pages, project::TitleSink& oWnd, bool lWrap) {
  project::NameProject(db, oWnd, kFolderTitle, lWrap);
  project::ReadPageDesigns(db, pages);
}

}  // namespace fv
