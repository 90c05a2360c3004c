#pragma once

#include "platform/scene/node.h"

namespace ink {
class Image;
class Text;
}  // namespace ink

namespace ink::content {

/// The card draw's pop-up and the pop-up of the ten-card pack and the store's items.
void RegisterCardDraw();

/// What a reveal's card is made of: the card that turns over, what its face shows, and where its burst goes.
struct CardReveal {
  Image& image;
  Image& icon;
  Image& titleImage;
  Text& titleText;
  Text& nameText;
  Node& starBox;
};

/// Keeps a pop-up's button faint while `card` is in flight and brings it in once the card lies face up; it takes
/// touches all the while.
void FadeInAtRest(Node& button, Node& card);
/// The slow light that turns behind a revealed card, its middle `y` above the page's.
void AddHalo(Node& page, float y);
/// A card that a reveal turns over, its middle `y` above the page's: its back until the half turn, then its rarity's
/// face with the picture, the banner and the name. Its burst lights it from behind.
CardReveal AddCardReveal(Node& page, float y);

}  // namespace ink::content
