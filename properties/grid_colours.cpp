/*
 * Reads and writes the grid colours in the Subject settings section, one key per colour index,
 * with a built-in default when a key is empty, and maps a colour command on a grid area to its
 * colour index.
 */
#include "properties/grid_colours.h"

#include <string>

#include "model/object_defaults.h"

namespace ravelo {

namespace {

constexpr std::array<Colour, kGridColourCount> kDefaults{
    Rgb(228, 243, 254), Rgb(46, 70, 165), Rgb(200, 236, 209), Rgb(33, 102, 49),
    Rgb(255, 229, 216), Rgb(128, 0, 0),   Rgb(255, 0, 0),
};

constexpr std::string_view kSection = "Subject";

// Colour 3 gives the key "Col3".
std::string Key(int colour) { return "Col" + std::to_string(colour); }

}  // namespace

Colour ReadGridColour(const SettingsStore& store, int colour) {
  const std::string text = store.ReadString(kSection, Key(colour), "");
  // colour indexes kDefaults, so it must be neither negative nor kGridColourCount or more.
  return text.empty() ? kDefaults[static_cast<std::size_t>(colour)] : ParseColourSetting(text);
}

std::array<Colour, kGridColourCount> ReadGridColours(const SettingsStore& store) {
  std::array<Colour, kGridColourCount> colours{};
  for (int colour = 0; colour < kGridColourCount; ++colour)
    colours[static_cast<std::size_t>(colour)] = ReadGridColour(store, colour);
  return colours;
}

void WriteGridColour(SettingsStore& store, int colour, Colour value) {
  store.WriteString(kSection, Key(colour), std::to_string(value));
}

int GridColourOf(int command, GridArea area) {
  const int background = area == GridArea::Property ? kGridBackground
                         : area == GridArea::Group  ? kGroupBackground
                                                    : kDescriptionBackground;
  switch (command) {
    case kGridBackColourCommand:
      return background;
    case kGridTextColourCommand:
      // An area's text colour is the index after its background.
      return background + 1;
    case kGridLineColourCommand:
      // -1 means the command has no colour for the area; only the property area has grid lines.
      return area == GridArea::Property ? kGridLines : -1;
    default:
      return -1;
  }
}

}  // namespace ravelo
