#pragma once

#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/sprite.h"

namespace ink {

class Json;

/// One kind of particle and how it is thrown out. The fields are the keys of docs/content.md.
struct Emitter {
  enum class Look { Facing, Spark, Ground };

  int burst = 0;
  float rate = 0;  ///< a second
  float delay = 0;
  Vec2 life;  ///< a pair is the least and the most
  Vec2 speed;
  Vec3 direction;
  float spread = 0;  ///< degrees off the direction
  Vec3 offset;
  float radius = 0;
  bool flat = false;
  bool local = false;
  float gravity = 0;
  float drag = 0;

  Look look = Look::Facing;
  Sprite sprite;             ///< without one, a round spot
  bool soft = false;         ///< a spot that fades from its middle, not one with a firm edge
  std::vector<float> sizes;  ///< these two are spread evenly over a particle's life
  std::vector<Color> colors;
  float vary = 0;
  float glow = 0;
  float stretch = 0;
  float spin = 0;
};

/// What all copies of a particle effect share.
struct EffectRecipe {
  /// The asset `path`.json, read once a run.
  static const EffectRecipe& Load(std::string_view path);
  explicit EffectRecipe(const Json& json);

  std::vector<Emitter> emitters;
  float seconds = 0;  ///< how long the emitters with a rate go on
  bool loops = false;
  /// How long particles can outlast the emitting.
  float afterlife = 0;
};

}  // namespace ink
