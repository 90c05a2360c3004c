#pragma once

namespace ink::content {

/// "Environment/snow_1" to "snow_3", the battlefields of the snow chapter.
void RegisterSnowMaps();

}  // namespace ink::content
