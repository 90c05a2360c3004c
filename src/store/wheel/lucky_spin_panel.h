#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/widgets/empty4_raycast.h"
#include "data/draws/lucky_spin_model.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace ink {

class Button;
class CanvasGroup;
class LuckySpin;
class LuckySpinBg;
class LuckySpinItem;
class Template;
class Text;

/// The lucky wheel's page: twelve prizes of the spin day on a wheel, spun for free once every 20 hours, for gems at
/// any time, or after a video. A spin draws and pays its prize as it is pressed, so that a price and what it bought
/// are saved together; the wheel then turns to that prize and a reveal shows it. In remove mode each prize won comes
/// off the wheel until one is left, and the spin that wins that one puts all twelve back.
class LuckySpinPanel : public Component {
 public:
  enum class LuckySpinStatus { Free, Gem, Unable };

  static constexpr const char* kVideo = "rotary_mfzs";
  static constexpr const char* kEvent = "LuckySpin";
  /// Remove mode puts every slice back once this many are off and the last is won.
  static constexpr int kMostRemoved = 11;
  /// The top bar's drop on a screen taller than this, clear of the notch.
  static constexpr float kTallScreen = 1.98F;
  static constexpr float kTallDrop = 50;
  static constexpr float kFadeSeconds = 0.2F;
  static constexpr float kFadedAlpha = 0.5F;
  static constexpr float kRewindSeconds = 1;

  /// True from a page's first frame until it is gone: the home screen opens no second one.
  static bool LuckSpinActive();

  // Set by the template.
  bool enableRemoveMode = false;
  float lightsTime = 0.3F;            ///< seconds that each half of the rim lights stays lit
  const Template* spinOBj = nullptr;  ///< a slice; copies stand round `rotateCenter` under `spinParent`
  Ref<Node> spinParent;
  Ref<Node> rotateCenter;
  Ref<LuckySpin> luckySpin;
  Ref<LuckySpinBg> luckySpinBg;
  Ref<Node> lightTrans;
  Ref<Button> startBtn;
  Ref<Button> freeBtn;
  Ref<Button> videoBtn;
  Ref<Button> closeBtn;
  Ref<CanvasGroup> startBtnGroup;
  Ref<CanvasGroup> videoBtnGroup;
  Ref<Empty4Raycast> block;
  Ref<Text> freeSpinText;
  Ref<Text> spinCostText;
  Ref<Text> coinText;
  Ref<Text> gemText;
  Ref<Node> topRect;
  SpriteAtlas cardAtlas;
  SpriteAtlas homeAtlas;

  int FreeSpin = 0;
  LuckySpinStatus status = LuckySpinStatus::Free;
  int Result = 0;  ///< the drawn row's index in `spinList`
  std::vector<LuckySpinVo> spinList;
  std::vector<Ref<LuckySpinItem>> spinObjs;
  std::vector<Ref<Node>> singelObj;
  std::vector<Ref<Node>> doubleObj;
  float lightTimer = 0;
  Tween reweindTween;
  Tween btnTween;
  Tween btnTween2;

  /// The gem price of a spin.
  static int SpinCost();
  /// The slices that remove mode has taken off; none outside it.
  std::vector<int> RemovedIndexes() const;
  int RemovedCount() const { return static_cast<int>(RemovedIndexes().size()); }
  /// The prize paid by the spin that turns now, or last turned.
  const std::optional<LuckySpinVo>& Paid() const { return paid; }

  void OnStartClicked();
  void OnVideoClicked();
  void OnReturnClicked();
  void StartBtnCheck();
  void GenerateWheelObj();
  void RemoveOneIndex(int index);
  void CalRewindAngel();
  void HideBtn();
  void ShowBtn();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  /// Draws, pays and turns; the price has been taken.
  void Spin(bool freeRule, std::string_view isFree);
  void SpinEnd();
  void OnVideo(bool watched);
  void SplitLights();
  void Blink();
  void ShowBalances(int coins, int gems);
  void StopRewind() const { reweindTween.Stop(); }
  void OpenReveal();

  std::optional<LuckySpinVo> paid;
  int paidAmount = 0;
  bool videoAsked = false;
  int shownLeft = std::numeric_limits<int>::min();  ///< the seconds that the countdown shows
};

}  // namespace ink
