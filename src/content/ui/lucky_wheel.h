#pragma once

namespace ink::content {

/// The lucky wheel's page, its slice and its two reveals.
void RegisterLuckyWheel();

}  // namespace ink::content
