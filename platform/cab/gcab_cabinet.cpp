#include "platform/cab/gcab_cabinet.h"

#include <fcntl.h>
#include <libgcab.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace ravelo {

namespace {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GDateTimeUnref {
  void operator()(GDateTime* time) const { g_date_time_unref(time); }
};

// Writes all bytes to the file at path, replacing its contents, and closes it.
bool WriteWholeFile(const std::string& path, const char* data, std::size_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = true;
  while (written && size > 0) {
    const ssize_t done = write(fd, data, size);
    if (done < 0 && errno == EINTR) continue;
    written = done > 0;
    if (written) {
      data += done;
      size -= static_cast<std::size_t>(done);
    }
  }
  return close(fd) == 0 && written;
}

struct FirstMemberChoice {
  uint64_t maxBytes = 0;
  GCabFile* chosen = nullptr;
  bool tooLarge = false;
};

// Takes the first member the library offers unless it declares more bytes than allowed; every later
// one is skipped.
gboolean ChooseFirstMember(GCabFile* file, gpointer data) {
  auto* choice = static_cast<FirstMemberChoice*>(data);
  if (choice->chosen != nullptr || choice->tooLarge) return FALSE;
  if (gcab_file_get_size(file) > choice->maxBytes) {
    choice->tooLarge = true;
    return FALSE;
  }
  choice->chosen = file;
  return TRUE;
}

}  // namespace

bool GcabCabinet::Pack(std::span<const uint8_t> member, const std::string& memberName, std::time_t modified,
                       const std::string& cabinetPath) {
  // The library reads the member where it lies, while the cabinet is written.
  GBytes* bytes = g_bytes_new_static(member.data(), member.size());
  GObjectPtr<GCabFile> file(gcab_file_new_with_bytes(memberName.c_str(), bytes));
  g_bytes_unref(bytes);
  GObjectPtr<GCabFolder> folder(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
  GError* error = nullptr;
  if (!gcab_folder_add_file(folder.get(), file.get(), FALSE, nullptr, &error)) {
    g_clear_error(&error);
    return false;
  }
  // Stamped after adding, which sets a time of its own; cabinets keep local time. A body written out
  // as a file would carry the archive bit and no other.
  const std::unique_ptr<GDateTime, GDateTimeUnref> stamp(g_date_time_new_from_unix_local(modified));
  gcab_file_set_date_time(file.get(), stamp.get());
  gcab_file_set_attributes(file.get(), GCAB_FILE_ATTRIBUTE_ARCH);

  GObjectPtr<GCabCabinet> cabinet(gcab_cabinet_new());
  if (!gcab_cabinet_add_folder(cabinet.get(), folder.get(), &error)) {
    g_clear_error(&error);
    return false;
  }
  // The library needs a seekable stream; the cabinet is built in memory and then written at once.
  GObjectPtr<GOutputStream> memory(g_memory_output_stream_new_resizable());
  if (!gcab_cabinet_write_simple(cabinet.get(), memory.get(), nullptr, nullptr, nullptr, &error) ||
      !g_output_stream_close(memory.get(), nullptr, &error)) {
    g_clear_error(&error);
    return false;
  }
  auto* written = G_MEMORY_OUTPUT_STREAM(memory.get());
  return WriteWholeFile(cabinetPath, static_cast<const char*>(g_memory_output_stream_get_data(written)),
                        g_memory_output_stream_get_data_size(written));
}

std::optional<MemberBytes> GcabCabinet::ExtractFirst(const std::string& cabinetPath, uint64_t maxBytes) {
  GObjectPtr<GFile> cabinetFile(g_file_new_for_path(cabinetPath.c_str()));
  GError* error = nullptr;
  GObjectPtr<GFileInputStream> in(g_file_read(cabinetFile.get(), nullptr, &error));
  if (!in) {
    g_clear_error(&error);
    return std::nullopt;
  }
  GObjectPtr<GCabCabinet> cabinet(gcab_cabinet_new());
  if (!gcab_cabinet_load(cabinet.get(), G_INPUT_STREAM(in.get()), nullptr, &error)) {
    g_clear_error(&error);
    return std::nullopt;
  }
  // Without a folder to extract into, the library keeps each member it extracts in memory.
  FirstMemberChoice choice;
  choice.maxBytes = maxBytes;
  if (!gcab_cabinet_extract_simple(cabinet.get(), nullptr, ChooseFirstMember, &choice, nullptr, &error)) {
    g_clear_error(&error);
    return std::nullopt;
  }
  GBytes* bytes = choice.chosen != nullptr ? gcab_file_get_bytes(choice.chosen) : nullptr;
  // A member whose data blocks end early must not pass for a whole one.
  if (bytes == nullptr || g_bytes_get_size(bytes) != gcab_file_get_size(choice.chosen)) return std::nullopt;
  gsize size = 0;
  const auto* data = static_cast<const uint8_t*>(g_bytes_get_data(bytes, &size));
  g_bytes_ref(bytes);
  return MemberBytes{{data, size}, std::shared_ptr<const void>(bytes, [](const void* held) {
                       g_bytes_unref(static_cast<GBytes*>(const_cast<void*>(held)));
                     })};
}

}  // namespace ravelo
