// What the marches ask of the items before a recall or a teleport: the player's march-recall item
// and the store's one, the teleport items (ordinary, super-kingdom, alliance-versus-alliance) and
// the store's teleport, whether a beginner teleport is still available, an item's id, amount and
// price, the item-needed modal that offers an item, and the resource-limit question before a jump.
// Provided by the items subsystem; without it the player owns no item, the store sells none, no
// modal opens and a teleport goes on without the question. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace bluegray {

class Item;

class MarchItemsPort {
  public:
    virtual ~MarchItemsPort() = default;
    // ItemsHandler::GetMarchRecallItem: an owned march-recall item; none without one.
    virtual std::shared_ptr<Item> GetMarchRecallItem() const { return nullptr; }
    // ItemsHandler::GetMarchRecallStoreItem: the store's march-recall item; none without one.
    virtual std::shared_ptr<Item> GetMarchRecallStoreItem() const { return nullptr; }
    // ItemsHandler::GetResetMarchPresetItem: an owned march-preset reset item; none without one.
    virtual std::shared_ptr<Item> GetResetMarchPresetItem() const { return nullptr; }
    // ItemsHandler::GetTeleportItem, GetAvATeleportItem, GetSuperTeleportItem: an owned one, or none.
    virtual std::shared_ptr<Item> GetTeleportItem() const { return nullptr; }
    virtual std::shared_ptr<Item> GetAvATeleportItem() const { return nullptr; }
    virtual std::shared_ptr<Item> GetSuperTeleportItem() const { return nullptr; }
    // ItemsHandler::GetTeleportItemDefinition: the store's teleport, or none.
    virtual std::shared_ptr<Item> GetTeleportItemDefinition() const { return nullptr; }
    virtual bool AreBeginnerTeleportsAvailable() const { return false; }
    // The item's string id, the owned count of its id (also for a fresh copy, whose own amount is 0)
    // and its gold price.
    virtual std::string ItemId(const Item& /*item*/) const { return {}; }
    virtual std::int32_t Amount(const Item& /*item*/) const { return 0; }
    virtual std::int64_t GoldCost(const Item& /*item*/) const { return 0; }
    // The item is a beginner's teleport (a free one, counted by the attribution).
    virtual bool IsBeginnerTeleport(const Item& /*item*/) const { return false; }
    // ItemsHandler::GetStoreItem for the map: the gold store's item of that id with its store price in
    // GoldCost; none when the store does not sell it.
    virtual std::shared_ptr<Item> GetGoldStoreItem(const std::string& /*id*/) const { return nullptr; }
    // UIModalGetUseItemNeeded::ShowModalOnTop / ShowModal: offers the item; `okAction` when the
    // player takes it.
    virtual void ShowItemNeededOnTop(std::function<void()> /*okAction*/, const std::string& /*text*/,
                                     std::shared_ptr<Item> /*item*/) {}
    virtual void ShowItemNeeded(std::function<void()> /*okAction*/, const std::string& /*text*/,
                                std::shared_ptr<Item> /*item*/) {}
    // TeleportConfirmation::ConfirmLimitTeleport: asks first when the jump would lose resources
    // above the kingdom-jump limit, else hands the teleport to the map at once.
    virtual void ConfirmLimitTeleport(std::int32_t /*myKingdom*/, std::int32_t /*destinationKingdom*/,
                                      std::shared_ptr<Item> /*item*/, bool /*buyAndUse*/) {}
};

}  // namespace bluegray
