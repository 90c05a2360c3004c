#pragma once

#include <string>

namespace ink {

/// Pictures every stop of the screen walk in each language on a tall phone, and in English on a common one too, into
/// FOLDER/screens, with a contact sheet of each language's screens.
void TourScreens(const std::string& folder);

}  // namespace ink
