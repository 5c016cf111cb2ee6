// The editing commands of the view, reached from its right-click menus and its keys: new nodes
// and parent nodes, delete, copy and paste, the drawing order, swapping, turning and mirroring,
// the box margins, the arc ends, the headline and memo commands, the text dialog, pictures and
// bold. Each command that changes the document takes its undo snapshot first (those of the
// drawing order, the arc ends and the headline's place take none), then redraws and tells the
// frame. The view controller's selection commands and layouts serve them; the window shows the
// menus and dialogs through the ViewHost.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/object_defaults.h"
#include "output/object_pictures.h"
#include "platform/clipboard.h"
#include "view/context_menu.h"
#include "view/copy_paste.h"
#include "view/view_controller.h"

namespace ravelo {

struct EditServices {
  const ObjectServices& objects;  // builds new nodes
  Clipboard& clipboard;
  std::string workFolder;  // where a pasted picture is written on its way into a node
};

class EditCommands {
 public:
  EditCommands(ViewController& controller, Diagram& diagram, ViewHost& host, EditServices services);

  // A right click at a client point: the zoom console's menu on the console; elsewhere inside the
  // view area the clicked object is made the main selection (the only one unless it was selected)
  // and the menu for it is shown; the command chosen runs, or goes to the frame.
  void OnContextMenu(Point client);

  // Runs a command of the menus or keys (edit_command values); false for a command that is not
  // the view's own.
  bool Run(int command);

  // A picture file set into the main selection after asking whether to replace its picture, and a
  // new node with a picture file at a canvas point; a file that is no picture is told about. False
  // when nothing was done.
  bool SetPictureFile(const std::string& path);
  bool AddPictureNode(const std::string& path, Point canvas);

  // Files dropped from the file manager at a client point: a document is opened, a picture set into
  // the object there (which becomes the only selection) or into a new node. False when the drop did
  // nothing.
  bool OnFileDrop(Point client, const std::vector<std::string>& paths);

  // The copies are forgotten (a delete, an undo or redo, a chart switch, another document): a
  // paste of "[OBJ]" then does nothing until the next copy.
  void ForgetCopies() { copies_.Clear(); }
  const CopyBuffer& copies() const { return copies_; }
  Point rightClick() const { return rightClick_; }

 private:
  int Chart() const;
  const ChartRules& Rules() const;
  int Main() const;  // the main selection, -1 for none
  ViewState& View() { return controller_.state(); }
  Point DocumentPoint(Point canvas) const;
  Point VisibleCentre() const;  // canvas pixels
  void AfterEdit();
  void AfterSelection();
  void LayOut(const std::function<void(RenderContext&)>& layout);
  void KeepCopiesInView(const std::vector<int>& nodes);
  bool SelectionCommand(int command);

  struct PictureFile {
    std::string path;  // empty: none
    std::string type;
  };
  // A new node at a canvas point, with a picture file when one is given.
  bool NewNode(const std::string& titleCp932, Point canvas, const PictureFile& picture = {});
  void NewParent();
  void Delete();
  void DeletePictures();
  void Copy();
  void Paste(bool here);
  void TurnOrMirror(int command);
  void MinimizeBoxes();
  void ArcEndCommand(int command);
  void HeadlineToAllCharts();
  void EditText(bool memo);
  void BuiltInPicture();
  void Bold();
  void ResetChart();

  ViewController& controller_;
  Diagram& diagram_;
  ViewHost& host_;
  EditServices services_;
  CopyBuffer copies_;
  Point rightClick_{};  // canvas pixels of the last right click: "ここ" of the menus
};

}  // namespace ravelo
