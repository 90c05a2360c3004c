/*
 * Copies a Place's anchors, size and position onto a node's rect, leaving its pivot alone; AddBox
 * does so for a new child.
 */
#include "content/ui/kit/place.h"

#include "platform/scene/rect.h"

namespace ink::content {

Node& Put(Node& node, const Place& place) {
  Rect& rect = node.GetRect();
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetSizeDelta(place.sizeDelta);
  rect.SetAnchoredPosition(place.position);
  return node;
}

Node& AddBox(Node& parent, std::string name, const Place& place) {
  return Put(parent.AddChild(std::move(name)), place);
}

}  // namespace ink::content
