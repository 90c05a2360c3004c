#pragma once

#include <string>

#include "core/message_center.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace ink {

class Button;
class CanvasGroup;
class Image;
class ScrollView;
class StackLayout;
class Text;
class MallPackBox;
class MallCardBox;
class MallDaimondBox;
class MallCoinBox;

/// The store: a tall scrolling page over the home screen with the balances, four timed card offers, the bundles,
/// the card packs, and the gem and coin packs. Its work is split by section: the page itself, the offers, the
/// bundles, the card packs, the free packs, and the gem and coin packs each have their own source file.
///
/// Every amount and price is a template value; what the store shares with its pop-ups (bundles, the normal gem pack,
/// the coin packs) is sold through the goods of "store/goods".
class StoreUI : public Component {
 public:
  /// Where `ShowCoin` puts the content, units from its top: the coin packs in view on a full page.
  static constexpr float kCoinPacksAt = 3500;
  /// The page's content with and without the banner's room, before the tall screen's room.
  static constexpr int kHeightWithBanner = 5080;
  static constexpr int kHeightWithoutBanner = 4800;
  static constexpr float kTallTopMask = 150;
  static constexpr float kTallDrop = 70;
  static constexpr int kTallRoom = 170;
  /// The card offers open at this level; below it they are covered.
  static constexpr int kOffersFrom = 11;
  /// Seconds between two redraws of the offers' countdown.
  static constexpr float kCardTimerSeconds = 5;
  static constexpr float kGuideDelay = 0.1F;
  /// How far below the screen's middle the lesson's card pack comes to rest, in units.
  static constexpr int kGuideLift = 250;

  // Set by the template. The balances.
  Ref<Text> diamCountText;
  Ref<Text> coinCountText;
  Ref<Node> coinTrans;
  Ref<Node> gemTrans;
  Ref<Button> CloseBtn;

  // The page's layout.
  Ref<Node> Cont;
  Ref<Node> conent;
  Ref<ScrollView> scroll;
  Ref<StackLayout> vlg;
  Ref<Node> toPmask;
  Ref<Node> topBox;
  Ref<Node> Em;
  Ref<Node> BG;
  Ref<Node> BannerOBJ;
  int height = kHeightWithoutBanner;

  // The card offers.
  Ref<Node> r0CardBox;
  Ref<Node> r1CardBox;
  Ref<Node> r2CardBox;
  Ref<Node> r3CardBox;
  Ref<Button> r0CardBtn;
  Ref<Button> r1CardBtn;
  Ref<Button> r2CardBtn;
  Ref<Button> r3CardBtn;
  int r0DiaCount = 0;
  int r1DiaCount = 0;
  int r2DiaCount = 0;
  int r3DiaCount = 0;
  Ref<Text> cardRefreshTime;
  Ref<Button> cardRefreshBtn;
  Ref<Node> cardMask;
  SpriteAtlas cardAltsa;
  int videoCardIndex = 0;  ///< the offer, 0 or 1, that a video pays for
  bool freeCardAdReady = false;

  // The tips.
  Ref<Node> freeCardPackTips;
  Ref<Node> normalCardPackTips;
  Ref<Node> commanderCardPackTips;
  Ref<Node> maxCardPackTips;
  Ref<Node> coinPassTips;
  Ref<Button> freeCardPackTipsBtn;
  Ref<Button> normalCardPackTipsBtn;
  Ref<Button> commanderCardPackTipsBtn;
  Ref<Button> maxCardPackTipsBtn;
  Ref<Button> coinPassTipsBtn;
  /// The chances of each rarity, common first, in the free, gem, commander and ten-card packs' tips.
  Ref<Text> buyCardsOneTipsStr[4];
  Ref<Text> buyCardsTwoTipsStr[4];
  Ref<Text> buyCardsThreeTipsStr[4];
  Ref<Text> buyCardsTenTipsStr[4];

  // The sections that an A/B switch chooses between.
  Ref<Node> freeCard;
  Ref<Node> freeDiam;

  // The sections' boxes, and the pictures of the bundles' buttons.
  Ref<MallPackBox> mallPackBox;
  Ref<MallCardBox> mallCardBox;
  Ref<MallDaimondBox> mallDiamondBox;
  Ref<MallCoinBox> mallCoinBox;
  SpriteAtlas atlas;

  // The bundles and what they give.
  int beginDiamCount = 0;
  int beginCoinCount = 0;
  int commanderDiamCount = 0;
  int commanderCoinCount = 0;
  int ultimateCoinCount = 0;
  int ultimateUnkeCount = 0;
  int passCoinCount = 0;
  int unkeCount = 0;
  Ref<Button> beginPackBtn;
  Ref<Button> commanderPackBtn;
  Ref<Button> ultimatePackBtn;
  Ref<Button> inkPackBtn;
  Ref<Button> passCoinPackBtn;
  Ref<Button> unkePackBtn;
  Ref<Button> ADSPackBtn;
  Ref<Text> beginDiamCountText;
  Ref<Text> beginCoinCountText;
  Ref<Text> commanderDiamCountText;
  Ref<Text> commanderCoinCountText;
  Ref<Text> ultimateCoinCountText;
  Ref<Text> ultimateUnkeCountText;
  Ref<Text> passCoinCountText;
  Ref<Text> unkeCountText;
  Ref<Text> beginCardText;
  Ref<Text> commanderCardText;
  Ref<Text> beginPackCostText;
  Ref<Text> commanderPackCostText;
  Ref<Text> ADSPackCostText;
  Ref<Text> ultimatePackCostText;
  Ref<Text> inkPackCostText;
  Ref<Text> passCoinPackCostText;
  Ref<Text> unkePackCostText;

  // The card packs.
  int normalCardPackCost = 0;
  int heroCardPackCost = 0;
  int maxCardPackCost = 0;
  Ref<Button> freeCardPackBtn;
  Ref<Node> freeCardPackTimeBtn;
  Ref<Node> freeCardRed;
  Ref<Text> freeCardPackTimeText;
  Ref<Text> freeCardPackCountText;
  Ref<Button> normalCardPackBtn;
  Ref<Button> normalCardFreeBtn;
  Ref<Text> normalCardPackCostText;
  Ref<Button> heroCardPackBtn;
  Ref<Text> heroCardPackCostText;
  Ref<Button> maxCardPackBtn;
  Ref<Text> maxCardPackCostText;

  // The gem packs.
  int minDiamCount = 0;
  int normalDiamCount = 0;
  int maxDiamCount = 0;
  Ref<Button> freeDiamPackBtn;
  Ref<Node> freeDiamPackTimeBtn;
  Ref<Node> freeDiamRed;
  Ref<Text> freeDiamPackTimeText;
  Ref<Text> freeDiamPackCountText;
  Ref<Text> freeDiamCountText;
  Ref<Button> minDiamBtn;
  Ref<Button> normalDiamBtn;
  Ref<Button> maxDiamBtn;
  Ref<Text> minDiamCountText;
  Ref<Text> normalDiamCountText;
  Ref<Text> maxDiamCountText;
  Ref<Text> minDiamExtraText;  ///< the first purchase's bonus
  Ref<Text> maxDiamExtraText;
  Ref<Node> extraMinDiam;
  Ref<Node> extraNormalDiam;
  Ref<Node> extraMaxDiam;
  Ref<CanvasGroup> normalDiamGroup;  ///< dimmed once the day's packs are sold
  Ref<Node> norDiamVidoeIcon;
  Ref<Text> minDiamCostText;
  Ref<Text> normalDiamCostText;
  Ref<Text> maxDiamCostText;

  // The coin packs.
  int minCoinCount = 0;
  int normalCoinCount = 0;
  int maxCoinCount = 0;
  int minCoinCost = 0;
  int normalCoinCost = 0;
  int actualMinCoinCount = 0;
  int actualNormalCoinCount = 0;
  int actualMaxCoinCount = 0;
  Ref<Node> extraNormalCoin;
  Ref<Node> extraMaxCoin;
  Ref<Button> minCoinBtn;
  Ref<Button> normalCoinBtn;
  Ref<Button> maxCoinBtn;
  Ref<Text> minCoinCountText;
  Ref<Text> normalCoinCountText;
  Ref<Text> maxCoinCountText;
  Ref<Text> minCoinCostText;
  Ref<Text> normalCoinCostText;
  Ref<Text> maxCoinCostText;

  // The page (store_ui.cpp).
  /// The balances, then the whole redraw.
  void InitCoinText();
  /// Every section's words, prices and boxes.
  void InitText();
  void UpdateUI(const MessageData* data);
  void CloseClick(const MessageData* data);
  void CloseClick();
  /// Scrolls to the coin packs.
  void ShowCoin();
  /// The store lesson's step on the page: the gem card pack brought into view and pointed at, the page held still.
  void MallGuide();
  void freeCardPackTipsBtnClick();
  void normalCardPackTipsBtnClick();
  void commanderCardPackTipsBtnClick();
  void maxCardPackTipsBtnClick();
  void coinPassTipsBtnClick();

  // The card offers (store_offers.cpp).
  void SetCardData();
  void ChangeCardId();
  void SetCardUI(bool refreshAd);
  void SetCardRefreshTimeTxt();
  void RenderCardBox(int rarity, Node& obj);
  void OnFreeCardClick(int rarity);
  void RefreshNewCard();

  // The bundles (store_bundles.cpp).
  void BeginPackBtnClick();
  void CommanderPackBtnClick();
  void ultimatePackBtnClick();
  void inkPackBtnClick();
  void passCoinPackBtnClick();
  void unkePackBtnClick();
  void ADSPackBtnClick();

  // The card packs (store_card_packs.cpp).
  void normalCardPackBtnClick();
  void normalCardFreeBtnClick();
  void heroCardPackBtnClick();
  void maxCardPackBtnClick();

  // The free packs (store_free_packs.cpp).
  void freeCardPackBtnClick();
  void freeDiamPackBtnClick();

  // The gem and coin packs (store_gem_packs.cpp, store_coin_packs.cpp).
  void minDiamBtnClick();
  void normalDiamBtnClick();
  void maxDiamBtnClick();
  void minCoinBtnClick();
  void normalCoinBtnClick();
  void maxCoinBtnClick();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override;

 private:
  void AdjustForTallScreen();
  void RevealCoins();
  void WireButtons();
  void ColourOdds();
  /// Turns one tip on or off, and every other tip off.
  void ToggleTip(Node& tip);

  Routine LoopCardTimer();
  void OnOfferVideo(int rarity, bool watched);
  void OnRefreshVideo(bool watched);

  void InitBundleText();
  void InitCardPackText();
  void InitFreePackText();
  void InitGemPackText();
  void InitCoinPackText();
  void UpdateFreePacks();
  /// The video bundles whose layout the click turns off for as long as its video runs.
  void HoldLayout();

  Ref<RunningRoutine> cardTimer;
  bool started = false;
  bool revealCoins = false;
};

}  // namespace ink
