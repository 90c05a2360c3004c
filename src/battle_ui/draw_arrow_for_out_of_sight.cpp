/*
 * Points an arrow on the screen's edge at a world position that is out of view. Each physics step
 * turns the pointer into a world point and passes it to DrawArrow with the shared arrow. DrawArrow
 * projects the point back to the screen, hides the arrow if the point is in view, and otherwise
 * finds the edge position and turns the arrow outward. Template, parent and arrow live in one
 * Shared, so all copies of the component move the same arrow.
 */
#include "battle_ui/draw_arrow_for_out_of_sight.h"

#include "platform/base/per_run.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace ink {
namespace {

/// What every copy shares.
struct Shared {
  // Also the sign that setup is done: while it is null, each copy that wakes tries to fill it.
  const Template* arrow = nullptr;
  Ref<Node> root;
  // Empty until a point first falls out of view.
  Ref<Node> arrowObject;
};

Shared& Arrows() { return PerRun<Shared>(); }

/// The degrees by which the up direction turns to face `direction`, about the axis out of the screen.
float TurnFromUp(Vec2 direction) { return Degrees(std::atan2(-direction.x, direction.y)); }

void Place(Node& arrow, Vec2 screenPoint, float degrees) {
  // Where the screen point has no counterpart in the parent's plane, the arrow keeps its old
  // position and only its turn changes.
  if (const auto local = Canvas::ScreenToLocal(*arrow.Parent(), screenPoint))
    arrow.GetRect().SetAnchoredPosition(*local);
  arrow.SetLocalAngles({0, 0, degrees});
}

}  // namespace

void DrawArrowForOutOfSight::OnWake() {
  Shared& shared = Arrows();
  if (shared.arrow != nullptr) return;
  // Template and root come from the copy that the scene search returns, and the waking copy stands
  // in only when the search finds none.
  const auto* first = Scene::Instance().FindComponent<DrawArrowForOutOfSight>();
  if (first == nullptr) first = this;
  shared.arrow = first->arrow;
  shared.root = first->root;
}

void DrawArrowForOutOfSight::OnPhysicsStep() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  const Vec2 viewport = Input::Pointer() / Vec2(Screen::Instance().size);
  // The result must be stored back, because DrawArrow may just have made the arrow. Dropping it
  // would make another one at every step out of view.
  Arrows().arrowObject = DrawArrow(Arrows().arrowObject, camera->ViewportToWorld({viewport, 0}));
}

Ref<Node> DrawArrowForOutOfSight::DrawArrow(Ref<Node> arrowObject, Vec3 worldPosition) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return arrowObject;
  const Vec3 screen = camera->WorldToScreen(worldPosition);
  const Vec2 size(Screen::Instance().size);
  if (CheckInView(screen.x, screen.y, size.x, size.y)) {
    if (arrowObject) arrowObject->SetActive(false);
    return arrowObject;
  }
  const Vec2 edge = CalculateIntersectionByPerimeter(screen.x, screen.y, size.x, size.y);
  // The middle of the screen in whole pixels, halves rounded down.
  const auto halves = Screen::Instance().size / 2;
  const Vec2 middle(halves);
  // An edge point straight above the middle gives 0 degrees, and one straight to the right has
  // direction (1, 0) and gives -90.
  const float degrees = TurnFromUp(Direction(edge - middle));
  Shared& shared = Arrows();
  if (!arrowObject) {
    if (shared.arrow == nullptr || !shared.root) return arrowObject;
    arrowObject = shared.arrow->Make(shared.root.Get());
  }
  arrowObject->SetActive(true);
  Place(*arrowObject, edge, degrees);
  return arrowObject;
}

Vec2 DrawArrowForOutOfSight::CalculateIntersectionByPerimeter(float x, float y, float width, float height) {
  const Vec2 way = Direction(Vec2(x - width / 2, y - height / 2));
  const float degrees = Degrees(std::atan2(way.y, way.x));
  const float perimeter = 2 * (width + height);
  // The angle becomes a share of the perimeter, counted from the middle of the right side and
  // positive upward. On an 800 by 400 screen the perimeter is 2400, so 90 degrees gives 600. That
  // lies between 200 and 1000, on the top side, and yields (400, 400), the middle of the top.
  const float along = perimeter * degrees / 360;
  const float half = height / 2;
  // The left side is split between this case and the last one, because the angle jumps from 180 to
  // -180 degrees at its middle.
  if (along >= half + width && along < perimeter / 2) return {0, half + perimeter / 2 - along};
  if (along >= half && along < half + width) return {half + width - along, height};
  if (along >= -half && along < half) return {width, half + along};
  if (along >= -half - width && along < -half) return {half + along + width, 0};
  if (along >= -perimeter / 2 && along < -half - width) return {0, half - perimeter / 2 - along};
  return {0, 0};
}

bool DrawArrowForOutOfSight::CheckInView(float x, float y, float width, float height) {
  // The bounds are strict, so a point exactly on the border counts as out of view and gets an
  // arrow.
  return x > 0 && x < width && y > 0 && y < height;
}

bool DrawArrowForOutOfSight::SetArrowColor(const Ref<Node>& arrowObject, Color color) {
  if (!arrowObject) return false;
  if (auto* image = arrowObject->Get<Image>()) image->color = color;
  // True means that there is an arrow, even if it has no image to colour.
  return true;
}

}  // namespace ink
