// Files dropped from the file manager, without a window: what a drop does in each case, the title of
// the node a picture comes with, and the editing commands carrying the drop out through the host.
#include "view/file_drop.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/cp932.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/edit_fixture.h"
#include "view/node_edits.h"

namespace ravelo::testing {
namespace {

// Adds three real files in a scratch folder of its own, so drop decisions can look at files that
// exist: a picture, a document whose extension is upper case, and a text file.
class FileDropTest : public EditTest {
 protected:
  void SetUp() override {
    // The base setup builds the diagram, controller and host before anything here uses them.
    EditTest::SetUp();
    picture = Touch("red.png");
    document = Touch("other.RVL");
    text = Touch("notes.txt");
  }
  // Writes a one-byte file and returns its full path. The decision below takes this file as a
  // picture, so the cases here rest on the name and on the file being present, not on its
  // contents.
  std::string Touch(const std::string& name) {
    const std::string path = folder.path() + "/" + name;
    std::ofstream(path) << "x";
    return path;
  }
  // Asks only the decision function, with no host and no window, so each case can be checked
  // without being carried out.
  FileDrop Decide(std::vector<std::string> paths, Point canvas) {
    return DecideFileDrop(*diagram, rules, paths, canvas);
  }

  ScratchFolder folder;
  std::string picture, document, text;
};

TEST_F(FileDropTest, WhatADropDoes) {
  const Point onB = Centre(State(b).ObjectRect);
  // Of two paths only the first is looked at; the picture on B's centre asks for B's picture to be
  // set.
  FileDrop drop = Decide({picture, document}, onB);
  EXPECT_EQ(drop.kind, FileDropKind::SetPicture) << "the first file counts";
  EXPECT_EQ(drop.object, b);
  EXPECT_EQ(drop.path, picture);
  // {600, 450} serves throughout these tests as a canvas point with no object under it, so the
  // picture there asks for a new node at exactly that canvas point.
  drop = Decide({picture}, {600, 450});
  EXPECT_EQ(drop.kind, FileDropKind::NewPicturedNode);
  EXPECT_EQ(drop.at, (Point{600, 450}));
  EXPECT_EQ(Decide({document}, onB).kind, FileDropKind::OpenDocument) << "any case of the extension";
  EXPECT_EQ(Decide({folder.path() + "/missing.png"}, onB).kind, FileDropKind::Nothing);
  EXPECT_EQ(Decide({folder.path()}, onB).kind, FileDropKind::Nothing) << "a folder is no file";
  EXPECT_EQ(Decide({}, onB).kind, FileDropKind::Nothing);
  // On the Action chart even a picture dropped on a node is refused.
  diagram->header.CurrentChart = ActionChart;
  EXPECT_EQ(Decide({picture}, onB).kind, FileDropKind::Nothing);
}

// FreeTitle counts up from 1 to the first number no title of exactly that form uses: with 1 and 3
// taken, 2 is free.
TEST_F(FileDropTest, TheNewNodeTakesTheSmallestFreeNumber) {
  EXPECT_EQ(Cp932ToUtf8(FreeTitle(*diagram, kNewPictureNodeTitle)), "新規 ノード1");
  SetFieldText(Object(a).Title, Utf8ToCp932("新規 ノード1").text, kTitleBytes);
  SetFieldText(Object(b).Title, Utf8ToCp932("新規 ノード3").text, kTitleBytes);
  SetFieldText(Object(c).Title, Utf8ToCp932("新規ノード2").text, kTitleBytes);
  EXPECT_EQ(Cp932ToUtf8(FreeTitle(*diagram, kNewPictureNodeTitle)), "新規 ノード2") << "the form without the space is another";
}

TEST_F(FileDropTest, TheActionChartRefusesADragAndSaysWhy) {
  // OnFileDragOver answers whether a drag may go on; when it refuses, the guide gives the reason
  // and the later drop loads nothing.
  EXPECT_TRUE(controller.OnFileDragOver());
  diagram->header.CurrentChart = ActionChart;
  EXPECT_FALSE(controller.OnFileDragOver());
  EXPECT_EQ(host.guide, "アクションチャートにはドラッグ＆ドロップできません");
  EXPECT_FALSE(commands.OnFileDrop(Client(Centre(State(b).ObjectRect)), {picture}));
  EXPECT_TRUE(host.loadedPictures.empty());
}

TEST_F(FileDropTest, APictureOnAnObjectIsSetAfterTheQuestion) {
  const Point onB = Centre(State(b).ObjectRect);
  // A is selected first so the drop can be seen to move the selection to B and drop A, even when
  // the question is then answered No.
  Click(Centre(State(a).ObjectRect));
  host.recorded.answer = MessageAnswer::No;
  EXPECT_FALSE(commands.OnFileDrop(Client(onB), {picture}));
  EXPECT_EQ(diagram->header.CurrentObject, b) << "the object is chosen first";
  EXPECT_EQ(State(a).Selected, 0);
  EXPECT_EQ(host.snapshots, 0);
  EXPECT_TRUE(host.loadedPictures.empty());
  // With Yes the picture is loaded for B, its type taken from the extension, and one undo snapshot
  // is taken.
  host.recorded.answer = MessageAnswer::Yes;
  EXPECT_TRUE(commands.OnFileDrop(Client(onB), {picture}));
  ASSERT_EQ(host.loadedPictures.size(), 1u);
  EXPECT_EQ(host.loadedPictures[0].index, b);
  EXPECT_EQ(host.loadedPictures[0].type, "png");
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(host.recorded.shown.back().text, "現在セットされているイメージを変更しますか");

  // The earlier messages are cleared so the two that a text file brings can be counted on their
  // own.
  host.recorded.shown.clear();
  EXPECT_FALSE(commands.OnFileDrop(Client(onB), {text}));
  ASSERT_EQ(host.recorded.shown.size(), 2u);
  EXPECT_EQ(host.recorded.shown[0].text, "このファイルタイプはセットできません");
  EXPECT_EQ(host.recorded.shown[1].text, "イメージファイル以外は処理できません");
}

TEST_F(FileDropTest, APictureOnNothingComesWithANewNodeThere) {
  // At zoom 2 the client point halves into document units: (600, 450) becomes the position (300,
  // 225). Show() lays the chart out again at the new zoom.
  SetZoom(2.0f);
  Show();
  const int count = diagram->count();
  EXPECT_TRUE(commands.OnFileDrop(Client({600, 450}), {picture}));
  ASSERT_EQ(diagram->count(), count + 1);
  // The new node is appended, so its index is the old count.
  const DiagramObject& node = Object(count);
  EXPECT_EQ(Cp932ToUtf8(FieldText(node.Title)), "新規 ノード1");
  EXPECT_EQ(node.IsEndNode, 1);
  EXPECT_EQ(node.Pos[BoxChart], (Point{300, 225})) << "the point at 200 %";
  EXPECT_EQ(node.Pos[ActionChart], kUnsetPoint) << "the Action chart places it itself";
  EXPECT_EQ(diagram->header.CurrentObject, count);
  ASSERT_EQ(host.loadedPictures.size(), 1u);
  EXPECT_EQ(host.loadedPictures[0].index, count);
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_TRUE(host.recorded.shown.empty()) << "no question for a new node";
}

TEST_F(FileDropTest, ADocumentIsOpened) {
  // A document dropped on the canvas goes to the host to be opened, and no node is made.
  EXPECT_TRUE(commands.OnFileDrop(Client({600, 450}), {document}));
  EXPECT_EQ(host.openedDocuments, std::vector<std::string>{document});
}

}  // namespace
}  // namespace ravelo::testing
