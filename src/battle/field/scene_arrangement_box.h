#pragma once

#include <string>

#include "core/scene_singleton.h"

namespace ink {

/// Holds the battlefield's map as its only child, and tells the fight where the map's points are.
class SceneArrangementBox : public SceneSingleton<SceneArrangementBox> {
 public:
  /// Changes to the map of the next normal level.
  void ClearBox();
  void EventMap();
  void BonusMap() { ChangeTo("bossscene"); }
  /// A map that does not exist leaves the field bare.
  void InitBox(const std::string& path);
  void UpDateScan();

 private:
  void ChangeTo(const std::string& path);
};

}  // namespace ink
