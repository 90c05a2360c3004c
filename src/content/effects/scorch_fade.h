#pragma once

#include "platform/render/model_view.h"

namespace ink::content {

/// Lays a burnt patch of ground down with the blast, keeps it, and fades it out at the end of its life.
class ScorchFade : public Component {
 public:
  // Set by the template.
  Ref<ModelView> mark;
  float seconds = 0;      ///< from the blast to the last of the fade
  float fadeSeconds = 0;  ///< the end of `seconds` over which it fades

  void OnEnabled() override;
};

}  // namespace ink::content
