/*
 * Runs the home screen: its buttons, counters and dots, and the pages it opens under the main
 * canvas. OnFirstFrame connects the buttons, OnEnabled and OnDisabled put up and take down the
 * banner, the push item and the listener as the screen comes and goes, and UpdateUI redraws what
 * the save decides. OnPhysicsStep keeps up what changes with the clock alone. Much of what is on
 * offer depends on the player's level, so the thresholds near the top are shared by the code that
 * shows a button and, for the store, by the code that answers it.
 */
#include "home/home_ui.h"

#include <fmt/format.h>

#include "battle/field/commander_box.h"
#include "battle/field/defence_boxes.h"
#include "battle/fight_manager.h"
#include "battle_ui/bouns_page.h"
#include "battle_ui/event_page.h"
#include "battle_ui/fight_start.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/game_timer.h"
#include "core/pool_manager.h"
#include "core/widgets/block_loading.h"
#include "core/widgets/global_game_tip.h"
#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "data/draws/lucky_spin_model.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/cards/card_rules.h"
#include "home/collect_effect.h"
#include "home/draws/get_card_panel.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/base/log.h"
#include "platform/publisher/publisher.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clip.h"
#include "sdk/ab_test.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "sdk/zo_push_item_limit.h"
#include "store/goods/gem_pack.h"
#include "store/goods/video_for_gems.h"
#include "store/offers/cur_add_coin.h"
#include "store/offers/cur_add_diam.h"
#include "store/offers/free_coin_script.h"
#include "store/offers/ink_pop.h"
#include "store/offers/video_for_diam_pop.h"
#include "store/pass/battle_pass_manager.h"
#include "store/wheel/lucky_spin_panel.h"

namespace ink {
namespace {

constexpr const char* kCoinSprite = "Texture/goldcoinW";
constexpr const char* kVideoSprite = "Texture/videoB";
constexpr const char* kStoreLockedTip = "ui_mainpage_tips_mallpageuplocktips";
constexpr const char* kNoAdsProduct = "noads";
constexpr const char* kCardPackEvent = "buycard";
constexpr int kCoinIcons = 20;
constexpr int kGemIcons = 20;
/// Chapters of twenty levels; the first has its own map, the later ones cycle through four.
constexpr int kFirstChapterEnd = 20;
constexpr int kChapterLength = 20;
constexpr int kLaterChapterMaps = 4;
/// The event's button shows after this level, some time before the event opens.
constexpr int kEventButtonAfter = 8;
/// The lucky wheel, the idle earnings and the ink offer open after this level.
constexpr int kIdleButtonAfter = 4;
/// The battle pass shows once the first fight is won.
constexpr int kPassButtonAfter = 1;
/// The store and the coin and gem offers open at this level; before it the store's button is dimmed.
constexpr int kStoreOpensAt = 5;
constexpr float kLockedStoreShade = 0.6F;

/// Base cards, troop cards and commanders whose upgrade lights the card button's dot, in the order they are looked at.
constexpr int kBaseCards[] = {kHeadquartersCard, kTowerCard, kAirshipCard};
constexpr int kFirstTroop = kRiflemanCard;
constexpr int kLastTroopLooked = 1011;
constexpr int kFirstCommander = 3001;
constexpr int kLastCommander = 3004;

/// A troop, base or ink card that can go up a level, or that the player owns and has not looked at yet. Unlike the
/// collection's own dots, a card at its last level never lights the home screen's.
bool CardWantsALook(int id) {
  const int level = GameData::GetCardLevel(id);
  // Ids from the first troop up to the first base card are looked up in the troop table and any
  // other id in the base table. The row is used unchecked, so a card asked about here must have
  // one for its saved level.
  const int cost = id >= kFirstTroop && id < kBaseCards[0]
                       ? TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(id, level)->CardLevelupRequires
                       : BaseCardUpgradeModel::Instance().GetBaseCardUpgradeByIdLevel(id, level)->CardLevelupRequires;
  return cost != kNoUpgrade && CardRules::WantsLook(id);
}

// Stops at the first card found, as the dot needs only a yes or no. Commanders go through a rule
// of their own because they are upgraded from a separate table.
bool AnyCardWantsALook() {
  for (const int id : kBaseCards) {
    if (CardWantsALook(id)) return true;
  }
  for (int id = kFirstTroop; id <= kLastTroopLooked; ++id) {
    if (CardWantsALook(id)) return true;
  }
  for (int id = kFirstCommander; id <= kLastCommander; ++id) {
    if (CardRules::CommanderWantsLook(id)) return true;
  }
  return CardWantsALook(kInkCard);
}

void SayIfStoreLocked() {
  if (GameData::CurrentLevel() < kStoreOpensAt) GlobalGameTip::ShowKey(kStoreLockedTip);
}

// The shade goes into the alpha as well, so 0.6 darkens the image and also lets what lies behind
// it show through.
void SetShade(Image& image, float shade) { image.color = Color(shade, shade, shade, shade); }

// Gives null both for a missing node and for a node without the script, so callers need one check.
FreeCoinScript* Parachute(const Ref<Node>& freeCoin) { return freeCoin ? freeCoin->Get<FreeCoinScript>() : nullptr; }

}  // namespace

void HomeUI::OnFirstFrame() {
  fightStart->onClick.Connect(this, &HomeUI::FightStartClick);
  mapBtn->onClick.Connect(this, &HomeUI::MapOpenClick);
  buyCards->onClick.Connect(this, &HomeUI::buyCardsClick);
  tRoopButton->onClick.Connect(this, &HomeUI::tRoopClick);
  StoreButton->onClick.Connect(this, &HomeUI::StoreClick);
  IdleButton->onClick.Connect(this, &HomeUI::IdleClick);
  eventButton->onClick.Connect(this, &HomeUI::EventClick);
  luckySpinBtn->onClick.Connect(this, &HomeUI::OnLuckySpinClicked);
  addCoinBtn->onClick.Connect(this, &HomeUI::AddCoin);
  addDiamBtn->onClick.Connect(this, &HomeUI::AddDiam);
  addInkButton->onClick.Connect(this, &HomeUI::AddInkClick);
  battlePassBtn->onClick.Connect(this, &HomeUI::AddTaskClick);
  ZOManager& sdk = ZOManager::Instance();
  // The flag lives in the manager and not in this screen, so the report goes out once even if the
  // home screen is made again.
  if (!sdk.reportInMain) {
    sdk.reportInMain = true;
    Log::Info("UI>>>初始化");
    Publisher::Instance().SendEvent(ZoEvent::app_home_show, {});
  }
}

// Has its counterpart in OnDisabled: the banner, the push item and the listener set up here are
// undone there, so a change to one needs a change to the other.
void HomeUI::OnEnabled() {
  // The last fight's bursts wait in the pool for the next one, which makes its own; back home they only hold memory.
  if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->Clear<ParticleEffect>();
  if (FreeCoinScript* parachute = Parachute(freeCoin)) parachute->FreeCoinCheck();
  if (const Ref<CommanderBox> commander = CommanderBox::Instance()) commander->InitBox();
  ZOManager& sdk = ZOManager::Instance();
  sdk.ShowBanner();
  // The gem pop-up and the push item take turns: the item is asked for only when no such pop-up is
  // up.
  if (!CheckShowFreeDiam()) sdk.ShowPushItem(true);
  // ShowPush makes the same choice again whenever this fires, until OnDisabled disconnects it.
  ZoGameEvent::Instance().checkPush.Connect(this, &HomeUI::ShowPush);
  sdk.SetCloseBanner(false);
  ShowAddDiam();
  sdk.GetServerConfig();
}

void HomeUI::ShowPush() {
  if (!CheckShowFreeDiam()) ZOManager::Instance().ShowPushItem(true);
  ShowAddDiam();
}

// Opens the pop-up as well as reporting on it. True means one was opened just now or was up
// already; with too few videos watched, or a guide mask on the screen, nothing opens and the
// answer is false.
bool HomeUI::CheckShowFreeDiam() {
  if (GameData::VideoForDiamCount() < VideoForGems::kVideos || GuideController::HaveGuideMask()) return false;
  // One reward pop-up at most: a second check while it is up opens nothing more.
  return VideoForDiamPop::Open() || VideoForDiamPop::IsOpen();
}

// Once the day's packs are sold out the button goes, even with a video ready. Run again by
// ShowPush, since the readiness of a video changes while the screen is up.
void HomeUI::ShowAddDiam() {
  // Either a video pays for gems, or the next gem pack is the store's free one.
  addDiamBtn->SetActive((ZOManager::Instance().IsADReady(ZoVideoStr::shop_mfzs) || GemPack::NextIsGift()) &&
                        !GemPack::SoldOutToday());
}

void HomeUI::OnDisabled() {
  if (FreeCoinScript* parachute = Parachute(freeCoin)) parachute->ResetCoinTimes();
  ZoGameEvent::Instance().checkPush.Disconnect(this);
  // Find may give nothing, and then there is no banner or push item to take down.
  if (ZOManager* sdk = ZOManager::Find()) {
    sdk->ShowPushItem(false);
    sdk->HideBanner();
    sdk->SetCloseBanner(true);
  }
}

// Asked on every physics step because the ink boost, the store's waiting times and the readiness
// of a video change without anyone calling UpdateUI.
void HomeUI::OnPhysicsStep() {
  const int now = GameTimer::From1970Timestamp();
  // The saved time is the moment the boost ends: an end at 1000 seen at 970 leaves 30 seconds, and
  // once it has passed the result is 0 or less.
  const int left = GameData::AddInkTime() - now;
  addInkTimeText->text = GameTimer::FormatTime2(left);
  const bool boosted = left > 0;
  // The clip's node holds the countdown, which stands over the button's caption while the boost runs.
  addInkTimeAnim->SetEnabled(boosted);
  addInkTimeAnim->GetNode().SetActive(boosted);
  // The gauge empties as the boost runs out, and is full again for the next one.
  const float longest = std::max(GloBalModel::Value(Enums::GlobalNum::StimpackMaxTime), 1.F);
  // With 90 seconds left of a longest 120 the gauge stands at 0.75. The lower bound of 1 on the
  // divisor keeps a table value of 0 from dividing by zero, and a boost longer than the table's
  // value is held at a full gauge.
  addInkTimeImg->fillAmount = boosted ? std::min(static_cast<float>(left) / longest, 1.F) : 0;

  bool gift = false;
  // The dot needs an open store, a video ready and a gift to collect. The configuration picks
  // whether that gift is gems or cards, and it counts only while some are left and its waiting
  // time is over.
  if (GameData::CurrentLevel() >= kStoreOpensAt && ZOManager::Instance().IsADReady(ZoVideoStr::gift_mfzs)) {
    gift = ABTest::FixedConfig().storeFreeGems == 1 ? StoreData::FreeDiamCount() > 0 && StoreData::FreeDiamTime() < now
                                                    : StoreData::FreeCardCount() > 0 && StoreData::FreeCardTime() < now;
  }
  mallRed->SetActive(gift);
}

void HomeUI::UpdateUI() {
  const int level = GameData::CurrentLevel();
  const bool bigMap = ABTest::FixedConfig().bigMap != 0;
  // One of the two ways into a fight is shown, the map or the plain button, as the configuration
  // says.
  fightStart->SetActive(!bigMap);
  mapBtn->SetActive(bigMap);
  CoinText->text = fmt::format("{}", GameData::Coin());
  DiamText->text = fmt::format("{}", GameData::Diam());
  FreeCoinScript* parachute = Parachute(freeCoin);
  if (parachute != nullptr) parachute->ChangeCoin();

  // At level 4 the store's button and the image on its first child are drawn at 0.6, from level 5
  // on at full strength. It is dimmed and not hidden because StoreClick still answers a press with
  // a toast.
  const float shade = level < kStoreOpensAt ? kLockedStoreShade : 1;
  SetShade(StoreButton->GetNode().Require<Image>(), shade);
  SetShade(StoreButton->GetNode().Child(0).Require<Image>(), shade);
  // These comparisons are strict: the event's button first shows at level 9, the battle pass at
  // level 2 and the ink offer at level 5.
  eventButton->SetActive(level > kEventButtonAfter);
  battlePassBtn->SetActive(level > kPassButtonAfter);
  addInkButton->SetActive(level > kIdleButtonAfter);

  // Kept in a member so that buyCardsClick acts on the same answer the button was drawn with.
  adReady = ZOManager::Instance().IsADReady(ZoVideoStr::level_up_mfzs);
  const int price = GameData::CardPackPrice();
  const bool paid = GameData::Coin() >= price;
  // Coins come before the video. At a price of 100, a player with 80 coins sees the video sign if
  // one is ready, and otherwise the price in red; with 100 coins the price is white and no video
  // is offered.
  const bool byVideo = !paid && adReady;
  costFreeText->SetActive(byVideo);
  costText->GetNode().SetActive(!byVideo);
  costText->text = fmt::format("{}", price);
  costText->color = paid || byVideo ? kWhite : kRed;
  costImage->sprite = Sprite::Load(byVideo ? kVideoSprite : kCoinSprite);
  buyRed->SetActive(paid || byVideo);

  // The difference is taken in whole seconds first: a float holds today's clock only to about two minutes.
  const auto away = static_cast<float>(PluginManager::Instance().UnixTimeFrom1970() - GameData::LastIdleCoinTime());
  // With a reminder time of 600 seconds, 500 seconds away leaves the group invisible and 600 shows
  // it. Only its alpha changes, so the group stays active either way.
  idleGroup->SetAlpha(GloBalModel::Value(Enums::GlobalNum::IdleRewardRemindTime) > away ? 0 : 1);
  ShowTreasure();
  ShowRed();
  if (parachute != nullptr) parachute->FreeCoinCheck();
}

// HeroPopup calls this by itself as it closes, so it must not depend on anything UpdateUI sets.
void HomeUI::ShowRed() {
  spinRed->SetActive(LuckySpinModel::CheckLuckySpinRed());
  // Events still to play light the dot only once the level is beyond the one up to which the page
  // is locked.
  eventRed->SetActive(GameData::EventCount() > 0 && GameData::CurrentLevel() > EventPage::kLockedUpTo);
  battlePassRed->SetActive(BattlePassManager::Instance().ShowRed());
  troopRed->SetActive(AnyCardWantsALook());
}

// The treasure types are 1 and 2, the same numbers ShowTreasureAnim takes.
void HomeUI::ShowTreasure() {
  normalTreasure->SetActive(GameData::GetTreasureCount(1) > 0);
  maxTreasure->SetActive(GameData::GetTreasureCount(2) > 0);
  const bool open = GameData::CurrentLevel() > kIdleButtonAfter;
  luckySpinBtn->SetActive(open);
  IdleButton->SetActive(open);
}

// Null without a main canvas or while the canvas has no home screen, so the result has to be
// checked.
HomeUI* HomeUI::Current() {
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  return canvas && canvas->homeUI ? canvas->homeUI.Get() : nullptr;
}

void HomeUI::ShowCoinAnim(Vec3 pos) { CollectEffect::CollectCoin(pos, coinTrans->Position(), kCoinIcons); }

void HomeUI::ShowDiamAnim(Vec3 pos) { ShowDiamAnim(pos, kGemIcons); }

void HomeUI::ShowDiamAnim(Vec3 pos, int count) { CollectEffect::CollectDiam(pos, gemTrans->Position(), count); }

// Types count from 1 and children from 0, so type 2 flies to the second child of the box. A type
// below 1 has no place here.
void HomeUI::ShowTreasureAnim(Vec3 pos, int type) {
  CollectEffect::CollectTreasure(pos, treasureBox->Child(type - 1).Position(), type);
}

void HomeUI::FightStartClick() {
  PoolManager::Instance()->Clear<ParticleEffect>();
  const int level = GameData::CurrentLevel();
  const LevelVO* row = LevelsModel::Instance().GetLevelsById(level);
  // Here -1 means no bonus level, whether the table says so or the level has no row. The bonus
  // page comes up only if its saved state is still 0 and the configuration allows it; otherwise
  // the level's fight starts directly.
  const int bonus = row != nullptr ? row->BonusLevelID : -1;
  if (bonus != -1 && GameData::GetBonusState(bonus) == 0 && ABTest::FixedConfig().bonusLevel != 0) {
    BounsPage::Open(bonus);
  } else {
    StartLevelFight();
  }
  SetActive(false);
}

void HomeUI::MapOpenClick() {
  const int level = GameData::CurrentLevel();
  // Up to level 20 the first map is used. Level 21 gives 0 / 20 % 4 + 2, so UI/Map2; level 100
  // gives 79 / 20 = 3 and so UI/Map5; level 101 gives 80 / 20 = 4, which wraps to 0 and UI/Map2
  // again. A change to the number of later maps needs templates to match.
  const std::string map =
      level <= kFirstChapterEnd
          ? "UI/Map"
          : fmt::format("UI/Map{}", (level - kFirstChapterEnd - 1) / kChapterLength % kLaterChapterMaps + 2);
  Template::Load(map).Make(&MainCanvas::Instance()->GetNode());
}

void HomeUI::tRoopClick() { Make("UI/PopPanel", &MainCanvas::Instance()->GetNode()); }

void HomeUI::EventClick() {
  Make("UI/EventPage", &MainCanvas::Instance()->GetNode());
  // The page is made first, so it is there when its guide starts. GuideProcess::EventProcess sets
  // the 1 after pointing at this button.
  if (GuideData::GuideEvent() == 1) GuideController::Instance().ShowEventGuide();
}

void HomeUI::OnLuckySpinClicked() {
  // A press while the wheel is already up makes no second panel.
  if (LuckySpinPanel::LuckSpinActive()) return;
  Make("UI/LuckSpinPanel", &MainCanvas::Instance()->GetNode());
}

void HomeUI::AddTaskClick() {
  Make("UI/BattlePassPanel", &MainCanvas::Instance()->GetNode());
  // The same order as in EventClick, with the 1 set by GuideProcess::PassProcess.
  if (GuideData::GuidePass() == 1) GuideController::Instance().ShowPassGuide();
}

// With too few coins and a video ready, the pack opens only after the callback reports the video
// as watched. In any other case the coins decide. A player who can pay is therefore never sent to
// a video.
void HomeUI::buyCardsClick() {
  if (GameData::Coin() < GameData::CardPackPrice() && adReady) {
    PluginManager::Instance().ShowRewardsAd(ZoVideoStr::level_up_mfzs, {this, [this](bool watched) {
                                                                          if (!watched) {
                                                                            GlobalGameTip::ShowNoAdsTip();
                                                                            return;
                                                                          }
                                                                          OpenCardPack(true);
                                                                        }});
    return;
  }
  if (!GameData::CanBuyCard()) {
    GlobalGameTip::ShowCoinNotEnoughTip();
    return;
  }
  OpenCardPack(false);
}

// Shared by both ways of paying. UpdateUI runs after the pack has been opened, so the counters and
// the price sign are drawn from the newer save. The ad's event is for videos only, while the
// purchase event and the pass task count both ways.
void HomeUI::OpenCardPack(bool byVideo) {
  GameData::SetBuyCount(GameData::BuyCount() + 1);
  GetCardPanel::Open(Enums::GetCardType::Buy, true);
  UpdateUI();
  if (byVideo) PluginManager::Instance().Event_AdsPos(kCardPackEvent);
  PluginManager::Instance().CustomEvent(kCardPackEvent);
  BattlePassManager::Instance().AddTaskProgress(TaskID::buyCard, 1);
}

// The store page and the coin and gem offers join the home screen with the store; until they open, a toast says why.
void HomeUI::StoreClick() {
  if (GameData::CurrentLevel() < kStoreOpensAt) {
    SayIfStoreLocked();
    return;
  }
  Make("UI/MallPage", &MainCanvas::Instance()->GetNode());
}

void HomeUI::AddCoin() {
  if (GameData::CurrentLevel() < kStoreOpensAt) {
    SayIfStoreLocked();
    return;
  }
  Make(CurAddCoin::kPath, &MainCanvas::Instance()->GetNode());
}

void HomeUI::AddDiam() {
  if (GameData::CurrentLevel() < kStoreOpensAt) {
    SayIfStoreLocked();
    return;
  }
  Make(CurAddDiam::kPath, &MainCanvas::Instance()->GetNode());
}

void HomeUI::AddInkClick() { Make(InkPop::kPath, &MainCanvas::Instance()->GetNode()); }

void HomeUI::NoAdsClick() {
  // Sold once: a second press, before the button has gone, buys nothing.
  if (PluginManager::Instance().HasPurchasedNoAds()) return;
  // The cover stays up until the purchase is answered. The callback takes it down before looking
  // at the result, or a failed purchase would leave the screen blocked.
  BlockLoading::Show();
  PluginManager::Instance().Purchase(kNoAdsProduct, {this, [](bool bought) {
                                                       BlockLoading::Hide();
                                                       if (!bought) {
                                                         GlobalGameTip::PurchaseFailTip();
                                                         return;
                                                       }
                                                       // Stored under the product's own name, and before
                                                       // the canvas is redrawn, so that the redraw comes
                                                       // after the purchase is on record.
                                                       KeyValueStore::Instance().SetInt(kNoAdsProduct, 1);
                                                       GlobalGameTip::PurchaseSuccessTip();
                                                       AudioManager::Instance().PlaySoundEffect("Sound/BuyCard");
                                                       MainCanvas::Instance()->UpdateUI();
                                                     }});
}

void HomeUI::IdleClick() {
  BlockLoading::Show();
  // The time is refreshed before the earnings page is made. The flag in the answer is not used, so
  // the page opens whatever the outcome, and the cover is taken down in either case.
  PluginManager::Instance().UpdateWorldTime({this, [](bool /*read*/) {
                                               BlockLoading::Hide();
                                               Make("UI/EarningsPop", &MainCanvas::Instance()->GetNode());
                                             }});
}

}  // namespace ink
