// The store's prices and amounts, set on the page's template. They are weighed against the rest of the economy: a
// won fight pays about 150 coins early on, the home screen's coin card pack costs 100 coins and 25 more a purchase,
// a crate gives 1 to 10 gems, a free video gives 15 gems, and five videos anywhere are worth 50.
#pragma once

namespace ink::content::store {

// The four card offers, one card each, common first. A chosen common card is a little below the gem card pack's
// random draw, and each rarity about doubles the one before.
inline constexpr int kCommonOffer = 20;
inline constexpr int kRareOffer = 45;
inline constexpr int kEpicOffer = 90;
inline constexpr int kLegendaryOffer = 180;
/// The common offer is the free one until the first video; afterwards it is drawn between the common and the rare.
inline constexpr int kFirstVideoOffer = 0;

// Card packs, in gems. The ten-card pack is ten gem card packs less a tenth, as it also holds one better card.
inline constexpr int kGemCardPack = 30;
inline constexpr int kCommanderCardPack = 120;
inline constexpr int kTenCardPack = 270;

// Bundles, for three videos each: worth far more than three free gem videos (45 gems), as a one-time bundle should.
inline constexpr int kBeginnerGems = 100;
inline constexpr int kBeginnerCoins = 2000;
inline constexpr int kCommanderGems = 150;
inline constexpr int kCommanderCoins = 3000;
// The ultimate pack's first purchase, for twenty videos, beside a copy of every card.
inline constexpr int kUltimateDoubleCoins = 10;
inline constexpr int kUltimateNukes = 5;
// Three videos for three items: one video an item.
inline constexpr int kDoubleCoinCards = 3;
inline constexpr int kNukes = 3;

// Gem packs. The pouch starts at 20 gems a video and grows by 5 with each one; the small and the large pack are one
// video each, and pay twice the first time.
inline constexpr int kSmallGems = 60;
inline constexpr int kPouchGems = 20;
inline constexpr int kLargeGems = 160;

// Coin packs. Twenty gems buy 500 coins, five fights' worth of card packs; the middle pack gives a fifth more coins
// for each gem; the large pack's two videos give a little more than the 30 gems of two free-gem videos would buy.
inline constexpr int kSmallCoins = 500;
inline constexpr int kSmallCoinsCost = 20;
inline constexpr int kMiddleCoins = 1800;
inline constexpr int kMiddleCoinsCost = 60;
inline constexpr int kLargeCoins = 1000;

}  // namespace ink::content::store
