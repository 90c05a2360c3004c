/*
 * Stages battle effects in a live fight and photographs them as they play out. Each scene starts
 * its own Driver, brings up the same fight through StartFight, triggers one effect or a few in
 * turn, and lets Album::Moments step time and take the pictures. The one Album is passed through
 * all scenes and owns its pixels, so the pictures outlast the drivers. TourEffects fixes the
 * order, which is also the order on the final sheet.
 */
#include "tour/effects_tour.h"

#include <fmt/format.h>

#include <initializer_list>

#include "battle/entity_manager.h"
#include "battle/fight_view.h"
#include "battle/skills/scene_skill_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/strikes.h"
#include "battle/units/bomber_entity.h"
#include "battle/units/stronghold_entity.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "driver/driver.h"
#include "platform/base/log.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "tour/contact_sheet.h"

namespace ink {
namespace {

constexpr int kMeadowLevel = 14;
/// A drawing run in English.
Driver::Options OnScreen() { return {.launch = {.language = LanguageCode::English}, .draws = true}; }
// A lower bound more than an exact size, since SavePictureSheet shrinks by whole factors only.
constexpr int kThumbnail = 240;  // pixels across, on the contact sheet

/// A fight on the meadow whose headquarters holds, so that the hazards have time to fall.
void StartFight(Driver& driver) {
  // The level and the lessons are settled before Boot, and the taps then follow the menus in
  // order, so a renamed button breaks the script here.
  Log::PrintToConsole(false);
  Driver::FinishLessons();
  GameData::SetCurrentLevel(kMeadowLevel);
  driver.Boot();
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  driver.Wait(2.5F);  // the offer of reinforcements rises once the fight's opening has played
  driver.Tap("SupportPop/closeBtn");
  driver.Until("FightUI/backBtn");
  // Set only once the fight's interface is up, because the headquarters is reached through the
  // running fight's EntityManager.
  EntityManager::Instance().strongHold->isInvincible = true;
  driver.Wait(3);
}

void SceneSkill(Album& album, int id, std::initializer_list<float> moments) {
  Driver driver(OnScreen());
  StartFight(driver);
  const SceneSkillsVO& row = *SceneSkillsModel::Instance().GetSceneSkillsByIdLevel(id);
  SceneSkillManager::Instance()->Init(row);
  // Set after Init, so that Init can't put another value over it. The row needs at least one entry
  // in Param, as at() throws on an empty list.
  SceneSkillManager::Instance()->skillTime = row.Param.at(0);
  album.Moments(driver, fmt::format("hazard{}", id), moments);
}

/// The number that a radiation zone takes from a unit, over the headquarters.
void DamageLabel(Album& album) {
  Driver driver(OnScreen());
  StartFight(driver);
  FightView& view = *FightView::Instance();
  Node& label = Make("Other/CritAnim", &view.PopCanvas());
  label.GetRect().SetAnchoredPosition(view.CanvasPoint({0, 3, 0}));
  // The number sits on the first child of the template's first child, so this line depends on the
  // order of nodes in "Other/CritAnim".
  label.Child(0).Child(0).Require<Text>().text = "-250";
  album.Moments(driver, "label", {0.05F, 0.3F, 0.7F});
}

void TheNuke(Album& album) {
  constexpr Vec3 kPoint{0, 0, 18};
  Driver driver(OnScreen());
  StartFight(driver);
  auto& nuke = Template::Load("Other/Nuke").MakeAt(kPoint).Require<ink::Nuke>();
  // The point is given twice, once as the place where the node is made and once in the component's
  // own field, and the two should agree.
  nuke.point = kPoint;
  album.Moments(driver, "nuke", {0.5F, 0.95F, 1.15F, 1.6F, 2.6F, 4.5F, 10.0F});
}

/// The blasts of each side side by side on the meadow, the bomber's run over them, and the ink burst.
void Blasts(Album& album) {
  constexpr const char* kBlasts[] = {"Particles/blast",
                                     "Particles/troop_blast_big",
                                     "Particles/enemy_blast",
                                     "Particles/defence_bomb_blast",
                                     "Particles/commander_blast",
                                     "Particles/boss_slam",
                                     "Particles/beetle_burst",
                                     "Particles/skill_bomb_blast",
                                     "Particles/hazard_meteor_impact"};
  constexpr float kSpacing = 14;
  Driver driver(OnScreen());
  StartFight(driver);
  constexpr std::size_t kAcross = 3;
  for (std::size_t i = 0; i < std::size(kBlasts); ++i) {
    const std::size_t rowIndex = i / kAcross;
    const auto column = static_cast<float>(i % kAcross);
    const auto row = static_cast<float>(rowIndex);
    Node& node = Node::Create("effect");
    // Three across, centred on x = 0, with rows stepping down in z. The effect at index 5 has
    // column 2 and row 1, so it stands at x = 14, z = 12.
    node.SetPosition({(column - 1) * kSpacing, 0, 26 - row * kSpacing});
    node.Add<ParticleEffect>(kBlasts[i], true);
  }
  // The three series share one fight, and each counts its moments from its own call. The bomber
  // therefore starts a second after the blasts do, and the ink burst follows the bomber's third
  // second.
  album.Moments(driver, "blasts", {0.15F, 0.4F, 1.0F});
  constexpr int kDamage = 50, kScatter = 4, kBombs = 5, kBlast = 6;
  Template::Load("Entity/bomber_1")
      .Make()
      .Require<BomberEntity>()
      .Init({0, 0, 20}, {kDamage, kScatter, kBombs, kBlast});
  album.Moments(driver, "bomber", {1.0F, 2.0F, 3.0F});
  Scene::Instance().Find("/SkillManager")->Require<SkillManager>().ShowVfx();
  album.Moments(driver, "ink-burst", {0.15F});
}

}  // namespace

void TourEffects(const std::string& folder) {
  Album album(folder + "/effects");
  SceneSkill(album, 1, {1.0F, 2.9F, 3.1F, 3.4F, 4.0F, 5.0F});
  SceneSkill(album, 5, {0.5F, 1.5F, 2.1F, 2.4F, 3.0F, 5.0F, 9.0F});
  SceneSkill(album, 6, {0.6F, 1.05F, 1.5F, 3.0F});
  DamageLabel(album);
  TheNuke(album);
  Blasts(album);
  // Each scene's driver ended when its function returned, so a plain one is started just to have a
  // run up while the sheet is lettered. It has to live until SaveSheet returns. The sheet holds 34
  // pictures in 6 rows and is saved beside the album's folder, not in it.
  const Driver run({});  // for the sheet's letters
  album.SaveSheet(folder + "/effects.png", "effects", kThumbnail);
}

}  // namespace ink
