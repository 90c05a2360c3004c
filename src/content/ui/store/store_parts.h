// The pieces that the store page's sections are made of.
#pragma once

#include <string>

#include "content/ui/kit/kit.h"
#include "core/localization/localization_text.h"

namespace ink::content::store {

inline constexpr float kPageWidth = 702;
inline constexpr float kHeadingHeight = 90;
inline constexpr Color kGold = Color::Hex(0xffd23f);
inline constexpr Color kMuted = Color::Hex(0xb9c6e4);
inline constexpr const char* kStoreAtlas = "Atlas/Store/";

/// A section of the page's column, of a fixed height.
Node& AddSection(Node& column, std::string name, float height);
/// A section's ribbon at its top, with a key's words; answers the label.
Text& AddHeading(Node& section, std::string name, const std::string& key);

/// A tile of a pack: a panel with the pack's own picture, from the store's atlas.
Node& AddTile(Node& parent, std::string name, const Place& place);
Image& AddPicture(Node& tile, std::string name, const Place& place, const std::string& picture);

/// A price button: its icon (none when empty) at the left and the label beside it, for code to fill.
struct PriceButton {
  Button& button;
  Text& label;
  Node* icon;
};
PriceButton AddPriceButton(Node& parent, std::string name, const Place& place, Hue hue, const char* icon,
                           std::string labelName);

/// An icon and its amount on one line, for code to fill.
Text& AddAmount(Node& parent, std::string name, const Place& place, const char* icon);

/// A corner ribbon telling of the first purchase's bonus; answers the badge and its label.
Node& AddBonusBadge(Node& tile, std::string name, const Place& place, Text** label = nullptr);

/// A round "i" button in a tile's corner, and the panel it opens over the tile.
struct Tip {
  Button& button;
  Node& panel;
};
Tip AddTip(Node& tile, std::string buttonName, std::string panelName, const std::string& titleKey,
           Vec2 corner = kTopLeft);

}  // namespace ink::content::store
