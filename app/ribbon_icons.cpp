/*
 * Draws the ribbon's button faces. RibbonIcon picks a face by command id: chart, alignment and
 * view commands get a face painted here, while file, undo, redo, print and the settings button
 * take the theme's toolbar art, with a plain sheet when the theme has none. Each painter draws on
 * a 32-unit square that Drawn scales to the requested size on a transparent image, so one painter
 * serves both face sizes. The helpers share the context's pen and brush, and Box and Arrow leave
 * theirs set, so the order of calls in a painter decides the colours of what follows.
 */
#include "app/ribbon_icons.h"

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <functional>
#include <memory>

#include "app/commands.h"
#include "app/wx_text.h"
#include "view/zoom.h"

namespace ravelo {

using namespace command;

namespace {

// Every face is drawn on a 32-unit square, scaled to the size asked for.
constexpr double kUnits = 32.0;

// Shared palette: kInk for outlines, kFill for box interiors, kAccent for arrows and marker lines.
const wxColour kInk(40, 80, 140);
const wxColour kFill(165, 214, 239);
const wxColour kAccent(226, 112, 40);

using Painter = std::function<void(wxGraphicsContext&)>;

// Alpha is zeroed first so every pixel the painter leaves alone stays transparent. The context is
// destroyed at the end of the inner block, which writes its drawing back into the image;
// converting before that would lose the drawing. Example: size 16 scales by 0.5, so unit point 16
// lands on pixel 8.
wxBitmap Drawn(int size, const Painter& paint) {
  wxImage image(size, size);
  image.InitAlpha();
  std::fill_n(image.GetAlpha(), size * size, 0);
  {
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc->Scale(size / kUnits, size / kUnits);
    paint(*gc);
  }
  return wxBitmap(image);
}

void Pen(wxGraphicsContext& gc, const wxColour& colour, double width) {
  gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour).Width(width)));
}

// Always outlines in kInk at 1.5 units and leaves the fill brush selected, so a later Dot fills
// with it.
void Box(wxGraphicsContext& gc, double x, double y, double w, double h, const wxColour& fill = kFill) {
  Pen(gc, kInk, 1.5);
  gc.SetBrush(wxBrush(fill));
  gc.DrawRectangle(x, y, w, h);
}

// A circle of radius r centred on x, y, drawn with whatever pen and brush are set.
void Dot(wxGraphicsContext& gc, double x, double y, double r) { gc.DrawEllipse(x - r, y - r, 2 * r, 2 * r); }

// Draws in kAccent and leaves that pen set. Each barb steps 3 units back from the tip along the
// axes; e.g. Arrow(16, 5, 16, 10) points down, giving dx 0 and dy -3, so the barbs end at (13, 7)
// and (19, 7).
void Arrow(wxGraphicsContext& gc, double x1, double y1, double x2, double y2) {
  Pen(gc, kAccent, 2);
  gc.StrokeLine(x1, y1, x2, y2);
  const double dx = x2 > x1 ? -3 : x2 < x1 ? 3 : 0;
  const double dy = y2 > y1 ? -3 : y2 < y1 ? 3 : 0;
  gc.StrokeLine(x2, y2, x2 + dx + dy, y2 + dy + dx);
  gc.StrokeLine(x2, y2, x2 + dx - dy, y2 + dy - dx);
}

// Any chart value other than box, star and action gets the default face: a top box joined by lines
// to two lower boxes.
void ChartFace(wxGraphicsContext& gc, int chart) {
  Pen(gc, kInk, 2);
  gc.SetBrush(wxBrush(kFill));
  switch (chart) {
    case BoxChart:
      // The outer frame is hollow; Box then sets kFill for the two inner boxes.
      gc.SetBrush(*wxTRANSPARENT_BRUSH);
      gc.DrawRoundedRectangle(3, 3, 26, 26, 3);
      Box(gc, 7, 8, 9, 7);
      Box(gc, 16, 18, 9, 7);
      break;
    case StarChart:
      for (const wxPoint2DDouble& p : {wxPoint2DDouble(16, 5), wxPoint2DDouble(27, 16), wxPoint2DDouble(16, 27),
                                       wxPoint2DDouble(5, 16)}) {
        Pen(gc, kInk, 2);
        gc.StrokeLine(16, 16, p.m_x, p.m_y);
        Dot(gc, p.m_x, p.m_y, 3);
      }
      // The hub is drawn after the spokes so it covers the point where they meet.
      Dot(gc, 16, 16, 5);
      break;
    case ActionChart:
      // Two hollow rings first, then the brush is restored to kFill for the three small dots.
      gc.SetBrush(*wxTRANSPARENT_BRUSH);
      Dot(gc, 16, 16, 13);
      Dot(gc, 16, 16, 7);
      gc.SetBrush(wxBrush(kFill));
      Dot(gc, 16, 16, 3);
      Dot(gc, 23, 16, 2.5);
      Dot(gc, 7, 24, 2.5);
      break;
    default:
      gc.StrokeLine(16, 9, 8, 22);
      gc.StrokeLine(16, 9, 24, 22);
      Box(gc, 11, 3, 10, 7);
      Box(gc, 3, 22, 10, 7);
      Box(gc, 19, 22, 10, 7);
      break;
  }
}

// The edge alignments: a line along the edge and two bars of different lengths against it.
void EdgeFace(wxGraphicsContext& gc, int id) {
  Pen(gc, kAccent, 2.5);
  switch (id) {
    case ID_TO_LEFT:
      gc.StrokeLine(5, 3, 5, 29);
      Box(gc, 5, 7, 14, 7);
      Box(gc, 5, 18, 22, 7);
      break;
    case ID_TO_RIGHT:
      gc.StrokeLine(27, 3, 27, 29);
      Box(gc, 13, 7, 14, 7);
      Box(gc, 5, 18, 22, 7);
      break;
    case ID_TO_TOP:
      gc.StrokeLine(3, 5, 29, 5);
      Box(gc, 7, 5, 7, 14);
      Box(gc, 18, 5, 7, 22);
      break;
    // Any id other than left, right and top draws the bottom face; in every case the bars touch
    // the accent line, e.g. here both end at y 27, where the line runs.
    default:
      gc.StrokeLine(3, 27, 29, 27);
      Box(gc, 7, 13, 7, 14);
      Box(gc, 18, 5, 7, 22);
      break;
  }
}

// Centring in the view: the view's frame, its middle line and a bar moved onto it.
void CentreFace(wxGraphicsContext& gc, bool vertical) {
  Pen(gc, kInk, 1.5);
  gc.SetBrush(*wxTRANSPARENT_BRUSH);
  gc.DrawRectangle(2, 2, 28, 28);
  wxGraphicsPenInfo dashed(kAccent, 1.5);
  dashed.Style(wxPENSTYLE_SHORT_DASH);
  gc.SetPen(gc.CreatePen(dashed));
  // Vertical centring shows a horizontal middle line at y 16, with the bar on it and arrows from
  // the top and bottom edges; Box resets the pen, so the dashed pen serves only the middle line.
  if (vertical) {
    gc.StrokeLine(2, 16, 30, 16);
    Box(gc, 9, 12, 14, 8);
    Arrow(gc, 16, 5, 16, 10);
    Arrow(gc, 16, 27, 16, 22);
  } else {
    gc.StrokeLine(16, 2, 16, 30);
    Box(gc, 12, 9, 8, 14);
    Arrow(gc, 5, 16, 10, 16);
    Arrow(gc, 27, 16, 22, 16);
  }
}

// Equal spacing: three bars of different sizes with equal gaps marked between them.
void SpacingFace(wxGraphicsContext& gc, bool horizontal) {
  // Horizontal bars sit at x 2–8, 13–19 and 24–30, leaving two 5-unit gaps marked by accent lines
  // at y 29; the vertical face mirrors this down the right edge.
  if (horizontal) {
    Box(gc, 2, 8, 6, 16);
    Box(gc, 13, 4, 6, 24);
    Box(gc, 24, 10, 6, 12);
    Pen(gc, kAccent, 1.5);
    gc.StrokeLine(8, 29, 13, 29);
    gc.StrokeLine(19, 29, 24, 29);
  } else {
    Box(gc, 8, 2, 16, 6);
    Box(gc, 4, 13, 24, 6);
    Box(gc, 10, 24, 12, 6);
    Pen(gc, kAccent, 1.5);
    gc.StrokeLine(29, 8, 29, 13);
    gc.StrokeLine(29, 19, 29, 24);
  }
}

// Three pale circles of radius 8, overlapping around the centre.
void RandomColourFace(wxGraphicsContext& gc) {
  const wxColour colours[] = {wxColour(255, 208, 200), wxColour(200, 240, 255), wxColour(232, 255, 200)};
  const wxPoint2DDouble places[] = {{11, 11}, {21, 12}, {16, 21}};
  for (int k = 0; k < 3; ++k) {
    Pen(gc, kInk, 1.5);
    gc.SetBrush(wxBrush(colours[k]));
    Dot(gc, places[k].m_x, places[k].m_y, 8);
  }
}

// A framed sheet with filled hills, a closed path without outline, and an accent sun.
void PictureFace(wxGraphicsContext& gc) {
  Box(gc, 3, 5, 26, 22, wxColour(235, 245, 255));
  gc.SetPen(*wxTRANSPARENT_PEN);
  gc.SetBrush(wxBrush(wxColour(90, 160, 90)));
  wxGraphicsPath hills = gc.CreatePath();
  hills.MoveToPoint(4, 26);
  hills.AddLineToPoint(12, 14);
  hills.AddLineToPoint(18, 21);
  hills.AddLineToPoint(22, 17);
  hills.AddLineToPoint(28, 26);
  hills.CloseSubpath();
  gc.FillPath(hills);
  gc.SetBrush(wxBrush(kAccent));
  Dot(gc, 22, 11, 3);
}

// Zoom reset and grid have their own faces; any other id, here ID_AUTO_MENT, gets a framed view
// with two boxes and an arrow.
void ViewFace(wxGraphicsContext& gc, int id) {
  if (id == zoom_command::kResetConsole) {
    Pen(gc, kInk, 1.5);
    gc.SetBrush(wxBrush(wxColour(120, 200, 130)));
    Dot(gc, 16, 16, 13);
    Pen(gc, wxColour(30, 60, 220), 3);
    gc.StrokeLine(16, 6, 16, 13);
    gc.StrokeLine(12.5, 9.5, 19.5, 9.5);
    Pen(gc, wxColour(220, 40, 40), 3);
    gc.StrokeLine(12.5, 23, 19.5, 23);
  } else if (id == grid_command::kToggle) {
    Pen(gc, kInk, 1);
    // Grid lines every 6 units: at 4, 10, 16, 22 and 28 on both axes.
    for (int k = 4; k < 32; k += 6) {
      gc.StrokeLine(k, 2, k, 30);
      gc.StrokeLine(2, k, 30, k);
    }
  } else {
    Pen(gc, kInk, 1.5);
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    gc.DrawRectangle(3, 3, 26, 26);
    Box(gc, 7, 8, 8, 6);
    Box(gc, 17, 18, 8, 6);
    Arrow(gc, 20, 8, 28, 8);
  }
}

void WindowFace(wxGraphicsContext& gc, int id) {
  Pen(gc, kInk, 1.5);
  gc.SetBrush(wxBrush(wxColour(250, 250, 250)));
  switch (id) {
    case ID_VIEW_FULLSCREEN:
      gc.DrawRectangle(6, 8, 20, 16);
      Arrow(gc, 9, 11, 2, 4);
      Arrow(gc, 23, 11, 30, 4);
      Arrow(gc, 9, 21, 2, 28);
      Arrow(gc, 23, 21, 30, 28);
      break;
    case ID_PANE_BTN:
      gc.DrawRectangle(3, 5, 26, 22);
      gc.SetBrush(wxBrush(kFill));
      gc.DrawRectangle(19, 5, 10, 22);
      gc.StrokeLine(3, 10, 29, 10);
      break;
    // The swatches use the primary colours of the four labelled ブルー, ブラック, シルバー and アクア styles in
    // ribbon.cpp; k % 2 picks the column and k / 2 the row, so k 3 sits at (16, 16).
    case ID_STYLE: {
      const wxColour swatches[] = {wxColour(194, 216, 241), wxColour(83, 83, 83), wxColour(208, 212, 221),
                                   wxColour(181, 230, 234)};
      for (int k = 0; k < 4; ++k) {
        gc.SetBrush(wxBrush(swatches[k]));
        gc.DrawRectangle(3 + (k % 2) * 13, 3 + (k / 2) * 13, 12, 12);
      }
      break;
    }
    // Any id not matched above gets this face; measuring the text lets the mark be centred on (16,
    // 16).
    default: {  // help: a question mark in a circle
      gc.SetBrush(wxBrush(kFill));
      Dot(gc, 16, 16, 13);
      wxFont font(wxFontInfo(18).Bold());
      gc.SetFont(font, kInk);
      double width = 0, height = 0;
      gc.GetTextExtent(wxS("?"), &width, &height);
      gc.DrawText(wxS("?"), 16 - width / 2, 16 - height / 2);
      break;
    }
  }
}

// Asks the art provider for the toolbar version of the icon at the requested size.
wxBitmap ArtIcon(const char* id, int size) {
  const wxBitmap icon = wxArtProvider::GetBitmap(U(id), U(wxART_TOOLBAR), wxSize(size, size));
  if (icon.IsOk()) return icon;
  // A theme without the icon still gives the button a face: a plain document sheet.
  return Drawn(size, [](wxGraphicsContext& gc) { Box(gc, 7, 3, 18, 26, wxColour(235, 240, 248)); });
}

}  // namespace

// The chart check comes first: a non-negative result from ChartOfCommand picks that chart's face
// whatever the id.
wxBitmap RibbonIcon(int command, int size) {
  if (const int chart = ChartOfCommand(command, kChartButtons); chart >= 0)
    return Drawn(size, [chart](wxGraphicsContext& gc) { ChartFace(gc, chart); });
  switch (command) {
    case ID_FILE_NEW:
      return ArtIcon(wxART_NEW, size);
    case ID_FILE_OPEN:
      return ArtIcon(wxART_FILE_OPEN, size);
    case ID_FILE_SAVE:
      return ArtIcon(wxART_FILE_SAVE, size);
    case ID_HOZON_BTN:
      return ArtIcon(wxART_FILE_SAVE_AS, size);
    case ID_FILE_PRINT:
      return ArtIcon(wxART_PRINT, size);
    case ID_UNDO:
      return ArtIcon(wxART_UNDO, size);
    case ID_REDO:
      return ArtIcon(wxART_REDO, size);
    case ID_SETTEU_BTN:
      return ArtIcon(wxART_EXECUTABLE_FILE, size);
    case ID_TO_LEFT:
    case ID_TO_RIGHT:
    case ID_TO_TOP:
    case ID_TO_BOTTOM:
      return Drawn(size, [command](wxGraphicsContext& gc) { EdgeFace(gc, command); });
    case ID_TO_V_CEN:
    case ID_TO_H_CEN:
      return Drawn(size, [command](wxGraphicsContext& gc) { CentreFace(gc, command == ID_TO_V_CEN); });
    case ID_TO_H_KIN:
    case ID_TO_V_KIN:
      return Drawn(size, [command](wxGraphicsContext& gc) { SpacingFace(gc, command == ID_TO_H_KIN); });
    case ID_GROUP_RND_COL:
      return Drawn(size, RandomColourFace);
    case ID_SHOW_IMAGE:
      return Drawn(size, PictureFace);
    case zoom_command::kResetConsole:
    case grid_command::kToggle:
    case ID_AUTO_MENT:
      return Drawn(size, [command](wxGraphicsContext& gc) { ViewFace(gc, command); });
    default:
      // Fullscreen, the pane and style buttons get their own faces here; every other id falls to
      // the help face.
      return Drawn(size, [command](wxGraphicsContext& gc) { WindowFace(gc, command); });
  }
}

}  // namespace ravelo
