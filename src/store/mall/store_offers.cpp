// The store page's four card offers: one card of each rarity, drawn anew at 00:00 and 12:00, one of the two cheaper
// ones free by video.
#include <fmt/format.h>

#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/cards/card_model.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/draws/get_card_panel.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/host/device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "store/mall/offer_clock.h"
#include "store/mall/store_ui.h"
#include "store/mall/zo_card_box_com.h"

namespace ink {
namespace {

constexpr int kRarities = 4;
/// The offers that a video may pay for: the common and the rare one.
constexpr int kVideoOffers = 2;
// The price's colour while the player's gems fall short of it.
constexpr Color kShort{1, 0, 0, 1};

// Rarity 3 takes the default branch. The result may be null, which ChangeCardId stores as -1.
const CardVO* RandomCard(int rarity) {
  const CardModel& cards = CardModel::Instance();
  switch (rarity) {
    case 0:
      return cards.GetRandomR0Card();
    case 1:
      return cards.GetRandomR1Card();
    case 2:
      return cards.GetRandomR2Card();
    default:
      return cards.GetRandomR3Card();
  }
}

}  // namespace

// Draws new cards only when the clock says the saved ones are due. The time is saved along with
// the draw, so the redraws that follow keep the same four cards.
void StoreUI::SetCardData() {
  const LocalTime now = Device::Instance().localTime();
  if (!OfferClock::Due(StoreData::LastRefreshCardTime(), now)) return;
  StoreData::SetLastRefreshCardTime(now.ToString());
  ChangeCardId();
}

// Leaves the saved refresh time alone, so a draw paid for by a video does not put off the timed
// one: cards drawn at 11:50 are still replaced at 12:00.
void StoreUI::ChangeCardId() {
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    const CardVO* card = RandomCard(rarity);
    StoreData::SetRarityCard(rarity, card != nullptr ? card->CardId : -1);
  }
}

// Redraws all four offers. With refreshAd false the offer that a video pays for stays where it is,
// so a purchase elsewhere on the page does not move it.
void StoreUI::SetCardUI(bool refreshAd) {
  // Must come before the countdown text, which makes the same due check and calls back into this
  // method. With the new time already saved that check finds nothing due; the other way round the
  // two would keep calling each other.
  SetCardData();
  SetCardRefreshTimeTxt();
  // This method runs on each redraw of the page, so the timer is started only if none is held.
  // OnDestroyed stops it.
  if (!cardTimer) cardTimer = Start(LoopCardTimer());
  // The upper bound is left out, so the pick is 0 or 1.
  if (refreshAd) videoCardIndex = Random::Shared().Int(0, kVideoOffers);
  // Kept in a field so that the click follows the same answer as the drawn box, even if the
  // video's state changes in between.
  freeCardAdReady = ZOManager::Instance().IsADReady(ZoVideoStr::double_mfzs);
  RenderCardBox(0, *r0CardBox);
  RenderCardBox(1, *r1CardBox);
  RenderCardBox(2, *r2CardBox);
  RenderCardBox(3, *r3CardBox);
}

// Waits before its first update because SetCardUI has just written the text. It never returns by
// itself.
Routine StoreUI::LoopCardTimer() {
  // Real seconds: the countdown follows the world clock, whatever the game's time scale.
  for (;;) {
    co_await RealSeconds{kCardTimerSeconds};
    SetCardRefreshTimeTxt();
  }
}

// Besides writing the time left, this notices that a refresh has come due while the page is open,
// and then redraws the offers with new cards. Through the timer that happens within about five
// seconds of the hour.
void StoreUI::SetCardRefreshTimeTxt() {
  const LocalTime now = Device::Instance().localTime();
  const OfferClock::Left left = OfferClock::TimeLeft(now);
  const LocalizationControl& texts = LocalizationControl::Instance();
  cardRefreshTime->text =
      fmt::format(fmt::runtime(texts.GetString("ui_mallpage_refreshtime")), left.hours, left.minutes);
  texts.SetTextFont(cardRefreshTime.Get());
  const std::string last = StoreData::LastRefreshCardTime();
  if (!last.empty() && OfferClock::Due(last, now)) {
    Log::Error("计时器刷新");
    SetCardUI(true);
  }
}

// Fills one offer's box from the saved card. On a rarity out of range, a slot of -1, a price of 0
// or an unknown card it returns early and the box keeps what it showed before.
void StoreUI::RenderCardBox(int rarity, Node& obj) {
  if (rarity < 0 || rarity >= kRarities) return;
  const int prices[kRarities] = {r0DiaCount, r1DiaCount, r2DiaCount, r3DiaCount};
  const int id = StoreData::RarityCard(rarity);
  const int price = prices[rarity];
  if (id == -1 || price == 0) return;
  const CardVO* card = CardModel::Instance().GetCardById(id);
  if (card == nullptr) return;

  ZoCardBoxCom& box = obj.Require<ZoCardBoxCom>();
  const LocalizationControl& texts = LocalizationControl::Instance();
  box.bg->sprite = cardAltsa.Get(fmt::format("ColorBG_{}", card->CardRarity));
  box.icon->sprite = cardAltsa.Get(card->IconName);
  box.nameTxt->text = texts.GetString(card->CardName);
  texts.SetTextFont(box.nameTxt.Get());
  texts.SetTextFont(box.priceTxt.Get());
  // The same test as in OnFreeCardClick, so that the box marked free is the one whose click plays
  // a video.
  const bool byVideo = rarity == videoCardIndex && freeCardAdReady;
  box.videoIcon->SetActive(byVideo);
  box.diaIcon->SetActive(!byVideo);
  if (byVideo) {
    box.priceTxt->text = texts.GetString("general_free");
    box.priceTxt->color = kWhite;
    return;
  }
  box.priceTxt->text = fmt::format("{}", price);
  box.priceTxt->color = GameData::Diam() >= price ? kWhite : kShort;
}

void StoreUI::OnFreeCardClick(int rarity) {
  const bool known = rarity >= 0 && rarity < kRarities;
  const int prices[kRarities] = {r0DiaCount, r1DiaCount, r2DiaCount, r3DiaCount};
  // An unknown rarity becomes id -1 and leaves at the check below, before its price is used.
  const int id = known ? StoreData::RarityCard(rarity) : -1;
  const int price = known ? prices[rarity] : 0;
  // A slot without a card has nothing to sell: a fixed card of no id would open a random draw instead.
  if (id < 1) return;
  if (rarity == videoCardIndex && freeCardAdReady) {
    ZOManager::Instance().ShowRewardVideo(ZoVideoStr::double_mfzs,
                                          {this, [this, rarity](bool watched) { OnOfferVideo(rarity, watched); }});
    return;
  }
  if (GameData::Diam() < price) {
    GlobalGameTip::ShowDiamondNotEnoughTip();
    return;
  }
  // The price and the card are saved in this frame, the card by the draw's first frame.
  GameData::AddDiam(-price);
  GetCardPanel::OpenCard(id);
  // Redraws the balance and also the offers, whose prices may now be out of reach and turn red.
  InitCoinText();
}

void StoreUI::OnOfferVideo(int rarity, bool watched) {
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  GetCardPanel::OpenCard(StoreData::RarityCard(rarity));
  // Picks the free offer anew and asks again whether a video is ready, since one has just been
  // used.
  SetCardUI(true);
}

void StoreUI::RefreshNewCard() {
  ZOManager::Instance().ShowRewardVideo(ZoVideoStr::skin, {this, &StoreUI::OnRefreshVideo});
}

void StoreUI::OnRefreshVideo(bool watched) {
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  GlobalGameTip::ShowKey("ui_mallpage_refreshok");
  ChangeCardId();
  // Shows the new cards, and also picks anew which of the two cheaper offers is free.
  SetCardUI(true);
}

}  // namespace ink
