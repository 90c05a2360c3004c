#include "battle_ui/enemy_pos_tip.h"

#include "battle/units/enemy_entity.h"
#include "core/notch.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace ink {
namespace {

/// Canvas units that keep the marker clear of the sides, and of the HUD's bars at the top and bottom.
constexpr float kSideRoom = 15;
constexpr float kNotchBottomRoom = 170;
constexpr float kNotchTopRoom = 85;
constexpr float kBottomRoom = 135;
constexpr float kTopRoom = 15;
/// Beyond this many canvas units the marker jumps instead of gliding.
constexpr float kGlideRange = 250;
constexpr float kGlideRate = 8;  ///< shares of the way a second
/// Where a marker is put back to before it heads for its edge again.
constexpr float kArrowOffset = 80;

}  // namespace

void EnemyPosTip::Init() {
  _Rect = GetNode();
  const Vec2 parent = GetNode().Parent()->GetRect().Size();
  _imgMinX = kSideRoom - parent.x / 2;
  _imgMaxX = parent.x / 2 - kSideRoom;
  const bool notch = HasNotch();
  _imgMinY = (notch ? kNotchBottomRoom : kBottomRoom) - parent.y / 2;
  _imgMaxY = parent.y / 2 - (notch ? kNotchTopRoom : kTopRoom);
}

void EnemyPosTip::Smooth(bool whileActive) {
  if (!_Rect || (whileActive && !GetNode().IsActive())) return;
  Rect& rect = GetRect();
  const Vec2 now = rect.AnchoredPosition();
  if (glm::distance(now, _anchorPos) < kGlideRange) {
    rect.SetAnchoredPosition(glm::mix(now, _anchorPos, std::clamp(kGlideRate * Time::Delta(), 0.F, 1.F)));
  } else {
    rect.SetAnchoredPosition(_anchorPos);
  }
}

void EnemyPosTip::OnFrame() {
  Smooth(true);
  if (!target || target->IsDead()) {
    SetActive(false);
    return;
  }
  if (!_Rect) Init();
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  const Vec3 view = camera->WorldToViewport(target->Position());
  bool shown = false;
  for (const auto& [start, end] : _edges) {
    if (CheckEdge(view, start, end)) {
      shown = true;
      break;
    }
  }
  for (Node* child : GetNode().Children()) child->SetActive(shown);
  if (!shown) return;
  // The arrow's right side points from the middle of the field toward the leader.
  const Vec2 origin(camera->WorldToViewport(Vec3(0)));
  const Vec2 away = Vec2(view) - origin;
  if (glm::length(away) > 0) {
    const float degrees = glm::degrees(std::atan2(away.y, away.x));
    GetNode().SetLocalAngles({0, 0, degrees});
  }
  Smooth(false);
}

bool EnemyPosTip::CheckEdge(Vec3 targetViewPos, Vec2 edgeStart, Vec2 edgeEnd) {
  const std::optional<Vec3> crossing = GetIntersection(Vec2(0.5F), Vec2(targetViewPos), edgeStart, edgeEnd);
  if (!crossing) return false;
  const Vec2 screen = Vec2(*crossing) * Vec2(Screen::Instance().size);
  const Vec2 local = Canvas::ScreenToLocal(*GetNode().Parent(), screen).value_or(Vec2(0));
  _anchorPos = {std::clamp(local.x, _imgMinX, _imgMaxX), std::clamp(local.y, _imgMinY, _imgMaxY)};
  // From here the marker is always more than the glide range away, so the smoothing step that follows jumps.
  GetRect().SetAnchoredPosition({_anchorPos.x < 0 ? -kArrowOffset : kArrowOffset, 0});
  return true;
}

std::optional<Vec3> EnemyPosTip::GetIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const Vec2 a = a2 - a1;
  const Vec2 b = b2 - b1;
  const float cross = a.x * b.y - a.y * b.x;
  if (cross == 0) return std::nullopt;
  const float along = ((b1.x - a1.x) * b.y - (b1.y - a1.y) * b.x) / cross;
  const Vec2 point = a1 + a * along;
  // A crossing at an end is found although rounding puts it a hair outside.
  constexpr float kRounding = 1e-5F;
  const auto within = [](float value, float end1, float end2) {
    return value >= std::min(end1, end2) - kRounding && value <= std::max(end1, end2) + kRounding;
  };
  const bool onBoth = within(point.x, a1.x, a2.x) && within(point.y, a1.y, a2.y) && within(point.x, b1.x, b2.x) &&
                      within(point.y, b1.y, b2.y);
  if (!onBoth) return std::nullopt;
  return Vec3(point, 0);
}

}  // namespace ink
