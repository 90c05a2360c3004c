// The level's hazards and the nuke: each template carries what its rules reach for, strikes blast with their sound
// where they were aimed, the nuke leaves scorched ground that fades away at the end, and a landed meteor is walked
// round.
#include <algorithm>

#include "battle/battle_test.h"
#include "battle/skills/hazards.h"
#include "battle/skills/strikes.h"
#include "content/effects/nuke_effects.h"
#include "content/effects/show_sound.h"
#include "platform/navigation/path_graph.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

constexpr int kMeteorLevel = 28;

// One strike for both strike tests: the template, the seconds from its making to its blast, and
// the sound expected at that moment.
struct StrikeCase {
  const char* path;
  float fallSeconds;
  const char* sound;
};
// The nuke stays last, because the blast test looks for its scorch once the loop is done.
constexpr std::array kStrikes{StrikeCase{"Other/BombingArea", 3, "Sound/BombExplosion"},
                              StrikeCase{"Other/Nuke", 1, "Sound/NukeExplosion"}};

class HazardsContentTest : public BattleTest {
 protected:
  // Compares the kind as well as the name, so an event of another kind that bears the same name
  // does not count.
  bool Heard(std::string_view sound) {
    const std::vector<Driver::Event> events = driver.TakeEvents();
    return std::ranges::any_of(events,
                               [sound](const Driver::Event& e) { return e.kind == "sound" && e.name == sound; });
  }
  // Follows fight.metPoint unchecked; the tests here call it only after StartLevel.
  Node& MetPoint() const { return *fight.metPoint; }
};

TEST_F(HazardsContentTest, EachHazardCarriesWhatItsRulesReachFor) {
  Node& meteor = Template::Load("Other/aerolite").MakeInactive();
  ASSERT_NE(meteor.Get<Aerolite>(), nullptr);
  EXPECT_NE(meteor.Require<Aerolite>().vfx, nullptr) << "an impact to leave where it lands";
  const auto* blocker = meteor.Get<Collider>();
  // Stops here if there is no collider, since the next line reads from it.
  ASSERT_NE(blocker, nullptr);
  EXPECT_TRUE(blocker->isObstacle);
  EXPECT_NE(meteor.Get<ModelView>(), nullptr);

  EXPECT_NE(Template::Load("Other/Radiation").MakeInactive().Get<Radiation>(), nullptr);
  Node& label = Template::Load("Other/CritAnim").MakeInactive();
  // Both counts are asserted one after the other, because the label is reached through two nested
  // first children.
  ASSERT_GT(label.ChildCount(), 0U);
  ASSERT_GT(label.Child(0).ChildCount(), 0U);
  EXPECT_NE(label.Child(0).Child(0).Get<Text>(), nullptr) << "the number is the first child of the first child";

  for (const StrikeCase& row : kStrikes) {
    SCOPED_TRACE(row.path);
    Node& node = Template::Load(row.path).MakeInactive();
    const auto* strike = node.Get<Strike>();
    ASSERT_NE(strike, nullptr);
    // All four links are asserted together, as the lines below follow two of them.
    ASSERT_TRUE(strike->nukeExplosion && strike->aimParticle && strike->nukeObj && strike->AimAnim);
    EXPECT_GT(strike->nukeObj->LocalPosition().y, 20) << "the bomb falls from out of view";
    EXPECT_FALSE(strike->nukeExplosion->GetNode().IsActive()) << "its sound would be heard as it is made";
    EXPECT_NE(strike->nukeExplosion->GetNode().Get<content::ShowSound>(), nullptr);
  }
}

// Brackets each landing from both sides. The bombing area falls for 3 seconds, so it must be
// silent at 2.8 and heard at 3.2; for the nuke the moments are 0.8 and 1.2.
TEST_F(HazardsContentTest, StrikesBlastWithTheirSoundWhereTheyFall) {
  constexpr Vec3 kPoint{12, 0, 9};
  constexpr float kEarly = 0.2F;  // seconds before the bomb lands
  StartLevel(1);
  for (const StrikeCase& row : kStrikes) {
    SCOPED_TRACE(row.path);
    Node& node = Template::Load(row.path).MakeAt(kPoint);
    auto& strike = node.Require<Strike>();
    // The aim is a field of its own, set besides the node's position and before any time passes.
    strike.point = kPoint;
    driver.Wait(row.fallSeconds - kEarly);
    EXPECT_FALSE(Heard(row.sound));
    EXPECT_FALSE(strike.nukeExplosion->IsActive());
    driver.Wait(2 * kEarly);
    EXPECT_TRUE(Heard(row.sound));
    EXPECT_TRUE(strike.nukeExplosion->IsActive() && strike.nukeExplosion->IsPlaying());
    EXPECT_FALSE(strike.nukeObj->IsActive()) << "the bomb is gone into its blast";
    // Lets one strike play out before the next begins. After the nuke it also means that the
    // scorch is looked for some 11 seconds after the nuke was made.
    driver.Wait(10);
  }
  EXPECT_NE(MetPoint().Find("NukeScorch"), nullptr) << "the nuke's scorch outlives the nuke";
}

// Looks three times. If kScorchSeconds were 20, the checks would fall at 2, 18 and 22 seconds
// after the nuke is made, or 1, 17 and 21 after it lands: whole, fading, gone.
TEST_F(HazardsContentTest, TheNukesCraterLiesWholeThenFadesAwayAtTheEnd) {
  constexpr float kFallSeconds = 1;
  StartLevel(1);
  Node& nuke = Template::Load("Other/Nuke").MakeAt({});
  nuke.Require<Strike>().point = {};
  driver.Wait(kFallSeconds + 1);
  Node* scorch = MetPoint().Find("NukeScorch");
  ASSERT_NE(scorch, nullptr);
  // Held as a Ref, which turns false once the view is destroyed. That lets the last check ask
  // whether the crater is gone, while the plain scorch pointer must not be used by then.
  const Ref<ModelView> crater = scorch->Find("crater")->Get<ModelView>();
  ASSERT_TRUE(crater);
  EXPECT_FLOAT_EQ(crater->material.tint.a, 1);
  driver.Wait(content::nuke_effects::kScorchSeconds - kFallSeconds - 3);
  ASSERT_TRUE(crater);
  EXPECT_GT(crater->material.tint.a, 0);
  EXPECT_LT(crater->material.tint.a, 1) << "fading before it goes";
  driver.Wait(4);
  EXPECT_FALSE(crater) << "gone with the scorch";
}

TEST_F(HazardsContentTest, ALandedMeteorStaysAndIsWalkedRound) {
  constexpr Vec3 kPoint{-14, 0, -11};
  constexpr float kFallSeconds = 2;
  StartLevel(kMeteorLevel);
  auto& meteor = Make<Aerolite>("Other/aerolite", &MetPoint());
  meteor.Init(kPoint, 0.1F);
  driver.Wait(kFallSeconds + 0.5F);
  EXPECT_TRUE(Heard("Sound/StoneHit"));
  driver.Wait(30);
  // Makes sure that the meteor still exists after the long wait, before its position is read.
  ASSERT_TRUE(Ref<Aerolite>(meteor));
  // Only the distance on the ground counts, so the height at which the stone comes to rest does
  // not matter.
  EXPECT_NEAR(glm::distance(OnGround(meteor.Position()), OnGround(kPoint)), 0, 0.5F);
  EXPECT_TRUE(meteor.GetNode().Find("crater")->IsActive());

  auto& graph = Scene::Instance().Find("/PathFinder")->Require<PathGraph>();
  // The scan has to come after the landing, so that the graph takes in the stone where it now
  // lies.
  graph.Scan();
  EXPECT_LT(graph.Clearance().At(OnGround(kPoint)), 0) << "inside the stone";
  // Start and end lie 5 to either side of the stone, x -19 and x -9 around -14, so the straight
  // line between them would run through its middle.
  const Vec2 across{5, 0};
  const Route route = graph.Plan(OnGround(kPoint) - across, OnGround(kPoint) + across);
  EXPECT_GT(route.count, 0) << "the way bends round the stone";
}

}  // namespace
}  // namespace ink
