#pragma once

namespace ink::content {

/// "Environment/meadow_1" to "meadow_3", the battlefields of the first chapter.
void RegisterMeadowMaps();

}  // namespace ink::content
