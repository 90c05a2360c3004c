#include "home/draws/get_card_panel.h"

#include <fmt/format.h>

#include "battle/field/defence_boxes.h"
#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/localization/localization_control.h"
#include "core/message_center.h"
#include "core/widgets/global_game_tip.h"
#include "data/draws/pool_models.h"
#include "data/save/game_data.h"
#include "home/cards/rarity_look.h"
#include "home/draws/card_flip.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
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

/// Level 1 for a card not owned yet, else one spare copy more. Both save.
void SaveCard(int id) {
  if (GameData::GetCardLevel(id) == 0) {
    GameData::SetCardLevel(id, 1, true);
  } else {
    GameData::SetCardCount(id, GameData::GetCardCount(id) + 1);
  }
}

}  // namespace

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

void GetCardPanel::Show() {
  revealed = false;
  AudioManager::Instance().PlaySoundEffect(kSound, 1, 0);
  image->GetNode().Require<CardFlip>().Play({this, &GetCardPanel::FillFace}, {this, &GetCardPanel::OnSettled});
  // Saved before the reveal, so that a close at any moment of it keeps the card. A draw that gave no card saves none.
  if (const int id = ShownCard().id; id >= 1) SaveCard(id);
}

void GetCardPanel::FillFace() {
  const Shown shown = ShownCard();
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(nameText.Get());
  texts.SetTextFont(titleText.Get());
  image->sprite = atlas.Get(fmt::format("CardBG_{}", shown.rarity));
  icon->SetActive(true);
  icon->sprite = (ShowsCommander() ? heroAtlas : atlas).Get(*shown.iconName);
  icon->GetNode().SetLocalScale(1);
  nameText->text = texts.GetString(*shown.cardName);
  const RarityLook look = RarityLook::Of(shown.rarity);
  titleImage->color = look.color;
  titleText->text = texts.GetString(look.key);
}

void GetCardPanel::OnSettled() {
  Node& burst = Make(fmt::format("{}{}", kBurst, ShownCard().rarity), StarBox.Get());
  burst.DestroyAfter(kBurstSeconds);
  RevealStep();
}

void GetCardPanel::RevealStep() {
  revealed = true;
  if (GuideData::GuideMall() == 0) GuideData::SetGuideMall(1);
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
  if (!revealed) RevealStep();

  if (const Ref<MainCanvas> canvas = MainCanvas::Instance(); canvas && canvas->homeUI) canvas->homeUI->ShowRed();
  if (const Ref<TowerBox> box = TowerBox::Instance()) box->InitBox();
  if (const Ref<AirShipBox> box = AirShipBox::Instance()) box->InitBox();
  if (const Ref<PlaneBox> box = PlaneBox::Instance()) box->InitBox();

  if (!HasFixedCard()) {
    if (GuideData::GuideMall() == 1 && GameData::GetBattleCard(1) == -1) {
      GuideData::SetGuideMall(2);
    }
    if (GuideData::GuideMall() == GuideData::kDone && GuideData::GuideUpgrade() == 0 && getCardType == Type::Buy) {
      GuideData::SetGuideUpgrade(1);
    }
  }
  MessageCenter::Instance().Send(MessageName::UpdateMall);
  GetNode().Destroy();
}

void GetCardPanel::MoreFreeClick() { ZOManager::Instance().ShowRewardVideo(kVideo, {this, &GetCardPanel::OnVideo}); }

void GetCardPanel::OnVideo(bool watched) {
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  Show();
  showFree = false;
  freeMoreBtn->SetActive(false);
}

}  // namespace ink
