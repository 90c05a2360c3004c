#include "home/draws/card_flip.h"

#include "platform/tween/tween.h"

namespace ink {
namespace {

Tween Turn(Node& card, float degrees, float seconds) {
  // A pop-up's show runs on unscaled time, so that a frozen game still reveals its cards.
  return Tween::Rotate(card, {0, degrees, 0}, seconds).Unscaled();
}

}  // namespace

void CardFlip::Play(Callback<> fillFace, Callback<> settled, FillAt fillAt) {
  Node& card = GetNode();
  Tween::StopAll(card);
  card.SetLocalScale(0);
  card.SetLocalAngles(Vec3(0));
  Tween::Scale(card, kGrownScale, kGrowSeconds).Unscaled();
  const bool fillEdgeOn = fillAt == FillAt::EdgeOn;
  Turn(card, kEdgeOn, kEdgeOnSeconds)
      .Then({this, [this, &card, fillEdgeOn, fillFace = std::move(fillFace), settled = std::move(settled)] {
               Turn(card, kHalfTurn, kHalfTurnSeconds)
                   .Then(
                       {this, [this, &card, fillEdgeOn, fillFace, settled] {
                          if (!fillEdgeOn) {
                            fillFace();
                            // Filled while its far side shows, the face is mirrored before this frame is drawn.
                            KeepFaceReadable();
                          }
                          Turn(card, kEdgeOn, kEdgeOnSeconds).Then({&card, [&card] { Turn(card, 0, kFaceUpSeconds); }});
                          Tween::Scale(card, 1, kShrinkSeconds).Unscaled().Then(settled);
                        }});
               if (fillEdgeOn) fillFace();
             }});
}

void CardFlip::OnFrame() { KeepFaceReadable(); }

void CardFlip::KeepFaceReadable() {
  if (!face) return;
  // The far side faces the screen when the card's own forward points toward the viewer.
  const bool farSide = (GetNode().LocalRotation() * kForward).z < 0;
  const Vec3 scale = face->LocalScale();
  if ((scale.x < 0) != farSide) face->SetLocalScale({-scale.x, scale.y, scale.z});
}

}  // namespace ink
