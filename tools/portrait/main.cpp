// Draws one model as its card picture would show it, and says how many triangles it has.
#include <fmt/core.h>

#include <string>

#include "driver/driver.h"
#include "platform/render/model/model.h"
#include "platform/render/png.h"
#include "platform/render/portrait.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "usage: inkfront-portrait MODEL FILE.png [TURN] [TILT] [CLIP] [SECONDS]\n");
    return 2;
  }
  try {
    const ink::Driver driver({});
    ink::Portrait portrait{.model = argv[1]};
    if (argc > 3) portrait.turn = std::stof(argv[3]);
    if (argc > 4) portrait.tilt = std::stof(argv[4]);
    if (argc > 5) portrait.clip = argv[5];
    if (argc > 6) portrait.time = std::stof(argv[6]);
    constexpr int kSide = 480;  // pixels
    if (!ink::SavePng(ink::RenderPortrait(portrait, {kSide, kSide}), argv[2])) return 1;
    fmt::print("{} triangles\n", ink::Model::Load(argv[1])->TriangleCount());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
