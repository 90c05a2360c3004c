#pragma once

#include <string>

namespace ink {
class Button;
class HomeUI;
class Node;
}  // namespace ink

namespace ink::content {

struct Place;

/// The crate pop-up, the ink, coin and gem offers, the video reward, the two bundles, the end of adverts and the
/// rate prompt, under their resource paths.
void RegisterOffers();

/// A crate slot of the home screen for crates of `type`, with its count, its time and its glow.
Button& AddCrateSlot(Node& crates, std::string name, const Place& place, int type);
/// The free-coin parachute, over the rest of the home screen.
void AddFreeCoin(Node& home, HomeUI& ui);

}  // namespace ink::content
