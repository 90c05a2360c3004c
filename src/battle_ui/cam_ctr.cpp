/*
 * Turns the camera about the world's vertical axis by the sideways movement of the pointer. A
 * press records where the pointer is, and each held frame measures the step since the last record
 * and moves the record on. Presses and drags over the UI are left out.
 */
#include "battle_ui/cam_ctr.h"

#include "battle_ui/main_canvas.h"
#include "core/input_util.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace ink {

void CamCtr::OnFirstFrame() {
  _cam = GetNode().Require<Camera>();
  if (Screen::Instance().Tallness() > kTallScreen) _cam->fieldOfView = kTallFieldOfView;
  freeDis = GetNode().Position();
}

void CamCtr::OnAfterFrame() {
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  if (canvas && canvas->HoldType != Enums::EntityType::Null) return;
  const Vec3 pointer(Input::Pointer() / Vec2(Screen::Instance().size), 0);
  float delta = 0;
  if (Input::Pressed() && !InputUtil::CheckMouseOnUI()) {
    recordPos = pointer;
    timer += Time::Delta();
  } else if (Input::Held() && !InputUtil::CheckMouseOnUI()) {
    // Positions are shares of the screen, so a move from 0.4 to 0.5 of the width gives 0.1, which
    // at a RotateSpeed of 50 turns the camera 5 degrees.
    delta = pointer.x - recordPos.x;
    recordPos = pointer;
    timer += Time::Delta();
  } else if (Input::Released()) {
    recordPos = Vec3(0);
    if (InputUtil::CheckMouseOnUI()) timer = 0;
  }
  if (delta == 0) return;
  // The pivot takes the camera's own height, so the turn keeps both its height and its distance
  // from the axis.
  const Vec3 eye = GetNode().Position();
  GetNode().RotateAround({0, eye.y, 0}, kUp, delta * RotateSpeed);
}

}  // namespace ink
