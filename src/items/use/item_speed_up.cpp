#include "items/use/item_speed_up.hpp"

#include "items/model/item_json.hpp"

namespace bluegray {

ItemSpeedUp::ItemSpeedUp(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemSpeedUp>()) {
    BaseItemSpeedUp& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Speedup;
    item_json::ReadUInt(itemObject, "seconds", data.Quantity);
    const std::string type = item_json::Text(itemObject, "type");
    // Typed speed-ups sort after the general one: building, research, training, healing.
    if (type == "train") {
        data.SpeedUpType = Type::Train;
        data.OrderIndex += 3;
    } else if (type == "research") {
        data.SpeedUpType = Type::Research;
        data.OrderIndex += 2;
    } else if (type == "upgrade") {
        data.SpeedUpType = Type::Upgrade;
        data.OrderIndex += 1;
    } else if (type == "healTroops") {
        data.SpeedUpType = Type::HealTroops;
        data.OrderIndex += 4;
    }
}

ItemSpeedUp::Type ItemSpeedUp::SpeedUpType() const {
    const BaseItemSpeedUp* data = TypedData();
    return data == nullptr ? Type::Normal : data->SpeedUpType;
}

}  // namespace bluegray
