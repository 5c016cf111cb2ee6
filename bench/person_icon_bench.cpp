// What a person icon costs when it is dropped into the view: its drawing taken from the sheet,
// recoloured and made into a PNG, then read back as the picture of a node.
#include <benchmark/benchmark.h>

#include "cli/fallback_settings.h"
#include "output/person_icon.h"

namespace ravelo {
namespace {

void BM_MakePersonIcon(benchmark::State& state) {
  SystemSettings held;
  held.IconCol = 5;
  held.IconOpt = 38;
  SilentMessages messages;
  for (auto _ : state) benchmark::DoNotOptimize(MakePersonIcon(kUpperBodyIcon, held, messages));
}
BENCHMARK(BM_MakePersonIcon)->Unit(benchmark::kMillisecond);

void BM_SetPersonIconIntoANode(benchmark::State& state) {
  SystemSettings held;
  SilentMessages messages;
  const std::optional<PersonIcon> icon = MakePersonIcon(kUpperBodyIcon, held, messages);
  cli::FallbackSettings settings;
  PictureServices services{messages, settings};
  services.personIconSize = [&](PictureSize picture) { return PersonIconDisplaySize(kUpperBodyIcon, held, picture); };
  Diagram diagram;
  diagram.header.ObjectCount = 1;
  for (auto _ : state) benchmark::DoNotOptimize(SetObjectPictureFromBytes(diagram, 0, icon->png, "png", services));
}
BENCHMARK(BM_SetPersonIconIntoANode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ravelo
