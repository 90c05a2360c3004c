#pragma once

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace ink {

/// The turn by which a drawn card shows its face, on the card's node: it springs from nothing to twice its size while
/// it turns edge-on, swings on to its far side, at which moment its face is filled, swings back and settles face up
/// at its own size. While the card shows its far side, `face` is mirrored back, so that the picture and the words on
/// it never read backwards. A new flip stops the one under way; the tweens go with the card.
class CardFlip : public Component {
 public:
  static constexpr float kGrownScale = 2;
  static constexpr float kGrowSeconds = 0.25F;     ///< from 0 to the grown scale
  static constexpr float kShrinkSeconds = 0.25F;   ///< from the grown scale back to 1
  static constexpr float kEdgeOnSeconds = 0.15F;   ///< each turn to 90 degrees
  static constexpr float kHalfTurnSeconds = 0.1F;  ///< from 90 to 180 degrees
  static constexpr float kFaceUpSeconds = 0.1F;    ///< from the last 90 degrees to 0
  static constexpr float kEdgeOn = 90;
  static constexpr float kHalfTurn = 180;

  /// When the face is filled: as the card passes edge-on on its way over, or once it shows its far side in full.
  enum class FillAt { EdgeOn, FarSide };

  // Set by the template.
  Ref<Node> face;  ///< what is drawn on the card's face, over its background

  /// `fillFace` runs at `fillAt` on the way over, `settled` when the card is back at its own size.
  void Play(Callback<> fillFace, Callback<> settled, FillAt fillAt = FillAt::EdgeOn);

  void OnFrame() override;

 private:
  void KeepFaceReadable();
};

}  // namespace ink
