// The enabling and check marks of the frame's commands, as the document, the selection and the
// chart shown change.
#include "app/command_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/commands.h"
#include "tests/support/diagram_builder.h"
#include "view/context_menu.h"
#include "view/zoom.h"

namespace ravelo {
namespace {

using namespace command;
using testing::AddArc;
using testing::AddNode;

// A box 0 over end nodes 1, 2 and 3, and an arc 4 from 1 to 2.
class CommandRulesTest : public ::testing::Test {
 protected:
  // Objects get indexes in the order they are added: the box is 0, the end nodes 1 to 3 and the
  // arc 4. CurrentObject -1 leaves no main selection.
  void SetUp() override {
    AddNode(d, 10);
    for (int32_t serial : {11, 12, 13}) AddNode(d, serial, {10});
    AddArc(d, 11, 12);
    d.header.CurrentObject = -1;
  }
  // Clears every selection first. The first index listed becomes the main selection; an empty list
  // leaves none (-1).
  void Select(std::initializer_list<int> indexes) {
    for (int i = 0; i < d.count(); ++i) d.state(i).Selected = 0;
    for (int i : indexes) d.state(i).Selected = 1;
    d.header.CurrentObject = indexes.size() == 0 ? -1 : *indexes.begin();
  }
  FrameFacts Facts() const { return {d, view, held}; }
  // value() throws if the command has no rule, so these helpers are only used for commands that
  // have one.
  bool Enabled(int id) const { return CommandStateOf(id, Facts()).value().enabled; }
  std::optional<bool> Checked(int id) const { return CommandStateOf(id, Facts()).value().checked; }

  std::unique_ptr<Diagram> diagram = std::make_unique<Diagram>();
  Diagram& d = *diagram;
  ViewState view;
  SystemSettings held;
};

// One row of the alignment table: the chart shown, the indexes selected, whether the headline is
// selected, and the expected enabling of the edge, centring and spacing commands.
struct SelectionCase {
  const char* what;
  int chart;
  std::vector<int> selected;
  bool headline;
  bool edges, centring, spacing;
};

// Counted objects: the selected end nodes in the Box chart, the selected nodes in the others.
const SelectionCase kSelectionCases[] = {
    {"nothing selected", BoxChart, {}, false, false, false, false},
    {"the headline alone centres", BoxChart, {}, true, false, true, false},
    {"one end node", BoxChart, {1}, false, false, true, false},
    {"a box and an end node count one in the Box chart", BoxChart, {0, 1}, false, false, true, false},
    {"but two in the Star chart", StarChart, {0, 1}, false, true, true, false},
    {"an arc never counts", BoxChart, {4, 1, 2}, false, true, true, false},
    {"three end nodes", BoxChart, {1, 2, 3}, false, true, true, true},
};

// By the table, centring needs one counted object or the headline, edges two and spacing three.
// For example {4, 1, 2} counts only nodes 1 and 2, so it enables edges and centring but not
// spacing.
TEST_F(CommandRulesTest, AlignmentFollowsTheCountedObjects) {
  for (const SelectionCase& c : kSelectionCases) {
    SCOPED_TRACE(c.what);
    d.header.CurrentChart = c.chart;
    // Only the Selected flags are reset here; the main selection stays as SetUp left it.
    for (int i = 0; i < d.count(); ++i) d.state(i).Selected = 0;
    for (int i : c.selected) d.state(i).Selected = 1;
    view.headlineSelected = c.headline;
    for (int id : {ID_TO_LEFT, ID_TO_RIGHT, ID_TO_TOP, ID_TO_BOTTOM}) EXPECT_EQ(Enabled(id), c.edges);
    for (int id : {ID_TO_V_CEN, ID_TO_H_CEN}) EXPECT_EQ(Enabled(id), c.centring);
    for (int id : {ID_TO_V_KIN, ID_TO_H_KIN}) EXPECT_EQ(Enabled(id), c.spacing);
  }
}

TEST_F(CommandRulesTest, TheChartShownIsCheckedAndItsOwnCommandsEnabled) {
  for (int chart = 0; chart < kChartCount; ++chart) {
    SCOPED_TRACE(chart);
    d.header.CurrentChart = chart;
    // kChartButtons is indexed by chart, so exactly the button of the chart shown must carry the
    // check mark.
    for (int other = 0; other < kChartCount; ++other) EXPECT_EQ(Checked(kChartButtons[other]), other == chart);
    EXPECT_EQ(Enabled(ID_FIRST_POS_STAR), chart == StarChart);
    EXPECT_EQ(Enabled(ID_FIRST_POS_FLOW), chart == FlowChart);
    EXPECT_EQ(Enabled(ID_REPLACE), chart == ActionChart);
    EXPECT_EQ(Enabled(ID_GAMEN_SIZE_ACT), chart == ActionChart);
  }
  // The ring placement needs a node as the main selection in the Star chart.
  d.header.CurrentChart = StarChart;
  // SetUp left no main selection, so none of the ring placements can run yet.
  EXPECT_FALSE(Enabled(edit_command::kRingNeighbours));
  Select({4});
  EXPECT_FALSE(Enabled(edit_command::kRingSelected)) << "an arc";
  Select({0});
  EXPECT_TRUE(Enabled(edit_command::kRingDescendants));
}

// The fixture has five objects, so the imports start disabled and the commands that need objects
// start enabled.
TEST_F(CommandRulesTest, AnEmptyDocumentImportsAndNothingElse) {
  d.header.CurrentChart = FlowChart;
  for (int id : {ID_IMPORT_OBJ, ID_IMPORT_CSV, ID_IMPORT_XLS}) EXPECT_FALSE(Enabled(id));
  for (int id : {ID_EXPORT_OBJ, ID_GROUP_RND_COL, ID_RAND_VIEW, ID_RAND_NODE, ID_FIRST_POS_FLOW})
    EXPECT_TRUE(Enabled(id));
  // Random placement of selected nodes needs a selected node; index 2 is an end node.
  EXPECT_FALSE(Enabled(ID_RAND_SEL_NODE)) << "no node selected";
  Select({2});
  EXPECT_TRUE(Enabled(ID_RAND_SEL_NODE));
  // Only the header's object count is zeroed; the objects themselves are left in place, and the
  // rules are expected to treat the document as empty.
  d.header.ObjectCount = 0;
  for (int id : {ID_IMPORT_OBJ, ID_IMPORT_CSV, ID_IMPORT_XLS}) EXPECT_TRUE(Enabled(id));
  for (int id : {ID_EXPORT_OBJ, ID_GROUP_RND_COL, ID_RAND_VIEW, ID_RAND_NODE, ID_FIRST_POS_FLOW})
    EXPECT_FALSE(Enabled(id));
}

// Each case pairs a command with a setter that turns its setting on or off. The check mark must
// follow the setting both ways.
TEST_F(CommandRulesTest, CheckMarksFollowTheirSettings) {
  struct Case {
    int id;
    std::function<void(bool on)> set;
  };
  // Built once. The pane, style and colour flags are changed on this copy, while the document and
  // held settings are changed through d and held.
  FrameFacts facts = Facts();
  const Case cases[] = {
      {ID_SHOW_IMAGE, [&](bool on) { d.header.ShowImages[d.header.CurrentChart] = on ? 1 : 0; }},
      {ID_RND_COL_BKNON_TOO, [&](bool on) { facts.rndColBknon = on ? 1 : 0; }},
      {ID_VIEW_PROPATY_PANE, [&](bool on) { facts.propertiesPaneShown = on; }},
      {ID_VIEW_SEARCH_PANE, [&](bool on) { facts.searchPaneShown = on; }},
      {ID_AUTO_MENT, [&](bool on) { held.AutoMent = on ? 1 : 0; }},
      {grid_command::kInFront, [&](bool on) { held.GridFoward = on ? 1 : 0; }},
      {grid_command::kToggle, [&](bool on) { d.header.GridMode = on ? 2 : -2; }},
      {grid_command::kOff, [&](bool on) { d.header.GridMode = on ? -2 : 2; }},
      {grid_command::k40, [&](bool on) { d.header.GridMode = on ? 2 : 3; }},
      {grid_command::kCross, [&](bool on) { d.header.GridMode = on ? 5 : -5; }},
      {zoom_command::kAlwaysShowConsole, [&](bool on) { d.header.ConsoleShown = on ? 1 : 0; }},
      {kStyleOffice2007Silver, [&](bool on) { facts.windowStyle = on ? kStyleOffice2007Silver : kStyleWindows7; }},
  };
  // ShowImages is indexed by the chart shown, so the first setter writes the Action chart's flag.
  d.header.CurrentChart = ActionChart;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // On is checked before off, so each case has to turn its mark off again as well as on.
    for (bool on : {true, false}) {
      c.set(on);
      EXPECT_EQ(CommandStateOf(c.id, facts).value().checked, on);
    }
  }
}

TEST_F(CommandRulesTest, UndoRedoAndTheConsoleButton) {
  FrameFacts facts = Facts();
  EXPECT_FALSE(CommandStateOf(ID_UNDO, facts)->enabled);
  facts.canUndo = true;
  EXPECT_TRUE(CommandStateOf(ID_UNDO, facts)->enabled);
  EXPECT_FALSE(CommandStateOf(ID_REDO, facts)->enabled);
  // Resetting the console is enabled only while it is neither shown for a while (consoleShowing)
  // nor always shown (ConsoleShown).
  EXPECT_TRUE(CommandStateOf(zoom_command::kResetConsole, facts)->enabled);
  facts.consoleShowing = true;
  EXPECT_FALSE(CommandStateOf(zoom_command::kResetConsole, facts)->enabled) << "shown for a while";
  facts.consoleShowing = false;
  d.header.ConsoleShown = 1;
  EXPECT_FALSE(CommandStateOf(zoom_command::kResetConsole, facts)->enabled) << "always shown";
  // Commands without a rule are left alone.
  EXPECT_FALSE(CommandStateOf(ID_FILE_PRINT, facts).has_value());
}

}  // namespace
}  // namespace ravelo
