#pragma once

#include "core/widgets/ui_pop_anim.h"
#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "platform/render/sprite.h"

namespace ink {

class Button;
class Text;

/// One troop or base card up close: its picture, name and description, level, power and stats, with the buttons to
/// upgrade it with spare copies and to put a troop card into the deck or take it out. A card not owned shows the way to
/// the store instead.
class Popup : public PopupBase {
 public:
  static constexpr float kBob = 0.16F;
  /// A stat grows to this scale after an upgrade and settles back.
  static constexpr float kStatPulse = 1.5F;
  static constexpr float kPulseUp = 0.3F;
  static constexpr float kPulseDown = 0.2F;
  /// The pop-up's height with its most rows of stats (a troop's four stats in two rows), and what a row takes.
  static constexpr float kTallest = 1010;
  static constexpr int kMostStatRows = 2;
  static constexpr float kStatRowPitch = 90;
  /// The steps of the lessons at which the pop-up points at its upgrade and its equip button.
  static constexpr int kUpgradeStep = 2;
  static constexpr int kEquipStep = 3;

  // Set by the template.
  Ref<Text> nameText;
  Ref<Text> desText;
  Ref<Image> CardIcon;
  Ref<Image> ColorIcon;
  Ref<Image> LevelColor;
  SpriteAtlas atlas;
  Ref<Text> LVText;
  Ref<Text> powerText;
  Ref<Text> stateText;
  Ref<Image> FrameValue;
  Ref<Image> FrameArrow;
  Ref<Text> FrameText;
  Ref<Button> CloseBtn;
  Ref<Button> equipBtn;
  Ref<Button> upGradeBtn;
  Ref<Button> mallBtn;
  Ref<Node> normalPanel;
  Ref<Node> inkPanel;
  Ref<Node> hpPanel;
  Ref<Node> atkPanel;
  Ref<Node> rangePanel;
  Ref<Node> inkCostPanel;
  Ref<Node> speedPanel;
  Ref<Text> hpText;
  Ref<Text> atkText;
  Ref<Text> rangeText;
  Ref<Text> inkCostText;
  Ref<Text> speedText;
  Ref<Text> volText;
  Ref<Text> regeText;
  Ref<Node> levelUpParticle;
  Ref<Node> progress;  ///< the copies toward the next level, for a card that is owned
  Ref<Node> lockNote;  ///< in its place for a card not owned: how to come by it

  // Set by the set-ups.
  CardVO cardVO;
  int costCount = 0;  ///< spare copies for the next level, -1 at the last level
  bool isBattle = false;
  bool isBase = false;
  bool isCanUpLevel = false;

  /// A new pop-up under the root canvas; the opener calls one of the set-ups at once.
  static Popup& Open();

  void InitUI(const BaseCardUpgradeVO& baseCardUpgradeVO, bool isLock);
  void InitUI(const TroopCardUpgradeVO& troopCardUpgradeVO, bool isLock);
  void UpdateUI();
  void ShowInk();
  void ShowNormal();

  void CloseClick();
  void EquipClick();
  void UpGradeClick();
  void MallClick();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  /// The name, description, picture and rarity of the card, and the cost and power of its row.
  void ShowCard(int cardId, int cost, int power);
  void ShowLocked();
  /// Lays out `shown` stats, and fits the pop-up's height to their rows.
  void FitStats(int shown);
  /// Each text grows and settles back, to show what the upgrade changed.
  void Pulse(std::initializer_list<Text*> texts);
  void SetButtonSprite(Button& button, const char* sprite) const;
};

}  // namespace ink
