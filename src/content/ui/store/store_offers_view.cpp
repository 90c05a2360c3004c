// The store page's four timed card offers.
#include <string>

#include "content/ui/store/store_parts.h"
#include "content/ui/store/store_sections.h"
#include "content/ui/store/store_values.h"
#include "store/mall/store_ui.h"
#include "store/mall/zo_card_box_com.h"

namespace ink::content::store {
namespace {

constexpr Vec2 kOffer{172, 390};
constexpr float kOfferGap = (kPageWidth - 4 * kOffer.x) / 3;
constexpr float kRowTop = -190;
constexpr Color kCover = Color::Hex(0x0b1222, 0.82F);
/// Between the name and the card or the button.
constexpr float kNameGap = 2;
/// The gem or the video, and the label's start just past it, in from the button's left.
constexpr float kPriceIcon = 30;
constexpr float kPriceIconAt = 6 + kPriceIcon / 2;
constexpr float kLabelAt = 6 + kPriceIcon + 2;

Node& AddOffer(Node& row, int rarity, Ref<Button>& button) {
  const std::string suffix = std::to_string(rarity);
  const float x = -kPageWidth / 2 + kOffer.x / 2 + (kOffer.x + kOfferGap) * static_cast<float>(rarity);
  Node& box = AddPanel(row, "r" + suffix + "CardBox", At(x, 0, kOffer.x, kOffer.y), "well").GetNode();
  auto& offer = box.Add<ZoCardBoxCom>();
  offer.bg = AddPanel(box, "bg", At(kTop, 0, -118, 150, 220), "Atlas/Cards/ColorBG_" + suffix);
  offer.icon = AddIcon(box, "icon", At(kTop, 0, -116, 130, 188), "Texture/NullIcon");
  PriceButton price =
      AddPriceButton(box, "r" + suffix + "CardBtn", At(kBottom, 0, 48, 164, 88), Hue::Amber, "gem", "priceTxt");
  // The name has the room between the card and the button, whatever their sizes: two words go on two lines, one long
  // word shrinks.
  const float cardBottom = -offer.bg->GetNode().GetRect().OffsetMin().y;
  const float buttonTop = price.button.GetNode().GetRect().OffsetMax().y;
  offer.nameTxt =
      AddLabel(box, "nameTxt", Fill(0, cardBottom + kNameGap, 0, buttonTop + kNameGap), {.size = 26, .wrap = true});
  // The gem or the video stands inside the button, beside its number.
  Put(*price.icon, At(kLeftSide, kPriceIconAt, 3, kPriceIcon, kPriceIcon));
  Put(price.label.GetNode(), Fill(kLabelAt, 6, 2, 16));
  offer.priceTxt = price.label;
  offer.diaIcon = *price.icon;
  // The offer that a video pays for wears the video buttons' blue, under the label, with the video in the gem's place.
  Node& video = AddPanel(price.button.GetNode(), "videoIcon", Fill(), "button_blue").GetNode();
  video.MoveFirst();
  AddIcon(video, "video", At(kLeftSide, kPriceIconAt, 3, kPriceIcon, kPriceIcon * 52 / 64), "video");
  offer.videoIcon = video;
  button = price.button;
  return box;
}

}  // namespace

void BuildOffers(Node& column, StoreUI& page) {
  Node& section = AddSection(column, "offers", kOffersHeight);
  AddHeading(section, "offersTitle", "ui_mallpage_offers_title");

  Node& clock = AddPanel(section, "refreshBar", At(kTop, -90, -130, 510, 58), "pill").GetNode();
  AddIcon(clock, "clock", At(kLeftSide, 30, 0, 44, 44), "Atlas/Store/clock");
  page.cardRefreshTime = AddLabel(clock, "cardRefreshTime", Fill(60, 4, 14, 8), {.size = 26, .color = kMuted});
  PriceButton refresh =
      AddPriceButton(section, "cardRefreshBtn", At(kTopRight, -90, -130, 176, 88), Hue::Blue, "video", "refreshText");
  refresh.label.GetNode().Add<LocalizationText>().id = "ui_mallpage_refresh";
  refresh.label.fontSize = 28;
  page.cardRefreshBtn = refresh.button;

  Node& row = AddBox(section, "offerRow", At(kTop, 0, kRowTop - kOffer.y / 2, kPageWidth, kOffer.y));
  page.r0CardBox = AddOffer(row, 0, page.r0CardBtn);
  page.r1CardBox = AddOffer(row, 1, page.r1CardBtn);
  page.r2CardBox = AddOffer(row, 2, page.r2CardBtn);
  page.r3CardBox = AddOffer(row, 3, page.r3CardBtn);
  page.r0DiaCount = kCommonOffer;
  page.r1DiaCount = kRareOffer;
  page.r2DiaCount = kEpicOffer;
  page.r3DiaCount = kLegendaryOffer;
  page.videoCardIndex = kFirstVideoOffer;
  page.cardAltsa.folder = "Atlas/Cards";

  // Below the level of the offers, a cover over them tells when they open.
  Image& cover = AddPanel(row, "cardMask", Fill(-6), "well");
  cover.color = kCover;
  cover.raycastTarget = true;
  page.cardMask = cover.GetNode();
  AddIcon(cover.GetNode(), "lock", At(0, 40, 90, 106), "lock");
  AddCaption(cover.GetNode(), "lockText", At(0, -60, 560, 60), "ui_mallpage_offers_locked", {.size = 32});
}

}  // namespace ink::content::store
