// The clipboard of the editor on wxWidgets; on Linux pictures arrive as PNG images and text as UTF-8.
#pragma once

#include "platform/clipboard.h"

namespace ravelo {

class WxClipboard final : public Clipboard {
 public:
  bool HasPicture() override;
  ClipboardPicture ReadPicture() override;
  std::optional<std::string> ReadText() override;
  bool WriteText(std::string_view utf8) override;
};

}  // namespace ravelo
