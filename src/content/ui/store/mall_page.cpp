/*
 * Builds the store page under a StoreUI component, whose fields the builders fill with the nodes,
 * labels and buttons they make. The backdrop comes first, then a scrolling column of sections, and
 * the top bar last, so that it lies over both. The column has to be stored in the page before the
 * sections are built, because the bundles and the gem pouch copy it from there. The order of the
 * section calls is their order down the page.
 */
#include "content/ui/store/mall_page.h"

#include "content/ui/kit/kit.h"
#include "content/ui/store/store_parts.h"
#include "content/ui/store/store_sections.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/gradient.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "store/mall/store_ui.h"

namespace ink::content {
namespace {

using store::kSectionGap;

constexpr Color kBackdrop = Color::Hex(0x16223d);
/// Darkens the backdrop towards the bottom of the page.
constexpr Color kShadeTop = Color::Hex(0x1a2a4d, 0);
constexpr Color kShadeBottom = Color::Hex(0x0b1222, 0.55F);
// Also the scroll view's top inset, so that the sections begin right under the bar.
constexpr float kBarHeight = 150;
constexpr float kNotchMask = 80;

/// A balance in the top bar, with the node that reward icons fly to.
Text& AddBalance(Node& bar, const char* name, const Place& place, const char* icon, Ref<Node>& target) {
  // The icon reaches from -5 to 65 across the pill, and the label's left inset of 72 keeps the
  // figures clear of it.
  Node& pill = AddPanel(bar, name, place, "pill").GetNode();
  Image& mark = AddIcon(pill, std::string(name) + "Icon", At(kLeftSide, 30, 2, 70, 70), icon);
  target = mark.GetNode();
  return AddLabel(pill, std::string(name) + "Text", Fill(72, 4, 22, 8), {.size = 36});
}

void BuildTopBar(Node& root, StoreUI& page) {
  Image& mask = AddPanel(root, "toPmask", At(kTop, 0, -kNotchMask / 2, 750, kNotchMask), "Atlas/Store/top_bar");
  page.toPmask = mask.GetNode();
  // With the pivot on the top edge and no offset the mask stays where it was, but a later change
  // of its height moves only its bottom edge.
  mask.GetNode().GetRect().SetPivot(kTop);
  mask.GetNode().GetRect().SetAnchoredPosition({0, 0});

  Node& bar = AddPanel(root, "topBox", At(kTop, 0, -kBarHeight / 2, 750, kBarHeight), "Atlas/Store/top_bar").GetNode();
  page.topBox = bar;
  // The coin pill spans 25 to 275 and the gem pill 305 to 535, which leaves the right end of the
  // bar to the close button.
  page.coinCountText = AddBalance(bar, "coin", At(kLeftSide, 150, -8, 250, 76), "goldcoin", page.coinTrans);
  page.diamCountText = AddBalance(bar, "diam", At(kLeftSide, 420, -8, 230, 76), "gem", page.gemTrans);
  page.CloseBtn = AddIconButton(bar, "CloseBtn", At(kRightSide, -64, -8, 96, 96), "close");
}

}  // namespace

void BuildMallPage(Node& root) {
  Put(root, Fill());
  auto& page = root.Add<StoreUI>();
  page.atlas.folder = "Atlas/Common";
  page.BG = AddCover(root, "BG", kBackdrop).GetNode();
  AddBox(root, "pattern", Fill()).Add<Gradient>().stops = {{0, kShadeTop}, {1, kShadeBottom}};

  ScrollView& scroll = AddScrollView(root, "scroll", Fill(0, kBarHeight, 0, 0), kSectionGap);
  page.scroll = scroll;
  Node& column = *scroll.content;
  // Both fields refer to the same column, so a change made through one shows through the other.
  page.Cont = column;
  page.conent = column;
  auto& stack = column.Require<StackLayout>();
  // The sections keep the content as tall as they are, as what is bought or ready comes and goes.
  stack.fitHeight = false;
  page.vlg = stack;
  // With fitHeight off, the column needs a height from the start. This one leaves out the banner,
  // and the width stays as the scroll view made it.
  column.GetRect().SetSize({column.GetRect().Size().x, static_cast<float>(StoreUI::kHeightWithoutBanner)});

  page.Em = AddBox(column, "Em", At(kTop, 0, 0, 750, 0));
  store::BuildOffers(column, page);
  store::BuildBundles(column, page);
  store::BuildCardPacks(column, page);
  store::BuildGemPacks(column, page);
  store::BuildCoinPacks(column, page);
  page.BannerOBJ = AddBox(column, "BannerOBJ", At(kTop, 0, -store::kBannerHeight / 2, 750, store::kBannerHeight));

  BuildTopBar(root, page);
}

void RegisterMallPage() { Template::Register("UI/MallPage", BuildMallPage); }

}  // namespace ink::content
