#pragma once

#include "platform/scene/component.h"

namespace ink {

class EntityBase;
struct TowerUpgradeVO;

/// An attack effect: it turns one attack of its owner into damage and something to see.
class TowerEffectBase : public Component {
 public:
  virtual void InitTowerEffect(const TowerUpgradeVO* /*towerUpgradeVO*/) {}
  /// The target may be null.
  virtual void TowerEffect(EntityBase* target, double atkValue, float range) = 0;
};

}  // namespace ink
