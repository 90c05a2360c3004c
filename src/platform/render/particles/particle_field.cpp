/*
 * Spawns, ages out and draws the particles of all effects. Admit lists an effect; Step then drops
 * dead particles and has Emit create the births that came due since the effect's last emission,
 * until its emitting is over. Spawn fixes all that is random about a particle, so Draw can work
 * out its place, size and color from its age alone and changes nothing in it.
 */
#include "platform/render/particles/particle_field.h"

#include "platform/base/random.h"
#include "platform/render/particles/effect_recipe.h"
#include "platform/render/world_list.h"
#include "platform/scene/time.h"

namespace ink {
namespace {

// At this number Spawn drops new particles rather than old ones.
constexpr std::size_t kMostParticles = 4000;

template <class T>
T AtShare(const std::vector<T>& steps, float share) {
  // With three steps, a share of 0.75 gives place 1.5: halfway between the second and the third.
  // At a share of 1 the index is already the last, hence the limit on the one after it.
  const float place = share * static_cast<float>(steps.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], place - static_cast<float>(index));
}

/// Evenly spread within an angle of the forward axis.
Vec3 InCone(Random& random, float degrees) {
  // Drawing the cosine evenly, not the angle, is what spreads the directions evenly, since bands
  // of equal height on a sphere have equal area. 180 degrees gives -1 to 1, the whole sphere.
  const float ahead = random.Float(std::cos(Radians(degrees)), 1);
  const float round = random.Float(0, 2 * kPi);
  return {Vec2(std::cos(round), std::sin(round)) * std::sqrt(std::max(1 - Square(ahead), 0.F)), ahead};
}

}  // namespace

void ParticleField::Admit(ParticleEffect& effect) {
  if (effect.inField) return;
  effect.inField = true;
  emitting.emplace_back(effect);
}

void ParticleField::Step() {
  const double now = Time::Now();
  std::erase_if(particles, [now](const Particle& particle) {
    // A local particle also goes when its effect is gone or no longer runs, for it has no place
    // without it.
    return now >= particle.birth + particle.life ||
           (particle.emitter->local && !(particle.carrier && particle.carrier->IsRunning()));
  });
  std::erase_if(emitting, [&](const Ref<ParticleEffect>& effect) {
    if (!effect) return true;
    // Emitting comes before the test for removal, so that births between the last frame and
    // `emitsUntil` are not lost. It also lets out the bursts of an effect whose emitting lasts 0
    // seconds.
    if (now < effect->endsAt) Emit(*effect);
    effect->inField = now < effect->emitsUntil;
    return !effect->inField;
  });
}

void ParticleField::Emit(ParticleEffect& effect) {
  const double now = Time::Now();
  const bool first = effect.emittedUntil < effect.began;
  // Births longer ago than the afterlife would be dead by now, so a loop that went long without
  // emitting does not make them up.
  const double from = std::max({effect.emittedUntil, effect.began, now - effect.recipe->afterlife});
  const double until = std::min(now, effect.emitsUntil);
  const Vec3 travel = first ? Vec3(0) : effect.lastPosition - effect.Position();
  for (const Emitter& emitter : effect.recipe->emitters) {
    for (int i = 0; first && i < emitter.burst; ++i) Spawn(effect, emitter, effect.began, {});
    if (emitter.rate <= 0) continue;
    // Births fall between frames, so that a fast projectile leaves an even trail.
    for (auto count = static_cast<std::int64_t>(std::ceil((from - effect.began) * emitter.rate));; ++count) {
      // Births lie on a fixed grid from `began`, whatever the frame rate. At a rate of 10, going
      // from 0.25 to 0.45 seconds, the count starts at 3 and yields 0.3 and 0.4; the next call
      // starts at 5. A birth exactly at `until` is left to that call, so none comes twice.
      const double birth = effect.began + static_cast<double>(count) / emitter.rate;
      if (birth >= until) break;
      // The share of the way back: with those numbers the birth at 0.3 gets 0.15 / 0.2, or 0.75 of
      // the travel. The lower limit avoids a division by 0.
      Spawn(effect, emitter, birth, travel * static_cast<float>((now - birth) / std::max(now - from, 1e-6)));
    }
  }
  effect.emittedUntil = now;
  effect.lastPosition = effect.Position();
}

void ParticleField::Spawn(ParticleEffect& effect, const Emitter& emitter, double birth, Vec3 lag) {
  if (particles.size() >= kMostParticles) return;
  Random& random = Random::Cosmetic();
  Vec3 heading = LookRotation(emitter.direction) * InCone(random, emitter.spread);
  Vec3 scatter = InCone(random, 180);
  // Pushes the distances outwards: half of them exceed 0.7 of the radius, where an even draw would
  // crowd the middle.
  scatter *= std::sqrt(random.Float(0, 1));
  if (emitter.flat) {
    // Made a unit vector again, so that flattening does not slow the particle.
    heading = Direction(Vec3(heading.x, 0, heading.z));
    scatter.y = 0;
  }
  const Node& node = effect.GetNode();
  // A delay puts the birth in the future; Draw passes over the particle while its age is negative.
  Particle particle{.emitter = &emitter,
                    .birth = birth + emitter.delay,
                    .life = random.Float(emitter.life.x, emitter.life.y),
                    .origin = emitter.offset + scatter * emitter.radius,
                    .velocity = heading * random.Float(emitter.speed.x, emitter.speed.y),
                    .size = 1 + random.Float(-emitter.vary, emitter.vary),
                    .scale = std::abs(node.Scale().x),
                    .angle = emitter.spin != 0 ? random.Float(0, 360) : 0,
                    .spin = emitter.spin * random.Float(-1, 1),
                    .tint = effect.material.tint,
                    .layer = node.Layer()};
  if (emitter.local) {
    particle.carrier = effect;
  } else {
    // Fixed in the world from here on, so the node can move away without dragging the particle
    // along. The 0 in the next line keeps the node's position out of the velocity.
    particle.origin = node.ToWorld(particle.origin) + lag;
    particle.velocity = node.WorldMatrix() * Vec4(particle.velocity, 0);
  }
  particles.push_back(particle);
}

void ParticleField::Draw(WorldList& list) {
  const double now = Time::Now();
  for (const Particle& particle : particles) {
    const auto age = static_cast<float>(now - particle.birth);
    // The effect can vanish after the last Step, and the other Draw relies on the carrier.
    const bool carried = !particle.emitter->local || particle.carrier;
    if ((particle.layer & list.layers) != 0 && age >= 0 && age < particle.life && carried) Draw(particle, age, list);
  }
}

void ParticleField::Draw(const Particle& particle, float age, WorldList& list) {
  const Emitter& emitter = *particle.emitter;
  const float slowed = std::exp(-emitter.drag * age);
  // The distance covered under drag is the integral of the decaying speed: with a drag of 2, one
  // second carries the particle as far as 0.43 seconds at full speed. Without drag the formula
  // would divide by 0, so the age itself is used.
  Vec3 center = particle.origin + particle.velocity * (emitter.drag > 0 ? (1 - slowed) / emitter.drag : age);
  Vec3 velocity = particle.velocity * slowed;
  if (emitter.local) {
    center = particle.carrier->GetNode().ToWorld(center);
    velocity = particle.carrier->GetNode().WorldMatrix() * Vec4(velocity, 0);
  }
  // Applied after the change to world space, so that local particles fall straight down however
  // their node is turned. A gravity of 10 at scale 1 gives, after 2 seconds, a speed of 20 and a
  // drop of 20.
  const float fall = emitter.gravity * particle.scale * age;
  center.y -= fall * age / 2;
  velocity.y -= fall;

  const float share = age / particle.life;
  const float radius = AtShare(emitter.sizes, share) * particle.size * particle.scale / 2;
  if (!list.Sees(center, radius * 2)) return;
  const std::uint32_t color = BlendColor(AtShare(emitter.colors, share) * particle.tint, emitter.glow);
  const Sprite::Region spot = emitter.soft ? list.Glow() : list.Disc();
  const Sprite::Region picture = emitter.sprite ? emitter.sprite.Rasterised(1) : spot;
  const float angle = Radians(particle.angle + particle.spin * age);
  Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * radius;
  Vec2 along(-across.y, across.x);
  if (emitter.look == Emitter::Look::Ground) {
    // The quad lies at this fixed height; the particle's own height is ignored.
    constexpr float kHeight = 0.2F;
    list.AddQuad(WorldList::Level::Ground, picture, {center.x, kHeight, center.z}, {across.x, 0, across.y},
                 {along.x, 0, along.y}, color);
    return;
  }
  const Vec2 seenVelocity(glm::dot(velocity, list.right), glm::dot(velocity, list.up));
  // A spark is laid along its velocity as seen on the screen. At a speed of 20 and a stretch of
  // 0.05 each end reaches 0.5 beyond the radius. One that flies straight along the view has no
  // such heading and keeps the plain quad.
  if (const Vec2 heading = Direction(seenVelocity); emitter.look == Emitter::Look::Spark && heading != Vec2(0)) {
    along = heading * radius + seenVelocity * (emitter.stretch / 2);
    across = Vec2(heading.y, -heading.x) * radius;
  }
  // Nearer by its own radius, a puff is not cut by the ground or by the unit that it bursts on.
  list.AddQuad(WorldList::Level::Air, picture, center + Direction(list.eye - center) * radius,
               list.right * across.x + list.up * across.y, list.right * along.x + list.up * along.y, color);
}

}  // namespace ink
