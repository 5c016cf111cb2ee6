// The question before a chart's node positions go back to their first layout (the reset of the
// Star and Flow charts).
#pragma once

#include "platform/messages.h"

namespace ravelo {

// "ノード位置が最初の状態に戻りますがよろしいですか\n※ 直後であれば、アンドゥボタンで戻すことができます"
// with Yes and No; true for Yes.
bool ConfirmPositionReset(Messages& messages);

}  // namespace ravelo
