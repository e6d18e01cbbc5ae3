#include "platform/dbf/value.h"

namespace dbf {

const char* StatusName(Status status) {
  switch (status) {
    case Status::kOk: return "ok";
    case Status::kIndexRebuilt: return "index rebuilt";
    case Status::kIndexTagDropped: return "index tag dropped";
    case Status::kNotFound: return "not found";
    case Status::kHeldElsewhere: return "held elsewhere";
    case Status::kNoTable: return "no table";
    case Status::kNoWorkArea: return "no work area";
    case Status::kAliasInUse: return "alias in use";
    case Status::kNoField: return "no field";
    case Status::kTypeMismatch: return "type mismatch";
    case Status::kTooWide: return "too wide";
    case Status::kNotLocked: return "not locked";
    case Status::kNotExclusive: return "not exclusive";
    case Status::kReadOnly: return "read only";
    case Status::kAccessDenied: return "access denied";
    case Status::kBadArgument: return "bad argument";
    case Status::kUnsupported: return "unsupported";
    case Status::kDamaged: return "damaged";
    case Status::kNotATable: return "not a table";
    case Status::kDiskFull: return "disk full";
    case Status::kTooLarge: return "too large";
    case Status::kIoError: return "i/o error";
  }
  return "?";
}

}  // namespace dbf
