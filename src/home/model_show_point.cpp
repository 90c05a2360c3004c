/*
 * Keeps one model on a stage and switches the stage's cameras, canvas and light along with it. A
 * model is either the current preview or the one leaving, and a timed clear moves it from the
 * first role to the second until EndPreview destroys it. Showing looks at the current preview
 * alone, which lets a new model keep the stage lit when an older one's time runs out.
 */
#include "home/model_show_point.h"

#include "battle/animation/hero_anims.h"
#include "battle/units/entity_base.h"
#include "platform/host/screen.h"
#include "platform/navigation/path_agent.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/rect.h"
#include "platform/ui/canvas.h"

namespace ink {

void ModelShowPoint::OnWake() {
  SceneSingleton::OnWake();
  // A second copy in the scene must not switch anything, so only the registered instance darkens
  // its stage.
  if (Instance().Get() == this) ShowStage(false);
}

void ModelShowPoint::ShowStage(bool shown) const {
  if (shown && modelCam) {
    // The tangent is scaled, not the angle, because that is what keeps the model's size. A screen
    // 1.2 times as tall for its width gets 2 * atan(tan(15) * 1.2), about 35.6 degrees; a wider
    // one stays at 30.
    const float taller = std::max(Screen::Instance().Tallness() / (Canvas::kDesignSize.y / Canvas::kDesignSize.x), 1.F);
    modelCam->fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(kDesignFieldOfView / 2)) * taller));
  }
  for (const Component* part :
       {static_cast<const Component*>(UIModelCam.Get()), static_cast<const Component*>(modelCam.Get()),
        static_cast<const Component*>(can.Get()), static_cast<const Component*>(modelLight.Get())}) {
    if (part != nullptr) part->SetActive(shown);
  }
}

bool ModelShowPoint::Showing() const { return preview && !preview->IsDoomed(); }

// The stage keeps ownership of the returned node: the next preview or clear destroys it.
Node& ModelShowPoint::ShowTowerModel(const std::string& path, float size) {
  ClearModel();
  ShowStage(false);
  Node& model = Template::Load(path).Make(&GetNode());
  model.SetLocalPosition(Vec3(0));
  model.SetLocalScale(size);
  model.SetLocalAngles({0, kFacing, 0});
  model.SetLayer(LayerNamed(kLayer));
  // A preview stands still: it neither fights, nor walks, nor plays its moves by itself.
  model.Visit([](Node& each) {
    for (Component* part : each.Components()) {
      if (dynamic_cast<EntityBase*>(part) != nullptr || dynamic_cast<CharacterAnim*>(part) != nullptr ||
          dynamic_cast<PathAgent*>(part) != nullptr) {
        part->SetEnabled(false);
      }
    }
  });
  preview = model;
  ShowStage(true);
  return model;
}

void ModelShowPoint::ClearModel() {
  // One on its way out goes too, so that the next preview never stands beside it.
  for (Ref<Node>* model : {&preview, &leaving}) {
    if (*model) (*model)->Destroy();
    *model = {};
  }
}

void ModelShowPoint::ClearModel(float desTime) {
  // A second timed clear ends the earlier leaving model at once, as only one can be tracked.
  if (leaving && leaving != preview) leaving->Destroy();
  leaving = preview;
  preview = {};
  // Without this, a clear of 2 seconds made at 0 would cut short another made at 1, ending it at 2
  // instead of 3.
  CancelCall(&ModelShowPoint::EndPreview);
  CallAfter(desTime, &ModelShowPoint::EndPreview);
}

void ModelShowPoint::EndPreview() {
  if (leaving) leaving->Destroy();
  leaving = {};
  if (!Showing()) ShowStage(false);
}

// The effect is not tracked as a preview, so clearing the model leaves it to run out its own life.
void ModelShowPoint::UPGread() {
  if (upGreadVfx == nullptr) return;
  Node& effect = upGreadVfx->Make(&GetNode());
  effect.SetLocalPosition(Vec3(0));
  effect.SetLayer(LayerNamed(kLayer));
  // Playing an effect plays those below it too.
  if (auto* whole = effect.Get<ParticleEffect>()) {
    whole->Play();
  } else {
    for (Node* part : effect.Children()) {
      if (auto* each = part->GetInChildren<ParticleEffect>()) each->Play();
    }
  }
  effect.DestroyAfter(kUpgradeLife);
}

Vec2 ModelShowPoint::UIPosSetCanvas(Vec3 targetPos) const {
  if (!modelCam || !can) return Vec2(0);
  const Vec3 screen = modelCam->WorldToScreen(targetPos);
  // A point behind the camera would still project to a place on the screen, so depth is tested
  // first.
  if (screen.z <= 0) return Vec2(0);
  const std::optional<Vec2> local = Canvas::ScreenToLocal(can->GetNode(), Vec2(screen));
  if (!local) return Vec2(0);
  const Vec2 half = can->GetRect().Size() / 2.F;
  // Local coordinates run from the canvas's middle: at 750 x 1334, x may reach 375 and y 667
  // either way.
  if (std::abs(local->x) > half.x || std::abs(local->y) > half.y) return Vec2(0);
  return *local;
}

}  // namespace ink
