/*
 * Asks the user, with a Yes/No question, before node positions return to their first layout.
 */
#include "charts/position_reset.h"

namespace ravelo {

bool ConfirmPositionReset(Messages& messages) {
  return messages.Show(
             "ノード位置が最初の状態に戻りますがよろしいですか\n※ "
             "直後であれば、アンドゥボタンで戻すことができます",
             MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

}  // namespace ravelo
