#include "model/body_io.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/string_table.h"

namespace ravelo {

namespace {

constexpr char kMagic[kMagicBytes + 1] = "RVL001    ";

// Bytes left between the read position and the end of the stream; a stream that cannot tell
// (not seekable) reports none, so nothing is allocated on a length it cannot check.
std::streamoff RemainingBytes(std::istream& in) {
  const std::streampos here = in.tellg();
  if (here == std::streampos(-1)) return 0;
  in.seekg(0, std::ios::end);
  const std::streampos end = in.tellg();
  in.seekg(here);
  return end == std::streampos(-1) ? 0 : end - here;
}

void FinishProgress(Progress& progress, int last) {
  progress.SetPosition(last);
  progress.Pause(100);
  progress.SetPosition(0);
}

}  // namespace

bool WriteImageBlob(std::ostream& out, const Picture& picture, const BodyServices& services) {
  const std::vector<uint8_t> data = services.codec.Encode(picture);
  if (data.empty()) return false;
  if (data.size() > std::numeric_limits<uint32_t>::max()) {
    ShowResourceMessage(services.messages, "", kMsgSizeTooLarge, MessageIcon::Stop);
    return false;
  }
  const auto size = static_cast<uint32_t>(data.size());
  const char length[4] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                          static_cast<char>(size >> 8), static_cast<char>(size)};
  out.write(length, 4);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  return true;
}

namespace {

bool WriteParts(std::ostream& out, const Diagram& diagram, const BodyServices& services, bool withMagic) {
  Progress& progress = services.progress;
  progress.SetRange(3);
  progress.SetPosition(0);
  if (withMagic) out.write(kMagic, kMagicBytes);
  out.write(reinterpret_cast<const char*>(&diagram.header), sizeof(DocumentHeader));
  progress.SetPosition(1);

  const int count = diagram.count();
  if (count > 0)
    out.write(reinterpret_cast<const char*>(diagram.table.objects.data()),
              static_cast<std::streamsize>(sizeof(DiagramObject) * static_cast<std::size_t>(count)));
  progress.SetPosition(2);

  for (int i = 0; i < count; ++i) {
    if (diagram.object(i).Image == 0) continue;
    const Picture* picture = diagram.table.pictures[static_cast<std::size_t>(i)].get();
    // The record announces a blob: one that cannot be written is stored empty, which reads back
    // as an object without picture and keeps the blobs after it in place.
    if (picture == nullptr || !WriteImageBlob(out, *picture, services)) out.write("\0\0\0\0", 4);
  }
  FinishProgress(progress, 3);
  return static_cast<bool>(out);
}

}  // namespace

bool WriteBody(std::ostream& out, const Diagram& diagram, const BodyServices& services) {
  return WriteParts(out, diagram, services, true);
}

bool WriteSnapshot(std::ostream& out, const Diagram& diagram, const BodyServices& services) {
  return WriteParts(out, diagram, services, false);
}

namespace {

// A body held in memory, read from the front: what is read is copied out, or for a picture blob
// looked at where it lies.
class BodyBytes {
 public:
  explicit BodyBytes(std::span<const uint8_t> bytes) : rest_(bytes) {}

  // The next bytes copied out; false, and nothing read, when fewer are left.
  bool Read(void* into, std::size_t bytes) {
    if (bytes > rest_.size()) return false;
    std::memcpy(into, rest_.data(), bytes);
    rest_ = rest_.subspan(bytes);
    return true;
  }

  // The next blob's file bytes, after their big-endian 32-bit length; none when its length runs past
  // the end of the body.
  std::optional<std::span<const uint8_t>> Blob() {
    unsigned char length[4];
    if (!Read(length, 4)) return std::nullopt;
    const uint32_t size = (uint32_t{length[0]} << 24) | (uint32_t{length[1]} << 16) |
                          (uint32_t{length[2]} << 8) | uint32_t{length[3]};
    if (size > rest_.size()) return std::nullopt;
    const std::span<const uint8_t> blob = rest_.first(size);
    rest_ = rest_.subspan(size);
    return blob;
  }

 private:
  std::span<const uint8_t> rest_;
};

// Reads the header, the records and the picture blobs; the pictures held before are released.
bool ReadAfterMagic(BodyBytes& in, Diagram& diagram, const BodyServices& services) {
  for (auto& picture : diagram.table.pictures) picture.reset();
  DocumentHeader header;
  if (!in.Read(&header, sizeof header)) {
    ShowResourceMessage(services.messages, "", kMsgWrongFileFormat, MessageIcon::Stop);
    return false;
  }
  diagram.header = header;
  const int count = header.ObjectCount;
  if (count < 0) {
    diagram.header.ObjectCount = 0;
    ShowResourceMessage(services.messages, "", kMsgWrongFileFormat, MessageIcon::Stop);
    return false;
  }
  if (count > kMaxObjects) {
    ShowResourceMessage(services.messages, std::to_string(count) + " > " + std::to_string(kMaxObjects) + "\n",
                        kMsgTooManyObjectsInFile, MessageIcon::Stop);
    diagram.header.ObjectCount = 0;
    return false;
  }

  Progress& progress = services.progress;
  progress.SetRange(2);
  progress.SetPosition(0);
  diagram.header.ObjectCount = 0;  // nothing counts as read until the records are whole
  const std::size_t recordBytes = sizeof(DiagramObject) * static_cast<std::size_t>(count);
  if (count > 0 && !in.Read(diagram.table.objects.data(), recordBytes)) {
    std::memset(diagram.table.objects.data(), 0, recordBytes);
    progress.SetPosition(0);
    ShowResourceMessage(services.messages, "", kMsgWrongFileFormat, MessageIcon::Stop);
    return false;
  }
  diagram.header.ObjectCount = count;
  progress.SetPosition(1);

  // The picture blobs in table order, found before any is decoded, so that the codec can decode them
  // side by side; the pictures of one document share one budget, and a picture left out is told once,
  // after the rest. Blobs after a cut one are not there to read.
  std::vector<int> owners;
  std::vector<std::span<const uint8_t>> blobs;
  bool cut = false;
  for (int i = 0; i < count; ++i) {
    DiagramObject& object = diagram.object(i);
    if (object.Image == 0) continue;
    object.Image = 0;
    if (cut) continue;
    const std::optional<std::span<const uint8_t>> blob = in.Blob();
    cut = !blob;
    if (cut) continue;
    owners.push_back(i);
    blobs.push_back(*blob);
  }
  PictureBudget budget;
  std::vector<PictureCodec::Decoded> decoded = services.codec.DecodeAll(blobs, budget);
  bool outOfMemory = false;
  for (std::size_t k = 0; k < owners.size(); ++k) {
    outOfMemory = outOfMemory || decoded[k].outOfMemory;
    SetPicture(diagram, owners[k], std::move(decoded[k].picture));
  }
  FinishProgress(progress, 2);
  if (budget.refused()) ShowResourceMessage(services.messages, "", kMsgSizeTooLarge, MessageIcon::Warning);
  if (outOfMemory)
    ShowResourceMessage(services.messages, "", kMsgMemoryAllocationFailed, MessageIcon::Warning);
  return true;
}

// Everything the stream holds from where it stands; none when the memory cannot hold it.
std::optional<std::vector<uint8_t>> ReadRest(std::istream& in) {
  std::vector<uint8_t> bytes;
  try {
    bytes.reserve(static_cast<std::size_t>(std::max<std::streamoff>(0, RemainingBytes(in))));
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return bytes;
}

// Reads a body or a snapshot held in a stream as it does one in memory.
bool ReadFromStream(std::istream& in, Diagram& diagram, const BodyServices& services,
                    bool (*read)(std::span<const uint8_t>, Diagram&, const BodyServices&)) {
  const std::optional<std::vector<uint8_t>> bytes = ReadRest(in);
  if (!bytes) {
    ShowResourceMessage(services.messages, "", kMsgMemoryAllocationFailed, MessageIcon::Stop);
    return false;
  }
  return read(*bytes, diagram, services);
}

}  // namespace

bool ReadBody(std::span<const uint8_t> body, Diagram& diagram, const BodyServices& services) {
  BodyBytes in(body);
  char magic[kMagicBytes];
  if (!in.Read(magic, kMagicBytes) || std::memcmp(magic, "RVL", 3) != 0) {
    ShowResourceMessage(services.messages, "", kMsgWrongFileFormat, MessageIcon::Stop);
    return false;
  }
  const std::string versionText(magic + 3, 3);
  const bool digits = std::all_of(versionText.begin(), versionText.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int version = digits ? std::stoi(versionText) : -1;
  if (version != 1 && version != 2) {
    ShowResourceMessage(services.messages, "ver " + versionText + "\n", kMsgUnsupportedVersion,
                        MessageIcon::Stop);
    return false;
  }
  return ReadAfterMagic(in, diagram, services);
}

bool ReadSnapshot(std::span<const uint8_t> snapshot, Diagram& diagram, const BodyServices& services) {
  BodyBytes in(snapshot);
  return ReadAfterMagic(in, diagram, services);
}

bool ReadBody(std::istream& in, Diagram& diagram, const BodyServices& services) {
  return ReadFromStream(in, diagram, services, ReadBody);
}

bool ReadSnapshot(std::istream& in, Diagram& diagram, const BodyServices& services) {
  return ReadFromStream(in, diagram, services, ReadSnapshot);
}

}  // namespace ravelo
