/*
 * Each Step stores the pointer's position in the shared event, then handles at most one of
 * pressed, held and released, and the wheel besides. A press settles which node hears the press
 * and which would hear a drag. Holding past the threshold turns the press into a drag, and the
 * release ends whichever of the two is left.
 */
#include "platform/ui/pointer_router.h"

#include "platform/host/input.h"
#include "platform/ui/ui_system.h"

namespace ink {
namespace {

constexpr float kDragThreshold = 12;  // canvas units

template <class Listener>
bool Listens(const Component* component) {
  return component->IsRunning() && dynamic_cast<const Listener*>(component) != nullptr;
}

template <class Listener>
Node* NearestListening(Node* node) {
  while (node != nullptr && std::ranges::none_of(node->Components(), Listens<Listener>)) node = node->Parent();
  return node;
}

template <class Listener, class Parameter, class Argument>
void Send(const Node* node, void (Listener::*method)(Parameter), const Argument& argument) {
  if (node == nullptr) return;
  // The listeners are gathered before the first call, because a handler may add or remove
  // components of this very node.
  std::vector<Ref<Component>> listeners;
  std::ranges::copy_if(node->Components(), std::back_inserter(listeners), Listens<Listener>);
  for (auto each = listeners.rbegin(); each != listeners.rend(); ++each) {
    if (auto* listener = dynamic_cast<Listener*>(each->Get())) (listener->*method)(argument);
  }
}

Node* NodeAt(Vec2 screenPoint) {
  const Graphic* hit = UiSystem::Instance().HitAt(screenPoint);
  return hit != nullptr ? &hit->GetNode() : nullptr;
}

}  // namespace

Node* PointerRouter::PressTargetOf(Node* hit) { return NearestListening<PressListener>(hit); }

void PointerRouter::Step() {
  event.position = Input::Pointer();
  if (Input::Pressed()) {
    Press();
  } else if (Input::Held()) {
    Hold();
  } else if (Input::Released()) {
    Release();
  }
  if (Input::Wheel() != 0) {
    Send(NearestListening<DragListener>(NodeAt(event.position)), &DragListener::OnWheel, Input::Wheel());
  }
}

void PointerRouter::Press() {
  event.pressPosition = event.position;
  Node* hit = NodeAt(event.position);
  pressed = PressTargetOf(hit);
  dragTarget = NearestListening<DragListener>(hit);
  dragging = false;
  Send(pressed.Get(), &PressListener::OnPress, event);
}

void PointerRouter::Hold() {
  if (!dragTarget) return;
  if (!dragging) {
    // The threshold is scaled to pixels: at 2 pixels a unit, the pointer has to travel 24.
    if (glm::distance(event.position, event.pressPosition) < kDragThreshold * Canvas::PixelsPerUnit()) return;
    dragging = true;
    // This empties `pressed`, so the release that ends the drag clicks nothing. The first frame of
    // a drag then sends both OnDragBegin and OnDrag.
    EndPress();
    Send(dragTarget.Get(), &DragListener::OnDragBegin, event);
  }
  Send(dragTarget.Get(), &DragListener::OnDrag, event);
}

void PointerRouter::Release() {
  // Decided before EndPress, which forgets the pressed node.
  const Ref<Node> clicked = pressed == PressTargetOf(NodeAt(event.position)) ? pressed : Ref<Node>();
  EndPress();
  Send(clicked.Get(), &PressListener::OnClick, event);
  if (dragging) Send(dragTarget.Get(), &DragListener::OnDragEnd, event);
  dragTarget = nullptr;
  dragging = false;
}

// The exchange empties `pressed` before a handler runs, so a second call sends nothing.
void PointerRouter::EndPress() { Send(std::exchange(pressed, nullptr).Get(), &PressListener::OnRelease, event); }

}  // namespace ink
