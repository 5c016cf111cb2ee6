/*
 * Drives DropPersonIcon on a view fixture that holds a small diagram, and checks each outcome it
 * returns. Inserted means a new node or a replaced picture, Selected means a declined replacement,
 * Nothing means the drawing could not be made or the object limit was reached, and Refused means
 * the action chart. The fixture wires the drop to an UndoHistory through the snapshot callback and
 * to the fixture's render context through the layout callback, so tests can count undo steps and
 * read laid-out rectangles. The held settings choose the colour, option and sizes the pictogram is
 * made with.
 */
#include "app/person_icon_insertion.h"

#include <gtest/gtest.h>

#include "model/cp932.h"
#include "model/undo_history.h"
#include "output/person_icon.h"
#include "platform/codec/document_picture_codec.h"
#include "tests/support/memory_settings.h"
#include "tests/support/recording_messages.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/view_fixture.h"

namespace ravelo {
namespace {

class PersonIconDropTest : public testing::ViewChartTest {
 protected:
  // Paint lays out the scene once so the State rectangles that tests aim drops at already exist.
  // Tests that change zoom or titles paint again before dropping.
  void SetUp() override {
    ViewChartTest::SetUp();
    held.IconCol = 4;  // 緑色
    held.IconOpt = 8;  // 野球帽
    held.ManSize = 2;
    held.FaceSize = 0;
    Paint();
  }

  // The point is in canvas pixels; the drop maps it back to document units through the view's
  // zoom.
  PersonIconDrop Drop(int kind, Point canvas) { return DropPersonIcon(*diagram, view, kind, canvas, services); }

  std::string Title(int index) { return Cp932ToUtf8(FieldText(Object(index).Title)); }

  // A point on nothing: right of B and below the arcs.
  static constexpr Point kEmpty{620, 520};

  testing::ScratchFolder folder;
  DocumentPictureCodec codec;
  // history uses folder.path() when it is built, so folder must be declared above it; members are
  // constructed in declaration order.
  UndoHistory history{folder.path(), codec};
  testing::MemorySettings store;
  testing::RecordingMessages messages;
  // objects refers to store and messages, and services refers to objects and held, so these
  // members also depend on their declaration order.
  ObjectServices objects{store, messages, random, {}, {}, {}};
  SystemSettings held;
  PersonIconDropServices services{messages,
                                  objects,
                                  held,
                                  24,
                                  [this] { history.TakeSnapshot(*diagram); },
                                  [this](const std::function<void(RenderContext&)>& layout) {
                                    RenderContext context = Context();
                                    layout(context);
                                  }};
};

// At zoom 2 the canvas point 2 × kEmpty maps back to kEmpty in document units. That point becomes
// the node's place in the box, star and flow charts, while the action chart gets {-1, -1}.
TEST_F(PersonIconDropTest, DroppedOnNothingANewNodeCarriesTheIconAtTheCutsSize) {
  const int before = diagram->count();
  SetZoom(2.0f);
  Paint(2.0f);
  ASSERT_EQ(Drop(kUpperBodyIcon, {2 * kEmpty.X, 2 * kEmpty.Y}), PersonIconDrop::Inserted);
  ASSERT_EQ(diagram->count(), before + 1);
  // The new node is appended, so its index is the old count.
  const int node = before;
  const DiagramObject& o = Object(node);
  EXPECT_EQ(Title(node), "新規 ノード1");
  EXPECT_TRUE(IsNode(o));
  EXPECT_EQ(o.IsEndNode, 1);
  for (int chart : {BoxChart, StarChart, FlowChart}) EXPECT_EQ(o.Pos[chart], kEmpty) << chart;
  EXPECT_EQ(o.Pos[ActionChart], (Point{-1, -1}));

  // The picture: the recoloured pictogram of the cut, white transparent, shown at 中 (3/5).
  const Picture* picture = diagram->table.pictures[static_cast<std::size_t>(node)].get();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(o.Image, 1);
  EXPECT_EQ(picture->width, 90);
  EXPECT_EQ(picture->height, 145);
  // The stored pixels must equal a fresh drawing of the same cut, made with option 8 and colour 4
  // from SetUp.
  const std::optional<Picture> drawing = PersonIconPixels(kUpperBodyIcon, 8, 4);
  EXPECT_EQ(picture->bgra, drawing->bgra);
  EXPECT_EQ(o.TransColor, Rgb(255, 255, 255));
  EXPECT_EQ(o.ImgFutosa, 0);
  EXPECT_EQ(o.DefImage, 0);
  for (int chart = 0; chart < kChartCount; ++chart) {
    // 90 × 3/5 = 54 and 145 × 3/5 = 87; the same display size is set in every chart.
    EXPECT_EQ(o.ImageW[chart], 54);
    EXPECT_EQ(o.ImageH[chart], 87);
  }

  // It alone is selected, the pending kind is gone, and one undo step takes it away again.
  EXPECT_EQ(diagram->header.CurrentObject, node);
  for (int i = 0; i < diagram->count(); ++i) EXPECT_EQ(State(i).Selected, i == node ? 1 : 0) << i;
  EXPECT_EQ(view.pendingIconKind, 0);
  EXPECT_TRUE(messages.shown.empty());
  // One snapshot is taken before the edit, so undoing it restores the earlier count.
  EXPECT_EQ(history.UndoCount(), 1);
  ASSERT_TRUE(history.Undo(*diagram));
  EXPECT_EQ(diagram->count(), before);
}

// The first drop takes number 1. Renaming a to number 3 leaves 2 as the smallest unused number, so
// the second drop is titled 2 even though 3 is higher.
TEST_F(PersonIconDropTest, TheNewNodesTitleTakesTheSmallestFreeNumber) {
  ASSERT_EQ(Drop(kNeckIcon, kEmpty), PersonIconDrop::Inserted);
  SetFieldText(Object(a).Title, Utf8ToCp932("新規 ノード3").text, kTitleBytes);
  Paint();
  ASSERT_EQ(Drop(kNeckIcon, {kEmpty.X + 100, kEmpty.Y}), PersonIconDrop::Inserted);
  EXPECT_EQ(Title(diagram->count() - 1), "新規 ノード2");
}

// The settings ask for built-in default picture 5, but the drop clears DefImage and sizes the box
// from the pictogram instead. The stored refImgLine value "255" still reaches the node, as
// Rgb(255, 0, 0).
TEST_F(PersonIconDropTest, ABuiltInDefaultPictureIsNotLoadedFirst) {
  store.WriteInt("NodeDef", "DefImage", 5);
  store.WriteString("NodeDef", "refImgLine", "255");
  ASSERT_EQ(Drop(kShouldersIcon, kEmpty), PersonIconDrop::Inserted);
  const DiagramObject& o = Object(diagram->count() - 1);
  EXPECT_EQ(o.DefImage, 0);
  EXPECT_EQ(o.refImgLine, Rgb(255, 0, 0));
  EXPECT_EQ(o.ImageW[BoxChart], 18);
  EXPECT_EQ(o.ImageH[BoxChart], 18);
  EXPECT_EQ(history.UndoCount(), 1) << "one edit, one undo step";
}

// A drop 3 pixels inside the lower right corner would let the 87-pixel picture spill past the
// view. The node is moved so that its body stays within ViewWidth and ViewHeight, and its star
// chart place follows its box chart place.
TEST_F(PersonIconDropTest, NearTheEdgeOfTheViewAreaTheNewNodeIsPushedInside) {
  const DocumentHeader& h = diagram->header;
  ASSERT_EQ(Drop(kUpperBodyIcon, {h.ViewWidth[BoxChart] - 3, h.ViewHeight[BoxChart] - 3}), PersonIconDrop::Inserted);
  const int node = diagram->count() - 1;
  Paint();
  const Rect body = State(node).BodyRect;
  EXPECT_LE(body.right, h.ViewWidth[BoxChart]);
  EXPECT_LE(body.bottom, h.ViewHeight[BoxChart]);
  EXPECT_GE(body.bottom - body.top, 87) << "the picture is inside the body";
  EXPECT_EQ(Object(node).Pos[StarChart], Object(node).Pos[BoxChart]);
}

// A drop on an existing picture asks a yes/no question and, with the recorder's default answer,
// swaps the pictogram into e instead of making a node. The undo step brings back e's earlier
// picture, 2 pixels wide, and its 30 × 20 box size.
TEST_F(PersonIconDropTest, DroppedOnAPictureReplacesItAfterAsking) {
  const Point onPicture = Centre(State(e).ImageRect);
  ASSERT_EQ(Drop(kShouldersIcon, onPicture), PersonIconDrop::Inserted);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "現在セットされているイメージを変更しますか");
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(diagram->count(), de + 1) << "no new node";
  EXPECT_EQ(diagram->header.CurrentObject, e);
  EXPECT_EQ(State(a).Selected, 0);
  const DiagramObject& o = Object(e);
  EXPECT_EQ(diagram->table.pictures[static_cast<std::size_t>(e)]->width, 92);
  EXPECT_EQ(o.TransColor, Rgb(255, 255, 255));
  EXPECT_EQ(o.DefImage, 0);
  EXPECT_EQ(o.ImageW[StarChart], 18);  // 最小: a fifth of 92, in every chart
  EXPECT_EQ(o.ImageH[FlowChart], 18);
  EXPECT_EQ(view.pendingIconKind, 0);

  ASSERT_EQ(history.UndoCount(), 1);
  history.Undo(*diagram);
  EXPECT_EQ(diagram->table.pictures[static_cast<std::size_t>(e)]->width, 2);
  EXPECT_EQ(Object(e).ImageW[BoxChart], 30);
  EXPECT_EQ(Object(e).ImageH[BoxChart], 20);
}

// When the answer is No, the picture and sizes stay. Even so, e becomes the current object and the
// earlier selection of a is cleared, and no undo step is recorded.
TEST_F(PersonIconDropTest, DecliningKeepsThePictureButSelectsItsObject) {
  State(a).Selected = 1;
  messages.answer = MessageAnswer::No;
  ASSERT_EQ(Drop(kNeckIcon, Centre(State(e).ImageRect)), PersonIconDrop::Selected);
  EXPECT_EQ(diagram->table.pictures[static_cast<std::size_t>(e)]->width, 2);
  EXPECT_EQ(Object(e).ImageW[BoxChart], 30);
  EXPECT_EQ(diagram->header.CurrentObject, e);
  EXPECT_EQ(State(a).Selected, 0);
  EXPECT_EQ(history.UndoCount(), 0);
}

// A drop on a title rather than on a picture makes a node without asking anything.
TEST_F(PersonIconDropTest, DroppedOnATitleMakesANodeThere) {
  const int before = diagram->count();
  ASSERT_EQ(Drop(kNeckIcon, Centre(State(b).ObjectRect)), PersonIconDrop::Inserted);
  EXPECT_EQ(diagram->count(), before + 1);
  EXPECT_TRUE(messages.shown.empty());
}

// The action chart refuses silently. In the box chart, option 11 yields no drawing, so the failure
// message is shown; even aimed at a picture, the drop then does nothing and leaves no undo step,
// and the pending kind is still cleared.
TEST_F(PersonIconDropTest, NothingHappensInTheActionChartOrWithoutADrawing) {
  const int before = diagram->count();
  diagram->header.CurrentChart = ActionChart;
  EXPECT_EQ(Drop(kUpperBodyIcon, kEmpty), PersonIconDrop::Refused);
  EXPECT_TRUE(messages.shown.empty());

  diagram->header.CurrentChart = BoxChart;
  held.IconOpt = 11;
  EXPECT_EQ(Drop(kUpperBodyIcon, kEmpty), PersonIconDrop::Nothing);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "アイコンイメージの読み込みに失敗しました");
  EXPECT_EQ(Drop(kUpperBodyIcon, Centre(State(e).ImageRect)), PersonIconDrop::Nothing);
  EXPECT_EQ(diagram->count(), before);
  EXPECT_EQ(history.UndoCount(), 0);
  EXPECT_EQ(view.pendingIconKind, 0);
}

// The diagram is filled with nodes up to kMaxObjects, so the drop is turned down with the limit
// message and takes no snapshot.
TEST_F(PersonIconDropTest, AtTheObjectLimitTheLimitIsToldAndNoStepRecorded) {
  while (diagram->count() < kMaxObjects) testing::AddNode(*diagram, diagram->count() + 100);
  EXPECT_EQ(Drop(kUpperBodyIcon, kEmpty), PersonIconDrop::Nothing);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "オブジェクトの数が制限(2,000)を超えました\nこれ以上、セットできません");
  EXPECT_EQ(diagram->count(), kMaxObjects);
  EXPECT_EQ(history.UndoCount(), 0);
}

}  // namespace
}  // namespace ravelo
