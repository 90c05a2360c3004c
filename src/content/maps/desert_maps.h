#pragma once

namespace ink::content {

/// "Environment/desert_1" to "desert_3", the battlefields of the desert chapter.
void RegisterDesertMaps();

}  // namespace ink::content
