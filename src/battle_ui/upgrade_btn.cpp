/*
 * Fills one deck slot of the battle HUD from the saved deck, hands its card and ink cost to the
 * main canvas when tapped, and slides the button between a resting and a raised place. InitInfo
 * sets the card, type and cost that OnSelfClicked passes on, and OnWake must have stored the two
 * places before a move is asked for.
 */
#include "battle_ui/upgrade_btn.h"

#include <fmt/format.h>

#include "battle_ui/main_canvas.h"
#include "core/localization/localization_control.h"
#include "data/cards/card_upgrade_models.h"
#include "data/save/game_data.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

constexpr float kMoveSeconds = 0.1F;

}  // namespace

// The HUD hides itself before its buttons' first frame, and the first fight moves them before they are shown again,
// so their places are taken as they wake.
void UpgradeBtn::OnWake() {
  OriginPos = GetRect().AnchoredPosition();
  // Both places are fixed here, so selecting twice does not raise the button twice: one resting at
  // y 10 goes to 40 and stays there.
  TargetPos = OriginPos + kRaise;
  selfBtn = GetNode().Require<Button>();
  selfBtn->onClick.Connect(this, &UpgradeBtn::OnSelfClicked);
}

void UpgradeBtn::OnFirstFrame() { InitInfo(); }

void UpgradeBtn::InitInfo() {
  const int id = GameData::GetBattleCard(index);
  if (id == kNoCard) {
    const bool othersHold = GameData::GetBattleCard(1) != kNoCard || GameData::GetBattleCard(2) != kNoCard ||
                            GameData::GetBattleCard(3) != kNoCard;
    // Slots 1 to 3 simply hide when empty. Slot 0 does so too, unless the whole deck is empty.
    if (index != 0 || othersHold) {
      SetActive(false);
      return;
    }
    // An empty deck gets back the card last taken out of it, or the first card of all if none ever was.
    const int hole = GameData::DefaultHole();
    // A remembered id that no longer names a card falls back to the rifleman.
    const int refill = CardModel::Instance().GetCardById(hole) != nullptr ? hole : kRiflemanCard;
    GameData::SetBattleCard(0, refill);
    return;
  }
  card = CardModel::Instance().GetCardById(id);
  if (card == nullptr) {
    SetActive(false);
    return;
  }
  SetActive(true);
  GetNode().Require<Image>().sprite = Sprite::Load(fmt::format("Atlas/Common/CardBG_{}", card->CardRarity));
  Icon->sprite = Sprite::Find("Atlas/Cards/" + card->IconName);
  Icon->SetActive(static_cast<bool>(Icon->sprite));
  LocalizationControl::Instance().SetFontAndStr(*nameText, card->CardName);
  entityType = static_cast<Enums::EntityType>(card->entityType);
  const TroopCardUpgradeVO* row =
      TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(id, GameData::GetCardLevel(id));
  // A card without an upgrade row for its level costs 0 ink.
  cardInk = row != nullptr ? row->InkConsume : 0;
  if (costText) costText->text = fmt::format("{}", cardInk);
}

void UpgradeBtn::OnSelfClicked() {
  if (card == nullptr) return;
  MainCanvas::Instance()->SelectHoldType(entityType, *card, cardInk);
  if (GuideData::GuideMall() == 7) {
    GuideData::SetGuideMall(8);
    GuideController::Instance().ShowMallGuide();
  }
}

void UpgradeBtn::MoveTo(Vec2 position) {
  // The running move is stopped first, so that a quick change of selection does not leave two
  // tweens pulling at one position.
  tween.Stop();
  tween = Tween::AnchoredMove(GetNode(), position, kMoveSeconds);
  nameText->SetActive(false);
}

void UpgradeBtn::Slected() { MoveTo(TargetPos); }

void UpgradeBtn::UnSelected() { MoveTo(OriginPos); }

void UpgradeBtn::FootManLight() {
  const bool footman = card != nullptr && card->UnitType == static_cast<int>(Enums::UnitType::Footman);
  lightObj->SetActive(IsActive() && footman);
}

void UpgradeBtn::CloseLight() { lightObj->SetActive(false); }

}  // namespace ink
