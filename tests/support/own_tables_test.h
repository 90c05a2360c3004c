/*
 * Gives each test a fresh temporary folder, points Resources at it and deletes it with its
 * contents at the end.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "platform/resources/resources.h"
#include "support/engine_test.h"

namespace ink {

/// An engine whose assets are only the tables that the test writes.
class OwnTablesTest : public EngineTest {
 protected:
  OwnTablesTest() {
    if (mkdtemp(folder.data()) == nullptr) ADD_FAILURE() << "cannot make " << folder;
    Resources::SetFolder(folder);
  }
  ~OwnTablesTest() override { std::filesystem::remove_all(folder); }

  void Write(const std::string& path, std::string_view json) {
    const std::filesystem::path file = folder + "/" + path + ".json";
    // A path such as "a/b" needs folder "a" first, since an ofstream creates no directories.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

 private:
  std::string folder = testing::TempDir() + "inkfront-tables-XXXXXX";
};

}  // namespace ink
