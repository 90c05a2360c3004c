#pragma once

#include <string>

#include "platform/scene/node.h"

namespace ink::content {

/// Where a node lies in its parent: `At(0, 40, 300, 90)`, `At(kTopRight, -60, -60, 88, 88)`, `Fill(20)`.
struct Place {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 position;
  Vec2 sizeDelta;
};

inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kLeftSide{0, 0.5F};
inline constexpr Vec2 kRightSide{1, 0.5F};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};

/// The node's centre, measured from an anchor with y up, and its size.
inline Place At(Vec2 anchor, float x, float y, float width, float height) {
  return {anchor, anchor, {x, y}, {width, height}};
}
/// The same from the parent's centre.
inline Place At(float x, float y, float width, float height) { return At(Vec2(0.5F), x, y, width, height); }
/// Stretched over the parent, less margins.
inline Place Fill(float left, float top, float right, float bottom) {
  return {Vec2(0), Vec2(1), Vec2(left - right, bottom - top) / 2.F, -Vec2(left + right, top + bottom)};
}
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

Node& Put(Node& node, const Place& place);
/// An empty child.
Node& AddBox(Node& parent, std::string name, const Place& place);

}  // namespace ink::content
