// Draws one model as its card picture would show it and says how many triangles it has, or plays particle effects
// and the bomber on the battlefield and pictures them from the battle camera.
#include <fmt/core.h>

#include <string>

#include "battle/units/bomber_entity.h"
#include "driver/driver.h"
#include "platform/render/model/model.h"
#include "platform/render/particle_effect.h"
#include "platform/render/png.h"
#include "platform/render/portrait.h"
#include "platform/scene/template.h"

namespace {

int Portrait(int argc, char** argv) {
  const ink::Driver driver({});
  ink::Portrait portrait{.model = argv[1]};
  if (argc > 3) portrait.turn = std::stof(argv[3]);
  if (argc > 4) portrait.tilt = std::stof(argv[4]);
  if (argc > 5) portrait.clip = argv[5];
  if (argc > 6) portrait.time = std::stof(argv[6]);
  constexpr int kSide = 480;  // pixels
  if (!ink::SavePng(ink::RenderPortrait(portrait, {kSide, kSide}), argv[2])) return 1;
  fmt::print("{} triangles\n", ink::Model::Load(argv[1])->TriangleCount());
  return 0;
}

/// `field FILE.png SECONDS [RECIPE X Z]...`: each recipe plays at its place on the ground; "bomber" flies over it.
int Field(int argc, char** argv) {
  ink::Driver driver({.draws = true});
  ink::Driver::FinishLessons();
  driver.Boot();
  for (int i = 4; i + 2 < argc; i += 3) {
    const ink::Vec3 at{std::stof(argv[i + 1]), 0, std::stof(argv[i + 2])};
    if (std::string(argv[i]) == "bomber") {
      constexpr int kDamage = 50, kScatter = 4, kBombs = 5, kBlast = 6;
      ink::Template::Load("Entity/bomber_1")
          .Make()
          .Require<ink::BomberEntity>()
          .Init(at, {kDamage, kScatter, kBombs, kBlast});
    } else {
      ink::Node& node = ink::Node::Create("effect");
      node.SetPosition(at);
      node.Add<ink::ParticleEffect>(argv[i], true);
    }
  }
  driver.Wait(std::stof(argv[3]));
  driver.Shot(argv[2]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr,
               "usage: inkfront-portrait MODEL FILE.png [TURN] [TILT] [CLIP] [SECONDS]\n"
               "       inkfront-portrait field FILE.png SECONDS [RECIPE X Z]...\n");
    return 2;
  }
  try {
    return std::string(argv[1]) == "field" ? Field(argc, argv) : Portrait(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
