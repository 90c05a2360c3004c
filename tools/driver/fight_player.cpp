#include "driver/fight_player.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/stronghold_entity.h"
#include "battle_ui/main_canvas.h"
#include "driver/driver.h"
#include "home/guide/guide_data.h"
#include "platform/base/failure.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_system.h"

namespace ink {
namespace {

constexpr float kLook = 0.25F;  ///< seconds between two looks at the field
/// How far out the line is drawn: a share of the threat's distance, within bounds, in world units.
constexpr float kLineShare = 0.45F;
constexpr float kNearest = 12;
constexpr float kFarthest = 32;
constexpr int kFewestTroops = 3;
constexpr int kMostTroops = 10;
/// In a bonus fight there is no headquarters to guard: lines go across the boss's side that faces the middle of the
/// arena (the camera, when it stands there), as if a headquarters stood this far from it.
constexpr float kBossStandOff = 40;
constexpr float kArenaMiddle = 8;

/// The same vector on the ground.
Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

bool IsUp(std::string_view name) { return !Driver::FindAll(name).empty(); }

/// The living enemy nearest the headquarters, if any.
const EntityBase* NearestThreat(Vec3 headquarters) {
  const EntityBase* nearest = nullptr;
  float best = 0;
  for (const Ref<EnemyEntity>& entry : EntityManager::Instance().enemyEntitiePrepareList) {
    const EnemyEntity* enemy = entry.Get();
    if (enemy == nullptr || !enemy->IsOnField()) continue;
    const float distance = glm::length(Level(enemy->GetNode().Position() - headquarters));
    if (nearest == nullptr || distance < best) {
      nearest = enemy;
      best = distance;
    }
  }
  return nearest;
}

/// A world point as the driver's pixels from the top left, if it is on screen and off the interface.
std::optional<Vec2> Touchable(Vec3 world) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return std::nullopt;
  const Vec3 screen = camera->WorldToScreen(world);
  const Vec2 size(Screen::Instance().size);
  const Vec2 point(screen.x, screen.y);
  if (screen.z <= 0 || point.x < 1 || point.y < 1 || point.x > size.x - 1 || point.y > size.y - 1) return std::nullopt;
  if (UiSystem::Instance().HitAt(point) != nullptr) return std::nullopt;
  return Vec2(point.x, size.y - point.y);
}

}  // namespace

FightPlayer::Result FightPlayer::Play(float patience) { return Run(patience, true); }

FightPlayer::Result FightPlayer::PlayFor(float seconds) { return Run(seconds, false); }

FightPlayer::Result FightPlayer::Run(float limit, bool failLate) {
  const double start = Time::Now();
  for (;;) {
    const float seconds = static_cast<float>(Time::Now() - start);
    if (IsUp("VoctoryPanel") || IsUp("DefectPanel")) return {true, IsUp("VoctoryPanel"), seconds};
    if (seconds >= limit) {
      if (failLate) Fail("no result after {} s of fighting", limit);
      return {false, false, seconds};
    }
    if (!IsUp("FightUI")) Fail("no fight is running");
    if (!FightManager::Instance().isFightStart || !Stroke()) driver.Wait(kLook);
  }
}

bool FightPlayer::Stroke() {
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  const EntityManager& units = EntityManager::Instance();
  const Ref<StrongholdEntity> headquarters = units.strongHold;
  if (!canvas || !headquarters || !canvas->canDraw || canvas->costInk <= 0) return false;
  Vec3 home = headquarters->GetNode().Position();
  const EntityBase* threat = NearestThreat(home);
  if (FightManager::Instance().isFightBouns && units.enemyBoss && units.enemyBoss->IsOnField()) {
    threat = units.enemyBoss.Get();
    Vec3 side = Level(-threat->Position());
    if (glm::length(side) < kArenaMiddle) {
      const Camera* camera = Camera::Main();
      side = camera != nullptr ? Level(camera->GetNode().Position()) : Vec3(0, 0, -1);
    }
    home = threat->Position() + glm::normalize(side) * kBossStandOff;
  }
  std::optional<Vec3> target;
  if (threat != nullptr) target = threat->GetNode().Position();
  // The first battle's lesson holds the waves until a first stroke: one is drawn up the screen from the headquarters.
  const Camera* camera = Camera::Main();
  if (!target && GuideData::GuideCount() == 1 && camera != nullptr) {
    constexpr float kLessonReach = 30;
    target = home - glm::normalize(Level(camera->GetNode().Position() - home)) * kLessonReach;
  }
  if (!target) return false;

  const int affordable = static_cast<int>(canvas->RestInk / canvas->costInk);
  const bool full = canvas->RestInk >= canvas->MaxInk - canvas->costInk;
  if (affordable < kFewestTroops && !(full && affordable > 0)) return false;

  // A line across the threat's way in, as long as the troops that the ink pays for.
  const Vec3 way = Level(*target - home);
  const float distance = glm::length(way);
  const Vec3 ahead = distance > 0 ? way / distance : Vec3(0, 0, 1);
  const Vec3 across(-ahead.z, 0, ahead.x);
  const Vec3 middle = home + ahead * std::clamp(distance * kLineShare, kNearest, kFarthest);
  const int troops = std::min(affordable, kMostTroops);
  const float half = canvas->Gap * 1.8F * static_cast<float>(troops) / 2;

  // Keep what of the line can be touched.
  constexpr int kSamples = 16;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSamples; ++i) {
    const float share = static_cast<float>(i) / kSamples * 2 - 1;
    if (const auto point = Touchable(middle + across * (half * share))) points.push_back(*point);
  }
  if (points.size() < 2) return false;
  TakeNextCard();
  driver.Drag(points.front(), points.back());
  return true;
}

void FightPlayer::TakeNextCard() {
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  if (!canvas || !canvas->btnBox) return;
  std::vector<Node*> buttons;
  for (Node* button : canvas->btnBox->Children()) {
    if (button->IsActiveInHierarchy() && Driver::PressPoint(*button)) buttons.push_back(button);
  }
  if (buttons.empty()) return;
  Node& button = *buttons[static_cast<std::size_t>(nextCard++) % buttons.size()];
  driver.Tap(*Driver::TapPoint(button));
}

}  // namespace ink
