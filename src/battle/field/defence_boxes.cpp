/*
 * Fills the places for towers, airships and the plane with as many units as the card's level
 * grants, and empties them again. Each box's children are its slots, except for the plane, whose
 * box is itself the slot.
 */
#include "battle/field/defence_boxes.h"

#include "battle/units/entity_base.h"
#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "data/save/game_data.h"

namespace ink {

namespace {

int UnitAmount(int card) {
  return Row(BaseCardUpgradeModel::Instance().GetBaseCardUpgradeByIdLevel(card, GameData::GetCardLevel(card)))
      .UnitAmount;
}

template <class Fill>
void FillSlots(const Node& box, int card, Fill fill) {
  // Occupied slots are passed over, so filling again after an upgrade from 2 to 3 units adds just
  // the third. The box needs at least as many children as the card grants units.
  for (int slot = 0, amount = UnitAmount(card); slot < amount; ++slot) {
    if (box.Child(slot).ChildCount() == 0) fill(box.Child(slot));
  }
}

void Empty(const Node& slot) {
  if (slot.ChildCount() > 0) slot.Child(0).Destroy();
}

}  // namespace

void TowerBox::InitBox() {
  FillSlots(GetNode(), kTowerCard, [this](Node& slot) { Tower->Make(&slot).SetLocalScale(7); });
}

void TowerBox::ClearBox() {
  for (const Node* slot : GetNode().Children()) Empty(*slot);
}

void TowerBox::StopAtk() {
  // Dropping the target leaves the towers standing, unlike ClearBox.
  for (const Ref<EntityBase>& tower : GetNode().GetAllInChildren<EntityBase>()) tower->target = nullptr;
}

void AirShipBox::InitBox() {
  FillSlots(GetNode(), kAirshipCard, [this](Node& slot) { AirShip->Make(&slot).Require<EntityBase>().InitEntity(); });
}

void AirShipBox::ClearBox() {
  for (const Node* slot : GetNode().Children()) Empty(*slot);
}

void PlaneBox::InitBox() {
  // One plane is the most there can be, however many units the card grants.
  if (UnitAmount(kPlaneCard) > 0 && GetNode().ChildCount() == 0)
    Plane->Make(&GetNode()).Require<EntityBase>().InitEntity();
}

void PlaneBox::ClearBox() { Empty(GetNode()); }

void InitDefences() {
  // A scene may lack any of these boxes, and the others are still filled.
  if (const Ref<TowerBox> box = TowerBox::Instance()) box->InitBox();
  if (const Ref<AirShipBox> box = AirShipBox::Instance()) box->InitBox();
  if (const Ref<PlaneBox> box = PlaneBox::Instance()) box->InitBox();
}

}  // namespace ink
