#pragma once

#include <vector>

#include "core/widgets/ui_pop_anim.h"
#include "data/cards/card_model.h"
#include "platform/render/sprite.h"

namespace ink {

class Button;
class GridLayout;
class Text;

/// The pop-up of the store's ten-card pack, whose ten cards it draws, saves and turns over all at once, and of the
/// store bundles' items, which it only shows: the opener has granted them already. Closing refreshes what shows cards
/// and the store.
///
/// The opener makes "UI/MallShowPanel" under the root canvas (Open()), sets the items' amounts and calls `InitData` at
/// once.
class MallShowPanel : public PopupBase {
 public:
  static constexpr int kCardPage = 1;
  static constexpr int kItemPage = 2;
  static constexpr const char* kSound = "Sound/BuyCard";

  /// Makes the pop-up under the root canvas.
  static MallShowPanel& Open();

  // Set by the template.
  /// Ten slots, each an image whose first child shows the card's picture and whose "namePlate/nameText" its name.
  Ref<Node> cardBox;
  Ref<Node> cardTitle;  ///< the ribbon over the ten cards, shown with them
  Ref<Node> itemBox;
  Ref<Button> closeBtn;
  SpriteAtlas atlas;  ///< card pictures and the rarity faces "CardBG_n"
  Ref<Node> allcardIcon;
  Ref<Node> adsIcon;
  Ref<Node> unkeIcon;
  Ref<Node> doublecoinIcon;
  Ref<Text> unkeText;
  Ref<Text> doublecoinText;
  Ref<GridLayout> grounp;

  // Set by the opener: a tile shows when its value is above 0.
  int doubleCoin = 0;
  int ads = 0;
  int unke = 0;
  int Allcard = 0;
  int grounpCount = 0;  ///< 1 centres the tiles

  std::vector<CardVO> cards;

  /// 1 shows the ten-card pack, 2 the items; any other value shows nothing.
  void InitData(int mode);
  void ShowCard();
  void ShowItem();
  void CloseClick();

  void OnFirstFrame() override;
};

}  // namespace ink
