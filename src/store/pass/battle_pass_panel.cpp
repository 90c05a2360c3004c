/*
 * Runs the battle-pass page as a cycle of saved state and redraw: a tap or a video's answer
 * changes the saved data, then UpdateUI reads it back and repaints the widgets. Row claims check
 * level and mark, then pay, mark, save and redraw in that order. Videos answer later through
 * callbacks, and those that pay a row or draw tasks check their condition again by then. While the
 * day's tasks are all done, a routine keeps looking at the refresh time and draws new ones when it
 * is due.
 */
#include "store/pass/battle_pass_panel.h"

#include <fmt/format.h>

#include "core/localization/localization_control.h"
#include "core/notch.h"
#include "core/widgets/global_game_tip.h"
#include "data/cards/card_model.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/collect_effect.h"
#include "home/draws/get_card_panel.h"
#include "home/draws/mall_show_panel.h"
#include "home/home_ui.h"
#include "platform/host/device.h"
#include "platform/scene/rect.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/zo_manager.h"
#include "store/pass/battle_pass_manager.h"
#include "store/pass/zo_task_item.h"

namespace ink {
namespace {

using State = ZOBattlePassItem::State;

constexpr float kTallDrop = 60;
constexpr std::int64_t kHour = LocalTime::kHour;
constexpr std::int64_t kMinute = LocalTime::kMinute;
/// From this many minutes past the hour the wait is rounded up to the next whole hour.
constexpr std::int64_t kRoundUpMinutes = 59;

/// The card that a card reward gives, whatever its count.
std::optional<int> FixedCard(BpGiftType type) {
  switch (type) {
    case BpGiftType::B_Tank:
      return 1005;
    case BpGiftType::P_Plane:
      return 1022;
    case BpGiftType::P_Bomb:
      return 1011;
    case BpGiftType::O_Engineer:
      return 1020;
    case BpGiftType::O_Shooter:
      return 1010;
    // The other kinds have no card of their own, and the empty answer lets GetSprite and GetGift
    // tell them apart.
    default:
      return std::nullopt;
  }
}

std::string Decimal(std::int64_t value) { return fmt::format("{}", value); }

void Toast(std::string_view key) { GlobalGameTip::ShowKey(key); }

void Track(std::string_view key, std::int64_t level) { ZOManager::Instance().TrackBattlePass(key, Decimal(level)); }

/// Whether a row's reward may be claimed: its level is reached and it is not had yet. A toast says why not.
bool Claimable(int index, bool got) {
  // Rows count from 0 and levels from 1: row 4 needs level 5, which is 500 experience.
  if (BattlePassData::Level() < index + 1) {
    Toast("ui_Tips_unlock");
    return false;
  }
  if (got) {
    Toast("ui_Tips_getreward");
    return false;
  }
  return true;
}

void MoveDown(Node& node, float units) {
  Rect& rect = node.GetRect();
  // Anchored y grows upwards, so moving down subtracts.
  rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, units));
}

}  // namespace

void BattlePassPanel::OnFirstFrame() {
  if (HasNotch()) {
    MoveDown(*header, kTallDrop);
    Rect& page = body->GetRect();
    // With a centred pivot, 60 units less height and a centre 30 units lower bring the top edge
    // down by 60 and leave the bottom edge where it was.
    page.SetSizeDelta(page.SizeDelta() - Vec2(0, kTallDrop));
    MoveDown(*body, kTallDrop / 2);
  }
  PlayOpening();
  taskTipsBtn->onClick.Connect(this, [this] { ShowTips(true, false); });
  expTipsBtn->onClick.Connect(this, [this] { ShowTips(false, true); });
  closeTaskTipBtn->onClick.Connect(this, [this] { ShowTips(false, false); });
  closeExpTipsBtn->onClick.Connect(this, [this] { ShowTips(false, false); });
  backBtn->onClick.Connect(this, &BattlePassPanel::OnBackBtn);
  freeGiftBtn->onClick.Connect(this, &BattlePassPanel::OnFreeGiftBtn);
  taskRefreshBtn->onClick.Connect(this, &BattlePassPanel::OnRefreshTaskBtn);
  getExpBtn->onClick.Connect(this, &BattlePassPanel::OnGetExpBtn);

  // An id of 0 marks a slot that was never filled. One such slot is enough to draw the whole set,
  // since SetTask fills all three together. This has to come before UpdateUI, which shows what the
  // slots hold.
  for (int slot = 0; slot < BattlePassData::kTaskSlots; ++slot) {
    if (BattlePassData::GetTaskID(slot) != 0) continue;
    NewTasks();
    break;
  }
  if (BattlePassData::Exp() >= kScrollFromExp) {
    Rect& list = itemsRoot->Parent()->GetRect();
    // At 400 experience the level is 4 and the list moves to 4 * 198 - 374 = 418. Level 1 would
    // give a negative offset, one reason to leave the list alone at low levels.
    const float y = static_cast<float>(BattlePassData::Level()) * kRowHeight - kScrollLead;
    list.SetAnchoredPosition({list.AnchoredPosition().x, y});
  }
  UpdateUI();
}

void BattlePassPanel::OnDestroyed() {
  // The poll goes first because its looks write to this page's texts. The home screen may be gone
  // by now, hence the check below.
  StopRefreshPoll();
  if (HomeUI* home = HomeUI::Current()) home->ShowRed();
}

void BattlePassPanel::ShowTips(bool tasks, bool exp) {
  taskTipPanel->SetActive(tasks);
  expTipPanel->SetActive(exp);
}

void BattlePassPanel::UpdateUI() {
  const int exp = BattlePassData::Exp();
  const int level = BattlePassData::Level();
  coinTxt->text = Decimal(GameData::Coin());
  diaTxt->text = Decimal(GameData::Diam());
  lvTxt->text = Decimal(level);

  constexpr int kPerLevel = BattlePassData::kExpPerLevel;
  // At 3000 experience the remainder is 0, so without this branch a finished pass would show an
  // empty bar. Below that, 250 experience reads 50/100 and fills half.
  if (exp >= kFullExp) {
    expProgressTxt->text = LocalizationControl::Instance().GetString("general_maxlevel");
    expFill->fillAmount = 1;
  } else {
    expProgressTxt->text = fmt::format("{}/{}", exp % kPerLevel, kPerLevel);
    expFill->fillAmount = static_cast<float>(exp % kPerLevel) / kPerLevel;
  }

  ZOManager& sdk = ZOManager::Instance();
  // The offer appears from level 1 until the pass is full, and only while its video is ready. It
  // is placed even when hidden, so it stands right as soon as it shows.
  getExpBox->SetActive(exp >= kPerLevel && exp < kFullExp && sdk.IsADReady(kExpVideo));
  Rect& box = getExpBox->GetRect();
  // Rows run downwards, so the offset is negative: level 4 gives 4 * -198 - 22 = -814, just under
  // the last row reached.
  box.SetAnchoredPosition({box.AnchoredPosition().x, static_cast<float>(level) * -kRowHeight - kExpBoxBelow});

  const int boxCount = BattlePassData::GetTaskBoxProgress();
  // The box has its own count, which SetTask does not touch, so a gift left unclaimed survives a
  // draw of new tasks.
  const bool giftReady = boxCount >= BattlePassData::kFullTaskBox;
  freeGiftTitle->SetActive(!giftReady);
  freeGiftReady->SetActive(giftReady);
  freeGiftProgressTxt->text = giftReady ? LocalizationControl::Instance().GetString("general_freeget")
                                        : fmt::format("{} / {}", boxCount, BattlePassData::kFullTaskBox);

  const bool allDone = BattlePassManager::Instance().GetFinishTasks() >= BattlePassData::kTaskSlots;
  noTaskBox->SetActive(allDone);
  taskItems->SetActive(!allDone);
  if (allDone) taskRefreshBtn->SetActive(sdk.IsADReady(kRefreshVideo));

  RenderTask();
  RenderBpItem();
  // Last, since a refresh that is due redraws the page at once.
  if (allDone) {
    StartRefreshPoll();
  } else {
    StopRefreshPoll();
  }
}

void BattlePassPanel::RenderTask() {
  const TaskDataModel& tasks = TaskDataModel::Instance();
  const auto rows = taskItems->Children();
  for (std::size_t slot = 0; slot < rows.size(); ++slot) {
    const int id = BattlePassData::GetTaskID(static_cast<int>(slot));
    const auto found = tasks.tasksDic.find(id);
    // An id the task table lacks hides its row, which also covers a slot still at 0.
    rows[slot]->SetActive(found != tasks.tasksDic.end());
    if (found == tasks.tasksDic.end()) continue;
    rows[slot]->Require<ZOTaskItem>().Show(*found->second, BattlePassData::GetTaskCondition(id),
                                           BattlePassData::GetTaskProgress(id));
  }
}

void BattlePassPanel::RenderBpItem() {
  const bool videoReady = ZOManager::Instance().IsADReady(kRowVideo);
  const int level = BattlePassData::Level();
  const std::vector<const BattlePassConfig*>& rows = BattlePassDataModel::Instance().allData;
  const auto widgets = itemsRoot->Children();
  // The shorter of the two lists sets the end, so neither spare widgets nor spare table rows are
  // read past the other.
  for (std::size_t i = 0; i < widgets.size() && i < rows.size(); ++i) {
    const int index = static_cast<int>(i);
    const BattlePassConfig& row = *rows[i];
    ZOBattlePassItem& item = widgets[i]->Require<ZOBattlePassItem>();
    const bool reached = index < level;
    item.SetLevel(row.level, reached);
    // The level outranks the mark: a row above it shows as locked whatever its mark says.
    const auto state = [reached](bool claimed) {
      if (!reached) return State::Locked;
      return claimed ? State::Claimed : State::Claimable;
    };
    item.ShowNormal(GetSprite(row.norType), row.norCount, state(BattlePassData::IfNormalItemGot(index)));
    item.ShowVideo(GetSprite(row.epicType), row.epicCount, state(BattlePassData::IfVideoItemGot(index)));
    item.videoBtn->SetActive(videoReady);
    // Every redraw comes through here, and without dropping the old handlers each would add
    // another, so one tap would run the claim several times. The index is captured by value
    // because the loop variable is gone when the tap comes.
    item.videoBtn->onClick.DisconnectAll();
    item.videoBtn->onClick.Connect(this, [this, index] { OnVideoItemClick(index); });
    item.norBtn->onClick.DisconnectAll();
    item.norBtn->onClick.Connect(this, [this, index] { OnNormalItemClick(index); });
  }
}

ZOBattlePassItem::Look BattlePassPanel::GetSprite(BpGiftType type) const {
  const int kind = static_cast<int>(type);
  // The enum's first five kinds match allSprites in order: gold is 1 and takes slot 0, nuclear is
  // 5 and takes slot 4. A new kind placed among them shifts the pictures. A list that is too short
  // gives an empty sprite, which the row hides.
  if (kind >= static_cast<int>(BpGiftType::gold) && kind <= static_cast<int>(BpGiftType::nuclear)) {
    const auto slot = static_cast<std::size_t>(kind - static_cast<int>(BpGiftType::gold));
    return {.icon = slot < allSprites.size() ? allSprites[slot] : Sprite{}, .frame = {}};
  }
  const std::optional<int> id = FixedCard(type);
  const CardVO* card = id ? CardModel::Instance().GetCardById(*id) : nullptr;
  // An empty Look hides both icon and frame.
  if (card == nullptr) return {};
  return {.icon = cardAtlas.Get(card->IconName), .frame = cardAtlas.Get(fmt::format("CardBG_{}", card->CardRarity))};
}

ZOBattlePassItem& BattlePassPanel::Row(int index) const { return itemsRoot->Child(index).Require<ZOBattlePassItem>(); }

// Only grants and shows the reward. It neither checks the mark nor sets it, so a caller has to do
// both, as the click handlers and PayRow do.
void BattlePassPanel::GetGift(int index, int kind) {
  const std::vector<const BattlePassConfig*>& rows = BattlePassDataModel::Instance().allData;
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
  const BattlePassConfig& row = *rows[static_cast<std::size_t>(index)];
  const BpGiftType type = kind == kNormalHalf ? row.norType : row.epicType;
  const int count = kind == kNormalHalf ? row.norCount : row.epicCount;
  const ZOBattlePassItem& item = Row(index);
  // Read before the reward opens anything, as the spot the flying icons start from.
  const Vec3 from = (kind == kNormalHalf ? item.norIcon : item.videoIcon)->Position();
  switch (type) {
    case BpGiftType::gold:
      GameData::AddCoin(count);
      CollectEffect::CollectCoin(from, coinIcon->Position(), kFlyingIcons);
      break;
    case BpGiftType::diamond:
      GameData::AddDiam(count);
      CollectEffect::CollectDiam(from, diaIcon->Position(), kFlyingIcons);
      break;
    case BpGiftType::greenBox:
      GetCardPanel::Open(Enums::GetCardType::ADPool);
      break;
    case BpGiftType::purpleBox:
      GetCardPanel::Open(Enums::GetCardType::GemPool);
      break;
    case BpGiftType::nuclear: {
      // The stock grows by the count and stops at the integer limit, while the panel below is told
      // only what this reward added.
      StoreData::SetNukeCount(SaturatedSum(StoreData::NukeCount(), count));
      MallShowPanel& show = MallShowPanel::Open();
      show.unke = count;
      show.grounpCount = 1;
      show.InitData(MallShowPanel::kItemPage);
      break;
    }
    default:
      if (const std::optional<int> card = FixedCard(type)) GetCardPanel::OpenCard(*card);
      break;
  }
}

void BattlePassPanel::OnNormalItemClick(int index) {
  if (!Claimable(index, BattlePassData::IfNormalItemGot(index))) return;
  PayRow(index, kNormalHalf, &BattlePassData::SetNormalItemGot, "commonLevel");
}

void BattlePassPanel::OnVideoItemClick(int index) {
  if (!Claimable(index, BattlePassData::IfVideoItemGot(index))) return;
  // The mark is set only once the video has been watched, so the row stays claimable, and its
  // button live, while the video runs.
  ZOManager::Instance().ShowRewardVideo(kRowVideo, {this, [this, index](bool watched) { OnRowVideo(index, watched); }});
}

void BattlePassPanel::OnRowVideo(int index, bool watched) {
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  // A second video asked for the same row before the first answered pays nothing more.
  if (BattlePassData::IfVideoItemGot(index)) return;
  PayRow(index, kVideoHalf, &BattlePassData::SetVideoItemGot, "epicLevel");
}

void BattlePassPanel::PayRow(int index, int half, void (*markGot)(int), std::string_view event) {
  // One save follows both the reward and the mark, so they reach storage together. The redraw must
  // come after the mark, or the row would still show as claimable. The event reports the level, so
  // row 0 is sent as 1.
  GetGift(index, half);
  markGot(index);
  KeyValueStore::Instance().Save();
  UpdateUI();
  Toast("ui_Tips_getok");
  Track(event, index + 1);
}

void BattlePassPanel::OnFreeGiftBtn() {
  // The button stays connected while the box is filling, so an early tap ends here without a word.
  if (BattlePassData::GetTaskBoxProgress() < BattlePassData::kFullTaskBox) return;
  GetCardPanel::Open(Enums::GetCardType::ADPool);
  // Emptied before the save, so that the stored count no longer earns a gift, and before the
  // redraw, so that the title shows 0 / 3 again.
  BattlePassData::ResetTaskBoxProgress();
  KeyValueStore::Instance().Save();
  UpdateUI();
  ZOManager::Instance().TrackTask("getBox", "1");
}

void BattlePassPanel::OnRefreshTaskBtn() {
  ZOManager::Instance().ShowRewardVideo(kRefreshVideo, {this, &BattlePassPanel::OnRefreshVideo});
}

void BattlePassPanel::OnRefreshVideo(bool watched) {
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  // Only a day that is done is drawn anew, however many videos answer.
  if (BattlePassManager::Instance().GetFinishTasks() < BattlePassData::kTaskSlots) return;
  Toast("ui_Tips_taskrefresh");
  NewTasks();
  UpdateUI();
}

void BattlePassPanel::OnGetExpBtn() {
  ZOManager::Instance().ShowRewardVideo(kExpVideo, {this, &BattlePassPanel::OnExpVideo});
}

void BattlePassPanel::OnExpVideo(bool watched) {
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  Toast("ui_Tips_addexp100");
  // The 100 experience is exactly one level. No explicit save follows, because experience asks for
  // its own, unlike the marks and tasks. The redraw then opens the next row and moves the video
  // offer down by one.
  BattlePassData::AddExp(kVideoExp);
  UpdateUI();
  ZOManager::Instance().TrackBattlePass("skinLevel", "1");
}

void BattlePassPanel::OnBackBtn() { GetNode().Destroy(); }

void BattlePassPanel::NewTasks() {
  BattlePassManager::Instance().SetTask();
  // SetTask only notes its values, so without this the new draw could be lost with the process.
  KeyValueStore::Instance().Save();
}

std::string BattlePassPanel::RefreshWaitText(std::int64_t left) {
  const std::int64_t hours = left / kHour;
  // The part of a minute that is left counts as a whole one: 7384 seconds are 2 hours, 3 minutes
  // and 4 seconds, shown as 2 and 4. The wait therefore never reads as 0 minutes. At 59 minutes
  // the same step would show 60, so 2 hours 59 minutes is given as 3 hours instead.
  const std::int64_t minutes = left % kHour / kMinute;
  const LocalizationControl& texts = LocalizationControl::Instance();
  if (minutes >= kRoundUpMinutes) return texts.Format("ui_mallpage_refreshtime2", {Decimal(hours + 1)});
  return texts.Format("ui_mallpage_refreshtime", {Decimal(hours), Decimal(minutes + 1)});
}

void BattlePassPanel::StartRefreshPoll() {
  // The flag matters during the routine's first look, which can run before Start returns and fills
  // the handle. If that look cannot read the time, it redraws the page and comes back here, and
  // the flag keeps a second poll from starting inside the first.
  if (taskRefreshCo || polling) return;
  polling = true;
  taskRefreshCo = Start(RefreshPoll());
}

void BattlePassPanel::StopRefreshPoll() {
  // Each redraw with open tasks calls this, so it must do nothing harmful when no poll runs.
  polling = false;
  if (taskRefreshCo) taskRefreshCo->Stop();
  taskRefreshCo = {};
}

Routine BattlePassPanel::RefreshPoll() {
  while (!CheckRefresh()) co_await UnscaledSeconds{kRefreshPoll};
}

bool BattlePassPanel::CheckRefresh() {
  const LocalTime now = Device::Instance().localTime();
  const std::optional<LocalTime> due = LocalTime::Parse(BattlePassData::GetRefreshTaskTime());
  if (!due) {
    // A time that cannot be read is taken as now, so the next look finds it passed.
    BattlePassData::SetRefreshTaskTime(now.ToString());
    KeyValueStore::Instance().Save();
    UpdateUI();
    return false;
  }
  // A due time equal to now already counts as passed. The text is renewed only by these looks, so
  // it can lag by one interval of ten seconds.
  if (now < *due) {
    taskRefreshTxt->text = RefreshWaitText(*due - now);
    return false;
  }
  // The poll ends here: the redraw below finds the new tasks open and has none to stop.
  polling = false;
  taskRefreshCo = {};
  Toast("ui_Tips_taskrefresh");
  NewTasks();
  UpdateUI();
  return true;
}

}  // namespace ink
