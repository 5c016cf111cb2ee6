/*
 * Builds the search and replace pane's controls over a SearchPane, which keeps the search state,
 * the phrase histories and the result lists, and acts for it as its SearchHost (scrolling, redraw,
 * undo, reordering objects). Each command first copies the controls' values into the pane with
 * TakeBoxTexts, lets the pane act, then refills the phrase boxes, dictionary choice or result
 * lists from the pane's state. The pane must be loaded before the controls are built, because they
 * take their first values from it. Which screen shows is the pane's searchScreen flag; ShowScreen
 * shows or hides the windows recorded for each screen to match.
 */
#include "app/search_pane_window.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>

#include "view/chart_area.h"
#include "app/chart_view.h"
#include "app/dictionary_dialogs.h"
#include "app/wx_text.h"
#include "search/dictionary_folder.h"

namespace ravelo {

namespace {

enum ControlId : int {
  kSearchBoxId = 344,
  kReplaceBoxId = 345,
  kTargetId = 346,
  kResultListChoiceId = 347,
  kSearchId = 348,
  kReplaceByPhraseId = 349,
  kReplaceByDictionaryId = 350,
  kDictionaryChoiceId = 351,
  kManageDictionariesId = 352,
  kResultToolsId = 388,
  kShowRowId = 454,
  kNextRowId = 455,
  kPreviousRowId = 456,
  kRowToFrontId = 457,
  kClearListId = 458,
  kClearAllListsId = 459,
  kCaseId = 1001,
  kSwitchScreenId = 1011,
};

// The rows a result list keeps in sight beyond the least the toolkit gives it.
constexpr int kResultRowsAlwaysShown = 2;

struct ResultTool {
  int id;
  const char* art;   // an art provider id
  const char* help;  // long help, then after the line feed the short tooltip
};
constexpr ResultTool kResultTools[] = {
    {kShowRowId, wxART_FIND, "現在行の該当位置を中央に表示します\n現在行の位置表示"},
    {kNextRowId, wxART_GO_DOWN, "下の行の該当位置を中央に表示します\n下の行の位置表示"},
    {kPreviousRowId, wxART_GO_UP, "上の行の該当位置を中央に表示します\n上の行の位置表示"},
    {kRowToFrontId, wxART_GOTO_LAST,
     "該当位置を最前面に表示します※オブジェクトが他の下に隠れている場合に有効です\n該当位置最前面表示"},
    {kClearListId, wxART_DELETE, "現在表示中の結果表示先をクリアします\n現在の表示先クリア"},
    {kClearAllListsId, wxART_CROSS_MARK, "すべての結果表示先をクリアします\nすべての表示先クリア"},
};

// No line feed gives find an npos, and npos + 1 wraps to 0, so the whole text is the tooltip;
// "A\nB" gives "B".
wxString ShortHelp(const char* help) {
  const std::string_view text = help;
  return U(text.substr(text.find('\n') + 1));
}
// With no line feed substr takes everything, so the long help falls back to the whole text; "A\nB"
// gives "A".
wxString LongHelp(const char* help) {
  const std::string_view text = help;
  return U(text.substr(0, text.find('\n')));
}

}  // namespace

SearchPaneWindow::SearchPaneWindow(wxWindow* container, EditorContext& context, SearchPaneServices services)
    : wxPanel(container, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, U("search-pane")),
      context_(context),
      services_(std::move(services)),
      documentsFolder_(Utf8Of(wxStandardPaths::Get().GetDocumentsDir()) + "/"),
      pane_(context.diagram, context.store, context.messages, *this) {
  // The dictionary folder has to be set before Load, and Load has to run before BuildControls,
  // which reads the letter case, result list, active tab and histories from the pane.
  SetFont(wxFont(wxFontInfo(9).FaceName(U("Meiryo UI"))));
  pane_.dictionaryFolder = DictionaryFolder(documentsFolder_).path();
  pane_.Load();
  BuildControls();
  // Hides the controls of the screen not in use; without it, both screens' controls would show at
  // once.
  ShowScreen();
  // Menu events cover the toolbar tools and the right-click menu too, so all of them reach
  // OnCommand by id.
  Bind(wxEVT_BUTTON, &SearchPaneWindow::OnCommand, this);
  Bind(wxEVT_MENU, &SearchPaneWindow::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &SearchPaneWindow::OnUpdateUi, this);
}

wxSize AddSearchPane(wxWindow& container, EditorContext& context, SearchPaneServices services) {
  // The pane is a child of the container, which owns it; the sizer makes it fill the container.
  auto* pane = new SearchPaneWindow(&container, context, std::move(services));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(pane, 1, wxEXPAND);
  container.SetSizer(sizer);
  return pane->LeastSize();
}

wxSize SearchPaneWindow::LeastSize() {
  const bool searchScreen = pane_.searchScreen;
  wxSize least;
  // Shows each screen in turn and keeps the larger width and height, so a container sized to this
  // fits either screen. For example, 200×400 and 220×300 give 220×400.
  for (const bool screen : {true, false}) {
    pane_.searchScreen = screen;
    ShowScreen();
    // The best size is cached, so without invalidating it the second screen would report the first
    // screen's size.
    InvalidateBestSize();
    least.IncTo(GetBestSize());
  }
  // Puts back the screen that was showing before the measuring.
  pane_.searchScreen = searchScreen;
  ShowScreen();
  return least;
}

void SearchPaneWindow::BuildControls() {
  auto* rows = new wxBoxSizer(wxVERTICAL);
  // A screen list of nullptr means the window shows on both screens; otherwise the window is
  // recorded so ShowScreen can show or hide it.
  const auto add = [rows](wxWindow* window, std::vector<wxWindow*>* screen, int proportion = 0) {
    rows->Add(window, proportion, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 3);
    if (screen != nullptr) screen->push_back(window);
  };
  // A label and its control on one row.
  const auto labelled = [this, rows](const char* text, wxWindow* control, std::vector<wxWindow*>* screen) {
    auto* label = new wxStaticText(this, wxID_ANY, U(text));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
    row->Add(control, 1, wxALIGN_CENTER_VERTICAL);
    rows->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 3);
    // Both the label and the control are recorded, so the label hides along with its control.
    if (screen != nullptr) screen->insert(screen->end(), {label, control});
  };
  const auto button = [this](int id, const char* text, const char* tip, const char* name) {
    auto* b = new wxButton(this, id, U(text), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, U(name));
    b->SetToolTip(U(tip));
    return b;
  };
  const auto phraseBox = [this](int id, const char* tip, const char* name) {
    auto* box = new wxComboBox(this, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_DROPDOWN,
                               wxDefaultValidator, U(name));
    box->SetToolTip(U(tip));
    // Every phrase box gets the Ctrl+C, Ctrl+X and Ctrl+V handling of OnPhraseBoxKey.
    box->Bind(wxEVT_KEY_DOWN, &SearchPaneWindow::OnPhraseBoxKey, this);
    return box;
  };

  switchButton_ = button(kSwitchScreenId, "切替え(検索/置換)(&C)", "検索と置換の画面を切り替えます", "switch-button");
  add(switchButton_, nullptr);
  searchBox_ = phraseBox(kSearchBoxId, "検索語句を入力してください", "search-text");
  labelled("検索語句：", searchBox_, nullptr);
  replaceBox_ = phraseBox(kReplaceBoxId, "置換語句を入力してください", "replace-text");
  labelled("置換語句：", replaceBox_, &replaceScreenOnly_);
  caseBox_ = new wxCheckBox(this, kCaseId, U("大文字・小文字を区別する(&D)"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, U("match-case"));
  caseBox_->SetValue(pane_.letterCase == LetterCase::Match);
  add(caseBox_, nullptr);

  targetChoice_ = new wxChoice(this, kTargetId);
  for (const char* item : {"すべて", "タイトル", "記事"}) targetChoice_->Append(U(item));
  targetChoice_->SetSelection(0);
  targetChoice_->SetToolTip(U("検索対象を選択してください"));
  labelled("検索対象：", targetChoice_, &searchScreenOnly_);
  listChoice_ = new wxChoice(this, kResultListChoiceId);
  for (int i = 1; i <= kResultListCount; ++i) listChoice_->Append(U("検索結果" + std::to_string(i)));
  listChoice_->SetSelection(pane_.resultList);
  listChoice_->SetToolTip(U("検索結果を表示するリストを変更したいとき\n結果1から結果10までのリストを指定できます"));
  labelled("結果表示先：", listChoice_, &searchScreenOnly_);
  add(button(kSearchId, "検索実行(&S)", "セットした条件で文献内を検索し、\nその結果を下のリストに表示します",
             "search-button"),
      &searchScreenOnly_);

  add(button(kReplaceByPhraseId, "▲ 上の検索・置換語句で一括置換(&B)",
             "検索対象内のすべての検索語句を\n置換語句で置き換えます", "replace-button"),
      &replaceScreenOnly_);
  add(button(kReplaceByDictionaryId, "▼ 下の置換辞書を使用して一括置換(&F)",
             "指定された置換辞書を使用して\n検索対象内のすべての対象語句を\n置換します", "dictionary-replace-button"),
      &replaceScreenOnly_);
  dictionaryChoice_ = new wxChoice(this, kDictionaryChoiceId, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                   wxDefaultValidator, U("dictionary"));
  dictionaryChoice_->SetToolTip(U("一括置換で使用する置換辞書を指定します"));
  labelled("置換辞書：", dictionaryChoice_, &replaceScreenOnly_);
  add(button(kManageDictionariesId, "置換辞書管理(&M)", "置換辞書の新規作成や登録語句の\n追加・修正などをします",
             "dictionary-manage-button"),
      &replaceScreenOnly_);

  resultTools_ = new wxToolBar(this, kResultToolsId, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
  for (const ResultTool& tool : kResultTools)
    resultTools_->AddTool(tool.id, wxString(),
                          wxArtProvider::GetBitmapBundle(U(tool.art), U(wxART_TOOLBAR), wxSize(16, 16)),
                          ShortHelp(tool.help), wxITEM_NORMAL);
  // The long help is set in a second pass, after each tool exists.
  for (const ResultTool& tool : kResultTools) resultTools_->SetToolLongHelp(tool.id, LongHelp(tool.help));
  // Tools added to a toolbar do not show until Realize lays them out.
  resultTools_->Realize();
  add(resultTools_, &searchScreenOnly_);
  resultTabs_ = new wxNotebook(this, wxID_ANY);
  for (int i = 0; i < kResultListCount; ++i) {
    auto* list = new wxListBox(resultTabs_, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               wxLB_SINGLE | wxLB_HSCROLL | wxLB_NEEDED_SB, wxDefaultValidator,
                               U("result-list-" + std::to_string(i + 1)));
    // i is captured by value, so each list reports to the pane under its own index.
    list->Bind(wxEVT_LISTBOX, [this, i](wxCommandEvent& event) { pane_.SelectRow(i, event.GetSelection()); });
    list->Bind(wxEVT_LISTBOX_DCLICK, [this, i](wxCommandEvent& event) {
      pane_.SelectRow(i, event.GetSelection());
      // A double-click both selects the row and scrolls it to the centre, with no step and without
      // bringing it to the front.
      pane_.ShowResultRow(i, 0, false);
    });
    list->Bind(wxEVT_RIGHT_DOWN, &SearchPaneWindow::OnResultRightClick, this);
    resultTabs_->AddPage(list, U("結果" + std::to_string(i + 1)));
    resultLists_[static_cast<std::size_t>(i)] = list;
  }
  resultTabs_->SetSelection(pane_.activeList);
  resultTabs_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    // The notebook can report -1 when no page is selected; the pane's active list is then left as
    // it was.
    if (event.GetSelection() >= 0) pane_.activeList = event.GetSelection();
  });
  // The toolkit measures the tabs larger once they are styled than before: the list keeps room
  // for a few rows beside them whatever the first measure said.
  resultTabs_->SetMinSize(
      wxSize(-1, resultTabs_->GetBestSize().y + kResultRowsAlwaysShown * (resultLists_[0]->GetCharHeight() + 6)));
  // Proportion 1 makes the result tabs the only row that grows with the pane's height.
  add(resultTabs_, &searchScreenOnly_, 1);
  rows->AddSpacer(3);
  SetSizer(rows);

  // These bindings keep the pane's texts current as the user types, before any command runs.
  searchBox_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { pane_.SetSearchText(Utf8Of(searchBox_->GetValue())); });
  replaceBox_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { pane_.SetReplacementText(Utf8Of(replaceBox_->GetValue())); });
  FillPhraseBox(*searchBox_, pane_.searchHistory());
  FillPhraseBox(*replaceBox_, pane_.replacementHistory());
  FillDictionaryList();
}

void SearchPaneWindow::ShowScreen() {
  for (wxWindow* window : searchScreenOnly_) window->Show(pane_.searchScreen);
  for (wxWindow* window : replaceScreenOnly_) window->Show(!pane_.searchScreen);
  // Without Layout, the sizer would keep the space of the windows just hidden.
  Layout();
}

void SearchPaneWindow::FillPhraseBox(wxComboBox& box, PhraseHistory& history) {
  box.Clear();
  for (const std::string& entry : history.Entries()) box.Append(U(entry));
  // Selecting the first entry puts it into the box's text; an empty history leaves the box empty.
  if (box.GetCount() > 0) box.SetSelection(0);
}

void SearchPaneWindow::FillDictionaryList() {
  dictionaryChoice_->Clear();
  const DictionaryFolder folder(documentsFolder_);
  const std::vector<std::string> names = folder.Names();
  for (const std::string& name : names) dictionaryChoice_->Append(U(name));
  // An empty name leaves nothing selected, without a lookup; FindByPrefix returning a negative
  // index does the same.
  if (!pane_.dictionary.empty()) {
    const int found = FindByPrefix(names, pane_.dictionary);
    if (found >= 0) dictionaryChoice_->SetSelection(found);
  }
}

void SearchPaneWindow::FillResultList(int index) {
  wxListBox* list = resultLists_[static_cast<std::size_t>(index)];
  wxArrayString lines;
  for (const ResultLine& line : pane_.list(index).lines) lines.Add(U(line.text));
  list->Set(lines);
  // A stored selection of -1, or one beyond the rows now in the list, leaves the list with no
  // selection.
  if (pane_.list(index).selected >= 0 && pane_.list(index).selected < static_cast<int>(list->GetCount()))
    list->SetSelection(pane_.list(index).selected);
}

std::vector<std::string> SearchPaneWindow::ShownResultLines() const {
  std::vector<std::string> lines;
  const wxListBox* list = resultLists_[static_cast<std::size_t>(ActiveList())];
  for (unsigned int i = 0; i < list->GetCount(); ++i) lines.push_back(Utf8Of(list->GetString(i)));
  return lines;
}

// GetSelection is -1 when no page is selected; that is clamped to the first list.
int SearchPaneWindow::ActiveList() const { return std::max(resultTabs_->GetSelection(), 0); }

// Every command calls this first, so the pane acts on what the controls show and not on stale
// values.
void SearchPaneWindow::TakeBoxTexts() {
  pane_.SetSearchText(Utf8Of(searchBox_->GetValue()));
  pane_.SetReplacementText(Utf8Of(replaceBox_->GetValue()));
  pane_.letterCase = caseBox_->GetValue() ? LetterCase::Match : LetterCase::Ignore;
  // A choice with nothing selected gives -1, which is clamped to the first item.
  pane_.target = static_cast<SearchTarget>(std::max(targetChoice_->GetSelection(), 0));
  pane_.resultList = std::max(listChoice_->GetSelection(), 0);
  const int dictionary = dictionaryChoice_->GetSelection();
  // With no dictionary chosen, the pane gets an empty name.
  pane_.dictionary = dictionary == wxNOT_FOUND ? std::string() : Utf8Of(dictionaryChoice_->GetString(dictionary));
}

void SearchPaneWindow::OnCommand(wxCommandEvent& event) {
  // The tab active when the command arrives; the row, menu and clear commands act on this list.
  const int list = ActiveList();
  switch (event.GetId()) {
    case kSwitchScreenId:
      pane_.SwitchScreen();
      ShowScreen();
      break;
    case kSearchId:
      TakeBoxTexts();
      pane_.Search();
      // The history is refilled after the search, so the drop-down shows the history as Search
      // left it.
      FillPhraseBox(*searchBox_, pane_.searchHistory());
      FillResultList(pane_.resultList);
      // Switches the tabs to the list that has just been filled, which need not be the active one.
      resultTabs_->SetSelection(pane_.resultList);
      break;
    case kReplaceByPhraseId:
      TakeBoxTexts();
      pane_.ReplaceByPhrase();
      FillPhraseBox(*searchBox_, pane_.searchHistory());
      FillPhraseBox(*replaceBox_, pane_.replacementHistory());
      break;
    case kReplaceByDictionaryId:
      TakeBoxTexts();
      pane_.ReplaceByDictionary();
      break;
    case kManageDictionariesId: {
      TakeBoxTexts();
      // The current choice is written to the settings store before the dialog opens.
      context_.store.WriteString("Search", "RepDic", pane_.dictionary);
      const DictionaryFolder folder(documentsFolder_);
      // If the folder cannot be made ready, the dialog is not shown.
      if (!folder.Ensure(context_.messages)) break;
      DictionaryManagerDialog dialog(this, folder, pane_.dictionary, context_.messages);
      dialog.ShowModal();
      // With no dictionary chosen before, the one the dialog showed last becomes the choice.
      if (pane_.dictionary.empty()) pane_.dictionary = dialog.SelectedName();
      // The choice is rebuilt when the dialog changed something or a name is to be selected.
      if (dialog.changed() || !pane_.dictionary.empty()) FillDictionaryList();
      break;
    }
    case kShowRowId:
    case kNextRowId:
    case kPreviousRowId:
    case kRowToFrontId: {
      const int id = event.GetId();
      // Next steps +1, previous -1, and show and front 0; only the front command asks for the
      // object to be raised.
      pane_.ShowResultRow(list, id == kNextRowId ? 1 : id == kPreviousRowId ? -1 : 0, id == kRowToFrontId);
      // Refilled because showing a row can move the list's selection.
      FillResultList(list);
      break;
    }
    case kClearListId:
      pane_.ClearList(list);
      FillResultList(list);
      break;
    case kClearAllListsId:
      pane_.ClearAllLists();
      for (int i = 0; i < kResultListCount; ++i) FillResultList(i);
      break;
    default:
      // Unknown ids go on to other handlers.
      event.Skip();
  }
}

void SearchPaneWindow::OnUpdateUi(wxUpdateUIEvent& event) {
  const ResultList& list = pane_.list(ActiveList());
  switch (event.GetId()) {
    case kSearchId:
    case kReplaceByPhraseId:
      // Search and phrase replace need objects in the diagram and search text that is not blank
      // once line breaks are removed.
      event.Enable(pane_.HasObjects() && !StripLineBreaks(Utf8Of(searchBox_->GetValue())).empty());
      break;
    case kReplaceByDictionaryId:
    case kManageDictionariesId:
    case kSwitchScreenId:
      event.Enable(pane_.HasObjects());
      break;
    case kShowRowId:
    case kRowToFrontId:
      event.Enable(list.IsHitRow(list.selected));
      break;
    case kNextRowId:
    case kPreviousRowId:
      // Stepping needs a selected hit row and at least one other hit row to move to.
      event.Enable(list.IsHitRow(list.selected) && list.HitRows() >= 2);
      break;
    default:
      event.Skip();
  }
}

// The phrase boxes' own keys: Ctrl+C copies the whole text, Ctrl+X cuts the selection, Ctrl+V puts
// the clipboard's text in place of the whole text.
void SearchPaneWindow::OnPhraseBoxKey(wxKeyEvent& event) {
  auto* box = dynamic_cast<wxComboBox*>(event.GetEventObject());
  // Only Ctrl on its own is handled; plain keys and other modifier combinations go on to normal
  // editing.
  if (box == nullptr || event.GetModifiers() != wxMOD_CONTROL) {
    event.Skip();
    return;
  }
  switch (event.GetKeyCode()) {
    case 'C':
      if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        // Copies the box's whole text, whatever part of it is selected.
        wxTheClipboard->SetData(new wxTextDataObject(box->GetValue()));
        wxTheClipboard->Close();
      }
      {
        wxBusyCursor wait;
        // Shows the busy cursor for 300 ms after the copy.
        wxMilliSleep(300);
      }
      break;
    case 'X':
      box->Cut();
      break;
    case 'V': {
      wxTextDataObject text;
      if (wxTheClipboard->Open()) {
        // If the clipboard cannot be opened or holds no text, the text stays empty, so Ctrl+V then
        // clears the box.
        if (!wxTheClipboard->GetData(text)) text.SetText(wxString());
        wxTheClipboard->Close();
      }
      // Replaces the whole text rather than inserting at the caret; keys handled here are not
      // skipped, so the box does not also act on them.
      box->SetValue(text.GetText());
      break;
    }
    default:
      event.Skip();
  }
}

void SearchPaneWindow::OnResultRightClick(wxMouseEvent& event) {
  auto* list = dynamic_cast<wxListBox*>(event.GetEventObject());
  // The menu acts on the active tab's list, so the click is taken as coming from that list.
  const int index = ActiveList();
  const int row = list == nullptr ? wxNOT_FOUND : list->HitTest(event.GetPosition());
  // Only a row the pane counts as a hit opens the menu.
  if (!pane_.list(index).IsHitRow(row)) return;
  list->SetSelection(row);
  // The row is selected before the menu opens, so the menu's commands act on it through OnCommand.
  pane_.SelectRow(index, row);
  wxMenu menu;
  menu.Append(kShowRowId, U("選択行表示(&N)"));
  menu.Append(kRowToFrontId, U("最前面に表示(&T)"));
  menu.Append(kClearListId, U("クリア(&C)"));
  PopupMenu(&menu);
}

Size SearchPaneWindow::ViewSize() const {
  return ScrollArea(context_.diagram.header, ShownChart(context_.diagram.header));
}

Size SearchPaneWindow::ClientSize() const { return services_.view().ClientArea(); }

void SearchPaneWindow::ScrollTo(Point position) {
  ChartView& view = services_.view();
  view.Scroll(position.X, position.Y);
  // Refresh(false) repaints without erasing the background first.
  view.Refresh(false);
}

void SearchPaneWindow::Redraw() { services_.view().Refresh(false); }

// The selected objects go to the end of the table in their order, the main selection with them
// as the last; the others keep their order before them.
void SearchPaneWindow::BringSelectionToFront() {
  Diagram& d = context_.diagram;
  std::vector<int> order;
  // The first pass collects unselected objects and the second collects selected ones, each in
  // table order. For example, with four objects and objects 1 and 3 selected, the order is 0, 2,
  // 1, 3.
  for (int selected = 0; selected <= 1; ++selected)
    for (int i = 0; i < d.count(); ++i)
      if ((d.state(i).Selected != 0) == (selected == 1)) order.push_back(i);
  ObjectTable& table = d.table;
  // The objects go into separate arrays first, because writing in place would overwrite entries
  // not yet read.
  std::vector<DiagramObject> objects(order.size());
  std::vector<ObjectState> states(order.size());
  std::vector<std::unique_ptr<Picture>> pictures(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const auto from = static_cast<std::size_t>(order[k]);
    objects[k] = table.objects[from];
    states[k] = table.states[from];
    // Pictures are moved, not copied, since each slot owns its picture.
    pictures[k] = std::move(table.pictures[from]);
  }
  for (std::size_t k = 0; k < order.size(); ++k) {
    table.objects[k] = objects[k];
    table.states[k] = states[k];
    table.pictures[k] = std::move(pictures[k]);
  }
  // The last object in the new order becomes the current one; an empty diagram gives -1.
  d.header.CurrentObject = d.count() - 1;
  services_.documentChanged();
}

}  // namespace ravelo
