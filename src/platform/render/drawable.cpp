/*
 * Gives materials access by property name and keeps the run's enabled drawables in a list. Each
 * drawable remembers its index there, so that leaving takes no search.
 */
#include "platform/render/drawable.h"

#include "platform/base/failure.h"
#include "platform/base/per_run.h"
#include "platform/render/render_texture.h"

namespace ink {
namespace {

struct RunningDrawables {
  std::vector<Drawable*> list;
};

// Each accessor knows a single name, so a property of another kind fails as an unknown one does.
void Expect(std::string_view property, std::string_view known) {
  if (property != known) Fail("a material has no property \"{}\" of that kind", property);
}

}  // namespace

Color Material::GetColor(std::string_view property) const {
  Expect(property, "_TintColor");
  return tint;
}

void Material::SetColor(std::string_view property, Color value) {
  Expect(property, "_TintColor");
  tint = value;
}

void Material::SetFloat(std::string_view property, float value) {
  Expect(property, "_XScrollSpeed1");
  scrollSpeed = value;
}

void Material::SetTexture(std::string_view property, RenderTexture* value) {
  Expect(property, "_PaintTex");
  paint = value;
}

std::span<Drawable* const> Drawable::All() { return PerRun<RunningDrawables>().list; }

void Drawable::OnEnabled() {
  std::vector<Drawable*>& list = PerRun<RunningDrawables>().list;
  place = list.size();
  list.push_back(this);
}

void Drawable::OnDisabled() {
  std::vector<Drawable*>& list = PerRun<RunningDrawables>().list;
  // The last drawable fills the gap and learns its new index before the list shrinks. If this is
  // the last one, it merely replaces itself. `place` holds only between OnEnabled and OnDisabled.
  list[place] = list.back();
  list[place]->place = place;
  list.pop_back();
}

}  // namespace ink
