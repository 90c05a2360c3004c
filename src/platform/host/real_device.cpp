/*
 * Connects Device to SDL and the system clocks, and finds the folder for the user's data.
 */
#include "platform/host/real_device.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/host/device.h"

namespace ink {

void UseRealDevice() {
  Device& device = Device::Instance();
  device.memoryMb = SDL_GetSystemRAM();
  device.universalSeconds = [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  device.localTime = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r need not read the time zone settings itself, so tzset() comes first in each
    // call.
    tzset();
    localtime_r(&now, &local);
    // tm_gmtoff is the seconds east of universal time, daylight saving included: two hours ahead
    // adds 7200.
    return LocalTime{now + local.tm_gmtoff};
  };
  device.openAddress = [](const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning(fmt::format("cannot open {}: {}", address, SDL_GetError()));
  };
}

std::string UserDataFolder(const std::string& application) {
  // SDL allocates the path, so it is copied and then released with SDL_free.
  char* path = SDL_GetPrefPath(nullptr, application.c_str());
  if (path == nullptr) Fail("there is no folder for the save ({}); name one with --data-dir", SDL_GetError());
  std::string folder = path;
  SDL_free(path);
  folder.pop_back();  // the closing slash
  return folder;
}

}  // namespace ink
