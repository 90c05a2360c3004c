#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace ink {

/// Draws the scene into a picture of the screen's size. Make it after the Engine and the Window, and drop it before
/// the Window. The game runs just as well without one.
class Renderer : public Object {
 public:
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };

  /// The run's renderer, or null.
  static Renderer* Current();

  Renderer();
  ~Renderer() override;

  /// Draws the current frame as every running camera sees it.
  void Draw();
  /// Of the last picture drawn.
  Stats LastStats() const;
  /// Sends the texture to the GPU now rather than when it is first drawn with.
  void Upload(const Texture& texture);
  /// Waits until the GPU has done all that it was given.
  void Finish();
  /// The last picture drawn.
  Pixels Read();
  /// Draws what the main camera alone sees, and answers that picture.
  Pixels CaptureMainCamera();
  /// Copies the last picture into the middle of the window's surface.
  void CopyToSurface(IVec2 surfaceSize);

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu;
};

}  // namespace ink
