/*
 * Drives two hazards that cost both armies a share of their hit points. A meteor falls, blasts
 * once and stays where it landed; a radiation zone burns again and again for as long as it exists.
 * Both gather enemies and troops through EnemiesAndTroops() and add the commander through
 * BlastCommander().
 */
#include "battle/skills/hazards.h"

#include "battle/audio_base.h"
#include "battle/fight_view.h"
#include "battle/units/commander_entity.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/soldiers_entity.h"
#include "battle/units/unit_search.h"
#include "platform/scene/rect.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace ink {

namespace {

constexpr float kBlastRadius = 8;
/// Seconds that a meteor's burst stays where it fell.
constexpr float kBurstSeconds = 5;
/// A meteor sets off from this high above the middle of the field, towards its point.
constexpr float kFallHeight = 60;

Victims EnemiesAndTroops(Vec3 center, float radius) {
  const EntityManager& units = EntityManager::Instance();
  return Victims().Within(units.enemyEntitieList, center, radius).Within(units.soldiersEntityList, center, radius);
}

void BlastCommander(Vec3 center, float share) {
  Victims().Within(EntityManager::Instance().commander, center, kBlastRadius).Each([share](EntityBase& unit) {
    unit.GetHit(share, true);
  });
}

}  // namespace

void BlastBothArmies(Vec3 center, float share) {
  EnemiesAndTroops(center, kBlastRadius).Each([share](EntityBase& unit) { unit.GetHit(share, true); });
  BlastCommander(center, share);
}

void Aerolite::Init(Vec3 point, float _value) {
  GetNode().SetPosition({0, kFallHeight, 0});
  // Read after the node has moved to its start. OnFrame() covers half of this vector per second,
  // so a fall to ground level takes about 2 seconds however far the point is. For (10, 0, 12) the
  // vector is (-10, 60, -12).
  dir = Position() - point;
  value = _value;
  isDrop = true;
}

void Aerolite::OnFrame() {
  if (!isDrop) return;
  GetNode().Move(dir * (-0.5F * Time::Delta()));
  if (Position().y > 0) return;
  isDrop = false;
  PlaySound("Sound/StoneHit");
  FightView::Instance()->ShakeMainCam();
  vfx->MakeAt(Position()).DestroyAfter(kBurstSeconds);
  BlastBothArmies(Position(), value);
  // The landed meteor is now an obstacle, so the paths must take it into account.
  FightView::Instance()->RescanPaths();
}

void Radiation::Init(Vec3 point, float /*_value_1*/, float _value_2, float _value_3) {
  TimeR = 0;
  range = _value_2;
  hitValue = _value_3;
  GetNode().SetPosition(point);
}

void Radiation::OnFrame() {
  TimeR += Time::Delta();
  // Init() zeroes the timer, so the first burn comes a second later, not at once.
  if (TimeR < 1) return;
  TimeR = 0;
  EnemiesAndTroops(Position(), range).Each([this](EntityBase& unit) {
    unit.GetHit(hitValue, true);
    FightView& view = *FightView::Instance();
    Node& label = Make("Other/CritAnim", &view.PopCanvas());
    label.GetRect().SetAnchoredPosition(view.CanvasPoint(unit.Position()));
    // Shows the share of full hit points, cut to a whole number: 250 at 0.05 gives -12.
    label.Child(0).Child(0).Require<Text>().text =
        fmt::format("-{}", static_cast<std::int64_t>(unit.maxHpValue * hitValue));
    label.DestroyAfter(1);
  });
  BlastCommander(Position(), hitValue);
}

}  // namespace ink
