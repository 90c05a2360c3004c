#pragma once

#include "platform/scene/component.h"

namespace ink {

class Image;
class Text;

/// The parts of one of the store's four card offers, which the page fills.
class ZoCardBoxCom : public Component {
 public:
  // Set by the template.
  Ref<Image> bg;  ///< the rarity's background
  Ref<Image> icon;
  Ref<Text> nameTxt;
  Ref<Text> priceTxt;
  Ref<Node> diaIcon;    ///< beside a price in gems
  Ref<Node> videoIcon;  ///< on the offer that a video pays for
};

}  // namespace ink
