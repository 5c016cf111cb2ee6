// A PropertiesHost that counts what the properties pane asks of the editor, and runs layouts on a
// context the test gives it.
#pragma once

#include <functional>

#include "properties/properties_pane.h"
#include "tests/support/recording_messages.h"

namespace ravelo::testing {

class FakePropertiesHost final : public PropertiesHost {
 public:
  Messages& messages() override { return recorded; }
  void TakeSnapshot() override { ++snapshots; }
  void DocumentChanged() override { ++changes; }
  void MarkModified() override { ++modified; }
  void LayOut(const std::function<void(RenderContext&)>& layout) override {
    ++layouts;
    if (context) layout(context());
  }
  void ViewSizeChanged() override { ++viewSizes; }
  void ResetFlowPositions() override { ++flowResets; }

  RecordingMessages recorded;
  std::function<RenderContext&()> context;
  int snapshots = 0;
  int changes = 0;
  int modified = 0;
  int layouts = 0;
  int viewSizes = 0;
  int flowResets = 0;
};

}  // namespace ravelo::testing
