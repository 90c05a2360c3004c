#pragma once

#include "core/scene_singleton.h"

namespace ink {

/// Grants the starter cards on a first run, mends a damaged save, and resets the daily counters on a new day.
class GameDataManager : public SceneSingleton<GameDataManager> {
 public:
  /// Does nothing while the day of the month is the one last recorded.
  static void ResetIfNewDay();

  /// Nothing looks this component up, so it does not register.
  void OnWake() override;
  void OnFocus(bool focused) override;
};

}  // namespace ink
