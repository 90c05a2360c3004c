/*
 * Puts previews on the one shared stage and checks how they stand, how they are drawn and how they
 * leave. Showing a model switches the stage on and replaces the model before it, and clearing
 * takes the model away either at once or after a wait. The tests read the result from the stage's
 * active parts and from its children that are not yet doomed.
 */
#include "home/model_show_point.h"

#include "battle/animation/hero_anims.h"
#include "battle/units/entity_base.h"
#include "battle_ui/main_canvas.h"
#include "platform/navigation/path_agent.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/canvas.h"
#include "support/play_test.h"

namespace ink {
namespace {

class ModelShowPointTest : public PlayTest {
 protected:
  ModelShowPoint& stage = *ModelShowPoint::Instance();

  // Asks for all four parts together, as StageHidden does for the opposite, so a stage that is
  // only half switched on satisfies neither.
  bool StageShown() const {
    return stage.modelCam->IsActive() && stage.UIModelCam->IsActive() && stage.can->IsActive() &&
           stage.modelLight->IsActive();
  }
  bool StageHidden() const {
    return !stage.modelCam->IsActive() && !stage.UIModelCam->IsActive() && !stage.can->IsActive() &&
           !stage.modelLight->IsActive();
  }
  int LiveChildren() const {
    int count = 0;
    // A doomed node can still be in the list of children, so it is left out of the count.
    for (const Node* child : stage.GetNode().Children()) count += child->IsDoomed() ? 0 : 1;
    return count;
  }
};

TEST_F(ModelShowPointTest, APreviewStandsStillOnItsOwnLayerInFrontOfTheInterface) {
  EXPECT_TRUE(StageHidden());
  const Layers layer = LayerNamed(ModelShowPoint::kLayer);
  for (const char* path : {"Entity/Commander/commander_hellfire", "Entity/BonusEnemy/bonus_ape"}) {
    SCOPED_TRACE(path);
    Node& model = stage.ShowTowerModel(path, 2.5F);
    driver.Frames(2);
    EXPECT_EQ(model.LocalScale(), Vec3(2.5F));
    model.Visit([layer](Node& each) { EXPECT_EQ(each.Layer(), layer) << each.Path(); });
    int stopped = 0;
    model.Visit([&stopped](Node& each) {
      for (const Component* part : each.Components()) {
        if (dynamic_cast<const EntityBase*>(part) != nullptr || dynamic_cast<const CharacterAnim*>(part) != nullptr ||
            dynamic_cast<const PathAgent*>(part) != nullptr) {
          EXPECT_FALSE(part->IsRunning()) << each.Path();
          ++stopped;
        }
      }
    });
    // Without this count the checks above would pass unnoticed on a model where no such part was
    // found.
    EXPECT_GE(stopped, 3);  // the unit, its moves and its agent
    EXPECT_TRUE(StageShown());
    EXPECT_EQ(LiveChildren(), 1);
  }
  // The upgrade's burst plays beside the preview for a while.
  stage.UPGread();
  EXPECT_EQ(LiveChildren(), 2);
  driver.Wait(ModelShowPoint::kUpgradeLife + 0.1F);
  EXPECT_EQ(LiveChildren(), 1);
  // Only the stage's camera draws the layer, and it draws after the interface's.
  for (const Camera* camera : Camera::All()) {
    if (camera != stage.modelCam.Get()) {
      EXPECT_EQ(camera->layers & layer, 0U) << camera->GetNode().Path();
    }
  }
  const Camera* interface = stage.can->GetCamera();
  ASSERT_NE(interface, nullptr);
  // The order runs from the interface's camera through the stage's model camera to the camera of
  // the stage's own canvas, so that canvas is drawn over the model.
  EXPECT_GT(stage.modelCam->order, MainCanvas::Instance()->UI_Camera->order);
  EXPECT_GT(interface->order, stage.modelCam->order);
}

TEST_F(ModelShowPointTest, ClearingAfterAWaitTakesTheStageAwayUnlessAnotherPreviewCameMeanwhile) {
  // Held as a Ref, which turns false once the node is gone and so can be tested after the
  // clearing.
  const Ref<Node> first = stage.ShowTowerModel("Entity/BonusEnemy/bonus_ape", 1);
  stage.ClearModel(0.1F);
  driver.Wait(0.05F);
  EXPECT_TRUE(first);
  EXPECT_TRUE(StageShown());
  driver.Wait(0.1F);
  EXPECT_FALSE(first);
  EXPECT_TRUE(StageHidden());

  // A page closes and another opens its preview at once: the new one stays up.
  const Ref<Node> leaving = stage.ShowTowerModel("Entity/BonusEnemy/bonus_ape", 1);
  stage.ClearModel(0.1F);
  const Ref<Node> next = stage.ShowTowerModel("Entity/Commander/commander_captain", 2.5F);
  driver.Frames(1);
  EXPECT_FALSE(leaving);  // never two models on the stage
  EXPECT_EQ(LiveChildren(), 1);
  // Goes well past the 0.1 seconds of the earlier clearing, which must now touch neither the new
  // model nor the stage.
  driver.Wait(0.2F);
  EXPECT_FALSE(leaving);
  EXPECT_TRUE(next);
  EXPECT_TRUE(StageShown());

  // Clearing at once leaves the stage as it is.
  stage.ClearModel();
  driver.Frames(1);
  EXPECT_FALSE(next);
  EXPECT_EQ(LiveChildren(), 0);
  EXPECT_TRUE(StageShown());
}

}  // namespace
}  // namespace ink
