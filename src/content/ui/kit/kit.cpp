/*
 * Builds screen pieces as named child nodes, each made and placed by AddBox and then given its
 * components. The richer pieces stack on the simpler ones: a button is an icon button plus a
 * caption, and an icon button is a panel that takes touches. Siblings added later lie over earlier
 * ones, so the order of calls is also the order of layers.
 */
#include "content/ui/kit/kit.h"

#include <array>

#include "core/localization/localization_text.h"
#include "core/widgets/button_effect.h"
#include "platform/ui/mask.h"

namespace ink::content {
namespace {

// Indexed by Hue, so both lists must keep the same order: Hue::Blue is 2 and picks "button_blue".
constexpr std::array kButtonSprites{"button_amber", "button_green", "button_blue", "button_red", "button_grayS"};
constexpr float kSmallestText = 22;

}  // namespace

Image& AddPanel(Node& parent, std::string name, const Place& place, std::string_view sprite) {
  auto& image = AddBox(parent, std::move(name), place).Add<Image>();
  // "pill" loads "Atlas/Common/pill", while "Atlas/Offers/parachute" has a slash and loads as it
  // stands.
  const bool hasFolder = sprite.find('/') != std::string_view::npos;
  image.sprite = Sprite::Load((hasFolder ? "" : "Atlas/Common/") + std::string(sprite));
  return image;
}

Image& AddIcon(Node& parent, std::string name, const Place& place, std::string_view sprite) {
  Image& image = AddPanel(parent, std::move(name), place, sprite);
  image.fit = Image::Fit::KeepAspect;
  return image;
}

Image& AddCover(Node& parent, std::string name, Color color) {
  auto& image = AddBox(parent, std::move(name), Fill()).Add<Image>();
  image.color = color;
  image.raycastTarget = true;
  return image;
}

Image& AddBar(Node& parent, std::string name, const Place& place, Color color) {
  // The trough must come first, because its name is copied from `name` before the next line moves
  // it away.
  Node& trough = AddPanel(parent, name + "Back", place, "pill").GetNode();
  Image& bar = AddPanel(trough, std::move(name), Fill(5), "bar");
  bar.fill = Image::Fill::FromLeft;
  bar.color = color;
  return bar;
}

Text& AddLabel(Node& parent, std::string name, const Place& place, const LabelStyle& style) {
  auto& label = AddBox(parent, std::move(name), place).Add<Text>();
  label.fontSize = style.size;
  // A ratio to the label's own size, so the floor stays at 22 units: size 44 gives 0.5.
  label.minShrink = kSmallestText / style.size;
  label.color = style.color;
  label.alignment = style.alignment;
  label.wrap = style.wrap;
  label.outline = 0.085F;
  label.shadow = 0.07F;
  label.outlineColor = kInk;
  return label;
}

Text& AddCaption(Node& parent, std::string name, const Place& place, std::string key, const LabelStyle& style) {
  Text& label = AddLabel(parent, std::move(name), place, style);
  label.GetNode().Add<LocalizationText>().id = std::move(key);
  return label;
}

Button& AddIconButton(Node& parent, std::string name, const Place& place, std::string_view sprite) {
  Image& face = AddPanel(parent, std::move(name), place, sprite);
  face.raycastTarget = true;
  auto& button = face.GetNode().Add<Button>();
  face.GetNode().Add<ButtonEffect>();
  return button;
}

Button& AddButton(Node& parent, std::string name, const Place& place, Hue hue, std::string key) {
  Button& button = AddIconButton(parent, std::move(name), place, kButtonSprites.at(static_cast<std::size_t>(hue)));
  // The bottom margin is 12 larger than the top one, which lifts the text's middle by 6.
  AddCaption(button.GetNode(), "Text", Fill(18, 6, 18, 18), std::move(key), {.size = 36, .wrap = true});
  return button;
}

Toggle& AddSwitch(Node& row, std::string name, float fromRight) {
  // The clear cover takes the touches; it fills the row until Put cuts it to 176 by 96, a little
  // larger than the visible track.
  Image& area = AddCover(row, std::move(name), kClear);
  Node& node = Put(area.GetNode(), At(kRightSide, -fromRight, 0, 176, 96));
  AddPanel(node, "off", At(0, 0, 156, 64), "button_grayS");
  Toggle& toggle = node.Add<Toggle>();
  toggle.onMark = AddPanel(node, "on", At(0, 0, 156, 64), "button_green").GetNode();
  AddIcon(node, "Image", At(0, 2, 84, 84), "knob");
  AddBox(node, "TextOn", Fill());
  AddBox(node, "TextOff", Fill());
  node.Add<ButtonEffect>();
  return toggle;
}

GridLayout& AddGrid(Node& parent, std::string name, const Place& place, int columns, Vec2 cellSize, Vec2 spacing) {
  auto& grid = AddBox(parent, std::move(name), place).Add<GridLayout>();
  grid.columns = columns;
  grid.cellSize = cellSize;
  grid.spacing = spacing;
  return grid;
}

ScrollView& AddScrollView(Node& parent, std::string name, const Place& place, float spacing) {
  Node& view = AddBox(parent, std::move(name), place);
  view.Add<Empty4Raycast>();
  view.Add<RectMask>();
  // Anchored along the view's top edge, the list takes the view's width, and its top pivot makes
  // it grow downward.
  Node& list = AddBox(view, "Content", {.anchorMin = kTopLeft, .anchorMax = kTopRight});
  list.GetRect().SetPivot(kTop);
  auto& column = list.Add<StackLayout>();
  column.spacing = Vec2(spacing);
  column.fitHeight = true;
  auto& scroll = view.Add<ScrollView>();
  scroll.content = list;
  return scroll;
}

Node& AddPopupPage(Node& root, PopupBase& popup, float maskAlpha) {
  popup.mask = AddCover(root, "mask", kBlack.WithAlpha(maskAlpha));
  Node& page = AddBox(root, "container", Fill());
  popup.container = page;
  popup.block = AddBox(root, "block", Fill()).Add<Empty4Raycast>();
  // Added last, the block covers the page, so it starts inactive to let touches through.
  popup.block->SetActive(false);
  return page;
}

PopupFrame AddPopup(PopupBase& popup, Vec2 size, std::string titleKey, std::string closeName) {
  Node& root = Put(popup.GetNode(), Fill());
  // Only the container shrinks to `size`; the mask and the block still fill the screen.
  Put(AddPopupPage(root, popup), At(0, 0, size.x, size.y));

  Node& panel = AddPanel(*popup.container, "Image", Fill()).GetNode();
  Node& ribbon = AddPanel(panel, "ribbon", At(kTop, 0, -6, size.x - 140, 108), "ribbon").GetNode();
  // Braces evaluate left to right, so the close button is added after the title's ribbon and lies
  // over it.
  return {panel, AddCaption(ribbon, "txtTitle", Fill(62, 8, 62, 30), std::move(titleKey), {.size = 42}),
          AddIconButton(panel, std::move(closeName), At(kTopRight, -18, -16, 88, 88), "close")};
}

void BuildHealthBar(Node& root, Vec2 size, Color fill) {
  // The fill's inset and the label's size grow with the bar.
  const float inset = size.y / 7.5F;
  Put(root, At(0, 0, size.x, size.y));
  AddPanel(root, "back", Fill(), "pill");
  Image& bar = AddPanel(root, "fill", Fill(inset), "bar");
  bar.fill = Image::Fill::FromLeft;
  bar.color = fill;
  // A bar 30 high would give 18, so it is raised to 22, which keeps the label's shrink ratio at 1
  // or less.
  AddLabel(root, "hp", Fill(), {.size = std::max(22.F, size.y * 0.6F)});
}

}  // namespace ink::content
