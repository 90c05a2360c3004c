#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ink {

/// One purchase or claim of the game, pressed by touch from the home screen of a save past the lessons.
///
/// Each row is played in every way that it can end: paid (enough gems, or a watched video) and, for a price, refused
/// (one gem too few, or a failed video). Paid, the saved whole numbers change by exactly `goods`, and at the end of
/// every frame the disk holds what memory holds, so a kill at any moment keeps a price and its goods together.
/// Refused, nothing changes, the toast says why and no overlay is left over the screen. A one-time purchase or claim is
/// pressed twice in a row and pays once. No balance or count ever goes below 0.
struct PurchaseCase {
  enum class Pay { Gems, Video, Free };

  /// The test's name: letters, digits and underscores.
  std::string name;
  /// Saved whole numbers set before the boot; a save past the lessons otherwise. A row paid in gems gets gems to spare
  /// unless it sets "Diam".
  std::vector<std::pair<std::string, int>> save;
  /// The controls tapped in turn to bring the button on screen; each is waited for.
  std::vector<std::string> open;
  /// The control pressed.
  std::string button;
  Pay pay = Pay::Video;
  /// In gems, for a row paid in gems.
  int price = 0;
  /// The change of each saved whole number that the purchase moves, its price included ("Diam", -40).
  std::vector<std::pair<std::string, int>> goods;
  /// Cards drawn: new cards and spare copies, counted over every card.
  int cards = 0;
  /// Saved numbers that the purchase moves to a value that the row does not fix, such as a timer's end.
  std::vector<std::string> moving;
  /// A one-time purchase or claim.
  bool once = false;

  /// What a purchase whose goods are drawn turned out to grant.
  struct Drawn {
    std::vector<std::pair<std::string, int>> goods;
    int cards = 0;
  };
  /// For goods that are drawn: asked once the purchase has settled, it answers the goods and the cards of the draw
  /// that was made, which take the place of `goods` and `cards`.
  std::function<Drawn()> drawn;
};

using PurchaseRows = std::vector<PurchaseCase>;

/// Every row of the table, gathered from the files that add them.
PurchaseRows& PurchaseTable();

struct PurchaseRowsAdded {
  explicit PurchaseRowsAdded(PurchaseRows rows) {
    for (PurchaseCase& row : rows) PurchaseTable().push_back(std::move(row));
  }
};

}  // namespace ink

/// Adds rows to the purchase table: `INK_PURCHASE_ROWS(StoreRows) { return {PurchaseCase{...}, ...}; }`.
#define INK_PURCHASE_ROWS(Name)                              \
  static ::ink::PurchaseRows Name();                         \
  static const ::ink::PurchaseRowsAdded Name##Added{Name()}; \
  static ::ink::PurchaseRows Name()
