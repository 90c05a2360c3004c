#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace ink {

class Json;

/// How far a piece is from its rest, about its pivot.
struct PiecePose {
  Vec3 move;
  Vec3 turn;  ///< degrees
  Vec3 scale{1};
};

/// Key frames that move the pieces of one model.
class Clip {
 public:
  /// Tracks of pieces that are not among `pieceNames` are left out, so that many models can share a rig.
  /// Moves are multiplied by `stride`.
  Clip(std::string name, const Json& json, std::span<const std::string> pieceNames, float stride);

  const std::string& Name() const { return name; }
  float Seconds() const { return seconds; }
  bool Loops() const { return loops; }
  /// Adds `weight` of the pose at `time` to `pose`. A clip that does not loop holds its last pose.
  void AddPose(double time, float weight, std::span<PiecePose> pose) const;

 private:
  struct Key {
    float at = 0;  ///< share of the clip
    Vec3 offset;
  };
  struct Track {
    std::size_t piece = 0;
    Vec3 PiecePose::*channel = nullptr;
    std::vector<Key> keys;
  };

  std::string name;
  float seconds;
  bool loops;
  std::vector<Track> tracks;
};

}  // namespace ink
