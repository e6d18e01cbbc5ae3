#pragma once
// The one seam through which every message box, wait box and beep of both programs goes.
// Qt shows real boxes (tk::QtBoxes); tests install tk::ScriptedBoxes, which answers from a
// script and records what each box showed, so no test ever blocks on a box.
#include <functional>
#include <string>
#include <vector>

namespace tk {

enum class BoxKind { YesNo, Alert, Info, NMsg, Wait, Run, Meter, Beep };

// Handed to the work of a meter box once the box is on the screen.
class Meter {
 public:
  virtual ~Meter() = default;
  virtual void SetTotal(double total) = 0;       // the meter's range (nTotal)
  virtual void Set(double position) = 0;         // position within the range
  virtual void SetText(const std::string& text) = 0;  // the box's text line
};

class Boxes {
 public:
  virtual ~Boxes() = default;
  // A question with Yes and No; true for Yes.
  virtual bool YesNo(const std::string& text, const std::string& title) = 0;
  // Warning icon and OK.
  virtual void Alert(const std::string& text, const std::string& title) = 0;
  // Information icon and OK.
  virtual void Info(const std::string& text, const std::string& title) = 0;
  // The toolkit's NMSGBOX: warning icon and OK.
  virtual void NMsg(const std::string& text, const std::string& title) = 0;
  // Shows text under title for the given seconds, then closes by itself.
  virtual void Wait(const std::string& text, const std::string& title, double seconds) = 0;
  // Shows text under title while work runs; closes when it is done.
  virtual void Run(const std::string& text, const std::string& title,
                   const std::function<void()>& work) = 0;
  // A modal meter box ("Please, wait" when title is empty) with a meter and "&Cancel";
  // work runs once the box is shown and the box closes when it returns.
  virtual void MeterBox(const std::string& text, const std::string& title,
                        const std::function<void(Meter&)>& work) = 0;
  // The default system beep (MessageBeep with type 0).
  virtual void Beep() = 0;
  // Processes the pending window messages once (SYSREFRESH).
  virtual void Refresh() = 0;
};

// The boxes in force; never null (a scripted one that answers "No" until the toolkit installs Qt's).
Boxes& CurrentBoxes();
// Installs boxes (not owned) and returns the previous ones; nullptr restores the default.
Boxes* SetBoxes(Boxes* boxes);

// What one box showed, as recorded by ScriptedBoxes.
struct BoxRecord {
  BoxKind kind;
  std::string text;
  std::string title;
  double seconds = 0;  // Wait
  // Meter: every SetTotal/Set/SetText the work made, in order, as "total=3", "set=2", "text=...".
  std::vector<std::string> meter = {};
};

// Answers YesNo boxes from a queue (false once it is empty) and records every box.
class ScriptedBoxes : public Boxes {
 public:
  void Answer(bool yes) { answers_.push_back(yes); }
  void Answers(std::initializer_list<bool> yes) { answers_.insert(answers_.end(), yes); }
  const std::vector<BoxRecord>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); answers_.clear(); next_ = 0; refreshes_ = 0; }
  int Refreshes() const { return refreshes_; }
  // Work of Run and MeterBox boxes is run (true by default).
  bool run_work = true;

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

 private:
  std::vector<bool> answers_;
  std::size_t next_ = 0;
  std::vector<BoxRecord> shown_;
  int refreshes_ = 0;
};

// Installs a ScriptedBoxes for the lifetime of a scope (tests).
class ScopedScriptedBoxes : public ScriptedBoxes {
 public:
  ScopedScriptedBoxes() : previous_(SetBoxes(this)) {}
  ~ScopedScriptedBoxes() override { SetBoxes(previous_); }
  ScopedScriptedBoxes(const ScopedScriptedBoxes&) = delete;
  ScopedScriptedBoxes& operator=(const ScopedScriptedBoxes&) = delete;

 private:
  Boxes* previous_;
};

// The system's own names for the boxes, as the callers use them.
inline bool MSGYESNO(const std::string& text, const std::string& title) { return CurrentBoxes().YesNo(text, title); }
inline void MSGALERT(const std::string& text, const std::string& title) { CurrentBoxes().Alert(text, title); }
inline void MSGINFO(const std::string& text, const std::string& title) { CurrentBoxes().Info(text, title); }
inline void NMSGBOX(const std::string& text, const std::string& title) { CurrentBoxes().NMsg(text, title); }
inline void MSGWAIT(const std::string& text, const std::string& title, double seconds) { CurrentBoxes().Wait(text, title, seconds); }
inline void MSGRUN(const std::string& text, const std::string& title, const std::function<void()>& work) { CurrentBoxes().Run(text, title, work); }
inline void MSGMETER(const std::string& text, const std::string& title, const std::function<void(Meter&)>& work) { CurrentBoxes().MeterBox(text, title, work); }
inline void MSGBEEP() { CurrentBoxes().Beep(); }
inline void SYSREFRESH() { CurrentBoxes().Refresh(); }
// Lets pending window messages run until the given seconds have passed on a monotonic clock:
// SYSREFRESH, then a short sleep, until the time is up (at least one SYSREFRESH).
void SYSWAIT(double seconds);

}  // namespace tk
