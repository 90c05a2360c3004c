#pragma once

namespace ink {
class MainCanvas;
class Node;
}  // namespace ink

namespace ink::content {

/// The invisible spot of the home screen that opens the developer panel of a test build when tapped quickly.
void AddDebugButton(Node& home, MainCanvas& root);
/// The developer panel, "UI/DebugPop".
void RegisterDebugPanel();

}  // namespace ink::content
