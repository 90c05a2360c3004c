#pragma once

#include "battle/units/friendly_entity.h"
#include "data/cards/card_upgrade_models.h"

namespace ink {

/// A unit that was paid for with ink, and pays coins back if it is still standing at a victory.
class DrawnEntity : public FriendlyEntity {
 public:
  const TroopCardUpgradeVO* troop = nullptr;

  void InitEntity() override;
  /// The end of the fight. `t` is its turn among those that pay.
  void Disappear(bool isVoc, float t);
  void ShowCoin();

 protected:
  /// Whether a victory in this kind of fight pays.
  virtual bool Refunds() const;
  virtual void LeaveField() { OnBack(); }

  float coinLinger = 0;  ///< seconds that its coin stays after arriving

 private:
  float time = 0;  ///< seconds from the end of the fight to its refund
};

}  // namespace ink
