#pragma once

#include <string_view>

#include "battle/units/entity_base.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

/// The headquarters, whose fall loses the fight. Its only child is the model of its damage stage.
class StrongholdEntity : public EntityBase {
 public:
  // Set by the template.
  Ref<ParticleEffect> reHpEffect;
  Ref<Node> shield;
  Ref<Image> fillImg;
  Ref<Node> FillImgRect;  ///< the health bar, which follows it on the screen
  Ref<Text> hpText;
  float xDelta = 0;
  float yDelta = 0;

  int desType = 1;  ///< 1 intact, 2 damaged, 3 ruined

  void InitEntity() override;
  void InitStro();
  /// A bonus fight has no headquarters, so it is parked far away.
  void InitBonus();
  void ChanageMod(std::string_view path);

  void CalAtk() override { atkValue = 1; }
  void AttackAction() override {}
  using EntityBase::GetHit;
  void GetHit(double value) override;
  void GetReHP(double value) override;
  void NoInvincible() override;
  void ISRevive(bool isre) override;
  void Idle() override { target && target->hpValue > 0 ? SetStateType(State::Attack) : FindTarget(); }

  void OnFirstFrame() override { InitEntity(); }
  void OnPhysicsStep() override { DrawBar(); }
  void OnAfterFrame() override;

 private:
  void Restore();
  void ShowStage(int stage);
  void DrawBar();
};

}  // namespace ink
