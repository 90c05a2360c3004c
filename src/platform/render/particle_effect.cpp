/*
 * Keeps the timetable of a particle effect; the emitting itself is left to ParticleField. Play and
 * Stop walk the node's subtree and act on each effect there through PlayOwn and StopOwn, which set
 * the moments that the field reads to decide what is still due.
 */
#include "platform/render/particle_effect.h"

#include <limits>

#include "platform/render/particles/effect_recipe.h"
#include "platform/render/particles/particle_field.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace ink {
namespace {

template <class Visitor>
void VisitEffects(Node& root, Visitor visit) {
  root.Visit([&visit](Node& node) {
    for (Component* component : node.Components()) {
      if (auto* effect = dynamic_cast<ParticleEffect*>(component)) visit(*effect);
    }
  });
}

}  // namespace

ParticleEffect::ParticleEffect(std::string_view path, bool playOnEnable)
    : playOnEnable(playOnEnable), recipe(&EffectRecipe::Load(path)) {}

void ParticleEffect::Play() {
  VisitEffects(GetNode(), [](ParticleEffect& effect) { effect.PlayOwn(); });
}

void ParticleEffect::Stop() {
  VisitEffects(GetNode(), [](ParticleEffect& effect) { effect.StopOwn(); });
}

bool ParticleEffect::IsPlaying() const {
  bool playing = false;
  VisitEffects(GetNode(), [&playing](const ParticleEffect& effect) { playing |= Time::Now() < effect.endsAt; });
  return playing;
}

void ParticleEffect::PlayOwn() {
  const double now = Time::Now();
  // A loop that still emits is left alone, while an effect that does not loop starts over even
  // halfway. After StopOwn a loop can start again, as `emitsUntil` then lies in the past.
  if (recipe == nullptr || !GetNode().IsActiveInHierarchy() || (recipe->loops && now < emitsUntil)) return;
  began = now;
  emittedUntil = -1;
  emitsUntil = recipe->loops ? std::numeric_limits<double>::infinity() : now + recipe->seconds;
  // For a loop this stays infinite, so only StopOwn or OnDisabled ends it.
  endsAt = emitsUntil + recipe->afterlife;
  if (Renderer::Current() != nullptr) ParticleField::Instance().Admit(*this);
}

void ParticleEffect::StopOwn() {
  // Stopping twice must not push `endsAt` back.
  if (Time::Now() >= emitsUntil) return;
  emitsUntil = Time::Now();
  endsAt = emitsUntil + recipe->afterlife;
}

void ParticleEffect::OnEnabled() {
  Drawable::OnEnabled();
  if (playOnEnable) Play();
}

void ParticleEffect::OnDisabled() {
  Drawable::OnDisabled();
  emitsUntil = endsAt = -1;
}

void ParticleEffect::Draw(WorldList& /*list*/) {
  // The field draws the particles. This takes up an effect that began before there was a renderer.
  if (emittedUntil >= began || Time::Now() >= endsAt) return;
  ParticleField::Instance().Admit(*this);
  // Emitting at once lifts `emittedUntil` to now, so later draws return early.
  ParticleField::Instance().Emit(*this);
}

}  // namespace ink
