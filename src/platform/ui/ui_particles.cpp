/*
 * Launches a burst at random and draws it by formula. Play stores a velocity and a size for each
 * particle along with the start time, and FillMesh works out the rest from the age, so no update
 * per frame is needed.
 */
#include "platform/ui/ui_particles.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_mesh.h"

namespace ink {

void UiParticles::OnEnabled() {
  if (playOnEnable) Play();
}

void UiParticles::Play() {
  Random& random = Random::Cosmetic();
  began = Time::Now();
  particles.resize(count);
  for (Particle& particle : particles) {
    const float angle = random.Float(0, 2 * kPi);
    particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * random.Float(speed.x, speed.y);
    particle.size = random.Float(size.x, size.y);
  }
}

// Particles stay stored when their time is up; the clock ends the burst.
bool UiParticles::IsPlaying() const { return !particles.empty() && Time::Now() - began < seconds; }

void UiParticles::FillMesh(UiMesh& mesh) const {
  if (!IsPlaying()) return;
  const auto age = static_cast<float>(Time::Now() - began);
  // Falls from 1 to 0, slowly at first: 0.4 seconds into 0.8 it is 0.75. It scales both size and
  // alpha.
  const float strength = 1 - Square(age / seconds);
  const Sprite::Region picture = sprite.Rasterised(mesh.Sharpness());
  mesh.SetTexture(picture.texture);
  mesh.SetColor(color.WithAlpha(color.a * strength), additive);
  for (const Particle& particle : particles) {
    const Vec2 place = particle.velocity * age + Vec2(0, gravity * Square(age) / 2);
    const float half = particle.size * strength / 2;
    mesh.AddQuad({place - half, place + half}, picture.uv);
  }
}

}  // namespace ink
