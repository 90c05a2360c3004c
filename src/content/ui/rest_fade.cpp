#include "content/ui/rest_fade.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace ink::content {
namespace {

/// How near its own size and face up a card must be to count as at rest.
constexpr float kScaleSlack = 0.01F;
constexpr float kTurnSlack = 0.9999F;  // the cosine of half the turn that is left

}  // namespace

void RestFade::OnFrame() {
  // A pop-up's reveal runs on unscaled time, so that a frozen game still shows it; the fade keeps the same time.
  const double now = Time::Unscaled();
  const auto step = static_cast<float>(lastTime < 0 ? 0 : now - lastTime);
  lastTime = now;
  if (!card) return;
  const bool resting =
      std::abs(card->LocalScale().x - 1) < kScaleSlack && std::abs(card->LocalRotation().w) > kTurnSlack;
  auto& group = GetNode().Require<CanvasGroup>();
  const float change = step / kFadeSeconds;
  group.SetAlpha(std::clamp(group.Alpha() + (resting ? change : -change), 0.F, 1.F));
}

}  // namespace ink::content
