#pragma once

#include <optional>

#include "core/widgets/ui_pop_anim.h"
#include "data/cards/card_model.h"
#include "data/cards/commander_models.h"
#include "data/enums.h"
#include "platform/render/sprite.h"

namespace ink {

class Button;
class LocalizationText;
class Text;

/// The pop-up through which every screen grants a card: it draws the card from the pool that the opener names (or
/// takes the fixed card it was given), saves it before anything is shown, reveals it with the card flip and a burst
/// in the card's rarity, and on closing refreshes what shows cards and moves the card lesson on. The prime crate shows
/// three draws on one pop-up, one close each.
///
/// The opener makes "UI/GetCardPanel" under the root canvas and sets `getCardType`, `showFree` or `totleCard` in the
/// same frame; the draw happens on the pop-up's first frame.
class GetCardPanel : public PopupBase {
 public:
  /// The card given while the card lesson or the upgrade lesson has not begun, and the store lesson's card.
  static constexpr int kLessonCard = 1003;
  static constexpr int kStoreLessonCard = 2002;
  static constexpr int kStoreLessonStep = 2;
  static constexpr int kPrimeDraws = 3;
  /// Seconds that a burst stays before it is taken away.
  static constexpr float kBurstSeconds = 2;
  static constexpr const char* kVideo = "qhb";
  static constexpr const char* kSound = "Sound/BuyCard";
  static constexpr const char* kBurst = "vxf/starblast_";

  /// Opens a draw from a pool under the root canvas.
  static GetCardPanel& Open(Enums::GetCardType type, bool showFree = false);
  /// Opens the reveal of one fixed card under the root canvas.
  static GetCardPanel& OpenCard(int id);

  // Set by the template.
  Ref<Text> nameText;
  Ref<Text> titleText;
  Ref<Image> image;  ///< the card: its back until the half turn, then its rarity's face
  Ref<Image> titleImage;
  Ref<Image> icon;
  Ref<Button> closeBtn;
  Ref<Button> freeMoreBtn;
  SpriteAtlas atlas;      ///< troop and base pictures and the rarity faces "CardBG_n"
  SpriteAtlas heroAtlas;  ///< commander pictures
  Ref<Node> StarBox;
  Ref<Text> countText;  ///< which of the prime crate's cards is shown, in a badge hidden for a single draw
  Ref<LocalizationText> closeCaption;  ///< "next card" while a crate holds more, else "claim"

  // Set by the opener.
  Enums::GetCardType getCardType = Enums::GetCardType::Buy;
  bool showFree = false;
  /// A fixed card, shown and saved in place of a draw when its id is 1 or more.
  std::optional<CardVO> totleCard;

  // The card shown: `commonder` for the two commander pools, `card` for every other type.
  CardVO card;
  CommonderVO commonder;
  /// Draws still to show, counting the one on screen.
  int CardCount = 0;

  void InitData();
  /// Saves the card shown and plays its reveal.
  void Show();
  void CloseClick();
  /// Which of the draws is on screen, counted from 1.
  int ShownDraw() const { return drawCount - CardCount + 1; }
  void MoreFreeClick();

  /// Whether the card shown is a commander, which the type alone tells.
  bool ShowsCommander() const;
  /// Whether the last reveal has come to its end.
  bool Revealed() const { return revealed; }

  void OnFirstFrame() override;

 private:
  struct Shown {
    int id = 0;
    int rarity = 0;
    const std::string* iconName = nullptr;
    const std::string* cardName = nullptr;
  };
  Shown ShownCard() const;
  bool HasFixedCard() const { return totleCard && totleCard->CardId >= 1; }
  void DrawFromPool();
  void FillFace();
  void OnSettled();
  /// The card lesson's step at the end of a reveal: on to 1, pointing at the close button unless the pop-up is
  /// closing already.
  void RevealStep(bool pointAtClose);
  void LeaveNoDeadOverlay() const;
  void OnVideo(bool watched);

  /// Says which draw is shown, for a crate of several, and words the close button for what it does next.
  void ShowCount();
  /// Shows the card's bare back, or the parts of its face over its picture.
  void ShowBack(bool back);

  bool revealed = false;
  int drawCount = 1;
  Sprite cardBack;  ///< the template's back of the card
};

}  // namespace ink
