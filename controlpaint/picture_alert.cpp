#include "controlpaint/picture_alert.h"

namespace render {
namespace {

std::string_view WhatIsWrong(gdi::BmpError why) {
  switch (why) {
    case gdi::BmpError::NotFound: return "does not exist";
    case gdi::BmpError::NotAFile: return "is not a file";
    case gdi::BmpError::NotAllowed: return "is not allowed to be read";
    case gdi::BmpError::TooLarge: return "is too large";
    case gdi::BmpError::NoMemory: return "needs more memory than is free";
    case gdi::BmpError::Unsupported: return "is in a picture format that can't be read";
    case gdi::BmpError::NotBmp:
    case gdi::BmpError::Truncated:
    case gdi::BmpError::BadHeader:
    case gdi::BmpError::BadData: return "is damaged";
    default: return "can't be read";  // the disk refused it
  }
}

}  // namespace

PaintAlert PictureAlert(std::string_view file, gdi::BmpError why, std::string_view purpose) {
  return PaintAlert{"File : " + std::string(file) + "\r\n" + std::string(WhatIsWrong(why)) + "\r\n" +
                        std::string(purpose),
                    "ATTENTION"};
}

}  // namespace render
