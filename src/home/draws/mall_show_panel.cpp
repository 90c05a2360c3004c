#include "home/draws/mall_show_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/localization/localization_text.h"
#include "core/message_center.h"
#include "data/draws/pool_models.h"
#include "home/draws/card_draw_common.h"
#include "home/draws/card_flip.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

constexpr Vec2 kMiddleCentre{0.5F, 0.5F};
constexpr Vec2 kUpperLeft{0, 1};
constexpr int kTileColumns = 2;

}  // namespace

MallShowPanel& MallShowPanel::Open() {
  return Make<MallShowPanel>("UI/MallShowPanel", &MainCanvas::Instance()->GetNode());
}

void MallShowPanel::OnFirstFrame() {
  // Darker than a pop-up's, since the page fills the screen: the cards and their names stand out from the store or the
  // pass beneath.
  UIPopAnim::Show(*mask, *container, block.Get(), {}, UIPopAnim::kDarkMaskAlpha);
  closeBtn->onClick.Connect(this, &MallShowPanel::CloseClick);
}

void MallShowPanel::InitData(int mode) {
  if (mode == kCardPage) {
    cards.clear();
    for (const CardVO* card : PoolGem10Model::Instance().GetPoolGem10VoByRandom()) {
      if (card != nullptr) cards.push_back(*card);
    }
    ShowCard();
  } else if (mode == kItemPage) {
    ShowItem();
  }
}

void MallShowPanel::ShowCard() {
  AudioManager::Instance().PlaySoundEffect(kSound, 1, 0);
  cardBox->SetActive(true);
  cardTitle->SetActive(true);
  const auto slots = cardBox->Children();
  for (std::size_t i = 0; i < slots.size() && i < cards.size(); ++i) {
    Node& slot = *slots[i];
    const CardVO& card = cards[i];
    const auto fill = [this, &slot, &card] {
      slot.Require<Image>().sprite = atlas.Get(fmt::format("CardBG_{}", card.CardRarity));
      Node& picture = *slot.Children().front();
      picture.SetLocalScale(1);
      picture.Require<Image>().sprite = atlas.Get(card.IconName);
      if (Node* plate = slot.Find("namePlate")) {
        plate->SetLocalScale(1);
        auto& name = plate->Find("nameText")->Require<LocalizationText>();
        name.id = card.CardName;
        name.Refresh();
      }
    };
    // A pack's cards show their faces only once turned right over, where the single draw's shows as it turns.
    slot.Require<CardFlip>().Play({&slot, fill}, {}, CardFlip::FillAt::FarSide);
    SaveDrawnCard(card.CardId);
  }
}

void MallShowPanel::ShowItem() {
  itemBox->SetActive(true);
  adsIcon->SetActive(ads > 0);
  doublecoinIcon->SetActive(doubleCoin > 0);
  unkeIcon->SetActive(unke > 0);
  allcardIcon->SetActive(Allcard > 0);
  doublecoinText->text = fmt::format("X{}", doubleCoin);
  unkeText->text = fmt::format("X{}", unke);
  grounp->alignment = grounpCount == 1 ? kMiddleCentre : kUpperLeft;
  // The grid is as wide as its columns, so a lone tile takes a grid of one column to stand in the middle.
  const int shown = (ads > 0) + (doubleCoin > 0) + (unke > 0) + (Allcard > 0);
  grounp->columns = std::clamp(shown, 1, kTileColumns);
}

void MallShowPanel::CloseClick() {
  RefreshCardViews();
  MessageCenter::Instance().Send(MessageName::UpdateMall);
  GetNode().Destroy();
}

}  // namespace ink
