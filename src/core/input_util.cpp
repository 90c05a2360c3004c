/*
 * Asks the interface system what lies under a screen point; the flag isOnUI overrides the answer
 * where it is consulted.
 */
#include "core/input_util.h"

#include "platform/host/input.h"
#include "platform/ui/ui_system.h"

namespace ink {

bool InputUtil::CheckMouseOnUI() { return PerRun<InputUtil>().isOnUI || IsPointerOverObject(); }

bool InputUtil::IsPointerOverObject() {
  const auto hits = [](Vec2 point) { return UiSystem::Instance().HitAt(point) != nullptr; };
  // The pointer is tested only if no touch hits anything.
  return std::ranges::any_of(Input::Touches(), hits, &Input::Touch::position) || hits(Input::Pointer());
}

bool InputUtil::IsPointerOverObject(const Canvas& canvas, Vec2 screenPosition) {
  return PerRun<InputUtil>().isOnUI || UiSystem::HitAt(canvas, screenPosition) != nullptr;
}

}  // namespace ink
