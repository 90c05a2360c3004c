#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/template.h"

namespace ink {

/// One floating row. Its first child holds the text, and that one's first child the icon.
class FloatTextItem : public Component {
 public:
  void SetText(std::string txt, Sprite img);

  void OnEnabled() override;
};

/// A stack of text rows that float up for a moment and are then kept for reuse.
class UIFloatText : public Component {
 public:
  // Set by the template.
  const Template* item = nullptr;

  void ShowFloatTxt(std::string txt, Sprite img = {});

 private:
  std::vector<Ref<FloatTextItem>> itemPool;
  std::vector<Ref<FloatTextItem>> curShow;
};

}  // namespace ink
