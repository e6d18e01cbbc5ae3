// Draws every window of both programs as a user opens it and saves each into a PNG: the way to
// tell that a change of the code left every window's pixels as they were. It starts the
// workbench on a fresh program folder, opens its dialogs through their buttons, then the folder
// preview on the same folder. Boxes are answered from a script.
//   tintara_window_shots <folder for the PNGs>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "folderview/folderview.h"
#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/folder_ex.h"
#include "project/work_state.h"
#include "tableaccess/program_end.h"
#include "workbench/workbench.h"

namespace {

std::filesystem::path out_dir;
int failures = 0;

void Save(QWidget& window, const std::string& name) {
  QApplication::processEvents();
  const QImage image = window.grab().toImage();
  const std::string file = (out_dir / (name + ".png")).string();
  if (image.isNull() || !image.save(QString::fromStdString(file))) {
    std::fprintf(stderr, "window_shots: %s could not be saved\n", file.c_str());
    ++failures;
  }
}

template <typename T>
std::vector<T*> Children(QWidget& parent) {
  std::vector<T*> found;
  for (QWidget* w : parent.findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(w)) found.push_back(t);
  return found;
}

tk::TBtnBmp* Button(QWidget& parent, const std::string& caption) {
  for (tk::TBtnBmp* b : Children<tk::TBtnBmp>(parent))
    if (b->cCaption() == caption) return b;
  std::fprintf(stderr, "window_shots: no button \"%s\"\n", caption.c_str());
  ++failures;
  return nullptr;
}

// Clicks `button`, which opens a modal window; `inside` runs in that window's loop, then the
// window is saved and ended.
void ShootModal(tk::TBtnBmp* button, const std::string& name,
                const std::function<void(tk::TDialog&)>& inside = {}) {
  if (!button) return;
  QTimer::singleShot(0, [name, inside] {
    auto* dlg = dynamic_cast<tk::TDialog*>(QApplication::activeModalWidget());
    if (!dlg) {
      std::fprintf(stderr, "window_shots: %s did not open\n", name.c_str());
      ++failures;
      return;
    }
    Save(*dlg, name);
    if (inside) inside(*dlg);
    if (dlg->lActive()) dlg->End();
  });
  button->Click();
  QApplication::processEvents();
}

tk::TBtnBmp* ShowButton(QWidget& page) {
  for (tk::TBtnBmp* b : Children<tk::TBtnBmp>(page))
    if (b->cCaption().find("&Show") != std::string::npos) return b;
  std::fprintf(stderr, "window_shots: a page without its show button\n");
  ++failures;
  return nullptr;
}

// Each page of the folder, and the snippet window its show button opens.
void ShootPages(tk::TDialog& dlg, const std::string& name) {
  std::vector<tk::TFolderEx*> folders = Children<tk::TFolderEx>(dlg);
  if (folders.empty()) return;
  tk::TFolderEx& fld = *folders.front();
  for (int k = 1; k <= fld.nCount(); ++k) {
    fld.SetOption(k);
    const std::string page = name + "-page" + std::to_string(k);
    Save(dlg, page);
    ShootModal(ShowButton(fld.Page(k)), page + "-snippet");
  }
  fld.SetOption(1);
}

QWidget* Named(QWidget& parent, const char* name) {
  QWidget* found = parent.findChild<QWidget*>(name);
  if (!found) {
    std::fprintf(stderr, "window_shots: no control \"%s\"\n", name);
    ++failures;
  }
  return found;
}

void Keys(QWidget* grid, std::initializer_list<int> keys) {
  if (!grid) return;
  grid->setFocus();
  for (const int key : keys) QTest::keyClick(grid, static_cast<Qt::Key>(key));
}

// The project dialog's browses with more rows than they show: striped and red rows, the current
// row and cell with and without the focus, scrolled to the end, searched.
void ShootBrowses(tk::TDialog& dlg) {
  for (int i = 0; i < 11; ++i)
    if (tk::TBtnBmp* b = Button(dlg, " &New   ")) b->Click();
  // Marked deleted, not packed (the pack question is answered No): a red row.
  if (tk::TBtnBmp* b = Button(dlg, " &Delete   ")) b->Click();
  QWidget* data = Named(dlg, "oData");
  QWidget* stru = Named(dlg, "oStru");
  Keys(data, {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right});
  Save(dlg, "rgb-project-rows");
  Keys(data, {Qt::Key_End});
  Save(dlg, "rgb-project-end");
  Keys(stru, {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down});
  Save(dlg, "rgb-project-stru");
  Keys(stru, {Qt::Key_End});
  Save(dlg, "rgb-project-stru-end");
  Keys(data, {Qt::Key_Question});
  Save(dlg, "rgb-project-seek");
}

QWidget* ById(QWidget& parent, int id) {
  for (QWidget* w : parent.findChildren<QWidget*>())
    if (auto* c = dynamic_cast<tk::TControl*>(w); c && c->nId() == id) return w;
  std::fprintf(stderr, "window_shots: no control %d\n", id);
  ++failures;
  return nullptr;
}

// The named lists: the current row's dotted frame, moved by keys.
void ShootLists(tk::TDialog& main) {
  Keys(ById(main, 510), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
  Keys(ById(main, 530), {Qt::Key_End});
  Save(main, "rgb-lists");
}

// False when the program ended at its start.
bool Workbench(const std::string& app) {
  dbf::Engine db;
  project::WorkState state;
  wb::Workbench w(db, state);
  if (!wb::StartUp(w, app)) return false;
  wb::RunMainWindow(w, false);
  tk::TDialog& main = *w.oDlg;
  Save(main, "rgb");
  ShootModal(Button(main, " &Circle  "), "rgb-circle");
  ShootModal(Button(main, " &Diag.  "), "rgb-diagonal");
  ShootModal(Button(main, " &Project - edit"), "rgb-project", ShootBrowses);
  ShootModal(Button(main, " &Gradient - selection"), "rgb-foldertest", [](tk::TDialog& dlg) {
    // One page of each mode: solid, linear, circle, diagonal; page 5 as it was.
    const char* designs[] = {" &a )1. Color", " &g) 2. Grad.", " &m) 3. Circle", " &s) 4. Diag."};
    for (const char* prompt : designs)
      if (tk::TBtnBmp* b = Button(dlg, prompt)) b->Click();
    ShootPages(dlg, "rgb-foldertest");
    // Saved, so that the folder preview shows the four modes too.
    if (tk::TBtnBmp* save = Button(dlg, " S&ave ")) save->Click();
  });
  ShootLists(main);
  main.End();
  wb::ShutDown(w);
  return true;
}

bool FolderView(const std::string& app) {
  dbf::Engine db;
  fv::FolderView v(db);
  if (!fv::StartUp(v, app)) return false;
  fv::RunMainWindow(v, false);
  tk::TDialog& main = *v.oDlg1;
  Save(main, "folder");
  ShootPages(main, "folder");
  ShootModal(v.oLoad, "folder-chooser");
  main.End();
  fv::ShutDown(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder for the PNGs>\n", argv[0]);
    return 2;
  }
  out_dir = argv[1];
  std::filesystem::create_directories(out_dir);
  QApplication qapp(argc, argv);

  const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                     ("tintara-shots-" + std::to_string(QApplication::applicationPid()));
  std::filesystem::create_directories(home / "SYSTEM");
  for (const auto& e : std::filesystem::directory_iterator(TINTARA_SYSTEM_DIR))
    if (e.path().filename() != "RGB.bmp") std::filesystem::copy(e.path(), home / "SYSTEM" / e.path().filename());

  tk::ScriptedBoxes boxes;
  boxes.Answer(true);  // create the table on the workbench's first start; every later question No
  tk::SetBoxes(&boxes);
  const std::string app = home.string() + "/";
  if (!Workbench(app) || !FolderView(app)) {
    std::fprintf(stderr, "window_shots: a program ended at its start\n");
    ++failures;
  }
  tk::SetBoxes(nullptr);
  std::filesystem::remove_all(home);
  for (const tk::BoxRecord& box : boxes.Shown()) std::printf("box: %s | %s\n", box.text.c_str(), box.title.c_str());
  return failures == 0 ? 0 : 1;
}
