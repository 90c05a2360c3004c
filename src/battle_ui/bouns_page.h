#pragma once

#include "data/levels/level_models.h"
#include "platform/scene/component.h"

namespace ink {

class Button;
class Text;

/// The offer of the current level's bonus level: its boss on show, its rewards, a video to fight it, or the level
/// itself instead.
class BounsPage : public Component {
 public:
  static constexpr const char* kVideo = "mission_mfzs";
  static constexpr const char* kInterstitial = "game_win";
  /// Without a banner at the bottom of the screen the buttons sit lower, by so many units.
  static constexpr float kNoBannerFightDrop = 50;
  static constexpr float kNoBannerNoDrop = 70;
  /// How the boss stands on the stage: its size, its place and its turn toward the viewer.
  static constexpr float kBossSize = 1;
  static constexpr float kBossScale = 0.8F;
  static constexpr Vec3 kBossPlace{0, 0.5F, 0};
  static constexpr Vec3 kBossTurn{0, -180, 0};
  /// Seconds the boss stays on the stage after the page has gone, while the fight takes the screen.
  static constexpr float kBossLinger = 0.1F;

  // Set by the template.
  Ref<Button> fightBtn;
  Ref<Button> noBtn;
  Ref<Text> diamText;
  Ref<Text> coinText;

  BonusLevelVO _BonusLevel;

  void InitPage();
  void FightClick();
  void NoClick();

  void OnFirstFrame() override;

 private:
  void OnVideo(bool watched);
  /// The id of the bonus level on offer, or -1.
  int bonusId = -1;
  /// Whether the lookup found a bonus level to offer.
  bool offered = false;
  bool answered = false;
};

}  // namespace ink
