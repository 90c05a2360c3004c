/*
 * Feeds small JSON shapes through the model reader to check their facing and their error messages,
 * then loads the game's own models against triangle budgets and renders one portrait.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/render/model/model_file.h"
#include "platform/render/portrait.h"
#include "platform/resources/resources.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using ModelTest = EngineTest;

// Wraps a single shape in a whole model document. The name given to the parser is the one that
// error messages start with.
std::shared_ptr<const Model> WithShape(const std::string& shape) {
  return ReadModel(Json::Parse(R"({"shapes": [)" + shape + "]}", "Model/test.json"), "Model/test");
}

TEST_F(ModelTest, EverySolidFacesOutwardOnEveryAxisAndInTheMirror) {
  for (const char* solid : {R"("box": [1, 2, 3])", R"("cone": [1, 2])", R"("sphere": 1)",
                            R"("prism": [[-1, -1], [1, -1], [0, 1]], "height": 1)"}) {
    for (const char* axis : {"x", "y", "z"}) {
      // Doubled braces come out as single ones, so the box on x reads {"box": [1, 2, 3], "axis":
      // "x", ...}.
      const auto model =
          WithShape(fmt::format(R"({{{}, "axis": "{}", "mirror": true, "color": "#ffffff"}})", solid, axis));
      ASSERT_GT(model->TriangleCount(), 0);
      for (const Model::Vertex& vertex : model->vertices) {
        // The solids surround the origin, so a normal points outward when it leans the same way as
        // its vertex's position. A face turned inside out gives a negative product.
        ASSERT_GT(glm::dot(vertex.normal, vertex.position), 0) << solid << " along " << axis;
      }
    }
  }
}

TEST_F(ModelTest, AMalformedFileIsNamedWithItsFault) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"box": [1, 2], "color": "#ffffff"})", "shapes[0].box: expected 3 numbers"},
      {R"({"box": 1, "color": "mauve"})", "shapes[0].color: there is no colour \"mauve\""},
      {R"({"box": 1, "colour": "#ffffff"})", "shapes[0].colour: is no key of a model"},
      {R"({"box": 1, "color": "#ffffff", "piece": "tail"})", "shapes[0]: there is no piece \"tail\""},
      {R"({"model": "Model/nothing"})", "shapes[0].model: there is no model \"Model/nothing\""},
  };
  for (const auto& each : cases) {
    // A plain string must match the whole message, so the path to the fault is checked along with
    // its wording.
    EXPECT_THAT([&] { WithShape(each.first); }, testing::ThrowsMessage<Failure>("Model/test.json: " + each.second));
  }
}

TEST_F(ModelTest, TheGamesModelsLoadWithinTheirBudgets) {
  // A unit on legs is infantry; anything else in its folder is a vehicle.
  const auto isInfantry = [](const Model& model) {
    return std::ranges::any_of(model.pieces, [](const Model::Piece& piece) { return piece.name == "legL"; });
  };
  for (const auto& [folder, budget] : {std::pair("Model/Unit", 250), {"Model/Base", 1500}, {"Model/Map", 6000}}) {
    const std::vector<std::string> paths = Resources::List(folder, ".json");
    // With an empty list the loop below would check nothing and still pass.
    EXPECT_FALSE(paths.empty()) << folder;
    for (const std::string& path : paths) {
      const auto model = Model::Load(path);
      // The walker that a commander calls down is a showpiece, and keeps to a commander's budget.
      const bool isWalker = path == "Model/Unit/summon_manned_1";
      // The walker is asked about first, so its 800 applies whether or not it has a legL piece.
      // Infantry comes next, and the folder's budget is what remains.
      EXPECT_LE(model->TriangleCount(), isWalker ? 800 : isInfantry(*model) ? 130 : budget) << path;
    }
  }
}

TEST_F(ModelTest, APortraitStandsOnATransparentGround) {
  const Pixels picture = RenderPortrait({.model = "Model/Unit/rifleman"}, {64, 64});
  EXPECT_EQ(picture.At(0, 0), 0U);
  // The top byte is the alpha, so the middle of the picture must be fully opaque.
  EXPECT_EQ(picture.At(32, 32) >> 24, 255U);
}

}  // namespace
}  // namespace ink
