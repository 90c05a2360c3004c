#pragma once

#include "core/singleton.h"
#include "data/table.h"

namespace ink {

/// One of the things in a product.
struct IAPDetailVO {
  std::string id;  ///< the product
  std::string name;
  std::string type;
  int num = 0;

  INK_COLUMNS(id, name, type, num)
};

/// What each product holds. The store's screens have their own lists, so play does not read this table.
class IAPDetailModel : public Singleton<IAPDetailModel>, public Table<IAPDetailVO> {
 public:
  using DetailVO = IAPDetailVO;

  IAPDetailModel() : Table("Doc/IAPDetail") {}
  std::vector<const DetailVO*> GetIAPDetails(std::string_view id) const {
    return Where([id](const DetailVO& row) { return row.id == id; });
  }
};

}  // namespace ink
