// The waits a player sees outside a fight: the start of the game, and each screen or pop-up the first time it opens.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

namespace ink {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLongestOpening = 50;  ///< ms that a first opening may hold its frame
/// So many of the slowest openings are printed with their parts, over 50 ms or not.
constexpr std::size_t kSlowestShown = 5;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Driver::Options Drawing() { return {.launch = {.size = IVec2(750, 1334)}, .draws = true}; }

void DrawFrame() {
  Renderer& renderer = *Renderer::Current();
  renderer.Draw();
  renderer.Finish();
}

/// From the game's construction to its home screen drawn. The loading scene's wait and the cover's fade pass in
/// simulated time, so what is left is the work.
void Boot(benchmark::State& state) {
  Log::PrintToConsole(false);
  for ([[maybe_unused]] auto round : state) {
    std::optional<Driver> driver(std::in_place, Drawing());
    Driver::FinishLessons();
    driver->Boot();
    DrawFrame();
    state.PauseTiming();
    driver.reset();  // the game's end is no part of its start
    state.ResumeTiming();
  }
}
BENCHMARK(Boot)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Every template under "UI/", each made for the first time in a freshly started game: the frame that opens it,
/// drawn. The label names the slowest; each one over 50 ms is printed, and the five slowest in any case.
void FirstOpening(benchmark::State& state) {
  Log::PrintToConsole(false);
  struct Opening {
    std::string path;
    double milliseconds = 0;
    // Its parts: the template made, the frame's update, the frame's drawing sent, and the wait for it to be drawn.
    std::array<double, 4> parts{};
  };
  std::vector<Opening> openings;
  int refused = 0;
  for ([[maybe_unused]] auto round : state) {
    std::vector<std::string> paths;
    {
      const Driver lister(Driver::Options{});
      for (std::string& path : Template::Paths()) {
        if (path.starts_with("UI/")) paths.push_back(std::move(path));
      }
    }
    openings.clear();
    for (const std::string& path : paths) {
      Driver driver(Drawing());
      Driver::FinishLessons();
      driver.Boot();
      DrawFrame();
      const Clock::time_point start = Clock::now();
      std::array<Clock::time_point, 4> ends;
      try {
        Template::Load(path).Make(Scene::Instance().Find("/Canvas"));
        ends[0] = Clock::now();
        driver.Frames(1);
        ends[1] = Clock::now();
        Renderer::Current()->Draw();
        ends[2] = Clock::now();
        Renderer::Current()->Finish();
        ends[3] = Clock::now();
      } catch (const Failure&) {
        // Some pieces only stand inside the screen that owns them; those open with their owner.
        ++refused;
        continue;
      }
      Opening& opening = openings.emplace_back(Opening{.path = path, .milliseconds = MillisecondsSince(start)});
      Clock::time_point from = start;
      for (std::size_t i = 0; i < ends.size(); ++i) {
        opening.parts[i] = std::chrono::duration<double, std::milli>(ends[i] - from).count();
        from = ends[i];
      }
    }
  }
  std::ranges::sort(openings, std::greater{}, &Opening::milliseconds);
  for (std::size_t i = 0; i < openings.size(); ++i) {
    const Opening& opening = openings[i];
    if (opening.milliseconds > kLongestOpening || i < kSlowestShown) {
      const auto& [make, update, draw, wait] = opening.parts;
      fmt::print(stderr, "{}: {:.1f} ms (made {:.0f}, update {:.0f}, drawing {:.0f}, its wait {:.0f})\n", opening.path,
                 opening.milliseconds, make, update, draw, wait);
    }
  }
  if (openings.empty()) return;
  state.SetLabel(openings.front().path);
  state.counters["slowest_ms"] = openings.front().milliseconds;
  state.counters["median_ms"] = openings[openings.size() / 2].milliseconds;
  state.counters["opened"] = static_cast<double>(openings.size());
  state.counters["refused"] = refused;
}
BENCHMARK(FirstOpening)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ink
