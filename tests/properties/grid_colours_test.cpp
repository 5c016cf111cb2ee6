// The grid's colours in the settings and the colour each context menu command changes.
#include "properties/grid_colours.h"

#include <gtest/gtest.h>

#include "tests/support/memory_settings.h"

namespace ravelo {
namespace {

// Col2 is written empty and Col5 holds 255, so the reads below cover a key that is missing, an
// empty value that falls back to its default, and a stored decimal number.
TEST(GridColoursTest, MissingOrEmptyValuesTakeTheDefaultsAndStoredOnesAreDecimal) {
  testing::MemorySettings store;
  store.WriteString("Subject", "Col2", "");
  store.WriteString("Subject", "Col5", "255");
  const auto colours = ReadGridColours(store);
  EXPECT_EQ(colours[kGridBackground], Rgb(228, 243, 254));
  EXPECT_EQ(colours[kGroupBackground], Rgb(200, 236, 209)) << "empty";
  EXPECT_EQ(colours[kDescriptionText], Rgb(255, 0, 0));
  EXPECT_EQ(colours[kGridLines], Rgb(255, 0, 0));
  // Rgb(1, 2, 3) is stored as the decimal of its packed value with red in the lowest byte: 1 +
  // 2×256 + 3×65536 = 197121. Reading it back gives the same colour.
  WriteGridColour(store, kGridText, Rgb(1, 2, 3));
  EXPECT_EQ(store.ReadString("Subject", "Col1", ""), "197121");
  EXPECT_EQ(ReadGridColour(store, kGridText), Rgb(1, 2, 3));
}

// Group and description areas have text and background colours but no lines, so the line command
// gives -1 there. Command 151, which is none of the three commands, also gives -1.
TEST(GridColoursTest, EachAreaHasItsTextAndBackgroundAndOnlyPropertiesTheLines) {
  struct Case {
    int command;
    GridArea area;
    int colour;
  };
  const Case cases[] = {
      {kGridTextColourCommand, GridArea::Property, kGridText},
      {kGridBackColourCommand, GridArea::Property, kGridBackground},
      {kGridLineColourCommand, GridArea::Property, kGridLines},
      {kGridTextColourCommand, GridArea::Group, kGroupText},
      {kGridBackColourCommand, GridArea::Group, kGroupBackground},
      {kGridLineColourCommand, GridArea::Group, -1},
      {kGridTextColourCommand, GridArea::Description, kDescriptionText},
      {kGridBackColourCommand, GridArea::Description, kDescriptionBackground},
      {kGridLineColourCommand, GridArea::Description, -1},
      {151, GridArea::Property, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GridColourOf(c.command, c.area), c.colour) << c.command;
}

}  // namespace
}  // namespace ravelo
