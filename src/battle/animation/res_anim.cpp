/*
 * Animates a dropped item by two independent motions, a scale that overshoots and settles at 1 and
 * a hop that ends on the ground. InitRes must run for each use, since both stop flags start out
 * true and OnFrame then does nothing.
 */
#include "battle/animation/res_anim.h"

#include "core/pool_manager.h"
#include "core/transform_extension.h"
#include "platform/base/random.h"

namespace ink {

namespace {

constexpr float kGrowth = 0.2F;
constexpr float kLargest = 1.8F;
constexpr float kDrift = 0.2F;
constexpr float kGravity = 0.04F;

}  // namespace

void ResAnim::InitRes() {
  isStopScale = isStopPos = false;
  speed = kGrowth;
  step = {Random::Cosmetic().Float(-kDrift, kDrift), 1, Random::Cosmetic().Float(-kDrift, kDrift)};
  GetNode().SetLocalScale(0);
}

void ResAnim::OnFrame() {
  if (isStopScale && isStopPos) return;
  if (!isStopScale) Grow();
  if (!isStopPos) Hop();
  // The early return above lets this line pass once per use, so the item goes back to the pool
  // once.
  if (isStopScale && isStopPos) CallAfter(1, &ResAnim::Back);
}

void ResAnim::Grow() {
  const float scale = GetNode().LocalScale().x + speed;
  if (scale >= kLargest) speed = -kGrowth;
  // The scale is also below 1 on its way up, so the falling speed is part of the test.
  isStopScale = scale <= 1 && speed < 0;
  GetNode().SetLocalScale(isStopScale ? 1 : scale);
}

void ResAnim::Hop() {
  GetNode().Move(step);
  // The upward step starts at 1 and loses 0.04 a frame, so the item climbs for about 25 frames.
  step.y -= kGravity;
  isStopPos = Position().y <= 0;
  if (isStopPos) SetPosY(GetNode(), 0.01F);
}

void ResAnim::Back() { PoolManager::Instance()->ObjectBackToPool(GetNode()); }

}  // namespace ink
