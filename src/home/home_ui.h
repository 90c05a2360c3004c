#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ink {

class Button;
class CanvasGroup;
class Image;
class Text;
class UiClip;

/// The home screen between fights, over the battlefield: balances, the level strip, and the way into every other
/// screen. Reward icons from other screens fly to its top bar.
class HomeUI : public Component {
 public:
  // Set by the template.
  Ref<Node> treasureBox;  ///< child k-1 is where a crate of kind k flies to
  Ref<Button> normalTreasure;
  Ref<Button> maxTreasure;
  Ref<Node> freeCoin;  ///< the free-coin parachute
  Ref<Node> coinTrans;
  Ref<Node> gemTrans;
  Ref<Text> CoinText;
  Ref<Text> DiamText;
  Ref<Button> addCoinBtn;
  Ref<Button> addDiamBtn;
  Ref<Button> luckySpinBtn;
  Ref<Button> fightStart;
  Ref<Button> buyCards;  ///< the card pack bought with coins
  Ref<Text> costText;
  Ref<Node> costFreeText;  ///< "free" on the card pack while a video pays for it
  Ref<Image> costImage;
  Ref<Button> tRoopButton;  ///< the card collection
  Ref<Button> eventButton;
  Ref<Button> StoreButton;  ///< its image and its first child's are dimmed while the store is locked
  Ref<Button> IdleButton;
  Ref<CanvasGroup> idleGroup;  ///< on the idle button: unseen until enough time has passed to be worth a visit
  Ref<Button> battlePassBtn;
  Ref<Node> troopRed;
  Ref<Node> buyRed;
  Ref<Node> spinRed;
  Ref<Node> eventRed;
  Ref<Node> battlePassRed;
  Ref<Node> mallRed;
  Ref<Button> mapBtn;
  Ref<Button> addInkButton;
  Ref<Text> addInkTimeText;
  Ref<UiClip> addInkTimeAnim;  ///< runs while the ink boost lasts
  Ref<Image> addInkTimeImg;    ///< the boost's gauge

  /// Whether the card pack's video was ready at the last redraw.
  bool adReady = false;

  /// Redraws the whole screen.
  void UpdateUI();
  void ShowRed();
  void ShowTreasure();
  /// Twenty coins fly from a point of the canvas's world to the coin counter.
  void ShowCoinAnim(Vec3 pos);
  /// The home screen of the root canvas; null while there is none.
  static HomeUI* Current();

  void ShowDiamAnim(Vec3 pos);
  void ShowDiamAnim(Vec3 pos, int count);
  void ShowTreasureAnim(Vec3 pos, int type);

  void FightStartClick();
  void MapOpenClick();
  void EventClick();
  /// Opens the lucky wheel, unless one is open already.
  void OnLuckySpinClicked();
  /// Opens the battle pass, where its lesson ends.
  void AddTaskClick();
  /// Opens the card collection.
  void tRoopClick();
  /// Reads the world clock behind a blocking overlay, then opens the idle earnings.
  void IdleClick();
  /// The card pack: paid in coins, or by a video while the coins fall short and one is ready.
  void buyCardsClick();
  /// The store, and the coin and gem offers beside the balances, open at the store's level; before it, a toast.
  void StoreClick();
  void AddCoin();
  void AddDiam();
  void AddInkClick();
  /// Opens the reward for five videos when it is due and no lesson is on screen; whether it is up.
  bool CheckShowFreeDiam();
  /// Buys the end of adverts, behind a blocking overlay.
  void NoAdsClick();
  /// The cross-promotion slot, and the gem offer's button, once no pop-up stands in their way.
  void ShowPush();

  // Where the tutorial points on the home screen.
  void GuideFightButton();
  void GuideFightButton(const std::string& content);
  void GuideBuyButton(const std::string& content);
  void GuideCardButton();
  void GuideMallButton();
  void GuideEventButton(const std::string& content);
  void GuidePassButton();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  /// The ink boost's countdown and the store's dot.
  void OnPhysicsStep() override;

 private:
  void ShowAddDiam();
  /// The pack is paid for: counts it, and opens the draw with a second copy on offer for a video.
  void OpenCardPack(bool byVideo);
};

}  // namespace ink
