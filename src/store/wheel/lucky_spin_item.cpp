/*
 * Fills one prize of the wheel from its row. The award type decides which atlas the picture comes
 * from, whether the frame shows and how the amount is written.
 */
#include "store/wheel/lucky_spin_item.h"

#include <fmt/format.h>

#include "core/math/math_util.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/wheel/spin_prizes.h"

namespace ink {
namespace {

constexpr int kTopRarity = 3;

}  // namespace

void LuckySpinItem::Fill(const LuckySpinVo& row, const SpriteAtlas& cardAtlas, const SpriteAtlas& homeAtlas) {
  // Kept before any check, because the panel copies it when a lone prize is repeated round the
  // wheel.
  vo = row;
  switch (row.AwardType) {
    case SpinPrizes::kCard:
      // Rarities 0 to 3 have a frame; any other is logged and leaves the pictures and the number
      // as they were.
      if (row.CardRarity < 0 || row.CardRarity > kTopRarity) {
        Log::Error(fmt::format("错误的稀有度 {}", row.CardRarity));
        return;
      }
      iconBg->GetNode().SetActive(true);
      iconBg->sprite = cardAtlas.Get(fmt::format("ColorBG_{}", row.CardRarity));
      icon->sprite = cardAtlas.Get(row.IconName);
      icon->GetNode().SetLocalScale(kCardScale);
      numText->text = fmt::format("x{}", row.Number);
      break;
    case SpinPrizes::kCoins:
      iconBg->GetNode().SetActive(false);
      icon->sprite = homeAtlas.Get("goldcoin");
      // The coins shown are worked out by SpinPrizes, while gems show the row's own number.
      numText->text = MathUtil::NumberString(SpinPrizes::Coins(row));
      break;
    case SpinPrizes::kGems:
      iconBg->GetNode().SetActive(false);
      icon->sprite = homeAtlas.Get("gem");
      numText->text = MathUtil::NumberString(row.Number);
      break;
    default:
      Log::Error("错误的type");
      break;
  }
}

}  // namespace ink
