#pragma once

#include "core/localization/localization_control.h"
#include "data/cards/commander_models.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

/// The banner that names a commander's skill as it is used.
class SkillTips : public Component {
 public:
  // Set by the template.
  Ref<Text> skillNameText;
  Ref<Image> SkillIcon;
  SpriteAtlas atlas;

  void ShowSkill(const CommanderSkillVO& vo) {
    LocalizationControl::Instance().SetFontAndStr(*skillNameText, vo.SkillName);
    SkillIcon->sprite = atlas.Get(vo.SkillIcon);
    GetNode().DestroyAfter(2);
  }
};

}  // namespace ink
