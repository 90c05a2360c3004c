/*
 * Paints one row from the values handed in and stores none of them. The free and the video half
 * each gather their widgets into a Half and share one routine, so both follow the same rules.
 */
#include "store/pass/zo_battle_pass_item.h"

#include <fmt/format.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

void ZOBattlePassItem::SetLevel(int level, bool reached) {
  lvTxt->text = fmt::format("{}", level);
  lightObj->SetActive(reached);
  grayObj->SetActive(!reached);
}

void ZOBattlePassItem::ShowNormal(const Look& look, int count, State state) {
  // Half is filled by position, and its last three members share a type, so a swapped pair would
  // still compile.
  Show({*norQul, *norIcon, *norCount, *norLock, *norMark, *norGetBtn}, look, count, state);
}

void ZOBattlePassItem::ShowVideo(const Look& look, int count, State state) {
  Show({*videoQul, *videoIcon, *videoCount, *videoLock, *videoMark, *videoGetBtn}, look, count, state);
}

void ZOBattlePassItem::Show(const Half& half, const Look& look, int count, State state) {
  half.icon.sprite = look.icon;
  half.icon.SetActive(static_cast<bool>(look.icon));
  half.qul.sprite = look.frame;
  half.qul.SetActive(static_cast<bool>(look.frame));
  half.count.text = fmt::format("+{}", count);
  // Exactly one of the three shows.
  half.lock.SetActive(state == State::Locked);
  half.mark.SetActive(state == State::Claimed);
  half.getBtn.SetActive(state == State::Claimable);
}

}  // namespace ink
