/*
 * Turns the JSON of a particle effect into an EffectRecipe and keeps it by path, so that effects
 * with the same path share one. Load parses on the first request, and the constructor reads each
 * emitter, filling in what is left out and rejecting what could not be drawn. Particles and
 * effects hold plain pointers into these recipes, which works because a std::map never moves its
 * entries and the emitters do not change after construction.
 */
#include "platform/render/particles/effect_recipe.h"

#include <map>

#include "platform/base/per_run.h"
#include "platform/resources/json.h"

namespace ink {
namespace {

struct LoadedRecipes {
  std::map<std::string, EffectRecipe, std::less<>> byPath;
};

// A lone number gives a range with equal ends: 3 becomes (3, 3), so there is no variation.
Vec2 ReadRange(const Json& json, float usual) { return json.IsArray() ? json.As<Vec2>() : Vec2(json.Or(usual)); }

template <class T>
std::vector<T> ReadSteps(const Json& json, T usual) {
  std::vector<T> steps = json.IsArray() ? json.List<T>() : std::vector<T>{json.Or(usual)};
  // The field's AtShare takes the size less one, which would wrap round for an empty list.
  if (steps.empty()) json.Reject("is empty");
  return steps;
}

Emitter::Look ReadLook(const Json& json) {
  const std::string name = json.Or(std::string("facing"));
  // Checked first, because the last line takes any other name for ground.
  if (name != "facing" && name != "spark" && name != "ground") json.Reject("expected facing, spark or ground");
  if (name == "facing") return Emitter::Look::Facing;
  return name == "spark" ? Emitter::Look::Spark : Emitter::Look::Ground;
}

Emitter ReadEmitter(const Json& json) {
  Emitter emitter{.burst = json["burst"].Or(0),
                  .rate = json["rate"].Or(0.F),
                  .delay = json["delay"].Or(0.F),
                  .life = ReadRange(json["life"], 1),
                  .speed = ReadRange(json["speed"], 0),
                  .direction = Direction(json["direction"].Or(kUp)),
                  .spread = json["spread"].Or(180.F),
                  .offset = json["offset"].Or(Vec3(0)),
                  .radius = json["radius"].Or(0.F),
                  .flat = json["flat"].Or(false),
                  .local = json["local"].Or(false),
                  .gravity = json["gravity"].Or(0.F),
                  .drag = json["drag"].Or(0.F),
                  .look = ReadLook(json["look"]),
                  .sprite = json["sprite"].Exists() ? Sprite::Load(json["sprite"].As<std::string>()) : Sprite(),
                  .soft = json["soft"].Or(false),
                  .sizes = ReadSteps(json["size"], 1.F),
                  .colors = ReadSteps(json["color"], kWhite),
                  .vary = json["vary"].Or(0.F),
                  .glow = json["glow"].Or(0.F),
                  .stretch = json["stretch"].Or(0.05F),
                  .spin = json["spin"].Or(0.F)};
  if (emitter.burst <= 0 && emitter.rate <= 0) json.Reject("needs a burst or a rate");
  // Drawing divides a particle's age by its life, so 0 cannot be allowed.
  if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x) json["life"].Reject("must be above 0, the least first");
  return emitter;
}

}  // namespace

const EffectRecipe& EffectRecipe::Load(std::string_view path) {
  auto& byPath = PerRun<LoadedRecipes>().byPath;
  auto found = byPath.find(path);
  if (found == byPath.end()) found = byPath.emplace(path, Json::Load(path)).first;
  return found->second;
}

EffectRecipe::EffectRecipe(const Json& json) : seconds(json["seconds"].Or(0.F)), loops(json["loop"].Or(false)) {
  for (const Json& item : json["emitters"].Items()) {
    const Emitter& emitter = emitters.emplace_back(ReadEmitter(item));
    // The longest emitter counts: a delay of 0.5 and a life of 1 to 2 give 2.5 seconds, measured
    // from the last birth.
    afterlife = std::max(afterlife, emitter.delay + emitter.life.y);
  }
}

}  // namespace ink
