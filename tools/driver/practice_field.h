#pragma once

namespace ink {

/// The anchors of a fight, the headquarters and every unit as a bare template that hits directly: the real rules with
/// nothing to draw, in the scene that is up.
void BuildBareBattlefield();

/// Flat ground with its top at height 0, on which strokes are drawn and shown, unless the battlefield lays its own.
void BuildPracticeGround();

/// A fight that can be played and looked at before the battlefield has all its parts: whatever anchors, ground and
/// unit templates are missing are stood in for, the units by the riflemen of either side.
void StagePracticeField();

}  // namespace ink
