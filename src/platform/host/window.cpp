/*
 * Opens an OpenGL ES window through SDL, turns its events into game input and paces the frames.
 * The constructor starts video, then makes the window and then the context, and Native releases
 * them in the opposite order. PumpEvents sets Screen's size before it handles events, because
 * pointer positions are worked out from that size. AwaitFrames keeps in steppedUntil the moment up
 * to which the game has been stepped, and measures the next wait from there.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/base/failure.h"
#include "platform/engine.h"
#include "platform/host/device.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace ink {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr IVec2 kDesignSize = Screen::kDesignSize;
constexpr IVec2 kSmallestSize{180, 320};
// Caps both the steps between two drawings and the steps made up after a delay.
constexpr int kMostFramesPerDrawing = 4;

// Keeps the design's proportions: a usable height of 1040 gives 1040 * 92 / 100 = 956 and a width
// of 956 * 750 / 1334 = 537. If the bounds are unknown, half the design size serves.
IVec2 SizeForDesktop() {
  constexpr int kUsedPercent = 92;  // leaves room for a title bar
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDesignSize / 2;
  const int height = std::clamp(desktop.h * kUsedPercent / 100, kSmallestSize.y, kDesignSize.y);
  return {height * kDesignSize.x / kDesignSize.y, height};
}

/// With no display, SDL falls back on drivers that show nothing.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

/// Starts a driver that shows something, unless the user has chosen one.
bool StartVideo() {
  // A chosen driver is taken as it is, even one that shows nothing. An off-screen window comes
  // this way, since the constructor sets the hint first.
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Looking for a desktop that is not there prints complaints of its own.
  const bool desktop = std::string_view(SDL_GetPlatform()) != "Linux" || SDL_getenv("DISPLAY") != nullptr ||
                       SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  // The order matters: SDL names a current driver only once video has started, and a string_view
  // must not be made from null.
  return desktop && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !ShowsNothing(SDL_GetCurrentVideoDriver());
}

// Back is posted on release, so holding the key down gives only one. Backspace and Enter are
// posted on key down, which repeats while held; they are posted here because SDL's text input
// events do not carry them.
void PostKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (event.type == SDL_KEYUP) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PostBack();
  } else if (key == SDLK_BACKSPACE) {
    Input::PostText("\b");
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    Input::PostText("\n");
  }
}

}  // namespace

struct Window::Native {
  ~Native();

  IVec2 SurfaceSize() const;
  /// From shares of the window, y down, to the game's pixels.
  Vec2 ToScreen(Vec2 share) const;
  Vec2 MouseToScreen(int x, int y) const;
  void Handle(const SDL_Event& event, Engine& engine) const;

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // When set, the destructor leaves SDL's video running, so the graphics driver stays loaded for
  // the next window.
  bool keepsDriver = false;
  // Empty until the first AwaitFrames.
  std::optional<Clock::time_point> steppedUntil;
};

// The context goes before its window, and video last. The null checks cover a window or context
// that was never made.
Window::Native::~Native() {
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (window != nullptr) SDL_DestroyWindow(window);
  if (!keepsDriver) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In pixels, which on a dense display outnumber the window's own units. At least 1 each way, so
// that sizes derived from it can be divided by.
IVec2 Window::Native::SurfaceSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return glm::max(size, 1);
}

// Flips y to point up, then takes off the margin left of the centred picture. With a surface 1000
// wide and a screen 750 wide, share 0.5 becomes 500 - 125 = 375; points in the left margin come
// out negative.
Vec2 Window::Native::ToScreen(Vec2 share) const {
  const IVec2 surface = SurfaceSize();
  return Vec2(share.x, 1 - share.y) * Vec2(surface) - Vec2((surface - Screen::Instance().size) / 2);
}

// Mouse positions come in window units, not pixels, so they are first turned into shares of the
// window.
Vec2 Window::Native::MouseToScreen(int x, int y) const {
  IVec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return ToScreen(Vec2(x, y) / Vec2(glm::max(size, 1)));
}

void Window::Native::Handle(const SDL_Event& event, Engine& engine) const {
  // SDL already gives finger positions as shares of the window. Its finger ids have 64 bits; the
  // mask keeps the low 31, so the int is never negative.
  const auto postFinger = [&](auto post) {
    post(ToScreen({event.tfinger.x, event.tfinger.y}), static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32));
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      (event.type == SDL_MOUSEBUTTONDOWN ? Input::PostPress : Input::PostRelease)(
          MouseToScreen(event.button.x, event.button.y), Input::kMouse);
      break;
    case SDL_MOUSEMOTION:
      Input::PostMove(MouseToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::PostWheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      postFinger(Input::PostPress);
      break;
    case SDL_FINGERMOTION:
      postFinger(Input::PostMove);
      break;
    case SDL_FINGERUP:
      postFinger(Input::PostRelease);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      PostKey(event.key);
      break;
    case SDL_TEXTINPUT:
      Input::PostText(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
      break;
    case SDL_QUIT:
      Device::Instance().Quit();
      break;
    default:
      break;
  }
}

Window::Window(const Options& options) : native(std::make_unique<Native>()) {
  // Without this SDL would also report each touch as a mouse event, and it would be posted twice.
  // The hints are set before video starts, so that they already hold when it does.
  SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Off screen nobody reads events, so an interrupt must end the process as it usually does.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offScreen ? "1" : "0");
  if (options.offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (!StartVideo()) Fail("there is no display to open a window on");

  // SDL applies these attributes when it creates the window and context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  const IVec2 size = options.size.value_or(options.offScreen ? kSmallestSize : SizeForDesktop());
  native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (native->window != nullptr) native->context = SDL_GL_CreateContext(native->window);
  // A window that could not be made leaves the context null as well, so this one check covers both
  // failures.
  if (native->context == nullptr) Fail("OpenGL ES 3 is not available: {}", SDL_GetError());
  // Tools and tests open many of these. The graphics driver is slow to load, and leaks each time it is unloaded.
  native->keepsDriver = options.offScreen && SDL_GL_LoadLibrary(nullptr) == 0;
  SDL_SetWindowMinimumSize(native->window, kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
}

// Defined here, where Native is complete, because unique_ptr needs the whole type to delete it.
Window::~Window() = default;

void Window::PumpEvents(Engine& engine) {
  // Pumping first brings the window's size up to date, so the events below are placed by the new
  // size.
  SDL_PumpEvents();
  const IVec2 surface = native->SurfaceSize();
  // The width that matches the design's proportions, rounded up: 1000 high gives 563 where plain
  // division gives 562. A narrower surface keeps its full width.
  const int widest = (surface.y * kDesignSize.x + kDesignSize.y - 1) / kDesignSize.y;
  Screen::Instance().size = {std::min(surface.x, widest), surface.y};
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) native->Handle(event, engine);
}

int Window::AwaitFrames() {
  const auto frame = std::chrono::duration_cast<Clock::duration>(Seconds(Time::kFrame));
  // The game's fixed steps in a second; a lower target frame rate draws once every few steps.
  const auto stepsPerSecond = static_cast<int>(std::lround(1 / Time::kFrame));
  // If the game makes 60 steps a second, a target of 30 gives 2. A target above the step rate
  // divides to 0 and is raised to 1; a target of zero or less counts as 1 and ends at the cap of
  // 4.
  const int wanted =
      std::clamp(stepsPerSecond / std::max(Screen::Instance().targetFrameRate, 1), 1, kMostFramesPerDrawing);
  const Clock::time_point last = native->steppedUntil.value_or(Clock::now());
  std::this_thread::sleep_until(last + wanted * frame);

  // Whole frames since the last call. If 10 are due, 4 are stepped and the other 6 go to
  // Time::Skip.
  const auto due = std::max<Clock::rep>((Clock::now() - last) / frame, wanted);
  const auto stepped = std::min<Clock::rep>(due, kMostFramesPerDrawing);
  // Moves on by whole frames rather than to the present, so the fraction left over counts towards
  // the next call and the pace does not drift.
  native->steppedUntil = last + due * frame;
  Time::Skip(Seconds((due - stepped) * frame).count());
  return static_cast<int>(stepped);
}

void Window::Present(Renderer& renderer) {
  renderer.CopyToSurface(native->SurfaceSize());
  SDL_GL_SwapWindow(native->window);
}

}  // namespace ink
