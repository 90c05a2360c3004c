#include "home/draws/get_card_panel.h"

#include <fmt/format.h>

#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/localization/localization_control.h"
#include "core/localization/localization_text.h"
#include "core/message_center.h"
#include "core/widgets/global_game_tip.h"
#include "data/draws/pool_models.h"
#include "data/save/game_data.h"
#include "home/cards/rarity_look.h"
#include "home/draws/card_draw_common.h"
#include "home/draws/card_flip.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/zo_manager.h"

namespace ink {
namespace {

using Type = Enums::GetCardType;

void Take(CardVO& into, const CardVO* drawn) { into = drawn != nullptr ? *drawn : CardVO{}; }
void Take(CommonderVO& into, const CommonderVO* drawn) { into = drawn != nullptr ? *drawn : CommonderVO{}; }

}  // namespace

GetCardPanel& GetCardPanel::Open(Enums::GetCardType type, bool showFree) {
  auto& draw = Make<GetCardPanel>("UI/GetCardPanel", &MainCanvas::Instance()->GetNode());
  draw.getCardType = type;
  draw.showFree = showFree;
  return draw;
}

GetCardPanel& GetCardPanel::OpenCard(int id) {
  auto& draw = Make<GetCardPanel>("UI/GetCardPanel", &MainCanvas::Instance()->GetNode());
  if (const CardVO* card = CardModel::Instance().GetCardById(id)) draw.totleCard = *card;
  return draw;
}

bool GetCardPanel::ShowsCommander() const {
  return getCardType == Type::heroPool || getCardType == Type::commanderPackPool;
}

GetCardPanel::Shown GetCardPanel::ShownCard() const {
  if (ShowsCommander()) return {commonder.CardId, commonder.CardRarity, &commonder.IconName, &commonder.CardName};
  return {card.CardId, card.CardRarity, &card.IconName, &card.CardName};
}

void GetCardPanel::OnFirstFrame() {
  UIPopAnim::Show(*mask, *container, block.Get(), {}, UIPopAnim::kMaskAlpha);
  closeBtn->onClick.Connect(this, &GetCardPanel::CloseClick);
  freeMoreBtn->onClick.Connect(this, &GetCardPanel::MoreFreeClick);
  freeMoreBtn->SetActive(showFree && ZOManager::Instance().IsADReady(kVideo));
  cardBack = image->sprite;
  InitData();
}

void GetCardPanel::InitData() {
  if (HasFixedCard()) {
    card = *totleCard;
    CardCount = 1;
  } else {
    DrawFromPool();
    CardCount = getCardType == Type::MaxTreasure ? kPrimeDraws : 1;
  }
  drawCount = CardCount;
  Show();
}

void GetCardPanel::DrawFromPool() {
  const CardModel& cards = CardModel::Instance();
  switch (getCardType) {
    case Type::Buy:
      // The card lesson and the upgrade lesson both begin with the same card.
      if (GuideData::GuideMall() == 0 || GuideData::GuideUpgrade() == 0) {
        Take(card, cards.GetCardById(kLessonCard));
      } else {
        Take(card, BuyBoxModel::Instance().GetBuyBoxVoByRandom());
      }
      break;
    case Type::NormalTreasure:
      Take(card, NormalBoxModel::Instance().GetNormalBoxVoByRandom());
      break;
    case Type::MaxTreasure:
      Take(card, PrimeBoxModel::Instance().GetPrimeBoxVoByRandom());
      break;
    case Type::ADPool:
      Take(card, PoolADModel::Instance().GetPoolADVoByRandom());
      break;
    case Type::BeginPool:
      Take(card, PoolBeginnerModel::Instance().GetPoolBeginnerVoByRandom());
      break;
    case Type::GemPool:
      if (GuideData::GuideStore() == kStoreLessonStep) {
        Take(card, cards.GetCardById(kStoreLessonCard));
        if (GuideController::HaveGuideMask()) GuideController::Instance().ClearGuide();
        GuideData::SetGuideStore(GuideData::kDone);
      } else {
        Take(card, PoolGemModel::Instance().GetPoolGemVoByRandom());
      }
      break;
    case Type::heroPool:
      Take(commonder, PoolGemCommanderModel::Instance().GetPoolGemCommanderVoByRandom());
      break;
    case Type::commanderPackPool:
      Take(commonder, PoolCommanderPackModel::Instance().GetPoolCommanderPackVoByRandom());
      break;
    default:  // the ten-card pack, and any value unknown, give one card of the coin pack
      Take(card, BuyBoxModel::Instance().GetBuyBoxVoByRandom());
      break;
  }
}

void GetCardPanel::ShowCount() {
  const bool several = drawCount > 1;
  countText->GetNode().Parent()->SetActive(several);
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(countText.Get());
  if (several) {
    countText->text =
        texts.Format("ui_draw_crate_count", {fmt::format("{}", ShownDraw()), fmt::format("{}", drawCount)});
  }
  closeCaption->id = CardCount > 1 ? "ui_draw_next" : "result_claim";
  closeCaption->Refresh();
}

void GetCardPanel::ShowBack(bool back) {
  // The banner and the name plate belong to the face: the back that lands first is bare.
  titleImage->SetActive(!back);
  nameText->GetNode().Parent()->SetActive(!back);
  if (!back) return;
  // A copy more replays the reveal from the back, as the first draw did.
  image->sprite = cardBack;
  icon->SetActive(false);
}

void GetCardPanel::Show() {
  revealed = false;
  ShowCount();
  ShowBack(true);
  AudioManager::Instance().PlaySoundEffect(kSound, 1, 0);
  image->GetNode().Require<CardFlip>().Play({this, &GetCardPanel::FillFace}, {this, &GetCardPanel::OnSettled});
  // Saved before the reveal, so that a close at any moment of it keeps the card. A draw that gave no card saves none.
  if (const int id = ShownCard().id; id >= 1) SaveDrawnCard(id);
}

void GetCardPanel::FillFace() {
  const Shown shown = ShownCard();
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(nameText.Get());
  texts.SetTextFont(titleText.Get());
  image->sprite = atlas.Get(fmt::format("CardBG_{}", shown.rarity));
  ShowBack(false);
  icon->SetActive(true);
  icon->sprite = (ShowsCommander() ? heroAtlas : atlas).Get(*shown.iconName);
  icon->GetNode().SetLocalScale(1);
  nameText->text = texts.GetString(*shown.cardName);
  const RarityLook look = RarityLook::Of(shown.rarity);
  titleImage->color = look.color;
  titleText->text = texts.GetString(look.key);
}

void GetCardPanel::OnSettled() {
  // A rarity beyond the four has a face and a burst of its own name, which may not exist: then there is no burst.
  if (const Template* burst = Template::Find(fmt::format("{}{}", kBurst, ShownCard().rarity))) {
    burst->Make(StarBox.Get()).DestroyAfter(kBurstSeconds);
  }
  RevealStep(true);
}

void GetCardPanel::RevealStep(bool pointAtClose) {
  revealed = true;
  if (GuideData::GuideMall() != 0) return;
  GuideData::SetGuideMall(1);
  if (!pointAtClose) return;
  GuideController& guide = GuideController::Instance();
  // The overlay was made before the pop-up; it goes over it to point at the pop-up's own button.
  Node& overlay = guide.GetNode();
  overlay.SetSiblingIndex(static_cast<int>(overlay.Parent()->Children().size()) - 1);
  guide.GuideClick(closeBtn->GetNode(), Vec3(0));
}

void GetCardPanel::LeaveNoDeadOverlay() const {
  if (!GuideController::HaveGuideMask() || GuideData::GuideMall() != 1) return;
  // The card lesson could not move on (deck slot 1 is taken): an overlay that points at the closing button, or at
  // nothing, would take every touch with nothing left to press.
  GuideController& guide = GuideController::Instance();
  if (!guide.srcUI || guide.srcUI.Get() == &closeBtn->GetNode()) guide.ClearGuide();
}

void GetCardPanel::CloseClick() {
  if (CardCount > 1) {
    --CardCount;
    Take(card, PrimeBoxModel::Instance().GetPrimeBoxVoByRandom());
    Show();
    return;
  }
  // Closed before its reveal ended, the lesson goes on as if it had: the overlay then moves to the next control
  // rather than staying over a button that is gone.
  if (!revealed) RevealStep(false);

  RefreshCardViews();

  if (!HasFixedCard()) {
    if (GuideData::GuideMall() == 1 && GameData::GetBattleCard(1) == -1) {
      GuideData::SetGuideMall(2);
      GuideController::Instance().ShowMallGuide();
    }
    if (GuideData::GuideMall() == GuideData::kDone && GuideData::GuideUpgrade() == 0 && getCardType == Type::Buy) {
      GuideData::SetGuideUpgrade(1);
      GuideController::Instance().ShowUpgradeGuide();
    }
  }
  LeaveNoDeadOverlay();
  MessageCenter::Instance().Send(MessageName::UpdateMall);
  GetNode().Destroy();
}

void GetCardPanel::MoreFreeClick() { ZOManager::Instance().ShowRewardVideo(kVideo, {this, &GetCardPanel::OnVideo}); }

void GetCardPanel::OnVideo(bool watched) {
  // Two presses before the first answer ask for two videos; the copy is given once.
  if (!showFree) return;
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  Show();
  showFree = false;
  freeMoreBtn->SetActive(false);
}

}  // namespace ink
