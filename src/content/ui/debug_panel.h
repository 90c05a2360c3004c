#pragma once

namespace ink {
class MainCanvas;
class Node;
}  // namespace ink

namespace ink::content {

/// The invisible spot of the home screen that opens the developer panel of a test build when tapped quickly.
void AddDebugButton(Node& home, MainCanvas& root);
/// The touch marker for screen recordings, over everything on the root canvas; off until the panel turns it on.
void AddTouchMarker(Node& canvas);
/// The developer panel, "UI/DebugPop".
void RegisterDebugPanel();

}  // namespace ink::content
