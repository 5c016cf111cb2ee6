/*
 * Turns image files, clipboard pictures and built-in drawings into the pictures kept on diagram
 * objects, and writes pictures back out at a chosen size and format. Loading runs from file bytes
 * through format detection and the BMP and PNG transparency probes to decoded pixels. When no
 * transparent colour is found the pixels are re-encoded as a JPEG; otherwise they are kept as
 * pixels carrying that colour. The SetObject and paste functions call these loaders, size the
 * result, record the transparent colour and default-image number on the object, and hand the
 * picture to SetPicture. The saving functions share EncodeScaled, which tells the user about every
 * failure before returning empty.
 */
#include "output/object_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "model/object_defaults.h"
#include "model/string_table.h"
#include "output/pixel_scaling.h"
#include "platform/codec/document_picture_codec.h"
#include "platform/image_file.h"
#include "resources/builtin_pictures.h"

namespace ravelo {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
// A stored picture wider than this is rescaled to this width on loading, keeping its proportion.
constexpr int kMaxStoredWidth = 200;
// The shown width used when no icon-size callback is given, for loaded pictures wider than it. It
// is also the settings default for built-in pictures.
constexpr int kDefaultDisplayWidth = 35;

// Returns the whole file as bytes. Gives nothing when the file cannot be opened or reading fails,
// and an empty vector for an empty file.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Neither reader checks bounds, so callers must make sure four bytes exist from at onward.
uint32_t Little32(const std::vector<uint8_t>& b, std::size_t at) {
  return uint32_t{b[at]} | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) | (uint32_t{b[at + 3]} << 24);
}

uint32_t Big32(const std::vector<uint8_t>& b, std::size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

// The given reason comes before the fixed text, so callers end it with a line break.
void ShowBitmapInfoError(Messages& messages, const char* what) {
  messages.Show(std::string(what) + "ビットマップファイルの情報取得に失敗しました", MessageIcon::Stop,
                MessageButtons::Ok);
}

// A 32-bit BMP names its transparent colour by the first pixel whose fourth byte is 0 or 0xED.
Colour BmpTransparency(const std::optional<std::vector<uint8_t>>& bytes, Messages& messages) {
  // Each early return gives no transparent colour after telling the user which step failed:
  // missing bytes, a missing BM signature, or a header shorter than 38 bytes, the least needed to
  // read the field at 34.
  if (!bytes) {
    ShowBitmapInfoError(messages, "ファイルオープンエラー\n");
    return kNoColour;
  }
  if (bytes->size() < 2 || (*bytes)[0] != 'B' || (*bytes)[1] != 'M') {
    ShowBitmapInfoError(messages, "形式判別エラー\n");
    return kNoColour;
  }
  if (bytes->size() < 38) {
    ShowBitmapInfoError(messages, "データ読込みエラー\n");
    return kNoColour;
  }
  // Only 32-bit bitmaps are scanned; any other depth has no transparent colour and no message.
  const unsigned bitsPerPixel = (*bytes)[28] | ((*bytes)[29] << 8);
  if (bitsPerPixel != 32) return kNoColour;
  // Pixel data starts at the offset held in the header field at 10. The field at 34 divided by
  // four gives the pixel count, so a header that leaves that field 0 yields no pixels to check.
  const std::size_t start = Little32(*bytes, 10);
  const std::size_t pixels = Little32(*bytes, 34) / 4;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::size_t at = start + i * 4;
    if (at + 4 > bytes->size()) break;  // the header promises more pixels than the file holds
    const uint8_t alpha = (*bytes)[at + 3];
    // Each pixel is stored as blue, green, red, so the bytes are reversed to build the colour.
    if (alpha == 0 || alpha == 0xED) return Rgb((*bytes)[at + 2], (*bytes)[at + 1], (*bytes)[at]);
  }
  return kNoColour;
}

// The data of the first chunk of this type, found by scanning the file for its name.
std::optional<std::pair<std::size_t, std::size_t>> FindChunk(const std::vector<uint8_t>& png, const char* type) {
  // The scan moves one byte at a time, starting just past the signature and the first length
  // field. The first four bytes equal to the type win, wherever they lie, and the chunk length is
  // the big-endian word just before the name.
  for (std::size_t at = 12; at + 4 <= png.size(); ++at) {
    if (std::memcmp(png.data() + at, type, 4) != 0) continue;
    const std::size_t length = Big32(png, at - 4);
    const std::size_t data = at + 4;
    // A chunk whose claimed length runs past the end of the file counts as not found.
    if (data + length > png.size()) return std::nullopt;
    return std::make_pair(data, length);
  }
  return std::nullopt;
}

// The colour a PNG wants behind its transparent pixels: its background chunk, else white, for
// pictures with alpha; the first transparent palette entry for palette pictures.
Colour PngKeyColour(const std::vector<uint8_t>& b) {
  static constexpr uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) return kNoColour;
  const auto header = FindChunk(b, "IHDR");
  if (!header || header->second < 10) return kNoColour;
  // The colour type is the tenth byte of the header chunk's data, as the PNG format lays it out.
  const uint8_t colourType = b[header->first + 9];
  const auto background = FindChunk(b, "bKGD");
  // Colour type 6 is truecolour with alpha. Its background chunk stores red, green and blue as two
  // bytes each, and the low byte of each is used.
  if (colourType == 6) {
    if (!background || background->second < 6) return kWhite;
    return Rgb(b[background->first + 1], b[background->first + 3], b[background->first + 5]);
  }
  // Type 4 is greyscale with alpha; the low byte of its single background sample is used.
  if (colourType == 4) {
    if (!background || background->second < 2) return kWhite;
    const uint8_t grey = b[background->first + 1];
    return Rgb(grey, grey, grey);
  }
  // For palette pictures, the first transparency entry below 255 names the palette index. For
  // example, alphas 255, 255, 0 pick palette entry 2 at bytes 6 to 8. An index beyond the palette
  // gives no colour.
  if (colourType == 3) {
    const auto palette = FindChunk(b, "PLTE");
    const auto alphas = FindChunk(b, "tRNS");
    if (!palette || !alphas) return kNoColour;
    for (std::size_t entry = 0; entry < alphas->second; ++entry) {
      if (b[alphas->first + entry] == 255) continue;
      const std::size_t at = palette->first + entry * 3;
      if (entry * 3 + 3 > palette->second) return kNoColour;
      return Rgb(b[at], b[at + 1], b[at + 2]);
    }
  }
  return kNoColour;
}

// A pixel is four bytes in blue, green, red, alpha order. These helpers assume bgra holds width
// times height of them.
uint8_t* PixelAt(Picture& p, std::size_t i) { return p.bgra.data() + i * 4; }
Colour ColourOfPixel(const uint8_t* px) { return Rgb(px[2], px[1], px[0]); }
void PaintPixel(uint8_t* px, Colour c) {
  px[0] = static_cast<uint8_t>(BlueOf(c));
  px[1] = static_cast<uint8_t>(GreenOf(c));
  px[2] = static_cast<uint8_t>(RedOf(c));
}

std::size_t PixelCount(const Picture& p) { return static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height); }

// On screens of fewer than 24 bits a transparent colour must survive the screen's colour
// reduction: it becomes white (or keeps white or black), and colours close to it are moved off it.
Colour AdaptTransparencyToShallowScreen(Picture& p, Colour key) {
  // A key other than white or 0 is replaced by white. Fully transparent pixels are painted white,
  // and opaque pure-white pixels move to (255, 247, 255) so they are not taken as transparent.
  const std::size_t n = PixelCount(p);
  if (key != kWhite && key != 0) {
    for (std::size_t i = 0; i < n; ++i) {
      uint8_t* px = PixelAt(p, i);
      if (px[3] == 0)
        PaintPixel(px, kWhite);
      else if (ColourOfPixel(px) == kWhite)
        PaintPixel(px, Rgb(255, 247, 255));
    }
    return kWhite;
  }
  // With a key of white or 0 the key is kept. Only pixels within 16 of the key in every channel,
  // but not equal to it, are moved off it; for example (250, 245, 241) becomes (255, 247, 255)
  // under a white key.
  for (std::size_t i = 0; i < n; ++i) {
    uint8_t* px = PixelAt(p, i);
    const bool allHigh = px[0] >= 240 && px[1] >= 240 && px[2] >= 240;
    const bool allLow = px[0] < 16 && px[1] < 16 && px[2] < 16;
    if (key == kWhite && allHigh && ColourOfPixel(px) != kWhite) PaintPixel(px, Rgb(255, 247, 255));
    if (key == 0 && allLow && ColourOfPixel(px) != 0) PaintPixel(px, Rgb(0, 8, 0));
  }
  return key;
}

// Blends every pixel onto the key colour, so that only pixels that were transparent show it.
void FlattenAlpha(Picture& p, Colour key) {
  // The key's channels are held in the same blue, green, red order as the pixel bytes.
  const int k[3] = {BlueOf(key), GreenOf(key), RedOf(key)};
  for (std::size_t i = 0; i < PixelCount(p); ++i) {
    uint8_t* px = PixelAt(p, i);
    const int alpha = px[3];
    if (alpha == 0) {
      PaintPixel(px, key);
    } else if (alpha < 255) {
      // Partial alpha is mixed linearly and truncated. Alpha 128 with a key channel of 255 and a
      // pixel channel of 0 gives 127.
      const float a = static_cast<float>(alpha) / 255.0f;
      for (int c = 0; c < 3; ++c)
        px[c] = static_cast<uint8_t>((1.0f - a) * static_cast<float>(k[c]) + a * static_cast<float>(px[c]));
    } else if (ColourOfPixel(px) == key) {
      px[1] = static_cast<uint8_t>(k[1] < 8 ? k[1] + 8 : k[1] - 8);  // opaque pixels never vanish
    }
    // Every pixel leaves opaque, so afterwards only the key colour marks transparency.
    px[3] = 255;
  }
}

// Both helpers encode to file bytes and decode them back into a document picture. BMP is used
// wherever a key colour must stay exact, as JPEG encoding is lossy. JPEG at quality 100 is used
// for pictures without a key colour.
std::unique_ptr<Picture> AsJpeg(const Picture& pixels) {
  ImageEncodeOptions options;
  options.jpegQuality = 100;
  return PictureFromBytes(EncodeImageFile(pixels, ImageFormat::Jpeg, options));
}

std::unique_ptr<Picture> AsBmp(const Picture& pixels) {
  return PictureFromBytes(EncodeImageFile(pixels, ImageFormat::Bmp));
}

// The picture with its pixels: a picture carried only as file bytes is decoded first.
std::optional<Picture> WithPixels(const Picture& picture) {
  // Returns a copy in both cases. Gives nothing when the stored file bytes cannot be decoded.
  if (HasPixelData(picture)) return picture;
  return DecodeImageFile(picture.fileBytes);
}

// Truncates any existing file. The result reflects the stream state after close, so a failed open,
// write or flush gives false, and the user is not told.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

// The picture scaled to width x height and encoded in the format ("jpeg", "bmp", "gif", "png",
// "tiff", any case); with a key colour, the pixels of exactly that colour become fully transparent
// and every other pixel opaque. Empty, after telling the user, when the format is unknown or the
// pixels cannot be prepared.
std::vector<uint8_t> EncodeScaled(const Picture& picture, int width, int height, std::string_view format,
                                  int quality, std::optional<Colour> key, Messages& messages) {
  std::string name(format);
  // Lower-cased byte by byte, so PNG and png pick the same encoder.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  const ImageFormat encoder = ImageFormatOfEncoderName(name);
  std::optional<Picture> source = WithPixels(picture);
  // Every failure here, including an unknown format, is reported with message 30001.
  if (encoder == ImageFormat::Unknown || !source || width < 1 || height < 1 || width > kMaxImageSide ||
      height > kMaxImageSide) {
    ShowResourceMessage(messages, "", kMsgMemoryAllocationFailed, MessageIcon::Stop);
    return {};
  }
  Picture scaled = ScalePixels(*source, width, height);
  if (key) {
    for (std::size_t i = 0; i < PixelCount(scaled); ++i) {
      uint8_t* px = PixelAt(scaled, i);
      // Only an exact match becomes transparent; a pixel one step off the key stays opaque.
      px[3] = ColourOfPixel(px) == *key ? 0 : 255;
    }
  }
  ImageEncodeOptions options;
  // Quality outside 0 to 100 is clamped before being set as the JPEG quality; for example, 150
  // becomes 100.
  options.jpegQuality = std::clamp(quality, 0, 100);
  return EncodeImageFile(scaled, encoder, options);
}

bool SaveScaled(const Picture& picture, int width, int height, const std::string& path, std::string_view format,
                int quality, std::optional<Colour> key, Messages& messages) {
  const std::vector<uint8_t> bytes = EncodeScaled(picture, width, height, format, quality, key, messages);
  // An empty encoding means the user was already told, so only write failures return false without
  // a message.
  return !bytes.empty() && WriteFile(path, bytes);
}

}  // namespace

std::string ImageTypeOfPath(std::string_view path, Messages& messages) {
  // The extension is whatever follows the last dot. Without a dot it is empty and so maps to no
  // type.
  const std::size_t dot = path.rfind('.');
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  const std::string_view type = ImageFormatName(ImageFormatOfExtension(extension));
  // An empty type name means the format cannot be set, and the user is told before the empty
  // string is returned.
  if (type.empty())
    messages.Show("このファイルタイプはセットできません", MessageIcon::Information, MessageButtons::Ok);
  return std::string(type);
}

std::string AcceptedPictureType(std::string_view path, Messages& messages) {
  std::string type = ImageTypeOfPath(path, messages);
  // Shows a second message after ImageTypeOfPath's own, so a rejected path shows two messages in a
  // row.
  if (type.empty()) messages.Show("イメージファイル以外は処理できません", MessageIcon::Information, MessageButtons::Ok);
  return type;
}

std::unique_ptr<Picture> PictureFromBytes(std::span<const uint8_t> bytes) {
  // A fresh budget is used for every call, so no limit is shared between decodes.
  PictureBudget budget;
  return DocumentPictureCodec().Decode(bytes, budget);
}

std::vector<uint8_t> PictureToBytes(const Picture& picture) { return DocumentPictureCodec().Encode(picture); }

PictureSize PictureSizePixels(const Picture& picture) { return {picture.width, picture.height}; }

// The buffer is moved in as given, four bytes per pixel in the blue, green, red, alpha order the
// helpers in this file read.
std::unique_ptr<Picture> PictureFromPixels(int width, int height, std::vector<uint8_t> bgra) {
  auto picture = std::make_unique<Picture>();
  picture->width = width;
  picture->height = height;
  picture->bgra = std::move(bgra);
  return picture;
}

LoadedPicture LoadPictureFile(const std::string& path, std::string_view type, Messages& messages, int displayBits) {
  return LoadPictureBytes(ReadWholeFile(path), type, messages, displayBits);
}

LoadedPicture LoadPictureBytes(const std::optional<std::vector<uint8_t>>& bytes, std::string_view type,
                               Messages& messages, int displayBits) {
  LoadedPicture result;
  // Kept as its file bytes only when it really is a JPEG (or a BMP); any other format named .jpg is
  // decoded below like its own kind, so that its transparency is found.
  const ImageFormat format = bytes ? DetectImageFormat(*bytes) : ImageFormat::Unknown;
  if (type == "jpeg" && (format == ImageFormat::Jpeg || format == ImageFormat::Bmp)) {
    result.picture = PictureFromBytes(*bytes);
    // If the codec rejects the bytes, loading falls through to full decoding below.
    if (result.picture) {
      result.size = PictureSizePixels(*result.picture);
      return result;
    }
  }
  // The BMP probe reports its own failures, including a missing file. Decoding below then fails
  // without a further message.
  if (type == "bmp") result.transparency = BmpTransparency(bytes, messages);
  const Colour pngKey = type == "png" && bytes ? PngKeyColour(*bytes) : kNoColour;

  std::optional<Picture> pixels = bytes ? DecodeImageFile(*bytes) : std::nullopt;
  if (!pixels) return result;  // no picture; a BMP's colour found above is dropped with it
  // The file bytes are dropped, so the picture is carried as pixels from here on.
  pixels->fileBytes.clear();

  if (type != "bmp") {
    // For types other than BMP, the colour of the first fully transparent pixel becomes the
    // transparent colour.
    for (std::size_t i = 0; i < PixelCount(*pixels); ++i) {
      const uint8_t* px = PixelAt(*pixels, i);
      if (px[3] != 0) continue;
      result.transparency = ColourOfPixel(px);
      break;
    }
    // When a PNG names a different background colour, every fully transparent pixel is repainted
    // with it and that colour is used instead.
    if (result.transparency != kNoColour && pngKey != kNoColour && pngKey != result.transparency) {
      for (std::size_t i = 0; i < PixelCount(*pixels); ++i)
        if (PixelAt(*pixels, i)[3] == 0) PaintPixel(PixelAt(*pixels, i), pngKey);
      result.transparency = pngKey;
    }
    // The colour is adapted only when the caller reports a display depth under 24 bits.
    if (result.transparency != kNoColour && displayBits < 24)
      result.transparency = AdaptTransparencyToShallowScreen(*pixels, result.transparency);
  }

  // Without a transparent colour the picture is stored as a JPEG. With one, non-BMP pixels are
  // flattened onto it and kept as pixels, while BMP pixels are kept as decoded.
  if (result.transparency == kNoColour) {
    result.picture = AsJpeg(*pixels);
  } else {
    if (type != "bmp") FlattenAlpha(*pixels, result.transparency);
    result.picture = std::make_unique<Picture>(std::move(*pixels));
  }
  if (result.picture) result.size = PictureSizePixels(*result.picture);
  return result;
}

bool SaveBitmapAsFile(const Picture& picture, int width, int height, const std::string& path,
                      std::string_view format, int quality, Messages& messages) {
  return SaveScaled(picture, width, height, path, format, quality, std::nullopt, messages);
}

bool SaveBitmapWithKeyColour(const Picture& picture, int width, int height, const std::string& path,
                             std::string_view format, Colour key, Messages& messages) {
  return SaveScaled(picture, width, height, path, format, 100, key, messages);
}

std::vector<uint8_t> EncodeBitmapWithKeyColour(const Picture& picture, int width, int height,
                                               std::string_view format, Colour key, Messages& messages) {
  return EncodeScaled(picture, width, height, format, 100, key, messages);
}

bool SetObjectPictureFromFile(Diagram& diagram, int index, const std::string& path, std::string_view type,
                              const PictureServices& services) {
  return SetObjectPictureFromBytes(diagram, index, ReadWholeFile(path), type, services);
}

bool SetObjectPictureFromBytes(Diagram& diagram, int index, const std::optional<std::vector<uint8_t>>& bytes,
                               std::string_view type, const PictureServices& services) {
  // The old picture and default-image number are cleared first, so a failed load leaves the object
  // with no picture.
  SetPicture(diagram, index, nullptr);
  DiagramObject& o = diagram.object(index);
  o.DefImage = 0;
  LoadedPicture loaded = LoadPictureBytes(bytes, type, services.messages, services.displayBits);
  if (!loaded.picture) return false;

  o.TransColor = loaded.transparency;
  if (o.TransColor != kNoColour) o.ImgFutosa = 0;
  PictureSize size = loaded.size;
  // Wider pictures are fitted to 200 pixels wide, keeping the proportion: 400 x 300 becomes 200 x
  // 150, and the height never drops below 1.
  if (size.width > kMaxStoredWidth) {
    const int height = static_cast<int>(static_cast<float>(size.height) * 200.0f / static_cast<float>(size.width));
    std::optional<Picture> source = WithPixels(*loaded.picture);
    std::unique_ptr<Picture> fitted;
    if (source) {
      const Picture scaled = ScalePixels(*source, kMaxStoredWidth, std::max(height, 1));
      fitted = o.TransColor != kNoColour ? AsBmp(scaled) : AsJpeg(scaled);
    }
    if (fitted) {
      loaded.picture = std::move(fitted);
      size = PictureSizePixels(*loaded.picture);
    } else {
      // If fitting fails, the user is told, but the unfitted picture is still stored and true is
      // returned.
      ShowResourceMessage(services.messages, "", kMsgMemoryAllocationFailed, MessageIcon::Stop);
    }
  }

  PictureSize shown = size;
  // A personIconSize callback decides the shown size outright. Otherwise, widths over 35 are
  // reduced proportionally and truncated; for example, 200 x 150 is shown as 35 x 26.
  if (services.personIconSize) {
    shown = services.personIconSize(size);
  } else if (shown.width > kDefaultDisplayWidth) {
    shown.height = static_cast<int>(static_cast<float>(shown.height) / static_cast<float>(shown.width) *
                                    static_cast<float>(kDefaultDisplayWidth));
    shown.width = kDefaultDisplayWidth;
  }
  // Every entry of ImageW and ImageH gets the same size.
  std::fill(std::begin(o.ImageW), std::end(o.ImageW), shown.width);
  std::fill(std::begin(o.ImageH), std::end(o.ImageH), shown.height);
  SetPicture(diagram, index, std::move(loaded.picture));
  return true;
}

bool SetObjectBuiltInPicture(Diagram& diagram, int index, int number, const PictureServices& services) {
  // The snapshot is taken before anything changes, so it holds the previous picture even if
  // loading then fails.
  if (services.takeSnapshot) services.takeSnapshot();
  SetPicture(diagram, index, nullptr);
  DiagramObject& o = diagram.object(index);
  o.DefImage = 0;
  std::optional<Picture> drawing = DecodeImageFile(BuiltInPicturePng(number));
  std::unique_ptr<Picture> picture = drawing ? AsBmp(*drawing) : nullptr;
  if (!picture) {
    services.messages.Show("イメージの読込みに失敗しました", MessageIcon::Information, MessageButtons::Ok);
    return false;
  }
  // Built-in drawings use white as their transparent colour and clear the outline colour, width
  // and style.
  o.TransColor = kWhite;
  o.refImgLine = kNoColour;
  o.ImgFutosa = 0;
  o.ImgLineStyle = 0;
  // The shown size is read from the settings section of the object's defaults, 35 when absent. It
  // is used for both width and height, so built-in pictures show square.
  const int shown = services.settings.ReadInt(DefaultsSectionOf(o), "ImageW", kDefaultDisplayWidth);
  std::fill(std::begin(o.ImageW), std::end(o.ImageW), shown);
  std::fill(std::begin(o.ImageH), std::end(o.ImageH), shown);
  // DefImage is set only after the picture has loaded, so a failure leaves it 0.
  o.DefImage = number;
  SetPicture(diagram, index, std::move(picture));
  return true;
}

namespace {

constexpr std::string_view kClipboardPictureFailed = "クリップボードからのイメージ取得に失敗しました";

void TellClipboardFailure(const char* failure, Messages& messages) {
  messages.Show(std::string(failure) + std::string(kClipboardPictureFailed), MessageIcon::Stop, MessageButtons::Ok);
}

// The clipboard's picture as pixels; nothing, after telling the user why, when it gave none.
std::optional<Picture> ReadClipboardPixels(Clipboard& clipboard, Messages& messages) {
  // Every result other than Done is told to the user with its own reason, followed by the common
  // text.
  ClipboardPicture read = clipboard.ReadPicture();
  switch (read.result) {
    case ClipboardRead::CannotOpen:
      TellClipboardFailure("クリップボードオープンエラー\n", messages);
      return std::nullopt;
    case ClipboardRead::NoBitmap:
      TellClipboardFailure("クリップボードからの取得エラー\n", messages);
      return std::nullopt;
    case ClipboardRead::CannotConvert:
      TellClipboardFailure("DIBへの変換エラー\n", messages);
      return std::nullopt;
    case ClipboardRead::Done:
      break;
  }
  return std::move(read.pixels);
}

}  // namespace

bool PasteClipboardPicture(Diagram& diagram, Clipboard& clipboard, const std::function<void()>& takeSnapshot,
                           Messages& messages) {
  const std::optional<Picture> pixels = ReadClipboardPixels(clipboard, messages);
  if (!pixels) return false;
  ImageEncodeOptions options;
  options.jpegQuality = 100;
  // Encoded once before the snapshot, so a failed encoding leaves both the diagram and the
  // snapshots untouched.
  const std::vector<uint8_t> jpeg = EncodeImageFile(*pixels, ImageFormat::Jpeg, options);
  if (jpeg.empty()) {
    TellClipboardFailure("セーブエラー\n", messages);
    return false;
  }
  if (takeSnapshot) takeSnapshot();
  // Each selected object gets its own picture decoded from the same JPEG bytes. With nothing
  // selected, a snapshot is still taken and true is returned.
  for (int i = 0; i < diagram.count(); ++i) {
    if (!diagram.state(i).Selected) continue;
    DiagramObject& o = diagram.object(i);
    o.DefImage = 0;
    o.TransColor = kNoColour;  // a photo-like JPEG has no transparent colour
    SetPicture(diagram, i, PictureFromBytes(jpeg));
  }
  return true;
}

bool WriteClipboardBitmap(Clipboard& clipboard, const std::string& path, std::string_view format,
                          Messages& messages) {
  const std::optional<Picture> pixels = ReadClipboardPixels(clipboard, messages);
  if (!pixels) return false;
  // Saved at the clipboard picture's own size with quality 100. When encoding fails, its own
  // message is shown before the save-error message.
  if (SaveBitmapAsFile(*pixels, pixels->width, pixels->height, path, format, 100, messages)) return true;
  TellClipboardFailure("セーブエラー\n", messages);
  return false;
}

void DuplicatePicture(Diagram& diagram, int index) {
  const Picture* original = diagram.table.pictures[static_cast<std::size_t>(index)].get();
  if (original == nullptr) return;
  std::unique_ptr<Picture> copy;
  // A picture without a transparent colour is copied through its codec bytes. One with a
  // transparent colour is re-encoded from pixels as a BMP so the key stays exact. If neither copy
  // succeeds, the object is left with no picture.
  if (diagram.object(index).TransColor == kNoColour) {
    copy = PictureFromBytes(PictureToBytes(*original));
  } else if (std::optional<Picture> pixels = WithPixels(*original)) {
    copy = AsBmp(*pixels);
  }
  SetPicture(diagram, index, std::move(copy));
}

}  // namespace ravelo
