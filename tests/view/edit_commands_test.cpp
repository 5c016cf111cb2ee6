// The editing commands on the fixture's charts, each with its effect on the diagram, its undo
// snapshot (the fake host counts them), its questions (answered by the fake's messages) and what
// it tells the frame.
#include "view/edit_commands.h"

#include <gtest/gtest.h>

#include <span>

#include "model/string_table.h"
#include "platform/image_file.h"
#include "tests/view/edit_fixture.h"
#include "view/hit_test.h"
#include "view/text_rules.h"

namespace ravelo::testing {
namespace {

using namespace edit_command;

// Converts UTF-8 test text to CP932 and keeps only the converted text, so expectations can be
// compared with the bytes the diagram stores.
std::string Cp932(std::string_view utf8) { return Utf8ToCp932(utf8).text; }

// Builds an opaque grey picture of the given size: four BGRA bytes per pixel, every colour byte
// 0x60 and every alpha byte 255.
Picture Filled(int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  // Width and height are widened to size_t before multiplying so large pictures cannot overflow
  // int; 640 x 480 gives 1,228,800 bytes.
  p.bgra.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0x60);
  // Starting at 3 and stepping by 4 touches only the alpha byte of each pixel (3, 7, 11, ...).
  for (std::size_t i = 3; i < p.bgra.size(); i += 4) p.bgra[i] = 255;
  return p;
}

class Commands : public EditTest {
 protected:
  // Index of the object appended most recently, since new and pasted objects go at the end of the
  // list.
  int Last() { return diagram->count() - 1; }
  // Switches the current chart and repaints, so the controller's rectangles and states belong to
  // that chart before a command runs.
  void ShowChart(int chart) {
    diagram->header.CurrentChart = chart;
    Show();
  }
};

// --- new nodes and parents ---

TEST_F(Commands, NewNodesTakeTheSmallestFreeNumberAtTheRightClickPoint) {
  // The fixture holds eight objects, so the new node lands at index 8.
  RightClick({600, 500}, kNewNode);
  ASSERT_EQ(diagram->count(), 9);
  EXPECT_EQ(Title(8), "新規ノード1");
  EXPECT_EQ(Object(8).IsEndNode, 1);
  for (int chart : {BoxChart, StarChart, FlowChart}) EXPECT_EQ(Object(8).Pos[chart], (Point{600, 500}));
  EXPECT_EQ(Object(8).Pos[ActionChart], kUnsetPoint) << "placed by the Action chart's layout";
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(diagram->header.CurrentObject, 8);
  // Number 1 is taken by node 8, so the next node gets 2.
  RightClick({600, 560}, kNewNode);
  EXPECT_EQ(Title(9), "新規ノード2");
  EXPECT_EQ(State(8).Selected, 0) << "the new node is the only selection";
  // Deleting node 8 frees number 1 while number 2 stays in use.
  SelectOnly({8});
  commands.Run(kDelete);
  // Repaints after the delete, as the window does, before the next right click.
  Show();
  RightClick({600, 600}, kNewNode);
  // The freed number 1 is reused although number 2 exists: names take the smallest free number,
  // not the next one up.
  EXPECT_EQ(Title(Last()), "新規ノード1");
}

TEST_F(Commands, ANewNodeAtZoomTwoStandsAtHalfThePointAndInsideTheView) {
  // At zoom 2 a canvas point maps to half its value in diagram coordinates: (600, 500) becomes
  // (300, 250).
  SetZoom(2.0f);
  Show();
  RightClick({600, 500}, kNewNode);
  EXPECT_EQ(Object(Last()).Pos[BoxChart], (Point{300, 250}));
  SetZoom(1.0f);
  Show();
  // A point near the far corner of the canvas, where a node's body would reach past the view.
  RightClick({1499, 1499}, kNewNode);
  const Rect view = ViewRect(diagram->header);
  // Repaint so BodyRect reflects the node's final position before it is compared with the view.
  Show();
  EXPECT_LE(State(Last()).BodyRect.right, view.right);
  EXPECT_LE(State(Last()).BodyRect.bottom, view.bottom);
  EXPECT_LT(Object(Last()).Pos[BoxChart].X, 1499) << "pushed back inside";
}

TEST_F(Commands, ANewParentTakesTheSelectedNodesBetweenTheMainSelectionAndItsParent) {
  // The first node in the list is the main selection; the new parent is placed between it and its
  // parent.
  SelectOnly({a, b});
  commands.Run(kNewParent);
  ASSERT_EQ(diagram->count(), 9);
  const DiagramObject& parent = Object(8);
  EXPECT_EQ(Title(8), "新規親ノード1");
  EXPECT_EQ(parent.IsEndNode, 0);
  EXPECT_EQ(Object(a).ParentSerials[0], parent.Serial);
  EXPECT_EQ(Object(b).ParentSerials[0], parent.Serial);
  EXPECT_EQ(parent.ParentCount, 0);
  // a at (100, 100) has no parent: halfway to (0, 50).
  EXPECT_EQ(parent.Pos[StarChart], (Point{50, 75}));
  EXPECT_EQ(parent.Pos[FlowChart], (Point{50, 75}));
  // The Box and Action charts leave the new parent unplaced, so their own layouts decide where it
  // goes.
  EXPECT_EQ(parent.Pos[BoxChart], kUnsetPoint);
  EXPECT_EQ(parent.Pos[ActionChart], kUnsetPoint);
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(State(a).Level, 1) << "the levels follow";
  // d's parent p stands at (-1, -1) in every chart: halfway between d (200, 300) and it.
  SelectOnly({d});
  commands.Run(kNewParent);
  EXPECT_EQ(Title(9), "新規親ノード2");
  // Integer halving truncates: (200 + -1) / 2 = 99 and (300 + -1) / 2 = 149.
  EXPECT_EQ(Object(9).Pos[StarChart], (Point{99, 149}));
}

TEST_F(Commands, ANodeWithTenParentsIsToldAndSkipped) {
  Object(a).ParentCount = kMaxParents;
  // Every slot of a's parent list holds serial 2, so a has no room for another parent.
  std::fill(std::begin(Object(a).ParentSerials), std::end(Object(a).ParentSerials), 2);
  // b comes first, so it is the main selection; a is only a further selected node.
  SelectOnly({b, a});
  commands.Run(kNewParent);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"『AAAA』の親ノード数が制限を超えて、これ以上追加できません"});
  // The limit on a does not stop the command: b still gets the new parent, which is object 8.
  EXPECT_EQ(Object(b).ParentSerials[0], Object(8).Serial);
  EXPECT_EQ(Object(a).ParentCount, kMaxParents);
}

TEST_F(Commands, ANewParentAroundANestedBoxGetsWiderMargins) {
  // q is a box with parent serial 10 (p); r, serial 21, sits inside q.
  const int q = Node(20, {-1, -1}, "QQQQ", {10});
  const int r = Node(21, {300, 400}, "RRRR", {20});
  // Puts q's fourth margin at 190; adding 20 gives 210, past the 200 limit.
  Object(q).WakuMa[3] = 190;
  Show();
  SelectOnly({r, q});
  commands.Run(kNewParent);
  const DiagramObject& parent = Object(Last());
  // q lies in p and holds r: its margins plus 20, and 10 where that passes 200.
  EXPECT_EQ(parent.WakuMa[0], 30);
  EXPECT_EQ(parent.WakuMa[1], 40);
  EXPECT_EQ(parent.WakuMa[2], 50);
  // 190 + 20 = 210 passes 200, so this side falls back to 10.
  EXPECT_EQ(parent.WakuMa[3], 10);
  SelectOnly({a, b});
  commands.Run(kNewParent);
  EXPECT_EQ(Object(Last()).WakuMa[0], 5) << "no nested box: the box defaults";
}

// --- delete ---

TEST_F(Commands, DeleteAsksFirstAndTakesTheArcsOfDeletedNodes) {
  SelectOnly({a});
  // With the answer No, nothing is deleted and no undo snapshot is taken.
  host.recorded.answer = MessageAnswer::No;
  commands.Run(kDelete);
  EXPECT_EQ(diagram->count(), 8);
  EXPECT_EQ(host.snapshots, 0);
  ASSERT_EQ(host.recorded.shown.size(), 1u);
  EXPECT_EQ(host.recorded.shown[0].text, "選択されているオブジェクトを削除してもよろしいですか");
  EXPECT_EQ(host.recorded.shown[0].buttons, MessageButtons::YesNo);
  host.recorded.answer = MessageAnswer::Yes;
  commands.Run(kDelete);
  // Deleting a also removed the link arc ab, which ended at a: eight objects become six.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"BBBB", "CCCC", "PPPP", "DDDD", "EEEE", ""}));
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(diagram->header.CurrentObject, -1);
  for (int i = 0; i < diagram->count(); ++i) EXPECT_EQ(State(i).Selected, 0);
  // The last pane the host was told to show is the chart pane.
  EXPECT_EQ(host.paneTypes.back(), kPaneChart);
  commands.Run(kDelete);
  // The previous delete cleared the selection, so this run has no main selection and asks nothing.
  EXPECT_EQ(host.recorded.shown.size(), 2u) << "nothing asked without a main selection";
}

TEST_F(Commands, DeletingTheChildrenOfABoxLeavesItAnEndNodeWhereItsTitleWas) {
  // The centre of p's title rectangle, taken while p is still a box.
  const Point title = Centre(State(p).ObjectRect);
  SelectOnly({d, e});
  commands.Run(kDelete);
  // Deleting d and e also took the unnamed arc between them, leaving p with no children.
  ASSERT_EQ(Titles(), (std::vector<std::string>{"AAAA", "BBBB", "CCCC", "PPPP", "ab"}));
  EXPECT_EQ(Object(p).IsEndNode, 1);
  // The former box is placed where its title was drawn, so it does not appear to jump.
  EXPECT_EQ(Object(p).Pos[BoxChart], title);
}

TEST_F(Commands, DeletingTheOnlyChildOfABoxTurnsTheBoxIntoAnEndNode) {
  SelectOnly({d});
  commands.Run(kDelete);
  // p stays at index 3, since only d (index 4) and the arc between d and e, which followed it,
  // were removed.
  const int box = 3;
  EXPECT_EQ(Object(box).IsEndNode, 0) << "e is still inside";
  // Repaint so p's ObjectRect is measured after d's removal, before its centre is taken.
  Show();
  const Point title = Centre(State(box).ObjectRect);
  // After the first delete, e has moved up to index 4.
  SelectOnly({4});
  ASSERT_EQ(Title(4), "EEEE");
  commands.Run(kDelete);
  EXPECT_EQ(Object(box).IsEndNode, 1);
  EXPECT_EQ(Object(box).Pos[BoxChart], title);
}

TEST_F(Commands, DeletingAParentKeepsAChildsOtherParent) {
  // d gets b (serial 2) as a second parent, and b is made a box so it can hold d.
  Object(d).ParentSerials[1] = 2;
  Object(d).ParentCount = 2;
  Object(b).IsEndNode = 0;
  SelectOnly({p});
  commands.Run(kDelete);
  // Removing p moves d from index 4 to index 3.
  const int child = 3;
  ASSERT_EQ(Title(child), "DDDD");
  EXPECT_EQ(Object(child).ParentCount, 1);
  EXPECT_EQ(Object(child).ParentSerials[0], 2);
  EXPECT_EQ(Object(4).ParentCount, 0) << "e had no other parent";
  // b keeps its box flag, because d still lies inside it.
  EXPECT_EQ(Object(b).IsEndNode, 0);
}

TEST_F(Commands, DeleteAfterAPressOnAPictureRemovesPicturesOnly) {
  // Clicking inside e's image rectangle marks the picture as chosen instead of the node.
  Click(Centre(State(e).ImageRect));
  ASSERT_TRUE(controller.state().pictureChosen);
  commands.Run(kDelete);
  EXPECT_EQ(diagram->count(), 8);
  EXPECT_EQ(Object(e).Image, 0);
  // The picture table is indexed like the object list; e's slot is emptied.
  EXPECT_EQ(diagram->table.pictures[static_cast<std::size_t>(e)], nullptr);
  EXPECT_TRUE(host.recorded.shown.empty()) << "no question for pictures";
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_FALSE(controller.state().pictureChosen);
  // A click on a node's title leaves the picture choice off.
  Click(Centre(State(a).ObjectRect));
  EXPECT_FALSE(controller.state().pictureChosen);
}

// --- copy and paste ---

TEST_F(Commands, CopyPutsTheMarkerOnTheClipboardAndCtrlVCascades) {
  // b is the main selection; ab is a link arc between a and b.
  SelectOnly({b, a, ab});
  commands.Run(kCopy);
  // The clipboard gets only a marker; the copied objects are kept by the command set, not on the
  // clipboard.
  EXPECT_EQ(clipboard.text, "[OBJ]");
  EXPECT_EQ(host.flashes, std::vector<int>{100});
  // Two node copies are kept and the arc is not.
  EXPECT_EQ(commands.copies().count(), 2) << "link arcs are not copied";
  for (int k = 1; k <= 3; ++k) {
    commands.Run(kPasteCascading);
    // The copies are appended in diagram order, a's copy before b's; after the first paste, count
    // is 10 and first is 8.
    const int first = diagram->count() - 2;
    EXPECT_EQ(Title(first), "AAAA");
    for (int chart = 0; chart < kChartCount; ++chart)
      EXPECT_EQ(Object(first).Pos[chart], (Point{100 + 10 * k, 100 + 10 * k})) << k;
    EXPECT_EQ(Object(first + 1).Pos[BoxChart], (Point{400 + 10 * k, 100 + 10 * k}));
    // a's serial is 1 and b's is 2, so the copies point back at them through ToSerial.
    EXPECT_EQ(Object(first).ToSerial, 1) << "the copy names its original";
    EXPECT_EQ(Object(first + 1).ToSerial, 2);
    EXPECT_EQ(diagram->header.CurrentObject, first);
    EXPECT_EQ(State(first).Selected + State(first + 1).Selected, 2);
    // The previous paste's copies lose their selection, so only the newest pair stays selected.
    EXPECT_EQ(State(first - 1).Selected, 0);
  }
  EXPECT_EQ(host.snapshots, 3);
  // The node serials, sorted, must hold no adjacent equal pair; any duplicate given out by the
  // three pastes would show here.
  std::vector<int32_t> serials;
  for (int i = 0; i < diagram->count(); ++i)
    if (IsNode(Object(i))) serials.push_back(Object(i).Serial);
  std::sort(serials.begin(), serials.end());
  EXPECT_EQ(std::adjacent_find(serials.begin(), serials.end()), serials.end()) << "fresh serials";
}

TEST_F(Commands, PasteHereMovesTheCopiesSoThatTheMainOneStandsAtThePoint) {
  SelectOnly({b, a});
  commands.Run(kCopy);
  // b in the Star chart sits at (400, 100), so every copy moves by (300, 600); a's copy goes from
  // (100, 100) to (400, 700).
  RightClick({700, 700}, kPasteHere);
  ASSERT_EQ(diagram->count(), 10);
  EXPECT_EQ(Object(8).Pos[StarChart], (Point{400, 700}));
  EXPECT_EQ(Object(9).Pos[StarChart], (Point{700, 700})) << "b was the main selection";
  EXPECT_EQ(Object(9).Pos[BoxChart], (Point{700, 700}));
}

TEST_F(Commands, APasteAfterUndoDeleteOrAChartSwitchDoesNothing) {
  SelectOnly({a});
  commands.Run(kCopy);
  // Drops the stored copies, so the next paste has nothing to insert and takes no snapshot.
  commands.ForgetCopies();
  commands.Run(kPasteCascading);
  EXPECT_EQ(diagram->count(), 8);
  EXPECT_EQ(host.snapshots, 0);
  SelectOnly({a});
  commands.Run(kCopy);
  SelectOnly({c});
  // Deleting c also drops the copies of a, so the paste after it adds nothing.
  commands.Run(kDelete);
  commands.Run(kPasteCascading);
  // Eight objects minus c: c has no arcs, so only one object goes.
  EXPECT_EQ(diagram->count(), 7);
  EXPECT_EQ(host.snapshots, 1) << "only the delete's";
}

TEST_F(Commands, APastedCopyOwnsItsPicture) {
  SelectOnly({e});
  commands.Run(kCopy);
  commands.Run(kPasteCascading);
  const auto& pictures = diagram->table.pictures;
  ASSERT_NE(pictures[8], nullptr);
  // The copy holds a separate Picture object with equal pixels, so changing or freeing one leaves
  // the other intact.
  EXPECT_NE(pictures[8].get(), pictures[static_cast<std::size_t>(e)].get());
  EXPECT_EQ(pictures[8]->bgra, pictures[static_cast<std::size_t>(e)]->bgra);
  // Serial 10 is p, so the pasted copy of e stays inside p.
  EXPECT_EQ(Object(8).ParentSerials[0], 10) << "the copy stays in the box";
}

TEST_F(Commands, APasteAtTheObjectLimitKeepsWhatItPasted) {
  SelectOnly({a, b});
  commands.Run(kCopy);
  while (diagram->count() < kMaxObjects - 1) AddNode(*diagram, 100 + diagram->count());
  commands.Run(kPasteCascading);
  EXPECT_EQ(diagram->count(), kMaxObjects);
  // The copy that fit stays in the diagram even though the paste stopped at the limit.
  EXPECT_EQ(Title(kMaxObjects - 1), "AAAA");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(ResourceText(kMsgObjectLimit))});
}

TEST_F(Commands, PlainTextOnTheClipboardBecomesANewNodeInTheMiddleOfTheView) {
  clipboard.text = "山田\n太郎";
  commands.Run(kPasteCascading);
  ASSERT_EQ(diagram->count(), 9);
  // The line break is stored as CR LF in CP932.
  EXPECT_EQ(FieldText(Object(8).Title), Cp932("山田\r\n太郎"));
  // The scroll (30, 40) and half the client (800 x 600).
  EXPECT_EQ(Object(8).Pos[BoxChart], (Point{430, 340}));
  clipboard.text = "A😀";
  RightClick({500, 900}, kPasteHere);
  // A character CP932 cannot hold becomes a question mark, and the message names the replaced
  // character.
  EXPECT_EQ(Title(9), "A?");
  EXPECT_EQ(Object(9).Pos[FlowChart], (Point{500, 900}));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"😀 \n" + std::string(ResourceText(kMsgCharactersReplaced))});
  // Text with nothing but a line break makes no node: the count stays at 10.
  clipboard.text = "\n";
  commands.Run(kPasteCascading);
  EXPECT_EQ(diagram->count(), 10);
}

TEST_F(Commands, APictureOnTheClipboardBecomesAPicturedNode) {
  clipboard.picture.result = ClipboardRead::Done;
  // The fake clipboard reports a finished read with a 640 x 480 picture.
  clipboard.picture.pixels = Filled(640, 480);
  RightClick({600, 600}, kPasteHere);
  ASSERT_EQ(diagram->count(), 9);
  // A node made from a picture gets an empty title.
  EXPECT_EQ(Title(8), "");
  EXPECT_EQ(Object(8).Pos[BoxChart], (Point{600, 600}));
  ASSERT_EQ(host.loadedPictures.size(), 1u);
  EXPECT_EQ(host.loadedPictures[0].index, 8);
  EXPECT_EQ(host.loadedPictures[0].type, "jpeg");
  // The clipboard's picture went through a JPEG file of its own size in the work folder.
  const std::string bytes = ReadFileBytes(host.loadedPictures[0].path);
  const std::optional<Picture> written =
      DecodeImageFile(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(written->width, 640);
  EXPECT_EQ(DetectImageFormat(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())),
            ImageFormat::Jpeg);
  EXPECT_EQ(host.snapshots, 1);
}

TEST_F(Commands, NothingIsPastedInTheActionChart) {
  clipboard.text = "text";
  // Switching to the Action chart with ShowChart repaints before the paste is tried.
  ShowChart(ActionChart);
  commands.Run(kPasteCascading);
  EXPECT_EQ(diagram->count(), 8);
}

// --- order, places, turning ---

TEST_F(Commands, BringToFrontKeepsTheOrderOfTheSelectionAndTakesNoSnapshot) {
  SelectOnly({a, c});
  commands.Run(kToFront);
  // a and c move to the end in their diagram order, a before c, and the others close up behind
  // them.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"BBBB", "PPPP", "DDDD", "EEEE", "ab", "", "AAAA", "CCCC"}));
  EXPECT_EQ(diagram->header.CurrentObject, 7);
  EXPECT_EQ(State(6).Selected + State(7).Selected, 2);
  // e moved from index 5 to 3, and its picture slot moved with it.
  EXPECT_NE(diagram->table.pictures[3], nullptr) << "the picture moved with its object";
  // Index 6 is now AAAA and index 1 is PPPP; To Back puts them first, PPPP ahead of AAAA, as in
  // the diagram.
  SelectOnly({6, 1});
  commands.Run(kToBack);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"PPPP", "AAAA", "BBBB", "DDDD", "EEEE", "ab", "", "CCCC"}));
  EXPECT_EQ(diagram->header.CurrentObject, 0);
  EXPECT_EQ(host.snapshots, 0);
  // Reordering takes no undo snapshot but still reports two changes to the host, one for each
  // command.
  EXPECT_EQ(host.changes, 2);
}

TEST_F(Commands, TheTwoLowestSelectedExchangeTheirOrderOrTheirPlaces) {
  // The two lowest indices selected are b (1) and d (4); e, at 5, takes no part in the exchange.
  SelectOnly({d, b, e});
  commands.Run(kExchangeOrder);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"AAAA", "DDDD", "CCCC", "PPPP", "BBBB", "EEEE", "ab", ""}));
  EXPECT_EQ(diagram->header.CurrentObject, 1) << "the main selection stays on its object";
  EXPECT_EQ(host.snapshots, 0);
  // After the exchange, index b holds DDDD at (200, 300), so Swap Places exchanges AAAA and DDDD.
  SelectOnly({a, b});
  commands.Run(kSwapPlaces);
  EXPECT_EQ(Object(a).Pos[BoxChart], (Point{200, 300}));
  EXPECT_EQ(Object(b).Pos[BoxChart], (Point{100, 100}));
  EXPECT_EQ(host.snapshots, 1);
}

TEST_F(Commands, TurningAsksAboutWhichCentre) {
  Object(p).Pos[StarChart] = {600, 600};
  ShowChart(StarChart);
  SelectOnly({a, b});
  host.recorded.answer = MessageAnswer::Cancel;
  // Cancel stops the turn before any snapshot.
  commands.Run(kTurnRight);
  EXPECT_EQ(host.snapshots, 0);
  EXPECT_EQ(host.recorded.shown.back().text,
            "主選択の中央を中心に回転(反転)させますか\n「いいえ」-全選択ノードの中央を中心に回転(反転)させます\n"
            "「キャンセル」-中止");
  host.recorded.answer = MessageAnswer::Yes;
  // Yes turns about the main selection's centre: b at (400, 100) lies 300 right of a, and a
  // quarter clockwise, with y pointing down, puts it 300 below, at (100, 400).
  commands.Run(kTurnRight);
  EXPECT_EQ(Object(a).Pos[StarChart], (Point{100, 100})) << "the centre";
  EXPECT_EQ(Object(b).Pos[StarChart], (Point{100, 400})) << "a quarter clockwise about a";
  EXPECT_EQ(Object(c).Pos[StarChart], (Point{80, 106})) << "not selected";
  EXPECT_EQ(Object(b).Pos[BoxChart], (Point{400, 100})) << "the other charts stay";
  host.recorded.answer = MessageAnswer::No;
  // No turns about the centre of the selected positions: (100, 100) and (100, 400) give (100,
  // 250), so the mirror exchanges their heights.
  commands.Run(kMirrorTopBottom);
  // About the centre of the selection's positions, (100, 250).
  EXPECT_EQ(Object(a).Pos[StarChart], (Point{100, 400}));
  EXPECT_EQ(Object(b).Pos[StarChart], (Point{100, 100}));
  EXPECT_EQ(host.snapshots, 2);
}

TEST_F(Commands, TurningEverythingWithoutAMainSelection) {
  Object(p).Pos[StarChart] = {600, 600};
  ShowChart(StarChart);
  // A view width far from the height makes the quarter turn's scaling easy to see.
  diagram->header.ViewWidth[StarChart] = 3000;
  // Without a main selection the turn covers every node, and the question offers the right-click
  // point or the view's centre.
  SelectOnly({});
  host.recorded.answer = MessageAnswer::No;
  commands.Run(kTurnHalf);
  EXPECT_EQ(host.recorded.shown.back().text,
            "右クリック地点を中心に回転(反転)させますか\n「いいえ」-ビューの中央を中心に回転(反転)させます\n"
            "「キャンセル」-中止");
  // Half a turn keeps the distances: b stays 300 left of a.
  EXPECT_NEAR(Object(a).Pos[StarChart].X - Object(b).Pos[StarChart].X, 300, 2);
  EXPECT_NEAR(Object(a).Pos[StarChart].Y - Object(b).Pos[StarChart].Y, 0, 2);
  // A quarter turn of everything takes the view's proportions: 300 across become 300 × H / W down.
  const double shrink = static_cast<double>(diagram->header.ViewHeight[StarChart]) / diagram->header.ViewWidth[StarChart];
  commands.Run(kTurnLeft);
  EXPECT_NEAR(Object(a).Pos[StarChart].X - Object(b).Pos[StarChart].X, 0, 2);
  // After the half turn b is 300 left of a; a quarter turn left moves it 300 x H / W below a, so
  // a's Y minus b's is negative.
  EXPECT_NEAR(Object(a).Pos[StarChart].Y - Object(b).Pos[StarChart].Y, -300 * shrink, 2);
  for (int i : {a, b, c, d, e}) {
    EXPECT_GE(Object(i).Pos[StarChart].X, 0);
    EXPECT_GE(Object(i).Pos[StarChart].Y, 0) << "the view fitted to what it holds";
  }
}

// --- boxes ---

TEST_F(Commands, TheInnerMarginsOfTheSelectedBoxes) {
  // q is a box because r, serial 21, names it as parent.
  const int q = Node(20, {-1, -1}, "QQQQ");
  Node(21, {800, 800}, "RRRR", {20});
  // At 198, one widening step reaches the 200 cap.
  Object(p).WakuMa[0] = 198;
  SelectOnly({p, q, a});
  commands.Run(kWiderMargins);
  // Widening adds 5 but stops at 200: 198 gives 200, not 203.
  EXPECT_EQ(Object(p).WakuMa[0], 200);
  EXPECT_EQ(Object(p).WakuMa[1], 25);
  EXPECT_EQ(Object(q).WakuMa[3], 45);
  EXPECT_EQ(Object(a).WakuMa[3], 40) << "not a box";
  // Ten narrowing steps of 5 take off 50: 200 falls to 150, while 25 stops at 0 instead of going
  // negative.
  for (int k = 0; k < 10; ++k) commands.Run(kNarrowerMargins);
  EXPECT_EQ(Object(p).WakuMa[1], 0);
  EXPECT_EQ(Object(p).WakuMa[0], 150);
  commands.Run(kZeroMargins);
  EXPECT_EQ(Object(p).WakuMa[0], 0);
  Object(p).WakuMa[2] = 77;
  // p is the main selection; its margins are copied onto the other selected boxes.
  commands.Run(kMarginsOfMain);
  EXPECT_EQ(Object(q).WakuMa[2], 77);
  // One snapshot each for widen, the ten narrowings, zero and copy: 1 + 10 + 1 + 1 = 13.
  EXPECT_EQ(host.snapshots, 13);
  ShowChart(StarChart);
  commands.Run(kWiderMargins);
  // The margin commands act only in the Box chart, so in the Star chart nothing changes and no
  // snapshot is taken.
  EXPECT_EQ(host.snapshots, 13) << "a Box chart command";
}

TEST_F(Commands, MinimizingABoxZeroesItsMarginsAndGathersItsNodes) {
  SelectOnly({p});
  // e's Box chart position before the command, to show that its nodes are moved.
  const Point before = Object(e).Pos[BoxChart];
  commands.Run(kMinimizeBoxes);
  EXPECT_EQ(host.snapshots, 1);
  for (int32_t margin : Object(p).WakuMa) EXPECT_EQ(margin, 0);
  EXPECT_NE(Object(e).Pos[BoxChart], before);
  // Repaint so BodyRect follows the new positions before overlap is checked.
  Show();
  EXPECT_FALSE(RectsIntersect(State(d).BodyRect, State(e).BodyRect));
  for (int earlier : {a, b, c}) EXPECT_FALSE(RectsIntersect(State(earlier).BodyRect, State(d).BodyRect));
}

// --- arc ends, headline, text ---

TEST_F(Commands, TheEndsOfALinkArcCopyAndExchangeTheirAttributes) {
  // A reference into the Box chart's arc style, so the checks below see each command's change in
  // place.
  ArcStyle& style = Object(ab).Arc[BoxChart];
  style.End[0].EndStyle = 3;
  style.End[1].EndStyle = 1;
  SelectOnly({ab});
  // The from end, End[0], becomes the end that Run acts on as "this" end.
  controller.state().selectedArcEnd = kArcFromEnd;
  commands.Run(kThisEndToOther);
  // This end's style 3 is copied onto the other end.
  EXPECT_EQ(style.End[1].EndStyle, 3);
  style.End[1].EndStyle = 2;
  commands.Run(kOtherEndToThis);
  EXPECT_EQ(style.End[0].EndStyle, 2);
  style.End[0].EndStyle = 1;
  commands.Run(kExchangeWithOtherEnd);
  EXPECT_EQ(style.End[0].EndStyle, 2);
  EXPECT_EQ(style.End[1].EndStyle, 1);
  // The Star chart's ends stay untouched: only the chart shown is edited.
  EXPECT_EQ(Object(ab).Arc[StarChart].End[0].EndStyle, 0) << "the chart shown only";
  EXPECT_EQ(host.snapshots, 0);
  Object(de).Arc[BoxChart].End[1].EndStyle = 3;
  SelectOnly({a, ab, de});
  // Exchanges the ends of every selected arc; a is a node and is skipped.
  commands.Run(kExchangeArcEnds);
  EXPECT_EQ(style.End[0].EndStyle, 1);
  // de's other end style 3 moves to End[0].
  EXPECT_EQ(Object(de).Arc[BoxChart].End[0].EndStyle, 3);
  EXPECT_EQ(host.snapshots, 1);
}

TEST_F(Commands, TheHeadlineGoesToTheOtherChartsWholeOrItsTextOnly) {
  HeadlineStyle& box = diagram->header.Headline[BoxChart];
  SetFieldText(box.Text, Cp932("見出しA"), kTitleBytes);
  box.FontSize = 60;
  // No copies only the text: the Flow chart keeps its own font size of 48.
  host.recorded.answer = MessageAnswer::No;
  commands.Run(kHeadlineToAllCharts);
  EXPECT_EQ(FieldText(diagram->header.Headline[FlowChart].Text), Cp932("見出しA"));
  EXPECT_EQ(diagram->header.Headline[FlowChart].FontSize, 48);
  EXPECT_EQ(host.recorded.shown.back().text, "他のビューにも適用しました");
  host.recorded.answer = MessageAnswer::Yes;
  // Yes copies the whole headline, so the Star chart takes the font size 60.
  commands.Run(kHeadlineToAllCharts);
  EXPECT_EQ(diagram->header.Headline[StarChart].FontSize, 60);
  host.recorded.answer = MessageAnswer::Cancel;
  box.FontSize = 70;
  // Cancel changes nothing, although the Box chart's size is now 70.
  commands.Run(kHeadlineToAllCharts);
  EXPECT_EQ(diagram->header.Headline[StarChart].FontSize, 60);
  EXPECT_EQ(host.snapshots, 0);
  // Hiding tells the user how to show the headline again.
  commands.Run(kHideHeadline);
  EXPECT_EQ(box.Show, 0);
  EXPECT_EQ(host.recorded.shown.back().text,
            "見出しを再び表示したいときは、チャートのプロパティの「見出しの表示」を「する」にしてください");
  commands.Run(kHeadlineToFront);
  EXPECT_EQ(box.Topmost, 1);
  EXPECT_EQ(host.snapshots, 0);
}

TEST_F(Commands, TheTextDialogEditsTheTitleOrTheHeadline) {
  SelectOnly({a});
  // No answer is queued, so the dialog is cancelled: the title is shown with a 50-byte limit and
  // nothing changes.
  commands.Run(kEditText);
  EXPECT_EQ(host.editedTexts, std::vector<std::string>{"AAAA"});
  EXPECT_EQ(host.editLimits, std::vector<int>{50});
  EXPECT_EQ(host.snapshots, 0) << "cancelled";
  host.textAnswers.push_back(Cp932("新しい名前"));
  commands.Run(kEditText);
  EXPECT_EQ(Title(a), "新しい名前");
  EXPECT_EQ(host.snapshots, 1);
  // With nothing selected, the text dialog edits the current chart's headline.
  SelectOnly({});
  host.textAnswers.push_back(Cp932("表題"));
  commands.Run(kEditText);
  EXPECT_EQ(FieldText(diagram->header.Headline[BoxChart].Text), Cp932("表題"));
  // An empty headline opens with a default text in the editor.
  EXPECT_EQ(host.editedTexts.back(), Cp932("無題の見出し"));
}

TEST_F(Commands, AFirstMemoTakesTheMemoDefaultsAndIsShown) {
  // Memo defaults are read from the settings store.
  store.WriteInt("MemoDef", "FontSize", 20);
  SelectOnly({a});
  host.textAnswers.push_back(Cp932("記事"));
  commands.Run(kEditMemo);
  EXPECT_EQ(host.editLimits, std::vector<int>{500});
  EXPECT_EQ(FieldText(Object(a).MemoText), Cp932("記事"));
  EXPECT_EQ(Object(a).Memo.FontSize, 20);
  EXPECT_EQ(Object(a).ShowMemo[BoxChart], 1);
  // Makes the memo differ from the defaults and hides it, so the next edit must keep the font but
  // show the memo again.
  Object(a).Memo.FontSize = 12;
  Object(a).ShowMemo[BoxChart] = 0;
  host.textAnswers.push_back(Cp932("記事2"));
  commands.Run(kEditMemo);
  EXPECT_EQ(Object(a).Memo.FontSize, 12) << "only an empty memo takes the defaults";
  EXPECT_EQ(Object(a).ShowMemo[BoxChart], 1);
  commands.Run(kHideMemo);
  EXPECT_EQ(Object(a).ShowMemo[BoxChart], 0);
  // Two snapshots for the two edits; hiding the memo adds none.
  EXPECT_EQ(host.snapshots, 2);
}

TEST(TextRules, TheCounterCountsTheBytesTheDocumentKeeps) {
  // The counter is the byte count padded to four digits, then the limit.
  EXPECT_EQ(TextCounter("", 50), "[0000 / 50]");
  EXPECT_EQ(TextCounter("ab", 50), "[0002 / 50]");
  // Two CP932 characters of two bytes each, then the line break (2), then one more two-byte
  // character: 4 + 2 + 2 = 8.
  EXPECT_EQ(TextCounter("日本\n語", 500), "[0008 / 500]") << "a line break takes two bytes";
  // CR LF in the stored text becomes LF for the editor.
  EXPECT_EQ(EditorText(Cp932("a\r\nb")), "a\nb");
}

TEST(TextRules, TheDialogAcceptsFiftyBytesAndRefusesFiftyOne) {
  RecordingMessages messages;
  EXPECT_EQ(AcceptedText(std::string(50, 'x'), 50, messages), std::string(50, 'x'));
  // 43 single bytes plus four double-byte characters come to 43 + 8 = 51, one over the limit.
  EXPECT_EQ(AcceptedText(std::string(43, 'x') + "日本語あ", 50, messages), std::nullopt) << "51 bytes";
  EXPECT_EQ(messages.shown.back().text, "文字数が既定の長さを超えています");
  // Empty text is stored as a single space.
  EXPECT_EQ(AcceptedText("", 50, messages), " ");
  EXPECT_EQ(AcceptedText("a\nb", 50, messages), "a\r\nb");
  // A character outside CP932 is refused, and the message names it.
  EXPECT_EQ(AcceptedText("a😀", 50, messages), std::nullopt);
  EXPECT_EQ(messages.shown.back().text, "😀\n" + std::string(ResourceText(kMsgNotInCp932)));
}

// --- pictures and bold ---

TEST_F(Commands, APictureFromAFileAsksBeforeItReplaces) {
  SelectOnly({a});
  // a already holds a picture, so a new file has to be confirmed first.
  host.pictureFile = work / "photo.png";
  host.recorded.answer = MessageAnswer::No;
  commands.Run(kPictureFromFile);
  EXPECT_TRUE(host.loadedPictures.empty());
  EXPECT_EQ(host.recorded.shown.back().text, "現在セットされているイメージを変更しますか");
  host.recorded.answer = MessageAnswer::Yes;
  // Records the change count before the Yes run, to show that exactly one more change is reported.
  const int changes = host.changes;
  commands.Run(kPictureFromFile);
  ASSERT_EQ(host.loadedPictures.size(), 1u);
  EXPECT_EQ(host.loadedPictures[0].index, a);
  EXPECT_EQ(host.loadedPictures[0].type, "png");
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(host.changes, changes + 1);
  host.pictureFile = work / "notes.txt";
  // A non-picture file shows two messages and takes no snapshot.
  commands.Run(kPictureFromFile);
  EXPECT_EQ(MessageTexts().back(), "イメージファイル以外は処理できません");
  EXPECT_EQ(MessageTexts()[MessageTexts().size() - 2], "このファイルタイプはセットできません");
  EXPECT_EQ(host.snapshots, 1);
}

TEST_F(Commands, APictureNodeIsMadeAtTheRightClickPoint) {
  // A default picture number in the node defaults, which a picture node must not take.
  store.WriteInt("NodeDef", "DefImage", 5);
  host.pictureFile = work / "icon.png";
  RightClick({650, 700}, kPictureNode);
  ASSERT_EQ(diagram->count(), 9);
  // A picture node's title differs from a plain new node's by a space.
  EXPECT_EQ(Title(8), "新規 ノード1");
  EXPECT_EQ(Object(8).DefImage, -1) << "its own picture, not the defaults'";
  EXPECT_EQ(Object(8).Pos[BoxChart], (Point{650, 700}));
  ASSERT_EQ(host.loadedPictures.size(), 1u);
  EXPECT_EQ(host.loadedPictures[0].index, 8);
  EXPECT_EQ(host.snapshots, 1);
  // With no file chosen, the dialog counts as cancelled and no node is made.
  host.pictureFile.reset();
  RightClick({650, 800}, kPictureNode);
  EXPECT_EQ(diagram->count(), 9) << "the file dialog was cancelled";
}

TEST_F(Commands, BuiltInPicturesGoIntoEverySelectedObjectAndPicturesAreRemoved) {
  SelectOnly({a, b});
  host.builtInPicture = 5;
  commands.Run(kBuiltInPicture);
  EXPECT_EQ(Object(a).DefImage, 5);
  EXPECT_EQ(Object(b).DefImage, 5);
  // Each object receives the picture with its own snapshot, so two objects give two.
  EXPECT_EQ(host.snapshots, 2) << "one for each object";
  commands.Run(kDeletePictures);
  EXPECT_EQ(Object(a).Image, 0);
  // Removing pictures clears both a's picture and b's built-in picture number, with one snapshot.
  EXPECT_EQ(Object(b).DefImage, 0);
  EXPECT_EQ(host.snapshots, 3);
  commands.Run(kDeletePictures);
  EXPECT_EQ(host.snapshots, 3) << "nothing left to remove";
}

TEST_F(Commands, CtrlBTurnsTheBoldOfThoseLikeTheMainSelection) {
  Object(b).FontBold = 1;
  SelectOnly({a, b, c});
  // The main selection's bold decides the new value for every selected node; all three end bold,
  // including b, which was bold already.
  commands.Run(kBold);
  EXPECT_EQ(Object(a).FontBold, 1);
  EXPECT_EQ(Object(b).FontBold, 1);
  EXPECT_EQ(Object(c).FontBold, 1);
  EXPECT_EQ(host.snapshots, 1);
  // With the headline selected, the command changes the headline's bold and leaves the nodes
  // alone.
  controller.state().headlineSelected = true;
  commands.Run(kBold);
  EXPECT_EQ(diagram->header.Headline[BoxChart].FontBold, 1);
  EXPECT_EQ(host.snapshots, 1) << "the headline's bold takes no snapshot";
}

// --- the Star and Flow charts' own entries ---

TEST_F(Commands, TheStarChartsRingPlacementAndTheResets) {
  ShowChart(StarChart);
  SelectOnly({p});
  // Puts p, the main selection, at (500, 500) in the Star chart before its neighbours are placed
  // around it.
  Object(p).Pos[StarChart] = {500, 500};
  commands.Run(kRingNeighbours);
  EXPECT_EQ(host.snapshots, 1);
  // d, p's child, is moved from its fixture position.
  EXPECT_NE(Object(d).Pos[StarChart], (Point{200, 300}));
  host.recorded.answer = MessageAnswer::No;
  commands.Run(kResetChart);
  EXPECT_EQ(host.snapshots, 1) << "declined";
  EXPECT_EQ(host.recorded.shown.back().text,
            "ノード位置が最初の状態に戻りますがよろしいですか\n※ 直後であれば、アンドゥボタンで戻すことができます");
  host.recorded.answer = MessageAnswer::Yes;
  commands.Run(kResetChart);
  EXPECT_EQ(host.snapshots, 2);
  ShowChart(FlowChart);
  // The Flow chart reset runs without a No answer queued, and it does take a snapshot.
  commands.Run(kResetChart);
  EXPECT_EQ(host.snapshots, 3);
  ShowChart(BoxChart);
  commands.Run(kResetChart);
  // The Box chart has no reset, so nothing changes and no snapshot is taken.
  EXPECT_EQ(host.snapshots, 3) << "nothing in the Box chart";
}

}  // namespace
}  // namespace ravelo::testing
