#pragma once

namespace ink::content {

/// The map of the first chapter: a meadow trail of twenty levels.
void RegisterChapterMap();

}  // namespace ink::content
