#pragma once

#include <string>

namespace ink {

/// Gives the run's Device this machine's clock, memory and browser.
void UseRealDevice();
/// The application's folder among the user's data. Fails when the user has none.
std::string UserDataFolder(const std::string& application);

}  // namespace ink
