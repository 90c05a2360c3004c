// The home screen's own purchases.
#include "support/purchase_table.h"

namespace ink {

// A video row with once set runs three times: paid, refused and double tap. Even two taps must
// raise noads by 1.
INK_PURCHASE_ROWS(HomeRows) {
  return {
      PurchaseCase{.name = "home_no_ads",
                   .save = {{"CurrentLevel", 12}},
                   .button = "noAdsBtn",
                   .pay = PurchaseCase::Pay::Video,
                   .goods = {{"noads", 1}},
                   .once = true},
  };
}

}  // namespace ink
