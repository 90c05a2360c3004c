#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.h"

namespace ink {

class EnemyEntity;

/// The marker of a wave's leader that is out of sight: it sits at the screen's edge, toward the leader.
class EnemyPosTip : public Component {
 public:
  /// Where the marker heads for before its first edge is found: far enough to make it jump there.
  static constexpr Vec2 kNowhere{10000, 10000};
  /// Viewport units by which the edges lie outside the screen.
  static constexpr float kEdgeMargin = 0.05F;

  Ref<EnemyEntity> target;  ///< the leader, set by whoever makes the marker

  void Init();
  /// Aims the anchor at where the line from the screen's middle to the target crosses the edge from a to b.
  bool CheckEdge(Vec3 targetViewPos, Vec2 edgeStart, Vec2 edgeEnd);
  /// The crossing of two segments in the x-y plane, ends included; none when they are parallel.
  static std::optional<Vec3> GetIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

  void OnFrame() override;

 private:
  void Smooth(bool whileActive);

  Ref<Node> _Rect;
  float _imgMinX = 0;
  float _imgMaxX = 0;
  float _imgMinY = 0;
  float _imgMaxY = 0;
  Vec2 _anchorPos = kNowhere;
  /// Left, bottom, top and right, in the order in which they are tried.
  static constexpr std::array<std::array<Vec2, 2>, 4> _edges{{
      {Vec2(-kEdgeMargin, -kEdgeMargin), Vec2(-kEdgeMargin, 1 + kEdgeMargin)},
      {Vec2(-kEdgeMargin, -kEdgeMargin), Vec2(1 + kEdgeMargin, -kEdgeMargin)},
      {Vec2(-kEdgeMargin, 1 + kEdgeMargin), Vec2(1 + kEdgeMargin, 1 + kEdgeMargin)},
      {Vec2(1 + kEdgeMargin, -kEdgeMargin), Vec2(1 + kEdgeMargin, 1 + kEdgeMargin)},
  }};
};

}  // namespace ink
