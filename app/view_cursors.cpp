/*
 * Maps each view cursor to either a drawn picture or a stock cursor of the toolkit. DrawingOf
 * picks out the drawn kinds, and every other kind goes to StockCursor, whose default is the arrow.
 * A drawn cursor is decoded from PNG bytes, given its hotspot, and kept in a function-local map,
 * so each picture is decoded at most once while it succeeds.
 */
#include "app/view_cursors.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <map>
#include <optional>

#include "resources/cursors.h"

namespace ravelo {
namespace {

std::optional<CursorDrawing> DrawingOf(ViewCursor cursor) {
  switch (cursor) {
    case ViewCursor::Link:
      return CursorDrawing::Link;
    case ViewCursor::Unlink:
      return CursorDrawing::Unlink;
    case ViewCursor::Relate:
      return CursorDrawing::Relate;
    case ViewCursor::Unrelate:
      return CursorDrawing::Unrelate;
    case ViewCursor::ZoomIn:
      return CursorDrawing::ZoomIn;
    case ViewCursor::ZoomOut:
      return CursorDrawing::ZoomOut;
    default:
      return std::nullopt;
  }
}

wxStockCursor StockCursor(ViewCursor cursor) {
  switch (cursor) {
    case ViewCursor::SizeNWSE:
      return wxCURSOR_SIZENWSE;
    case ViewCursor::SizeNESW:
      return wxCURSOR_SIZENESW;
    case ViewCursor::SizeNS:
      return wxCURSOR_SIZENS;
    case ViewCursor::SizeWE:
      return wxCURSOR_SIZEWE;
    case ViewCursor::Move:
      return wxCURSOR_SIZING;
    case ViewCursor::Hand:
      return wxCURSOR_HAND;
    default:
      return wxCURSOR_ARROW;
  }
}

// A drawn cursor, made once; the arrow when its picture cannot be read.
wxCursor DrawnCursor(CursorDrawing drawing) {
  // Lives for the whole run of the program. A picture that fails to decode is never stored, so it
  // is tried again on each later call.
  static std::map<CursorDrawing, wxCursor> made;
  if (const auto found = made.find(drawing); found != made.end()) return found->second;
  const CursorPicture picture = CursorPictureOf(drawing);
  wxMemoryInputStream stream(picture.png.data(), picture.png.size());
  wxImage image(stream, wxBITMAP_TYPE_PNG);
  if (!image.IsOk()) return wxCursor(wxCURSOR_ARROW);
  // The hotspot options must be on the image before the wxCursor is built from it, since the
  // cursor reads them as it is made.
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, picture.hotX);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, picture.hotY);
  return made.emplace(drawing, wxCursor(image)).first->second;
}

}  // namespace

wxCursor CursorOf(ViewCursor cursor) {
  if (const auto drawing = DrawingOf(cursor)) return DrawnCursor(*drawing);
  return wxCursor(StockCursor(cursor));
}

}  // namespace ravelo
