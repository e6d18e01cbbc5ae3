#include <string>

#include "platform/toolkit/boxes.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {

void NET_WAIT(int nTriesPerSet, int nTriesLeft, int nSeconds) {
  // No title of its own: the box carries the toolkit's "Please, wait". What the box returns
  // ("&Cancel") does not touch the tries.
  tk::MSGMETER("rest trials : " + std::to_string(nTriesLeft) + ". trial...", "",
               [&](tk::Meter& meter) { SHOW_WAIT(nTriesPerSet, nTriesLeft, nSeconds, meter); });
}

void SHOW_WAIT(int nTriesPerSet, int nTriesLeft, int nSeconds, tk::Meter& oMeter) {
  oMeter.SetTotal(nTriesPerSet);
  const double start = CurrentWaitClock().Now();
  oMeter.SetText("rest of trials : " + std::to_string(nTriesLeft));
  oMeter.Set(nTriesLeft);
  // The one message pass that paints the box; none follows during the wait.
  tk::SYSREFRESH();
  WaitUntil(start + nSeconds);
}

}  // namespace tableaccess
