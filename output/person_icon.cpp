/*
 * Builds person icons from sheets of drawings, one per cut: a kind selects a cut, PersonIconSheet
 * decodes that cut's sheet once, and Drawing copies one option's cell out and recolours it unless
 * the colour index is 0 or out of range. MakePersonIcon encodes the result as a PNG keyed on
 * white, which recolouring never touches, so white becomes transparent. The held settings give the
 * option, the colour and a size index for each cut; PersonIconDisplaySize turns that index into
 * fifths of the picture, and RepairPersonIconSettings keeps the choices within range.
 */
#include "output/person_icon.h"

#include <cmath>

#include "platform/image_file.h"
#include "resources/person_icons.h"

namespace ravelo {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);

// The options in index order; the indexes 5, 11, ..., 47 have no drawing.
constexpr std::array<std::string_view, kPersonIconOptionCount> kOptionNames = {
    "バツ", "はてな", "匿名", "カギ", "チェック", "",
    "オプションなし", "七三分け", "野球帽", "ベレー帽", "山高帽", "",
    "メガネ", "七三分けにメガネ", "野球帽にメガネ、", "ベレー帽にメガネ", "山高帽にメガネ", "",
    "ちょび髭", "七三分けにちょび髭", "野球帽にちょび髭", "ベレー帽にちょび髭", "山高帽にちょび髭", "",
    "メガネとちょび髭", "七三分けにメガネとちょび髭", "野球帽にメガネとちょび髭", "ベレー帽にメガネとちょび髭",
    "山高帽にメガネとちょび髭", "",
    "カイゼル髭", "七三分けにカイゼル髭", "野球帽にカイゼル髭", "ベレー帽にカイゼル髭", "山高帽にカイゼル髭", "",
    "ロング髪", "パーマ髪", "ショート髪", "だんご髪", "中華風髪", "",
    "ロング髪にメガネ", "パーマ髪にメガネ", "ショート髪にメガネ", "だんご髪にメガネ", "中華風髪にメガネ", "",
    "矢", "星", "後光", "十字架", "的", "匿名2", "米印", "複数",
};

// Linear search of the three cuts; -1 for kNoPersonIcon or any unknown kind, which callers treat
// as no cut.
int CutIndexOf(int kind) {
  for (std::size_t i = 0; i < kPersonIconCuts.size(); ++i)
    if (kPersonIconCuts[i].kind == kind) return static_cast<int>(i);
  return -1;
}

// The channel lifting of one target channel, for every value 0..255.
std::array<uint8_t, 256> ChannelLift(int target) {
  std::array<uint8_t, 256> lift{};
  // Worked example: target 255 gives 0.6^2.55 ≈ 0.272, so channel 128 becomes trunc(255 ·
  // 0.502^0.272) = 211, while 0 stays 0 and 255 stays 255; a larger target lifts dark values
  // further.
  const double exponent = std::pow(0.6, target / 100.0);
  for (int c = 0; c < 256; ++c)
    lift[static_cast<std::size_t>(c)] =
        target >= 1 ? static_cast<uint8_t>(255.0 * std::pow(c / 255.0, exponent)) : static_cast<uint8_t>(c);
  return lift;
}

}  // namespace

const PersonIconCut* PersonIconCutOf(int kind) {
  const int cut = CutIndexOf(kind);
  return cut < 0 ? nullptr : &kPersonIconCuts[static_cast<std::size_t>(cut)];
}

std::string_view PersonIconOptionName(int option) {
  if (option < 0 || option >= kPersonIconOptionCount) return {};
  return kOptionNames[static_cast<std::size_t>(option)];
}

void RecolourPersonIcon(Picture& picture, const PersonIconColour& target) {
  const std::array<uint8_t, 256> blue = ChannelLift(target.blue), green = ChannelLift(target.green),
                                 red = ChannelLift(target.red);
  const std::size_t pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  for (std::size_t i = 0; i < pixels; ++i) {
    uint8_t* px = picture.bgra.data() + i * 4;
    // Pure white is skipped so that the white key survives into the PNG; a pixel with only some
    // channels at 255 is still lifted.
    if (px[0] == 255 && px[1] == 255 && px[2] == 255) continue;
    px[0] = blue[px[0]];
    px[1] = green[px[1]];
    px[2] = red[px[2]];
  }
}

PersonIconSheet::PersonIconSheet(int kind) : cut_(PersonIconCutOf(kind)) {
  // The sheet is decoded only for a known cut, so Drawing can dereference cut_ whenever sheet_
  // holds a picture.
  if (cut_ != nullptr) sheet_ = DecodeImageFile(PersonIconSheetPng(CutIndexOf(kind)));
}

std::optional<Picture> PersonIconSheet::Drawing(int option, int colour) const {
  if (!sheet_ || PersonIconOptionName(option).empty()) return std::nullopt;
  const PersonIconCut& c = *cut_;
  // Cells run row by row, kPersonIconSheetColumns to a row, each one the cut's drawing size; for
  // the upper-body cut (90 x 145) left is the column times 90 and top is the row times 145.
  const int left = option % kPersonIconSheetColumns * c.width, top = option / kPersonIconSheetColumns * c.height;
  // A sheet too small for this cell gives nothing instead of reading past its pixels.
  if (sheet_->width < left + c.width || sheet_->height < top + c.height) return std::nullopt;

  Picture drawing;
  drawing.width = c.width;
  drawing.height = c.height;
  drawing.bgra.resize(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(c.width) * 4;
  for (int y = 0; y < c.height; ++y) {
    const uint8_t* from = sheet_->bgra.data() + (static_cast<std::size_t>(top + y) * sheet_->width + left) * 4;
    std::copy(from, from + rowBytes, drawing.bgra.data() + static_cast<std::size_t>(y) * rowBytes);
  }
  if (colour >= 1 && colour < kPersonIconColourCount)
    RecolourPersonIcon(drawing, kPersonIconColours[static_cast<std::size_t>(colour)]);
  return drawing;
}

std::optional<Picture> PersonIconPixels(int kind, int option, int colour) {
  return PersonIconSheet(kind).Drawing(option, colour);
}

std::optional<PersonIcon> MakePersonIcon(int kind, const SystemSettings& held, Messages& messages) {
  const std::optional<Picture> drawing = PersonIconPixels(kind, held.IconOpt, held.IconCol);
  if (!drawing) {
    messages.Show("アイコンイメージの読み込みに失敗しました", MessageIcon::Information, MessageButtons::Ok);
    return std::nullopt;
  }
  PersonIcon icon;
  icon.size = {drawing->width, drawing->height};
  // Encoded at the drawing's own size; an empty result follows a failure that the encoder has
  // already reported, so no second message is shown.
  icon.png = EncodeBitmapWithKeyColour(*drawing, drawing->width, drawing->height, "PNG", kWhite, messages);
  if (icon.png.empty()) return std::nullopt;
  return icon;
}

int PersonIconSize(const SystemSettings& held, int kind) {
  switch (kind) {
    case kUpperBodyIcon: return held.ManSize;
    case kShouldersIcon: return held.FaceSize;
    case kNeckIcon: return held.HeadSize;
    default: return -1;
  }
}

void SetPersonIconSize(SystemSettings& held, int kind, int size) {
  switch (kind) {
    case kUpperBodyIcon: held.ManSize = size; break;
    case kShouldersIcon: held.FaceSize = size; break;
    case kNeckIcon: held.HeadSize = size; break;
    default: break;
  }
}

PictureSize PersonIconDisplaySize(int kind, const SystemSettings& held, PictureSize picture) {
  const int size = PersonIconSize(held, kind);
  if (size < 0) return picture;
  // The division comes first: a 92 x 92 shoulders picture at index 2 is shown at 18 · 3 = 54
  // square, and even at index 4 only at 90, not 92.
  return {picture.width / 5 * (size + 1), picture.height / 5 * (size + 1)};
}

void RepairPersonIconSettings(SystemSettings& held) {
  const auto repair = [](int& value, int count, int fallback) {
    if (value < 0 || value >= count) value = fallback;
  };
  repair(held.IconCol, kPersonIconColourCount, settings::kIconCol.fallback);
  // Checked by name rather than by range, so the indexes without a drawing (5, 11, ..., 47) are
  // reset too.
  if (PersonIconOptionName(held.IconOpt).empty()) held.IconOpt = settings::kIconOpt.fallback;
  repair(held.ManSize, kPersonIconSizeCount, settings::kManSize.fallback);
  repair(held.FaceSize, kPersonIconSizeCount, settings::kFaceSize.fallback);
  repair(held.HeadSize, kPersonIconSizeCount, settings::kHeadSize.fallback);
}

}  // namespace ravelo
