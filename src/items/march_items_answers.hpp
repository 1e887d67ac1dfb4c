// The items' answer to what the marches ask before a recall or a teleport (MarchItemsPort): the
// recall and teleport items, the item-needed modal and the resource-limit question. Provided by
// the items module; main thread only.
#pragma once

#include "items/ports/march_items_port.hpp"

namespace bluegray {

class MarchItemsAnswers final : public MarchItemsPort {
  public:
    std::shared_ptr<Item> GetMarchRecallItem() const override;
    std::shared_ptr<Item> GetMarchRecallStoreItem() const override;
    std::shared_ptr<Item> GetResetMarchPresetItem() const override;
    std::shared_ptr<Item> GetTeleportItem() const override;
    std::shared_ptr<Item> GetAvATeleportItem() const override;
    std::shared_ptr<Item> GetSuperTeleportItem() const override;
    std::shared_ptr<Item> GetTeleportItemDefinition() const override;
    bool AreBeginnerTeleportsAvailable() const override;
    std::string ItemId(const Item& item) const override;
    std::int32_t Amount(const Item& item) const override;
    std::int64_t GoldCost(const Item& item) const override;
    bool IsBeginnerTeleport(const Item& item) const override;
    std::shared_ptr<Item> GetGoldStoreItem(const std::string& id) const override;
    void ShowItemNeededOnTop(std::function<void()> okAction, const std::string& text,
                             std::shared_ptr<Item> item) override;
    void ShowItemNeeded(std::function<void()> okAction, const std::string& text,
                        std::shared_ptr<Item> item) override;
    void ConfirmLimitTeleport(std::int32_t myKingdom, std::int32_t destinationKingdom,
                              std::shared_ptr<Item> item, bool buyAndUse) override;
};

}  // namespace bluegray
