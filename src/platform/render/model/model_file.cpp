/*
 * Reads a model's JSON into a ModelBuilder: first the chain of files that it extends, then pieces,
 * points and clips, and last the shapes. Entries may hold further entries or whole models, and a
 * Context passed by value hands matrix, palettes, colour and piece down to them without touching
 * their neighbours. Pieces must be complete before clips and shapes are read, because both refer
 * to them by name.
 */
#include "platform/render/model/model_file.h"

#include <charconv>
#include <glm/matrix.hpp>
#include <map>

#include "platform/base/failure.h"
#include "platform/render/model/model_builder.h"
#include "platform/render/model/shape.h"
#include "platform/resources/resources.h"

namespace ink {
namespace {

constexpr int kDeepest = 16;  // stops a file that includes itself
constexpr float kLowestCaster = 0.4F;
// A space must stand on both sides of every key, the first and last too, since CheckKeys searches
// for the key with its spaces. That way "shape" does not pass as a part of "shapes".
constexpr std::string_view kFileKeys = " extends palette pieces points shapes clips stride shadow ";
constexpr std::string_view kEntryKeys =
    " box beam cylinder cone sphere dome lathe prism patch plate disc shapes model axis sides rings taper shift bevel"
    " height from to omit rough at turn scale mirror ring copies piece color palette finish shade shadow note ";

/// What an entry hands down to those inside it.
struct Context {
  Mat4 place{1};
  std::vector<Json> palettes;  ///< the first that has a name counts
  // Kept unresolved, so that a name is looked up in the palettes in force at the solid that uses
  // it, not where the colour was set.
  std::optional<Json> color;
  std::string piece = "root";
  bool mirrored = false;
  ModelBuilder::Finish finish = ModelBuilder::Finish::Lit;
  float shade = 0.14F;
  bool casts = false;
  int depth = 0;
};

void CheckKeys(const Json& json, std::string_view known) {
  for (const std::string& key : json.Keys()) {
    if (known.find(" " + key + " ") == std::string_view::npos) json[key].Reject("is no key of a model");
  }
}

/// "legR" becomes "legL".
std::string Mirrored(std::string piece) {
  if (piece.ends_with('R')) piece.back() = 'L';
  return piece;
}

/// "#rrggbb" or a palette's name, with an optional "*0.8" for a darker or lighter tone.
Color ReadColor(const Json& json, const std::vector<Json>& palettes, int depth = 0) {
  const std::string text = json.As<std::string>();
  const std::string name = text.substr(0, text.find('*'));
  float tone = 1;
  if (name != text && std::from_chars(&text[name.size() + 1], text.data() + text.size(), tone).ec != std::errc()) {
    json.Reject("expected a number after the star");
  }
  std::optional<Color> color = Color::Parse(name);
  for (const Json& palette : palettes) {
    // The first palette with the name wins. A palette may name another of its colours, and the
    // depth stops names that lead back to themselves.
    if (!color && depth < kDeepest && palette[name].Exists()) color = ReadColor(palette[name], palettes, depth + 1);
  }
  if (!color) json.Reject(fmt::format("there is no colour \"{}\"", name));
  // Tones multiply along the chain: if "trim" is "body*0.5", then "trim*0.8" gives 0.4 of body.
  return *color * Color{tone, tone, tone};
}

ModelBuilder::Finish ReadFinish(const Json& json) {
  const std::string name = json.As<std::string>();
  if (name != "lit" && name != "unlit" && name != "glow") json.Reject("expected lit, unlit or glow");
  if (name == "lit") return ModelBuilder::Finish::Lit;
  return name == "glow" ? ModelBuilder::Finish::Glow : ModelBuilder::Finish::Unlit;
}

/// Where an entry stands: once, or at each of its copies, and that all round its ring.
std::vector<Mat4> ReadPlaces(const Json& entry) {
  std::vector<Mat4> copies;
  for (const Json& copy : entry["copies"].Items()) {
    const std::vector<float> numbers = copy.List<float>();
    if (numbers.size() < 3 || numbers.size() > 5) copy.Reject("expected x, y, z and perhaps a heading and a scale");
    copies.push_back(Compose({numbers[0], numbers[1], numbers[2]},
                             AxisRotation(kUp, numbers.size() > 3 ? numbers[3] : 0),
                             Vec3(numbers.size() > 4 ? numbers[4] : 1)));
  }
  // Without copies, one that changes nothing keeps the loop below the same.
  if (copies.empty()) copies.emplace_back(1);
  const Mat4 own =
      Compose(entry["at"].Or(Vec3(0)), EulerRotation(entry["turn"].Or(Vec3(0))), ReadSize<Vec3>(entry["scale"]));
  const int ring = entry["ring"].Or(1);
  std::vector<Mat4> places;
  for (int i = 0; i < ring; ++i) {
    const Mat4 round =
        Compose({}, AxisRotation(kUp, 360.F * static_cast<float>(i) / static_cast<float>(ring)), Vec3(1));
    // Applies from right to left: the entry's own size, turn and offset, then the copy's, then the
    // turn round the origin. Two copies in a ring of 4 give 8 places, at 0, 90, 180 and 270
    // degrees.
    for (const Mat4& copy : copies) places.push_back(round * copy * own);
  }
  return places;
}

// Serves for a single Read, which moves the model out of the builder.
class ModelReader {
 public:
  explicit ModelReader(std::string name) : builder(std::move(name)) {}
  std::shared_ptr<const Model> Read(const Json& json);

 private:
  const Json& Open(const Json& path);
  /// The file and all that it extends, the most basic first.
  std::vector<Json> Lineage(const Json& file, int depth);
  void AddPiece(const std::string& name, const Json& json, bool mirrored);
  int PieceIndex(const std::string& name, const Json& asker) const;
  void AddFiles(const std::vector<Json>& lineage, Context context);
  void AddEntry(const Json& entry, Context context);
  void AddSolid(const Json& entry, std::vector<Face> faces, const Context& context);

  ModelBuilder builder;
  // Must be declared after `builder`, as members are initialised in that order.
  Model& model = builder.GetModel();
  // Runs in step with model.pieces, so an index into one fits the other.
  std::vector<std::string> pieceNames{"root"};
  // Each file is loaded once. A map keeps the references that Open returns valid while more files
  // are added.
  std::map<std::string, Json> files;
};

std::shared_ptr<const Model> ModelReader::Read(const Json& json) {
  const std::vector<Json> lineage = Lineage(json, 0);
  Context context;
  float stride = 1;
  std::map<std::string, Vec3> points;
  // The most basic file comes first, so that later ones override what they set again.
  for (const Json& file : lineage) {
    for (const std::string& name : file["pieces"].Keys()) {
      AddPiece(name, file["pieces"][name], false);
      // A piece on the right brings its twin on the left: "legR" also makes "legL".
      if (name.ends_with('R')) AddPiece(Mirrored(name), file["pieces"][name], true);
    }
    for (const std::string& name : file["points"].Keys()) points[name] = file["points"][name].As<Vec3>();
    stride = file["stride"].Or(stride);
    if (const Json shadow = file["shadow"]; shadow.Exists()) {
      context.casts = shadow.IsString() && shadow.As<std::string>() == "cast";
      // A number gives a round shadow of that radius and turns casting off; "cast" does the
      // reverse.
      model.blobShadow = context.casts ? 0 : shadow.As<float>();
    }
  }
  for (const auto& [name, position] : points) model.points.push_back({name, position});
  // Clips run the other way, most derived file first, and the first of a name is kept. All get the
  // final stride, even those from a basic file.
  for (auto file = lineage.rbegin(); file != lineage.rend(); ++file) {
    const Json clips = (*file)["clips"];
    for (const std::string& name : clips.Keys()) {
      if (model.FindClip(name) == nullptr) model.clips.emplace_back(name, clips[name], pieceNames, stride);
    }
  }
  AddFiles(lineage, context);
  return builder.Build();
}

const Json& ModelReader::Open(const Json& path) {
  const std::string name = path.As<std::string>();
  if (!files.contains(name)) {
    if (!Resources::Exists(name + ".json")) path.Reject(fmt::format("there is no model \"{}\"", name));
    files.emplace(name, Json::Load(name));
  }
  return files.at(name);
}

std::vector<Json> ModelReader::Lineage(const Json& file, int depth) {
  CheckKeys(file, kFileKeys);
  if (depth > kDeepest) file.Reject("includes itself");
  std::vector<Json> lineage;
  if (file["extends"].Exists()) lineage = Lineage(Open(file["extends"]), depth + 1);
  lineage.push_back(file);
  return lineage;
}

void ModelReader::AddPiece(const std::string& name, const Json& json, bool mirrored) {
  CheckKeys(json, " parent pivot spin tread ");
  // A known name changes the piece it has, and keys left out keep their values. A new one hangs on
  // the root until told otherwise.
  const auto index = static_cast<std::size_t>(std::ranges::find(pieceNames, name) - pieceNames.begin());
  if (index == pieceNames.size()) {
    pieceNames.push_back(name);
    model.pieces.push_back({.name = name, .parent = 0});
  }
  Model::Piece& piece = model.pieces[index];
  if (json["parent"].Exists()) {
    const std::string parent = json["parent"].As<std::string>();
    piece.parent = PieceIndex(mirrored ? Mirrored(parent) : parent, json["parent"]);
    // Model::Place relies on this order. It also means that the root, at index 0, can have no
    // parent.
    if (piece.parent >= static_cast<int>(index)) json["parent"].Reject("must come before its child");
  }
  const Vec3 flip(mirrored ? -1 : 1, 1, 1);
  if (json["pivot"].Exists()) piece.pivot = json["pivot"].As<Vec3>() * flip;
  // Mirroring in x keeps a turn about x and reverses those about y and z: (90, 30, 0) becomes (90,
  // -30, 0).
  if (json["spin"].Exists()) piece.spin = json["spin"].As<Vec3>() * flip * flip.x;
  piece.treadPitch = json["tread"].Or(piece.treadPitch);
}

int ModelReader::PieceIndex(const std::string& name, const Json& asker) const {
  const auto found = std::ranges::find(pieceNames, name);
  if (found == pieceNames.end()) asker.Reject(fmt::format("there is no piece \"{}\"", name));
  return static_cast<int>(found - pieceNames.begin());
}

void ModelReader::AddFiles(const std::vector<Json>& lineage, Context context) {
  // Added behind the palettes handed down, so an entry that includes a model can recolour it.
  // Among the files themselves, the most derived comes first.
  for (auto file = lineage.rbegin(); file != lineage.rend(); ++file) context.palettes.push_back((*file)["palette"]);
  // Shapes add up along the lineage; none replaces another.
  for (const Json& file : lineage) {
    for (const Json& entry : file["shapes"].Items()) AddEntry(entry, context);
  }
}

void ModelReader::AddEntry(const Json& entry, Context context) {
  CheckKeys(entry, kEntryKeys);
  // Lineage tests this depth whenever a model is included, which ends a model that includes
  // itself.
  ++context.depth;
  if (entry["palette"].Exists()) context.palettes.insert(context.palettes.begin(), entry["palette"]);
  if (entry["color"].Exists()) context.color = entry["color"];
  if (entry["finish"].Exists()) context.finish = ReadFinish(entry["finish"]);
  context.piece = entry["piece"].Or(context.piece);
  context.shade = entry["shade"].Or(context.shade);
  context.casts = entry["shadow"].Or(context.casts);

  const std::vector<Face> faces = ReadShape(entry);
  if (faces.empty() && !entry["model"].Exists() && !entry["shapes"].Exists()) entry.Reject("has no shape");
  // context.place is overwritten for each place, so the matrix handed down is saved first.
  const Mat4 outer = context.place;
  const std::vector<Mat4> places = ReadPlaces(entry);
  for (int side = 0; side < (entry["mirror"].Or(false) ? 2 : 1); ++side) {
    // Stays set for everything inside, where AddSolid then picks the left twin of a piece.
    context.mirrored = context.mirrored || side == 1;
    Mat4 flip(1);
    flip[0].x = side == 1 ? -1 : 1;
    for (const Mat4& place : places) {
      // The flip follows the entry's own place, so a shape at x = 2 gets its twin at x = -2.
      context.place = outer * flip * place;
      if (!faces.empty()) AddSolid(entry, faces, context);
      if (entry["model"].Exists()) AddFiles(Lineage(Open(entry["model"]), context.depth), context);
      for (const Json& inner : entry["shapes"].Items()) AddEntry(inner, context);
    }
  }
}

void ModelReader::AddSolid(const Json& entry, std::vector<Face> faces, const Context& context) {
  const Color color = ReadColor(context.color.value_or(entry["color"]), context.palettes);
  const int piece = PieceIndex(context.mirrored ? Mirrored(context.piece) : context.piece, entry);
  std::vector<Vec3> all;
  for (Face& face : faces) {
    // A mirrored matrix turns corners anticlockwise. The determinant tells, rather than
    // context.mirrored, because two mirrorings cancel out.
    if (glm::determinant(context.place) < 0) std::ranges::reverse(face);
    // Moves the corner in place, for the faces below, and collects it for the height and the
    // shadow.
    for (Vec3& corner : face) all.push_back(corner = context.place * Vec4(corner, 1));
  }
  // Needs at least one corner; AddEntry calls this only with faces.
  const auto [bottom, top] = std::ranges::minmax(all, {}, &Vec3::y);
  const float height = top.y - bottom.y;
  const bool lit = context.finish == ModelBuilder::Finish::Lit;
  for (const Face& face : faces) {
    std::vector<ModelBuilder::Corner> corners;
    for (const Vec3& corner : face) {
      // Darkens from the top of the whole solid down. With shade 0.14 and height 2, the lowest
      // corners get 1 - 0.14 * 2 / 2 = 0.86 and the highest 1. Solids with hardly any height are
      // left out, which also avoids dividing by 0.
      const float tone = lit && height > 1e-3F ? 1 - context.shade * (top.y - corner.y) / height : 1;
      corners.push_back({corner, color * Color{tone, tone, tone}});
    }
    builder.AddFace(corners, context.finish, piece);
  }
  // Only lit, opaque solids that rise above kLowestCaster cast a shadow. The top is measured in
  // the model's space at rest.
  if (context.casts && lit && color.a >= 1 && top.y > kLowestCaster) model.shadowCasters.push_back(std::move(all));
}

}  // namespace

std::shared_ptr<const Model> ReadModel(const Json& json, std::string name) {
  return ModelReader(std::move(name)).Read(json);
}

}  // namespace ink
