/*
 * Picks a crate sprite from a kind shared by all icons, which each icon reads once on waking.
 * SetKind must therefore come before the icon is made; icons already awake keep their picture.
 */
#include "home/treasure_icon.h"

#include "platform/base/per_run.h"
#include "platform/ui/image.h"

namespace ink {
namespace {

constexpr int kNormal = 1;
constexpr int kPrime = 2;

struct Kind {
  int type = kNormal;
};

}  // namespace

void TreasureIcon::SetKind(int type) {
  if (type == kNormal || type == kPrime) PerRun<Kind>().type = type;
}

void TreasureIcon::OnWake() { ShowIconByType(PerRun<Kind>().type); }

void TreasureIcon::ShowIconByType(int type) {
  if (type == kNormal) icon->sprite = atlas.Get("supply crate");
  if (type == kPrime) icon->sprite = atlas.Get("supply crateP");
}

}  // namespace ink
