#include "controlpaint/picture_alert.h"

namespace controlpaint {
namespace {

std::string_view WhatIsWrong(rt::Code why) {
  switch (why) {
    case rt::Code::kNotFound: return "does not exist";
    case rt::Code::kNotAFile: return "is not a file";
    case rt::Code::kAccessDenied: return "is not allowed to be read";
    case rt::Code::kTooLarge: return "is too large";
    case rt::Code::kNoMemory: return "needs more memory than is free";
    case rt::Code::kUnsupported: return "is in a picture format that can't be read";
    case rt::Code::kWrongFormat:
    case rt::Code::kTruncated:
    case rt::Code::kDamaged: return "is damaged";
    default: return "can't be read";  // the disk refused it
  }
}

}  // namespace

PaintAlert PictureAlert(std::string_view file, const rt::Status& why, std::string_view purpose) {
  return PaintAlert{"File : " + std::string(file) + "\r\n" + std::string(WhatIsWrong(why.code())) + "\r\n" +
                        std::string(purpose),
                    "ATTENTION"};
}

}  // namespace controlpaint
