/*
 * Makes a toast under the root canvas, gives it its text and a font for the language, and leaves
 * the rest to OnFirstFrame, which animates the toast and has it destroy itself. Callers therefore
 * need not close it.
 */
#include "core/widgets/global_game_tip.h"

#include "core/localization/localization_control.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace ink {
namespace {
constexpr Vec3 kStart{0, 200, 0};
constexpr float kRise = 200;
constexpr float kPopSeconds = 0.3F;
constexpr float kRiseSeconds = 1.5F;
constexpr float kFadeSeconds = 0.34F;
}  // namespace

GlobalGameTip& GlobalGameTip::Show(std::string info) {
  auto& tip = Make<GlobalGameTip>("Global/GlobalGameTip", Scene::Instance().Find("/Canvas"));
  tip.GetNode().SetLocalPosition(kStart);
  tip.txtInfo->text = std::move(info);
  LocalizationControl::Instance().SetTextFont(tip.txtInfo.Get());
  return tip;
}

GlobalGameTip& GlobalGameTip::ShowKey(std::string_view key) {
  return Show(LocalizationControl::Instance().GetString(key));
}

void GlobalGameTip::OnFirstFrame() {
  // Tweens run on while the root canvas is hidden, where a routine would stop and leave the toast for good.
  Node& toast = GetNode();
  // Hidden by its zero scale until the pop starts, one frame later.
  toast.SetLocalScale(0);
  // The rise is taken from where the toast stands now, so it ends 200 units above that point.
  const float top = GetRect().AnchoredPosition().y + kRise;
  // The steps follow one another: 0.3 s to pop, 1.5 s to rise and 0.34 s to fade, about 2.14 s
  // after the first delay. Being unscaled, they also run while game time stands still.
  Tween::Sequence(toast, {Tween::Scale(toast, 1, kPopSeconds).Delay(Time::kFrame).Eased(Ease::OutBack),
                          Tween::AnchoredMoveY(toast, top, kRiseSeconds).Eased(Ease::OutQuart),
                          Tween::Fade(toast.Require<CanvasGroup>(), 0, kFadeSeconds)})
      .Unscaled()
      .Then({&toast, &Node::Destroy});
}

}  // namespace ink
