#pragma once

#include "data/cards/card_model.h"
#include "data/enums.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace ink {

class Button;
class Image;
class Text;

/// One deck button of the battle HUD: shows the card of its slot and, when tapped, makes it the card that is drawn.
class UpgradeBtn : public Component {
 public:
  /// How far a selected button rises.
  static constexpr Vec2 kRaise{0, 30};

  // Set by the template.
  int index = 0;  ///< the deck slot, 0 to 3
  Ref<Image> Icon;
  Ref<Text> nameText;
  Ref<Text> costText;  ///< the ink that each troop costs
  Ref<Node> lightObj;  ///< lit while a commander's buff favours its card

  const CardVO* card = nullptr;
  Enums::EntityType entityType = Enums::EntityType::Null;
  float cardInk = 0;
  Ref<Button> selfBtn;
  Vec2 OriginPos;
  Vec2 TargetPos;

  void InitInfo();
  void OnSelfClicked();
  void Slected();
  void UnSelected();
  void FootManLight();
  void CloseLight();

  void OnWake() override;
  void OnFirstFrame() override;

 private:
  void MoveTo(Vec2 position);

  Tween tween;
};

}  // namespace ink
