// The pieces from which screens are written. Each takes its parent, its name and its place, and answers the component
// that a screen's field would hold. A sprite's name without a folder is one of "Atlas/Common".
#pragma once

#include <string>
#include <string_view>

#include "content/ui/kit/place.h"
#include "content/ui/kit/theme.h"
#include "core/widgets/ui_pop_anim.h"
#include "platform/ui/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace ink::content {

/// A sprite stretched over its place: "panel", "well", "pill", "ribbon".
Image& AddPanel(Node& parent, std::string name, const Place& place, std::string_view sprite = "panel");
/// A sprite that keeps its shape.
Image& AddIcon(Node& parent, std::string name, const Place& place, std::string_view sprite);
/// A plain colour over the whole parent, which stops the pointer.
Image& AddCover(Node& parent, std::string name, Color color);
/// A trough called `name` + "Back"; answers the fill inside it.
Image& AddBar(Node& parent, std::string name, const Place& place, Color color = kAmber);

/// Makes `root` the bar over a wounded unit, of that size: a trough, its fill and the hit points, in that order, as
/// the unit's facade expects them.
void BuildHealthBar(Node& root, Vec2 size, Color fill);

struct LabelStyle {
  float size = 30;
  Color color = kCream;
  Vec2 alignment = Text::kCenter;
  bool wrap = false;
};
/// A label for code to fill.
Text& AddLabel(Node& parent, std::string name, const Place& place, const LabelStyle& style = {});
/// A label that shows a localisation key's text and follows the language.
Text& AddCaption(Node& parent, std::string name, const Place& place, std::string key, const LabelStyle& style = {});

/// A sprite that clicks.
Button& AddIconButton(Node& parent, std::string name, const Place& place, std::string_view sprite);
/// A button with a child "Text" that shows the key's text; with an empty key, code fills it.
Button& AddButton(Node& parent, std::string name, const Place& place, Hue hue, std::string key);

/// A switch at the right of a row, `fromRight` units in: a grey track, a green one shown while on, the knob "Image"
/// (in the middle; whoever owns the switch slides it) and the empty captions "TextOn" and "TextOff".
Toggle& AddSwitch(Node& row, std::string name, float fromRight);

GridLayout& AddGrid(Node& parent, std::string name, const Place& place, int columns, Vec2 cellSize, Vec2 spacing);
/// A vertical list whose content is a column that grows with its children.
ScrollView& AddScrollView(Node& parent, std::string name, const Place& place, float spacing);

/// What AddPopup made.
struct PopupFrame {
  Node& panel;
  Text& title;
  Button& close;
};
/// Lays a pop-up over the whole screen: its dimming mask, which starts at `maskAlpha`, a container as large for its
/// page, and the block that holds touches while it moves. Sets them on the component, and gives the container.
Node& AddPopupPage(Node& root, PopupBase& popup, float maskAlpha = UIPopAnim::kMaskAlpha);
/// Makes a pop-up of the component's node, and sets the component's mask, container and block.
PopupFrame AddPopup(PopupBase& popup, Vec2 size, std::string titleKey, std::string closeName = "CloseBtn");

}  // namespace ink::content
