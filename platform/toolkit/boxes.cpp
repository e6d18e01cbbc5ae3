#include "platform/toolkit/boxes.h"

#include <chrono>
#include <sstream>
#include <thread>

namespace tk {
namespace {

ScriptedBoxes& DefaultBoxes() {
  static ScriptedBoxes boxes;
  return boxes;
}

Boxes* g_boxes = nullptr;

std::string Number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

class RecordingMeter : public Meter {
 public:
  explicit RecordingMeter(BoxRecord& record) : record_(record) {}
  void SetTotal(double total) override { record_.meter.push_back("total=" + Number(total)); }
  void Set(double position) override { record_.meter.push_back("set=" + Number(position)); }
  void SetText(const std::string& text) override { record_.meter.push_back("text=" + text); }

 private:
  BoxRecord& record_;
};

}  // namespace

Boxes& CurrentBoxes() { return g_boxes ? *g_boxes : DefaultBoxes(); }

Boxes* SetBoxes(Boxes* boxes) {
  Boxes* previous = g_boxes;
  g_boxes = boxes;
  return previous;
}

bool ScriptedBoxes::YesNo(const std::string& text, const std::string& title) {
  shown_.push_back({BoxKind::YesNo, text, title, 0, {}});
  return next_ < answers_.size() ? answers_[next_++] : false;
}
void ScriptedBoxes::Alert(const std::string& text, const std::string& title) { shown_.push_back({BoxKind::Alert, text, title, 0, {}}); }
void ScriptedBoxes::Info(const std::string& text, const std::string& title) { shown_.push_back({BoxKind::Info, text, title, 0, {}}); }
void ScriptedBoxes::NMsg(const std::string& text, const std::string& title) { shown_.push_back({BoxKind::NMsg, text, title, 0, {}}); }
void ScriptedBoxes::Wait(const std::string& text, const std::string& title, double seconds) {
  shown_.push_back({BoxKind::Wait, text, title, seconds, {}});
}
void ScriptedBoxes::Run(const std::string& text, const std::string& title, const std::function<void()>& work) {
  shown_.push_back({BoxKind::Run, text, title, 0, {}});
  if (run_work && work) work();
}
void ScriptedBoxes::MeterBox(const std::string& text, const std::string& title,
                             const std::function<void(Meter&)>& work) {
  shown_.push_back({BoxKind::Meter, text, title, 0, {}});
  // The record may move while work shows nested boxes; keep the meter's calls apart first.
  BoxRecord calls{BoxKind::Meter, text, title, 0, {}};
  const std::size_t at = shown_.size() - 1;
  if (run_work && work) {
    RecordingMeter meter(calls);
    work(meter);
  }
  shown_[at].meter = std::move(calls.meter);
}
void ScriptedBoxes::Beep() { shown_.push_back({BoxKind::Beep, "", "", 0, {}}); }
void ScriptedBoxes::Refresh() { ++refreshes_; }

void SYSWAIT(double seconds) {
  // Short sleeps between the refreshes: the wait never spins.
  constexpr auto kNap = std::chrono::microseconds(500);
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(seconds > 0 ? seconds : 0));
  do {
    SYSREFRESH();
    const auto now = std::chrono::steady_clock::now();
    if (now >= end) break;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kNap, end - now));
  } while (true);
}

}  // namespace tk
