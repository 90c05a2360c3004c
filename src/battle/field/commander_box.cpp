/*
 * Keeps the player's commander on the field. InitBox clears the box and summons the equipped one;
 * CommanderDead starts a countdown that OnFrame runs down in game time, and at its end ReCommander
 * summons again.
 */
#include "battle/field/commander_box.h"

#include "battle/entity_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/commander_entity.h"
#include "data/cards/card_model.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "platform/scene/time.h"

namespace ink {

namespace {

constexpr Vec3 kPost{0, 0, 15};

}  // namespace

void CommanderBox::InitBox() {
  RespawnTime = GloBalModel::Value(Enums::GlobalNum::CommanderRespawnTime);
  ClearBox();
  Summon();
}

void CommanderBox::ClearBox() {
  EntityManager::Instance().commander = nullptr;
  for (Node* commander : GetNode().Children()) commander->Destroy();
}

void CommanderBox::Summon() {
  // The flag is cleared before the card is checked. Otherwise, with no commander equipped, OnFrame
  // would try to summon again in every frame.
  isCommanderDead = false;
  reTime = 0;
  // The card is read at each summon, so a change of commander shows at the next return.
  const int card = GameData::HeroBattleCard();
  if (card == kNoCard) return;
  const CommonderVO& row = Row(CommonderModel::Instance().GetCommonderById(card));
  Node& node = Template::Load("Entity/Commander/" + row.ModelName).MakeAt(kPost, &GetNode());
  node.SetLocalScale(2);
  auto& commander = node.Require<CommanderEntity>();
  commander.id = card;
  commander.InitEntity();
  commander.ChangeSkillVfx(false);
  ShowVfx();
}

void CommanderBox::ShowVfx() const {
  Node& effect = reVfx->MakeAt(kPost);
  effect.Require<ParticleEffect>().Play();
  effect.DestroyAfter(3);
}

void CommanderBox::CommanderDead() {
  isCommanderDead = true;
  reTime = RespawnTime;
  // From here until the return, readers of the entity manager find no commander and have to allow
  // for null.
  EntityManager::Instance().commander = nullptr;
}

void CommanderBox::OnFrame() {
  if (!isCommanderDead) return;
  reTime -= Time::Delta();
  if (reTime <= 0) ReCommander();
}

void CommanderBox::ReCommander() {
  Summon();
  SkillManager::Instance()->CloseSkill();
}

}  // namespace ink
