/*
 * Makes a GL texture for a picture's contents when it is first bound, and sends what was written
 * since at each later bind. Writes thus wait in memory until the picture is drawn with. Opacity
 * pictures keep a list of written pieces, others a range of stale rows.
 */
#include "platform/render/gl/gpu_cache.h"

#include <GLES3/gl3.h>

#include "platform/base/color.h"

namespace ink {

GpuTextures::GpuTextures() { white.Write({0, 0}, {{1, 1}, {kWhite.Packed()}}); }

GpuTextures::Copy::Copy(Texture::Contents& contents) {
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, contents.size.x, contents.size.y);
  SetTextureFilter(true);
  if (contents.keep == Texture::Keep::Opacity) return;  // what was written waits to be sent, the rest is never drawn
  if (contents.pixels.data.empty()) contents.pixels = Pixels::Blank(contents.size);
  // Marks every row as stale, so the Bind() that made this copy sends the whole picture.
  contents.staleBegin = 0;
  contents.staleEnd = contents.size.y;
}

void GpuTextures::Bind(const Texture* texture) {
  const auto& contents = (texture != nullptr ? *texture : white).contents;
  glBindTexture(GL_TEXTURE_2D, cache.For(contents).texture.Id());
  if (contents->keep == Texture::Keep::Opacity) {
    // Sent in the order written, so a later piece wins where two overlap.
    for (const Texture::Written& written : contents->waiting) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, written.corner.x, written.corner.y, written.pixels.size.x,
                      written.pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE, written.pixels.data.data());
    }
    contents->waiting.clear();
    contents->waiting.shrink_to_fit();
    contents->sent = true;
    return;
  }
  // The end is left out: rows 10 to 14 send four full rows, and equal ends mean nothing is
  // waiting.
  if (contents->staleBegin == contents->staleEnd) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, contents->staleBegin, contents->size.x,
                  contents->staleEnd - contents->staleBegin, GL_RGBA, GL_UNSIGNED_BYTE,
                  &contents->pixels.At(0, contents->staleBegin));
  contents->staleBegin = contents->staleEnd = 0;
}

}  // namespace ink
