#include "store/mall/mall_boxes.h"

#include "core/localization/localization_control.h"
#include "data/save/game_data.h"
#include "platform/scene/rect.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "store/goods/gem_pack.h"

namespace ink {
namespace {

/// The commander pack is sold from this level on.
constexpr int kCommanderPackAfter = 10;

void SetHeight(Node& node, int height) {
  Rect& rect = node.GetRect();
  rect.SetSize({rect.Size().x, static_cast<float>(height)});
}

/// Shows a row or hides it, counting it hidden.
void ShowRow(Node& row, bool shown, int& hidden) {
  row.SetActive(shown);
  if (!shown) ++hidden;
}

}  // namespace

void MallPackBox::InitBox(int contheight) {
  const PluginManager& plugins = PluginManager::Instance();
  ZOManager& ads = ZOManager::Instance();
  const LocalizationControl& texts = LocalizationControl::Instance();
  count = 0;
  ShowRow(*beginPack, !plugins.HasPurchased(ZoVideoStr::skin_mfzs) && ads.IsADReady(ZoVideoStr::skin_mfzs), count);
  const bool ink = !plugins.HasPurchased(ZoVideoStr::item_mfzs) && ads.IsADReady(ZoVideoStr::item_mfzs);
  ShowRow(*inkPack, ink, count);
  ShowRow(*commanderPack,
          !plugins.HasPurchased(ZoVideoStr::add_energy_mfzs) && ads.IsADReady(ZoVideoStr::add_energy_mfzs) &&
              GameData::CurrentLevel() > kCommanderPackAfter,
          count);

  // Once bought, or without its video, the ultimate pack shows the form that gives only the cards.
  const bool full = !plugins.HasPurchased(ZoVideoStr::pass_mfzs) && ads.IsADReady(ZoVideoStr::pass_mfzs);
  packTitle->text = texts.GetString(full ? "ui_store_ultimatepack_title" : "ui_store_ultimatecardpack_title");
  ultimatePack->SetActive(full);
  ultimatePackText->SetActive(!full);

  // The coin card and the nuke pack share a row, which goes when both do.
  const bool coins = ads.IsADReady(ZoVideoStr::gold_mfzs);
  const bool nukes = ads.IsADReady(ZoVideoStr::box_mfzs);
  coinCard->SetActive(coins);
  nukePack->SetActive(nukes);
  ShowRow(*coinCard->Parent(), coins || nukes, count);

  const bool kept = coins || nukes || ink;
  GetNode().SetActive(kept);
  // A hidden section takes every row with it, those still shown among them.
  SetHeight(*content, kept ? contheight - kRowHeight * count : contheight - kRowHeight * kRows - kFrameHeight);
  SetHeight(GetNode(), fullHeight - kRowHeight * count);
  SetHeight(*groupBox, groupHeight - kRowHeight * count);
}

void MallCardBox::InitBox() { freeCard->SetActive(ZOManager::Instance().IsADReady(ZoVideoStr::gift_mfzs)); }

void MallCoinBox::InitBox() { freeCoin->SetActive(ZOManager::Instance().IsADReady(ZoVideoStr::gold_mfzs)); }

void MallDaimondBox::InitBox(int contheight) {
  const bool shown = ZOManager::Instance().IsADReady(ZoVideoStr::shop_mfzs) || GemPack::NextIsGift();
  freeDiamond->SetActive(shown);
  GetNode().SetActive(shown);
  if (!shown) SetHeight(*content, contheight - kHeight);
}

}  // namespace ink
