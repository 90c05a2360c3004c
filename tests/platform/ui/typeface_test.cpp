#include "platform/ui/text/typeface.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace ink {
namespace {

struct Case {
  char32_t character;
  Typeface::Cut cut;
};

// The picture workers rasterise a screen's new letters side by side: each comes out as it does alone, in the game's
// Latin face and in the Chinese one, plain, outlined and with a shadow.
TEST(Typeface, RasterisesTheSameLettersOnSeveralThreadsAtOnce) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 6;
  const std::vector<Case> cases{{U'I', {36, 0, 0}},    {U'n', {36, 4.5F, 3}}, {U'k', {22, 2.2F, 0}},
                                {U'W', {64, 6.4F, 6}}, {U'7', {30, 0, 2}},    {U'g', {48, 3, 0}}};
  struct Face {
    const char* family;
    const char* style;
    bool chinese;
  };
  for (const Face& named : {Face{"Manrope", "ExtraBold", false}, Face{"Noto Sans CJK SC", "Bold", true}}) {
    SCOPED_TRACE(named.family);
    Typeface& face = Typeface::Named(named.family, named.style);
    std::vector<Case> letters = cases;
    if (named.chinese) letters.push_back({U'墨', {40, 4, 2}});

    std::vector<Typeface::Picture> alone;
    for (const Case& each : letters) alone.push_back(face.Rasterise(each.character, each.cut));

    std::vector<std::vector<Typeface::Picture>> together(kThreads);
    {
      std::vector<std::jthread> threads;
      for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
          for (int round = 0; round < kRounds; ++round) {
            for (std::size_t i = 0; i < letters.size(); ++i) {
              // Each thread starts at another letter, so that different sizes are set on the font at once.
              const Case& each = letters[(i + t) % letters.size()];
              Typeface::Picture picture = face.Rasterise(each.character, each.cut);
              if (round == 0) together[t].push_back(std::move(picture));
            }
          }
        });
      }
    }
    for (int t = 0; t < kThreads; ++t) {
      for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::size_t letter = (i + t) % letters.size();
        const Typeface::Picture& picture = together[t][i];
        EXPECT_FALSE(picture.pixels.data.empty());
        EXPECT_EQ(picture.pixels.size, alone[letter].pixels.size) << "letter " << letter;
        EXPECT_EQ(picture.upperLeft, alone[letter].upperLeft) << "letter " << letter;
        EXPECT_TRUE(picture.pixels.data == alone[letter].pixels.data) << "letter " << letter;
      }
    }
  }
}

}  // namespace
}  // namespace ink
