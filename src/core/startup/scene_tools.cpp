/*
 * Animates the wipe between scenes and steps a button through them. LevelLoading turns and resizes
 * one cover, which OnFirstFrame looks up and stretches, so Show and Hide may be called only after
 * that frame.
 */
#include "core/startup/scene_tools.h"

#include "platform/scene/rect.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace ink {
namespace {

constexpr Vec2 kCoverSize{3000, 3000};
constexpr float kWipeSeconds = 0.75F;

}  // namespace

void LevelLoading::OnFirstFrame() {
  _root = GetNode().Child(0);
  _root->GetRect().SetSizeDelta(kCoverSize);
}

void LevelLoading::Show(Callback<> callback) {
  Tween::Rotate(*_root, {0, 0, 180}, kWipeSeconds).Eased(Ease::OutCubic);
  // The turn and the resize last equally long, so the callback hangs on just one of them.
  Tween::Resize(*_root, Vec2(0), kWipeSeconds).Eased(Ease::OutCubic).Then(std::move(callback));
}

void LevelLoading::Hide(Callback<> callback) {
  Tween::Rotate(*_root, Vec3(0), kWipeSeconds).Eased(Ease::OutCubic);
  Tween::Resize(*_root, kCoverSize, kWipeSeconds).Eased(Ease::InCubic).Then(std::move(callback));
}

void ChangeScene::OnFirstFrame() { GetNode().Require<Button>().onClick.Connect(this, &ChangeScene::OnSelfClicked); }

void ChangeScene::OnSelfClicked() {
  const int active = Scene::Instance().ActiveIndex();
  // Scene 0 leads to 1 and 1 to 2; from 2 or any other index it goes back to 0.
  Scene::Instance().Load(active == 0 || active == 1 ? active + 1 : 0);
}

}  // namespace ink
