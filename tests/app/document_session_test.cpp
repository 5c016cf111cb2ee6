/*
 * Tests the document session: new, open, save, save as, the recent list, the unsaved-changes
 * question and undo. Each test uses a scratch folder as the documents folder, a fixed clock,
 * dialogs answered from a queue, and messages recorded with a preset answer. The session is
 * declared last because it is built from references to the other members, which C++ initialises in
 * declaration order. SaveTwoNodes prepares a saved two-node document and then clears the records,
 * so each test checks only its own dialog requests and messages.
 */
#include "app/document_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "platform/cab/gcab_cabinet.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/memory_settings.h"
#include "tests/support/recording_messages.h"

namespace ravelo {
namespace {

using testing::AddNode;
using ::testing::ElementsAre;
using testing::MemorySettings;
using testing::RecordingMessages;
using testing::ScratchFolder;

class FixedClock final : public Clock {
 public:
  // The same time on every call, so anything the session stamps with the clock does not vary
  // between runs.
  int64_t Now() const override { return 1234; }
};

// File dialogs answered from a list, each request noted as "open FOLDER" or "save FOLDER NAME".
class ListedFileDialogs final : public FileDialogs {
 public:
  std::optional<std::string> ChooseDocumentToOpen(const std::string& folder) override {
    return Next("open " + folder);
  }
  std::optional<std::string> ChooseDocumentToSave(const std::string& folder,
                                                  const std::string& suggestedName) override {
    return Next("save " + folder + " " + suggestedName);
  }
  std::optional<std::string> ChoosePictureToOpen() override { return Next("picture"); }

  // Answers handed out front first; a queued nullopt stands for a cancelled dialog.
  std::deque<std::optional<std::string>> choices;
  std::vector<std::string> asked;

 private:
  // Notes the request before answering, so the order in which the session asks can be checked. An
  // empty queue answers nullopt, as when the user cancels.
  std::optional<std::string> Next(std::string request) {
    asked.push_back(std::move(request));
    if (choices.empty()) return std::nullopt;
    std::optional<std::string> choice = choices.front();
    choices.pop_front();
    return choice;
  }
};

class Session : public ::testing::Test {
 protected:
  Session() {
    // The trailing slash is part of the folder the dialogs are asked with, as in "save FOLDER/
    // NAME".
    session.SetDocumentsFolder(folder.path() + "/");
    session.New();
  }

  // A document with two nodes saved at path, the session then shown a new document again.
  void SaveTwoNodes(const std::string& path) {
    AddNode(diagram, 1);
    AddNode(diagram, 2, {1});
    dialogs.choices.push_back(path);
    // An ASSERT inside a void helper only returns from the helper, so the calling test goes on
    // even after a failed save.
    ASSERT_TRUE(session.SaveAsCommand({0, 0}));
    // A new document, so the test then starts from an untitled document with the file on disk and
    // in the recent list.
    session.New();
    dialogs.asked.clear();
    messages.shown.clear();
  }

  ScratchFolder folder;
  Diagram diagram;
  RandomSource random;
  FixedClock clock;
  RecordingMessages messages;
  NoProgress progress;
  OpaquePictureCodec codec;
  MemorySettings settings;
  GcabCabinet cabinet;
  DocumentServices services{messages, progress, codec, settings, cabinet, folder / "work"};
  RecentFileList recent{settings};
  ListedFileDialogs dialogs;
  DocumentSession session{diagram, random, clock, services, recent, dialogs};
};

TEST_F(Session, ANewDocumentIsUntitledAndUnmodified) {
  EXPECT_EQ(session.Title(), "無題");
  EXPECT_EQ(session.WindowTitle(), "無題 - ラヴェロ");
  EXPECT_FALSE(session.modified());
  EXPECT_EQ(diagram.header.CurrentObject, -1);
}

// The dialog starts in the documents folder with the suggested name 無題.rvl. The answer "plan"
// comes back as plan.rvl, which then goes into the title, the recent list and the Last FilePath
// setting.
TEST_F(Session, SavingAnUntitledDocumentAsksWhereAndGivesTheNameTheDocumentExtension) {
  AddNode(diagram, 1);
  session.MarkModified();
  dialogs.choices.push_back(folder / "plan");
  ASSERT_TRUE(session.SaveCommand({0, 0}));
  EXPECT_THAT(dialogs.asked, ElementsAre("save " + folder.path() + "/ 無題.rvl"));
  EXPECT_EQ(session.path(), folder / "plan.rvl");
  EXPECT_EQ(session.WindowTitle(), "plan.rvl - ラヴェロ");
  EXPECT_FALSE(session.modified());
  EXPECT_THAT(recent.entries(), ElementsAre(folder / "plan.rvl"));
  EXPECT_EQ(settings.ReadString("Last", "FilePath", ""), folder / "plan.rvl");

  // Saved again it goes to its own path without asking, and the save as dialog starts beside it.
  ASSERT_TRUE(session.SaveCommand({0, 0}));
  // Still one request: the second save reused the path.
  EXPECT_EQ(dialogs.asked.size(), 1u);
  session.SaveAsCommand({0, 0});
  // Save As now starts in the document's own folder and suggests its current name.
  EXPECT_EQ(dialogs.asked.back(), "save " + folder.path() + "/ plan.rvl");
}

// The answer "taken" becomes taken.rvl, which exists, so the user is asked whether to overwrite. A
// No writes nothing, and the session keeps no path.
TEST_F(Session, AnExistingFileIsReplacedOnlyAfterTheUserAgreed) {
  testing::WriteFileBytes(folder / "taken.rvl", "keep me");
  dialogs.choices.push_back(folder / "taken");
  messages.answer = MessageAnswer::No;
  EXPECT_FALSE(session.SaveAsCommand({0, 0}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, folder / "taken.rvl" + " は既に存在します。\n上書きしますか?");
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(testing::ReadFileBytes(folder / "taken.rvl"), "keep me");
  EXPECT_TRUE(session.path().empty());

  // This time the answer already has the extension; after a Yes the file is rewritten.
  dialogs.choices.push_back(folder / "taken.rvl");
  messages.answer = MessageAnswer::Yes;
  EXPECT_TRUE(session.SaveAsCommand({0, 0}));
  EXPECT_NE(testing::ReadFileBytes(folder / "taken.rvl"), "keep me");
}

TEST_F(Session, TheQuestionAboutUnsavedChanges) {
  // Without changes there is nothing to ask, and the answer is to go on.
  EXPECT_TRUE(session.SaveModified({0, 0})) << "nothing to ask for an unmodified document";
  EXPECT_TRUE(messages.shown.empty());

  session.MarkModified();
  messages.answer = MessageAnswer::Cancel;
  EXPECT_FALSE(session.SaveModified({0, 0}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "無題 への変更を保存しますか?");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNoCancel);

  messages.answer = MessageAnswer::No;
  EXPECT_TRUE(session.SaveModified({0, 0}));
  EXPECT_TRUE(dialogs.asked.empty());

  messages.answer = MessageAnswer::Yes;
  // With an empty choice queue the save dialog answers nullopt, so the Yes ends as a cancel.
  EXPECT_FALSE(session.SaveModified({0, 0})) << "the save dialog was cancelled";
  dialogs.choices.push_back(folder / "kept.rvl");
  EXPECT_TRUE(session.SaveModified({0, 0}));
  EXPECT_FALSE(session.modified());
  EXPECT_TRUE(std::filesystem::exists(folder / "kept.rvl"));
}

TEST_F(Session, NewAndOpenCommandsStopWhenTheUserKeepsTheChanges) {
  AddNode(diagram, 1);
  session.MarkModified();
  messages.answer = MessageAnswer::Cancel;
  // Cancel on the unsaved-changes question stops New, and the one node stays.
  EXPECT_EQ(session.NewCommand({0, 0}), CommandOutcome::Cancelled);
  EXPECT_EQ(diagram.count(), 1);

  dialogs.choices.push_back(folder / "other.rvl");
  EXPECT_EQ(session.OpenCommand({0, 0}), CommandOutcome::Cancelled);
  EXPECT_EQ(diagram.count(), 1);
  // The open dialog was asked even though the command was cancelled: it comes before the question
  // about changes, and the cancelled question then leaves the document as it was.
  EXPECT_EQ(dialogs.asked.front(), "open " + folder.path() + "/");

  messages.answer = MessageAnswer::No;
  // No discards the changes: a new, empty, unmodified document.
  EXPECT_EQ(session.NewCommand({0, 0}), CommandOutcome::Done);
  EXPECT_EQ(diagram.count(), 0);
  EXPECT_FALSE(session.modified());
}

TEST_F(Session, OpeningReadsTheDocumentAndPutsItFirstInTheRecentList) {
  SaveTwoNodes(folder / "two.rvl");
  // newer.rvl goes in front of two.rvl, which the helper's save had added, so the check below
  // shows that opening moves two.rvl back to first place.
  recent.Add(folder / "newer.rvl");
  dialogs.choices.push_back(folder / "two.rvl");
  EXPECT_EQ(session.OpenCommand({0, 0}), CommandOutcome::Done);
  EXPECT_EQ(diagram.count(), 2);
  EXPECT_EQ(diagram.LevelCount, 2) << "the levels the Box chart draws its boxes by";
  EXPECT_EQ(diagram.state(1).Level, 1);
  EXPECT_EQ(session.Title(), "two.rvl");
  EXPECT_EQ(recent.entries().front(), folder / "two.rvl");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Session, AFailedOpenLeavesANewDocument) {
  AddNode(diagram, 1);
  EXPECT_FALSE(session.Open(folder / "missing.rvl"));
  ASSERT_EQ(messages.shown.size(), 1u);
  // The message is the path, a line break, and the file-not-found text.
  EXPECT_EQ(messages.shown[0].text, folder / "missing.rvl" + "\nファイルが見つかりません");
  EXPECT_EQ(diagram.count(), 0);
  EXPECT_TRUE(session.path().empty());
  // Besides clearing the objects, the failed open resets the header to that of a new document,
  // with zoom 1.0.
  EXPECT_EQ(diagram.header.Zoom[BoxChart], 1.0f) << "the header is that of a new document";
  EXPECT_TRUE(recent.entries().empty());
}

TEST_F(Session, ARecentDocumentThatNoLongerOpensIsTakenOffTheList) {
  SaveTwoNodes(folder / "two.rvl");
  recent.Add(folder / "gone.rvl");
  // gone.rvl was added last, so it is entry 0. Opening it fails, and the failure removes it from
  // the list.
  EXPECT_EQ(session.OpenRecentCommand(0, {0, 0}), CommandOutcome::Failed);
  EXPECT_THAT(recent.entries(), ElementsAre(folder / "two.rvl"));
  EXPECT_EQ(session.OpenRecentCommand(0, {0, 0}), CommandOutcome::Done);
  EXPECT_EQ(diagram.count(), 2);
  // Index 5 lies past the one remaining entry, so nothing opens and the command counts as
  // cancelled.
  EXPECT_EQ(session.OpenRecentCommand(5, {0, 0}), CommandOutcome::Cancelled);
}

TEST(DocumentExtension, IsAddedWhereTheNameLacksIt) {
  EXPECT_EQ(WithDocumentExtension("/d/a"), "/d/a.rvl");
  EXPECT_EQ(WithDocumentExtension("/d/a.rvl"), "/d/a.rvl");
  EXPECT_EQ(WithDocumentExtension("/d/a.RvL"), "/d/a.RvL");
  EXPECT_EQ(WithDocumentExtension("/d/a.txt"), "/d/a.txt.rvl");
  EXPECT_EQ(WithDocumentExtension("/x.rvl/b"), "/x.rvl/b.rvl");
}

}  // namespace
}  // namespace ravelo

namespace ravelo {
namespace {

TEST_F(Session, UndoAndRedoStepThroughEditsAndMarkTheDocumentModified) {
  EXPECT_FALSE(session.CanUndo());
  // With no snapshot taken there is nothing to undo.
  EXPECT_FALSE(session.Undo());
  session.TakeSnapshot();
  AddNode(diagram, 1);
  session.TakeSnapshot();
  AddNode(diagram, 2, {1});
  diagram.state(0).Selected = 1;
  diagram.state(1).Selected = 1;
  // Undo returns to the second snapshot, which holds only node 1. The selection flags set
  // afterwards decide the main selection, expected to be the lowest selected index still there.
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(diagram.count(), 1);
  EXPECT_EQ(diagram.LevelCount, 1);
  EXPECT_EQ(diagram.header.CurrentObject, 0) << "the lowest selected object";
  // Undo itself marks the document modified.
  EXPECT_TRUE(session.modified());
  EXPECT_TRUE(session.CanRedo());
  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(diagram.count(), 2);
  EXPECT_EQ(diagram.LevelCount, 2) << "node 2 is a child of node 1 again";
  EXPECT_FALSE(session.CanRedo());
}

// Opening a document, and New, both empty the undo history.
TEST_F(Session, AnotherDocumentEmptiesTheHistory) {
  SaveTwoNodes(folder / "two.rvl");
  session.TakeSnapshot();
  AddNode(diagram, 9);
  ASSERT_TRUE(session.CanUndo());
  ASSERT_TRUE(session.Open(folder / "two.rvl"));
  EXPECT_FALSE(session.CanUndo());
  session.TakeSnapshot();
  session.New();
  EXPECT_FALSE(session.CanUndo());
}

TEST_F(Session, ApplyingArcDefaultsIsAnEditThatCanBeUndone) {
  ObjectServices objects{settings, messages, random, {}, {}, {}};
  AddNode(diagram, 1);
  AddNode(diagram, 2);
  const int arc = testing::AddArc(diagram, 1, 2);
  // Without a selected arc the command fails before taking a snapshot, so nothing can be undone.
  EXPECT_FALSE(session.ApplyArcDefaultsCommand(objects)) << "no arc selected";
  EXPECT_FALSE(session.CanUndo());
  diagram.state(arc).Selected = 1;
  // The arc type is read from the ArcDef section of the settings; the check looks at the arc's Box
  // chart entry.
  settings.WriteInt("ArcDef", "ArcType", 9);
  ASSERT_TRUE(session.ApplyArcDefaultsCommand(objects));
  EXPECT_EQ(diagram.object(arc).Arc[BoxChart].ArcType, 9);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(diagram.object(arc).Arc[BoxChart].ArcType, 0);
}

}  // namespace
}  // namespace ravelo
