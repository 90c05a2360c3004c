#pragma once

#include <memory>
#include <span>

#include "platform/base/color.h"
#include "platform/render/model/model.h"

namespace ink {

/// Makes a model face by face, for the model files and for ground that is made in code.
class ModelBuilder {
 public:
  enum class Finish {
    Lit,
    Unlit,  ///< shows its own colour in any light
    Glow,   ///< adds its colour to what is behind it
  };
  struct Corner {
    Vec3 position;
    Color color;  ///< translucent with an alpha below 1
  };

  /// Starts with the piece "root" alone.
  explicit ModelBuilder(std::string name);

  /// A flat polygon, convex or not, with its corners clockwise as seen from outside.
  void AddFace(std::span<const Corner> corners, Finish finish = Finish::Lit, int piece = 0);
  /// For all but the faces.
  Model& GetModel() { return model; }
  /// Leaves the builder spent.
  std::shared_ptr<const Model> Build();

 private:
  Model model;
};

/// The normal of a polygon whose corners run clockwise as seen from outside; zero when it has no area.
Vec3 FaceNormal(std::span<const Vec3> corners);

}  // namespace ink
