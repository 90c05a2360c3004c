#pragma once

#include "data/levels/support_models.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace ink {

class Button;
class Image;
class Text;

/// One squad of the reinforcement offer: what it is, what it costs, and whether it was taken.
class SupportCard : public Component {
 public:
  static constexpr int kPrice = 20;  ///< gems, once the player's first pick ever was taken for free
  /// Where the price sits beside its gem, and where it sits alone.
  static constexpr float kPricedX = 30;
  static constexpr float kFreeX = 0;
  /// The squad's rows: units to a row, and the world units between them and above the anchor.
  static constexpr int kRowLength = 4;
  static constexpr float kSpacing = 3;
  static constexpr float kDropHeight = 3;

  // Set by the template.
  Ref<Button> selfBtn;
  Ref<Image> Icon;
  Ref<Text> nameText;
  Ref<Text> countText;
  Ref<Text> freeTxt;
  Ref<Node> freeText;   ///< the price's own place
  Ref<Node> videoIcon;  ///< the gem shown beside a price
  Ref<Node> mask;
  Ref<Node> got;
  Ref<Node> gotImg;
  SpriteAtlas atlas;

  bool isSupport = false;  ///< taken
  const ReinforcementVO* _reinforcementVO = nullptr;

  void InitData(const ReinforcementVO& vo);
  void UpdateButton();
  void OnBtnClick();
  /// Lands the squad round the point, if it was taken.
  void CreatSoldier(Vec3 point) const;
  /// Takes it without paying, as a watched video does for all three.
  void Take();

  void OnFirstFrame() override;
};

}  // namespace ink
