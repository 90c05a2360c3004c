#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/widgets/ui_pop_anim.h"
#include "platform/scene/signal.h"

namespace ink {

class Button;
class InputField;
class Text;
class Toggle;

/// The developer panel of test builds: jumps to a level, grants cards, commanders, coins and gems, refills the
/// challenge's tries, scales the enemies' strength and flips the switches that choose table variants.
class DebugPop : public PopupBase {
 public:
  static constexpr int kCoinGift = 100000;
  static constexpr int kGemGift = 10000;
  static constexpr int kChallengeTries = 3;
  static constexpr std::string_view kNoId = "—";

  /// Run after the panel has closed; optional.
  Callback<> onClosed;

  // Set by the template.
  Ref<Text> userId;
  Ref<Button> LevelBtn;
  Ref<InputField> LevelInput;
  Ref<Button> CardBtn;
  Ref<InputField> CardInput;
  Ref<Button> commanderBtn;
  Ref<InputField> commanderInput;
  Ref<Button> CoinBtn;
  Ref<Button> applyBtn;
  Ref<InputField> difficultyParam;
  Ref<Toggle> toggle1;  ///< the second table of bonus bosses
  Ref<Toggle> toggle3;  ///< the level table with scene skills
  Ref<Toggle> customCursor;

  /// A whole number above 0, written out in full; anything else is nothing.
  static std::optional<int> ParseCount(std::string_view text);
  /// A finite number above 0; anything else is nothing.
  static std::optional<float> ParseFactor(std::string_view text);

  void ChangeLevel();
  void GetCard();
  void GetCommander();
  void GetCoin();
  void AddDimaond();
  void ResetChallege();
  void ShowSettingPop();
  void OnApply();
  void CloseBtn();

  void OnFirstFrame() override;

 private:
  /// Owned cards get `copies` spare copies, the others their first level.
  static void Grant(int copies, const std::vector<int>& ids);
  /// Grants the count typed into `input` to each card, and closes; a count that is not one does nothing.
  void GrantTyped(const InputField& input, const std::vector<int>& ids);
  static void OnBonusTable(bool on);
  static void OnLevelTable(bool on);
  static void OnTouchMarker(bool on);
};

}  // namespace ink
