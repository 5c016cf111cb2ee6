// Saves a document built by one of the sample programs through the editor's own save, with nothing
// selected, so that it opens as a user would find it.
#pragma once

#include <filesystem>
#include <string>

#include "model/document_file.h"
#include "platform/cab/gcab_cabinet.h"
#include "platform/codec/document_picture_codec.h"
#include "platform/files.h"

namespace ravelo {

inline bool SaveSample(Diagram& diagram, const std::string& out, Messages& messages, SettingsStore& settings) {
  diagram.header.CurrentObject = -1;
  for (int i = 0; i < diagram.count(); ++i) diagram.state(i).Selected = 0;
  NoProgress progress;
  DocumentPictureCodec codec;
  GcabCabinet cabinet;
  DocumentServices documents{messages, progress, codec, settings, cabinet, files::DefaultWorkRoot()};
  return SaveDocument(diagram, std::filesystem::absolute(out).string(), {0, 0}, documents);
}

}  // namespace ravelo
