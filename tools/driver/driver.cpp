/*
 * Turns requests such as a tap, a stroke or a wait into posted input and stepped frames, so game
 * time moves only as far as the callers ask. Names are resolved by walking the live scene, then by
 * probing the interface for a point where a press lands on the node itself. Callers count pixels
 * from the top left while input and interface count from the bottom, so points are flipped on the
 * way in and out. Sounds, ads, analytics, addresses and log lines gather in one list until it is
 * taken.
 */
#include "driver/driver.h"

#include "home/guide/guide_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/host/device.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/host/window.h"
#include "platform/publisher/local_publisher.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

namespace ink {
namespace {

// Rounds to the nearest frame, so less than half a frame gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Time::kFrame)); }

// The flip is its own inverse, so it serves both directions: on a screen 800 high, y 100 becomes
// 700 and 700 becomes 100.
Vec2 FromTopLeft(Vec2 point) { return {point.x, static_cast<float>(Screen::Instance().size.y) - point.y}; }

// Matches the last piece against the node, then the rest against some ancestor, by recursion.
// "Panel/ok" thus fits an "ok" at any depth below a "Panel". Going on past a failed ancestor
// matters when a nearer one has the right name but the wrong parents.
bool IsNamed(const Node& node, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (node.Name() != name.substr(slash + 1)) return false;
  if (slash == std::string_view::npos || slash == 0) return true;
  for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
    if (IsNamed(*above, name.substr(0, slash))) return true;
  }
  return false;
}

// Explains the first match only, and by its centre only. A hit inside the node itself is no cover,
// so it counts as not taking presses.
std::string WhyNotPressable(std::string_view name) {
  const std::vector<Node*> nodes = Driver::FindAll(name);
  if (nodes.empty()) return fmt::format("no active node is named {}", name);
  Node& node = *nodes.front();
  const Graphic* hit =
      node.FindRect() != nullptr ? UiSystem::Instance().HitAt(Canvas::ScreenArea(node).Center()) : nullptr;
  if (hit == nullptr || hit->GetNode().IsInside(node)) return fmt::format("{} does not take presses", node.Path());
  return fmt::format("{} is covered by {}", node.Path(), hit->GetNode().Path());
}

}  // namespace

Driver::Driver(const Options& options) : game(options.launch, options.seed), seed(options.seed) {
  if (options.now) Device::Instance().SimulateClock(*options.now);
  game.GetPublisher().videoMode = LocalPublisher::VideoMode::Watch;
  Record();
  if (options.draws) StartDrawing();
}

// Defaulted here because the header only declares Window and Renderer, and their unique_ptr
// members need the complete types to delete them.
Driver::~Driver() = default;

void Driver::Record() {
  Mixer::Instance().played.Connect(this, [this](const AudioClip& clip) { events.push_back({"sound", clip.Path()}); });
  LocalPublisher& publisher = game.GetPublisher();
  publisher.adRequested.Connect(this, [this](std::string_view name) { events.push_back({"ad", std::string(name)}); });
  publisher.eventSent.Connect(this, [this](std::string_view name, const Publisher::Attributes& attributes) {
    events.push_back({"analytics", std::string(name), attributes});
  });
  Device::Instance().openAddress = [this](const std::string& address) { events.push_back({"url", address}); };
  // This listener is given no owner to be tied to, unlike the Connect calls, so it tests its Ref
  // before it touches the list, which is a member of the driver.
  Log::Listen([self = Ref<Driver>(this), &log = events](LogLevel level, std::string_view line) {
    // The order must follow the values of LogLevel, which index it.
    constexpr const char* kLevels[] = {"info", "warning", "error"};
    if (self) log.push_back({"log", std::string(line), {}, kLevels[static_cast<int>(level)]});
  });
}

void Driver::StartDrawing() {
  // Lets Picture() call this before every shot: only the first call makes anything.
  if (renderer) return;
  window = std::make_unique<Window>(Window::Options{.offScreen = true});
  renderer = std::make_unique<Renderer>();
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) game.Step();
}

void Driver::Wait(float seconds) { Frames(FramesIn(seconds)); }

Node& Driver::Until(std::string_view name, float seconds) {
  // Looks before it steps, so a node that is already there costs no frame. A limit of 3 frames
  // means four looks and three steps.
  for (int left = FramesIn(seconds);; --left) {
    for (Node* node : FindAll(name)) {
      if (node->Get<Control>() == nullptr || PressPoint(*node)) return *node;
    }
    if (left <= 0) Fail("after {} s, {}", seconds, WhyNotPressable(name));
    Frames(1);
  }
}

void Driver::Boot() {
  constexpr int kPatience = 30 * 60;
  const Scene& scene = Scene::Instance();
  // Runs no frame once the start-up is over, which lets Open() call it at any time.
  for (int frame = 0; scene.ActiveName() != "Main" || scene.Find("/Launch") != nullptr; ++frame) {
    if (frame == kPatience) Fail("the game does not get past its start-up");
    Frames(1);
  }
}

void Driver::FinishLessons() {
  GuideData::GuideOver();
  GuideData::SetGuideEvent(GuideData::kDone);
  GuideData::SetGuidePass(GuideData::kDone);
}

void Driver::Tap(std::string_view name) {
  for (Node* node : FindAll(name)) {
    if (const auto point = TapPoint(*node)) return Tap(*point);
  }
  Fail("{}", WhyNotPressable(name));
}

// Zero seconds leave no moves: a press, a frame, a release and a frame.
void Driver::Tap(Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(Vec2 from, Vec2 to, float seconds, bool lift) {
  Input::PostPress(FromTopLeft(from));
  Frames(1);
  // Counting from 1 to count makes the last share exactly 1, so the stroke ends on its target.
  // With a count of 0 the loop is skipped, and with it the division.
  for (int frame = 1, count = FramesIn(seconds); frame <= count; ++frame) {
    Input::PostMove(FromTopLeft(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(count))));
    Frames(1);
  }
  if (lift) Lift();
}

void Driver::Lift() {
  // The pointer's place is already in Input's coordinates, so it is not flipped.
  Input::PostRelease(Input::Pointer());
  Frames(1);
}

void Driver::Reveal(std::string_view name) {
  for (Node* node : FindAll(name)) {
    if (auto* list = node->GetInParents<ScrollView>()) {
      list->Reveal(*node);
      return Frames(1);
    }
  }
  Fail("no list holds an active node named {}", name);
}

void Driver::Back() {
  Input::PostBack();
  Frames(1);
}

void Driver::Type(std::string_view text) {
  Input::PostText(text);
  Frames(1);
}

// No frame runs between the two focus changes; the game meets the whole gap at once.
void Driver::Away(double seconds) {
  game.SetFocus(false);
  Time::Skip(seconds);
  game.SetFocus(true);
}

Node& Driver::Open(std::string_view path) {
  const Template& wanted = Template::Load(path);
  Boot();
  const Ref<Node> made = wanted.Make(Scene::Instance().Find("/Canvas"));
  Frames(1);
  return *made;
}

void Driver::Shot(const std::string& file) {
  if (!SavePng(Picture(), file)) Fail("cannot write {}", file);
}

// Draws without stepping, so taking a picture does not advance the game.
Pixels Driver::Picture() {
  StartDrawing();
  renderer->Draw();
  return renderer->Read();
}

// The order of the walk decides which of several namesakes Tap() and Until() try first. The
// pointers are raw, so look again after running frames that may destroy nodes.
std::vector<Node*> Driver::FindAll(std::string_view name) {
  std::vector<Node*> found;
  for (Node* root : Scene::Instance().Roots()) {
    root->Visit([&](Node& node) {
      if (node.IsActiveInHierarchy() && IsNamed(node, name)) found.push_back(&node);
    });
  }
  return found;
}

std::optional<Vec2> Driver::TapPoint(Node& node) {
  const std::optional<Vec2> point = PressPoint(node);
  return point ? std::optional(FromTopLeft(*point)) : std::nullopt;
}

// Tries nine points, the centre first, and accepts one only if the press would go to this very
// node, not to a child or a cover. For a node from x 200 to 300 the columns are 250, 210 and 290.
// The result counts from the bottom, as the interface does; TapPoint() flips it.
std::optional<Vec2> Driver::PressPoint(Node& node) {
  const Control* control = node.Get<Control>();
  if (node.FindRect() == nullptr || Canvas::RootOf(node) == nullptr) return std::nullopt;
  if (control != nullptr && !control->IsInteractable()) return std::nullopt;
  const Area area = Canvas::ScreenArea(node);
  const Area screen{Vec2(0), Vec2(Screen::Instance().size)};
  // The middle of a control may be covered while its edges are not, as with a backdrop.
  constexpr float kShares[] = {0.5F, 0.1F, 0.9F};
  for (const float x : kShares) {
    for (const float y : kShares) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      if (screen.Contains(point) && UiSystem::Instance().PressTargetAt(point) == &node) return point;
    }
  }
  return std::nullopt;
}

}  // namespace ink
