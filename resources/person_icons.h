// The person pictograms of the 人物アイコン tab as PNG sheets compiled into the program: one sheet
// per cut (upper body, shoulders, neck), its drawings in option order, eight to a row, on white.
#pragma once

#include <cstdint>
#include <span>

namespace ravelo {

constexpr int kPersonIconSheetColumns = 8;

// The PNG bytes of the sheet of cut 0 (upper body), 1 (shoulders) or 2 (neck); empty for another.
std::span<const uint8_t> PersonIconSheetPng(int cut);

}  // namespace ravelo
