#include "app/popup_menu.h"

#include <gtk/gtk.h>
#include <wx/menu.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/wx_text.h"

namespace ravelo {
namespace {

constexpr int kHintGap = 24;

// Puts the hint beside the item's own label: the label moves into a box with the hint at its
// right end, so that the hint shows as written while the item keeps its mnemonic.
void ShowHint(wxMenuItem& item, const std::string& hint) {
  GtkWidget* widget = item.GetMenuItem();
  GtkWidget* label = widget != nullptr ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  if (label == nullptr) return;
  g_object_ref(label);
  gtk_container_remove(GTK_CONTAINER(widget), label);
  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, kHintGap);
  gtk_box_pack_start(GTK_BOX(row), label, TRUE, TRUE, 0);
  g_object_unref(label);
  std::string text = hint;  // "&&" stands for one "&", as in the texts themselves
  for (std::size_t at = text.find("&&"); at != std::string::npos; at = text.find("&&", at + 1)) text.erase(at, 1);
  GtkWidget* shown = gtk_label_new(text.c_str());
  gtk_style_context_add_class(gtk_widget_get_style_context(shown), "accelerator");
  gtk_widget_set_halign(shown, GTK_ALIGN_END);
  gtk_box_pack_end(GTK_BOX(row), shown, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(widget), row);
  gtk_widget_show_all(row);
}

// An item and the hint it shows. The hints go in once the whole menu is built: appending a
// sub-menu sets the labels of its items again.
using Hints = std::vector<std::pair<wxMenuItem*, std::string>>;

// Fills the menu with the entries. The toolkit takes item numbers below 32767 only, while command
// values reach 32779: each item is numbered by its place in commands, which holds its command.
void Fill(wxMenu& menu, const std::vector<MenuEntry>& entries, std::vector<int>& commands, Hints& hints) {
  for (const MenuEntry& entry : entries) {
    if (!entry.submenu.empty()) {
      auto sub = std::make_unique<wxMenu>();
      Fill(*sub, entry.submenu, commands, hints);
      menu.AppendSubMenu(sub.release(), U(entry.text));
      continue;
    }
    if (entry.command == 0) {
      menu.AppendSeparator();
      continue;
    }
    commands.push_back(entry.command);
    const int id = wxID_HIGHEST + static_cast<int>(commands.size());
    const std::size_t tab = entry.text.find('\t');
    const wxString text = U(entry.text.substr(0, tab));
    wxMenuItem* item = entry.checkable ? menu.AppendCheckItem(id, text) : menu.Append(id, text);
    item->Enable(entry.enabled);
    if (entry.checkable) item->Check(entry.checked);
    if (tab != std::string::npos) hints.emplace_back(item, entry.text.substr(tab + 1));
  }
}

}  // namespace

int ShowPopupMenu(wxWindow& window, const ContextMenu& menu, Point client) {
  wxMenu popup;
  std::vector<int> commands;
  Hints hints;
  Fill(popup, menu.entries, commands, hints);
  for (const auto& [item, hint] : hints) ShowHint(*item, hint);
  const int chosen = window.GetPopupMenuSelectionFromUser(popup, wxPoint(client.X, client.Y)) - wxID_HIGHEST;
  return chosen >= 1 && chosen <= static_cast<int>(commands.size()) ? commands[static_cast<std::size_t>(chosen - 1)]
                                                                     : 0;
}

}  // namespace ravelo
