#pragma once

#include "platform/scene/component.h"

namespace ink {

class Button;
class Image;
class Text;

/// The battle HUD: prepares the player's side of a fight, shows what the battle reports, and offers the nuke, the dome
/// and the way back home. It keeps no state of the fight.
class FightUI : public Component {
 public:
  // Set by the template.
  Ref<Text> levelText;  ///< waves seen / waves in all
  Ref<Image> waveIcon;
  Ref<Node> CoinBox;
  Ref<Text> CoinText;
  Ref<Node> box;  ///< the row of deck buttons
  Ref<Node> heroBox;
  Ref<Image> heroIcon;
  Ref<Image> skill1Icon;
  Ref<Image> skill2Icon;
  Ref<Button> skill1Btn;
  Ref<Button> skill2Btn;
  Ref<Image> skill1CDMask;
  Ref<Image> skill2CDMask;
  Ref<Image> commanderCDMask;
  Ref<Button> nuclearBtn;
  Ref<Node> nuclearVideoIcon;
  Ref<Text> nuclearCountText;
  Ref<Node> nuclearCountBox;  ///< the badge that holds the count
  Ref<Button> IronCurtainBtn;
  Ref<Node> IronCurtainVfx;
  Ref<Image> bossImage;
  Ref<Image> eventImage;
  Ref<Node> arrowBox;  ///< the leaders' edge markers
  Ref<Button> backBtn;
  Ref<Node> skillTips;
  Ref<Node> nukeTips;

  /// Prepares the HUD for the fight that has just been set up.
  void InitBtnBox();
  void CloseBackBtn();
  void ShowBackBtn();

  void ShowWave();
  void UpdateCoin();
  void BossAnim();
  void EventAnim();
  /// Takes the boss and wave warnings off at once, ready for their next use, as a result screen comes up.
  void HideWarnings();
  void ShowNukeGuide();
  void CloseNukeGuide();
  void ShowUnke();
  void CardLight();
  void CloseLight();
  void ClearArrowBox();
  void CloseIronCurtain();
  void UpdateUI();

  void InitHeroBox(int heroBattleCard);
  /// The lessons' steps at a fight's start.
  void CheckGuide();
  void ShowGuide();
  void ShowHeroGuide();
  void CloseHeroGuide();

  void NuclearClick();
  void IronCurtainClick();
  void BackClick();
  /// The answer to leaving the fight.
  void Back(bool isBack);
  void UseSkill_1();
  void UseSkill_2();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Warn(Image& image);
  void OnNukeVideo(bool watched);
  void OnDomeVideo(bool watched);
};

}  // namespace ink
