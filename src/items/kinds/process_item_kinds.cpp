#include "items/kinds/process_item_kinds.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "items/model/item_json.hpp"

namespace bluegray {

using namespace item_json;

namespace {

void Passes(Item& item, const JsonNode& itemObject) {
    item.ItemCategory() = ItemCategory::Special;
    item.Quantity() = UInt(itemObject, "amount");
}

}  // namespace

ItemLiberationPass::ItemLiberationPass(const JsonNode& itemObject) { Passes(*this, itemObject); }
ItemLiberationPassPack::ItemLiberationPassPack(const JsonNode& itemObject) { Passes(*this, itemObject); }
ItemInstantLiberationPass::ItemInstantLiberationPass(const JsonNode& itemObject) { Passes(*this, itemObject); }
ItemInstantLiberationPassPack::ItemInstantLiberationPassPack(const JsonNode& itemObject) {
    Passes(*this, itemObject);
}

ItemInstantResearch::ItemInstantResearch(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemInstantResearch>()) {
    ItemCategory() = bluegray::ItemCategory::Special;
    TypedData()->ResearchType = Int(itemObject, "type");
    Level() = Int(itemObject, "level");
}

ItemMarchRecall::ItemMarchRecall(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::War;
    Quantity() = 1;
    Weight() = Int(itemObject, "weight");
}

ItemMarchSpeedUp::ItemMarchSpeedUp(const JsonNode& itemObject) {
    ItemCategory() = bluegray::ItemCategory::Speedup;
    // The percentage is truncated, so 0.29 gives 28 (0.29 x 100 is 28.999...).
    const double percent = std::trunc(Double(itemObject, "multiplier") * 100.0);
    if (!(percent <= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))) {
        throw std::overflow_error("\"multiplier\" is too large for a percentage");
    }
    Quantity() = static_cast<std::uint32_t>(percent);
    Weight() = Int(itemObject, "weight");
}

ItemRefreshQuests::ItemRefreshQuests(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemRefreshQuests>()) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = UInt(itemObject, "amount");
    const std::string type = Text(itemObject, "type");
    BaseItemRefreshQuests& data = *TypedData();
    if (type == "daily") {
        data.QuestType = Type::Daily;
    } else if (type == "alliance") {
        data.QuestType = Type::Alliance;
    } else if (type == "vip") {
        data.QuestType = Type::Vip;
    }
}

}  // namespace bluegray
