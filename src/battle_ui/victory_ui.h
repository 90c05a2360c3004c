#pragma once

#include <cstdint>

#include "battle_ui/result_panel.h"

namespace ink {

class Button;
class Image;
class LuckySlider;
class Text;

/// The victory screen: pays the fight's reward, moves a normal level on, may hand over a supply crate, and returns to
/// the home screen. A normal level, a bonus boss and the event each have their own rows of rewards.
class VoctoryUI : public ResultPanel {
 public:
  /// How long the screen stays after a multiplied claim, so that the coins are seen to fly.
  static constexpr float kSliderDelayTime = 1;
  /// The battle pass pays experience for wins until the day's total passes this.
  static constexpr int kDailyExpCap = 499;
  static constexpr int kWinExp = 20;

  // Set by the template.
  Ref<LuckySlider> luckySlider;
  Ref<LuckySlider> eventLuckySlider;
  Ref<Text> rewardText;  ///< its parent is the normal reward row
  Ref<Text> eventRewardText;
  Ref<Node> coinBox;
  Ref<Node> treasureBox;
  Ref<Node> eventBox;
  Ref<Image> treasureIcon;
  Ref<Button> continueBtn;
  Ref<Button> voideReceiveBtn;
  Ref<Button> receiveBtn;
  Ref<Button> eventVoideBtn;
  Ref<Button> eventReceiveBtn;
  Ref<Text> levelText;
  Ref<Text> coinText;
  Ref<Text> voidCoinText;
  Ref<Text> eventCoinText;
  Ref<Text> eventDiamText;
  Ref<Text> eventHeroText;
  Ref<Text> eventVoideCoinText;
  Ref<Text> coinX3CountText;
  Ref<Text> EventCoinX3CountText;
  Ref<Node> coinX3Icon;
  Ref<Node> voideIcon;
  Ref<Node> EventCoinX3Icon;
  Ref<Node> EventCoideIcon;
  Ref<Node> CardIcon;

  int coinValue = 0;  ///< the base of the claim, before doubling or multiplying
  int BoxType = 0;    ///< the crate that the level drops: 0 none, 1 normal, 2 prime
  float sliderDelayTime = kSliderDelayTime;

  // Normal level.
  void ReceiveClick();
  void VoideReceiveClick();
  void ContinueClick();
  // Bonus boss.
  void BonusReceiveClick();
  void BonusVoideClick();
  // Event.
  void EventReceiveClick();
  void EventVoideClick();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void InitNormal();
  void InitBonusOrEvent(bool isEvent);
  void CountUp();
  void OnCountedUp();
  void TypeOut();
  void OnTypedOut();
  void PayNormal(std::int64_t coins);
  void ShowTreasure();
  void FightBonusReward();
  void FightEventReward();
  /// Gems and coins of a bonus or event win, and the map of the next fight.
  void PayBonusOrEvent(std::int64_t coins, int gems);
  /// The lessons that a win, at the level it reached, offers on the home screen.
  static void StartLessons();
  /// A bundle offered as the screen closes, at some levels.
  void OfferBundles();
  void CloseLater();
  void Close();

  bool videoReady = false;
  bool isEvent = false;
  int gems = 0;
  int countFrom = 0;  ///< where the count-up of the coins begins
  bool continued = false;
};

}  // namespace ink
