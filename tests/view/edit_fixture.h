// The editing commands on the fixture's Box chart, beside the view controller they work with: a
// clipboard in memory and a work folder of the test's own.
#pragma once

#include <string>
#include <vector>

#include "tests/support/fake_clipboard.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/controller_fixture.h"
#include "view/edit_commands.h"

namespace ravelo::testing {

class EditTest : public ControllerTest {
 protected:
  // Selects exactly these objects, the first of them as the main selection (none: -1).
  void SelectOnly(std::initializer_list<int> indexes) {
    for (int i = 0; i < diagram->count(); ++i) State(i).Selected = 0;
    for (int i : indexes) State(i).Selected = 1;
    diagram->header.CurrentObject = indexes.size() == 0 ? -1 : *indexes.begin();
  }
  // The right click at a canvas point with the menu answered by choosing command (0: none).
  void RightClick(Point canvas, int command = 0) {
    host.menuChoice = command;
    commands.OnContextMenu(Client(canvas));
  }
  std::string Title(int index) { return Cp932ToUtf8(FieldText(Object(index).Title)); }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (int i = 0; i < diagram->count(); ++i) titles.push_back(Title(i));
    return titles;
  }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const RecordedMessage& m : host.recorded.shown) texts.push_back(m.text);
    return texts;
  }

  FakeClipboard clipboard;
  ScratchFolder work;
  EditCommands commands{controller, *diagram, host, EditServices{objects, clipboard, work.path()}};
};

}  // namespace ravelo::testing
