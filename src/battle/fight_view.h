#pragma once

#include "core/scene_singleton.h"
#include "platform/scene/signal.h"

namespace ink {

class EnemyEntity;
struct CommanderSkillVO;

/// All that the battle asks of the screen: the root canvas, the HUD and the pop-ups of a fight.
class FightView : public SceneSingleton<FightView> {
 public:
  /// What a commander's skill places where the player taps.
  enum class Placement { Bomber = 1, Robot };
  /// Hears whether the skill was placed, with its slot and its row.
  using SkillAnswer = Callback<bool, int, const CommanderSkillVO&>;

  virtual Node& RootCanvas() = 0;
  virtual Node& PopCanvas() = 0;
  /// Where a point of the world lies on the root canvas.
  virtual Vec2 CanvasPoint(Vec3 worldPoint) = 0;
  /// Shows or hides the whole root canvas, and allows or forbids drawing with it.
  virtual void StopCanvas(bool shown) = 0;
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual void ShakeMainCam() = 0;

  virtual void ReInk() = 0;
  virtual void ReInk(float amount) = 0;
  virtual void ClearRT() = 0;
  virtual void GetGround(Node& map) = 0;
  virtual void RescanPaths() = 0;

  virtual void ShowWave() = 0;
  virtual void UpdateCoin() = 0;
  virtual void BossAnim() = 0;
  virtual void EventAnim() = 0;
  virtual void ShowNukeGuide() = 0;
  virtual void ShowUnke() = 0;
  virtual void CardLight() = 0;
  virtual void CloseLight() = 0;
  /// A marker at the screen's edge for a leader that is out of sight.
  virtual Node& MakeLeaderArrow(EnemyEntity& leader) = 0;
  virtual void ClearArrowBox() = 0;

  virtual void OpenVictory() = 0;
  virtual void OpenDefeat() = 0;
  virtual void OpenRevive(Callback<bool> answer) = 0;
  virtual void OpenSkillPop(Placement placement, int slot, const CommanderSkillVO& skill, SkillAnswer answer) = 0;
};

}  // namespace ink
