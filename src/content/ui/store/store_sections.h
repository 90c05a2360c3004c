// The sections of the store page's template, top to bottom; each fills its part of the page's fields.
#pragma once

#include "platform/scene/node.h"

namespace ink {
class StoreUI;
}

namespace ink::content::store {

inline constexpr float kOffersHeight = 600;
inline constexpr float kCardPacksHeight = 650;
inline constexpr float kGemsHeight = 430;
inline constexpr float kPouchHeight = 450;
inline constexpr float kCoinsHeight = 470;
inline constexpr float kBannerHeight = 230;
/// Between two sections of the page.
inline constexpr float kSectionGap = 50;

void BuildOffers(Node& column, StoreUI& page);
void BuildBundles(Node& column, StoreUI& page);
void BuildCardPacks(Node& column, StoreUI& page);
void BuildGemPacks(Node& column, StoreUI& page);
void BuildCoinPacks(Node& column, StoreUI& page);

}  // namespace ink::content::store
