/*
 * Builds the store page's repeated pieces from the kit's panels, labels, icons and buttons. Each
 * Add function hangs new nodes under the parent it is given and answers references to the parts
 * that its caller goes on to fill, move or wire up. Places name a piece's middle, so one hung from
 * an edge sits half its size in from it. Nothing is kept between calls.
 */
#include "content/ui/store/store_parts.h"

#include "core/widgets/button_effect.h"
#include "platform/scene/rect.h"

namespace ink::content::store {
namespace {

constexpr float kIconSize = 46;
/// The "i" of a tip is navy and blue, as red is kept for dots and closing.
constexpr const char* kTipFace = "Atlas/Store/tip";

// A hue without a case here falls back to the grey face.
const char* ButtonSprite(Hue hue) {
  switch (hue) {
    case Hue::Amber:
      return "button_amber";
    case Hue::Green:
      return "button_green";
    case Hue::Blue:
      return "button_blue";
    case Hue::Red:
      return "button_red";
    default:
      return "button_grayS";
  }
}

}  // namespace

Node& AddSection(Node& column, std::string name, float height) {
  // Hung from the column's top, as the page's places are measured from there.
  return AddBox(column, std::move(name), At(kTop, 0, -height / 2, kPageWidth, height));
}

Text& AddHeading(Node& section, std::string name, const std::string& key) {
  Node& ribbon = AddPanel(section, name + "Ribbon", At(kTop, 0, -kHeadingHeight / 2, 460, 96), "ribbon").GetNode();
  // Without a key the label is a plain one, with no localized words, for the caller to fill.
  if (key.empty()) return AddLabel(ribbon, std::move(name), Fill(70, 8, 70, 30), {.size = 38});
  return AddCaption(ribbon, std::move(name), Fill(70, 8, 70, 30), key, {.size = 38});
}

Node& AddTile(Node& parent, std::string name, const Place& place) {
  return AddPanel(parent, std::move(name), place, "panel").GetNode();
}

Image& AddPicture(Node& tile, std::string name, const Place& place, const std::string& picture) {
  return AddIcon(tile, std::move(name), place, kStoreAtlas + picture);
}

PriceButton AddPriceButton(Node& parent, std::string name, const Place& place, Hue hue, const char* icon,
                           std::string labelName) {
  Button& button = AddIconButton(parent, std::move(name), place, ButtonSprite(hue));
  Node& node = button.GetNode();
  // Null is tested before the first character is read. Null and "" both mean no icon, and the
  // answered icon is then null, so callers must know which they asked for before using it.
  const bool hasIcon = icon != nullptr && *icon != '\0';
  Node* iconNode = nullptr;
  // The icon's name is built here, before labelName is moved into the label.
  if (hasIcon)
    iconNode = &AddIcon(node, labelName + "Icon", At(kLeftSide, 34, 3, kIconSize, kIconSize), icon).GetNode();
  // The label takes what the icon leaves, so that a long word such as a language's "free" keeps its size.
  Text& label = AddLabel(node, std::move(labelName), Fill(hasIcon ? 52 : 14, 6, 6, 16), {.size = 34});
  return {button, label, iconNode};
}

Text& AddAmount(Node& parent, std::string name, const Place& place, const char* icon) {
  Node& row = AddBox(parent, name + "Row", place);
  // The row's height sets everything else, so the place needs a fixed one: at 40 the icon is 40
  // square, the label starts at 46 and its font is 28.8.
  const float size = place.sizeDelta.y;
  AddIcon(row, name + "Icon", At(kLeftSide, size / 2, 0, size, size), icon);
  return AddLabel(row, std::move(name), Fill(size + 6, 0, 0, 0),
                  {.size = size * 0.72F, .color = kGold, .alignment = Text::kLeft});
}

Node& AddBonusBadge(Node& tile, std::string name, const Place& place, Text** label) {
  Node& badge = AddPanel(tile, name, place, "badge_red").GetNode();
  Text& text = AddLabel(badge, name + "Text", Fill(8, 2, 8, 6), {.size = 24});
  // A caller that asks for the label writes the words itself; otherwise the badge reads "x2".
  if (label != nullptr) {
    *label = &text;
  } else {
    text.text = "x2";
  }
  return badge;
}

Tip AddTip(Node& tile, std::string buttonName, std::string panelName, const std::string& titleKey, Vec2 corner) {
  // Steps inward from either side, while the -40 below always steps down, so only top corners fit.
  // The 88 square reaches 44 from its middle, 4 past the tile's edges.
  const float x = corner.x > 0.5F ? -40 : 40;
  // A small badge, with the room of a finger around it.
  Image& area = AddCover(tile, std::move(buttonName), kClear);
  Put(area.GetNode(), At(corner, x, -40, 88, 88));
  Image& badge = AddIcon(area.GetNode(), "badge", At(0, 0, 64, 64), kTipFace);
  AddLabel(badge.GetNode(), "i", Fill(4, 2, 4, 6), {.size = 34}).text = "i";
  area.GetNode().Add<ButtonEffect>();
  Button& button = area.GetNode().Add<Button>();
  Node& panel = AddPanel(tile, std::move(panelName), Fill(6), "well").GetNode();
  AddCaption(panel, "title", At(kTop, 0, -34, 300, 44), titleKey, {.size = 30, .color = kGold});
  // Starts closed; no click is connected here, so opening it is left to the caller.
  panel.SetActive(false);
  return {button, panel};
}

}  // namespace ink::content::store
