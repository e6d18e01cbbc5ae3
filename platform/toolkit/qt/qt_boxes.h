#pragma once
// The boxes on the screen: Qt dialogs behind the box seam of boxes.h.
#include "platform/toolkit/boxes.h"

namespace tk {

class QtBoxes : public Boxes {
 public:
  bool YesNo(const std::string& text, const std::string& title) override;
  void Alert(const std::string& text, const std::string& title) override;
  void Info(const std::string& text, const std::string& title) override;
  void NMsg(const std::string& text, const std::string& title) override;
  void Wait(const std::string& text, const std::string& title, double seconds) override;
  void Run(const std::string& text, const std::string& title,
           const std::function<void()>& work) override;
  void MeterBox(const std::string& text, const std::string& title,
                const std::function<void(Meter&)>& work) override;
  void Beep() override;
  void Refresh() override;
};

// Makes Qt's boxes the ones in force for the rest of the run (a program calls it at start-up,
// once its QApplication stands). Returns the boxes that were in force.
Boxes* InstallQtBoxes();

// The title a box carries when the caller gives none.
inline constexpr const char* kWaitTitle = "Please, wait";

}  // namespace tk
