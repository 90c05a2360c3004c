#pragma once

#include "core/widgets/ui_pop_anim.h"
#include "data/cards/card_model.h"
#include "platform/render/sprite.h"

namespace ink {

class Button;
class Text;

/// What the wheel's two reveals share: the pop-up opens over a dimmed page, the prize's card springs up and turns
/// over with the card draw's flip, its face is filled as its far side shows, and a burst of its rarity crowns it once
/// it has settled. The close button takes the pop-up away.
class LuckySpinReveal : public PopupBase {
 public:
  // Set by the template.
  Ref<Button> closeBtn;
  Ref<Image> image;  ///< the card: its back until the half turn, then its face
  Ref<Image> icon;
  Ref<Image> titleImage;
  Ref<Text> titleText;
  Ref<Text> nameText;
  Ref<Node> StarBox;
  SpriteAtlas atlas;  ///< card pictures and the rarity faces "CardBG_n"

  /// Whether the card has turned over and settled.
  bool Revealed() const { return revealed; }

  void OnFirstFrame() override;

 protected:
  /// The rarity whose face, title and burst the prize shows.
  virtual int Rarity() const = 0;
  /// Fills the prize's own picture and words.
  virtual void FillPrize() = 0;
  virtual void Close();

 private:
  void FillFace();
  void ShowFaceParts(bool shown) const;
  void OnSettled();

  bool revealed = false;
};

/// The reveal of coins (`ShowType` 1) or gems (2), with the amount won; each shows the rarity of its type.
class LuckSpinGetMoney : public LuckySpinReveal {
 public:
  static constexpr int kCoins = 1;
  static constexpr int kGems = 2;

  int ShowType = kCoins;
  int ShowNum = 1;

  /// Set by the opener before the pop-up's first frame.
  void Init(int type, int num) {
    ShowType = type;
    ShowNum = num;
  }

 protected:
  int Rarity() const override { return ShowType; }
  void FillPrize() override;
};

/// The reveal of a card won on the wheel, in the card's rarity.
class LuckySpinGetCardPanel : public LuckySpinReveal {
 public:
  /// Set by the opener before the pop-up's first frame.
  CardVO card;

 protected:
  int Rarity() const override { return card.CardRarity; }
  void FillPrize() override;
  void Close() override;
};

}  // namespace ink
