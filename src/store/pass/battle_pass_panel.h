#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/widgets/ui_pop_anim.h"
#include "platform/host/local_time.h"
#include "platform/render/sprite.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_models.h"
#include "store/pass/zo_battle_pass_item.h"

namespace ink {

class Button;
class Image;
class Text;

/// The battle-pass page: the pass level and its experience bar, a row of two rewards for each level (one free, one
/// for a video), the day's three tasks with the box that pays a free draw for three of them, a video for experience,
/// and the wait until new tasks. The home screen's pass button opens it under the root canvas.
///
/// A claim writes its mark and its reward in the same frame, so a double tap or a kill never pays twice.
class BattlePassPanel : public PopupBase {
 public:
  /// Canvas units of one row of the list.
  static constexpr float kRowHeight = 198;
  /// Where the list stands once scrolled to the pass level: the row reached shows a little below the list's top.
  static constexpr float kScrollLead = 374;
  /// Experience from which the list opens scrolled to the pass level.
  static constexpr int kScrollFromExp = 400;
  /// Where the experience video sits below the row of the pass level.
  static constexpr float kExpBoxBelow = 22;
  static constexpr int kVideoExp = 100;
  static constexpr int kFullExp = BattlePassData::kExpPerLevel * BattlePassData::kTopLevel;
  /// Seconds between two looks at the refresh time while every task is done.
  static constexpr float kRefreshPoll = 10;
  static constexpr int kFlyingIcons = 20;
  static constexpr const char* kRowVideo = "coin_mfzs";
  static constexpr const char* kExpVideo = "revive_video";
  static constexpr const char* kRefreshVideo = "sign_mfzs";
  static constexpr int kNormalHalf = 0;
  static constexpr int kVideoHalf = 1;

  // Set by the template.
  Ref<Node> coinIcon;
  Ref<Node> diaIcon;
  Ref<Text> coinTxt;
  Ref<Text> diaTxt;
  Ref<Text> lvTxt;
  Ref<Text> expProgressTxt;
  Ref<Image> expFill;
  Ref<Node> freeGiftTitle;
  Ref<Text> freeGiftProgressTxt;
  Ref<Button> freeGiftBtn;
  Ref<Node> freeGiftReady;  ///< lit while the box is full
  Ref<Node> taskItems;      ///< three ZOTaskItem, one for each of the day's slots
  Ref<Node> noTaskBox;      ///< in their place once all three are done
  Ref<Button> taskRefreshBtn;
  Ref<Text> taskRefreshTxt;
  Ref<Node> taskTipPanel;
  Ref<Node> expTipPanel;
  Ref<Button> taskTipsBtn;
  Ref<Button> expTipsBtn;
  Ref<Button> closeTaskTipBtn;
  Ref<Button> closeExpTipsBtn;
  Ref<Node> getExpBox;
  Ref<Button> getExpBtn;
  Ref<Node> itemsRoot;  ///< the ZOBattlePassItem rows, row i for pass level i + 1, in the scrolled list's content
  Ref<Button> backBtn;
  Ref<Node> header;  ///< moves clear of the notch on a tall screen, with the body's top edge
  Ref<Node> body;
  SpriteAtlas cardAtlas;
  /// Coins, gems, the green crate, the purple crate and the nuke.
  std::vector<Sprite> allSprites;

  /// The running look at the refresh time, if any.
  Ref<RunningRoutine> taskRefreshCo;

  void UpdateUI();
  void OnNormalItemClick(int index);
  void OnVideoItemClick(int index);
  void OnFreeGiftBtn();
  void OnRefreshTaskBtn();
  void OnGetExpBtn();
  void OnBackBtn();

  /// A reward's picture by its kind.
  ZOBattlePassItem::Look GetSprite(BpGiftType type) const;
  /// Grants half `kind` of row `index`.
  void GetGift(int index, int kind);

  /// The words of the wait until the refresh time, `left` seconds ahead.
  static std::string RefreshWaitText(std::int64_t left);

  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void RenderTask();
  void RenderBpItem();
  void ShowTips(bool tasks, bool exp);
  void StartRefreshPoll();
  void StopRefreshPoll();
  Routine RefreshPoll();
  /// Draws new tasks once the refresh time has passed; answers whether it had.
  bool CheckRefresh();
  void NewTasks();
  ZOBattlePassItem& Row(int index) const;
  void OnRowVideo(int index, bool watched);
  /// Pays a row's reward of that half, marks it had and saves both together.
  void PayRow(int index, int half, void (*markGot)(int), std::string_view event);
  void OnRefreshVideo(bool watched);
  void OnExpVideo(bool watched);

  /// Set while the poll runs, also before its first wait has handed back its handle.
  bool polling = false;
};

}  // namespace ink
