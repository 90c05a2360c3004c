#pragma once

#include "core/scene_singleton.h"
#include "data/enums.h"
#include "data/levels/level_models.h"

namespace ink {

/// Casts the level's hazard on both armies: salvoes of bombs, one shower of meteors, or zones of radiation.
class SceneSkillManager : public SceneSingleton<SceneSkillManager> {
 public:
  bool isHaveSkill = false;
  float skillTime = 0;  ///< seconds since arming or since the last salvo

  void Init(const SceneSkillsVO& _skillsVO);
  /// Disarms.
  void Init();
  /// Once in each frame of a running fight, while armed.
  void UseSkill();

  void OnFrame() override;

 private:
  Routine Salvo(float count, float percent);
  Routine Shower(Ref<Node> metPoint, float count, float percent);

  Enums::SceneSkillClass sceneSkillClass{};
  float intervalTime = 0;
  float Param_1 = 0;  ///< how many
  float Param_2 = 0;  ///< a zone's radius
  float Param_3 = 0;  ///< per cent of a victim's hit points
};

}  // namespace ink
