#include "battle/units/stronghold_entity.h"

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "data/save/game_data.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"

namespace ink {
namespace {

/// A bonus fight has no headquarters to defend: it waits this far off the field, on every axis.
constexpr float kParkedAway = 1000;

}  // namespace

void StrongholdEntity::InitEntity() {
  Ref<StrongholdEntity>& registered = EntityManager::Instance().strongHold;
  if (!registered) registered = this;
  entityType = Enums::EntityType::Stronghold;
  target = nullptr;
  atkSpeed = 100;
  Restore();
}

void StrongholdEntity::Restore() {
  const int level = GameData::GetCardLevel(kHeadquartersCard);
  maxHpValue = hpValue =
      Row(BaseCardUpgradeModel::Instance().GetBaseCardUpgradeByIdLevel(kHeadquartersCard, level)).CardHP;
  // The battlefield can stand before a screen is up to show the fight.
  if (const Ref<FightView> view = FightView::Instance()) view->ReInk();
  SetStateType(State::Idle);
  GetNode().SetPosition({});
}

void StrongholdEntity::InitStro() {
  // The shield of a revive must not last into the next fight.
  CancelCalls();
  NoInvincible();
  Restore();
  ShowStage(1);
}

void StrongholdEntity::InitBonus() {
  InitStro();
  GetNode().SetPosition(Vec3(kParkedAway));
}

void StrongholdEntity::ChanageMod(std::string_view path) {
  if (GetNode().ChildCount() > 0) GetNode().Child(0).DestroyNow();
  Make(path, &GetNode());
}

void StrongholdEntity::ShowStage(int stage) {
  desType = stage;
  ChanageMod(fmt::format("Entity/Base/base_destroy_{}", stage));
}

void StrongholdEntity::GetHit(double value) {
  constexpr float kRuined = 0.3F;
  constexpr float kDamaged = 0.7F;
  if (FightManager::Instance().isIronCurtain) return;
  EntityBase::GetHit(value);
  // By the bar as last drawn, so the model changes one hit late.
  const int stage = fillImg->fillAmount < kRuined ? 3 : fillImg->fillAmount < kDamaged ? 2 : 1;
  if (stage > desType) ShowStage(stage);
}

void StrongholdEntity::GetReHP(double value) {
  EntityBase::GetReHP(value);
  if (!reHpEffect->IsPlaying()) reHpEffect->Play();
}

void StrongholdEntity::NoInvincible() {
  isInvincible = false;
  shield->SetActive(false);
}

void StrongholdEntity::ISRevive(bool isre) {
  EntityBase::ISRevive(isre);
  if (isre) {
    DrawBar();
    ShowStage(1);
  }
  shield->SetActive(true);
}

void StrongholdEntity::DrawBar() {
  fillImg->fillAmount = static_cast<float>(hpValue / maxHpValue);
  hpText->text = std::to_string(static_cast<std::int64_t>(std::max(hpValue, 0.0)));
}

void StrongholdEntity::OnAfterFrame() {
  if (const Ref<FightView> view = FightView::Instance())
    FillImgRect->GetRect().SetAnchoredPosition(view->CanvasPoint(Position()) + Vec2(xDelta, yDelta));
}

}  // namespace ink
