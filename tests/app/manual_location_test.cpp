/*
 * Checks how the manual's path follows from the program's path, and how OpenManual reacts to a
 * missing file, a successful start and a failed start. RecordingDesktop stands in for the desktop
 * and RecordingMessages collects what is shown, so each step is judged by what was opened and what
 * was told.
 */
#include "app/manual_location.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/recording_messages.h"
#include "tests/support/scratch_folder.h"

namespace ravelo {
namespace {

// Each case puts the manual under share/ravelo/manual/index.html beside the program's bin folder.
// The last case shows that a ".." in the program path is folded away, so
// /home/u/build/../stage/bin leads to /home/u/stage/share.
TEST(ManualLocation, TheManualIsFoundBesideTheFolderTheProgramIsInstalledIn) {
  const struct {
    const char* program;
    const char* manual;
  } cases[] = {
      {"/usr/bin/ravelo", "/usr/share/ravelo/manual/index.html"},
      {"/usr/local/bin/ravelo", "/usr/local/share/ravelo/manual/index.html"},
      {"/tmp/root/opt/ラヴェロ/bin/ravelo", "/tmp/root/opt/ラヴェロ/share/ravelo/manual/index.html"},
      {"/home/u/build/../stage/bin/ravelo", "/home/u/stage/share/ravelo/manual/index.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(ManualPath(c.program), c.manual) << c.program;
}

// Records every path it is asked to open and answers with starts, so a test can make the start
// fail by clearing that flag.
class RecordingDesktop final : public Desktop {
 public:
  bool ShowFolder(const std::string&) override { return false; }
  bool OpenWithDefaultApplication(const std::string& path) override {
    opened.push_back(path);
    return starts;
  }
  std::vector<std::string> opened;
  bool starts = true;
};

// The three steps share one desktop and one message list, so the counts build up: the missing file
// adds the first message, the opened file adds none, and the failed start adds the second.
TEST(ManualLocation, F1OpensTheManualOrTellsWhyNot) {
  testing::ScratchFolder scratch;
  const std::string manual = scratch.path() + "/index.html";
  RecordingDesktop desktop;
  testing::RecordingMessages messages;
  EXPECT_FALSE(OpenManual(manual, desktop, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "実行ファイルと同じ場所にＰＤＦファイルがありません");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
  EXPECT_TRUE(desktop.opened.empty());

  // Writing the file makes the manual exist for the two remaining steps.
  std::ofstream(manual) << "<html></html>";
  EXPECT_TRUE(OpenManual(manual, desktop, messages));
  EXPECT_EQ(desktop.opened, std::vector<std::string>{manual});
  EXPECT_EQ(messages.shown.size(), 1u);

  desktop.starts = false;
  EXPECT_FALSE(OpenManual(manual, desktop, messages));
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, "マニュアルを表示するアプリケーションを起動できませんでした");
}

}  // namespace
}  // namespace ravelo
