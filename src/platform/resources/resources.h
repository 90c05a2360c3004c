#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// The read-only folder of assets. A file's name is its resource path and an extension: "Doc/Global" + ".json".
class Resources {
 public:
  static void SetFolder(std::string folder);
  static const std::string& Folder();

  /// A name that would lead out of the folder does not exist.
  static bool Exists(std::string_view file);
  /// Fails with a message that names the file when it cannot be read.
  static std::string Read(std::string_view file);
  /// The sorted resource paths of the files with this extension in a folder and below it.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace ink
