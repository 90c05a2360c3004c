/*
 * Builds the "ZOManager" node, whose canvas at kSdkOrder lies over the title's and under the
 * publisher's. The build's flags and policy host go into the channel component, while the manager
 * component receives the boxes, the quit dialog and the floating text as fields. The dialog's two
 * buttons call straight back into that manager.
 */
#include "content/scenes/scenes.h"
#include "content/ui/kit/kit.h"
#include "core/widgets/ui_float_text.h"
#include "platform/ui/canvas.h"
#include "sdk/zo_channel.h"
#include "sdk/zo_manager.h"

namespace ink::content {
namespace {

// Needs a manager that already exists, since both buttons connect to its methods. The returned
// node holds the mask as well as the panel, so switching it off hides the whole dialog.
Node& AddQuitDialog(Node& parent, ZOManager& manager) {
  Node& dialog = AddBox(parent, "quitObj", Fill());
  AddCover(dialog, "mask", kBlack.WithAlpha(0.7F));
  Node& panel = AddPanel(dialog, "panel", At(0, 20, 620, 430)).GetNode();
  Node& ribbon = AddPanel(panel, "ribbon", At(kTop, 0, -6, 480, 108), "ribbon").GetNode();
  AddCaption(ribbon, "title", Fill(62, 8, 62, 30), "quit_title", {.size = 42});
  AddCaption(panel, "question", At(0, 35, 520, 170), "quit_question", {.size = 36, .wrap = true});
  AddButton(panel, "quitBtn", At(kBottom, -140, 95, 250, 100), Hue::Red, "quit_leave")
      .onClick.Connect(&manager, &ZOManager::QuitGame);
  AddButton(panel, "stayBtn", At(kBottom, 140, 95, 250, 100), Hue::Green, "quit_stay")
      .onClick.Connect(&manager, &ZOManager::CloseQuit);
  return dialog;
}

}  // namespace

void BuildSdkObject(const Build& build) {
  Node& root = Node::Create("ZOManager");
  root.Add<Canvas>(nullptr, kSdkOrder);
  auto& channel = root.Add<ZOChannel>();
  channel.isTest = build.isTest;
  channel.isPingCe = build.isReview;
  channel.policyHost = build.policyHost;

  auto& manager = root.Add<ZOManager>();
  // The plain boxes fix only a place and a size; nothing is put in them here.
  manager.pushItem = AddBox(root, "pushItem", At(kLeftSide, 90, 0, 160, 160));
  manager.Banner = AddBox(root, "Banner", At(kBottom, 0, 50, 750, 100));
  manager.vivoFkObj = AddBox(root, "vivoFkObj", Fill());
  manager.quitObj = AddQuitDialog(root, manager);
  manager.load_msg = AddBox(root, "load_msg", At(kBottom, 0, 100, 620, 160));
  manager.floatText = Make<UIFloatText>("Global/UIFloatText", &root);
}

}  // namespace ink::content
