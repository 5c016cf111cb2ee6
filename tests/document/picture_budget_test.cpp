// What pictures may cost in memory: the budget's rule, and a document of picture bombs (small files
// that decode to gigabytes) that opens within it.
#include "platform/picture_budget.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "model/document_file.h"
#include "model/string_table.h"
#include "platform/cab/gcab_cabinet.h"
#include "platform/codec/document_picture_codec.h"
#include "platform/image_file.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/memory_settings.h"
#include "tests/support/recording_messages.h"
#include "tests/support/scratch_folder.h"

namespace ravelo {
namespace {

// A fresh budget lets one 10000 x 10000 picture (100,000,000 pixels) through, but not one row
// more. The document total is used up as traced: 200,000,000 + 8192 * 8353 = 268,427,776 leaves
// 7,680 pixels, so 100 * 77 = 7,700 fails and 96 * 80 = 7,680 fits exactly, after which even 1 x 1
// fails. A refused picture leaves the total untouched.
TEST(PictureBudget, BoundsEachPictureAndAllPicturesOfADocument) {
  PictureBudget budget;
  EXPECT_TRUE(budget.Take(10000, 10000)) << "a 100-megapixel photograph";
  EXPECT_FALSE(budget.Take(10001, 10000)) << "more than one picture may be";
  EXPECT_TRUE(budget.refused());
  EXPECT_TRUE(budget.Take(10000, 10000));
  EXPECT_FALSE(budget.Take(8192, 8354)) << "more than the document has left";
  EXPECT_TRUE(budget.Take(8192, 8353));
  EXPECT_FALSE(budget.Take(100, 77)) << "7,680 pixels are left";
  EXPECT_TRUE(budget.Take(96, 80));
  EXPECT_FALSE(budget.Take(1, 1));
  // A zero side is refused, and a budget that has refused nothing reports refused() as false.
  EXPECT_FALSE(PictureBudget().Take(0, 5));
  EXPECT_FALSE(PictureBudget().refused());
}

// Writes one PNG chunk: a big-endian 4-byte length of the data, the 4-byte type, the data, then a
// big-endian CRC-32 over type and data only. `start` is taken after the length so the CRC skips
// it.
void AppendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  const auto size = static_cast<uint32_t>(data.size());
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(size >> shift));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  const uLong crc = crc32(0, png.data() + start, static_cast<uInt>(png.size() - start));
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(crc >> shift));
}

// A valid 1-bit grey PNG of kMaxImageSide x kMaxImageSide black pixels: about 33 kB that decode to
// 1 GiB of pixels.
std::vector<uint8_t> PictureBomb() {
  constexpr uint32_t side = kMaxImageSide;
  // One filter byte per row, then one bit per pixel packed eight to a byte; all zeros make the
  // data compress to a few kilobytes.
  const std::vector<uint8_t> rows(static_cast<std::size_t>(side) * (1 + side / 8), 0);  // filter 0, zeros
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  // Level 9 keeps the file under the 40,000-byte bound the next test asserts. `packedSize` comes
  // back as the real compressed length, hence the resize.
  EXPECT_EQ(compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 9), Z_OK);
  packed.resize(packedSize);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // Width and height, each big-endian, then bit depth 1 and four zero bytes for colour type,
  // compression, filter and interlace.
  const std::vector<uint8_t> header = {side >> 24,
                                       (side >> 16) & 0xFF,
                                       (side >> 8) & 0xFF,
                                       side & 0xFF,
                                       side >> 24,
                                       (side >> 16) & 0xFF,
                                       (side >> 8) & 0xFF,
                                       side & 0xFF,
                                       1,
                                       0,
                                       0,
                                       0,
                                       0};  // 1 bit, grey
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", {});
  return png;
}

TEST(PictureBomb, ADocumentOfThemOpensWithinTheBudgetAndKeepsEveryOtherObject) {
  const std::vector<uint8_t> bomb = PictureBomb();
  // The file must stay small for it to count as a bomb: small on disk, huge once decoded.
  ASSERT_LT(bomb.size(), 40000u);
  constexpr int kBombs = 36;
  // The one real picture, 64 x 48 BGRA, which must survive the opening while every bomb is
  // refused.
  const std::vector<uint8_t> photo =
      EncodeImageFile(Picture{64, 48, std::vector<uint8_t>(64 * 48 * 4, 200), {}}, ImageFormat::Png);

  testing::ScratchFolder scratch;
  testing::RecordingMessages messages;
  testing::MemorySettings settings;
  NoProgress progress;
  GcabCabinet cabinet;
  const std::string path = scratch / "bombs.rvl";
  {
    Diagram d;
    RandomSource random;
    ResetToNewDocument(d, random, 1);
    for (int i = 0; i < kBombs; ++i) {
      const int node = testing::AddNode(d, i + 1);
      auto picture = std::make_unique<Picture>();
      picture->fileBytes = bomb;
      SetPicture(d, node, std::move(picture));
    }
    const int kept = testing::AddNode(d, kBombs + 1, {1}, "kept");
    auto picture = std::make_unique<Picture>();
    picture->fileBytes = photo;
    SetPicture(d, kept, std::move(picture));
    // An arc from node 1 to the kept node, so the test also sees that links survive the refusals.
    testing::AddArc(d, 1, kBombs + 1);
    // Saving through the opaque codec stores the bombs' file bytes without decoding them.
    const OpaquePictureCodec opaque;
    ASSERT_TRUE(
        SaveDocument(d, path, {0, 0}, {messages, progress, opaque, settings, cabinet, scratch / "work"}));
  }

  // Opened in a child, whose peak memory the parent reads once it has ended.
  const pid_t child = fork();
  // Opening in a forked child keeps its peak memory apart from the parent's, which has already
  // built the bombs.
  ASSERT_GE(child, 0);
  if (child == 0) {
    testing::RecordingMessages told;
    const DocumentPictureCodec codec;
    Diagram d;
    const bool opened = OpenDocument(d, path, {told, progress, codec, settings, cabinet, scratch / "work"});
    int withPicture = 0;
    // Counts the picture slots left filled after opening.
    for (const auto& picture : d.table.pictures) withPicture += picture != nullptr;
    // Every refused bomb must produce a single size message between them, not one each.
    const bool toldOnce = told.shown.size() == 1 && told.shown[0].text == ResourceText(kMsgSizeTooLarge);
    // 36 bomb nodes, the kept node and the arc make kBombs + 2 objects; index kBombs is the kept
    // node and kBombs + 1 the arc.
    const bool kept = d.count() == kBombs + 2 && withPicture == 1 && d.object(kBombs).Image == 1 &&
                      FieldText(d.object(kBombs).Title) == "kept" && IsLinkArc(d.object(kBombs + 1));
    // _exit leaves without running the test framework's exit handlers in the child; the code tells
    // the parent which check failed.
    _exit(opened ? (toldOnce ? (kept ? 0 : 3) : 2) : 1);
  }
  int status = 0;
  rusage usage{};
  ASSERT_EQ(wait4(child, &status, 0, &usage), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the opening process ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not opened, 2: not told exactly once, 3: objects lost";
  // ru_maxrss is reported in KiB here, so the bound is 1 GiB for opening 36 bombs.
  EXPECT_LT(usage.ru_maxrss, 1024L * 1024) << "peak memory in KiB";
}

TEST(PictureBomb, PicturesDecodedSideBySideComeOutAsOneByOne) {
  // A document's pictures of every kind, damaged and refused ones among them, decoded on every core:
  // each as decoding it by itself gives it, and the budget refusing what it refused one by one.
  std::vector<std::vector<uint8_t>> files;
  // Fixtures in .pam, .pnm and .sh files are skipped; every other file there goes in as a picture
  // file.
  for (const auto& entry : std::filesystem::directory_iterator(RAVELO_SOURCE_DIR "/tests/codec/fixtures")) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".pam" || extension == ".pnm" || extension == ".sh") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_GT(files.size(), 30u);
  // A bomb near the front and another at the end, along with text, an empty file and a cut copy,
  // mix refused and damaged inputs among the good ones.
  files.insert(files.begin() + 3, PictureBomb());
  files.push_back({'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
  files.push_back({});
  // The first half of a fixture, giving a damaged file.
  files.push_back(std::vector<uint8_t>(files[5].begin(), files[5].begin() + files[5].size() / 2));  // cut
  files.push_back(PictureBomb());

  const DocumentPictureCodec codec;
  PictureBudget oneByOne, sideBySide;
  const std::vector<std::span<const uint8_t>> spans(files.begin(), files.end());
  // All files decoded at once against one shared budget, then compared below with each decoded
  // alone against a second budget.
  const std::vector<PictureCodec::Decoded> decoded = codec.DecodeAll(spans, sideBySide);
  ASSERT_EQ(decoded.size(), files.size());
  int pictures = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    const std::unique_ptr<Picture> alone = codec.Decode(files[i], oneByOne);
    // Decoding side by side must fail exactly where decoding alone fails, and never by running out
    // of memory.
    ASSERT_EQ(decoded[i].picture == nullptr, alone == nullptr);
    EXPECT_FALSE(decoded[i].outOfMemory);
    if (alone == nullptr) continue;
    ++pictures;
    EXPECT_EQ(decoded[i].picture->width, alone->width);
    EXPECT_EQ(decoded[i].picture->height, alone->height);
    EXPECT_TRUE(decoded[i].picture->bgra == alone->bgra);
    // A decoded picture keeps the very bytes it was decoded from.
    EXPECT_TRUE(decoded[i].picture->fileBytes == files[i]);
  }
  EXPECT_GT(pictures, 30);
  // Both budgets must have refused something; the two bombs should cause that.
  EXPECT_TRUE(oneByOne.refused());
  EXPECT_TRUE(sideBySide.refused());
}

}  // namespace
}  // namespace ravelo
