#pragma once

#include "platform/ui/text.h"

namespace ink::content {

/// Pops a damage number up over its unit and lets it float away as it fades.
class RisingLabel : public Component {
 public:
  // Set by the template.
  Ref<Node> body;  ///< the node that rises
  Ref<Text> text;

  void OnFirstFrame() override;
};

}  // namespace ink::content
