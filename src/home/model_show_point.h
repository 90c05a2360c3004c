#pragma once

#include <string>

#include "core/scene_singleton.h"
#include "platform/scene/template.h"

namespace ink {

class Camera;
class Canvas;
class Light;

/// The stage of the 3D previews that pages show in front of themselves: it holds one model at a time, as its first
/// child, on a layer that only its own cameras draw, and keeps those cameras, its canvas and its light on while a
/// preview is up.
class ModelShowPoint : public SceneSingleton<ModelShowPoint> {
 public:
  /// The layer of the previews: no camera of the battlefield or of the interface draws it.
  static constexpr const char* kLayer = "ShowModel";
  /// Degrees about y that turn a fresh preview three quarters toward the viewer.
  static constexpr float kFacing = 205;
  /// Degrees from the bottom to the top of the preview camera's view on a 750 x 1334 screen; a taller screen sees
  /// more above and below, and the preview keeps its size and its place from the screen's middle.
  static constexpr float kDesignFieldOfView = 30;
  /// Seconds that a copy of the upgrade effect lives.
  static constexpr float kUpgradeLife = 3;

  // Set by the scene.
  Ref<Camera> UIModelCam;  ///< draws `can` over the preview
  Ref<Camera> modelCam;    ///< draws the preview over the interface
  Ref<Canvas> can;
  Ref<Light> modelLight;
  const Template* upGreadVfx = nullptr;

  /// Shows the model template at `path`, `size` times its own size, in place of any preview before it.
  Node& ShowTowerModel(const std::string& path, float size);
  /// Takes the preview, and one on its way out, away at the end of the frame and leaves the stage as it is.
  void ClearModel();
  /// Takes the preview away after `desTime` seconds, and the stage with it unless another preview is up by then.
  void ClearModel(float desTime);
  /// Plays the upgrade effect at the preview's feet.
  void UPGread();
  /// Where a world point of the stage lies on the preview canvas, or zero off it.
  Vec2 UIPosSetCanvas(Vec3 targetPos) const;
  /// Whether a preview is up.
  bool Showing() const;

  void OnWake() override;

 private:
  void ShowStage(bool shown) const;
  void EndPreview();
  Ref<Node> preview;  ///< the model shown, its first child
  Ref<Node> leaving;  ///< the preview that ClearModel(desTime) takes away
};

}  // namespace ink
