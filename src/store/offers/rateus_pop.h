#pragma once

#include "core/widgets/ui_pop_anim.h"

namespace ink {

/// Asks the player to rate the game. No screen opens it; its two buttons are bound by its template.
class RateusPop : public PopupBase {
 public:
  static constexpr const char* kPath = "UI/RateusPop";

  void OnClickRateus();
  void OnClickCancel() { GetNode().Destroy(); }

  void OnFirstFrame() override { PlayOpening(); }
  void OnFrame() override;
};

}  // namespace ink
