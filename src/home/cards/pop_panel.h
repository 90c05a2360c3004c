#pragma once

#include "core/widgets/ui_pop_anim.h"

namespace ink {

class Button;
class ScrollView;
class Text;
struct MessageData;

/// The card collection: the deck of four troop cards and a commander over three tabs of cards (troops, base cards,
/// commanders), the coin balance, the switch between levels and power, and a dot on each tab where a card can be
/// upgraded or is new. It will not close while the deck is empty.
class PopPanel : public PopupBase {
 public:
  static constexpr float kTallDrop = 60;
  /// Room below the troop grid, for the banner.
  static constexpr float kBannerRoom = 150;
  static constexpr float kNoBannerRoom = 30;
  /// The commander tab opens after this level.
  static constexpr int kHeroTabAfter = 10;
  static constexpr float kGuideDelay = 0.3F;

  // Set by the template.
  Ref<Button> CloseBtn;
  Ref<Button> hqTagBtn;
  Ref<Button> troopTagBtn;
  Ref<Button> heroTagBtn;
  Ref<Node> hqTag;
  Ref<Node> troopTag;
  Ref<Node> heroTag;
  Ref<Node> hqPanel;
  Ref<Node> troopPanel;
  Ref<Node> heroPanel;
  Ref<Text> coinText;
  Ref<Node> hqRed;
  Ref<Node> troopRed;
  Ref<Node> heroRed;
  Ref<Button> changeShowBtn;  ///< its first child is its label
  Ref<ScrollView> scroll;
  Ref<Node> troopGrid;  ///< whose height the troop page follows
  Ref<Node> coinBox;    ///< moves down with the close button on a tall screen
  Ref<Node> body;       ///< whose top edge moves down with them

  /// The level/power switch of every card view, for the run: it follows `GameData`'s when a collection opens.
  static bool IsShowPower();
  static void SetShowPower(bool value);
  /// The toast of a card that opens only after the player has cleared `level`.
  static void ShowLockedTip(int level);

  /// 1 the troop tab, 2 the base tab, 3 the commander tab.
  void TagClick(int type);
  void HQTag() { TagClick(kBaseTab); }
  void TroopTag() { TagClick(kTroopTab); }
  void HeroTag();
  void ChangeShowClick();
  void CloseClick();
  void ShowRed();
  void ShowGuide();

  void OnFirstFrame() override;
  void OnDestroyed() override;
  /// Follows the coin balance, which a commander's upgrade or a purchase may change while the collection is open.
  void OnFrame() override;

  /// The lessons' steps here: the commander lesson's tab, and the close button that all three end on.
  static constexpr int kHeroTabStep = 1;
  static constexpr int kCloseStep = 5;

 private:
  static constexpr int kTroopTab = 1;
  static constexpr int kBaseTab = 2;
  static constexpr int kHeroTab = 3;

  /// Sends the switch's value to every view and words the switch's label after it.
  void RefreshShowPower() const;
  void OnUpdateUI(const MessageData* data);
  void OnOpenScroll(const MessageData* data);
  void FitTroopPage();
  void ShowCoins();

  int shownCoins = -1;  ///< the balance that `coinText` shows
};

}  // namespace ink
