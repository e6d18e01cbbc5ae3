#include "platform/runtime/status.h"

namespace rt {

const char* CodeName(Code code) {
  switch (code) {
    case Code::kOk: return "ok";
    case Code::kIndexRebuilt: return "index rebuilt";
    case Code::kIndexTagDropped: return "index tag dropped";
    case Code::kNotFound: return "not found";
    case Code::kNotAFile: return "not a file";
    case Code::kAccessDenied: return "access denied";
    case Code::kReadOnly: return "read only";
    case Code::kHeldElsewhere: return "held elsewhere";
    case Code::kDamaged: return "damaged";
    case Code::kWrongFormat: return "wrong format";
    case Code::kTruncated: return "truncated";
    case Code::kUnsupported: return "unsupported";
    case Code::kTooLarge: return "too large";
    case Code::kNoMemory: return "no memory";
    case Code::kDiskFull: return "disk full";
    case Code::kIoError: return "i/o error";
    case Code::kBadArgument: return "bad argument";
    case Code::kNoTable: return "no table";
    case Code::kAliasInUse: return "alias in use";
    case Code::kNoField: return "no field";
    case Code::kTypeMismatch: return "type mismatch";
    case Code::kTooWide: return "too wide";
    case Code::kNotLocked: return "not locked";
    case Code::kNotExclusive: return "not exclusive";
    case Code::kNoRecord: return "no record";
    case Code::kCanceled: return "canceled";
    case Code::kProgramEnd: return "program end";
  }
  return "?";
}

}  // namespace rt
