// Person icons (人物アイコン): the pictogram of a cut (上半身, 肩上, 首上) with one of 56 options,
// recoloured to one of 14 colours and made into a PNG whose white is transparent, and the size an
// inserted icon is shown at.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/program_settings.h"
#include "output/object_pictures.h"
#include "platform/messages.h"
#include "platform/picture.h"

namespace ravelo {

// The pending icon kind: none, or the cut being inserted.
constexpr int kNoPersonIcon = 0;
constexpr int kUpperBodyIcon = 2000;
constexpr int kShouldersIcon = 2100;
constexpr int kNeckIcon = 2200;

constexpr int kPersonIconColourCount = 14;
constexpr int kPersonIconOptionCount = 56;
constexpr int kPersonIconSizeCount = 5;

struct PersonIconCut {
  int kind;
  int width;  // of its drawings
  int height;
  std::string_view label;
};

inline constexpr std::array<PersonIconCut, 3> kPersonIconCuts = {{
    {kUpperBodyIcon, 90, 145, "上半身"},
    {kShouldersIcon, 92, 92, "肩上"},
    {kNeckIcon, 80, 94, "首上"},
}};

// The cut of a pending icon kind; null for any other kind.
const PersonIconCut* PersonIconCutOf(int kind);

struct PersonIconColour {
  std::string_view name;  // "赤色"
  int red, green, blue;   // the target of the recolouring; black (黒色) keeps the drawing as it is
};

inline constexpr std::array<PersonIconColour, kPersonIconColourCount> kPersonIconColours = {{
    {"黒色", 0, 0, 0},
    {"赤色", 255, 0, 0},
    {"橙色", 255, 128, 32},
    {"黄色", 255, 255, 0},
    {"緑色", 0, 128, 0},
    {"青色", 0, 128, 255},
    {"紺色", 0, 17, 100},
    {"紫色", 255, 0, 255},
    {"桃色", 255, 192, 201},
    {"青緑色", 0, 255, 255},
    {"黄緑色", 0, 255, 0},
    {"金色", 128, 128, 0},
    {"薄灰色", 255, 255, 255},
    {"濃灰色", 128, 128, 128},
}};

// The name of an option ("バツ", "野球帽にメガネ" ...); empty for the indexes without a drawing
// (5, 11, ..., 47) and outside 0..55.
std::string_view PersonIconOptionName(int option);

// Lifts each channel c of every pixel that is not pure white, where the target's channel t is 1 or
// more, to trunc(255 · (c / 255)^(0.6^(t / 100))); a channel whose target is 0 stays as it is.
void RecolourPersonIcon(Picture& picture, const PersonIconColour& target);

// The drawings of one cut, decoded once for many icons (the ribbon's faces).
class PersonIconSheet {
 public:
  explicit PersonIconSheet(int kind);

  // The drawing of the option recoloured to the colour index (0..13; any other index keeps the
  // drawing as it is); nothing when there is no such drawing.
  std::optional<Picture> Drawing(int option, int colour) const;

 private:
  const PersonIconCut* cut_;
  std::optional<Picture> sheet_;
};

// The drawing of the cut (a pending kind) with the option and colour, as PersonIconSheet gives it.
std::optional<Picture> PersonIconPixels(int kind, int option, int colour);

struct PersonIcon {
  std::vector<uint8_t> png;  // what the icon's picture file holds: white is transparent
  PictureSize size;
};

// The icon for an insertion of the pending kind with the held colour and option: the drawing
// recoloured, encoded as a PNG of its own size with white as the key colour. Nothing, after telling
// the user, when the drawing cannot be loaded or encoded.
std::optional<PersonIcon> MakePersonIcon(int kind, const SystemSettings& held, Messages& messages);

// The size an icon of the pending kind is shown at, from the size of its picture: one fifth of it
// for each step of the cut's size setting (ManSize, FaceSize or HeadSize), 最小 a fifth and 最大 the
// whole. The picture's own size for any other kind.
PictureSize PersonIconDisplaySize(int kind, const SystemSettings& held, PictureSize picture);

// The held size index (ManSize, FaceSize or HeadSize) of the cut of a pending kind; -1 for another
// kind. Setting it for another kind does nothing.
int PersonIconSize(const SystemSettings& held, int kind);
void SetPersonIconSize(SystemSettings& held, int kind, int size);

// Brings held icon choices that lie outside their ranges (a settings file edited by hand) back to
// their defaults.
void RepairPersonIconSettings(SystemSettings& held);

}  // namespace ravelo
