// Builds a document that shows the person icons for looking at them: for each cut a block of
// nodes, a row for each of the fourteen colours and a column for each of a choice of options, every
// icon inserted as the editor inserts it and shown at one of the five sizes.
//   make_person_icon_sheet OUT.rvl [SIZE]      (SIZE 0 最小 .. 4 最大, 2 when left out)
// Then, for instance: ravelo-cli render OUT.rvl -o sheet.png
#include <iostream>
#include <string>

#include "cli/console_messages.h"
#include "cli/fallback_settings.h"
#include "model/object_defaults.h"
#include "output/person_icon.h"
#include "samples/save_sample.h"

namespace ravelo {
namespace {

// No hat or hair, the hats, glasses and moustaches, the hair styles and the marks.
constexpr int kOptions[] = {6, 7, 8, 9, 10, 12, 18, 30, 36, 37, 38, 39, 40,
                            0, 1, 2, 3, 4,  48, 49, 50, 51, 52, 53, 54, 55};
constexpr int kGap = 8;

int Make(const std::string& out, int size) {
  cli::ConsoleMessages messages;
  cli::FallbackSettings settings;
  RandomSource random(2024);
  auto diagram = std::make_unique<Diagram>();
  Diagram& d = *diagram;
  ResetToNewDocument(d, random, 2024);
  const ObjectServices services{settings, messages, random, {}, {}, {}};
  SystemSettings held;

  int top = kGap;
  int width = 0;
  for (const PersonIconCut& cut : kPersonIconCuts) {
    SetPersonIconSize(held, cut.kind, size);
    const PictureSize shown = PersonIconDisplaySize(cut.kind, held, {cut.width, cut.height});
    PictureServices pictures{messages, settings};
    pictures.personIconSize = [&](PictureSize picture) { return PersonIconDisplaySize(cut.kind, held, picture); };
    for (int colour = 0; colour < kPersonIconColourCount; ++colour) {
      int left = kGap;
      for (int option : kOptions) {
        held.IconCol = colour;
        held.IconOpt = option;
        const std::optional<PersonIcon> icon = MakePersonIcon(cut.kind, held, messages);
        NewObject request;
        request.builtInPicture = -1;
        request.positions[BoxChart] = {left + shown.width / 2, top + shown.height / 2};
        if (!icon || !CreateObject(d, request, services)) return 1;
        const int node = d.count() - 1;
        SetObjectPictureFromBytes(d, node, icon->png, "png", pictures);
        DiagramObject& o = d.object(node);
        o.Futosa = 0;
        o.refMen = kNoColour;
        std::fill(std::begin(o.Margin), std::end(o.Margin), 0);
        std::fill(std::begin(o.ImgMargin), std::end(o.ImgMargin), 0);
        left += shown.width + kGap;
      }
      width = std::max(width, left);
      top += shown.height + kGap;
    }
    top += 3 * kGap;
  }
  d.header.ViewWidth[BoxChart] = std::clamp(width, 500, 5000);
  d.header.ViewHeight[BoxChart] = std::clamp(top, 500, 5000);
  d.header.ViewBackColor[BoxChart] = Rgb(236, 240, 246);
  d.header.Headline[BoxChart].Show = 0;
  d.header.ConsoleShown = 0;
  return SaveSample(d, out, messages, settings) ? 0 : 1;
}

}  // namespace
}  // namespace ravelo

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[2]) : 2;
  if ((argc != 2 && argc != 3) || size < 0 || size >= ravelo::kPersonIconSizeCount) {
    std::cerr << "usage: make_person_icon_sheet OUT.rvl [SIZE 0..4]\n";
    return 2;
  }
  return ravelo::Make(argv[1], size);
}
