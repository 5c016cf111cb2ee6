// Draws the person pictograms of the 人物アイコン tab: for each of the three cuts (upper body 90 x 145,
// shoulders 92 x 92, neck 80 x 94) one drawing per option on white, laid out as a sheet of 8 columns
// and 7 rows in option order (the options 5, 11, ..., 47 have no drawing and stay white):
//   draw_person_icons OUTPUT_FOLDER
// writes person_man.png, person_face.png and person_head.png. The sheets are committed beside this
// program and compiled into the editor; run it again only to change a drawing.
//
// The drawings are made for the editor's recolouring, which lifts every colour channel of a pixel
// towards the colour chosen and leaves pure white (transparent), black and channels at 0 alone: the
// person is drawn in greys (dark clothes and hair, a lighter face) so that it takes the colour, while
// outlines and features are black and the marks use full channels, so that they keep their colour.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kColumns = 8;
constexpr int kRows = 7;

// The greys of one person: the one in front, and the lighter people behind (複数).
struct Tones {
  int body;
  int skin;
  int hair;
  int hat;
};
constexpr Tones kFront{52, 150, 26, 40};
constexpr Tones kBehind{112, 196, 80, 96};
constexpr int kLight = 238;  // lenses and light fills: never pure white, which is transparent

enum class Body { UpperBody, Shoulders, Neck };

struct Cut {
  const char* file;
  int width, height;
  Body body;
  double cx, cy, rx, ry;               // the head: centre and radii
  double chestX, chestY, chestSize;    // where a badge sits on the body
  double cornerX, cornerY, cornerSize; // the free corner beside the head
};

constexpr Cut kCuts[] = {
    {"person_man.png", 90, 145, Body::UpperBody, 45, 38, 20, 22.5, 61, 108, 30, 76, 15, 26},
    {"person_face.png", 92, 92, Body::Shoulders, 46, 42, 20.5, 23.5, 72, 76, 26, 77, 15, 26},
    {"person_head.png", 80, 94, Body::Neck, 40, 51, 24, 28, 60, 79, 24, 66, 13, 22},
};

// What sits on the head and the face, or the mark the person carries.
enum class Top { Bald, SidePart, Cap, Beret, Bowler, Long, Perm, Short, Bun, Chinese };
enum class Mark {
  None, Cross, Question, Anonymous, Lock, Check, Arrow, Star, Halo, Crucifix, Target, Mosaic, Asterisk, Several
};

struct Option {
  bool exists = true;
  Top top = Top::Bald;
  bool glasses = false;
  bool moustache = false;  // ちょび髭
  bool kaiser = false;     // カイゼル髭
  Mark mark = Mark::None;
};

// Option index 0..55: the marks 0..4 and 48..55; then rows of six of which the sixth has no drawing:
// bald, 七三分け, cap, beret, bowler (plain, with glasses, moustache, both, Kaiser moustache); then the
// five hair styles, plain and with glasses.
Option OptionOf(int index) {
  Option o;
  if (index < 5) {
    static constexpr Mark kMarks[] = {Mark::Cross, Mark::Question, Mark::Anonymous, Mark::Lock, Mark::Check};
    o.mark = kMarks[index];
    return o;
  }
  if (index >= 48) {
    static constexpr Mark kMarks[] = {Mark::Arrow,  Mark::Star,   Mark::Halo,     Mark::Crucifix,
                                      Mark::Target, Mark::Mosaic, Mark::Asterisk, Mark::Several};
    o.mark = kMarks[index - 48];
    return o;
  }
  const int row = index / 6, column = index % 6;
  if (column == 5) {
    o.exists = false;
    return o;
  }
  if (row <= 5) {
    static constexpr Top kTops[] = {Top::Bald, Top::SidePart, Top::Cap, Top::Beret, Top::Bowler};
    o.top = kTops[column];
    o.glasses = row == 2 || row == 4;
    o.moustache = row == 3 || row == 4;
    o.kaiser = row == 5;
    return o;
  }
  static constexpr Top kHair[] = {Top::Long, Top::Perm, Top::Short, Top::Bun, Top::Chinese};
  o.top = kHair[column];
  o.glasses = row == 7;
  return o;
}

void Grey(cairo_t* cr, int level) { cairo_set_source_rgb(cr, level / 255.0, level / 255.0, level / 255.0); }
void Colour(cairo_t* cr, int r, int g, int b) { cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0); }

// Fills the current path and draws its outline in black.
void FillOutlined(cairo_t* cr, double width) {
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Fills the shapes that path makes as one, outlined in black round the whole of them only: the
// outline is stroked twice as wide first and the fill covers its inner half.
void FillAsOne(cairo_t* cr, double line, int grey, const std::function<void()>& path) {
  path();
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, line * 2);
  cairo_stroke(cr);
  path();
  Grey(cr, grey);
  cairo_fill(cr);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A point on the head's outline scaled by k, at angle a (0 right, clockwise, y down).
struct Head {
  double cx, cy, rx, ry, line;
  double X(double k, double a) const { return cx + k * rx * std::cos(a); }
  double Y(double k, double a) const { return cy + k * ry * std::sin(a); }
};

double Radians(double degrees) { return degrees * kPi / 180; }

// The arc of the head's outline scaled by k from angle a to b (degrees, clockwise).
void HeadArc(cairo_t* cr, const Head& h, double k, double a, double b) {
  cairo_save(cr);
  cairo_translate(cr, h.cx, h.cy);
  cairo_scale(cr, k * h.rx, k * h.ry);
  cairo_arc(cr, 0, 0, 1, Radians(a), Radians(b));
  cairo_restore(cr);
}

// The shape of a torso with rounded shoulders: how far below the chin it starts, how wide it is at
// the shoulders and how far the shoulders round down, and the open collar.
struct Torso {
  double gap, half, drop, collar, neck, vee;
};

// Shoulders and the open collar with the neck in it, from below the chin down to bottom.
void DrawTorso(cairo_t* cr, const Head& h, const Tones& t, const Torso& torso, double bottom) {
  const double cx = h.cx, top = h.cy + h.ry + torso.gap, half = torso.half;
  cairo_move_to(cr, cx - torso.collar - 2, top);
  cairo_curve_to(cr, cx - half * 0.77, top, cx - half, top + torso.drop * 0.2, cx - half, top + torso.drop);
  cairo_line_to(cr, cx - half - 1, bottom);
  cairo_line_to(cr, cx + half + 1, bottom);
  cairo_line_to(cr, cx + half, top + torso.drop);
  cairo_curve_to(cr, cx + half, top + torso.drop * 0.2, cx + half * 0.77, top, cx + torso.collar + 2, top);
  cairo_close_path(cr);
  Grey(cr, t.body);
  FillOutlined(cr, h.line);
  cairo_move_to(cr, cx - torso.neck, h.cy + h.ry - 6);
  cairo_line_to(cr, cx - torso.neck, top);
  cairo_line_to(cr, cx - torso.collar, top);
  cairo_line_to(cr, cx, top + torso.vee);
  cairo_line_to(cr, cx + torso.collar, top);
  cairo_line_to(cr, cx + torso.neck, top);
  cairo_line_to(cr, cx + torso.neck, h.cy + h.ry - 6);
  cairo_close_path(cr);
  Grey(cr, t.skin);
  FillOutlined(cr, h.line);
}

// The body below the head, down to bottom; of a person standing behind, the neck cut shows no body.
void DrawBody(cairo_t* cr, const Cut& cut, const Head& h, const Tones& t, double bottom, bool behind) {
  const double line = h.line;
  const double cx = h.cx;
  if (cut.body == Body::UpperBody) {
    const double top = h.cy + h.ry + 4;
    DrawTorso(cr, h, t, {4, 39, 22, 11, 7, 17}, bottom);
    // the arms along the sides
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, line);
    cairo_move_to(cr, cx - 25, top + 26);
    cairo_curve_to(cr, cx - 26, top + 44, cx - 26, top + 60, cx - 26, bottom);
    cairo_move_to(cr, cx + 25, top + 26);
    cairo_curve_to(cr, cx + 26, top + 44, cx + 26, top + 60, cx + 26, bottom);
    cairo_stroke(cr);
  } else if (cut.body == Body::Shoulders) {
    DrawTorso(cr, h, t, {3, 43, 16, 12, 8, 14}, bottom);
  } else {
    // the neck, and the collar of the shirt at the bottom edge; of a person behind only the head shows
    if (behind) return;
    cairo_move_to(cr, cx - 10, h.cy + h.ry - 8);
    cairo_line_to(cr, cx - 11, bottom);
    cairo_line_to(cr, cx + 11, bottom);
    cairo_line_to(cr, cx + 10, h.cy + h.ry - 8);
    cairo_close_path(cr);
    Grey(cr, t.skin);
    FillOutlined(cr, line);
    cairo_move_to(cr, cx - 34, cut.height + 2);
    cairo_line_to(cr, cx - 27, cut.height - 9);
    cairo_line_to(cr, cx - 11, cut.height - 11);
    cairo_line_to(cr, cx, cut.height - 1);
    cairo_line_to(cr, cx + 11, cut.height - 11);
    cairo_line_to(cr, cx + 27, cut.height - 9);
    cairo_line_to(cr, cx + 34, cut.height + 2);
    cairo_close_path(cr);
    Grey(cr, t.body);
    FillOutlined(cr, line);
  }
}

// Hair that lies behind the head (long hair, the perm's curls).
void DrawHairBehind(cairo_t* cr, const Head& h, Top top, const Tones& t) {
  if (top == Top::Long) {
    // falls behind the face to the shoulders, in a lock on each side of the neck
    const double fall = h.cy + h.ry * 1.4, inner = h.rx * 0.55;
    cairo_move_to(cr, h.X(1.12, Radians(180)), h.Y(1.12, Radians(180)));
    HeadArc(cr, h, 1.12, 180, 360);
    cairo_curve_to(cr, h.cx + h.rx * 1.2, h.cy + h.ry * 0.6, h.cx + h.rx * 1.35, fall - h.ry * 0.3,
                   h.cx + h.rx * 1.28, fall);
    cairo_curve_to(cr, h.cx + h.rx * 1.0, fall + h.ry * 0.08, h.cx + inner * 1.2, fall + h.ry * 0.05,
                   h.cx + inner, fall - h.ry * 0.05);
    cairo_line_to(cr, h.cx + inner, h.cy + h.ry * 0.75);
    cairo_line_to(cr, h.cx - inner, h.cy + h.ry * 0.75);
    cairo_line_to(cr, h.cx - inner, fall - h.ry * 0.05);
    cairo_curve_to(cr, h.cx - inner * 1.2, fall + h.ry * 0.05, h.cx - h.rx * 1.0, fall + h.ry * 0.08,
                   h.cx - h.rx * 1.28, fall);
    cairo_curve_to(cr, h.cx - h.rx * 1.35, fall - h.ry * 0.3, h.cx - h.rx * 1.2, h.cy + h.ry * 0.6,
                   h.X(1.12, Radians(180)), h.Y(1.12, Radians(180)));
    cairo_close_path(cr);
    Grey(cr, t.hair);
    FillOutlined(cr, h.line);
  } else if (top == Top::Perm) {
    // curls around the head from ear to ear: outlined together, then filled, so that only the
    // outline of the whole shows
    const double curl = h.rx * 0.34;
    FillAsOne(cr, h.line, t.hair, [&] {
      for (double a = 150; a <= 390; a += 20) Ellipse(cr, h.X(1.02, Radians(a)), h.Y(0.98, Radians(a)), curl, curl);
      for (double a : {130.0, 50.0}) Ellipse(cr, h.X(0.98, Radians(a)), h.Y(0.95, Radians(a)), curl, curl);
    });
  } else if (top == Top::Chinese) {
    for (int side : {-1, 1}) {
      Ellipse(cr, h.cx + side * h.rx * 0.8, h.cy - h.ry * 0.82, h.rx * 0.36, h.rx * 0.36);
      Grey(cr, t.hair);
      FillOutlined(cr, h.line);
    }
  } else if (top == Top::Bun) {
    Ellipse(cr, h.cx, h.cy - h.ry * 1.12, h.rx * 0.4, h.rx * 0.36);
    Grey(cr, t.hair);
    FillOutlined(cr, h.line);
  }
}

void DrawEars(cairo_t* cr, const Head& h, const Tones& t) {
  for (int side : {-1, 1}) {
    Ellipse(cr, h.cx + side * h.rx * 0.97, h.cy + h.ry * 0.06, h.rx * 0.17, h.ry * 0.22);
    Grey(cr, t.skin);
    FillOutlined(cr, h.line);
  }
}

void DrawFace(cairo_t* cr, const Head& h, const Tones& t) {
  Ellipse(cr, h.cx, h.cy, h.rx, h.ry);
  Grey(cr, t.skin);
  FillOutlined(cr, h.line);
}

void DrawEyes(cairo_t* cr, const Head& h) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (int side : {-1, 1}) {
    Ellipse(cr, h.cx + side * h.rx * 0.38, h.cy + h.ry * 0.02, h.rx * 0.1, h.ry * 0.13);
    cairo_fill(cr);
  }
}

void DrawMouth(cairo_t* cr, const Head& h) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, std::max(1.3, h.rx * 0.07));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, h.cx - h.rx * 0.22, h.cy + h.ry * 0.52);
  cairo_curve_to(cr, h.cx - h.rx * 0.08, h.cy + h.ry * 0.62, h.cx + h.rx * 0.08, h.cy + h.ry * 0.62,
                 h.cx + h.rx * 0.22, h.cy + h.ry * 0.52);
  cairo_stroke(cr);
}

// Hair in front of the face: the fringe and the hair on top.
void DrawHairFront(cairo_t* cr, const Head& h, Top top, const Tones& t) {
  Grey(cr, t.hair);
  switch (top) {
    case Top::SidePart: {
      // parted at a third from the left, the larger side swept across the forehead
      const double partX = h.cx - h.rx * 0.42;
      cairo_move_to(cr, h.X(1.06, Radians(195)), h.Y(1.06, Radians(195)));
      HeadArc(cr, h, 1.07, 195, 345);
      cairo_line_to(cr, h.cx + h.rx * 0.98, h.cy - h.ry * 0.12);
      cairo_curve_to(cr, h.cx + h.rx * 0.6, h.cy - h.ry * 0.5, h.cx, h.cy - h.ry * 0.42, partX, h.cy - h.ry * 0.66);
      cairo_curve_to(cr, h.cx - h.rx * 0.6, h.cy - h.ry * 0.5, h.cx - h.rx * 0.85, h.cy - h.ry * 0.35,
                     h.cx - h.rx * 1.0, h.cy - h.ry * 0.05);
      cairo_close_path(cr);
      FillOutlined(cr, h.line);
      cairo_set_line_width(cr, h.line);
      cairo_move_to(cr, partX, h.cy - h.ry * 0.66);
      cairo_curve_to(cr, partX + h.rx * 0.05, h.cy - h.ry * 0.85, partX + h.rx * 0.15, h.cy - h.ry * 0.98,
                     partX + h.rx * 0.25, h.cy - h.ry * 1.05);
      cairo_stroke(cr);
      break;
    }
    case Top::Long:
    case Top::Short: {
      // a fringe cut straight above the eyebrows; short hair falls to the jaw
      const double side = top == Top::Short ? 0.5 : 0.35;
      cairo_move_to(cr, h.cx - h.rx * 1.12, h.cy + h.ry * side);
      cairo_line_to(cr, h.X(1.12, Radians(175)), h.Y(1.12, Radians(175)));
      HeadArc(cr, h, 1.1, 175, 365);
      cairo_line_to(cr, h.cx + h.rx * 1.12, h.cy + h.ry * side);
      cairo_line_to(cr, h.cx + h.rx * 0.84, h.cy + h.ry * side);
      cairo_curve_to(cr, h.cx + h.rx * 0.84, h.cy, h.cx + h.rx * 0.8, h.cy - h.ry * 0.3, h.cx + h.rx * 0.62,
                     h.cy - h.ry * 0.36);
      cairo_line_to(cr, h.cx - h.rx * 0.62, h.cy - h.ry * 0.36);
      cairo_curve_to(cr, h.cx - h.rx * 0.8, h.cy - h.ry * 0.3, h.cx - h.rx * 0.84, h.cy, h.cx - h.rx * 0.84,
                     h.cy + h.ry * side);
      cairo_close_path(cr);
      FillOutlined(cr, h.line);
      if (top == Top::Short) {  // the strands of the fringe
        cairo_set_line_width(cr, h.line * 0.8);
        for (double k : {-0.3, 0.05, 0.4}) {
          cairo_move_to(cr, h.cx + h.rx * k, h.cy - h.ry * 0.37);
          cairo_line_to(cr, h.cx + h.rx * (k - 0.12), h.cy - h.ry * 0.7);
        }
        cairo_stroke(cr);
      }
      break;
    }
    case Top::Perm: {
      // small curls along the hairline
      FillAsOne(cr, h.line, t.hair, [&] {
        for (double a = 200; a <= 340; a += 28)
          Ellipse(cr, h.X(0.82, Radians(a)), h.Y(0.8, Radians(a)), h.rx * 0.27, h.rx * 0.27);
      });
      break;
    }
    case Top::Bun:
    case Top::Chinese: {
      // hair drawn back from the forehead (parted in the middle for the Chinese style)
      cairo_move_to(cr, h.X(1.05, Radians(185)), h.Y(1.05, Radians(185)));
      HeadArc(cr, h, 1.06, 185, 355);
      cairo_curve_to(cr, h.cx + h.rx * 0.9, h.cy - h.ry * 0.45, h.cx + h.rx * 0.4, h.cy - h.ry * 0.62, h.cx,
                     h.cy - h.ry * 0.6);
      cairo_curve_to(cr, h.cx - h.rx * 0.4, h.cy - h.ry * 0.62, h.cx - h.rx * 0.9, h.cy - h.ry * 0.45,
                     h.X(1.05, Radians(185)), h.Y(1.05, Radians(185)));
      cairo_close_path(cr);
      FillOutlined(cr, h.line);
      cairo_set_line_width(cr, h.line * 0.8);
      if (top == Top::Chinese) {
        cairo_move_to(cr, h.cx, h.cy - h.ry * 0.6);
        cairo_line_to(cr, h.cx, h.cy - h.ry * 1.04);
        cairo_stroke(cr);
      } else {
        Colour(cr, 255, 0, 0);
        cairo_rectangle(cr, h.cx - h.rx * 0.3, h.cy - h.ry * 0.98, h.rx * 0.6, h.ry * 0.1);
        FillOutlined(cr, h.line * 0.8);
      }
      break;
    }
    default:
      break;
  }
}

// A hat's dome standing on the brim line, as wide as half on each side, its curve drawn out to
// bulge and up to peak (in head radii).
void Crown(cairo_t* cr, const Head& h, const Tones& t, double brim, double half, double bulge, double peak) {
  cairo_move_to(cr, h.cx - h.rx * half, brim);
  cairo_curve_to(cr, h.cx - h.rx * bulge, h.cy - h.ry * peak, h.cx + h.rx * bulge, h.cy - h.ry * peak,
                 h.cx + h.rx * half, brim);
  cairo_close_path(cr);
  Grey(cr, t.hat);
  FillOutlined(cr, h.line);
}

void DrawHat(cairo_t* cr, const Head& h, Top top, const Tones& t) {
  if (top == Top::Cap) {
    // crown over the top of the head, the visor pointing to the left
    const double brim = h.cy - h.ry * 0.32;
    Crown(cr, h, t, brim, 1.06, 1.1, 1.32);
    cairo_set_line_width(cr, h.line * 0.8);
    cairo_move_to(cr, h.cx, h.cy - h.ry * 1.0);
    cairo_curve_to(cr, h.cx - h.rx * 0.2, h.cy - h.ry * 0.8, h.cx - h.rx * 0.25, h.cy - h.ry * 0.55,
                   h.cx - h.rx * 0.25, brim);
    cairo_stroke(cr);
    cairo_move_to(cr, h.cx + h.rx * 0.3, brim);
    cairo_line_to(cr, h.cx - h.rx * 1.75, brim + h.ry * 0.06);
    cairo_curve_to(cr, h.cx - h.rx * 1.9, brim + h.ry * 0.1, h.cx - h.rx * 1.85, brim + h.ry * 0.26,
                   h.cx - h.rx * 1.65, brim + h.ry * 0.24);
    cairo_line_to(cr, h.cx + h.rx * 0.3, brim + h.ry * 0.16);
    cairo_close_path(cr);
    Grey(cr, t.hair);
    FillOutlined(cr, h.line);
    Ellipse(cr, h.cx, h.cy - h.ry * 1.0, h.rx * 0.12, h.rx * 0.08);
    Grey(cr, t.hair);
    FillOutlined(cr, h.line * 0.8);
  } else if (top == Top::Beret) {
    // a soft flat disc leaning to the right, with its stalk on top
    cairo_save(cr);
    cairo_translate(cr, h.cx + h.rx * 0.18, h.cy - h.ry * 0.7);
    cairo_rotate(cr, Radians(-8));
    cairo_move_to(cr, -h.rx * 1.12, h.ry * 0.18);
    cairo_curve_to(cr, -h.rx * 1.45, -h.ry * 0.2, -h.rx * 0.6, -h.ry * 0.58, h.rx * 0.3, -h.ry * 0.5);
    cairo_curve_to(cr, h.rx * 1.2, -h.ry * 0.42, h.rx * 1.6, -h.ry * 0.05, h.rx * 1.3, h.ry * 0.2);
    cairo_curve_to(cr, h.rx * 0.6, h.ry * 0.38, -h.rx * 0.5, h.ry * 0.38, -h.rx * 1.12, h.ry * 0.18);
    cairo_close_path(cr);
    cairo_restore(cr);
    Grey(cr, t.hat);
    FillOutlined(cr, h.line);
    cairo_move_to(cr, h.cx + h.rx * 0.05, h.cy - h.ry * 1.16);
    cairo_line_to(cr, h.cx + h.rx * 0.12, h.cy - h.ry * 1.38);
    cairo_set_line_width(cr, std::max(h.line * 1.8, h.rx * 0.13));
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
  } else if (top == Top::Bowler) {
    // a round crown with a band, on a brim curled up at both ends
    const double brim = h.cy - h.ry * 0.5;
    Crown(cr, h, t, brim, 0.86, 0.92, 1.62);
    cairo_move_to(cr, h.cx - h.rx * 0.88, brim - h.ry * 0.02);
    cairo_line_to(cr, h.cx - h.rx * 0.84, brim - h.ry * 0.2);
    cairo_line_to(cr, h.cx + h.rx * 0.84, brim - h.ry * 0.2);
    cairo_line_to(cr, h.cx + h.rx * 0.88, brim - h.ry * 0.02);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_move_to(cr, h.cx - h.rx * 1.38, brim - h.ry * 0.14);
    cairo_curve_to(cr, h.cx - h.rx * 1.3, brim + h.ry * 0.08, h.cx - h.rx * 0.9, brim + h.ry * 0.1, h.cx,
                   brim + h.ry * 0.1);
    cairo_curve_to(cr, h.cx + h.rx * 0.9, brim + h.ry * 0.1, h.cx + h.rx * 1.3, brim + h.ry * 0.08,
                   h.cx + h.rx * 1.38, brim - h.ry * 0.14);
    cairo_curve_to(cr, h.cx + h.rx * 1.2, brim - h.ry * 0.06, h.cx + h.rx * 0.9, brim - h.ry * 0.04, h.cx,
                   brim - h.ry * 0.04);
    cairo_curve_to(cr, h.cx - h.rx * 0.9, brim - h.ry * 0.04, h.cx - h.rx * 1.2, brim - h.ry * 0.06,
                   h.cx - h.rx * 1.38, brim - h.ry * 0.14);
    cairo_close_path(cr);
    Grey(cr, t.hat);
    FillOutlined(cr, h.line);
  }
}

void DrawGlasses(cairo_t* cr, const Head& h) {
  const double r = h.rx * 0.27, y = h.cy + h.ry * 0.02, frame = std::max(1.8, h.rx * 0.1);
  for (int side : {-1, 1}) {
    Ellipse(cr, h.cx + side * h.rx * 0.4, y, r, r * 0.88);
    Colour(cr, kLight, kLight, kLight);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, frame);
    cairo_stroke(cr);
  }
  DrawEyes(cr, h);
  cairo_set_line_width(cr, frame);
  cairo_move_to(cr, h.cx - h.rx * 0.4 + r, y - r * 0.2);
  cairo_curve_to(cr, h.cx - h.rx * 0.1, y - r * 0.55, h.cx + h.rx * 0.1, y - r * 0.55, h.cx + h.rx * 0.4 - r,
                 y - r * 0.2);
  cairo_move_to(cr, h.cx - h.rx * 0.4 - r, y - r * 0.3);
  cairo_line_to(cr, h.cx - h.rx * 0.98, y - r * 0.5);
  cairo_move_to(cr, h.cx + h.rx * 0.4 + r, y - r * 0.3);
  cairo_line_to(cr, h.cx + h.rx * 0.98, y - r * 0.5);
  cairo_stroke(cr);
}

void DrawMoustache(cairo_t* cr, const Head& h, bool kaiser) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  if (!kaiser) {  // a small brush above the mouth, a little narrower at the top
    const double w = h.rx * 0.62, top = h.cy + h.ry * 0.24, height = h.ry * 0.22;
    cairo_move_to(cr, h.cx - w * 0.4, top);
    cairo_line_to(cr, h.cx + w * 0.4, top);
    cairo_line_to(cr, h.cx + w / 2, top + height);
    cairo_line_to(cr, h.cx - w / 2, top + height);
    cairo_close_path(cr);
    cairo_fill(cr);
    return;
  }
  // thick under the nose, thinning out to pointed ends turned up on the cheeks
  for (int side : {-1, 1}) {
    const auto x = [&](double k) { return h.cx + side * h.rx * k; };
    const auto y = [&](double k) { return h.cy + h.ry * k; };
    cairo_move_to(cr, x(0), y(0.27));
    cairo_curve_to(cr, x(0.3), y(0.2), x(0.62), y(0.3), x(0.76), y(0.12));
    cairo_curve_to(cr, x(0.82), y(0.04), x(0.84), y(-0.06), x(0.8), y(-0.16));
    cairo_curve_to(cr, x(0.96), y(-0.02), x(0.94), y(0.2), x(0.8), y(0.32));
    cairo_curve_to(cr, x(0.64), y(0.46), x(0.3), y(0.46), x(0), y(0.44));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// A mark's path drawn with a black rim: the rim stroked wide, then the fill, then a thin outline.
void Rimmed(cairo_t* cr, double rim, int r, int g, int b) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, rim);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  Colour(cr, r, g, b);
  cairo_fill(cr);
}

// A stroke of colour (r, g, b) with a black rim round it.
void RimmedStroke(cairo_t* cr, double width, double rim, int r, int g, int b,
                  cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND) {
  cairo_set_line_cap(cr, cap);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, width + 2 * rim);
  cairo_stroke_preserve(cr);
  Colour(cr, r, g, b);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void StarPath(cairo_t* cr, double x, double y, double r) {
  for (int k = 0; k < 10; ++k) {
    const double a = Radians(-90 + 36 * k), radius = k % 2 == 0 ? r : r * 0.45;
    if (k == 0)
      cairo_move_to(cr, x + radius * std::cos(a), y + radius * std::sin(a));
    else
      cairo_line_to(cr, x + radius * std::cos(a), y + radius * std::sin(a));
  }
  cairo_close_path(cr);
}

void QuestionPath(cairo_t* cr, double x, double y, double size) {
  // the hook, then the dot; size is the glyph's height
  const double r = size * 0.26;
  cairo_new_path(cr);
  cairo_arc(cr, x, y - size * 0.5 + r, r, Radians(180), Radians(400));
  cairo_curve_to(cr, x + r * 0.3, y - size * 0.02, x, y + size * 0.02, x, y + size * 0.2);
}

void DrawMarkBehind(cairo_t* cr, const Head& h, Mark mark) {
  if (mark != Mark::Halo) return;
  // rays of light round the head
  const double inner = 1.05, outer = 1.5;
  for (int k = 0; k < 14; ++k) {
    const double a = Radians(k * 360.0 / 14), spread = Radians(9);
    cairo_move_to(cr, h.X(inner, a - spread), h.Y(inner, a - spread));
    cairo_line_to(cr, h.X(outer, a), h.Y(outer, a));
    cairo_line_to(cr, h.X(inner, a + spread), h.Y(inner, a + spread));
    cairo_close_path(cr);
  }
  Colour(cr, 255, 160, 0);
  cairo_set_line_width(cr, h.line * 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  Colour(cr, 255, 255, 0);
  cairo_fill(cr);
  Ellipse(cr, h.cx, h.cy, h.rx * 1.16, h.ry * 1.14);
  Colour(cr, 255, 160, 0);
  cairo_stroke_preserve(cr);
  Colour(cr, 255, 255, 0);
  cairo_fill(cr);
}

void DrawMarkOnFace(cairo_t* cr, const Head& h, Mark mark) {
  if (mark == Mark::Anonymous) {  // a black bar over the eyes
    cairo_rectangle(cr, h.cx - h.rx * 1.12, h.cy - h.ry * 0.2, h.rx * 2.24, h.ry * 0.4);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
  } else if (mark == Mark::Mosaic) {  // the face hidden behind coarse blocks
    static constexpr int kShades[] = {96, 200, 128, 224, 150, 80, 190, 112, 170};
    cairo_save(cr);
    Ellipse(cr, h.cx, h.cy, h.rx, h.ry);
    cairo_clip(cr);
    const double cell = h.rx * 0.42;
    int n = 0;
    for (double y = h.cy - h.ry * 0.75; y < h.cy + h.ry * 0.9; y += cell)
      for (double x = h.cx - h.rx * 1.05; x < h.cx + h.rx * 1.05; x += cell, ++n) {
        Grey(cr, kShades[(n * 5 + static_cast<int>(y)) % 9]);
        cairo_rectangle(cr, x, y, cell + 0.5, cell + 0.5);
        cairo_fill(cr);
      }
    cairo_restore(cr);
    Ellipse(cr, h.cx, h.cy, h.rx, h.ry);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, h.line);
    cairo_stroke(cr);
  } else if (mark == Mark::Question) {  // a question mark for a face
    QuestionPath(cr, h.cx, h.cy + h.ry * 0.05, h.ry * 1.2);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, h.rx * 0.28);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Ellipse(cr, h.cx, h.cy + h.ry * 0.55, h.rx * 0.17, h.rx * 0.17);
    cairo_fill(cr);
  }
}

void DrawMark(cairo_t* cr, const Cut& cut, const Head& h, Mark mark) {
  const double line = h.line;
  const double cx = cut.chestX, cy = cut.chestY, cs = cut.chestSize;
  const double kx = cut.cornerX, ky = cut.cornerY, ks = cut.cornerSize;
  switch (mark) {
    case Mark::Cross: {  // a red cross over the whole person
      const double w = cut.width, hgt = cut.height, m = w * 0.14;
      cairo_move_to(cr, m, m);
      cairo_line_to(cr, w - m, hgt - m);
      cairo_move_to(cr, w - m, m);
      cairo_line_to(cr, m, hgt - m);
      RimmedStroke(cr, w * 0.1, line, 255, 0, 0);
      break;
    }
    case Mark::Lock: {  // a padlock on the chest
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy - cs * 0.12, cs * 0.24, Radians(180), Radians(360));
      cairo_line_to(cr, cx + cs * 0.24, cy + cs * 0.05);
      cairo_move_to(cr, cx - cs * 0.24, cy + cs * 0.05);
      cairo_line_to(cr, cx - cs * 0.24, cy - cs * 0.12);
      RimmedStroke(cr, cs * 0.1, line * 0.8, 200, 200, 200);
      cairo_rectangle(cr, cx - cs * 0.4, cy - cs * 0.05, cs * 0.8, cs * 0.55);
      Rimmed(cr, line * 2, 255, 255, 0);
      cairo_set_source_rgb(cr, 0, 0, 0);
      Ellipse(cr, cx, cy + cs * 0.15, cs * 0.08, cs * 0.08);
      cairo_fill(cr);
      cairo_rectangle(cr, cx - cs * 0.035, cy + cs * 0.15, cs * 0.07, cs * 0.2);
      cairo_fill(cr);
      break;
    }
    case Mark::Check: {  // a green tick beside the head
      cairo_move_to(cr, kx - ks * 0.42, ky + ks * 0.02);
      cairo_line_to(cr, kx - ks * 0.1, ky + ks * 0.34);
      cairo_line_to(cr, kx + ks * 0.45, ky - ks * 0.38);
      RimmedStroke(cr, ks * 0.2, line, 0, 200, 0);
      break;
    }
    case Mark::Arrow: {  // an arrow pointing at the head
      const double tipX = h.X(1.08, Radians(-45)), tipY = h.Y(1.08, Radians(-45));
      const double fromX = cut.width - 4.0, fromY = 4;
      const double dx = tipX - fromX, dy = tipY - fromY, length = std::hypot(dx, dy);
      const double ux = dx / length, uy = dy / length, head = ks * 0.62, half = ks * 0.4;
      const double baseX = tipX - ux * head, baseY = tipY - uy * head;
      cairo_move_to(cr, fromX, fromY);
      cairo_line_to(cr, baseX, baseY);
      RimmedStroke(cr, ks * 0.22, line * 0.8, 0, 0, 255);
      cairo_move_to(cr, tipX, tipY);
      cairo_line_to(cr, baseX - uy * half, baseY + ux * half);
      cairo_line_to(cr, baseX + uy * half, baseY - ux * half);
      cairo_close_path(cr);
      Rimmed(cr, line * 1.6, 0, 0, 255);
      break;
    }
    case Mark::Star:  // a yellow star beside the head
      StarPath(cr, kx, ky, ks * 0.55);
      Rimmed(cr, line * 1.8, 255, 255, 0);
      break;
    case Mark::Crucifix: {  // a cross beside the head
      const double arm = ks * 0.16;
      cairo_move_to(cr, kx, ky - ks * 0.5);
      cairo_line_to(cr, kx, ky + ks * 0.55);
      cairo_move_to(cr, kx - ks * 0.32, ky - ks * 0.18);
      cairo_line_to(cr, kx + ks * 0.32, ky - ks * 0.18);
      RimmedStroke(cr, arm, line, kLight, kLight, kLight, CAIRO_LINE_CAP_SQUARE);
      break;
    }
    case Mark::Target: {  // a target on the chest
      const int fills[] = {255, kLight, 255, kLight};
      for (int ring = 0; ring < 4; ++ring) {
        const double r = cs * 0.5 * (1 - ring * 0.24);
        Ellipse(cr, cx, cy, r, r);
        if (fills[ring] == 255)
          Colour(cr, 255, 0, 0);
        else
          Colour(cr, kLight, kLight, kLight);
        FillOutlined(cr, line * 0.8);
      }
      break;
    }
    case Mark::Asterisk: {  // the reference mark ※ on a light badge
      Ellipse(cr, cx, cy, cs * 0.5, cs * 0.5);
      Colour(cr, kLight, kLight, kLight);
      FillOutlined(cr, line);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_set_line_width(cr, cs * 0.09);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      const double d = cs * 0.24;
      cairo_move_to(cr, cx - d, cy - d);
      cairo_line_to(cr, cx + d, cy + d);
      cairo_move_to(cr, cx + d, cy - d);
      cairo_line_to(cr, cx - d, cy + d);
      cairo_stroke(cr);
      for (const auto& [ox, oy] : {std::pair{0.0, -1.0}, {0.0, 1.0}, {-1.0, 0.0}, {1.0, 0.0}}) {
        Ellipse(cr, cx + ox * cs * 0.3, cy + oy * cs * 0.3, cs * 0.065, cs * 0.065);
        cairo_fill(cr);
      }
      break;
    }
    default:
      break;
  }
}

// A person of the cut; one standing behind another is drawn smaller, and its body goes on below the
// picture's bottom edge.
void DrawPerson(cairo_t* cr, const Cut& cut, const Head& h, const Option& o, const Tones& t, bool behind) {
  DrawMarkBehind(cr, h, o.mark);
  DrawBody(cr, cut, h, t, behind ? 2.0 * cut.height : cut.height + 2.0, behind);
  DrawHairBehind(cr, h, o.top, t);
  DrawEars(cr, h, t);
  DrawFace(cr, h, t);
  const bool faceHidden = o.mark == Mark::Question || o.mark == Mark::Mosaic;
  if (!faceHidden && !o.glasses) DrawEyes(cr, h);
  if (!faceHidden) DrawMouth(cr, h);
  DrawHairFront(cr, h, o.top, t);
  if (o.glasses) DrawGlasses(cr, h);
  if (o.moustache || o.kaiser) DrawMoustache(cr, h, o.kaiser);
  DrawHat(cr, h, o.top, t);
  DrawMarkOnFace(cr, h, o.mark);
}

void DrawOption(cairo_t* cr, const Cut& cut, int index) {
  const Option o = OptionOf(index);
  if (!o.exists) return;
  const Head front{cut.cx, cut.cy, cut.rx, cut.ry, 1.6};
  if (o.mark == Mark::Several) {
    // two people behind, smaller and lighter, to the left and the right
    for (int side : {-1, 1}) {
      cairo_save(cr);
      const double shift = cut.width * 0.27 * side;
      cairo_translate(cr, cut.cx + shift, cut.cy - cut.ry * 0.45);
      cairo_scale(cr, 0.78, 0.78);
      cairo_translate(cr, -cut.cx, -cut.cy);
      const Head behind{cut.cx, cut.cy, cut.rx, cut.ry, 1.6 / 0.78};
      Option plain;
      plain.top = side < 0 ? Top::Short : Top::SidePart;
      DrawPerson(cr, cut, behind, plain, kBehind, true);
      cairo_restore(cr);
    }
  }
  DrawPerson(cr, cut, front, o, kFront, false);
  DrawMark(cr, cut, front, o.mark);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_person_icons OUTPUT_FOLDER\n");
    return 2;
  }
  for (const Cut& cut : kCuts) {
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cut.width * kColumns, cut.height * kRows);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (int index = 0; index < kColumns * kRows; ++index) {
      cairo_save(cr);
      cairo_rectangle(cr, (index % kColumns) * cut.width, (index / kColumns) * cut.height, cut.width, cut.height);
      cairo_clip(cr);
      cairo_translate(cr, (index % kColumns) * cut.width, (index / kColumns) * cut.height);
      DrawOption(cr, cut, index);
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    const std::string path = std::string(argv[1]) + "/" + cut.file;
    const bool written = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!written) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
