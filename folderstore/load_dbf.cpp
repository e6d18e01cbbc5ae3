#include "platform/dbf/engine.h"
#include "project/project.h"
#include "folderstore/store.h"

namespace folderstore {

void LOAD_DBF(dbf::Engine& db, project::PageDesigns& pages, project::TitleSink& oWnd, bool lWrap) {
  project::NameProject(db, oWnd, kFolderTitle, lWrap);
  project::ReadPageDesigns(db, pages);
}

}  // namespace folderstore
