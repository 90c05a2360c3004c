/*
 * Builds in code what a fight needs to run: unit and effect templates, the anchor nodes with their
 * components, and flat ground. Templates come before anchors, because BuildAnchors loads
 * "Other/Spark", which RegisterEffects supplies where it is absent. BuildBareBattlefield takes
 * these two steps without looking at what the scene holds and gives no unit a model.
 * StagePracticeField names a model for each side, looks for existing anchors first and then lays
 * the ground, a step that can also be called alone.
 */
#include "driver/practice_field.h"

#include "battle/animation/simple_anims.h"
#include "battle/effects/chain_lightning.h"
#include "battle/effects/death_dirt.h"
#include "battle/field/commander_box.h"
#include "battle/field/defence_boxes.h"
#include "battle/field/enemy_box.h"
#include "battle/field/scene_arrangement_box.h"
#include "battle/field/soldiers_box.h"
#include "battle/fight_view.h"
#include "battle/skills/scene_skill_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/commander_entity.h"
#include "battle/units/defences.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/mines_entity.h"
#include "battle/units/repair_entity.h"
#include "battle/units/soldiers_entity.h"
#include "battle/units/stone_entity.h"
#include "battle/units/stronghold_entity.h"
#include "data/cards/card_model.h"
#include "data/levels/enemy_models.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/line.h"
#include "platform/render/model_view.h"
#include "platform/render/particle_effect.h"
#include "platform/render/world_sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

constexpr float kGroundSide = 240;
constexpr const char* kScenery = "meadow_1";

/// Which models stand in for units that have no template of their own; none leaves them bare.
struct Looks {
  const char* troop = nullptr;
  const char* enemy = nullptr;
};

// The builder keeps `model` as a bare pointer, not a copy, so the text must live as long as the
// template; the names passed in this program part are literals.
template <class Unit>
const Template& BareUnit(const std::string& path, const char* model = nullptr) {
  // An existing template wins only when a model is given. Without a model the bare unit is
  // registered whatever the path already holds, which is how the bare battlefield replaces drawn
  // units with undrawn ones.
  if (const Template* own = Template::Find(path); own != nullptr && model != nullptr) return *own;
  return Template::Register(path, [model](Node& root) {
    root.Add<EmptyAnim>();
    root.Add<PathAgent>();
    root.Add<Unit>();
    if (model != nullptr) root.Add<ModelView>(model);
  });
}

// Paths are built from the ModelName of the data rows, so a new card or monster row gets its
// template with no change here. Only troops and enemies take a look; the other kinds pass no model
// and are therefore registered bare on both routes.
void RegisterUnits(const Looks& looks) {
  for (const CardVO& card : CardModel::Instance().TroopCards().Rows())
    BareUnit<SoldiersEntity>("Entity/" + card.ModelName, looks.troop);
  BareUnit<MinesEntity>("Entity/mine");
  BareUnit<StoneEntity>("Entity/barricade");
  BareUnit<RepairEntity>("Entity/engineer");
  for (const auto& row : MonsterModel::Instance().Rows())
    BareUnit<EnemyEntity>("Entity/Enemy/" + row.ModelName, looks.enemy);
  for (const auto& row : BonusMonsterModel::Instance().Current().Rows())
    BareUnit<BonusEnemyEntity>("Entity/BonusEnemy/" + row.ModelName);
  for (const auto& row : CommonderModel::Instance().Rows())
    BareUnit<CommanderEntity>("Entity/Commander/" + row.ModelName);
}

void RegisterEffects() {
  for (const char* path : {"Entity/Base/base_destroy_1", "Entity/Base/base_destroy_2", "Entity/Base/base_destroy_3",
                           "Other/gold_coin", "Effect/gold", "Other/Spark"}) {
    // These paths keep a template that is already there, while the arc and the dirt below are
    // registered every time.
    if (Template::Find(path) == nullptr) Template::Register(path, [](Node& root) { root.Add<ParticleEffect>(); });
  }
  Template::Register("Other/Arc", [](Node& root) {
    root.Add<Line>();
    root.Add<ChainLightning>();
    root.AddChild("impact");
  });
  Template::Register("Other/DeathDirt", [](Node& root) {
    DeathDirt& splat = root.Add<DeathDirt>();
    splat.atlas = {"Atlas/Splats"};
    splat.spirteRender = root.Add<WorldSprite>();
  });
}

void BuildAnchors() {
  Node::Create("troops").Add<SoldiersBox>();
  Node::Create("hazards").Add<SceneSkillManager>();
  Node::Create("skills").Add<SkillManager>().Inkvfx = Node::Create("ink");
  // Loads a template that must exist by now, so RegisterEffects has to run before this function.
  Node::Create("commander").Add<CommanderBox>().reVfx = &Template::Load("Other/Spark");
  Node::Create("towers").Add<TowerBox>();
  Node::Create("plane").Add<PlaneBox>();
  AirShipBox& airships = Node::Create("airships").Add<AirShipBox>();
  airships.AirShip = &BareUnit<AirShipEntity>("Entity/airship");
  for (int slot = 0; slot < 4; ++slot) airships.GetNode().AddChild("slot");

  auto& headquarters = Node::Create("headquarters").Add<StrongholdEntity>();
  // One node serves as the bar's rectangle and carries its image, text and healing effect; only
  // the shield gets a child of its own, so it can be handled apart from them.
  Node& parts = Node::Create("parts");
  headquarters.FillImgRect = parts;
  headquarters.fillImg = parts.Add<Image>();
  headquarters.hpText = parts.Add<Text>();
  headquarters.reHpEffect = parts.Add<ParticleEffect>();
  headquarters.shield = parts.AddChild("shield");
}

}  // namespace

void BuildPracticeGround() {
  // A battlefield that brings its own arrangement keeps its own ground.
  if (SceneArrangementBox::Instance()) return;
  Node& map = Node::Create("practice");
  Node& ground = map.AddChild("Ground");
  ground.SetLayer(LayerNamed("Ground"));
  Collider& collider = ground.Add<Collider>();
  collider.size = {kGroundSide, 1, kGroundSide};
  // The box is 1 high and centred at -0.5, so it spans -1 to 0 and its top lies exactly at height
  // 0.
  collider.center = {0, -0.5F, 0};
  // The scenery that stands in the scene shows the paint.
  if (Node* scenery = Scene::Instance().Find(kScenery)) scenery->SetParent(&ground);
  // Comes last, so that the view is handed a map whose ground, collider and scenery are already in
  // place.
  if (const Ref<FightView> screen = FightView::Instance()) screen->GetGround(map);
}

void BuildBareBattlefield() {
  RegisterUnits({});
  RegisterEffects();
  BuildAnchors();
}

void StagePracticeField() {
  RegisterUnits({.troop = "Model/Unit/rifleman", .enemy = "Model/Unit/enemy_rifleman"});
  RegisterEffects();
  // SoldiersBox stands for the whole set: if it is present, none of the anchors are built, the
  // headquarters included.
  if (!SoldiersBox::Instance()) BuildAnchors();
  // Looked for separately, since BuildAnchors makes no EnemyBox.
  if (Scene::Instance().FindComponent<EnemyBox>() == nullptr) Node::Create("enemies").Add<EnemyBox>();
  BuildPracticeGround();
}

}  // namespace ink
