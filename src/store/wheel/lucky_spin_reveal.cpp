/*
 * Stages a won prize as three steps paced by the card's flip. The first frame hides the face and
 * starts the flip, FillFace dresses the card when the flip calls back, and OnSettled marks it
 * revealed and adds the burst. The base class does the shared dressing and asks the subclass for
 * the rarity and the prize, so the subclass's fields must be set before the first frame.
 */
#include "store/wheel/lucky_spin_reveal.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/localization/localization_control.h"
#include "core/math/math_util.h"
#include "home/cards/rarity_look.h"
#include "home/draws/card_draw_common.h"
#include "home/draws/card_flip.h"
#include "home/draws/get_card_panel.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

void LuckySpinReveal::OnFirstFrame() {
  UIPopAnim::Show(*mask, *container, block.Get(), {}, UIPopAnim::kMaskAlpha);
  closeBtn->onClick.Connect(this, &LuckySpinReveal::Close);
  AudioManager::Instance().PlaySoundEffect(GetCardPanel::kSound);
  ShowFaceParts(false);
  image->GetNode().Require<CardFlip>().Play({this, &LuckySpinReveal::FillFace}, {this, &LuckySpinReveal::OnSettled},
                                            CardFlip::FillAt::FarSide);
}

void LuckySpinReveal::FillFace() {
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(nameText.Get());
  texts.SetTextFont(titleText.Get());
  const RarityLook look = RarityLook::Of(Rarity());
  // The clamp keeps the name within CardBG_0 to CardBG_3: a rarity of 5 shows CardBG_3, while the
  // look and the burst still get 5.
  image->sprite = atlas.Get(fmt::format("CardBG_{}", std::clamp(Rarity(), 0, 3)));
  titleImage->color = look.color;
  titleText->text = texts.GetString(look.key);
  ShowFaceParts(true);
  icon->GetNode().SetActive(true);
  FillPrize();
}

void LuckySpinReveal::ShowFaceParts(bool shown) const {
  // The banner and the name plate belong to the face: the back that springs up first is bare.
  titleImage->GetNode().SetActive(shown);
  // The text's parent is switched, so that the plate goes with the words on it.
  nameText->GetNode().Parent()->SetActive(shown);
}

void LuckySpinReveal::OnSettled() {
  revealed = true;
  // A rarity that has no burst template settles without one.
  if (const Template* burst = Template::Find(fmt::format("{}{}", GetCardPanel::kBurst, Rarity()))) {
    burst->Make(StarBox.Get()).DestroyAfter(GetCardPanel::kBurstSeconds);
  }
}

void LuckySpinReveal::Close() { GetNode().Destroy(); }

void LuckSpinGetMoney::FillPrize() {
  icon->sprite = Sprite::Load(ShowType == kCoins ? "Atlas/Wheel/buycoinM" : "Atlas/Wheel/diamengdsM");
  nameText->text = MathUtil::NumberString(ShowNum);
}

void LuckySpinGetCardPanel::FillPrize() {
  icon->sprite = atlas.Get(card.IconName);
  nameText->text = LocalizationControl::Instance().GetString(card.CardName);
}

void LuckySpinGetCardPanel::Close() {
  // The home screen's dots and the battlefield's defences follow the card's new level.
  RefreshCardViews();
  // The base call is what takes the pop-up away; without it the button would only refresh the
  // views.
  LuckySpinReveal::Close();
}

}  // namespace ink
