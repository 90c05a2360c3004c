/*
 * Puts one task on its row: the wording with the target, the bar and the label.
 */
#include "store/pass/zo_task_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/localization/localization_control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/pass/battle_pass_models.h"

namespace ink {

void ZOTaskItem::Show(const TaskConfig& task, int condition, int progress) {
  desc->text = LocalizationControl::Instance().WithCount(task.desc, condition);
  // A target of 0 or less fills the bar instead of being divided by.
  fill->fillAmount =
      condition > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(condition), 0.F, 1.F) : 1;
  progressTxt->text = progress < condition ? fmt::format("{} / {}", progress, condition) : "100%";
}

}  // namespace ink
