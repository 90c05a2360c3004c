#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/host/local_time.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace ink {

class Renderer;
class Window;

/// Plays the real game by touch, in simulated time and with no window. Points are pixels from the top left, a name is
/// the end of a node's path with any levels between its pieces, and what cannot be done is a Failure.
class Driver : public Object {
 public:
  struct Options {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    std::optional<LocalTime> now;
    /// Has a renderer from the start, as particles need; otherwise the first shot makes one.
    bool draws = false;
  };
  struct Event {
    std::string kind;  ///< sound, analytics, ad, url or log
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string level;
  };

  explicit Driver(const Options& options);
  ~Driver() override;

  Game& GetGame() { return game; }
  /// A seed for a player of the driver's own, which follows from the run's and differs at each call.
  std::uint64_t NextSeed() { return seed + seedsGiven++; }

  void Frames(int count);
  void Wait(float seconds);
  /// Runs frames until such a node is active, and pressable if it is a control.
  Node& Until(std::string_view name, float seconds = 30);
  /// Runs frames until "Main" is up and uncovered.
  void Boot();
  /// Makes the save one past every lesson of the tutorial, for a run that is not about them; before the boot, which
  /// would otherwise begin a new player's save.
  static void FinishLessons();
  void Tap(std::string_view name);
  void Tap(Vec2 point);
  /// A stroke; one that does not lift leaves the finger down until Lift().
  void Drag(Vec2 from, Vec2 to, float seconds = 0.5F, bool lift = true);
  void Lift();
  void Reveal(std::string_view name);
  void Back();
  void Type(std::string_view text);
  /// The game loses focus, and regains it that much later.
  void Away(double seconds);
  /// Makes a template under "/Canvas".
  Node& Open(std::string_view path);
  void Shot(const std::string& file);
  /// Draws the current frame.
  Pixels Picture();
  /// What has happened since the last call.
  std::vector<Event> TakeEvents() { return std::exchange(events, {}); }

  /// The active nodes of that name.
  static std::vector<Node*> FindAll(std::string_view name);
  /// The screen point at which a press reaches the node, if there is one.
  static std::optional<Vec2> PressPoint(Node& node);
  /// The same point from the top left, as Tap() takes it.
  static std::optional<Vec2> TapPoint(Node& node);

 private:
  void Record();
  void StartDrawing();

  Game game;
  std::uint64_t seed;
  std::uint64_t seedsGiven = 0;
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  std::vector<Event> events;
};

}  // namespace ink
