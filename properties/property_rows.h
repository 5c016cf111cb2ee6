// What the properties pane shows of its type: the groups and rows, each row with its label, kind,
// range, description, the value read from the diagram and whether it can be edited. Texts are
// UTF-8; the pane converts the document's cp932.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ravelo {

enum class RowKind {
  Number,       // a whole number within low..high, edited with a spin control
  Colour,       // a colour; noColour names the entry that stands for none where one is allowed
  PictureList,  // one of choices, each shown with its picture of strip
  Choice,       // one of choices, shown as words
  YesNo,        // "する" (1) or "しない" (0)
  Text,         // a text of at most high bytes; editor names the editor its button opens
  Font,         // "face(size)": the face and a size within low..high
  Display,      // shown greyed, never edited
};

// The picture strips of the picture lists.
enum class PictureStrip { ArcTypes, LineStyles, EndStyles, RelationKinds };

enum class TextEditor { None, Title, Memo };

struct PropertyRow {
  std::string label;
  RowKind kind = RowKind::Display;
  std::string help;  // the description shown below the grid
  int low = 0;
  int high = 0;
  std::vector<std::string> choices;
  PictureStrip strip = PictureStrip::LineStyles;
  std::string noColour;
  TextEditor editor = TextEditor::None;
  bool enabled = true;

  // The value: Number, Colour, YesNo, and for lists the position of the entry (-1 when the stored
  // value is none of them); text for Text, Font and Display.
  int number = 0;
  std::string text;
};

struct PropertyGroup {
  std::string title;
  std::vector<PropertyRow> rows;
};

// A value given to a row: the number (Number, Colour, YesNo, list position) or the text (UTF-8).
struct PropertyInput {
  int number = 0;
  std::string text;
};

}  // namespace ravelo
