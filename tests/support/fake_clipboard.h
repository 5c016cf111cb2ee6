// A clipboard in memory: the picture and the text a test puts on it, and what the program wrote.
#pragma once

#include "platform/clipboard.h"

namespace ravelo::testing {

class FakeClipboard final : public Clipboard {
 public:
  bool HasPicture() override { return picture.result == ClipboardRead::Done; }
  ClipboardPicture ReadPicture() override { return picture; }
  std::optional<std::string> ReadText() override { return text; }
  bool WriteText(std::string_view utf8) override {
    if (!writable) return false;
    text = std::string(utf8);
    picture = {};
    ++writes;
    return true;
  }

  ClipboardPicture picture;
  std::optional<std::string> text;
  bool writable = true;
  int writes = 0;
};

}  // namespace ravelo::testing
