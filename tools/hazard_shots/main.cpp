// Plays a meadow fight off screen and pictures each of the level's hazards and the nuke as they strike, from the
// battle camera.
#include <filesystem>
#include <initializer_list>

#include "battle/entity_manager.h"
#include "battle/fight_view.h"
#include "battle/skills/scene_skill_manager.h"
#include "battle/skills/strikes.h"
#include "battle/units/stronghold_entity.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "driver/driver.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

constexpr int kMeadowLevel = 14;

/// A fight on the meadow whose headquarters holds, so that the hazards have time to fall.
Driver& StartFight(Driver& driver) {
  Log::PrintToConsole(false);
  GameData::SetCurrentLevel(kMeadowLevel);
  driver.Boot();
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  driver.Until("FightUI/backBtn");
  EntityManager::Instance().strongHold->isInvincible = true;
  driver.Wait(3);
  return driver;
}

/// Pictures at these moments, in seconds from the start.
void Shots(Driver& driver, const std::string& stem, std::initializer_list<float> moments) {
  float now = 0;
  for (const float moment : moments) {
    driver.Wait(moment - now);
    now = moment;
    driver.Shot(fmt::format("{}-{:04.1f}.png", stem, moment));
  }
}

void SceneSkill(const std::string& folder, int id, std::initializer_list<float> moments) {
  Driver driver({.draws = true});
  Driver::FinishLessons();
  StartFight(driver);
  const SceneSkillsVO& row = *SceneSkillsModel::Instance().GetSceneSkillsByIdLevel(id);
  SceneSkillManager::Instance()->Init(row);
  SceneSkillManager::Instance()->skillTime = row.Param.at(0);
  Shots(driver, fmt::format("{}/skill{}", folder, id), moments);
}

/// The number that a radiation zone takes from a unit, over the headquarters.
void DamageLabel(const std::string& folder) {
  Driver driver({.draws = true});
  Driver::FinishLessons();
  StartFight(driver);
  FightView& view = *FightView::Instance();
  Node& label = Make("Other/CritAnim", &view.PopCanvas());
  label.GetRect().SetAnchoredPosition(view.CanvasPoint({0, 3, 0}));
  label.Child(0).Child(0).Require<Text>().text = "-250";
  Shots(driver, folder + "/label", {0.05F, 0.3F, 0.7F});
}

void TheNuke(const std::string& folder) {
  constexpr Vec3 kPoint{0, 0, 18};
  Driver driver({.draws = true});
  Driver::FinishLessons();
  StartFight(driver);
  auto& nuke = Template::Load("Other/Nuke").MakeAt(kPoint).Require<ink::Nuke>();
  nuke.point = kPoint;
  Shots(driver, folder + "/nuke", {0.5F, 0.95F, 1.05F, 1.15F, 1.3F, 1.6F, 2.0F, 2.6F, 3.4F, 4.5F, 6.0F, 10.0F});
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: inkfront-hazard-shots FOLDER\n");
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    ink::SceneSkill(argv[1], 1, {1.0F, 2.9F, 3.1F, 3.4F, 4.0F, 5.0F});
    ink::SceneSkill(argv[1], 5, {0.5F, 1.5F, 2.1F, 2.4F, 3.0F, 5.0F, 9.0F, 14.0F});
    ink::SceneSkill(argv[1], 6, {0.6F, 1.05F, 1.5F, 3.0F});
    ink::DamageLabel(argv[1]);
    ink::TheNuke(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
