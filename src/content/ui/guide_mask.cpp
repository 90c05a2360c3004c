#include "content/ui/guide_mask.h"

#include "content/ui/kit/kit.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_mask.h"
#include "home/guide/guide_process.h"
#include "home/guide/revert_mask_image.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mask.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

using Property = UiClip::Property;

/// How far the cut-out and its glowing edge reach beyond the control.
constexpr float kHoleMargin = 10;
constexpr float kRingMargin = 16;
/// The cut-out's and the ring's corners grow by this much, as far as their height allows: round about a round button,
/// and about a wide one as round as its own corners.
constexpr float kRoundCorners = 1.2F;
/// The hand's middle from its fingertip, which rests on the node's origin.
constexpr Vec2 kHandSize{96, 120};
constexpr Vec2 kHandRest{16, -58};
constexpr float kHandLift = 26;
constexpr float kTapSeconds = 1.2F;
constexpr float kDialogHeight = 170;
/// The drag hint: a stroke of dots that the finger draws across the ground, on the enemies' side of the headquarters,
/// high enough that the hand hanging below it stays clear of the headquarters' health bar.
constexpr float kStrokeY = 330;
constexpr float kStrokeHalf = 210;
constexpr int kStrokeDots = 8;
constexpr float kDrawSeconds = 1.4F;
constexpr float kStrokeSeconds = 2.2F;
constexpr Color kInkText = Color::Hex(0x141c33);

void BuildHole(Node& root, GuideMask& mask) {
  Node& zone = AddBox(root, "touchZone", At(0, 0, GuideMask::kEmptyZone.x, GuideMask::kEmptyZone.y));
  mask.touchZone = zone;

  Image& hole = AddPanel(zone, "hole", Fill(-kHoleMargin), "guide_hole");
  hole.detailScale = kRoundCorners;
  hole.GetNode().Add<StencilMask>();
  auto& shade = Put(hole.GetNode().AddChild("shade"), At(0, 0, Canvas::kDesignSize.x, Canvas::kDesignSize.y))
                    .Add<RevertMaskImage>();
  shade.color = kBlack.WithAlpha(GuideMask::kDarkness);
  mask.shade = shade;

  Image& ringImage = AddPanel(zone, "focusRing", Fill(-kRingMargin), "guide_ring");
  ringImage.detailScale = kRoundCorners;
  Node& ring = ringImage.GetNode();
  ring.Add<UiClip>().Animate(ring, Property::Alpha, {{0, 1}, {0.6F, 0.45F}, {1.2F, 1}});
  mask.focusRing = ring;
}

void BuildPointer(Node& root, GuideMask& mask) {
  Node& pointer = AddBox(root, "chickImage", At(0, 0, 0, 0));
  mask.chickImage = pointer;
  Node& ripple = AddIcon(pointer, "ripple", At(0, 0, 110, 110), "guide_ripple").GetNode();
  Node& hand = AddIcon(pointer, "hand", At(kHandRest.x, kHandRest.y, kHandSize.x, kHandSize.y), "guide_hand").GetNode();

  // The finger comes down on the control, rests, and lifts; a ring spreads from the touch.
  constexpr float kDown = 0.35F;
  constexpr float kUp = 0.75F;
  auto& clip = pointer.Add<UiClip>();
  clip.Animate(hand, Property::Y,
               {{0, kHandRest.y - kHandLift},
                {kDown, kHandRest.y},
                {0.5F, kHandRest.y},
                {kUp, kHandRest.y - kHandLift},
                {kTapSeconds, kHandRest.y - kHandLift}});
  clip.Animate(hand, Property::X,
               {{0, kHandRest.x + kHandLift / 2},
                {kDown, kHandRest.x},
                {0.5F, kHandRest.x},
                {kUp, kHandRest.x + kHandLift / 2},
                {kTapSeconds, kHandRest.x + kHandLift / 2}});
  clip.Animate(hand, Property::Scale, {{0, 1}, {kDown, 0.92F}, {0.5F, 0.92F}, {kUp, 1}, {kTapSeconds, 1}});
  clip.Animate(ripple, Property::Scale, {{0, 0.2F}, {kDown, 0.2F}, {kTapSeconds, 1.4F}}, false);
  clip.Animate(ripple, Property::Alpha, {{0, 0}, {kDown, 1}, {kTapSeconds, 0}}, false);
}

void BuildDialog(Node& root, GuideMask& mask) {
  Image& box = AddPanel(root, "dialogTran", At(0, 0, GuideMask::kDialogWidth, kDialogHeight), "guide_bubble");
  mask.dialogTran = box.GetNode();
  mask.dialogArrow = AddIcon(box.GetNode(), "arrow", At(0, -(kDialogHeight + 30) / 2, 56, 36), "guide_arrow").GetNode();
  mask.dialogText = AddLabel(box.GetNode(), "dialogText", Fill(30, 18, 30, 22),
                             {.size = GuideMask::kDialogFontSize, .color = kInkText, .wrap = true});
  box.GetNode().SetActive(false);
}

void BuildDragHint(Node& root, GuideMask& mask) {
  Node& hint = AddBox(root, "dragHint", At(0, kStrokeY, 2 * kStrokeHalf, 160));
  mask.dragHint = hint;
  auto& clip = hint.Add<UiClip>();
  constexpr float kFade = 1.8F;
  AddPanel(hint, "track", At(0, 0, 2 * kStrokeHalf + 44, 44), "guide_track");
  for (int i = 0; i < kStrokeDots; ++i) {
    const float share = static_cast<float>(i) / (kStrokeDots - 1);
    const float x = -kStrokeHalf + 2 * kStrokeHalf * share;
    Node& dot = AddIcon(hint, "dot", At(x, 0, 34, 34), "guide_dot").GetNode();
    const float reached = kDrawSeconds * share;
    clip.Animate(dot, Property::Alpha, {{0, 0}, {reached, 0}, {reached + 0.08F, 1}, {kFade, 1}, {kStrokeSeconds, 0}},
                 false);
    clip.Animate(dot, Property::Scale, {{0, 0.4F}, {reached, 0.4F}, {reached + 0.12F, 1}, {kStrokeSeconds, 1}});
  }
  Node& finger = AddBox(hint, "finger", At(-kStrokeHalf, 0, 0, 0));
  finger.Add<CanvasGroup>();
  AddIcon(finger, "hand", At(kHandRest.x, kHandRest.y, kHandSize.x, kHandSize.y), "guide_hand");
  clip.Animate(finger, Property::X,
               {{0, -kStrokeHalf}, {kDrawSeconds, kStrokeHalf}, {kFade, kStrokeHalf}, {kStrokeSeconds, -kStrokeHalf}});
  clip.Animate(
      finger, Property::Alpha,
      {{0, 1}, {kDrawSeconds, 1}, {kFade, 1}, {kFade + 0.2F, 0}, {kStrokeSeconds - 0.1F, 0}, {kStrokeSeconds, 1}});
  hint.SetActive(false);
}

void BuildGuideMask(Node& root) {
  Put(root, Fill());
  auto& mask = root.Add<GuideMask>();
  mask.raycastTarget = true;
  mask.color = kBlack.WithAlpha(GuideMask::kDarkness);
  root.Add<GuideProcess>();
  // The hole comes first: the copy of the control goes just after it, under the pointer and the words.
  BuildHole(root, mask);
  BuildPointer(root, mask);
  BuildDialog(root, mask);
  BuildDragHint(root, mask);
  root.Add<GuideController>();
}

}  // namespace

void RegisterGuideMask() { Template::Register("UI/GuideMask", BuildGuideMask); }

}  // namespace ink::content
