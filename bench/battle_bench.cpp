// A fight at its busiest: real units from their templates, half on each side, fighting among the obstacles of a real
// map and replaced as they fall, so that the count stays the same from frame to frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "battle/entity_factory.h"
#include "battle/entity_manager.h"
#include "battle/field/enemy_box.h"
#include "battle/field/soldiers_box.h"
#include "battle/fight_manager.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/soldiers_entity.h"
#include "battle/units/stronghold_entity.h"
#include "data/cards/card_model.h"
#include "data/levels/enemy_models.h"
#include "driver/driver.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/type_name.h"
#include "platform/host/screen.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace ink {
namespace {

constexpr int kTroops[] = {1001, 1002, 1003, 1005, 1006, 1008, 1009, 1010, 1012, 1016};
constexpr int kEnemies[] = {5001, 5002, 5003, 5004, 5005, 5009, 5010, 5012, 5014};
constexpr float kWarmUp = 5;  ///< seconds of fighting before the clock starts
constexpr int kTopUpFrames = 15;

template <class T>
T& FindComponent() {
  for (Node* root : Scene::Instance().Roots()) {
    if (T* found = root->GetInChildren<T>()) return *found;
  }
  Fail("the scene has no {}", TypeName(typeid(T)));
}

/// The game booted to its battlefield, with a fight that neither side can end.
class Battle {
 public:
  Battle(int units, bool draws)
      : units(units), driver({.launch = {.size = draws ? IVec2(540, 960) : IVec2(750, 1334)}, .draws = draws}) {
    Log::PrintToConsole(false);
    Screen::Instance().antiAliasing = false;
    driver.Boot();
    enemies = FindComponent<EnemyBox>().GetNode();
    FightManager& fight = FightManager::Instance();
    fight.InitFightLevel(1);
    // One wave that never comes keeps the fight from being won.
    endless.Cd = 1e9F;
    fight.waveList = {&endless};
    fight.waveCount = 0;
    fight.waveMaxCount = 1;
    fight.isFightStart = true;
    StrongholdEntity& headquarters = *EntityManager::Instance().strongHold;
    headquarters.maxHpValue = headquarters.hpValue = 1e15;
    TopUp();
    driver.Wait(kWarmUp);
    replacedBeforeClock = replaced;
  }

  /// Units that fell and were replaced since the clock started: the "fallen" counter gives them a frame.
  std::int64_t Replaced() const { return replaced - replacedBeforeClock; }

  void Frame() {
    if (++frame % kTopUpFrames == 0) TopUp();
    driver.Frames(1);
  }

 private:
  template <class Unit>
  static int Living(const Units<Unit>& list) {
    return static_cast<int>(
        std::ranges::count_if(list, [](const Ref<Unit>& unit) { return unit && unit->IsOnField(); }));
  }

  void TopUp() {
    Random& chance = Random::Cosmetic();
    EntityManager& registry = EntityManager::Instance();
    for (int i = Living(registry.soldiersEntityList); i < units / 2; ++i) {
      const CardVO& card = *CardModel::Instance().GetCardById(kTroops[i % std::size(kTroops)]);
      const float angle = chance.Float(0, 2 * kPi);
      const Vec3 at = Vec3(std::cos(angle), 0, std::sin(angle)) * chance.Float(12, 30);
      EntityFactory::Instance().Create<SoldiersEntity>(card, at, SoldiersBox::Instance()->GetNode());
      ++replaced;
    }
    for (int i = Living(registry.enemyEntitiePrepareList); i < units / 2; ++i) {
      const float angle = chance.Float(0, 2 * kPi);
      const Vec3 at = Vec3(std::cos(angle), 0, std::sin(angle)) * chance.Float(40, 60);
      Node& enemy = EntityFactory::Instance().Create<EnemyEntity>(Enums::EntityType::EFire,
                                                                  kEnemies[i % std::size(kEnemies)], *enemies, 1);
      enemy.SetPosition(at);
      ++replaced;
    }
  }

  int units;
  Driver driver;
  WaveVO endless;
  Ref<Node> enemies;
  std::int64_t frame = 0;
  std::int64_t replaced = 0;
  std::int64_t replacedBeforeClock = 0;
};

/// Each frame's own time, so that the slow ones show beside the mean.
class FrameTimes {
 public:
  void Start() { began = Clock::now(); }
  void Stop() { seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count()); }

  /// The frame time that this share of frames stays within, in milliseconds.
  double Percentile(double share) {
    if (seconds.empty()) return 0;
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(seconds.size() - 1));
    std::ranges::nth_element(seconds, seconds.begin() + static_cast<std::ptrdiff_t>(rank));
    return seconds[rank] * 1e3;
  }
  double Mean() const {
    return seconds.empty() ? 0 : std::accumulate(seconds.begin(), seconds.end(), 0.0) * 1e3 / seconds.size();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point began;
  std::vector<double> seconds;
};

void BattleStep(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), false);
  FrameTimes times;
  for ([[maybe_unused]] auto round : state) {
    times.Start();
    battle.Frame();
    times.Stop();
  }
  state.counters["fallen"] =
      benchmark::Counter(static_cast<double>(battle.Replaced()), benchmark::Counter::kAvgIterations);
  const double mean = times.Mean();
  state.counters["p99_ms"] = times.Percentile(0.99);
  state.counters["p99_to_mean"] = mean > 0 ? state.counters["p99_ms"] / mean : 0;
}
BENCHMARK(BattleStep)->Arg(200)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BattleFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), true);
  Renderer& renderer = *Renderer::Current();
  for ([[maybe_unused]] auto round : state) {
    battle.Frame();
    renderer.Draw();
    renderer.Finish();
  }
  state.counters["fallen"] =
      benchmark::Counter(static_cast<double>(battle.Replaced()), benchmark::Counter::kAvgIterations);
  state.counters["drawCalls"] = renderer.LastStats().drawCalls;
  state.counters["triangles"] = renderer.LastStats().triangles;
}
BENCHMARK(BattleFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink
