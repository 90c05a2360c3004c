#include "content/ui/home_veil.h"

#include "battle_ui/main_canvas.h"
#include "home/home_ui.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "support/play_test.h"

namespace ink {
namespace {

/// The pages that fill the screen over the home screen, and the home beneath them.
class HomeVeilTest : public PlayTest {
 protected:
  static bool HomeShown() {
    const auto* group = MainCanvas::Instance()->homeUI->GetNode().Get<CanvasGroup>();
    return group == nullptr || (group->Alpha() == 1 && group->blocksRaycasts);
  }
  Node& Open(const char* page) {
    Node& made = Make(page, &MainCanvas::Instance()->GetNode());
    driver.Frames(1);
    return made;
  }
};

TEST_F(HomeVeilTest, EachFullPageHidesTheHomeScreenWhileItIsUp) {
  for (const char* page :
       {"UI/PopPanel", "UI/BattlePassPanel", "UI/TaskPop", "UI/MallShowPanel", "UI/DefectPanel", "UI/VoctoryPanel"}) {
    SCOPED_TRACE(page);
    Node& made = Open(page);
    EXPECT_FALSE(HomeShown());
    made.DestroyNow();
    driver.Frames(1);
    EXPECT_TRUE(HomeShown());
  }
}

TEST_F(HomeVeilTest, TheHomeComesBackOnlyWhenTheLastPageOverItCloses) {
  // The card grid of a pass reward stands over the pass.
  Node& pass = Open("UI/BattlePassPanel");
  EXPECT_FALSE(HomeShown());
  Node& grid = Open("UI/MallShowPanel");
  grid.DestroyNow();
  driver.Frames(1);
  EXPECT_FALSE(HomeShown()) << "the pass is still up";
  pass.DestroyNow();
  driver.Frames(1);
  EXPECT_TRUE(HomeShown());
  EXPECT_TRUE(Pressable("settingBtn"));
}

}  // namespace
}  // namespace ink
