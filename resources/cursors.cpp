/*
 * Maps each cursor drawing to its PNG bytes, compiled in as the extern arrays below with their
 * byte counts, and to the pixel the cursor acts at.
 */
#include "resources/cursors.h"

namespace ravelo {

namespace resources {
extern const uint8_t kEmbedded_link[];
extern const unsigned kEmbedded_link_size;
extern const uint8_t kEmbedded_unlink[];
extern const unsigned kEmbedded_unlink_size;
extern const uint8_t kEmbedded_relate[];
extern const unsigned kEmbedded_relate_size;
extern const uint8_t kEmbedded_unrelate[];
extern const unsigned kEmbedded_unrelate_size;
extern const uint8_t kEmbedded_zoom_in[];
extern const unsigned kEmbedded_zoom_in_size;
extern const uint8_t kEmbedded_zoom_out[];
extern const unsigned kEmbedded_zoom_out_size;
}  // namespace resources

CursorPicture CursorPictureOf(CursorDrawing drawing) {
  using namespace resources;
  // The pointers act at their tip, the magnifiers at the middle of the lens.
  switch (drawing) {
    case CursorDrawing::Link:
      // The pointer's tip is drawn at (0.5, 0.5), so its hot spot is pixel (0, 0).
      return {{kEmbedded_link, kEmbedded_link_size}, 0, 0};
    case CursorDrawing::Unlink:
      return {{kEmbedded_unlink, kEmbedded_unlink_size}, 0, 0};
    case CursorDrawing::Relate:
      return {{kEmbedded_relate, kEmbedded_relate_size}, 0, 0};
    case CursorDrawing::Unrelate:
      return {{kEmbedded_unrelate, kEmbedded_unrelate_size}, 0, 0};
    case CursorDrawing::ZoomIn:
      // The lens is drawn centred on (11, 11), so the magnifiers act there.
      return {{kEmbedded_zoom_in, kEmbedded_zoom_in_size}, 11, 11};
    case CursorDrawing::ZoomOut:
      return {{kEmbedded_zoom_out, kEmbedded_zoom_out_size}, 11, 11};
  }
  // Reached only for a value outside the six enumerators: an empty span with hot spot (0, 0).
  return {};
}

}  // namespace ravelo
