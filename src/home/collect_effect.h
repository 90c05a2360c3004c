#pragma once

#include "platform/scene/node.h"

namespace ink {

class Template;

/// Flies reward icons from a point of the canvas to the home screen's top bar. Positions are world positions of the
/// canvas; the icons go under "/Canvas/FlyCoinCanvas" and run on unscaled time.
class CollectEffect {
 public:
  /// No more icons than this fly at once.
  static constexpr int kMostIcons = 20;

  static void CollectCoin(Vec3 startPos, Vec3 endPos, int num);
  static void CollectDiam(Vec3 startPos, Vec3 endPos, int num);
  static void CollectTreasure(Vec3 startPos, Vec3 endPos, int treasureType);
  static void FlyToTop(Vec3 startPos, Vec3 endPos, int num, const Template& icon, Node& parent);
};

}  // namespace ink
