/*
 * Shows one daily task and its claim state. Show copies the task and its definition into the row,
 * so the pop-up can read them back when the claim button is pressed, and MarkReceived switches the
 * row to its claimed look.
 */
#include "store/tasks/task_item_ctr.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/localization/localization_control.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

void TaskItemCtr::Show(const TaskVO& task, const TaskItemVO& mission, bool first) {
  vo = task;
  item = mission;
  isFirst = first;
  if (first) bg->sprite = firstBg;
  diamondText->text = fmt::format("{}", item.diamondAmount);
  idText->text = fmt::format("id:{}", task.id);
  descText->text = LocalizationControl::Instance().WithCount(item.missionCons, item.missionNum);
  // Progress beyond the target shows as the target.
  const double shown = std::min(task.currCount, static_cast<double>(item.missionNum));
  // With a target of 0 or less the bar is full, which avoids the division.
  progressFill->fillAmount =
      item.missionNum > 0 ? std::clamp(static_cast<float>(shown / item.missionNum), 0.F, 1.F) : 1;
  progressText->text = fmt::format("{} / {}", static_cast<std::int64_t>(shown), item.missionNum);
  receivedMark->SetActive(task.received);
  receivedMask->SetActive(task.received);
  receiveBtn->SetActive(!task.received);
  receiveBtn->interactable = task.currCount >= item.missionNum;
  // A claimed row loses its background unless it is the top one.
  bg->SetActive(first || !task.received);
}

void TaskItemCtr::MarkReceived() {
  vo.received = true;
  receivedMark->SetActive(true);
  receivedMask->SetActive(true);
  receiveBtn->SetActive(false);
  bg->SetActive(isFirst);
}

}  // namespace ink
