/*
 * Runs a small unit model, which has idle, run, attack and die clips but none for a skill, through
 * the shared unit animations and checks which state wins as bools, triggers and speed change.
 */
#include "content/units/unit_animations.h"
#include "platform/render/model/model_file.h"
#include "platform/render/model_view.h"
#include "support/engine_test.h"

namespace ink {
namespace {

class AnimationMachineTest : public EngineTest {
 protected:
  static AnimationMachine& MakeUnit() {
    const Json json =
        Json::Parse(R"({"clips": {"idle": {"seconds": 1, "loop": true}, "run": {"seconds": 1, "loop": true},
                                                "attack": {"seconds": 0.5}, "die": {"seconds": 1}}})",
                    "unit");
    Node& node = Node::Create("Unit");
    node.Add<ModelView>(ReadModel(json, "unit"));
    return node.Add<AnimationMachine>(content::UnitAnimations());
  }

  AnimationMachine& machine = MakeUnit();
};

TEST_F(AnimationMachineTest, AnAttackPlaysThroughAtTheMachinesSpeedAndThenTheBoolsCount) {
  machine.SetTrigger("isAtk");
  machine.SetBool("isRun", true);
  machine.SetSpeed(0.5F);
  // At half speed the 0.5 second attack lasts 1 second, so it still plays at 0.9 and has given way
  // to the run at 1.1.
  Wait(0.9F);
  EXPECT_EQ(machine.State(), "attack");
  Wait(0.2F);
  EXPECT_EQ(machine.State(), "run");
  machine.SetBool("isRun", false);
  EXPECT_EQ(machine.State(), "idle");
  machine.SetTrigger("isSkill");
  EXPECT_EQ(machine.State(), "idle") << "the model has no such clip";
}

TEST_F(AnimationMachineTest, TheDeadStayDownUntilTheyAreUsedAgain) {
  machine.SetBool("isDie", true);
  machine.SetTrigger("isAtk");
  Wait(2);
  EXPECT_EQ(machine.State(), "die");
  // Switching the machine off and on drops both the death and the attack asked for meanwhile.
  machine.SetActive(false);
  machine.SetActive(true);
  EXPECT_EQ(machine.State(), "idle");
}

}  // namespace
}  // namespace ink
