/*
 * Checks which viewport positions IsVision accepts for different second arguments, with points
 * made by a main camera.
 */
#include "core/vision_tools.h"

#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using VisionToolsTest = EngineTest;

TEST_F(VisionToolsTest, TheEdgeOfTheViewCountsOnlyAfterAWhile) {
  Camera& camera = Node::Create("camera").Add<Camera>();
  camera.isMain = true;
  const auto at = [&camera](float x) { return camera.ViewportToWorld({x, 0.5F, 50}); };

  EXPECT_TRUE(VisionTools::IsVision(at(0.85F), 0));
  EXPECT_FALSE(VisionTools::IsVision(at(0.95F), 5));
  // At 11 the accepted range is wider: 1.05 passes, though 0.95 fails at 5.
  EXPECT_TRUE(VisionTools::IsVision(at(1.05F), 11));
  EXPECT_FALSE(VisionTools::IsVision(at(1.15F), 11));
  EXPECT_FALSE(VisionTools::IsVision(-at(0.5F), 11));
}

}  // namespace
}  // namespace ink
