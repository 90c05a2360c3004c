#pragma once

namespace ink {
class MainCanvas;
class Node;
}  // namespace ink

namespace ink::content {

/// The home screen with its level strip, under the root canvas.
void AddHomeScreen(Node& canvas, MainCanvas& root);
/// The icons that fly to the home screen's top bar: "Effect/gold", "Effect/diam" and "Effect/treasure".
void RegisterHomeScreen();

}  // namespace ink::content
