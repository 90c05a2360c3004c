#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace ink {

/// A sprite stretched over its rectangle, in nine slices if it has a border; without a sprite, a plain colour.
class Image : public Graphic {
 public:
  enum class Fit { Stretch, KeepAspect, Tile };
  /// Which part `fillAmount` leaves. The turning ones begin at the top; a bar with a border keeps both its ends.
  enum class Fill { Whole, FromLeft, FromBottom, Clockwise, Anticlockwise };

  Sprite sprite;
  Fit fit = Fit::Stretch;
  Fill fill = Fill::Whole;
  /// Shown clamped to 0..1.
  float fillAmount = 1;
  /// Enlarges a nine-slice border or a tile.
  float detailScale = 1;
  /// Adds its light to what lies beneath.
  bool additive = false;

  /// Gives the rectangle the size that the sprite was drawn at.
  void SetNativeSize();
  void FillMesh(UiMesh& mesh) const override;
};

}  // namespace ink
