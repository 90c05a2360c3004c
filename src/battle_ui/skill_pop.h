#pragma once

#include <vector>

#include "battle/fight_view.h"
#include "core/scene_singleton.h"
#include "data/cards/commander_models.h"
#include "platform/render/sprite.h"

namespace ink {

class Button;
class Image;
class Text;

/// A commander skill's aim: the fight stands still, with drawing off, until the player taps the ground where the
/// bomber is to pass or the robot is to land, or gives the skill up.
class SkillPop : public SceneSingleton<SkillPop> {
 public:
  /// What `type` places.
  static constexpr int kBomber = 1;
  static constexpr int kRobot = 2;
  /// Heights above the tapped point of the arrival effects, and how long they stay.
  static constexpr float kRobotEffectHeight = 0.5F;
  static constexpr float kBomberEffectHeight = 2;
  static constexpr float kEffectSeconds = 10;

  // Set by the template.
  Ref<Button> exitBtn;
  Ref<Node> aim;        ///< the mark over the ground under the finger
  Ref<Text> skillName;  ///< the skill being aimed
  Ref<Image> skillIcon;
  SpriteAtlas atlas;  ///< of the skill icons

  bool isUI = false;  ///< the exit button was pressed, so no release may place the skill any more
  int type = 0;
  std::vector<int> Param;
  FightView::SkillAnswer callback;
  int sktype = 0;  ///< the skill's slot
  CommanderSkillVO skillVO;

  void InitSkill(int _type, std::vector<int> _Param, FightView::SkillAnswer _callback, int _sktype,
                 const CommanderSkillVO& skill);
  void ExitClick();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Place(Vec3 point) const;
};

}  // namespace ink
