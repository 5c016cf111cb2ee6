// The cabinet container over libgcab.
#pragma once

#include "platform/cabinet.h"

namespace ravelo {

// Cabinet over libgcab: Pack builds the whole cabinet in a memory stream and then writes the file,
// and ExtractFirst keeps the extracted member in memory.
class GcabCabinet final : public Cabinet {
 public:
  bool Pack(std::span<const uint8_t> member, const std::string& memberName, std::time_t modified,
            const std::string& cabinetPath) override;
  std::optional<MemberBytes> ExtractFirst(const std::string& cabinetPath, uint64_t maxBytes) override;
};

}  // namespace ravelo
