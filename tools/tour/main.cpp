// Plays the game off screen and writes a picture of everything that there is to see: every screen and pop-up in each
// language, every land, model and prop, and the big effects, each group with a contact sheet.
#include <filesystem>

#include "battle/units/stronghold_entity.h"
#include "content/maps/map_plan.h"
#include "driver/driver.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/model_view.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "tour/contact_sheet.h"
#include "tour/effects_tour.h"
#include "tour/screens_tour.h"

namespace ink {
namespace {

constexpr int kLandThumbnail = 375;  // pixels across, on the contact sheet

/// Paints a stroke where the finger would touch the ground along a line of screen points, from the top left.
void PaintStroke(RenderTexture& paint, std::initializer_list<Vec2> points) {
  constexpr float kPen = 3;
  const Camera& camera = *Camera::Main();
  const float height = camera.WorldToScreen({}).y * 2;
  std::optional<Vec2> last;
  for (const Vec2& point : points) {
    const auto hit = Raycast(camera.ScreenRay({point.x, height - point.y}), 1000, LayerNamed("Ground"));
    if (!hit) continue;
    const Vec2 size(paint.Size());
    const Vec2 texel{hit->uv.x * size.x, size.y - hit->uv.y * size.y};
    if (last) {
      const Vec2 across = Direction(Vec2(texel.y - last->y, last->x - texel.x)) * kPen;
      paint.DrawQuad({*last + across, *last - across, texel - across, texel + across});
    }
    last = texel;
  }
}

/// A line of riflemen at the screen's height `troops` and enemies at `enemies` (pixels from the top), for a picture.
std::vector<Node*> PlaceArmy(float troops, float enemies, std::span<const char* const> enemyModels, float enemyScale,
                             int enemyCount) {
  constexpr float kScreenHeight = 1334;
  constexpr float kDepth = 120;
  std::vector<Node*> placed;
  for (int i = 0; i < 7; ++i) {
    Node& friendly = *placed.emplace_back(&Node::Create("rifleman"));
    friendly.SetPosition(Camera::Main()->ScreenToWorld({180.F + 70 * i, kScreenHeight - troops, kDepth}) *
                         Vec3(1, 0, 1));
    friendly.Add<ModelView>("Model/Unit/rifleman");
  }
  const float gap = 420.F / static_cast<float>(enemyCount);
  for (int i = 0; i < enemyCount; ++i) {
    Node& enemy = *placed.emplace_back(&Node::Create("enemy"));
    const float x = 200 + gap * (static_cast<float>(i) + 0.5F);
    enemy.SetPosition(Camera::Main()->ScreenToWorld({x, kScreenHeight - enemies, kDepth + 50}) * Vec3(1, 0, 1));
    enemy.SetAngles({0, 225, 0});
    enemy.SetLocalScale(enemyScale);
    enemy.Add<ModelView>(enemyModels[static_cast<std::size_t>(i) % enemyModels.size()]);
  }
  return placed;
}

/// Each battlefield from the battle camera, with the headquarters; the first meadow and the arenas also with a stroke
/// and both armies.
void TourMaps(const std::string& folder) {
  Album lands(folder + "/lands");
  Driver driver({.launch = {.language = LanguageFromTag("en")}, .draws = true});
  Driver::FinishLessons();
  Log::PrintToConsole(false);
  driver.Boot();
  Node& box = *Scene::Instance().Find("/SceneArrangementBox");
  RenderTexture paint({1024, 1024});
  const auto lay = [&](const char* map) {
    for (Node* old : box.Children()) old->DestroyNow();
    Node& laid = Make(fmt::format("Environment/{}", map), &box);
    laid.Find("Ground")->Require<ModelView>().material.SetTexture("_PaintTex", &paint);
    driver.Wait(0.3F);
  };
  for (const char* map :
       {"meadow_1", "meadow_2", "meadow_3", "desert_1", "desert_2", "desert_3", "snow_1", "snow_2", "snow_3", "marsh_1",
        "marsh_2", "marsh_3", "ashland_1", "ashland_2", "ashland_3", "hive", "bossscene"}) {
    lay(map);
    lands.Take(driver, map);
  }
  constexpr std::array kEnemies{"Model/Enemy/enemy_rifleman"};
  constexpr std::array kSwarm{"Model/Enemy/beetle_small", "Model/Enemy/beetle_horn", "Model/Enemy/beetle_spitter"};
  constexpr std::array kBoss{"Model/BonusEnemy/bonus_ape"};
  constexpr float kEventSize = 1.5F;  // the event's beetles come larger than wave enemies
  constexpr float kBossSize = 1.8F;
  struct Army {
    const char* map;
    std::span<const char* const> enemies;
    float size;
    int count;
  };
  for (const Army& army : {Army{"meadow_3", kEnemies, 1, 7}, Army{"hive", kSwarm, kEventSize, 6},
                           Army{"bossscene", kBoss, kBossSize, 1}}) {
    lay(army.map);
    paint.Clear();
    PaintStroke(paint, {{150, 980}, {250, 940}, {350, 925}, {450, 930}, {560, 960}, {640, 1010}});
    // A bonus fight parks the headquarters and puts its boss in the middle.
    const bool bonus = army.count == 1;
    Scene::Instance().Find("/Stronghold")->SetPosition(bonus ? Vec3(1000) : Vec3(0));
    const std::vector<Node*> placed =
        PlaceArmy(bonus ? 860 : 700, bonus ? 560 : 330, army.enemies, army.size, army.count);
    driver.Wait(0.2F);
    lands.Take(driver, fmt::format("{}-stroke", army.map));
    for (Node* node : placed) node->DestroyNow();
  }
  Scene::Instance().Find("/Stronghold")->SetPosition({});
  lay("meadow_3");

  const auto& headquarters = Scene::Instance().Find("/Stronghold")->Require<StrongholdEntity>();
  headquarters.shield->SetActive(true);
  driver.Wait(0.1F);
  lands.Take(driver, "headquarters-shield");
  headquarters.shield->SetActive(false);
  headquarters.reHpEffect->Play();
  driver.Wait(0.5F);
  lands.Take(driver, "headquarters-heal");
  lands.SaveSheet(folder + "/lands.png", "lands", kLandThumbnail);
}

/// The scenery up close, from the battle camera's direction, six pieces to a picture on bare ground.
void TourProps(const std::string& file, std::span<const char* const> props) {
  constexpr float kCloser = 0.5F;
  Driver driver({.launch = {.language = LanguageFromTag("en")}, .draws = true});
  Driver::FinishLessons();
  Log::PrintToConsole(false);
  driver.Boot();
  Scene::Instance().Find("/Stronghold")->SetActive(false);
  Scene::Instance().Find("/Canvas/StrongholdHpBack")->SetActive(false);
  Camera& camera = *Camera::Main();
  camera.GetNode().SetPosition(camera.GetNode().Position() * kCloser);
  camera.nearPlane = 1;
  Make("Environment/meadow_3", Scene::Instance().Find("/SceneArrangementBox")).Find("Scenery")->SetActive(false);
  for (std::size_t i = 0; i < props.size(); ++i) {
    const Vec2 place{(static_cast<float>(i % 3) - 1) * 12, i < 3 ? 10.F : -8.F};
    Node& prop = Node::Create(props[i]);
    prop.SetPosition(content::FieldPoint(place));
    prop.SetAngles({0, 10, 0});
    prop.Add<ModelView>(fmt::format("Model/Prop/{}", props[i]));
  }
  driver.Wait(0.2F);
  driver.Shot(file);
}

/// Every model side by side, drawn while a run is up for the fonts and resources.
void ContactSheet(const std::string& folder) {
  Driver driver({});
  Driver::FinishLessons();
  Log::PrintToConsole(false);
  SaveContactSheet(folder + "/models.png");
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: inkfront-tour FOLDER\n");
    return 2;
  }
  try {
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    ink::TourScreens(folder);
    ink::TourMaps(folder);
    constexpr std::array kMeadow{"boulder", "haystack", "cart", "ruin", "bridge", "rock"};
    constexpr std::array kHive{"hive_mound", "hive_spire", "husk", "eggs", "rock_loam"};
    constexpr std::array kQuarry{"cliff", "wall_ruin", "tower_ruin", "wreck", "pillar", "brazier"};
    constexpr std::array kQuarryToo{"crates", "rubble", "banner"};
    ink::TourProps(folder + "/props.png", kMeadow);
    ink::TourProps(folder + "/props-hive.png", kHive);
    ink::TourProps(folder + "/props-quarry.png", kQuarry);
    ink::TourProps(folder + "/props-quarry-2.png", kQuarryToo);
    ink::ContactSheet(folder);
    ink::TourEffects(folder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
