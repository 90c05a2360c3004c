#include "content/maps/battlefield.h"

#include "battle_ui/cam_ctr.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/model_view.h"

namespace ink::content {
namespace {

constexpr Vec3 kEye{64, 107, -64};
constexpr Color kHaze = Color::Hex(0xdcecf5, 0.4F);

void AddCamera() {
  Node& node = Node::Create("Main Camera");
  node.SetPosition(kEye);
  node.LookAt({});
  Camera& camera = node.Add<Camera>();
  camera.isMain = true;
  camera.fieldOfView = 42;
  camera.nearPlane = 40;
  camera.farPlane = 400;
  camera.background = kHaze;
  node.Add<CamCtr>();
}

/// A rank of riflemen before the headquarters, facing the camera.
void AddGuard() {
  constexpr int kEachSide = 4;
  constexpr float kSpacing = 3.6F;
  Node& guard = Node::Create("Guard");
  guard.SetRotation(HeadingRotation(kEye));
  for (int file = -kEachSide; file <= kEachSide; ++file) {
    Node& soldier = guard.AddChild("rifleman");
    soldier.SetLocalPosition({kSpacing * static_cast<float>(file), 0, 17});
    soldier.Add<ModelView>("Model/Unit/rifleman");
    soldier.Add<ClipPlayer>();
  }
}

}  // namespace

void BuildBattlefield() {
  AddCamera();
  Node& meadow = Node::Create("meadow_1");
  meadow.Add<ModelView>("Model/Map/meadow_1");
  meadow.Add<Light>().lighting.haze = kHaze;
  Node& stronghold = Node::Create("Stronghold");
  stronghold.Add<ModelView>("Model/Base/base_destroy_1");
  stronghold.Add<ClipPlayer>();
  AddGuard();
}

}  // namespace ink::content
