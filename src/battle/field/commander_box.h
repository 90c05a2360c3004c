#pragma once

#include "core/scene_singleton.h"
#include "platform/scene/template.h"

namespace ink {

/// Makes the commander, as its child, and brings it back some time after it dies.
class CommanderBox : public SceneSingleton<CommanderBox> {
 public:
  // Set by the template.
  const Template* reVfx = nullptr;

  bool isCommanderDead = false;
  float reTime = 0;  ///< seconds until it is back
  float RespawnTime = 0;

  /// Replaces whoever stands there by the commander that is equipped, if any.
  void InitBox();
  void ClearBox();
  void CommanderDead();
  void ReCommander();
  void ShowVfx() const;

  void OnFirstFrame() override { InitBox(); }
  void OnFrame() override;

 private:
  void Summon();
};

}  // namespace ink
