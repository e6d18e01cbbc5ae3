#include "platform/toolkit/qt/program_start.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/program.h"
#include "platform/toolkit/qt/qt_boxes.h"

namespace tk {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// What the platform says while it starts waits here: on success it is passed on, and a failure
// to open the display ends the program with one line of ours instead.
const ProgramInfo* starting = nullptr;
QtMessageHandler passed_on = nullptr;
std::vector<std::pair<QtMsgType, QString>> held;

[[noreturn]] void NoDisplay() {
  const std::string display = Env("DISPLAY").empty() ? Env("WAYLAND_DISPLAY") : Env("DISPLAY");
  if (display.empty())
    std::fprintf(stderr,
                 "%s: no display to show its windows on (DISPLAY is not set); "
                 "start it in a desktop session or under xvfb-run\n",
                 starting->name);
  else
    std::fprintf(stderr, "%s: cannot open the display %s to show its windows on\n", starting->name,
                 display.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Qt's only fatal message while the application is made is the platform that did not start.
  if (type == QtFatalMsg) NoDisplay();
  held.emplace_back(type, qFormatLogMessage(type, context, text));
}

void PassOnHeld() {
  qInstallMessageHandler(passed_on);
  for (const auto& [type, text] : held) {
    if (passed_on)
      passed_on(type, QMessageLogContext(), text);
    else
      std::fprintf(stderr, "%s\n", qPrintable(text));
  }
  held.clear();
}

void PrintHelp(const ProgramInfo& info) {
  const std::string folder = rt::ProgramFolder();
  std::printf(
      "Usage: %s [--help | --version]\n\n%s\n\n"
      "Program folder: %s\n"
      "Projects:       %s%s and its index, shared by every program started from this folder\n",
      info.name, info.summary, folder.c_str(), folder.c_str(), info.table);
}

}  // namespace

int StartProgram(int argc, char** argv, const ProgramInfo& info, QIcon (*icon)(), int (*main)()) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintHelp(info);
      return 0;
    }
    if (arg == "--version") {
      std::printf("%s (Tintara) %s\n", info.name, TINTARA_VERSION);
      return 0;
    }
  }
  starting = &info;
  passed_on = qInstallMessageHandler(HoldWhileStarting);
  QApplication app(argc, argv);
  PassOnHeld();
  QApplication::setWindowIcon(icon());
  // Every box of the program shows on the screen (tests answer them from a script instead).
  InstallQtBoxes();
  return main();
}

}  // namespace tk
