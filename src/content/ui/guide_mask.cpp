#include "content/ui/guide_mask.h"

#include <cmath>
#include <vector>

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
/// The drag hint: a finger that presses on the ground and draws a dotted line across it, on the enemies' side of the
/// headquarters, high enough that the hand hanging below it stays clear of the headquarters' health bar. The line
/// bows up a little, as a finger's stroke does, and ends in an arrowhead.
constexpr float kStrokeY = 330;
constexpr float kStrokeHalf = 220;
constexpr float kStrokeBow = 34;  // canvas units that the line's middle rises above its ends
constexpr int kStrokeDots = 13;
constexpr float kPressSeconds = 0.3F;  // the finger comes down before it moves
constexpr float kDrawSeconds = 1.5F;   // from the press to the end of the line
constexpr float kHoldSeconds = 0.5F;   // the drawn line stays before the next stroke
constexpr float kStrokeSeconds = kPressSeconds + kDrawSeconds + kHoldSeconds + 0.4F;
constexpr float kWaitingDots = 0.4F;  // the alpha of the line still to be drawn
/// The drawing hand is larger than the tapping one, as it has the whole field round it.
constexpr Vec2 kDragHandSize{120, 150};
constexpr Vec2 kDragHandRest{18, -68};
constexpr float kDragHandLift = 30;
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

/// A point of the drag hint's line, `share` of the way along it.
Vec2 StrokePoint(float share) {
  const float across = 2 * share - 1;
  return {kStrokeHalf * across, kStrokeBow * (1 - across * across)};
}

/// A part of the drawn line: faint until the finger reaches it at `reached`, then full until `fadeEnd`.
void LightUp(UiClip& clip, Node& part, float reached, float fadeEnd) {
  constexpr float kLighting = 0.06F;
  constexpr float kDimming = 0.1F;
  clip.Animate(part, Property::Alpha,
               {{0, kWaitingDots},
                {reached, kWaitingDots},
                {reached + kLighting, 1},
                {fadeEnd, 1},
                {kStrokeSeconds - kDimming, kWaitingDots},
                {kStrokeSeconds, kWaitingDots}},
               false);
}

void BuildDragHint(Node& root, GuideMask& mask) {
  using Keys = std::vector<UiClip::Key>;
  Node& hint = AddBox(root, "dragHint", At(0, kStrokeY, 2 * kStrokeHalf, 160));
  mask.dragHint = hint;
  auto& clip = hint.Add<UiClip>();
  const float lineEnd = kPressSeconds + kDrawSeconds;
  const float fadeEnd = lineEnd + kHoldSeconds;

  // The dotted line: faint where the finger has yet to go, white and full where it has drawn.
  for (int i = 0; i < kStrokeDots; ++i) {
    const float share = static_cast<float>(i) / (kStrokeDots - 1);
    const Vec2 at = StrokePoint(share);
    Node& dot = AddIcon(hint, "dot", At(at.x, at.y, 30, 30), "Texture/guide_path_dot").GetNode();
    const float reached = kPressSeconds + kDrawSeconds * share;
    LightUp(clip, dot, reached, fadeEnd);
    clip.Animate(dot, Property::Scale,
                 {{0, 0.7F}, {reached, 0.7F}, {reached + 0.1F, 1.25F}, {reached + 0.22F, 1}, {kStrokeSeconds, 1}});
  }
  const Vec2 tip = StrokePoint(1);
  const Vec2 beforeTip = StrokePoint(1 - 1.F / (kStrokeDots - 1));
  Node& arrow = AddIcon(hint, "arrow", At(tip.x + 26, tip.y - 14, 56, 56), "Texture/guide_path_arrow").GetNode();
  arrow.SetLocalAngles({0, 0, glm::degrees(std::atan2(tip.y - beforeTip.y, tip.x - beforeTip.x))});
  LightUp(clip, arrow, lineEnd, fadeEnd);
  clip.Animate(arrow, Property::Scale, {{0, 1}, {lineEnd, 1}, {lineEnd + 0.12F, 1.3F}, {lineEnd + 0.3F, 1}});

  // The finger presses at the line's start with a ripple, draws it, lifts at its end and goes back.
  const Vec2 start = StrokePoint(0);
  Node& ripple = AddIcon(hint, "ripple", At(start.x, start.y, 110, 110), "guide_ripple").GetNode();
  clip.Animate(ripple, Property::Scale, {{0, 0.2F}, {kPressSeconds, 0.3F}, {kPressSeconds + 0.6F, 1.5F}}, false);
  clip.Animate(ripple, Property::Alpha, {{0, 0}, {kPressSeconds, 1}, {kPressSeconds + 0.6F, 0}}, false);
  Node& finger = AddBox(hint, "finger", At(start.x, start.y, 0, 0));
  finger.Add<CanvasGroup>();
  Node& hand =
      AddIcon(finger, "hand", At(kDragHandRest.x, kDragHandRest.y, kDragHandSize.x, kDragHandSize.y), "guide_hand")
          .GetNode();
  Keys xs{{0, start.x}, {kPressSeconds, start.x}};
  Keys ys{{0, start.y}, {kPressSeconds, start.y}};
  for (int i = 1; i < kStrokeDots; ++i) {
    const float share = static_cast<float>(i) / (kStrokeDots - 1);
    const Vec2 at = StrokePoint(share);
    xs.push_back({kPressSeconds + kDrawSeconds * share, at.x});
    ys.push_back({kPressSeconds + kDrawSeconds * share, at.y});
  }
  xs.push_back({kStrokeSeconds, start.x});
  ys.push_back({kStrokeSeconds, start.y});
  clip.Animate(finger, Property::X, xs, false);
  clip.Animate(finger, Property::Y, ys, false);
  clip.Animate(finger, Property::Alpha,
               {{0, 0}, {0.1F, 1}, {lineEnd + 0.15F, 1}, {lineEnd + 0.35F, 0}, {kStrokeSeconds, 0}});
  // Pressed down while it draws, raised before and after.
  clip.Animate(hand, Property::Y,
               {{0, kDragHandRest.y - kDragHandLift},
                {kPressSeconds, kDragHandRest.y},
                {lineEnd, kDragHandRest.y},
                {lineEnd + 0.3F, kDragHandRest.y - kDragHandLift},
                {kStrokeSeconds, kDragHandRest.y - kDragHandLift}});
  clip.Animate(
      hand, Property::Scale,
      {{0, 1.05F}, {kPressSeconds, 0.92F}, {lineEnd, 0.92F}, {lineEnd + 0.3F, 1.05F}, {kStrokeSeconds, 1.05F}});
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
