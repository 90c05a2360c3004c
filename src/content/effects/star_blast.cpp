/*
 * Registers a star blast for each rarity from 0 to 3, built as tinted pieces round one centre. One
 * UiClip animates the pieces by keyed tracks, while the sparks run on their own particle
 * components beside it. Rarity 0 gets the halo and sparks, 1 adds rays, 2 a ring, and 3 a flash,
 * second rays, a second ring and stars.
 */
#include "content/effects/star_blast.h"

#include <fmt/format.h>

#include "content/ui/kit/kit.h"
#include "home/cards/rarity_look.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_clip.h"
#include "platform/ui/ui_particles.h"

namespace ink::content {
namespace {

using Key = UiClip::Key;
using Property = UiClip::Property;

// These serve as thresholds tested with >=, so a higher rarity keeps the layers of those below it.
constexpr int kRare = 1;
constexpr int kEpic = 2;
constexpr int kLegendary = 3;
// Bounds the registering loop; a rarity beyond it would have no template.
constexpr int kRarities = 4;
constexpr Color kGoldLight = Color::Hex(0xfff2a8);

/// A colour halfway to white, so that sparks read as light.
Color Lighter(Color color, float share) { return Lerp(color, kWhite, share); }

Image& AddPiece(Node& parent, const char* name, float size, const char* sprite, Color color) {
  Image& piece = AddIcon(parent, name, At(0, 0, size, size), sprite);
  piece.color = color;
  return piece;
}

UiParticles& AddSparks(Node& parent, const char* name, const char* sprite, Color color, int count, Vec2 speed,
                       Vec2 size, float seconds, float gravity) {
  Node& node = AddBox(parent, name, At(0, 0, 0, 0));
  auto& sparks = node.Add<UiParticles>();
  sparks.sprite = Sprite::Load(sprite);
  sparks.color = color;
  sparks.count = count;
  sparks.speed = speed;
  sparks.size = size;
  sparks.seconds = seconds;
  sparks.gravity = gravity;
  sparks.additive = true;
  sparks.playOnEnable = true;
  return sparks;
}

void BuildStarBlast(Node& root, int rarity) {
  Put(root, At(0, 0, 0, 0));
  const Color tint = RarityLook::Of(rarity).color;
  auto& clip = root.Add<UiClip>();
  // Played once, the clip leaves no piece showing: each alpha track ends at 0, the last of them at
  // 2 seconds.
  clip.loop = false;

  if (rarity >= kLegendary) {
    // A flash over the whole screen: nothing else in the game looks like it.
    Node& flash = AddPiece(root, "flash", 2400, "Atlas/Draws/burst_glow", kGoldLight).GetNode();
    clip.Animate(flash, Property::Alpha, {{0, 0.85F}, {0.35F, 0}});
  }
  if (rarity >= kRare) {
    // The size grows with rarity: 880 at 1, 1000 at 2 and 1120 at 3.
    Node& rays =
        AddPiece(root, "rays", 760 + 120 * static_cast<float>(rarity), "Atlas/Draws/burst_rays", tint).GetNode();
    clip.Animate(rays, Property::Turn, {{0, 0}, {2, 40}}, false);
    clip.Animate(rays, Property::Scale, {{0, 0.4F}, {0.3F, 1.1F}, {2, 1.2F}});
    clip.Animate(rays, Property::Alpha, {{0, 0}, {0.2F, 0.9F}, {1.3F, 0.7F}, {2, 0}});
  }
  if (rarity >= kLegendary) {
    Node& rays = AddPiece(root, "rays2", 1100, "Atlas/Draws/burst_rays", kGoldLight).GetNode();
    // Turns against the first rays, from 15 to -30 while those go from 0 to 40, so the two sets
    // sweep across each other.
    clip.Animate(rays, Property::Turn, {{0, 15}, {2, -30}}, false);
    clip.Animate(rays, Property::Alpha, {{0, 0}, {0.3F, 0.6F}, {1.5F, 0.4F}, {2, 0}});
  }
  // A halo round the card, clear in the middle so that the card stays readable under it.
  Node& halo = AddPiece(root, "halo", 900, "Atlas/Draws/burst_halo", Lighter(tint, 0.3F)).GetNode();
  clip.Animate(halo, Property::Scale, {{0, 0.75F}, {0.25F, 1.1F}, {1.2F, 1}});
  clip.Animate(halo, Property::Alpha, {{0, 1}, {0.6F, 0.8F}, {2, 0}});
  if (rarity >= kEpic) {
    Node& ring = AddPiece(root, "ring", 500, "Atlas/Draws/burst_ring", Lighter(tint, 0.4F)).GetNode();
    clip.Animate(ring, Property::Scale, {{0, 0.3F}, {0.7F, 2.2F}});
    clip.Animate(ring, Property::Alpha, {{0, 1}, {0.7F, 0}});
  }
  if (rarity >= kLegendary) {
    Node& ring = AddPiece(root, "ring2", 500, "Atlas/Draws/burst_ring", kGoldLight).GetNode();
    // Stays small and comes up to full alpha over the first 0.25 s, so it follows the first ring
    // outward instead of covering it.
    clip.Animate(ring, Property::Scale, {{0, 0}, {0.25F, 0.2F}, {1, 2.8F}});
    clip.Animate(ring, Property::Alpha, {{0, 0}, {0.25F, 1}, {1, 0}});
    AddSparks(root, "stars", "Atlas/Common/star", kWhite, 22, {300, 700}, {26, 54}, 1.8F, -700);
  }
  const float more = static_cast<float>(rarity);
  // Rarity 0 gives 18 sparks with speeds {420, 820} for 0.9 s; rarity 3 gives 60 with {600, 1180}
  // for 1.5 s.
  AddSparks(root, "sparks", "Atlas/Draws/burst_spark", Lighter(tint, 0.5F), 18 + 14 * rarity,
            {420 + 60 * more, 820 + 120 * more}, {22, 50}, 0.9F + 0.2F * more, -250);
}

}  // namespace

void RegisterStarBlasts() {
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    // The rarity is captured by value because the builder can run after the loop has ended.
    Template::Register(fmt::format("vxf/starblast_{}", rarity), [rarity](Node& root) { BuildStarBlast(root, rarity); });
  }
}

}  // namespace ink::content
