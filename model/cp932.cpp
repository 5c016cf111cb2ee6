#include "model/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>

namespace ravelo {

std::string TruncateBytes(std::string_view text, std::size_t maxBytes) {
  std::size_t kept = 0;
  while (kept < text.size()) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(text[kept])) && kept + 1 < text.size();
    const std::size_t next = kept + (pair ? 2 : 1);
    if (next > maxBytes) break;
    kept = next;
  }
  return std::string(text.substr(0, kept));
}

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Ready() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Converts one whole unit (a character); false when it has no equivalent or is malformed.
  bool ConvertUnit(std::string_view unit, std::string& out) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* in = const_cast<char*>(unit.data());
    std::size_t inLeft = unit.size();
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    if (iconv(handle_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
      return false;
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    return true;
  }

 private:
  iconv_t handle_;
};

// Length of the UTF-8 sequence starting with lead, 1 for a stray byte.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

Cp932Conversion Utf8ToCp932(std::string_view utf8) {
  Cp932Conversion result;
  // Opening a converter costs far more than converting a title, and every paint converts each one.
  thread_local Converter converter("CP932", "UTF-8");
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      result.text.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const std::size_t length = std::min(Utf8Length(lead), utf8.size() - i);
    const std::string_view unit = utf8.substr(i, length);
    if (!converter.Ready() || !converter.ConvertUnit(unit, result.text)) {
      result.unconvertible.emplace_back(unit);
      result.text.push_back('?');
    }
    i += length;
  }
  return result;
}

namespace {

// The UTF-8 of each cp932 character this thread has converted, by its one or two bytes: a call into
// iconv costs far more than the character it converts, and the few hundred characters of a chart's
// titles and memos are converted again on every paint.
class ConvertedUnits {
 public:
  // Appends the UTF-8 of the unit (one or two bytes), U+FFFD when it has none.
  void Append(std::string_view unit, std::string& out) {
    std::size_t key = static_cast<unsigned char>(unit[0]);
    if (unit.size() == 2) key = key << 8 | static_cast<unsigned char>(unit[1]);
    Utf8& kept = units_[key];
    if (kept.length == 0 && !Convert(unit, kept)) {
      out += kReplacement;
      return;
    }
    out.append(kept.bytes, kept.length);
  }

 private:
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  struct Utf8 {
    char bytes[4];
    uint8_t length;  // 0: not converted yet
  };

  bool Convert(std::string_view unit, Utf8& kept) {
    if (!converter_.Ready()) return false;
    std::string utf8;
    if (!converter_.ConvertUnit(unit, utf8) || utf8.empty() || utf8.size() > sizeof kept.bytes) utf8 = kReplacement;
    std::copy(utf8.begin(), utf8.end(), kept.bytes);
    kept.length = static_cast<uint8_t>(utf8.size());
    return true;
  }

  Converter converter_{"UTF-8", "CP932"};
  std::vector<Utf8> units_ = std::vector<Utf8>(std::size_t{1} << 16);
};

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  std::string out;
  thread_local ConvertedUnits units;
  std::size_t i = 0;
  while (i < cp932.size()) {
    const unsigned char lead = static_cast<unsigned char>(cp932[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const std::size_t length = IsLeadByte(lead) && i + 1 < cp932.size() ? 2 : 1;
    units.Append(cp932.substr(i, length), out);
    i += length;
  }
  return out;
}

}  // namespace ravelo
