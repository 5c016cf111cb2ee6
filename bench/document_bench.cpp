// Open and save of a full document beside the cabinet tools doing the same work on the same file, in
// the same run: each iteration times ours and then the peer's, so that a busy machine weighs on both
// alike. Two documents of 2000 objects and about 7 MB of body:
// - the reference document: 200 of its objects carry 20 kB of picture data that deflate shrinks by
//   about a tenth, as it does photographs stored as JPEG (which no decoder takes for a picture);
// - the photographs: the same with 200 real JPEG photographs of 320 × 240 pixels, 22 kB each, which
//   an open decodes.
//
// - Open, as ravelo-cli info does it, beside cabextract unpacking the document.
// - Save over the document, the new file synced before it takes the old one's place, beside
//   cabextract unpacking the body and gcab -c -z packing it again: the pair that does a save's work.
// - Convert: an open and a save, as ravelo-cli convert does, beside the same pair.
//
// Reported: our wall time (the benchmark's time), our processor time of all threads, the peer's wall
// and processor time, and the two ratios ours / peer's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <memory>
#include <string>

#include "model/body_io.h"
#include "model/cp932.h"
#include "model/document_file.h"
#include "platform/cab/gcab_cabinet.h"
#include "platform/codec/document_picture_codec.h"
#include "platform/image_file.h"

namespace ravelo {
namespace {

constexpr int kObjects = 2000;
constexpr int kPictures = 200;
constexpr std::size_t kPictureBytes = 20000;

class NoSettings final : public SettingsStore {
 public:
  int ReadInt(std::string_view, std::string_view key, int fallback) const override {
    return key == "MakeBackup" ? 0 : fallback;  // the tools keep no backup either
  }
  std::string ReadString(std::string_view, std::string_view, std::string_view fallback) const override {
    return std::string(fallback);
  }
  void WriteInt(std::string_view, std::string_view, int) override {}
  void WriteString(std::string_view, std::string_view, std::string_view) override {}
};

// Picture data that deflate shrinks by about a tenth, as it does photographs stored as JPEG.
std::unique_ptr<Picture> PhotoLikeData(uint32_t seed) {
  auto picture = std::make_unique<Picture>();
  picture->fileBytes.resize(kPictureBytes);
  for (uint8_t& byte : picture->fileBytes) {
    seed = seed * 1103515245u + 12345u;
    const uint32_t r = seed >> 8;
    byte =
        (r & 7) == 0 ? static_cast<uint8_t>("\x00\xFF\x10\x80"[r >> 3 & 3]) : static_cast<uint8_t>(r >> 12);
  }
  return picture;
}

// A photograph-like JPEG of about 22 kB: soft gradients with grain, different for every seed.
std::unique_ptr<Picture> Photograph(uint32_t seed) {
  Picture pixels;
  pixels.width = 320;
  pixels.height = 240;
  pixels.bgra.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
  uint32_t grain = seed;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      grain = grain * 1103515245u + 12345u;
      const int noise = static_cast<int>(grain >> 27) - 16;
      uint8_t* px = pixels.bgra.data() + (static_cast<std::size_t>(y) * pixels.width + x) * 4;
      px[0] = static_cast<uint8_t>(std::clamp(static_cast<int>((x * 3 + seed * 17) % 256) + noise, 0, 255));
      px[1] = static_cast<uint8_t>(std::clamp(static_cast<int>((y * 2 + seed * 5) % 256) + noise, 0, 255));
      px[2] = static_cast<uint8_t>(std::clamp(static_cast<int>((x + y + seed) % 256) + noise, 0, 255));
      px[3] = 255;
    }
  }
  ImageEncodeOptions options;
  options.jpegQuality = 80;
  auto picture = std::make_unique<Picture>();
  picture->fileBytes = EncodeImageFile(pixels, ImageFormat::Jpeg, options);
  return picture;
}

enum class Pictures { PhotoLikeData, Photographs };

void FillDocument(Diagram& d, Pictures pictures) {
  RandomSource random;
  ResetToNewDocument(d, random, 1);
  for (int i = 0; i < kObjects; ++i) {
    DiagramObject& o = d.object(i);
    const bool arc = i % 4 == 3;
    o.Kind = arc ? LinkArc : Node;
    o.Serial = arc ? i - 1 : i + 1;
    o.ToSerial = arc ? i / 2 + 1 : -1;
    o.IsEndNode = 1;
    if (!arc && i > 0) {
      o.ParentCount = 1;
      o.ParentSerials[0] = i / 8 + 1;
    }
    SetFieldText(o.Title, "node " + std::to_string(i), kTitleBytes);
    SetFieldText(o.MemoText, "memo text of object " + std::to_string(i) + ", a little longer than the title",
                 kMemoBytes);
    for (int c = 0; c < kChartCount; ++c) {
      o.Pos[c] = {(i * 37 + c * 11) % 1500, (i * 53 + c * 7) % 1500};
      o.Arc[c].Haba = 3;
    }
  }
  d.header.ObjectCount = kObjects;
  for (int i = 0; i < kPictures; ++i) {
    const auto seed = static_cast<uint32_t>(i + 1);
    SetPicture(d, i * (kObjects / kPictures),
               pictures == Pictures::Photographs ? Photograph(seed) : PhotoLikeData(seed));
  }
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ProcessSeconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ChildrenSeconds() {
  rusage usage;
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A document saved once for all benchmarks of the run.
struct Fixture {
  explicit Fixture(Pictures pictures) {
    char pattern[] = "/tmp/ravelo-bench-XXXXXX";
    folder = mkdtemp(pattern);
    FillDocument(diagram, pictures);
    std::filesystem::create_directory(folder + "/out");
    SaveDocument(diagram, document(), {0, 0}, services());
    std::ostringstream body;
    WriteBody(body, diagram, BodyServices{messages, progress, codec});
    bodyBytes = static_cast<int64_t>(body.str().size());
  }
  ~Fixture() { std::filesystem::remove_all(folder); }

  DocumentServices services() { return {messages, progress, codec, settings, cabinet, folder + "/work"}; }
  std::string document() const { return folder + "/doc.rvl"; }

  std::string folder;
  int64_t bodyBytes = 0;
  Diagram diagram;
  SilentMessages messages;
  NoProgress progress;
  DocumentPictureCodec codec;
  NoSettings settings;
  GcabCabinet cabinet;
};

Fixture& Shared(Pictures pictures) {
  static Fixture data(Pictures::PhotoLikeData), photographs(Pictures::Photographs);
  return pictures == Pictures::Photographs ? photographs : data;
}

// Times ours, then the peer's command, every iteration; reports ours as the benchmark's time.
template <typename Ours>
void BesidePeer(benchmark::State& state, Fixture& f, Ours ours, const std::string& peer) {
  double oursWall = 0, oursProcess = 0, peerWall = 0, peerProcess = 0;
  for (auto _ : state) {
    const double process = ProcessSeconds();
    const auto start = std::chrono::steady_clock::now();
    if (!ours(f)) state.SkipWithError("ours failed");
    const auto ended = std::chrono::steady_clock::now();
    oursProcess += ProcessSeconds() - process;
    oursWall += Seconds(ended - start);
    state.SetIterationTime(Seconds(ended - start));

    const double children = ChildrenSeconds();
    const auto peerStart = std::chrono::steady_clock::now();
    if (std::system(peer.c_str()) != 0) state.SkipWithError("peer failed");
    peerWall += Seconds(std::chrono::steady_clock::now() - peerStart);
    peerProcess += ChildrenSeconds() - children;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = oursProcess / n * 1e3;
  state.counters["peer_ms"] = peerWall / n * 1e3;
  state.counters["peer_cpu_ms"] = peerProcess / n * 1e3;
  state.counters["ratio"] = oursWall / peerWall;
  state.counters["cpu_ratio"] = oursProcess / peerProcess;
  state.SetBytesProcessed(state.iterations() * f.bodyBytes);
}

bool Open(Fixture& f) {
  auto opened = std::make_unique<Diagram>();
  return OpenDocument(*opened, f.document(), f.services());
}

bool Save(Fixture& f) { return SaveDocument(f.diagram, f.document(), {0, 0}, f.services()); }

std::string Unpack(const Fixture& f) { return "cabextract -q -d " + f.folder + "/out " + f.document(); }

std::string UnpackAndPack(const Fixture& f) {
  return Unpack(f) + " && cd " + f.folder + "/out && gcab -c -z tool.cab doc.rvl";
}

void BM_OpenReferenceBesideCabextract(benchmark::State& state) {
  Fixture& f = Shared(Pictures::PhotoLikeData);
  BesidePeer(state, f, Open, Unpack(f));
}

void BM_OpenPhotographsBesideCabextract(benchmark::State& state) {
  Fixture& f = Shared(Pictures::Photographs);
  BesidePeer(state, f, Open, Unpack(f));
}

void BM_SaveReferenceBesideCabextractAndGcab(benchmark::State& state) {
  Fixture& f = Shared(Pictures::PhotoLikeData);
  BesidePeer(state, f, Save, UnpackAndPack(f));
}

void BM_ConvertReferenceBesideCabextractAndGcab(benchmark::State& state) {
  Fixture& f = Shared(Pictures::PhotoLikeData);
  BesidePeer(state, f, [](Fixture& f) { return Open(f) && Save(f); }, UnpackAndPack(f));
}

BENCHMARK(BM_OpenReferenceBesideCabextract)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_OpenPhotographsBesideCabextract)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SaveReferenceBesideCabextractAndGcab)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ConvertReferenceBesideCabextractAndGcab)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace ravelo
