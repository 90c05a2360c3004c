/*
 * Encodes a picture as PNG in memory through SDL_image, and saves it by way of the same bytes.
 * Pixels hold premultiplied colors while PNG wants straight ones, so a copy is converted first.
 */
#include "platform/render/png.h"

#include <SDL_image.h>

#include "platform/base/failure.h"
#include "platform/host/device.h"

namespace ink {
namespace {

std::uint32_t WithStraightAlpha(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  // Alpha 0 would divide by zero, and 255 changes nothing. Otherwise a channel of 64 at alpha 128
  // becomes 127.
  if (alpha == 0 || alpha == 255) return pixel;
  std::uint32_t result = alpha << 24;
  for (const int shift : {0, 8, 16}) result |= std::min((pixel >> shift & 0xff) * 255 / alpha, 255U) << shift;
  return result;
}

}  // namespace

std::string EncodePng(const Pixels& pixels) {
  std::vector<std::uint32_t> data = pixels.data;
  std::ranges::transform(data, data.begin(), WithStraightAlpha);
  // The surface uses `data` in place, so `data` must outlive it.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(data.data(), pixels.size.x, pixels.size.y, 32, pixels.size.x * 4,
                                         SDL_PIXELFORMAT_ABGR8888),
      SDL_FreeSurface);
  constexpr std::size_t kHeaderRoom = 4096;
  std::string bytes(data.size() * 6 + kHeaderRoom, '\0');  // more than a picture that does not compress needs
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const bool written = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  // The stream's position is the number of bytes written, and has to be read before the stream is
  // closed.
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!written) Fail("a picture could not be encoded: {}", SDL_GetError());
  return bytes;
}

bool SavePng(const Pixels& pixels, const std::string& path) { return Device::WriteFile(path, EncodePng(pixels)); }

}  // namespace ink
