/*
 * Loops a scale pulse on its own node: 0.5 up to 1.2, 0.5 back, then a tween from 1 to 1 as the
 * rest.
 */
#include "home/fight_btn_anim.h"

#include "platform/tween/tween.h"

namespace ink {
namespace {

constexpr float kSwell = 1.2F;
constexpr float kHalfBeat = 0.5F;
constexpr float kRest = 1;

}  // namespace

void FightBtnAnim::OnFirstFrame() {
  scaleTran = GetNode();
  Node& node = *scaleTran;
  Tween::Sequence(
      node, {Tween::Scale(node, kSwell, kHalfBeat), Tween::Scale(node, 1, kHalfBeat), Tween::Scale(node, 1, kRest)})
      .Looped(Tween::Loop::Restart);
}

}  // namespace ink
