#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/render/texture.h"

namespace ink {

class Json;
struct Model;

/// How a model sits for its picture.
struct Portrait {
  /// Reads an object with these fields' names as its keys; all but "model" may be left out.
  static Portrait From(const Json& json);

  std::string model;
  Vec2 size{200};    ///< the picture's own size in canvas units
  float turn = 150;  ///< degrees about the up axis; at 180 it faces the viewer
  float tilt = 16;   ///< degrees from which it is looked down on
  /// At 1 the whole model just fits. A closer picture is centred on `focus`, in shares of the model's outline, y up.
  float zoom = 1;
  Vec2 focus{0.5F};
  std::string clip = "idle";
  float time = 0;  ///< seconds into the clip
  Color outline = Color::Hex(0x141c33);
};

/// Draws the portrait with a dark outline on a transparent ground. It needs no graphics context.
Pixels RenderPortrait(const Portrait& portrait, IVec2 size);
/// The same with the model already loaded; it touches nothing else, so any thread may call it.
Pixels RenderPortrait(const Portrait& portrait, const Model& model, IVec2 size);

}  // namespace ink
