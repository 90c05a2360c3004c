/*
 * Draws a bolt of lightning that takes a new random shape each frame while its alpha falls. The
 * user calls InitLight, then sets both ends and the alpha; OnFrame does the rest.
 */
#include "battle/effects/chain_lightning.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace ink {

void ChainLightning::OnWake() {
  _lineRender = GetNode().Require<Line>();
  rayColor = _lineRender->material.GetColor("_TintColor");
}

void ChainLightning::InitLight() {
  _lineRender->points.clear();
  EndPostion = nullptr;
}

void ChainLightning::OnFrame() {
  constexpr float kFading = 3;  // a second
  al -= kFading * Time::Delta();
  _lineRender->material.SetColor("_TintColor", rayColor.WithAlpha(al));
  // While the game is paused the bolt keeps its last shape instead of flickering on.
  if (Time::Scale() == 0) return;
  const auto place = [this](const Ref<Node>& end) { return end ? end->Position() + kUp * yOffset : Position(); };
  const Vec3 end = place(EndPostion);
  if (EndPostion) GetNode().Child(0).SetPosition(end);
  _lineRender->points.clear();
  CollectLinPos(place(StartPosition), end, displacement);
  _lineRender->points.push_back(end);
}

void ChainLightning::CollectLinPos(Vec3 start, Vec3 dest, float displace) {
  const auto jitter = [] { return Random::Cosmetic().Float(-0.5F, 0.5F); };
  // Each pass recurses into the first half and loops on the second. From 15 with a detail of 1,
  // the displacement halves four times to 0.9375, giving 16 points. The detail must be above zero
  // for the loop to end.
  while (displace >= detail) {
    const Vec3 middle = (start + dest) / 2.F + Vec3{jitter(), jitter(), jitter()} * displace;
    displace /= 2;
    CollectLinPos(start, middle, displace);
    start = middle;
  }
  _lineRender->points.push_back(start);
}

}  // namespace ink
