#include "home/guide/guide_mask.h"

#include <algorithm>
#include <cmath>

#include "core/localization/localization_control.h"
#include "home/guide/guide_controller.h"
#include "platform/scene/node.h"
#include "platform/scene/rect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clip.h"

namespace ink {
namespace {

/// Far enough left of the screen that no touch lands in the hole.
constexpr float kBlockedZoneX = -2000;
/// Canvas units between the dialog box and the screen's edge, and between its arrow's tip and the control.
constexpr float kDialogMargin = 16;
constexpr float kArrowLength = 30;
constexpr float kArrowInset = 60;  ///< how close to a corner of the box the arrow may slide
constexpr float kTurnLeft = 90;
constexpr float kTurnUp = 180;
/// How far toward a corner of the control the fingertip rests, as a share of the way from its middle.
constexpr float kTipShare = 0.6F;
/// The most that the hand reaches to either side of its fingertip.
constexpr float kHandHalfWidth = 64;

}  // namespace

void GuideMask::MaskRect(Node& dest, Vec3 pos) {
  chickImage->SetActive(true);
  focusRing->SetActive(true);
  dragHint->SetActive(false);
  touchZone->SetPosition(dest.Position());
  Vec2 size = dest.GetRect().Size();
  if (size == Vec2(0)) size = kEmptyZone;
  touchZone->GetRect().SetSizeDelta(size);
  chickImage->SetPosition(dest.Position() + pos);
  // The hand hangs below its fingertip; over a control at the foot of the screen it points down from above instead.
  constexpr float kHandReach = 150;
  const bool nearFoot = chickImage->LocalPosition().y - kHandReach < -GetRect().Size().y / 2;
  chickImage->SetLocalAngles({0, 0, nearFoot ? kTurnUp : 0});
  if (pos == Vec3(0)) {
    // Pointed at the control's middle, the hand would hide its label: the fingertip rests toward the corner from
    // which the hand hangs, so that the hand lies mostly beside the control and its words stay readable.
    const Vec2 reach = size * Vec2(dest.LocalScale()) * (kTipShare / 2);
    const Vec3 corner = nearFoot ? Vec3(-reach.x, reach.y, 0) : Vec3(reach.x, -reach.y, 0);
    Vec3 tip = chickImage->LocalPosition() + corner;
    // The whole hand stays on the screen, also over a control at its edge.
    const float edge = GetRect().Size().x / 2 - kHandHalfWidth;
    tip.x = std::clamp(tip.x, -edge, edge);
    chickImage->SetLocalPosition(tip);
  }
  SetDarkness(kDarkness);
  PlaceShade();
}

void GuideMask::ShowDialog(Node& ui, const std::string& content, Vec3 pos) {
  dialogTran->SetActive(true);
  dialogTran->SetPosition(ui.Position() + pos);
  dialogText->text = content;
  LocalizationControl::Instance().SetTextFont(dialogText.Get());
  dialogText->fontSize = kDialogFontSize;

  // The box keeps clear of the control and of the screen's edges; its arrow points at the control.
  const bool beside = std::abs(pos.x) > std::abs(pos.y);
  Rect& box = dialogTran->GetRect();
  box.SetSizeDelta({beside ? kSideDialogWidth : kDialogWidth, box.SizeDelta().y});
  const Vec2 half = box.Size() / 2.F;
  const Vec3 control = GetNode().ToLocal(ui.Position());
  const Vec2 controlHalf = ui.GetRect().Size() * Vec2(ui.LocalScale()) / 2.F;
  Vec3 at = dialogTran->LocalPosition();
  const float gap = kArrowLength + kDialogMargin;
  if (beside) {
    const float side = pos.x < 0 ? -1.F : 1.F;
    const float nearest = control.x + side * (controlHalf.x + gap + half.x);
    at.x = side < 0 ? std::min(at.x, nearest) : std::max(at.x, nearest);
  } else {
    const float side = pos.y < 0 ? -1.F : 1.F;
    const float nearest = control.y + side * (controlHalf.y + gap + half.y);
    at.y = side < 0 ? std::min(at.y, nearest) : std::max(at.y, nearest);
  }
  const Vec2 screenHalf = GetRect().Size() / 2.F - half - kDialogMargin;
  at.x = std::clamp(at.x, -screenHalf.x, screenHalf.x);
  at.y = std::clamp(at.y, -screenHalf.y, screenHalf.y);
  dialogTran->SetLocalPosition(at);

  const Vec3 toward = control - at;
  if (beside) {
    const float side = toward.x < 0 ? -1.F : 1.F;
    dialogArrow->SetLocalPosition({side * (half.x + kArrowLength / 2), 0, 0});
    dialogArrow->SetLocalAngles({0, 0, side * kTurnLeft});
  } else {
    const float side = toward.y < 0 ? -1.F : 1.F;
    const float slide = std::clamp(toward.x, -half.x + kArrowInset, half.x - kArrowInset);
    dialogArrow->SetLocalPosition({slide, side * (half.y + kArrowLength / 2), 0});
    dialogArrow->SetLocalAngles({0, 0, side < 0 ? 0 : kTurnUp});
  }
}

void GuideMask::CloseDialog() { dialogTran->SetActive(false); }

void GuideMask::ShowDrag() {
  if (auto* controller = GetNode().Get<GuideController>()) controller->ResetGuide();
  Rest();
  dragHint->SetActive(true);
  if (auto* clip = dragHint->Get<UiClip>()) clip->Play();
}

void GuideMask::Rest() {
  chickImage->SetActive(false);
  focusRing->SetActive(false);
  dragHint->SetActive(false);
  SetDarkness(0);
  CloseDialog();
  touchZone->SetLocalPosition(Vec3(0));
  touchZone->GetRect().SetSizeDelta(GetRect().Size());
  PlaceShade();
}

void GuideMask::Block() {
  touchZone->SetLocalPosition({kBlockedZoneX, 0, 0});
  touchZone->GetRect().SetSizeDelta(Vec2(0));
  CloseDialog();
  chickImage->SetActive(false);
  focusRing->SetActive(false);
  dragHint->SetActive(false);
  SetDarkness(0);
  PlaceShade();
}

void GuideMask::PlaceShade() {
  // Over the screen and a little beyond, so that no edge shows as the overlay eases in.
  constexpr float kBleed = 64;
  if (!shade) return;
  shade->GetNode().SetPosition(GetNode().Position());
  shade->GetRect().SetSizeDelta(GetRect().Size() + Vec2(kBleed));
}

void GuideMask::SetDarkness(float alpha) {
  // The shade is a night blue a little deeper than the layer's own black, so that the one lit control stands out
  // on the dark green of the field as well as on the bright screens.
  constexpr Color kNight = Color::Hex(0x060a18);
  constexpr float kDeeper = 1.5F;
  color = kBlack.WithAlpha(alpha);
  if (shade) shade->color = kNight.WithAlpha(std::min(1.F, alpha * kDeeper));
}

void GuideMask::FillMesh(UiMesh& /*mesh*/) const {}

bool GuideMask::IsHitAt(Vec2 screenPoint) const {
  if (!touchZone) return true;
  const std::optional<Vec2> local = Canvas::ScreenToLocal(*touchZone, screenPoint);
  if (!local) return true;
  // A touch on the hole's very edge stays with the mask, whichever way the screen's transforms round it.
  constexpr float kEdge = 0.001F;
  const Vec2 half = touchZone->GetRect().Size() / 2.F - kEdge;
  const bool inside = -half.x < local->x && local->x < half.x && -half.y < local->y && local->y < half.y;
  return !inside;
}

}  // namespace ink
