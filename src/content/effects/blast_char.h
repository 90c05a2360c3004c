#pragma once

#include <vector>

#include "platform/render/model_view.h"

namespace ink::content {

/// Chars the scenery that stands within a blast, the more the nearer its middle, and gives it back its colours as the
/// scorched ground fades. Only the colours change: a prop keeps its place and the room it blocks.
class BlastChar : public Component {
 public:
  // Set by the template.
  float radius = 0;       ///< world units from the blast within which a prop is burnt
  float seconds = 0;      ///< from the blast to the end of the fade
  float fadeSeconds = 0;  ///< the end of `seconds` over which the props come back

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// A prop that was burnt, and its colours before.
  struct Burnt {
    Ref<ModelView> view;
    Color tint;
    float heat = 0;  ///< how far toward charcoal, from the edge of the blast to its middle
  };

  void Show(float share);

  std::vector<Burnt> burnt;
};

}  // namespace ink::content
