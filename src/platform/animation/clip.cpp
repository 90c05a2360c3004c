/*
 * Turns JSON key frames into one track per piece and channel, then samples those tracks by share
 * of the clip's length. The constructor sees to it that a track has at least one key and that its
 * keys strictly ascend, and AddPose relies on both for its search and its easing.
 */
#include "platform/animation/clip.h"

#include "platform/resources/json.h"

namespace ink {

Clip::Clip(std::string name, const Json& json, std::span<const std::string> pieceNames, float stride)
    : name(std::move(name)), seconds(json["seconds"].As<float>()), loops(json["loop"].Or(false)) {
  // AddPose divides by this.
  if (seconds <= 0) json["seconds"].Reject("must be above 0");
  for (const std::string& key : json.Keys()) {
    if (key == "seconds" || key == "loop") continue;
    const std::size_t dot = key.find('.');
    const std::string channel = dot == std::string::npos ? "" : key.substr(dot + 1);
    if (channel != "move" && channel != "turn" && channel != "scale") {
      json[key].Reject("expected piece.move, piece.turn or piece.scale");
    }
    const auto piece = std::ranges::find(pieceNames, key.substr(0, dot));
    if (piece == pieceNames.end()) continue;

    Track& track = tracks.emplace_back(Track{static_cast<std::size_t>(piece - pieceNames.begin()), &PiecePose::turn});
    if (channel != "turn") track.channel = channel == "move" ? &PiecePose::move : &PiecePose::scale;
    for (const Json& frame : json[key].Items()) {
      const std::vector<float> numbers = frame.List<float>();
      if (numbers.size() != 4) frame.Reject("expected a share of the clip and 3 numbers");
      if (!track.keys.empty() && numbers[0] <= track.keys.back().at) frame.Reject("is not after the key before it");
      // Kept as a difference from rest so that weighted clips can be summed: a scale of 1.5 is
      // stored as 0.5.
      const Vec3 offset = Vec3(numbers[1], numbers[2], numbers[3]) - PiecePose().*track.channel;
      track.keys.push_back({numbers[0], channel == "move" ? offset * stride : offset});
    }
    if (track.keys.empty()) json[key].Reject("has no keys");
    // Closes the loop: keys at 0 and 0.5 gain a third at 1 with the first one's offset, so the end
    // runs into the start without a jump.
    if (loops && track.keys.back().at < 1) track.keys.push_back({1, track.keys.front().offset});
  }
}

void Clip::AddPose(double time, float weight, std::span<PiecePose> pose) const {
  const float share = static_cast<float>(loops ? glm::fract(time / seconds) : std::min(time / seconds, 1.0));
  for (const Track& track : tracks) {
    // Finds the first key after `share`. Before the first key or past the last, `from` and `to`
    // are the same key, whose offset is held. With keys at 0.2 and 0.6, a share of 0.3 is a
    // quarter of the way and eases to about 0.16.
    const auto next = std::ranges::upper_bound(track.keys, share, {}, &Key::at);
    const Key& from = next == track.keys.begin() ? *next : next[-1];
    const Key& to = next == track.keys.end() ? from : *next;
    const float eased = &from == &to ? 0 : glm::smoothstep(from.at, to.at, share);
    pose[track.piece].*track.channel += Lerp(from.offset, to.offset, eased) * weight;
  }
}

}  // namespace ink
