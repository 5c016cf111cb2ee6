#include "resources/person_icons.h"

namespace ravelo {

namespace resources {
extern const uint8_t kEmbedded_person_man[];
extern const unsigned kEmbedded_person_man_size;
extern const uint8_t kEmbedded_person_face[];
extern const unsigned kEmbedded_person_face_size;
extern const uint8_t kEmbedded_person_head[];
extern const unsigned kEmbedded_person_head_size;
}  // namespace resources

std::span<const uint8_t> PersonIconSheetPng(int cut) {
  using namespace resources;
  switch (cut) {
    case 0:
      return {kEmbedded_person_man, kEmbedded_person_man_size};
    case 1:
      return {kEmbedded_person_face, kEmbedded_person_face_size};
    case 2:
      return {kEmbedded_person_head, kEmbedded_person_head_size};
    // Any cut outside 0 to 2, negative ones included, gets an empty span.
    default:
      return {};
  }
}

}  // namespace ravelo
