/*
 * Shares one copy of each loaded model throughout a run, finds clips and points by name, and turns
 * a pose into one matrix for each piece.
 */
#include "platform/render/model/model.h"

#include <map>

#include "platform/base/per_run.h"
#include "platform/render/model/model_file.h"

namespace ink {
namespace {

struct LoadedModels {
  std::map<std::string, std::shared_ptr<const Model>, std::less<>> byPath;
};

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view path) {
  auto& byPath = PerRun<LoadedModels>().byPath;
  auto found = byPath.find(path);
  if (found == byPath.end()) found = byPath.emplace(path, ReadModel(Json::Load(path), std::string(path))).first;
  return found->second;
}

const Clip* Model::FindClip(std::string_view clip) const {
  const auto found = std::ranges::find(clips, clip, &Clip::Name);
  return found != clips.end() ? &*found : nullptr;
}

std::optional<Vec3> Model::FindPoint(std::string_view point) const {
  const auto found = std::ranges::find(points, point, &Point::name);
  return found != points.end() ? std::optional(found->position) : std::nullopt;
}

// `pose` and `matrices` need an entry for each piece. Parents come first, so a parent's matrix is
// ready when its child reads it.
void Model::Place(const Mat4& placement, std::span<const PiecePose> pose, std::span<Mat4> matrices) const {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    const auto& [move, turn, scale] = pose[i];
    matrices[i] = piece.parent < 0 ? placement : matrices[piece.parent];
    if (move == Vec3(0) && turn == Vec3(0) && scale == Vec3(1)) continue;
    const Quat rotation = EulerRotation(turn);
    // Keeps the pivot in place under turn and scale. With pivot y 2, scale 2 and no move, the
    // offset is 2 - 4 = -2, and the pivot lands at 2 * 2 - 2 = 2.
    matrices[i] *= Compose(piece.pivot + move - rotation * (piece.pivot * scale), rotation, scale);
  }
}

}  // namespace ink
