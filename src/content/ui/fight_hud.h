#pragma once

namespace ink {
class MainCanvas;
class Node;
}  // namespace ink

namespace ink::content {

/// The battle HUD with its deck buttons and ink gauge, under the root canvas.
void AddFightHud(Node& canvas, MainCanvas& root);
/// "UI/LeaderArrow".
void RegisterFightHud();

}  // namespace ink::content
