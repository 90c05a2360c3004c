/*
 * Builds the publisher's adverts and pages as node trees and registers each builder as a template
 * under a "Publisher/" name. The full-screen ones share a backdrop, emblem and message, and take a
 * canvas at kPublisherOrder, over the title and SDK canvases. Control passes through
 * PublisherPanel: its counted signal brings in the time left, and its dismissed flag tells the
 * outside that the button was pressed.
 */
#include "content/scenes/scenes.h"
#include "content/ui/kit/kit.h"
#include "platform/host/device.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "sdk/web_page_advert.h"

namespace ink::content {
namespace {

void AddPage(Node& root, const char* messageKey) {
  AddCover(root, "backdrop", kInk);
  AddIcon(root, "emblem", At(0, 290, 560, 560), "Sprite/Title/emblem");
  AddCaption(root, "message", At(0, 20, 620, 120), messageKey, {.size = 38, .wrap = true});
}

/// A screen with the emblem, a message and a button that dismisses it.
PublisherPanel& BuildPanel(Node& root, const char* messageKey, const char* buttonKey) {
  root.Add<Canvas>(nullptr, kPublisherOrder);
  auto& panel = root.Add<PublisherPanel>();
  AddPage(root, messageKey);
  // The press only raises a flag; nothing here hides or removes the panel.
  AddButton(root, "skipBtn", At(0, -450, 320, 100), Hue::Blue, buttonKey).onClick.Connect(&panel, [&panel] {
    panel.dismissed = true;
  });
  return panel;
}

void BuildAdvert(Node& root) {
  PublisherPanel& panel = BuildPanel(root, "publisher_advert", "publisher_skip");
  Text& seconds = AddLabel(root, "seconds", At(0, -130, 200, 150), {.size = 110, .color = kAmber});
  Image& bar = AddBar(root, "bar", At(0, -240, 520, 40));
  panel.counted.Connect(&panel, [&seconds, &bar](float left) {
    // Rounded up, so 0.2 seconds left still reads 1 and 0 shows only once the time is up.
    seconds.text = std::to_string(static_cast<int>(std::ceil(left)));
    // Grows as the time shrinks: empty with kVideoSeconds left, half full at half of that, full at
    // 0.
    bar.fillAmount = 1 - left / LocalPublisher::kVideoSeconds;
  });
}

void BuildVideo(Node& root) {
  BuildAdvert(root);
  AddCaption(root, "reward", At(0, -315, 640, 80), "publisher_reward", {.size = 28, .wrap = true});
}

// Staying is the panel's ordinary dismissal; only the red button, set above it, ends the program.
void BuildExit(Node& root) {
  BuildPanel(root, "quit_question", "quit_stay");
  AddButton(root, "quitBtn", At(0, -320, 320, 100), Hue::Red, "quit_leave").onClick.Connect(&root, [] {
    Device::Instance().Quit();
  });
}

/// There is no web view here, so the page is the stand-in's own.
void BuildWebPage(Node& root) {
  root.Add<Canvas>(nullptr, kPublisherOrder);
  auto& advert = root.Add<WebPageAdvert>();
  AddPage(root, "publisher_advert");
  advert.AdTimeTxt = AddLabel(root, "AdTimeTxt", At(0, -130, 200, 150), {.size = 110, .color = kAmber});
  advert.closeBtn = AddButton(root, "closeBtn", At(0, -450, 320, 100), Hue::Blue, "publisher_back");
  // Starts hidden, so it must be activated before it can be seen.
  root.SetActive(false);
}

// Adds no canvas of its own, unlike the full-screen pages, and stretches over whatever parent it
// is put in.
void BuildSlot(Node& root) {
  Put(root, Fill());
  AddPanel(root, "back", Fill(), "well");
  AddCaption(root, "message", Fill(12), "publisher_advert", {.size = 26, .wrap = true});
}

}  // namespace

void RegisterPublisherPanels() {
  Template::Register("Publisher/Video", BuildVideo);
  Template::Register("Publisher/Interstitial", BuildAdvert);
  Template::Register("Publisher/Page", [](Node& root) { BuildPanel(root, "publisher_page", "publisher_back"); });
  Template::Register("Publisher/Exit", BuildExit);
  Template::Register("Publisher/WebPage", BuildWebPage);
  Template::Register("Publisher/Slot", BuildSlot);
}

}  // namespace ink::content
