#pragma once

#include "platform/render/model_view.h"
#include "platform/scene/template.h"

namespace ink::content {

/// Once the nuke has gone off: grows its fireball and fades it, raises the mushroom cloud, cools and fades it, and
/// leaves the ground scorched, clear of the headquarters' yard, after the blast is gone.
class NukeAftermath : public Component {
 public:
  // Set by the template.
  Ref<ModelView> fireball;
  Ref<ModelView> stem;  ///< the cloud's, standing on the ground
  Ref<ModelView> cap;   ///< the cloud's, rising on top of the stem
  const Template* scorch = nullptr;

  void OnEnabled() override;

 private:
  void GrowFireball();
  void RaiseCloud();
  void LeaveScorch();
};

}  // namespace ink::content
