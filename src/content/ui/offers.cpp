/*
 * Builds the node trees of the offer, reward, bundle and rating pop-ups and registers each builder
 * under the path that its pop class holds. A builder adds the pop component to the given root
 * first, then the frame, then the contents, and hands the parts that the pop works with to its
 * fields; the rating prompt has its buttons connected to its handlers on the spot instead. Small
 * helpers make the pieces that recur: rays, a bobbing prize, the video marks, a pack card and its
 * price. Amounts for sale come from the store's constants, and nothing is kept here between
 * builds.
 */
#include "content/ui/offers.h"

#include <string>

#include "content/ui/kit/kit.h"
#include "content/ui/store/store_values.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_clip.h"
#include "sdk/zo_push_item_limit.h"
#include "store/goods/video_for_gems.h"
#include "store/offers/begin_pack_pop.h"
#include "store/offers/box_open_pop.h"
#include "store/offers/commander_pack_pop.h"
#include "store/offers/cur_add_coin.h"
#include "store/offers/cur_add_diam.h"
#include "store/offers/ink_pop.h"
#include "store/offers/no_ads_pop.h"
#include "store/offers/rateus_pop.h"
#include "store/offers/video_for_diam_pop.h"

namespace ink::content {
namespace {

constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kSky = Color::Hex(0x7cc8ff);
constexpr float kRaysTurn = 24;  ///< seconds for a full turn of the rays behind a prize

// The offers sell the store's own goods, at the store's prices.
using store::kBeginnerCoins;
using store::kBeginnerGems;
using store::kCommanderCoins;
using store::kCommanderGems;
using store::kLargeCoins;
using store::kMiddleCoins;
using store::kMiddleCoinsCost;
using store::kPouchGems;

/// Slowly turning rays behind a prize.
void AddRays(Node& parent, const Place& place) {
  Node& rays = AddIcon(parent, "rays", place, "victory_rays").GetNode();
  // The keys pair a time with an angle: 0 to -360 in 24 seconds, 15 degrees a second on average.
  // Both ends show the same pose, so a repeat has no visible jump; another end angle has to stay a
  // multiple of 360 for that.
  rays.Add<UiClip>().Animate(rays, UiClip::Property::Turn, {{0, 0}, {kRaysTurn, -360}}, false);
}

/// A prize that bobs gently.
Image& AddBobbing(Node& parent, std::string name, const Place& place, std::string_view sprite) {
  Image& icon = AddIcon(parent, std::move(name), place, sprite);
  // The scale swells from 1 to 1.06 at 0.8 seconds and is back at 1 after 1.6, so the ends join
  // without a jump. As the clip drives the icon's own scale, a prize gets its size through
  // `place`, not through its node's scale.
  icon.GetNode().Add<UiClip>().Animate(icon.GetNode(), UiClip::Property::Scale, {{0, 1}, {0.8F, 1.06F}, {1.6F, 1}});
  return icon;
}

/// The five video marks, what they are worth and the line that says so, in a well at the panel's foot.
void AddVideoMarks(Node& panel, OfferPop& pop, float y) {
  // Takes the pop as its base class, whose diamCountBox and diamCount are filled here, so that
  // pops of different classes share one well. `y` is measured from the panel's bottom and lets a
  // caller keep room for a button underneath.
  Node& well = AddPanel(panel, "videoMarks", At(kBottom, 0, y, 560, 150), "well").GetNode();
  AddCaption(well, "marksTip", At(kTop, 0, -30, 520, 40), "ui_pop_videoforgems_tip", {.size = 26, .color = kSky});
  Node& row = AddBox(well, "diamCountBox", At(kLeftSide, 196, -22, 340, 64));
  for (int i = 0; i < VideoForGems::kVideos; ++i) {
    // Steps of 68 leave 8 between marks of 60: the first sits at 34, the fifth at 34 + 68 * 4 =
    // 306. Five steps make up the row's whole width of 340, so a larger kVideos needs a wider row.
    Node& mark = AddIcon(row, "mark" + std::to_string(i), At(kLeftSide, 34 + 68 * static_cast<float>(i), 0, 60, 60),
                         "Atlas/Offers/mark_empty")
                     .GetNode();
    // The full mark is a child laid over its empty one: hiding it uncovers the empty mark, and the
    // pair keeps its place in the row.
    AddIcon(mark, "full", Fill(), "Atlas/Offers/mark_full");
  }
  // The row holds nothing but the marks, so a mark's index among the children equals its `i`.
  // Anything else put in this box would upset that; the gem and the count therefore go into the
  // well.
  pop.diamCountBox = row;
  AddIcon(well, "gem", At(kRightSide, -150, -22, 60, 60), "gem");
  pop.diamCount = AddLabel(well, "diamCount", At(kRightSide, -70, -20, 100, 50),
                           {.size = 34, .color = kGold, .alignment = Text::kLeft});
}

/// A red corner badge that says the first purchase pays twice.
Node& AddFirstBonus(Node& parent, std::string name) {
  Node& badge = AddPanel(parent, std::move(name), At(kTopLeft, 66, -4, 150, 52), "badge_red").GetNode();
  // Tilts the whole badge by 8 degrees; the caption is its child and turns with it. The node is
  // returned so that a pop can show or hide the badge together with its words.
  badge.SetLocalAngles({0, 0, 8});
  AddCaption(badge, "Text", Fill(10, 3, 10, 9), "ui_pop_firstdouble", {.size = 26});
  return badge;
}

/// A pack to buy: its picture and amount on a card; the card is the button, with its price on a face at its foot.
struct PackCard {
  // References into the node tree, which owns the parts. The struct serves to pass them from
  // AddPackCard to a builder, which copies them into the pop's fields; it must not outlive the
  // card's nodes.
  Button& button;
  Text& amount;
  Node& face;
};
PackCard AddPackCard(Node& parent, std::string name, const Place& place, std::string_view picture,
                     std::string_view currency, Hue hue) {
  // The button's node is the card itself, and everything below hangs under it, so hiding or fading
  // that node takes the picture, the amount and the price face along.
  Button& button = AddIconButton(parent, std::move(name), place, "well");
  Node& card = button.GetNode();
  AddBobbing(card, "picture", At(kTop, 0, -104, 190, 146), picture);
  Node& amountRow = AddBox(card, "amountRow", At(kTop, 0, -214, 196, 56));
  AddIcon(amountRow, "currency", At(kLeftSide, 24, 0, 48, 48), currency);
  Text& amount =
      AddLabel(amountRow, "amount", Fill(58, 0, 0, 4), {.size = 44, .color = kGold, .alignment = Text::kLeft});
  // Blue is the one hue tested for: any other value gives the green face. The face is a plain
  // panel without a price; the caller adds one, through AddPrice or by hand when it needs the icon
  // too.
  Node& face =
      AddPanel(card, "face", At(kBottom, 0, 54, 230, 84), hue == Hue::Blue ? "button_blue" : "button_green").GetNode();
  return {button, amount, face};
}

/// The price on a pack's face: an icon, then its text.
Text& AddPrice(Node& face, std::string name, std::string_view icon) {
  // The icon takes the left end of the face, and the text's left inset of 80 keeps the two apart.
  // Only the text is returned, so a pop that has to switch the icon needs to build the pair
  // itself, as BuildCurAddDiam does.
  AddIcon(face, "priceIcon", At(kLeftSide, 46, 4, 58, 52), icon);
  return AddLabel(face, std::move(name), Fill(80, 10, 14, 20), {.size = 38});
}

/// A pop-up's frame, held off the cross-promotion slot while it shows.
PopupFrame AddOfferFrame(PopupBase& pop, Vec2 size, std::string title, std::string close = "closeBtn") {
  // The component goes on the pop's own node, so it lives and goes with the pop-up. The no-ads and
  // rating pop-ups call AddPopup directly and so do without it. `close` is the name given to the
  // close button's node, which differs in case between pops.
  pop.GetNode().Add<ZoPushItemLimit>();
  return AddPopup(pop, size, std::move(title), std::move(close));
}

void BuildBoxOpen(Node& root) {
  auto& pop = root.Add<BoxOpenPop>();
  const PopupFrame frame = AddOfferFrame(pop, {620, 820}, "ui_pop_supplycrate_title", "CloseBtn");
  Node& panel = frame.panel;
  pop.CloseBtn = frame.close;
  // The same folder that the Icon's first sprite below comes from; the two have to change
  // together.
  pop.atlas = {"Atlas/Crates"};

  AddRays(panel, At(kTop, 0, -300, 560, 560));
  pop.Icon = AddBobbing(panel, "Icon", At(kTop, 0, -290, 300, 275), "Atlas/Crates/supply crate");
  Node& tips = AddPanel(panel, "tipsIcon", At(kTop, 0, -470, 360, 64), "ribbon_blue").GetNode();
  AddCaption(tips, "Text", Fill(40, 6, 40, 18), "ui_pop_supplycrate_three", {.size = 30});
  pop.tipsIcon = tips;

  // The words before the time end a little short of it, whatever their length.
  Node& timer = AddPanel(panel, "timeIcon", At(kBottom, 0, 256, 420, 66), "pill").GetNode();
  pop.timeIcon = timer;
  AddIcon(timer, "clock", At(kLeftSide, 40, 2, 52, 52), "Atlas/Offers/clock");
  // The text box ends 224 short of the pill's right edge, which is 14 left of the pill's middle,
  // and the words are aligned to that end. The time's box, 190 wide around +100, begins 5 right of
  // the middle, so 19 lie between them for a text of any length that fits.
  AddCaption(timer, "waitText", Fill(72, 6, 224, 10), "ui_pop_supplycrate_wait",
             {.size = 26, .color = kSky, .alignment = Text::kRight});
  // A child of the panel, not of the pill: hiding timeIcon alone leaves the time on screen, so
  // both fields have to be switched. Being added after the pill, it is drawn over it.
  pop.timeText = AddLabel(panel, "timeText", At(kBottom, 100, 256, 190, 56), {.size = 36, .color = kAmber});

  // While it is locked: gems, and a video beside them when one is ready; once ready: the open button.
  Node& row = AddBox(panel, "buttons", At(kBottom, 0, 118, 560, 120));
  // The layout places the two buttons, hence their zero positions. Together they take 250 + 28 +
  // 250 = 528 of the row's 560; the centred alignment puts a lone gem button in the middle when
  // the video button is hidden.
  auto& stack = row.Add<StackLayout>();
  stack.horizontal = true;
  stack.spacing = {28, 0};
  stack.alignment = {0.5F, 0.5F};
  Button& gems = AddIconButton(row, "DiamOpenBtn", At(0, 0, 250, 112), "button_green");
  pop.DiamOpenBtn = gems;
  AddIcon(gems.GetNode(), "gem", At(kLeftSide, 62, 6, 66, 66), "gem");
  pop.DiamOpenText = AddLabel(gems.GetNode(), "DiamOpenText", Fill(104, 12, 22, 24), {.size = 48});
  Button& video = AddIconButton(row, "SpeedBtn", At(0, 0, 250, 112), "button_blue");
  pop.SpeedBtn = video;
  AddIcon(video.GetNode(), "video", At(kLeftSide, 58, 6, 72, 58), "video_badge");
  AddCaption(video.GetNode(), "Text", Fill(104, 12, 18, 24), "ui_pop_supplycrate_speed", {.size = 32, .wrap = true});
  // Stands on the panel over the area of the row, not inside it, so it takes no part in the
  // layout. It and the two row buttons are alternatives: shown together they would overlap.
  pop.OpenBtn = AddButton(panel, "OpenBtn", At(kBottom, 0, 150, 330, 116), Hue::Amber, BoxOpenPop::kReadyKey);
  // The button's label is reached through its child's name, "Text"; renaming that child in the kit
  // would break this line when the pop-up is built.
  pop.OpenBtn->GetNode().Find("Text")->Require<Text>().fontSize = 46;
}

void BuildInkPop(Node& root) {
  auto& pop = root.Add<InkPop>();
  const PopupFrame frame = AddOfferFrame(pop, {640, 900}, "ui_extraink_title");
  Node& panel = frame.panel;
  pop.closeBtn = frame.close;

  AddRays(panel, At(kTop, -120, -210, 380, 380));
  AddBobbing(panel, "bottle", At(kTop, -120, -206, 150, 170), "Atlas/Offers/ink_boost");
  Node& gain = AddPanel(panel, "gain", At(kTop, 130, -170, 240, 96), "well").GetNode();
  AddIcon(gain, "ink", At(kLeftSide, 52, 2, 56, 68), "ink");
  pop.inkcountText = AddLabel(gain, "inkcountText", Fill(88, 6, 14, 12), {.size = 56, .color = kGold});
  AddCaption(panel, "inkDes", At(kTop, 130, -262, 290, 96), "ui_extraink_des",
             {.size = 26, .color = kSky, .wrap = true});

  // How much of the longest boost is left.
  Node& gauge = AddBox(panel, "gauge", At(kTop, 0, -352, 540, 56));
  AddIcon(gauge, "clock", At(kLeftSide, 26, 2, 56, 56), "Atlas/Offers/clock");
  pop.timeImage = AddBar(gauge, "timeImage", Fill(60, 6, 0, 6), Color::Hex(0x38a1f0));
  // An empty bar until the pop writes the time left, so that a full gauge is not shown for a boost
  // that is not running.
  pop.timeImage->fillAmount = 0;
  // Same left inset as the bar and added after it, so the time is drawn on top of the fill.
  pop.timeRemainingText = AddLabel(gauge, "timeRemainingText", Fill(60, 4, 0, 8), {.size = 32});

  Node& row = AddBox(panel, "packs", At(kTop, 0, -530, 580, 240));
  auto& stack = row.Add<StackLayout>();
  stack.horizontal = true;
  stack.spacing = {24, 0};
  stack.alignment = {0.5F, 0.5F};
  // The gem card is made first and the video card second, and the layout lines them up in that
  // order: 270 + 24 + 270 = 564 of the row's 580. The two share their clock, minutes and face, and
  // differ in names, colours and the fields that they fill.
  for (const bool free : {false, true}) {
    const char* name = free ? "freeBtn" : "diamBtn";
    Button& card = AddIconButton(row, name, At(0, 0, 270, 230), "well");
    Node& node = card.GetNode();
    AddIcon(node, "clock", At(kTop, -76, -64, 60, 60), "Atlas/Offers/clock");
    Text& minutes = AddLabel(node, free ? "freeTimeText" : "diamTimeText", At(kTop, 30, -64, 160, 60),
                             {.size = 40, .color = kGold});
    Node& face = AddPanel(node, "face", At(kBottom, 0, 58, 232, 88), free ? "button_blue" : "button_green").GetNode();
    if (free) {
      pop.freeBtn = card;
      pop.freeTimeText = minutes;
      AddIcon(face, "video", At(kLeftSide, 48, 4, 62, 50), "video_badge");
      AddCaption(face, "freeText", Fill(84, 10, 14, 20), "general_free", {.size = 36});
    } else {
      // The gem price is a label for the pop to fill, whereas the free card's word above is a
      // fixed caption that no field refers to.
      pop.diamBtn = card;
      pop.diamTimeText = minutes;
      pop.diamCostText = AddPrice(face, "diamCostText", "gem");
    }
  }
  AddVideoMarks(panel, pop, 100);
}

void BuildCurAddCoin(Node& root) {
  auto& pop = root.Add<CurAddCoin>();
  // The pop gets its amounts and the gem cost as data from the store's constants, while the labels
  // below are made without text. A change of price belongs in those constants, not here.
  pop.normalCoinCount = kMiddleCoins;
  pop.normalCoinCost = kMiddleCoinsCost;
  pop.maxCoinCount = kLargeCoins;
  const PopupFrame frame = AddOfferFrame(pop, {640, 760}, "ui_pop_addcoin_title");
  Node& panel = frame.panel;
  pop.closeBtn = frame.close;

  Node& row = AddBox(panel, "packs", At(kTop, 0, -290, 600, 390));
  auto& stack = row.Add<StackLayout>();
  stack.horizontal = true;
  stack.spacing = {24, 0};
  stack.alignment = {0.5F, 0.5F};
  const PackCard middle =
      AddPackCard(row, "diamBtn", At(0, 0, 276, 380), "Atlas/Store/coins_bag", "goldcoin", Hue::Green);
  pop.diamBtn = middle.button;
  pop.NorCoinText = middle.amount;
  pop.diamCostText = AddPrice(middle.face, "diamCostText", "gem");
  pop.extraNormalCoin = AddFirstBonus(middle.button.GetNode(), "extraNormalCoin");

  // The large pack is a box of its own, so that it leaves the row while no video is ready.
  Node& box = AddBox(row, "freeCoinBox", At(0, 0, 276, 380));
  pop.freeCoinBox = box;
  const PackCard large = AddPackCard(box, "freeBtn", Fill(), "Atlas/Store/coins_chest", "goldcoin", Hue::Blue);
  pop.freeBtn = large.button;
  pop.MaxCoinText = large.amount;
  pop.freeCostText = AddPrice(large.face, "freeCostText", "video_badge");
  pop.extraMaxCoin = AddFirstBonus(large.button.GetNode(), "extraMaxCoin");
  AddVideoMarks(panel, pop, 100);
}

void BuildCurAddDiam(Node& root) {
  auto& pop = root.Add<CurAddDiam>();
  pop.normalDiamCount = kPouchGems;
  const PopupFrame frame = AddOfferFrame(pop, {620, 760}, "ui_pop_adddiam_title");
  Node& panel = frame.panel;
  pop.closeBtn = frame.close;

  AddRays(panel, At(kTop, 0, -280, 520, 520));
  const PackCard pack =
      AddPackCard(panel, "freeBtn", At(kTop, 0, -290, 300, 380), "Atlas/Store/gems_pouch", "gem", Hue::Blue);
  pop.freeBtn = pack.button;
  pop.NorDiamText = pack.amount;
  // The group sits on the card's button node, so its alpha covers the picture, the amount, the
  // price and the badge alike.
  pop.norDiamCg = pack.button.GetNode().Add<CanvasGroup>();
  // Built by hand instead of through AddPrice, because the pop keeps the video icon as well as the
  // text. The icon's name has to be spelled as the field is.
  pop.norDiamVidoeIcon = AddIcon(pack.face, "norDiamVidoeIcon", At(kLeftSide, 46, 4, 62, 50), "video_badge").GetNode();
  pop.freeCostText = AddLabel(pack.face, "freeCostText", Fill(80, 10, 14, 20), {.size = 36});
  pop.extraNormalDiam = AddFirstBonus(pack.button.GetNode(), "extraNormalDiam");
  AddVideoMarks(panel, pop, 100);
}

void BuildVideoForDiamPop(Node& root) {
  auto& pop = root.Add<VideoForDiamPop>();
  const PopupFrame frame = AddOfferFrame(pop, {600, 820}, "ui_pop_videoforgems_title");
  Node& panel = frame.panel;
  pop.closeBtn = frame.close;

  AddRays(panel, At(kTop, 0, -230, 500, 500));
  AddBobbing(panel, "gems", At(kTop, 0, -220, 230, 176), "Atlas/Offers/gems_pile");
  AddCaption(panel, "des", At(kTop, 0, -372, 520, 90), "ui_pop_videoforgems_des",
             {.size = 30, .color = kSky, .wrap = true});
  // At 244 instead of the 100 used by the other pops, since the claim button takes the foot of
  // this panel.
  AddVideoMarks(panel, pop, 244);
  pop.okBtn = AddButton(panel, "okBtn", At(kBottom, 0, 92, 300, 108), Hue::Green, "result_claim");
}

/// A bundle: the card that it holds in its frame, its gems and coins, and one video button that counts to three.
void BuildBundle(BundlePop& pop, const char* title, const char* picture, int rarity, const char* note) {
  // Expects `pop` to be on its node already, with its gem and coin counts set by the caller; this
  // part makes the labels and leaves them without text. `title` and `note` are text keys,
  // `picture` is a sprite path.
  const PopupFrame frame = AddOfferFrame(pop, {640, 900}, title, "CloseBtn");
  Node& panel = frame.panel;
  pop.CloseBtn = frame.close;

  Node& once = AddPanel(panel, "once", At(kTop, 0, -128, 300, 54), "badge_red").GetNode();
  AddCaption(once, "Text", Fill(12, 3, 12, 10), "ui_pop_pack_once", {.size = 28});
  AddRays(panel, At(kTop, 0, -330, 560, 560));
  // The rarity picks the background by name: 3 gives "Atlas/Cards/CardBG_3", so a sprite must
  // exist for any rarity passed in.
  Node& card =
      AddPanel(panel, "card", At(kTop, 0, -330, 220, 290), "Atlas/Cards/CardBG_" + std::to_string(rarity)).GetNode();
  // Sways from -3 to 3 degrees and back in 2.8 seconds. Picture and name plate are children of the
  // card and sway with it, while the rays keep their own turn.
  card.Add<UiClip>().Animate(card, UiClip::Property::Turn, {{0, -3}, {1.4F, 3}, {2.8F, -3}});
  AddIcon(card, "picture", At(0, 26, 190, 190), picture);
  Node& plate = AddPanel(card, "plate", At(kBottom, 0, 38, 200, 52), "pill").GetNode();
  pop.cardText = AddLabel(plate, "cardText", Fill(8, 3, 8, 7), {.size = 30});
  AddCaption(panel, "note", At(kTop, 0, -510, 540, 44), note, {.size = 26, .color = kSky});

  Node& goods = AddBox(panel, "goods", At(kTop, 0, -600, 560, 110));
  Node& gems = AddPanel(goods, "gems", At(kLeftSide, 134, 0, 264, 104), "well").GetNode();
  AddIcon(gems, "icon", At(kLeftSide, 54, 2, 76, 76), "gem");
  pop.diamText = AddLabel(gems, "diamText", Fill(96, 8, 12, 10), {.size = 44, .color = kGold});
  Node& coins = AddPanel(goods, "coins", At(kRightSide, -134, 0, 264, 104), "well").GetNode();
  AddIcon(coins, "icon", At(kLeftSide, 54, 2, 76, 76), "goldcoin");
  pop.coinText = AddLabel(coins, "coinText", Fill(96, 8, 12, 10), {.size = 44, .color = kGold});

  Button& buy = AddIconButton(panel, "BuyBtn", At(kBottom, 0, 110, 420, 124), "button_blue");
  pop.BuyBtn = buy;
  Node& face = buy.GetNode();
  AddIcon(face, "video", At(kLeftSide, 66, 6, 78, 62), "video_badge");
  pop.costText = AddLabel(face, "costText", Fill(120, 12, 24, 24), {.size = 50});
  // Pulses the button's node, so the icon and the count grow with it: 4 percent at 0.6 seconds,
  // back to 1 at 1.2.
  face.Add<UiClip>().Animate(face, UiClip::Property::Scale, {{0, 1}, {0.6F, 1.04F}, {1.2F, 1}});
}

void BuildBeginPack(Node& root) {
  auto& pop = root.Add<BeginPackPop>();
  // The counts are set before the shared layout is built. The two bundles differ in pop class,
  // counts, title and picture; frame, rarity and note are the same.
  pop.diamCount = kBeginnerGems;
  pop.coinCount = kBeginnerCoins;
  BuildBundle(pop, "ui_pop_beginpack_title", "Atlas/Cards/tesla_tank", 3, "ui_pop_pack_watch");
}

void BuildCommanderPack(Node& root) {
  auto& pop = root.Add<CommanderPackPop>();
  pop.diamCount = kCommanderGems;
  pop.coinCount = kCommanderCoins;
  BuildBundle(pop, "ui_pop_commanderpack_title", "Atlas/Cards/commander_hellfire", 3, "ui_pop_pack_watch");
}

void BuildNoAds(Node& root) {
  auto& pop = root.Add<NoADSPop>();
  const PopupFrame frame = AddPopup(pop, {600, 800}, "ui_home_noads", "closeBtn");
  Node& panel = frame.panel;
  pop.closeBtn = frame.close;

  AddRays(panel, At(kTop, 0, -270, 520, 520));
  AddBobbing(panel, "noads", At(kTop, 0, -270, 240, 240), "noads");
  AddCaption(panel, "des", At(kTop, 0, -450, 520, 110), "ui_pop_noads_des", {.size = 30, .color = kSky, .wrap = true});
  Button& buy = AddIconButton(panel, "buyBtn", At(kBottom, 0, 120, 360, 136), "button_green");
  pop.buyBtn = buy;
  // Unlike the other price labels here this one may wrap, so a long price takes a second line
  // within the button.
  pop.costText = AddLabel(buy.GetNode(), "costText", Fill(24, 12, 24, 26), {.size = 40, .wrap = true});
}

void BuildRateus(Node& root) {
  auto& pop = root.Add<RateusPop>();
  const PopupFrame frame = AddPopup(pop, {600, 700}, "ui_pop_rateus_title", "closeBtn");
  Node& panel = frame.panel;
  // The cross and the "later" button share one handler, so closing counts as declining. The
  // handlers are bound to this pop, which lives on the root of the same tree as the buttons.
  frame.close.onClick.Connect(&pop, &RateusPop::OnClickCancel);
  for (int i = 0; i < 5; ++i) {
    // Centres the row on the third star: i = 0 to 4 gives x = -200, -100, 0, 100, 200. That middle
    // star is larger, 110 against 90, and sits 10 higher.
    const float x = 100 * static_cast<float>(i - 2);
    const float size = i == 2 ? 110 : 90;
    Node& star =
        AddIcon(panel, "star" + std::to_string(i), At(kTop, x, i == 2 ? -190 : -200, size, size), "star").GetNode();
    // A wave from left to right: star i waits 0.15 * i seconds, peaks 0.3 later and is back at 1
    // after 0.6. The last one, i = 4, starts at 0.6, peaks at 0.9 and ends at 1.2. The common last
    // key at 2.4 gives the five clips one length, so they keep their offsets when repeated.
    star.Add<UiClip>().Animate(star, UiClip::Property::Scale,
                               {{0, 1},
                                {0.15F * static_cast<float>(i), 1},
                                {0.15F * static_cast<float>(i) + 0.3F, 1.15F},
                                {0.15F * static_cast<float>(i) + 0.6F, 1},
                                {2.4F, 1}});
  }
  AddCaption(panel, "des", At(kTop, 0, -340, 520, 110), "ui_pop_rateus_des", {.size = 32, .color = kSky, .wrap = true});
  AddButton(panel, "rateBtn", At(kBottom, 0, 214, 340, 108), Hue::Amber, "ui_pop_rateus_rate")
      .onClick.Connect(&pop, &RateusPop::OnClickRateus);
  AddButton(panel, "laterBtn", At(kBottom, 0, 90, 280, 92), Hue::Grey, "ui_pop_rateus_later")
      .onClick.Connect(&pop, &RateusPop::OnClickCancel);
}

}  // namespace

// Pairs paths with builder functions. A new pop-up needs a builder above and a line here, and its
// path must differ from the others.
void RegisterOffers() {
  Template::Register(BoxOpenPop::kPath, BuildBoxOpen);
  Template::Register(InkPop::kPath, BuildInkPop);
  Template::Register(CurAddCoin::kPath, BuildCurAddCoin);
  Template::Register(CurAddDiam::kPath, BuildCurAddDiam);
  Template::Register(VideoForDiamPop::kPath, BuildVideoForDiamPop);
  Template::Register(BeginPackPop::kPath, BuildBeginPack);
  Template::Register(CommanderPackPop::kPath, BuildCommanderPack);
  Template::Register(NoADSPop::kPath, BuildNoAds);
  Template::Register(RateusPop::kPath, BuildRateus);
}

}  // namespace ink::content
