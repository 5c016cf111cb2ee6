/*
 * Checks GcabCabinet, which packs one byte span as the only member of a cabinet file and extracts
 * the first member of a cabinet into memory. Packed cabinets are read field by field from their
 * header bytes and are also checked with the cabextract tool. Extraction is tested on cabinets
 * made by the gcab command, on member names and sizes patched in place, and on cut or bit-flipped
 * files. Each bad input must give no member and write nothing to the folder. The little-endian
 * helpers read the header fields out of the cabinet bytes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <span>
#include <ctime>

#include "platform/cab/gcab_cabinet.h"
#include "tests/support/scratch_folder.h"

namespace ravelo {
namespace {

using testing::FolderEntries;
using testing::Quoted;
using testing::ReadFileBytes;
using testing::RunTool;
using testing::ScratchFolder;
using testing::WriteFileBytes;

// Bytes that compress a little, like the pictures and records of a real document.
std::string MixedBytes(std::size_t size, uint32_t seed) {
  // In every fourth run of 64 bytes ((i / 64) % 4 == 0) the bytes cycle through 'A' to 'G'; all
  // other bytes take bits 16 to 23 of a linear congruential sequence. Bytes 0–63 are letters and
  // 64–255 are pseudo-random, so about a quarter of the data compresses well.
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    bytes[i] = (i / 64) % 4 == 0 ? static_cast<char>('A' + i % 7) : static_cast<char>(seed >> 16);
  }
  return bytes;
}

// Low byte first, so the bytes 0x34, 0x12 read as 0x1234. The caller must keep at + 1 inside the
// string.
uint16_t Le16(const std::string& bytes, std::size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

uint32_t Le32(const std::string& bytes, std::size_t at) {
  // Two 16-bit reads, low half first, following the little-endian order of the cabinet format.
  return Le16(bytes, at) | static_cast<uint32_t>(Le16(bytes, at + 2)) << 16;
}

// Offsets of the fixed cabinet header and the entries that follow it (no reserved areas).
constexpr std::size_t kCabinetSize = 8, kFirstFileEntry = 16, kFolderCount = 26, kFileCount = 28, kFlags = 30,
                      kSetId = 32, kFirstFolderEntry = 36;

// Used as "no limit" for the maxBytes argument of ExtractFirst.
constexpr uint64_t kAnySize = UINT64_MAX;

std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class GcabCabinetTest : public ::testing::Test {
 protected:
  // Packs the bytes under memberName and returns the cabinet's bytes.
  std::string PackBytes(const std::string& bytes, const std::string& memberName) {
    // An EXPECT rather than an ASSERT, so the target is still read back and the calling test goes
    // on when the pack fails.
    EXPECT_TRUE(cabinet.Pack(BytesOf(bytes), memberName, std::time(nullptr), scratch / "packed.cab"));
    return ReadFileBytes(scratch / "packed.cab");
  }

  // The first member's bytes as text; "(none)" when the cabinet gives none.
  std::string Extracted(const std::string& cabinetPath, uint64_t maxBytes = kAnySize) {
    // A missing member becomes "(none)", which lets a test compare the outcome of a refused
    // extraction as plain text.
    const std::optional<MemberBytes> member = cabinet.ExtractFirst(cabinetPath, maxBytes);
    if (!member) return "(none)";
    return {reinterpret_cast<const char*>(member->bytes.data()), member->bytes.size()};
  }

  ScratchFolder scratch;
  GcabCabinet cabinet;
};

// The 100000-byte body needs four MSZIP blocks of 32768 bytes. The date fields follow the DOS
// layout: (year − 1980) << 9 | month << 5 | day, with April as tm_mon 3 and so month 4. The time
// is hour << 11 | minute << 5 | second / 2, so 8 seconds is stored as 4. tm_isdst −1 lets mktime
// decide whether daylight saving applies.
TEST_F(GcabCabinetTest, PacksOneMszipFolderWithOneStampedMemberThatCabextractRestores) {
  const std::string body = MixedBytes(100000, 7);  // several 32 kB data blocks
  std::tm local{};
  local.tm_year = 2023 - 1900;
  local.tm_mon = 3;
  local.tm_mday = 5;
  local.tm_hour = 6;
  local.tm_min = 7;
  local.tm_sec = 8;
  local.tm_isdst = -1;
  // 300000 bytes is larger than the cabinet will be. If a write left the old tail in place, the
  // file would be longer than the size recorded in its own header.
  WriteFileBytes(scratch / "b.rvl", std::string(300000, 'x'));  // longer than the cabinet

  ASSERT_TRUE(cabinet.Pack(BytesOf(body), "b.rvl", std::mktime(&local), scratch / "b.rvl"));

  const std::string cab = ReadFileBytes(scratch / "b.rvl");
  ASSERT_GT(cab.size(), 60u);
  EXPECT_EQ(cab.substr(0, 4), "MSCF");
  EXPECT_EQ(Le32(cab, kCabinetSize), cab.size()) << "the old contents were replaced, not overwritten";
  EXPECT_EQ(Le16(cab, kFolderCount), 1);
  EXPECT_EQ(Le16(cab, kFileCount), 1);
  EXPECT_EQ(Le16(cab, kFlags), 0) << "no reserved areas, no chained cabinets";
  EXPECT_EQ(Le16(cab, kSetId), 0);
  // The folder entry holds the offset of its data (4 bytes), a block count (2 bytes) and then the
  // compression type at +6, where 1 means MSZIP.
  EXPECT_EQ(Le16(cab, kFirstFolderEntry + 6), 1) << "MSZIP";
  EXPECT_LT(Le32(cab, kFirstFolderEntry), cab.size());
  const std::size_t file = Le32(cab, kFirstFileEntry);
  // A file entry starts with the member's uncompressed size. Its date sits at +10, its time at
  // +12, its attributes at +14, and its zero-terminated name from +16.
  EXPECT_EQ(Le32(cab, file), body.size());
  EXPECT_EQ(Le16(cab, file + 10), (2023 - 1980) << 9 | 4 << 5 | 5) << "DOS date, local time";
  EXPECT_EQ(Le16(cab, file + 12), 6 << 11 | 7 << 5 | 8 / 2) << "DOS time, local time";
  EXPECT_EQ(Le16(cab, file + 14), 0x20) << "archive bit only";
  EXPECT_EQ(cab.substr(file + 16, 6), std::string("b.rvl\0", 6));

  const auto listing = RunTool("cabextract -l " + Quoted(scratch / "b.rvl"));
  EXPECT_EQ(listing.status, 0) << listing.output;
  EXPECT_NE(listing.output.find("05.04.2023 06:07:08 | b.rvl"), std::string::npos) << listing.output;
  EXPECT_EQ(RunTool("cabextract -t " + Quoted(scratch / "b.rvl")).status, 0);
  const auto extracted = RunTool("cabextract -q -p " + Quoted(scratch / "b.rvl"));
  EXPECT_EQ(extracted.status, 0);
  // Compared with EXPECT_TRUE so that a failure does not print both 100000-byte values.
  EXPECT_TRUE(extracted.output == body) << "cabextract gives back other bytes";
}

// cabextract's listing must show the member name exactly as it was given to Pack.
TEST_F(GcabCabinetTest, MarksANonAsciiMemberNameAsUtf8) {
  PackBytes("body", "関係図.rvl");
  const auto listing = RunTool("cabextract -l " + Quoted(scratch / "packed.cab"));
  EXPECT_NE(listing.output.find("| 関係図.rvl"), std::string::npos) << listing.output;
}

// Two targets that cannot be written: one whose parent folders do not exist, and one that is a
// directory.
TEST_F(GcabCabinetTest, PackFailsWithoutAWritableTarget) {
  std::filesystem::create_directory(scratch / "folder");
  EXPECT_FALSE(cabinet.Pack(BytesOf("body"), "a.rvl", std::time(nullptr), scratch / "no/such/folder/a.cab"));
  EXPECT_FALSE(cabinet.Pack(BytesOf("body"), "a.rvl", std::time(nullptr), scratch / "folder"));
}

struct ForeignCabinet {
  const char* name;
  const char* gcabOptions;
  const char* memberPath;  // as given to the gcab command, relative to the scratch folder
};

// Gives a case's name in gtest output instead of a dump of the struct's bytes.
void PrintTo(const ForeignCabinet& c, std::ostream* out) { *out << c.name; }

class ForeignCabinetTest : public GcabCabinetTest, public ::testing::WithParamInterface<ForeignCabinet> {};

// The member is written under its path, and gcab runs inside the scratch folder. Only
// "MszipMemberInSubfolders" leaves out -n, with the member under sub/dir.
TEST_P(ForeignCabinetTest, ExtractsTheMemberInMemory) {
  const ForeignCabinet& c = GetParam();
  const std::string body = MixedBytes(70000, 3);
  std::filesystem::create_directories(std::filesystem::path(scratch / c.memberPath).parent_path());
  WriteFileBytes(scratch / c.memberPath, body);
  const auto made = RunTool("cd " + Quoted(scratch.path()) + " && gcab -c " + c.gcabOptions +
                            " foreign.cab " + Quoted(c.memberPath));
  ASSERT_EQ(made.status, 0) << made.output;
  // The folder is listed before extracting, so any file written while extracting would show up as
  // a difference.
  const std::vector<std::string> before = FolderEntries(scratch.path());

  EXPECT_TRUE(Extracted(scratch / "foreign.cab") == body);
  EXPECT_EQ(FolderEntries(scratch.path()), before) << "nothing is written on extracting";
}

INSTANTIATE_TEST_SUITE_P(Writers, ForeignCabinetTest,
                         ::testing::Values(ForeignCabinet{"MszipOtherName", "-z -n", "other-name.dat"},
                                           ForeignCabinet{"Uncompressed", "-n", "plain.bin"},
                                           ForeignCabinet{"MszipMemberInSubfolders", "-z", "sub/dir/x.rvl"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GcabCabinetTest, ExtractsOnlyTheFirstOfSeveralMembers) {
  WriteFileBytes(scratch / "first.bin", "first member");
  WriteFileBytes(scratch / "second.bin", "second member");
  ASSERT_EQ(
      RunTool("cd " + Quoted(scratch.path()) + " && gcab -c -z -n many.cab first.bin second.bin").status, 0);

  EXPECT_EQ(Extracted(scratch / "many.cab"), "first member");
}

// Each name has the same length as its placeholder, so replacing it moves no offset or size in the
// cabinet. The names climb out through "..", use backslashes, or are an absolute path beside the
// scratch folder. Extraction must still return the bytes and create no file anywhere.
TEST_F(GcabCabinetTest, NeverUsesAMemberNameAsAPath) {
  const std::string outside = scratch.path() + "-escaped.rvl";  // beside the scratch folder, in /tmp
  const std::string hostileNames[] = {"../../escape.rvl", "..\\..\\escape.rvl", outside, "sub/../../x.rvl"};
  for (const std::string& hostile : hostileNames) {
    SCOPED_TRACE(hostile);
    const std::string placeholder(hostile.size(), 'n');
    std::string cab = PackBytes("body bytes", placeholder);
    const std::size_t name = cab.find(placeholder);
    ASSERT_NE(name, std::string::npos);
    cab.replace(name, hostile.size(), hostile);  // names carry no checksum
    WriteFileBytes(scratch / "hostile.cab", cab);
    const std::vector<std::string> before = FolderEntries(scratch.path());

    EXPECT_EQ(Extracted(scratch / "hostile.cab"), "body bytes");

    EXPECT_EQ(FolderEntries(scratch.path()), before);
    EXPECT_FALSE(std::filesystem::exists(scratch / "escape.rvl"));
    EXPECT_FALSE(std::filesystem::exists(scratch / "x.rvl"));
    EXPECT_FALSE(std::filesystem::exists(outside));
    // Removed after every name, so a file left by one case cannot make the next case fail.
    std::filesystem::remove(outside);
  }
}

TEST_F(GcabCabinetTest, RefusesAMemberLargerThanAllowedBeforeDecompressingIt) {
  const std::string body = MixedBytes(70000, 5);
  std::string cab = PackBytes(body, "a.rvl");
  // The limit is compared with the declared size: 70000 bytes pass at a limit of exactly 70000 and
  // are refused at 69999.
  EXPECT_EQ(Extracted(scratch / "packed.cab", 69999), "(none)");
  EXPECT_TRUE(Extracted(scratch / "packed.cab", 70000) == body);

  // A member that declares 4 GiB (the size carries no checksum) is refused at once.
  const std::size_t file = Le32(cab, kFirstFileEntry);
  // Overwrites the first four bytes of the file entry, which hold the declared uncompressed size.
  // The limit of 2^31 then lies below it.
  cab.replace(file, 4, "\xF0\xFF\xFF\xFF");
  WriteFileBytes(scratch / "huge.cab", cab);
  EXPECT_EQ(Extracted(scratch / "huge.cab", uint64_t{1} << 31), "(none)");
}

// The cases are: no file at all, an empty file, plain text, a member count patched to zero, cuts
// both inside the header and inside the data, and single-bit flips every 1999 bytes from the start
// of the data. Every one must give "(none)".
TEST_F(GcabCabinetTest, RefusesWhatIsNoWholeCabinet) {
  const std::string cab = PackBytes(MixedBytes(90000, 11), "a.rvl");
  const std::size_t data = Le32(cab, kFirstFolderEntry);
  std::vector<std::pair<std::string, std::string>> damaged = {
      {"missing", ""},
      {"empty", ""},
      {"text", "this is not a cabinet"},
      {"no members", cab.substr(0, kFileCount) + std::string(2, '\0') + cab.substr(kFileCount + 2)},
  };
  for (std::size_t length :
       {1ul, 4ul, 20ul, 36ul, 44ul, data, data + 4, data + 100, cab.size() / 2, cab.size() - 1})
    damaged.push_back({"cut at " + std::to_string(length), cab.substr(0, length)});
  for (std::size_t at = data; at < cab.size(); at += 1999) {
    std::string flipped = cab;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
    damaged.push_back({"flipped at " + std::to_string(at), flipped});
  }
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    // For "missing", nothing is written and a file that was never created is read. Every other
    // case rewrites damaged.cab.
    if (name != "missing") WriteFileBytes(scratch / "damaged.cab", bytes);
    EXPECT_EQ(Extracted(scratch / (name == "missing" ? "none.cab" : "damaged.cab")), "(none)");
  }
}

}  // namespace
}  // namespace ravelo
