// A ViewHost that records what the view controller asks of its window and frame, with a client
// size and scroll position the test sets.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "tests/support/recording_messages.h"
#include "tests/support/recording_surface.h"
#include "view/context_menu.h"
#include "view/view_host.h"

namespace ravelo::testing {

// Every call either stores its arguments in a public field, appends them to a list or bumps a
// counter, so a test can read afterwards what the controller asked of its window. The answers it
// gives back (menu choice, text answers, picture file, built-in picture, client size, scroll
// position, time seed) come from fields the test sets beforehand.
class FakeViewHost final : public ViewHost {
 public:
  void SetCursor(ViewCursor c) override { cursor = c; }
  void CaptureMouse() override { captured = true; }
  void ReleaseMouse() override { captured = false; }
  void SetTooltip(std::string_view text) override { tooltip = text; }
  void SetGuideText(std::string_view text) override { guide = text; }
  Point ScrollPosition() const override { return scroll; }
  void ScrollTo(Point position) override { scroll = position; }
  void SetScrollArea(Size a) override { area = a; }
  Size ClientSize() const override { return client; }
  void Redraw() override { ++redraws; }
  void RedrawFeedback() override { ++feedbackRedraws; }
  void SetFocus() override { focused = true; }
  Messages& messages() override { return recorded; }
  void ShowZoomMenu(Point at) override { zoomMenus.push_back(at); }
  void SelectionChanged(int paneType) override { paneTypes.push_back(paneType); }
  void TakeSnapshot() override { ++snapshots; }
  void DocumentChanged() override { ++changes; }
  // The menu and the point are recorded, and menuChoice is returned whatever menu was shown. A
  // test that wants a command run from a right click sets menuChoice before the click; 0 is
  // returned otherwise.
  int ShowContextMenu(const ContextMenu& menu, Point at) override {
    menus.push_back(menu);
    menuPoints.push_back(at);
    return menuChoice;
  }
  void FrameCommand(int command) override { frameCommands.push_back(command); }
  // Each call logs the starting text and the limit, then takes the next queued answer. Once
  // textAnswers is empty, every further call returns nullopt, as a cancelled dialog would. Queuing
  // {"x", nullopt} gives "x", then nullopt, then nullopt again.
  std::optional<std::string> EditText(std::string_view text, int limit) override {
    editedTexts.emplace_back(text);
    editLimits.push_back(limit);
    if (textAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> ChoosePictureFile() override { return pictureFile; }
  int ChooseBuiltInPicture() override { return builtInPicture; }
  void FlashBusy(int milliseconds) override { flashes.push_back(milliseconds); }
  // The callback runs at once on the one measuring surface, so everything drawn while measuring
  // accumulates in the same RecordingSurface across calls.
  void Measure(const std::function<void(Surface&)>& use) override {
    ++measures;
    use(measuring);
  }
  void RedrawFeedbackIn(const Rect& client) override { feedbackAreas.push_back(client); }
  // The timer kind is ignored. One period field serves every timer, and StopTimer of any kind sets
  // it back to 0.
  void StartTimer(ViewTimer, int periodMs) override { timerPeriod = periodMs; }
  void StopTimer(ViewTimer) override { timerPeriod = 0; }
  uint32_t TimeSeed() const override { return seed; }
  // typed is seeded with the style's text, so TextBoxText returns the starting text until the test
  // overwrites typed.
  void OpenTextBox(const TextBoxStyle& style) override {
    textBox = style;
    textBoxOpen = true;
    typed = style.textUtf8;
  }
  // Only the rectangle of the stored style changes; the rest stays as OpenTextBox left it.
  void PlaceTextBox(const Rect& canvas) override { textBox.rect = canvas; }
  std::string TextBoxText() const override { return typed; }
  void CloseTextBox() override { textBoxOpen = false; }
  void OpenDocument(const std::string& path) override { openedDocuments.push_back(path); }
  void LoadPicture(int index, const std::string& path, std::string_view type) override {
    loadedPictures.push_back({index, path, std::string(type)});
  }

  ViewCursor cursor = ViewCursor::Arrow;
  bool captured = false;
  bool focused = false;
  std::string tooltip;
  std::string guide;
  Point scroll{0, 0};
  Size area{};
  // ClientSize reports 800 by 600 unless the test sets another size.
  Size client{800, 600};
  int redraws = 0;
  int feedbackRedraws = 0;
  int snapshots = 0;
  int changes = 0;
  std::vector<Point> zoomMenus;
  std::vector<int> paneTypes;
  RecordingMessages recorded;

  std::vector<ContextMenu> menus;
  std::vector<Point> menuPoints;
  int menuChoice = 0;  // what the user picks from a menu shown
  std::vector<int> frameCommands;
  std::vector<std::string> editedTexts;  // what the text dialog was opened with
  std::vector<int> editLimits;
  std::deque<std::optional<std::string>> textAnswers;  // what it gives back, in turn
  std::optional<std::string> pictureFile;
  int builtInPicture = 0;
  std::vector<int> flashes;
  int measures = 0;
  RecordingSurface measuring;
  std::vector<Rect> feedbackAreas;
  int timerPeriod = 0;  // 0 while the timer is stopped
  uint32_t seed = 1;
  TextBoxStyle textBox;
  bool textBoxOpen = false;
  std::string typed;  // what the text box holds; the test types by setting it
  std::vector<std::string> openedDocuments;
  // One entry per LoadPicture call, in call order, with the type copied into a string.
  struct LoadedPicture {
    int index;
    std::string path;
    std::string type;
  };
  std::vector<LoadedPicture> loadedPictures;
};

}  // namespace ravelo::testing
