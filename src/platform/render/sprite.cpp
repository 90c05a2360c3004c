#include "platform/render/sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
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

/// Rows of a large picture are rasterised in bands of about so many pixels, side by side on the workers.
constexpr int kBandPixels = 1 << 17;
constexpr int kFewestBandRows = 32;

/// The rows [top, top + rows) of a picture of `size` pixels.
struct Band {
  int top = 0;
  int rows = 0;
};

std::vector<Band> BandsOf(IVec2 size) {
  const int rows = std::max(kFewestBandRows, kBandPixels / std::max(size.x, 1));
  std::vector<Band> bands;
  for (int top = 0; top < size.y; top += rows) bands.push_back({top, std::min(rows, size.y - top)});
  return bands;
}

/// The root tag with its size and view attributes taken away (each a space, the name, `="` and the value to `"`).
std::string WithoutSizes(std::string_view tag) {
  constexpr std::array<std::string_view, 4> kNames{"width", "height", "viewBox", "preserveAspectRatio"};
  std::string kept;
  std::size_t at = 0;
  while (at < tag.size()) {
    bool dropped = false;
    if (std::isspace(static_cast<unsigned char>(tag[at])) != 0) {
      for (const std::string_view name : kNames) {
        const std::size_t value = at + 1 + name.size();
        if (tag.substr(at + 1, name.size()) != name || tag.substr(value, 2) != "=\"") continue;
        const std::size_t close = tag.find('"', value + 2);
        if (close == std::string_view::npos) continue;
        at = close + 1;
        dropped = true;
        break;
      }
    }
    if (!dropped) kept += tag[at++];
  }
  return kept;
}

/// The drawing with its root's size and view taken away and its content moved and stretched, so that it shows just
/// one band of the picture of `size` pixels. A group's transform is used rather than a view box, because gradients
/// follow it.
std::string BandOfDrawing(const std::string& svg, Vec2 native, IVec2 size, Band band) {
  const std::size_t root = svg.find("<svg");
  const std::size_t content = svg.find('>', root) + 1;
  const std::size_t end = svg.rfind("</svg>");
  if (root == std::string::npos || content == 0 || end == std::string::npos || end < content) return svg;
  const Vec4 view = RootAttribute(svg, "viewBox");
  const Vec2 viewMin = view.z > 0 && view.w > 0 ? Vec2(view.x, view.y) : Vec2(0);
  const Vec2 viewSize = view.z > 0 && view.w > 0 ? Vec2(view.z, view.w) : native;
  const Vec2 stretch = Vec2(size) / viewSize;
  const Vec2 shift = -viewMin * stretch - Vec2(0, static_cast<float>(band.top));
  return svg.substr(0, root) + WithoutSizes(std::string_view(svg).substr(root, content - 1 - root)) +
         fmt::format(R"svg( width="{}" height="{}"><g transform="matrix({} 0 0 {} {} {})">)svg", size.x, band.rows,
                     stretch.x, stretch.y, shift.x, shift.y) +
         svg.substr(content, end - content) + "</g>" + svg.substr(end);
}

/// Rasterises one band of the drawing into its rows of `picture`, premultiplied.
void RasteriseSvg(const std::string& path, const std::string& svg, Vec2 native, Band band, Pixels& picture) {
  const std::string part = BandOfDrawing(svg, native, picture.size, band);
  SDL_RWops* stream = SDL_RWFromConstMem(part.data(), static_cast<int>(part.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, picture.size.x, band.rows);
  SDL_RWclose(stream);
  if (surface == nullptr) Fail("{}.svg: {}", path, SDL_GetError());

  const int width = std::min(surface->w, picture.size.x);
  for (int y = 0; y < std::min(surface->h, band.rows); ++y) {
    const auto* rgba = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    std::uint32_t* row = &picture.At(0, band.top + y);
    for (int x = 0; x < width; ++x, rgba += 4) {
      const std::uint32_t alpha = rgba[3];
      row[x] = rgba[0] * alpha / 255 | rgba[1] * alpha / 255 << 8 | rgba[2] * alpha / 255 << 16 | alpha << 24;
    }
  }
  SDL_FreeSurface(surface);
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

  /// The parts of the picture at that size that can be made apart: a drawing's bands, or a portrait whole.
  std::vector<Band> Parts(IVec2 pixels) const { return portrait ? std::vector<Band>{{0, pixels.y}} : BandsOf(pixels); }

  /// Makes one part of the picture, whose pixels are allocated already; a portrait's model may be given, loaded.
  void Rasterise(Band part, Pixels& picture, const Model* model) const {
    if (!portrait) {
      RasteriseSvg(path, svg, size, part, picture);
    } else {
      picture =
          model != nullptr ? RenderPortrait(*portrait, *model, picture.size) : RenderPortrait(*portrait, picture.size);
    }
  }

  Pixels Rasterise(IVec2 pixels) const {
    Pixels picture = Pixels::Blank(pixels);
    for (const Band part : Parts(pixels)) Rasterise(part, picture, nullptr);
    return picture;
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
    region = Atlas::Instance().Add(source->Rasterise(size));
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

Sprite::Gathering* Sprite::Gathering::Current() { return CurrentGathering(); }

void Sprite::Gathering::Add(std::function<void()> make, std::function<void()> keep) {
  others.push_back({std::move(make), std::move(keep)});
}

void Sprite::Gathering::Finish() {
  CurrentGathering() = nullptr;
  // Models are loaded here, since their cache is the run's; the workers touch nothing but their own picture.
  std::vector<std::shared_ptr<const Model>> models;
  for (const Wanted& each : wanted) {
    models.push_back(each.source->portrait ? Model::Load(each.source->portrait->model) : nullptr);
  }
  // A large drawing is split into bands, so that one picture does not keep the others waiting. The others' work
  // comes last, being the smallest.
  struct Task {
    std::size_t picture;  ///< or, past the pictures, one of the others
    Band part;
  };
  std::vector<Pixels> pictures;
  std::vector<Task> tasks;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    pictures.push_back(Pixels::Blank(wanted[i].size));
    for (const Band part : wanted[i].source->Parts(wanted[i].size)) tasks.push_back({i, part});
  }
  for (std::size_t i = 0; i < others.size(); ++i) tasks.push_back({wanted.size() + i, {}});
  std::vector<std::optional<std::string>> failures(tasks.size());
  const std::size_t workers =
      std::min<std::size_t>({tasks.size(), std::max(1U, std::thread::hardware_concurrency()), kMostWorkers});
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < tasks.size(); i = next++) {
      const std::size_t picture = tasks[i].picture;
      try {
        if (picture >= wanted.size()) {
          others[picture - wanted.size()].make();
        } else {
          wanted[picture].source->Rasterise(tasks[i].part, pictures[picture], models[picture].get());
        }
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
  for (const std::optional<std::string>& failure : failures) {
    if (failure) throw Failure(*failure);
  }
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    wanted[i].source->regions[wanted[i].step] = Atlas::Instance().Add(pictures[i]);
  }
  wanted.clear();
  for (const Other& other : others) other.keep();
  others.clear();
}

Sprite SpriteAtlas::Get(std::string_view name) const { return Sprite::Find(folder + "/" + std::string(name)); }

int SpriteAtlas::Count() const {
  return static_cast<int>(Resources::List(folder, ".svg").size() + Resources::List(folder, ".json").size());
}

}  // namespace ink
