// Turns the picture data stored in a document into a picture and back.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "platform/picture.h"
#include "platform/picture_budget.h"

namespace ravelo {

class PictureCodec {
 public:
  virtual ~PictureCodec() = default;
  // The picture held in a complete picture file, or null when the bytes do not decode or its pixels do
  // not fit the budget.
  virtual std::unique_ptr<Picture> Decode(std::span<const uint8_t> fileBytes,
                                          PictureBudget& budget) const = 0;

  struct Decoded {
    std::unique_ptr<Picture> picture;  // null as Decode gives it
    bool outOfMemory = false;          // the memory could not hold it
  };
  // The pictures of several files, each as Decode gives it, taken from the budget in the order of the
  // files whatever order they are decoded in. One after the other here; a codec may decode them side
  // by side.
  virtual std::vector<Decoded> DecodeAll(std::span<const std::span<const uint8_t>> files,
                                         PictureBudget& budget) const {
    std::vector<Decoded> decoded(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) decoded[i] = DecodeCatching(files[i], budget);
    return decoded;
  }
  // The picture as a complete picture file; empty when it cannot be serialised.
  virtual std::vector<uint8_t> Encode(const Picture& picture) const = 0;

 protected:
  Decoded DecodeCatching(std::span<const uint8_t> file, PictureBudget& budget) const {
    try {
      return {Decode(file, budget), false};
    } catch (const std::bad_alloc&) {
      return {nullptr, true};
    }
  }
};

// Carries picture data as opaque bytes: what is read is written back unchanged.
class OpaquePictureCodec final : public PictureCodec {
 public:
  std::unique_ptr<Picture> Decode(std::span<const uint8_t> fileBytes, PictureBudget&) const override {
    if (fileBytes.empty()) return nullptr;
    auto picture = std::make_unique<Picture>();
    picture->fileBytes.assign(fileBytes.begin(), fileBytes.end());
    return picture;
  }
  std::vector<uint8_t> Encode(const Picture& picture) const override { return picture.fileBytes; }
};

}  // namespace ravelo
