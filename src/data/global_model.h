#pragma once

#include <map>

#include "core/singleton.h"
#include "data/enums.h"
#include "data/table.h"

namespace ink {

/// One tuning constant.
struct GlobalVO {
  int Id = 0;
  std::string EventId;  ///< the name of an Enums::GlobalNum
  float Configs = 0;

  INK_COLUMNS(Id, EventId, Configs)
};

/// The table of tuning constants.
class GloBalModel : public Singleton<GloBalModel> {
 public:
  /// A constant's value, whole or cut to a whole number. Fails when the table has no row for it.
  static float Value(Enums::GlobalNum type);
  static int Int(Enums::GlobalNum type);

  /// The key of that name, or `End`.
  static Enums::GlobalNum GetGlobalType(std::string_view name);

  GloBalModel() { LoadJson(); }

  const GlobalVO* GetGlobalVoByType(Enums::GlobalNum type) const;
  const std::map<Enums::GlobalNum, GlobalVO>& Dic() const { return _dic; }

 private:
  void LoadJson();

  std::map<Enums::GlobalNum, GlobalVO> _dic;
};

}  // namespace ink
