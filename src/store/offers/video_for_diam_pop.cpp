/*
 * Keeps a single pop-up alive through a per-run handle: OnWake records the instance, Open refuses
 * while that handle is filled or no canvas exists, and both buttons lead to one delayed close.
 */
#include "store/offers/video_for_diam_pop.h"

#include "battle_ui/main_canvas.h"
#include "home/guide/guide_controller.h"
#include "platform/base/per_run.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"

namespace ink {
namespace {

/// The one that is open; the handle reads as empty once it is gone.
struct OpenOne {
  Ref<VideoForDiamPop> pop;
};

}  // namespace

bool VideoForDiamPop::IsOpen() { return static_cast<bool>(PerRun<OpenOne>().pop); }

bool VideoForDiamPop::Open() {
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  if (!canvas || IsOpen()) return false;
  Make(kPath, &canvas->GetNode());
  return true;
}

void VideoForDiamPop::OnWake() { PerRun<OpenOne>().pop = this; }

void VideoForDiamPop::OnFirstFrame() {
  PlayOpening();
  block->SetActive(false);
  closeBtn->onClick.Connect(this, &VideoForDiamPop::OnCloseClick);
  okBtn->onClick.Connect(this, &VideoForDiamPop::OnCloseClick);
  ShowVideoProgress();
}

void VideoForDiamPop::OnFrame() {
  if (GuideController::HaveGuideMask()) Close();
}

void VideoForDiamPop::OnCloseClick() {
  // The pop-up stays up for half a second after the first tap, so without this flag a tap on the
  // other button would run ChackDiam again.
  if (closing) return;
  closing = true;
  ChackDiam();
  block->SetActive(true);
  CallAfter(kCloseDelay, &VideoForDiamPop::OnClose);
}

}  // namespace ink
