/*
 * Wraps one Cairo image the chart is painted on: a Canvas holds a context and a CairoSurface on it
 * for the buffer's whole life, Draw sets that context to the scroll translation before each
 * drawing, and CopyFrom and CopyTo move rectangles of image pixels to another buffer or a window.
 * Each drawing is flushed after it, and every method does nothing when the image could not be
 * made.
 */
#include "platform/wx/back_buffer.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>

#include "platform/cairo/cairo_surface.h"

namespace ravelo {

struct BackBuffer::Canvas {
  explicit Canvas(const CairoSurface& image)
      : context(cairo_create(image.Target())), surface(context, image.Caps()) {}
  ~Canvas() = default;  // the surface lets go of the context before the context goes
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  struct Context {
    explicit Context(cairo_t* cr) : cr(cr) {}
    ~Context() { cairo_destroy(cr); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    operator cairo_t*() const { return cr; }
    cairo_t* cr;
  };
  // Declared before surface, so it is built first and can be handed to the surface.
  Context context;
  CairoSurface surface;
};

BackBuffer::BackBuffer(int width, int height)
    : image_(CairoSurface::CreateImage(std::max(width, 1), std::max(height, 1))) {
  if (image_) canvas_ = std::make_unique<Canvas>(*image_);
}

BackBuffer::~BackBuffer() = default;

void BackBuffer::Draw(Point origin, const std::function<void(Surface&)>& draw, const Rect& area) {
  if (!canvas_) return;
  cairo_t* cr = canvas_->context;
  cairo_save(cr);
  // Identity first, so the clip is in image pixels and translations do not pile up across paints;
  // save and restore keep the clip from outliving the call.
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, area.left, area.top, area.right - area.left, area.bottom - area.top);
  cairo_clip(cr);
  cairo_translate(cr, -origin.X, -origin.Y);
  draw(canvas_->surface);
  cairo_restore(cr);
  cairo_surface_flush(image_->Target());
}

void BackBuffer::Draw(Point origin, const std::function<void(Surface&)>& draw) {
  if (!canvas_) return;
  // With no save or restore here, the translation stays on the context until the next Draw resets
  // it.
  cairo_identity_matrix(canvas_->context);
  cairo_translate(canvas_->context, -origin.X, -origin.Y);
  draw(canvas_->surface);
  cairo_surface_flush(image_->Target());
}

void BackBuffer::CopyFrom(const BackBuffer& other, const Rect& area) {
  if (!canvas_ || !other.image_) return;
  cairo_t* cr = canvas_->context;
  cairo_surface_flush(other.image_->Target());
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, area.left, area.top, area.right - area.left, area.bottom - area.top);
  cairo_clip(cr);
  cairo_set_source_surface(cr, other.image_->Target(), 0, 0);
  // SOURCE replaces the pixels, alpha included, instead of blending; the source at 0,0 keeps each
  // pixel in place.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
}

void BackBuffer::CopyTo(wxDC& dc, const Rect& area) {
  if (!image_) return;
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
  auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (cr == nullptr) return;
  cairo_surface_t* image = image_->Target();
  // An area reaching 900 on an image 800 wide is copied only up to 800.
  const int right = std::min(area.right, cairo_image_surface_get_width(image));
  const int bottom = std::min(area.bottom, cairo_image_surface_get_height(image));
  if (right <= area.left || bottom <= area.top) return;
  cairo_save(cr);
  cairo_rectangle(cr, area.left, area.top, right - area.left, bottom - area.top);
  cairo_clip(cr);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace ravelo
