#include "platform/codec/document_picture_codec.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

#include "platform/codec/bmp_codec.h"
#include "platform/image_file.h"

namespace ravelo {

std::unique_ptr<Picture> DocumentPictureCodec::Decode(std::span<const uint8_t> fileBytes,
                                                      PictureBudget& budget) const {
  std::optional<Picture> decoded = DecodeImageFile(fileBytes, budget);
  if (!decoded) return nullptr;
  auto picture = std::make_unique<Picture>(std::move(*decoded));
  picture->fileBytes.assign(fileBytes.begin(), fileBytes.end());
  return picture;
}

std::vector<PictureCodec::Decoded> DocumentPictureCodec::DecodeAll(std::span<const std::span<const uint8_t>> files,
                                                                   PictureBudget& budget) const {
  // Which pictures the budget grants, in the order of the files, as decoding them one after the other
  // would have found: a decoder that reaches its request for pixels asks a spent budget, and the same
  // request goes to the real one.
  std::vector<char> granted(files.size(), 0);
  for (std::size_t i = 0; i < files.size(); ++i) {
    PictureBudget probe = PictureBudget::Spent();
    DecodeImageFile(files[i], probe);
    const PictureBudget::Asked asked = probe.lastAsked();
    granted[i] = probe.refused() && budget.Take(asked.width, asked.height);
  }

  std::vector<Decoded> decoded(files.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      if (!granted[i]) continue;
      PictureBudget share;  // the picture's pixels are already counted in the document's budget
      try {
        decoded[i] = DecodeCatching(files[i], share);
      } catch (const std::exception&) {
        decoded[i] = {};  // a decoder fault leaves this picture out, as a damaged file would
      }
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> helpers;
  try {
    for (unsigned k = 1; k < cores && k < files.size(); ++k) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // fewer helpers than cores: the work is shared among those there are
  }
  work();
  return decoded;
}

std::vector<uint8_t> DocumentPictureCodec::Encode(const Picture& picture) const {
  if (!picture.fileBytes.empty()) return picture.fileBytes;
  return EncodeImageFile(picture, ImageFormat::Bmp);
}

}  // namespace ravelo
