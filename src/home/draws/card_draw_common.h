#pragma once

namespace ink {

// What the card draw's two pop-ups share.

/// Saves a drawn card: level 1 for a card not owned yet, else one spare copy more. Both save at once.
void SaveDrawnCard(int id);

/// After a draw pop-up closes: the home screen's red dots and the battlefield's fixed defences follow the new levels.
void RefreshCardViews();

}  // namespace ink
