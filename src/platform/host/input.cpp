/*
 * Turns events that hosts post at any time into one steady picture per frame. Pointer events wait
 * in a queue, while wheel, back and text gather in `postedKeys`. BeginFrame clears the last
 * frame's flags, takes over the gathered keys and applies queued events in order, stopping at a
 * press or release of the pointer; the rest wait for later frames. What the getters report of the
 * pointer, touches and keys then holds until the next BeginFrame.
 */
#include "platform/host/input.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/per_run.h"

namespace ink {
namespace {

struct PointerEvent {
  enum class Kind { Press, Move, Release };
  Kind kind;
  Input::Touch touch;
};

/// What is posted at any time and shown for one frame.
struct Keys {
  float wheel = 0;
  bool back = false;
  std::string typed;
};

struct Hands {
  /// True when the event pressed or released the pointer.
  bool Apply(const PointerEvent& event);

  std::deque<PointerEvent> queue;
  Keys postedKeys;
  bool multiTouch = true;

  Keys keys;
  std::vector<Input::Touch> touches;
  // Empty while nothing is pressed; the mouse counts as a finger here.
  std::optional<int> pointerFinger;
  Vec2 pointer;
  bool pressed = false;
  bool released = false;
};

bool Hands::Apply(const PointerEvent& event) {
  const auto [finger, position] = event.touch;
  const auto touch = std::ranges::find(touches, finger, &Input::Touch::finger);
  if (touch != touches.end()) touch->position = position;
  // With nothing pressed the mouse still moves the pointer, which allows hovering; otherwise only
  // the finger that holds it does.
  if (pointerFinger.value_or(Input::kMouse) == finger) pointer = position;

  if (event.kind == PointerEvent::Kind::Press) {
    // The ignored finger is not listed either, so its later moves and release have no effect.
    if (pointerFinger && !multiTouch) return false;
    if (finger != Input::kMouse && touch == touches.end()) touches.push_back(event.touch);
    if (pointerFinger) return false;
    pointerFinger = finger;
    pointer = position;
    pressed = true;
  } else if (event.kind == PointerEvent::Kind::Release) {
    if (touch != touches.end()) touches.erase(touch);
    // Fingers still down do not inherit the pointer; it stays free until the next press.
    if (pointerFinger != finger) return false;
    pointerFinger.reset();
    released = true;
  }
  return pressed || released;
}

Hands& State() { return PerRun<Hands>(); }

}  // namespace

bool Input::Pressed() { return State().pressed; }
bool Input::Held() { return State().pointerFinger.has_value(); }
bool Input::Released() { return State().released; }
Vec2 Input::Pointer() { return State().pointer; }
std::span<const Input::Touch> Input::Touches() { return State().touches; }
float Input::Wheel() { return State().keys.wheel; }
bool Input::BackReleased() { return State().keys.back; }
const std::string& Input::Typed() { return State().keys.typed; }

void Input::SetMultiTouch(bool enabled) { State().multiTouch = enabled; }
bool Input::MultiTouch() { return State().multiTouch; }

void Input::PostPress(Vec2 position, int finger) {
  State().queue.push_back({PointerEvent::Kind::Press, {finger, position}});
}
void Input::PostMove(Vec2 position, int finger) {
  State().queue.push_back({PointerEvent::Kind::Move, {finger, position}});
}
void Input::PostRelease(Vec2 position, int finger) {
  State().queue.push_back({PointerEvent::Kind::Release, {finger, position}});
}
void Input::PostWheel(float notches) { State().postedKeys.wheel += notches; }
void Input::PostBack() { State().postedKeys.back = true; }
void Input::PostText(std::string_view text) { State().postedKeys.typed += text; }

void Input::BeginFrame() {
  Hands& hands = State();
  hands.pressed = hands.released = false;
  // Leaves empty keys behind, so a wheel turn or typed text is seen in one frame only.
  hands.keys = std::exchange(hands.postedKeys, {});
  // A press, a move and a release posted together take three frames: the press ends the first, the
  // second stops after the move, and the third takes the release.
  bool moved = false;
  while (!hands.queue.empty()) {
    const PointerEvent event = hands.queue.front();
    // The end of a quick stroke is seen with the finger still down before it is seen released.
    if (moved && hands.pointerFinger && event.kind == PointerEvent::Kind::Release) break;
    hands.queue.pop_front();
    const Vec2 before = hands.pointer;
    if (hands.Apply(event)) break;
    moved = moved || hands.pointer != before;
  }
}

}  // namespace ink
