#include "platform/render/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/base/color.h"
#include "platform/base/failure.h"
#include "platform/base/per_run.h"
#include "platform/render/atlas.h"
#include "platform/render/model/model.h"
#include "platform/render/portrait.h"
#include "platform/resources/json.h"
#include "platform/resources/resources.h"

namespace ink {
namespace {

constexpr float kLongestSide = 1500;  // pixels
/// Scales are rounded up to so many steps in each doubling, so that a growing image is not rasterised every frame.
constexpr float kStepsPerOctave = 3;

/// The numbers in an attribute of the drawing's root element; zeros for those that are missing.
Vec4 RootAttribute(const std::string& svg, const std::string& name) {
  Vec4 numbers(0);
  const std::size_t root = svg.find("<svg");
  const std::string opening = " " + name + "=\"";
  const std::size_t at = svg.find(opening, root);
  if (at >= svg.find('>', root)) return numbers;
  std::istringstream(svg.substr(at + opening.size())) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
  return numbers;
}

Pixels RasteriseSvg(const std::string& path, const std::string& svg, IVec2 size) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, size.x, size.y);
  SDL_RWclose(stream);
  if (surface == nullptr) Fail("{}.svg: {}", path, SDL_GetError());

  Pixels pixels = Pixels::Blank({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    const auto* rgba = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    for (int x = 0; x < surface->w; ++x, rgba += 4) {
      const std::uint32_t alpha = rgba[3];
      pixels.At(x, y) = rgba[0] * alpha / 255 | rgba[1] * alpha / 255 << 8 | rgba[2] * alpha / 255 << 16 | alpha << 24;
    }
  }
  SDL_FreeSurface(surface);
  return pixels;
}

/// More threads than this gain little over the pictures of one screen.
constexpr std::size_t kMostWorkers = 8;

Sprite::Gathering*& CurrentGathering() { return PerRun<Sprite::Gathering*>(); }

}  // namespace

struct Sprite::Source {
  std::string path;
  std::string svg;
  std::optional<Portrait> portrait;
  Vec2 size;
  Vec4 border;
  std::map<int, Region> regions;  ///< by scale step

  /// The picture at that size in pixels; a portrait's model may be given, loaded already.
  Pixels Rasterise(IVec2 pixels, const Model* model) const {
    if (!portrait) return RasteriseSvg(path, svg, pixels);
    return model != nullptr ? RenderPortrait(*portrait, *model, pixels) : RenderPortrait(*portrait, pixels);
  }

  static std::unique_ptr<Source> Read(const std::string& path) {
    auto source = std::make_unique<Source>();
    source->path = path;
    if (Resources::Exists(path + ".svg")) {
      source->svg = Resources::Read(path + ".svg");
      source->size = {RootAttribute(source->svg, "width").x, RootAttribute(source->svg, "height").x};
      source->border = RootAttribute(source->svg, "data-border");
      if (source->size.x <= 0 || source->size.y <= 0) Fail("{}.svg: expected a width and a height", path);
    } else if (Resources::Exists(path + ".json")) {
      source->portrait = Portrait::From(Json::Load(path));
      source->size = source->portrait->size;
    } else {
      source.reset();
    }
    return source;
  }
};

Sprite Sprite::Find(std::string_view path) {
  auto& sources = PerRun<std::map<std::string, std::unique_ptr<Source>, std::less<>>>();
  auto found = sources.find(path);
  if (found == sources.end()) found = sources.emplace(path, Source::Read(std::string(path))).first;
  Sprite sprite;
  sprite.source = found->second.get();
  return sprite;
}

Sprite Sprite::Load(std::string_view path) {
  const Sprite sprite = Find(path);
  if (!sprite) Fail("there is no sprite \"{}\"", path);
  return sprite;
}

const std::string& Sprite::Path() const {
  static const std::string kNone;
  return source != nullptr ? source->path : kNone;
}

Vec2 Sprite::NativeSize() const { return source != nullptr ? source->size : Vec2(0); }

Vec4 Sprite::Border() const { return source != nullptr ? source->border : Vec4(0); }

Sprite::Region Sprite::Rasterised(float scale) const {
  if (source == nullptr) return {};
  const float longest = std::max(source->size.x, source->size.y);
  const float wanted = std::clamp(scale, 8 / longest, kLongestSide / longest);
  const int step = static_cast<int>(std::ceil(std::log2(wanted) * kStepsPerOctave - 0.1F));
  Region& region = source->regions[step];
  if (region.texture == nullptr) {
    const IVec2 size = glm::ceil(source->size * std::exp2(static_cast<float>(step) / kStepsPerOctave));
    if (Gathering* gathering = CurrentGathering()) {
      const bool noted = std::ranges::any_of(
          gathering->wanted, [&](const Gathering::Wanted& each) { return each.source == source && each.step == step; });
      if (!noted) gathering->wanted.push_back({source, step, size});
      return {};
    }
    region = Atlas::Instance().Add(source->Rasterise(size, nullptr));
  }
  return region;
}

Sprite::Gathering::Gathering() {
  if (CurrentGathering() != nullptr) Fail("pictures are being gathered already");
  CurrentGathering() = this;
}

Sprite::Gathering::~Gathering() {
  if (CurrentGathering() == this) CurrentGathering() = nullptr;
}

void Sprite::Gathering::Finish() {
  CurrentGathering() = nullptr;
  // Models are loaded here, since their cache is the run's; the workers touch nothing but their own picture.
  std::vector<std::shared_ptr<const Model>> models;
  for (const Wanted& each : wanted) {
    models.push_back(each.source->portrait ? Model::Load(each.source->portrait->model) : nullptr);
  }
  std::vector<std::optional<Pixels>> pictures(wanted.size());
  std::vector<std::optional<std::string>> failures(wanted.size());
  const std::size_t workers =
      std::min<std::size_t>({wanted.size(), std::max(1U, std::thread::hardware_concurrency()), kMostWorkers});
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < wanted.size(); i = next++) {
      try {
        pictures[i] = wanted[i].source->Rasterise(wanted[i].size, models[i].get());
      } catch (const Failure& failure) {
        failures[i] = failure.what();
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
  }
  // Into the atlas in the order they were met, so that its layout is the same at every run.
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (failures[i]) throw Failure(*failures[i]);
    wanted[i].source->regions[wanted[i].step] = Atlas::Instance().Add(*pictures[i]);
  }
  wanted.clear();
}

Sprite SpriteAtlas::Get(std::string_view name) const { return Sprite::Find(folder + "/" + std::string(name)); }

int SpriteAtlas::Count() const {
  return static_cast<int>(Resources::List(folder, ".svg").size() + Resources::List(folder, ".json").size());
}

}  // namespace ink
