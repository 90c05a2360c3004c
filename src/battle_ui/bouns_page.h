#pragma once

#include <optional>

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

  /// Opens the page under the root canvas for the bonus level that the opener found on offer. Above the table's last
  /// level each lookup of a level draws another row, so the page does not look the level up again.
  static BounsPage& Open(int bonusLevelId);

  void InitPage();
  void FightClick();
  void NoClick();

  void OnFirstFrame() override;

 private:
  void OnVideo(bool watched);
  /// The id of the bonus level on offer; until an opener gives one, the current level's.
  std::optional<int> bonusId;
  /// Whether the lookup found a bonus level to offer.
  bool offered = false;
  bool answered = false;
};

}  // namespace ink
