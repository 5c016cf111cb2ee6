// The ribbon page 人物アイコン: the colour (①挿入アイコン色選択), the option (②挿入時のオプション選択)
// and, for each of the three cuts, its button and its five sizes (③人物アイコン挿入). A cut's button
// is pressed and dragged into the view, where the icon is inserted where it is let go. Each button
// shows what it gives: the options in the chosen colour, the cuts as they would be inserted.
#pragma once

#include <wx/cursor.h>
#include <wx/event.h>

#include <array>

#include "output/person_icon.h"

class wxRibbonBar;
class wxRibbonButtonBar;
class wxRibbonButtonBarEvent;
class wxRibbonToolBar;
class wxRibbonToolBarEvent;

namespace ravelo {

class MainFrame;
struct EditorContext;

// The command values of the page.
namespace person_icon_command {
constexpr int kFirstColour = 901;         // .. 914: colour index = value - 901
constexpr int kFirstOption = 9601;        // .. 9647: option index = value - 9601
constexpr int kFirstMarkOption = 554;     // .. 561: the options 48 .. 55
constexpr int kUpperBody = 642;           // ID_MAN_BTN
constexpr int kShoulders = 643;           // ID_FACE_BTN
constexpr int kNeck = 644;                // ID_HEAD_BTN
constexpr int kFirstUpperBodySize = 881;  // .. 885: ManSize 0 .. 4
constexpr int kFirstShouldersSize = 891;  // .. 895: FaceSize 0 .. 4
constexpr int kFirstNeckSize = 871;       // .. 875: HeadSize 0 .. 4
}  // namespace person_icon_command

class PersonIconTab {
 public:
  // Adds the page to the ribbon; the frame's view and document are reached when an icon is dropped.
  PersonIconTab(wxRibbonBar& ribbon, EditorContext& context, MainFrame& frame);

 private:
  void OnColour(wxRibbonToolBarEvent& event);
  void OnOption(wxRibbonToolBarEvent& event);
  void OnSize(wxRibbonButtonBarEvent& event);
  // The press on a cut's button starts the drag; its release ends it.
  void OnPress(wxMouseEvent& event);
  void OnDrag(wxMouseEvent& event);
  void OnRelease(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void EndDrag();
  void InsertAt(int kind, wxPoint screen);

  // The check marks of the held choices, and the faces that show them.
  void ShowChoices();
  void PaintOptionFaces();
  void PaintCutFaces();
  const PersonIconSheet& SheetOf(int kind) const;

  EditorContext& context_;
  MainFrame& frame_;
  wxRibbonToolBar* colours_ = nullptr;
  wxRibbonToolBar* options_ = nullptr;
  wxRibbonButtonBar* cuts_ = nullptr;
  int draggedKind_ = 0;  // the cut being dragged, 0 when none
  wxCursor dragCursor_;
  // The drawings of the three cuts, decoded once for the faces of the buttons.
  std::array<PersonIconSheet, 3> sheets_;
};

}  // namespace ravelo
