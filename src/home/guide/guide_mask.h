#pragma once

#include <string>

#include "platform/ui/image.h"

namespace ink {

class Text;
class UiClip;

/// The overlay's dark layer over the whole screen. It swallows every touch except those strictly inside `touchZone`,
/// and places the cut-out, the pointer, the dialog box and the drag hint.
///
/// Its colour is the darkness; `shade`, an inverted-stencil image below the cut-out, draws it everywhere but there.
class GuideMask : public Image {
 public:
  /// The size of the hole over a control that has no size of its own, in canvas units.
  static constexpr Vec2 kEmptyZone{142, 172};
  static constexpr float kDarkness = 0.5F;
  static constexpr float kDialogFontSize = 35;
  /// The dialog box's width above or below a control, and beside one.
  static constexpr float kDialogWidth = 560;
  static constexpr float kSideDialogWidth = 400;

  // Set by the template.
  Ref<Node> touchZone;   ///< centred on its node: touches inside it pass through
  Ref<Node> chickImage;  ///< the pointing hand
  Ref<Node> dialogTran;
  Ref<Text> dialogText;
  Ref<Node> dialogArrow;  ///< points from the dialog box at the control
  Ref<Node> dragHint;     ///< carries the clip of a finger drawing a line
  Ref<Image> shade;
  Ref<Node> focusRing;  ///< the glowing edge of the cut-out

  /// Moves the hole over `dest` and the pointer to `pos` from its middle.
  void MaskRect(Node& dest, Vec3 pos);
  /// The dialog box with `content` at `pos` from the world position of `ui`.
  void ShowDialog(Node& ui, const std::string& content, Vec3 pos);
  void CloseDialog();
  /// The drag hint over a battlefield that takes every touch.
  void ShowDrag();
  /// Shows nothing and lets every touch through: how a new overlay starts, before a step asks for anything.
  void Rest();
  /// Unseen, and deaf to nothing: every touch is swallowed until the next step.
  void Block();

  void SetDarkness(float alpha);
  /// Keeps the darkness over the whole screen, wherever the cut-out has gone.
  void PlaceShade();

  void FillMesh(UiMesh& mesh) const override;
  bool IsHitAt(Vec2 screenPoint) const override;
};

}  // namespace ink
