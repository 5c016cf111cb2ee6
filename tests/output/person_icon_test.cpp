/*
 * Tests the person icons: each cut has a drawing per numbered option, which can be recoloured
 * towards a chosen colour, turned into a PNG whose white is transparent, and shown at a size step
 * kept per cut. Helpers read single BGRA pixels, reduce a drawing to a fifth by averaging 5 x 5
 * blocks, and count the pixels that differ clearly. Further tests cover the settings that hold the
 * colour, the option and each cut's size, their repair to defaults, and setting an icon into an
 * object with its shown size.
 */
#include "output/person_icon.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/image_file.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/memory_settings.h"
#include "tests/support/recording_messages.h"

namespace ravelo {
namespace {

constexpr int kCutKinds[] = {kUpperBodyIcon, kShouldersIcon, kNeckIcon};

// An opaque single pixel in blue, green, red, alpha order.
Picture OnePixel(Colour c) {
  Picture p;
  p.width = 1;
  p.height = 1;
  p.bgra = {static_cast<uint8_t>(BlueOf(c)), static_cast<uint8_t>(GreenOf(c)), static_cast<uint8_t>(RedOf(c)), 255};
  return p;
}

// y defaults to 0 for one-row pictures, and the index is computed in size_t.
Colour At(const Picture& p, int x, int y = 0) {
  const uint8_t* px = p.bgra.data() + (static_cast<std::size_t>(y) * p.width + x) * 4;
  return Rgb(px[2], px[1], px[0]);
}

// The alpha is byte 3 of the pixel.
uint8_t AlphaAt(const Picture& p, int x, int y) { return p.bgra[(static_cast<std::size_t>(y) * p.width + x) * 4 + 3]; }

TEST(PersonIconColours, EachTargetChannelLiftsItsChannelAndLeavesWhiteAlone) {
  const Colour white = Rgb(255, 255, 255), nearWhite = Rgb(254, 254, 254);
  struct Case {
    int colour;
    Colour before;
    Colour after;
  };
  // Each case's colour number indexes kPersonIconColours. Red with a channel of 0 in the target
  // colour keeps its value, and black, white, near-white and colour 3 on magenta are all left as
  // they are.
  for (const Case& c : {
           // 赤色 (255, 0, 0): only red is lifted, 52 to 165
           Case{1, Rgb(52, 52, 52), Rgb(165, 52, 52)},
           // 紺色 (0, 17, 100): red kept, green 52 to 59, blue 128 to 168
           Case{6, Rgb(26, 52, 128), Rgb(26, 59, 168)},
           // 薄灰色 (255, 255, 255) lifts all three channels
           Case{12, Rgb(128, 150, 1), Rgb(211, 220, 56)},
           // 濃灰色 (128, 128, 128)
           Case{13, Rgb(26, 128, 150), Rgb(77, 178, 193)},
           // black stays black, pure white stays white, nothing else ever becomes white
           Case{12, Rgb(0, 0, 0), Rgb(0, 0, 0)},
           Case{12, white, white},
           Case{12, nearWhite, nearWhite},
           Case{3, Rgb(255, 0, 255), Rgb(255, 0, 255)},
       }) {
    Picture p = OnePixel(c.before);
    RecolourPersonIcon(p, kPersonIconColours[static_cast<std::size_t>(c.colour)]);
    EXPECT_EQ(At(p, 0), c.after) << kPersonIconColours[static_cast<std::size_t>(c.colour)].name << " " << std::hex
                                 << c.before;
  }
}

// Colour 0 and the out-of-range numbers -1 and 14 give back the drawing unchanged. Each colour
// from 1 upwards must give pixels unlike the drawing and unlike every other colour, checked here
// on option 6.
TEST(PersonIconColours, BlackGivesTheDrawingUnchangedAndOtherColoursChangeIt) {
  const std::optional<Picture> drawn = PersonIconPixels(kUpperBodyIcon, 6, 0);
  ASSERT_TRUE(drawn);
  for (int outside : {-1, 14}) {
    const std::optional<Picture> unchanged = PersonIconPixels(kUpperBodyIcon, 6, outside);
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->bgra, drawn->bgra);
  }
  // The set is seeded with the unchanged drawing, so a colour that leaves the drawing as it was
  // also fails the insert.
  std::set<std::vector<uint8_t>> seen{drawn->bgra};
  for (int colour = 1; colour < kPersonIconColourCount; ++colour) {
    const std::optional<Picture> recoloured = PersonIconPixels(kUpperBodyIcon, 6, colour);
    ASSERT_TRUE(recoloured);
    EXPECT_TRUE(seen.insert(recoloured->bgra).second) << kPersonIconColours[static_cast<std::size_t>(colour)].name;
    // The white around the person, and only that, stays white.
    for (int y = 0; y < drawn->height; ++y)
      for (int x = 0; x < drawn->width; ++x)
        ASSERT_EQ(At(*drawn, x, y) == Rgb(255, 255, 255), At(*recoloured, x, y) == Rgb(255, 255, 255));
  }
}

// The drawing at a fifth of its size, each pixel the average of the 5 x 5 it stands for, as the
// view reduces a picture.
Picture Fifth(const Picture& drawing) {
  // Integer division drops any leftover edge rows or columns, so a 90 x 145 drawing becomes 18 x
  // 29.
  Picture reduced;
  reduced.width = drawing.width / 5;
  reduced.height = drawing.height / 5;
  reduced.bgra.resize(static_cast<std::size_t>(reduced.width) * static_cast<std::size_t>(reduced.height) * 4);
  for (int y = 0; y < reduced.height; ++y)
    for (int x = 0; x < reduced.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 5; ++dy)
          for (int dx = 0; dx < 5; ++dx)
            sum += drawing.bgra[(static_cast<std::size_t>(y * 5 + dy) * drawing.width + x * 5 + dx) * 4 + c];
        // Alpha is averaged like the colour channels, and the truncating division rounds down.
        reduced.bgra[(static_cast<std::size_t>(y) * reduced.width + x) * 4 + c] = static_cast<uint8_t>(sum / 25);
      }
  return reduced;
}

// How many pixels of two pictures of one size differ clearly.
int ClearlyDifferentPixels(const Picture& a, const Picture& b) {
  // Only colour channels count, taking the largest channel difference against a threshold of 40.
  // Both pictures must be the same size, because only a's length is checked.
  int count = 0;
  for (std::size_t i = 0; i + 3 < a.bgra.size(); i += 4) {
    int difference = 0;
    for (int c = 0; c < 3; ++c) difference = std::max(difference, std::abs(a.bgra[i + c] - b.bgra[i + c]));
    if (difference >= 40) ++count;
  }
  return count;
}

TEST(PersonIconDrawings, EveryOptionOfEveryCutHasItsOwnDrawingTellableEvenAtTheSmallestSize) {
  for (const PersonIconCut& cut : kPersonIconCuts) {
    std::vector<std::pair<int, Picture>> smallest;
    for (int option = 0; option < kPersonIconOptionCount; ++option) {
      const std::optional<Picture> drawing = PersonIconPixels(cut.kind, option, 0);
      // Options below 48 that leave 5 when divided by 6 (5, 11, ... 47) have no drawing, while
      // every option from 48 on has one.
      const bool drawn = option >= 48 || option % 6 != 5;
      ASSERT_EQ(drawing.has_value(), drawn) << cut.label << " " << option;
      // An option has a name exactly when it has a drawing.
      EXPECT_EQ(PersonIconOptionName(option).empty(), !drawn) << option;
      if (!drawing) continue;
      ASSERT_EQ(drawing->width, cut.width);
      ASSERT_EQ(drawing->height, cut.height);
      // A person on white: white enough around it to be transparent, and a figure that fills the picture.
      int white = 0;
      for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x) white += At(*drawing, x, y) == Rgb(255, 255, 255);
      const int pixels = cut.width * cut.height;
      EXPECT_GT(white, pixels / 10) << cut.label << " " << PersonIconOptionName(option);
      EXPECT_LT(white, pixels * 2 / 3) << cut.label << " " << PersonIconOptionName(option);
      smallest.emplace_back(option, Fifth(*drawing));
    }
    // Every pair of options within a cut must differ clearly in at least 3 pixels once reduced to
    // a fifth.
    for (std::size_t i = 0; i < smallest.size(); ++i)
      for (std::size_t j = i + 1; j < smallest.size(); ++j)
        EXPECT_GE(ClearlyDifferentPixels(smallest[i].second, smallest[j].second), 3)
            << cut.label << ": " << PersonIconOptionName(smallest[i].first) << " and "
            << PersonIconOptionName(smallest[j].first) << " look alike at the smallest size";
  }
}

TEST(PersonIconDrawings, OptionsAndKindsWithoutADrawing) {
  // Gaps in the options (5, 11, 47) and numbers outside them (-1, 56) get no drawing, and neither
  // do kinds that are not cuts.
  for (int option : {5, 11, 47, -1, 56}) EXPECT_FALSE(PersonIconPixels(kNeckIcon, option, 1)) << option;
  for (int kind : {0, 1999, 2001, 2300}) EXPECT_FALSE(PersonIconPixels(kind, 0, 1)) << kind;
  EXPECT_EQ(PersonIconOptionName(14), "野球帽にメガネ、");
  EXPECT_EQ(PersonIconOptionName(53), "匿名2");
  EXPECT_EQ(PersonIconCutOf(kShouldersIcon)->label, "肩上");
  // A kind that is not a cut has no entry.
  EXPECT_EQ(PersonIconCutOf(0), nullptr);
}

// MakePersonIcon takes the colour and option from the held settings. The PNG it gives decodes to
// the recoloured drawing, with every white pixel at alpha 0 and every other pixel at alpha 255
// with its exact colour.
TEST(MakePersonIcon, APngOfTheDrawingsSizeWhoseWhiteIsTransparent) {
  struct Case {
    int kind;
    int colour;
    int option;
  };
  for (const Case& c : {Case{kUpperBodyIcon, 1, 0}, Case{kShouldersIcon, 0, 30}, Case{kNeckIcon, 12, 53},
                        Case{kNeckIcon, 9, 42}, Case{kUpperBodyIcon, 6, 55}}) {
    SystemSettings held;
    held.IconCol = c.colour;
    held.IconOpt = c.option;
    testing::RecordingMessages messages;
    const std::optional<PersonIcon> icon = MakePersonIcon(c.kind, held, messages);
    ASSERT_TRUE(icon) << c.kind << " " << c.option;
    EXPECT_TRUE(messages.shown.empty());
    const PersonIconCut& cut = *PersonIconCutOf(c.kind);
    EXPECT_EQ(icon->size.width, cut.width);
    EXPECT_EQ(icon->size.height, cut.height);

    // Read back by a real decoder: the recoloured drawing, opaque, with white made transparent.
    ASSERT_EQ(DetectImageFormat(icon->png), ImageFormat::Png);
    const std::optional<Picture> read = DecodeImageFile(icon->png);
    // The argument order is kind, then option, then colour, not the order the settings fields are
    // set in.
    const std::optional<Picture> drawing = PersonIconPixels(c.kind, c.option, c.colour);
    ASSERT_TRUE(read && drawing);
    ASSERT_EQ(read->width, cut.width);
    ASSERT_EQ(read->height, cut.height);
    for (int y = 0; y < cut.height; ++y)
      for (int x = 0; x < cut.width; ++x) {
        const bool white = At(*drawing, x, y) == Rgb(255, 255, 255);
        ASSERT_EQ(AlphaAt(*read, x, y), white ? 0 : 255) << x << "," << y;
        if (!white) {
          ASSERT_EQ(At(*read, x, y), At(*drawing, x, y)) << x << "," << y;
        }
      }
  }
}

TEST(MakePersonIcon, AMissingDrawingIsToldAndGivesNothing) {
  // An undrawn option (5), an option past the end (60) and the no-person kind each fail with one
  // message.
  for (const auto& [kind, option] : {std::pair{kUpperBodyIcon, 5}, {kNeckIcon, 60}, {kNoPersonIcon, 0}}) {
    SystemSettings held;
    held.IconOpt = option;
    testing::RecordingMessages messages;
    EXPECT_FALSE(MakePersonIcon(kind, held, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "アイコンイメージの読み込みに失敗しました");
  }
}

// Size step s shows (s + 1) fifths of the drawing, so the 90 x 145 upper body is 18 x 29 at step
// 0, 54 x 87 at step 2 and full size at step 4. The neck drawing of 80 x 90 shows 64 x 72 at step
// 3.
TEST(PersonIconDisplaySize, AFifthOfTheDrawingForEachSizeStep) {
  struct Case {
    int kind;
    int size;
    PictureSize shown;
  };
  for (const Case& c :
       {Case{kUpperBodyIcon, 2, {54, 87}}, Case{kUpperBodyIcon, 0, {18, 29}}, Case{kUpperBodyIcon, 4, {90, 145}},
        Case{kShouldersIcon, 0, {18, 18}}, Case{kShouldersIcon, 4, {90, 90}}, Case{kNeckIcon, 3, {64, 72}},
        Case{kNeckIcon, 4, {80, 90}}}) {
    SystemSettings held;
    SetPersonIconSize(held, c.kind, c.size);
    const PersonIconCut& cut = *PersonIconCutOf(c.kind);
    // The third argument is the picture's own size.
    const PictureSize shown = PersonIconDisplaySize(c.kind, held, {cut.width, cut.height});
    EXPECT_EQ(shown.width, c.shown.width) << cut.label << " " << c.size;
    EXPECT_EQ(shown.height, c.shown.height) << cut.label << " " << c.size;
  }
  // Each cut has a size of its own.
  SystemSettings held;
  // Each cut writes its own field: ManSize, FaceSize or HeadSize.
  SetPersonIconSize(held, kUpperBodyIcon, 0);
  SetPersonIconSize(held, kShouldersIcon, 1);
  SetPersonIconSize(held, kNeckIcon, 4);
  EXPECT_EQ(held.ManSize, 0);
  EXPECT_EQ(held.FaceSize, 1);
  EXPECT_EQ(held.HeadSize, 4);
  // The no-person kind has no size step, and its display size is the picture size passed in,
  // unchanged.
  EXPECT_EQ(PersonIconSize(held, kNoPersonIcon), -1);
  const PictureSize plain = PersonIconDisplaySize(kNoPersonIcon, held, {300, 20});
  EXPECT_EQ(plain.width, 300);
  EXPECT_EQ(plain.height, 20);
}

// The colour 14 and the undrawn option 11 go back to 1 and 0, and the sizes -1 and 5 go back to 2,
// while the in-range HeadSize of 4 stays.
TEST(PersonIconSettings, ChoicesOutsideTheirRangesGoBackToTheirDefaults) {
  SystemSettings held;
  held.IconCol = 14;
  held.IconOpt = 11;
  held.ManSize = -1;
  held.FaceSize = 5;
  held.HeadSize = 4;
  RepairPersonIconSettings(held);
  EXPECT_EQ(held.IconCol, 1);
  EXPECT_EQ(held.IconOpt, 0);
  EXPECT_EQ(held.ManSize, 2);
  EXPECT_EQ(held.FaceSize, 2);
  EXPECT_EQ(held.HeadSize, 4);
  // Colour 13 and option 55 are the highest values that stay as they are.
  held.IconCol = 13;
  held.IconOpt = 55;
  RepairPersonIconSettings(held);
  EXPECT_EQ(held.IconCol, 13);
  EXPECT_EQ(held.IconOpt, 55);
}

// A person icon set into an object as the insertion does: the picture and the fields that come with it.
TEST(PersonIconPicture, SetIntoAnObjectWithTheSizeOfTheCut) {
  Diagram d;
  testing::AddNode(d, 1);
  d.object(0).DefImage = 4;
  d.object(0).ImgFutosa = 2;
  SystemSettings held;
  held.IconCol = 4;
  held.IconOpt = 8;
  held.ManSize = 2;
  testing::RecordingMessages messages;
  testing::MemorySettings settings;
  PictureServices services{messages, settings};
  // The display size comes from the upper-body setting, ManSize 2, which gives 54 x 87 for every
  // chart.
  services.personIconSize = [&](PictureSize picture) { return PersonIconDisplaySize(kUpperBodyIcon, held, picture); };

  const std::optional<PersonIcon> icon = MakePersonIcon(kUpperBodyIcon, held, messages);
  ASSERT_TRUE(icon);
  // Setting the icon clears the built-in picture number and ImgFutosa and keys the object on
  // white.
  ASSERT_TRUE(SetObjectPictureFromBytes(d, 0, icon->png, "png", services));
  const DiagramObject& o = d.object(0);
  EXPECT_EQ(o.DefImage, 0);
  EXPECT_EQ(o.TransColor, Rgb(255, 255, 255));
  EXPECT_EQ(o.ImgFutosa, 0);
  for (int chart = 0; chart < kChartCount; ++chart) {
    EXPECT_EQ(o.ImageW[chart], 54);
    EXPECT_EQ(o.ImageH[chart], 87);
  }
  // The stored picture keeps the full 90 x 145 drawing and is not reduced to its shown size.
  const Picture& stored = *d.table.pictures[0];
  ASSERT_EQ(stored.width, 90);
  ASSERT_EQ(stored.height, 145);
  // The drawing is looked up with option 8 and colour 4, matching held.IconOpt and held.IconCol.
  const std::optional<Picture> drawing = PersonIconPixels(kUpperBodyIcon, 8, 4);
  EXPECT_EQ(At(stored, 0, 0), Rgb(255, 255, 255));
  EXPECT_EQ(stored.bgra.size(), drawing->bgra.size());
  int same = 0;
  for (int y = 0; y < 145; ++y)
    for (int x = 0; x < 90; ++x) same += At(stored, x, y) == At(*drawing, x, y);
  // Every pixel matches, including white ones made transparent in the PNG, because their colour is
  // kept white.
  EXPECT_EQ(same, 90 * 145);
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace ravelo
