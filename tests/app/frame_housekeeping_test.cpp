/*
 * Tests the frame's small housekeeping helpers. The hover animation key switches animation off in
 * memory and back on with the stored or default count, without writing settings. F2 turns the
 * status bar guide texts off and on again. Leftover undo files are cleaned from a folder: only
 * plain files whose names begin with RVL in any case are removed, and at most the first hundred
 * entries are examined.
 */
#include "app/frame_housekeeping.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/memory_settings.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;
using testing::MemorySettings;

TEST(HoverAnimationKey, SwitchesOffInMemoryAndBackOnWithTheStoredCount) {
  MemorySettings s;
  SystemSettings held;
  held.PlayAnime = 5;
  EXPECT_EQ(ToggleHoverAnimation(held, s), "アニメポインタを表示しないように設定しました");
  EXPECT_EQ(held.PlayAnime, 0);
  EXPECT_EQ(ToggleHoverAnimation(held, s), "アニメポインタを表示するように設定しました");
  // Back on, the count is read from the SYS PlayAnime setting; with nothing stored it is 3.
  EXPECT_EQ(held.PlayAnime, 3) << "nothing stored: the default";
  s.values[{"SYS", "PlayAnime"}] = "8";
  held.PlayAnime = 0;
  ToggleHoverAnimation(held, s);
  EXPECT_EQ(held.PlayAnime, 8);
  // The only value is the one the test put there, so neither toggle wrote to the store.
  EXPECT_TRUE(s.values.size() == 1) << "the key writes nothing";
}

TEST(GuideKey, F2TurnsTheGuideTextsOffAndOnAgain) {
  SystemSettings held;
  EXPECT_EQ(ToggleGuideTexts(held), "ステータスバーに操作ガイドを表示しないように設定しました");
  EXPECT_EQ(held.DspGuide, 0);
  EXPECT_EQ(ToggleGuideTexts(held), "ステータスバーに操作ガイドを表示するように設定しました");
  EXPECT_EQ(held.DspGuide, 1);
}

class UndoFileCleanup : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name includes the process id so that parallel runs do not share it. Removing it
    // first clears anything an earlier run left behind.
    folder = fs::path(::testing::TempDir()) / ("cleanup-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  void Touch(const std::string& name) { std::ofstream(folder / name) << "x"; }

  fs::path folder;
};

TEST_F(UndoFileCleanup, DeletesFilesBeginningWithRvlInAnyCaseOnly) {
  // "RV" is too short to begin with RVL, "a.rvl" and "xRVL" only contain it further on, and the
  // RVLfolder directory is kept because only files are deleted.
  for (const char* name : {"RVLa1b2c3", "rvlundo", "RvL", "RV", "a.rvl", "sample.RVL", "xRVL"}) Touch(name);
  fs::create_directory(folder / "RVLfolder");
  RemoveLeftoverUndoFiles(folder.string());
  EXPECT_FALSE(fs::exists(folder / "RVLa1b2c3"));
  EXPECT_FALSE(fs::exists(folder / "rvlundo"));
  EXPECT_FALSE(fs::exists(folder / "RvL"));
  for (const char* kept : {"RV", "a.rvl", "sample.RVL", "xRVL", "RVLfolder"})
    EXPECT_TRUE(fs::exists(folder / kept)) << kept;
}

TEST_F(UndoFileCleanup, ExaminesAtMostTheFirstHundredEntries) {
  for (int i = 0; i < 150; ++i) Touch("RVL" + std::to_string(i));
  RemoveLeftoverUndoFiles(folder.string());
  const auto left = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  // 150 matching files and 100 examined leaves exactly 50.
  EXPECT_EQ(left, 50);
}

TEST_F(UndoFileCleanup, AMissingFolderIsNoError) {
  // A folder that does not exist must not throw or fail; the test passes if the call returns.
  RemoveLeftoverUndoFiles((folder / "absent").string());
  SUCCEED();
}

}  // namespace
}  // namespace ravelo
