// Draws the view's own mouse cursors as 32 x 32 PNG files with an alpha channel:
//   draw_cursors OUTPUT_FOLDER
// writes link.png, unlink.png, relate.png, unrelate.png (the pointer with a sign of what a drop on
// the node under it does) and zoom_in.png, zoom_out.png (the magnifier of the zoom console's
// buttons). The files are committed beside this program and compiled into the editor; the hot spots
// are in resources/cursors.cpp. Run it again only to change a drawing.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kPixels = 32;
constexpr double kPi = 3.14159265358979;

struct Colour {
  int r, g, b;
};

constexpr Colour kBlack{0, 0, 0}, kWhite{255, 255, 255};
constexpr Colour kNodeFill{255, 248, 220}, kNodeLine{60, 60, 72};
constexpr Colour kLinkLine{30, 90, 200};     // a link arc
constexpr Colour kRelationLine{40, 130, 60};  // a parent and its child
constexpr Colour kCross{210, 30, 30};         // taken away

void Use(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// The pointer, its tip at (0.5, 0.5): black with a white rim, so that it shows on any chart.
void Pointer(cairo_t* cr) {
  cairo_move_to(cr, 0.5, 0.5);
  cairo_line_to(cr, 0.5, 16.5);
  cairo_line_to(cr, 4.5, 12.5);
  cairo_line_to(cr, 7.5, 18.5);
  cairo_line_to(cr, 10, 17.5);
  cairo_line_to(cr, 7.5, 11.5);
  cairo_line_to(cr, 12.5, 11.5);
  cairo_close_path(cr);
  Use(cr, kBlack);
  cairo_fill_preserve(cr);
  Use(cr, kWhite);
  cairo_set_line_width(cr, 1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}

// A node: a small framed title box.
void Node(cairo_t* cr, double x, double y, double width, double height) {
  cairo_rectangle(cr, x + 0.5, y + 0.5, width - 1, height - 1);
  Use(cr, kNodeFill);
  cairo_fill_preserve(cr);
  Use(cr, kNodeLine);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A line with a white rim, so that it stays visible over lines of the chart.
void Connector(cairo_t* cr, double x1, double y1, double x2, double y2, Colour colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  Use(cr, kWhite);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  Use(cr, colour);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A red cross over the middle of the sign: what it shows is taken away.
void Cross(cairo_t* cr, double x, double y) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const double width : {4.0, 2.0}) {
    cairo_move_to(cr, x - 2.5, y - 2.5);
    cairo_line_to(cr, x + 2.5, y + 2.5);
    cairo_move_to(cr, x + 2.5, y - 2.5);
    cairo_line_to(cr, x - 2.5, y + 2.5);
    Use(cr, width > 3 ? kWhite : kCross);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

// Two nodes side by side joined by a link arc: a drop links the dragged node to the one under it.
void Link(cairo_t* cr) {
  Pointer(cr);
  Connector(cr, 18, 25, 26, 25, kLinkLine);
  Node(cr, 12, 21, 7, 8);
  Node(cr, 25, 21, 7, 8);
}

void Unlink(cairo_t* cr) {
  Link(cr);
  Cross(cr, 22, 25);
}

// A parent node above its child, joined by a relation: a drop makes the node under it a parent.
void Relate(cairo_t* cr) {
  Pointer(cr);
  Connector(cr, 23, 18, 23, 25, kRelationLine);
  Node(cr, 16, 12, 15, 7);
  Node(cr, 19, 24, 8, 8);
}

void Unrelate(cairo_t* cr) {
  Relate(cr);
  Cross(cr, 23, 21.5);
}

// The magnifier, its lens centred on (11, 11), with a plus or a minus in it.
void Magnifier(cairo_t* cr, bool plus) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 17, 17);
  cairo_line_to(cr, 27, 27);
  Use(cr, kWhite);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  Use(cr, kBlack);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_arc(cr, 11, 11, 8, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_fill_preserve(cr);
  Use(cr, kWhite);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  Use(cr, kBlack);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, 7, 11);
  cairo_line_to(cr, 15, 11);
  if (plus) {
    cairo_move_to(cr, 11, 7);
    cairo_line_to(cr, 11, 15);
  }
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void ZoomIn(cairo_t* cr) { Magnifier(cr, true); }
void ZoomOut(cairo_t* cr) { Magnifier(cr, false); }

using Drawing = void (*)(cairo_t*);

bool WritePng(Drawing draw, const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPixels, kPixels);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_cursors OUTPUT_FOLDER\n");
    return 2;
  }
  const struct {
    const char* name;
    Drawing draw;
  } cursors[] = {{"link", Link},         {"unlink", Unlink},  {"relate", Relate},
                 {"unrelate", Unrelate}, {"zoom_in", ZoomIn}, {"zoom_out", ZoomOut}};
  for (const auto& cursor : cursors) {
    const std::string path = std::string(argv[1]) + "/" + cursor.name + ".png";
    if (!WritePng(cursor.draw, path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
