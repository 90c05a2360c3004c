/*
 * Runs the daily-task pop-up: it fits the layout to the screen, counts down to the end of the day,
 * and builds and claims the rows. Claims and watched videos only set rebuildAsked; the next
 * physics step does the rebuild. Rebuild copies the model's tasks into rows, and ShowRows replaces
 * the nodes on screen with them.
 */
#include "store/tasks/task_pop_ctr.h"

#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "core/math/math_util.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "home/collect_effect.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "store/tasks/task_item_ctr.h"

namespace ink {
namespace {

/// How far each of the pop-up's parts moves down on a tall screen, by its place among them; the later ones all move
/// by the last.
constexpr float kTallDrops[] = {70, 90, 120};
constexpr float kTallDropOfTheRest = 100;
/// How far the list, the tomorrow button and the refresh text move up to make room for the banner.
constexpr float kBannerLiftList = 30;
constexpr float kBannerLiftButton = 45;
constexpr float kBannerLiftText = 55;

// Positive units raise the node and negative ones lower it, relative to where the template put it.
void MoveUp(Node& node, float units) {
  Rect& rect = node.GetRect();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, units));
}

}  // namespace

void TaskPopCtr::OnFirstFrame() {
  today = GameTimer::GetTodayDateString();
  const float tallness = Screen::Instance().Tallness();
  // The two adjustments exclude each other: 2400 by 1080 is about 2.22 and lowers the parts, 1920
  // by 1080 is about 1.78 and makes room for a banner, and a ratio of 2 does neither.
  if (tallness > kTallScreen) {
    const auto parts = container->Children();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // The first three parts go down by 70, 90 and 120, and the fourth and later ones by 100.
      MoveUp(*parts[i], -(i < std::size(kTallDrops) ? kTallDrops[i] : kTallDropOfTheRest));
    }
  }
  if (PluginManager::Instance().HaveBanner() && tallness < kShortScreen) {
    MoveUp(*list->Parent(), kBannerLiftList);
    MoveUp(tomorrowBtn->GetNode(), kBannerLiftButton);
    MoveUp(refreshText->GetNode(), kBannerLiftText);
  }
  ShowBalances();
  backBtn->onClick.Connect(this, [this] { GetNode().Destroy(); });
  tomorrowBtn->onClick.Connect(this, &TaskPopCtr::OnTomorrow);
  // Darker than most pop-ups: the list stands over the whole home screen.
  UIPopAnim::Show(*mask, *container, block.Get(), {}, UIPopAnim::kDarkMaskAlpha);
  Rebuild();
}

void TaskPopCtr::ShowBalances() {
  diamondText->text = MathUtil::NumberString(GameData::Diam());
  coinText->text = MathUtil::NumberString(GameData::Coin());
}

void TaskPopCtr::OnPhysicsStep() {
  constexpr std::int64_t kLastSecond = LocalTime::kDay - 1;
  const LocalTime now = Device::Instance().localTime();
  // Counts to the day's last second, not to the next midnight: at 23:59:30 it gives 29, and in the
  // last second 0, so it does not go negative within the day.
  const auto left = static_cast<int>(now.Midnight().seconds + kLastSecond - now.seconds);
  refreshText->text = LocalizationControl::Instance().Format("notice_event1refresh", {GameTimer::FormatTime(left)});
  const TaskModel::TodayTaskListVO* tasks = TaskModel::GetInstance().GetTodayTasks();
  // A list with another time stamp also rebuilds the rows, so a new day's tasks appear while the
  // pop-up is open.
  if (rebuildAsked || (tasks != nullptr && tasks->time != shownTime)) Rebuild();
}

void TaskPopCtr::Rebuild() {
  rebuildAsked = false;
  std::vector<Row> rows;
  if (const TaskModel::TodayTaskListVO* tasks = TaskModel::GetInstance().GetTodayTasks()) {
    shownTime = tasks->time;
    for (const TaskVO& vo : tasks->tasks) {
      // A task whose id has no definition gets no row. Rows hold copies, so they do not depend on
      // the model's list afterwards.
      if (const TaskItemVO* item = vo.Item()) rows.push_back({vo, *item});
    }
  }
  ShowRows(rows);
}

// Replaces whatever rows stand there; an empty list leaves just the tip.
void TaskPopCtr::ShowRows(const std::vector<Row>& rows) {
  for (const Ref<Node>& node : rowNodes) {
    if (node) node->Destroy();
  }
  rowNodes.clear();
  const Template& made = Template::Load(kRowTemplate);
  float height = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Node& node = made.Make(list.Get());
    Rect& rect = node.GetRect();
    height = rect.SizeDelta().y;
    // Rows are placed by a half step and then whole steps: with a height of 100 and a gap of 20
    // they stand at -60, -180 and -300, and the column for those three is 3 * 120 + 10 = 370 tall.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -(static_cast<float>(i) + 0.5F) * (height + gap)});
    auto& row = node.Require<TaskItemCtr>();
    row.Show(rows[i].vo, rows[i].item, i == 0);
    row.receiveBtn->onClick.Connect(this, [this, &row] { OnReceive(row); });
    rowNodes.emplace_back(node);
  }
  Rect& column = list->GetRect();
  column.SetSizeDelta({column.SizeDelta().x, static_cast<float>(rows.size()) * (height + gap) + gap / 2});
  emptyTip->SetActive(rows.empty());
}

void TaskPopCtr::OnReceive(TaskItemCtr& row) {
  // The rebuild destroys this row, so it waits for the next physics step rather than running
  // inside the row's own button press.
  rebuildAsked = true;
  if (row.Vo().received) return;
  const int gems = row.Item().diamondAmount;
  // The mark is taken before the gems, so that a second press finds it.
  row.MarkReceived();
  // MarkReceived has already set the flag in the row's copy, so the model is handed the task as
  // claimed.
  TaskModel::GetInstance().SaveReceiveTask(row.Vo());
  GameData::AddDiam(gems);
  CollectEffect::CollectDiam(row.receiveBtn->Position(), diamondIcon->Position(), gems);
  ShowBalances();
}

void TaskPopCtr::OnTomorrow() {
  PluginManager::Instance().ShowRewardsAd("", {this, [this](bool watched) {
                                                 if (!watched) {
                                                   GlobalGameTip::ShowNoAdsTip();
                                                   return;
                                                 }
                                                 PluginManager::Instance().Event_AdsPos(kRefreshPosition);
                                                 rebuildAsked = true;
                                               }});
}

}  // namespace ink
