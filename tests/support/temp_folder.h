#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/failure.h"

namespace ink {

/// An empty folder that is removed with all that is in it.
class TempFolder {
 public:
  TempFolder() {
    if (mkdtemp(path.data()) == nullptr) Fail("cannot make {}", path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }

  const std::string& Path() const { return path; }
  void Write(const std::string& name, std::string_view text) const { std::ofstream(path + "/" + name) << text; }

 private:
  std::string path = std::filesystem::temp_directory_path() / "inkfront-XXXXXX";
};

}  // namespace ink
