#pragma once

#include "battle/entity_manager.h"
#include "battle/units/drawn_entity.h"
#include "platform/scene/time.h"

namespace ink {

/// A barricade, which crumbles by a hit point a second. Its template's path agent is what holds enemies up.
class StoneEntity : public DrawnEntity {
 public:
  void InitEntity() override {
    DrawnEntity::InitEntity();
    moveSpeedCoe = 0;
    atkScope = Square(static_cast<float>(splash));
    EntityManager::Instance().stoneEntityList.emplace_back(this);
  }
  void OnUpdate() override {
    DrawnEntity::OnUpdate();
    if (isD || Time::Delta() <= 0) return;
    EntityBase::GetHit(static_cast<double>(Time::Delta()));
  }
  void Idle() override {}
  void Death() override {}

 private:
  void Deregister() override { Leave(EntityManager::Instance().stoneEntityList, this); }
  bool Refunds() const override { return true; }
};

}  // namespace ink
