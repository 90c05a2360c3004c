/*
 * Keeps the asset folder in per-run state and resolves names against it. Read relies on Exists to
 * refuse a name before it opens the file, and List turns the files it finds back into resource
 * paths.
 */
#include "platform/resources/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/failure.h"
#include "platform/base/per_run.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

struct Root {
  std::string folder;
};

}  // namespace

void Resources::SetFolder(std::string folder) { PerRun<Root>().folder = std::move(folder); }

const std::string& Resources::Folder() { return PerRun<Root>().folder; }

bool Resources::Exists(std::string_view file) {
  // Normalising moves any ".." that leads outside to the front: "a/../../b" becomes "../b" and is
  // refused, while "a/../b" becomes "b".
  const fs::path relative = fs::path(file).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return false;
  std::error_code error;
  return fs::is_regular_file(Folder() / relative, error);
}

std::string Resources::Read(std::string_view file) {
  if (!Exists(file)) Fail("{}: no such file in {}", file, Folder());
  const std::ifstream stream(fs::path(Folder()) / file, std::ios::binary);
  if (!stream) Fail("{}: cannot be read from {}", file, Folder());
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> paths;
  std::error_code error;
  // A folder that cannot be opened sets the error and gives an empty list.
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(Folder()) / folder, error)) {
    if (entry.path().extension() != extension) continue;
    paths.push_back(entry.path().lexically_relative(Folder()).replace_extension().generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace ink
