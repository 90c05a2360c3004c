#pragma once

#include <string>

#include "core/widgets/ui_pop_anim.h"
#include "data/cards/commander_models.h"
#include "platform/render/sprite.h"

namespace ink {

class Button;
class Text;

/// One commander card up close: its model turning on the preview stage, its rarity, stats and skills, and the buttons
/// to upgrade it with spare copies and coins and to make it the deck's commander.
class HeroPopup : public PopupBase {
 public:
  /// How large the model stands on the preview stage.
  static constexpr float kModelSize = 2.5F;
  /// Where the model stands on the stage: raised so that its feet clear the panel below it.
  static constexpr Vec3 kModelPlace{0, 2, 0};
  static constexpr float kTallTopDrop = 70;
  static constexpr float kTallButtonRise = 85;
  static constexpr float kButtonRise = 5;
  /// Where the skill tip stands for the first and the second skill.
  static constexpr float kSkill1TipY = 80;
  static constexpr float kSkill2TipY = -80;
  static constexpr Color kEnoughCoins = kWhite;
  static constexpr Color kTooFewCoins{1, 0, 0, 1};
  static constexpr float kDialogYesSize = 26;
  /// Seconds the model stays on the stage after the pop-up has gone.
  static constexpr float kModelLinger = 0.1F;

  // Set by the template.
  Ref<Image> titleImage;
  Ref<Text> titleText;
  Ref<Text> nameText;
  Ref<Text> desText;
  Ref<Text> sourceDesText;
  Ref<Text> LVText;
  Ref<Text> powerText;
  Ref<Text> hpText;
  Ref<Text> atkText;
  Ref<Text> hpAddText;
  Ref<Text> atkAddText;
  Ref<Text> diamCountText;
  Ref<Text> coinCountText;
  Ref<Text> coinCostText;  ///< in a badge that is hidden with it at the last level
  Ref<Text> stateText;
  Ref<Node> topBox;
  Ref<Image> FrameValue;
  Ref<Text> FrameText;
  Ref<Button> CloseBtn;
  Ref<Button> equipBtn;
  Ref<Button> upGradeBtn;
  Ref<Button> mallBtn;
  Ref<Button> skill1Btn;
  Ref<Button> skill2Btn;
  Ref<Button> desBtn;
  Ref<Image> skill1Icon;
  Ref<Image> skill2Icon;
  Ref<Text> skill1LVText;
  Ref<Text> skill2LVText;
  Ref<Node> skillTips;
  Ref<Text> skillNameText;
  Ref<Text> desNameText;
  Ref<Text> value1Text;
  Ref<Text> value2Text;
  Ref<Text> value3Text;
  Ref<Image> value1Icon;
  Ref<Image> value2Icon;
  Ref<Node> desTips;
  Ref<Node> lockNote;  ///< over the level and the bar while the commander is not owned
  SpriteAtlas atlas;   ///< of the skill and parameter icons

  // Set by InitUI and UpdateUI.
  CommonderVO commonderVO;
  CommanderUpgradeVO commanderUpgradeVO;
  /// Null when the table has no row: the next one is missing at the last level.
  const CommanderAvatarUpgradeVO* commanderAvatarUpgradeVO = nullptr;
  const CommanderAvatarUpgradeVO* commanderAvatarUpgradeNextVO = nullptr;
  int costCount = 0;  ///< spare copies for the next level, -1 at the last level
  int coinCost = 0;
  bool isBattle = false;
  Ref<Node> Bg;
  bool _isLocked = false;

  /// Called by the opener right after making the pop-up; `isLock` for a commander that is not owned.
  void InitUI(const CommanderUpgradeVO& _commanderUpgradeVO, const CommonderVO& _commonderVO, bool isLock, Node* _bg);
  void UpdateUI();
  void InitCoinText();
  /// 0 for the first skill, 1 for the second.
  void ShowSkillTips(int i);

  void CloseClick();
  void EquipClick();
  void UpGradeClick();
  void MallClick();
  void Skill1TipsClick();
  void Skill2TipsClick();
  void DesTipsClick();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  /// Reads the upgrade row of the saved level, or the last row for a level beyond the table, and the avatar rows.
  void ReadRows();
  void ShowSkillLevels();
  void SetButtonSprite(Button& button, const std::string& sprite) const;
  void OnCoinDialog(bool yes);
};

}  // namespace ink
