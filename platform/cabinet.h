// The container of a document on disk: a Microsoft Cabinet with one MSZIP-compressed folder that
// holds one member, the document body. The member goes in and comes out in memory.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace ravelo {

// The bytes of a member taken out of a cabinet, held for as long as this lives.
struct MemberBytes {
  std::span<const uint8_t> bytes;
  std::shared_ptr<const void> holder;  // owns the memory the bytes lie in
};

class Cabinet {
 public:
  virtual ~Cabinet() = default;

  // Writes a cabinet to cabinetPath (replacing what the file held) whose one member, memberName, holds
  // the bytes and carries the modification time, as local time. True once the whole cabinet is written
  // and closed; on false the file at cabinetPath may be incomplete.
  virtual bool Pack(std::span<const uint8_t> member, const std::string& memberName, std::time_t modified,
                    const std::string& cabinetPath) = 0;

  // The bytes of the cabinet's first member, whatever its name (it is never used as a path); none when
  // cabinetPath is no readable cabinet, holds no member or its data do not decompress whole. A member
  // that declares more than maxBytes is refused before it is decompressed.
  virtual std::optional<MemberBytes> ExtractFirst(const std::string& cabinetPath, uint64_t maxBytes) = 0;
};

}  // namespace ravelo
