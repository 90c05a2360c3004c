#pragma once

#include "platform/render/model_view.h"
#include "platform/scene/template.h"

namespace ink::content {

/// Once the nuke has gone off: grows its fireball and fades it, and leaves the ground scorched after the blast is gone.
class NukeAftermath : public Component {
 public:
  // Set by the template.
  Ref<ModelView> fireball;
  const Template* scorch = nullptr;

  void OnEnabled() override;
};

}  // namespace ink::content
