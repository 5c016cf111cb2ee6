// The seven colours of the properties grid, kept per user in the settings ("Subject", "Col0" to
// "Col6", decimal colour values), and which of them the grid's context menu changes.
#pragma once

#include <array>

#include "model/records.h"
#include "platform/settings_store.h"

namespace ravelo {

enum GridColour : int {
  kGridBackground = 0,
  kGridText = 1,
  kGroupBackground = 2,
  kGroupText = 3,
  kDescriptionBackground = 4,
  kDescriptionText = 5,
  kGridLines = 6,
};
constexpr int kGridColourCount = 7;

// The stored colour, or its built-in default when the value is missing or empty.
Colour ReadGridColour(const SettingsStore& store, int colour);
std::array<Colour, kGridColourCount> ReadGridColours(const SettingsStore& store);
void WriteGridColour(SettingsStore& store, int colour, Colour value);

// The parts of the grid a right click can be on, and the commands of its menu.
enum class GridArea { Property, Group, Description };
enum GridColourCommand : int { kGridTextColourCommand = 431, kGridBackColourCommand = 432, kGridLineColourCommand = 433 };

// The colour a command of the context menu changes in an area; -1 for a command the area does not
// offer (only a property offers the border line).
int GridColourOf(int command, GridArea area);

}  // namespace ravelo
