// The system clipboard as the editor uses it: a picture on it, read as straight BGRA pixels, and
// plain text, UTF-8 at this edge (the logic converts it to and from cp932).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace ravelo {

enum class ClipboardRead {
  Done,
  CannotOpen,     // the clipboard could not be opened
  NoBitmap,       // nothing on it is a picture
  CannotConvert,  // the picture on it could not be turned into pixels
};

struct ClipboardPicture {
  ClipboardRead result = ClipboardRead::NoBitmap;
  Picture pixels;  // set when result is Done
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool HasPicture() = 0;
  virtual ClipboardPicture ReadPicture() = 0;
  // The text on the clipboard, UTF-8; nothing when it holds no text or cannot be opened.
  virtual std::optional<std::string> ReadText() = 0;
  // Puts UTF-8 text on the clipboard in place of what it held; false when it cannot be opened.
  virtual bool WriteText(std::string_view utf8) = 0;
};

}  // namespace ravelo
