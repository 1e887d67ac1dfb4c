#include "items/use/item_speed_up.hpp"

#include "foundation/format/duration_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/items/item_json.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray {
namespace {

// The term stem of a typed speed-up: the type's member name.
const char* TypeStem(ItemSpeedUp::Type type) {
    switch (type) {
        case ItemSpeedUp::Type::Train:
            return "Train";
        case ItemSpeedUp::Type::Research:
            return "Research";
        case ItemSpeedUp::Type::Upgrade:
            return "Upgrade";
        case ItemSpeedUp::Type::HealTroops:
            return "HealTroops";
        case ItemSpeedUp::Type::Normal:
            break;
    }
    return nullptr;
}

std::string WithTime(const std::string& text, const std::string& time) {
    return Utils::ReplaceAll(text, "{TIME}", time);
}

}  // namespace

ItemSpeedUp::ItemSpeedUp(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemSpeedUp>()) {
    BaseItemSpeedUp& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Speedup;
    item_json::ReadUInt(itemObject, "seconds", data.Quantity);
    const std::string type = item_json::String(itemObject, "type");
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

std::string ItemSpeedUp::GetStoreTypeDisplay() const {
    return Utils::FormatTimeFriendlyShort(static_cast<float>(Quantity()));
}

std::string ItemSpeedUp::GetIconSpriteName() const {
    switch (SpeedUpType()) {
        case Type::Train:
            return "speedup_train";
        case Type::Research:
            return "speedup_research";
        case Type::Upgrade:
            return "speedup_construction";
        case Type::HealTroops:
            return "speedup_heal";
        case Type::Normal:
            break;
    }
    const std::uint32_t seconds = Quantity();
    return seconds == 21600 || seconds == 36000 || seconds == 43200 ? "speedup_special" : "speedup_l";
}

std::string ItemSpeedUp::GetTitle() const {
    return GetTitle(Localization::Instance().CurrentLanguageCode());
}

std::string ItemSpeedUp::GetTitle(std::string_view languageCode) const {
    const std::string time = Utils::FormatTimeFriendly(static_cast<float>(Quantity()));
    if (const char* stem = TypeStem(SpeedUpType()))
        return time + " " + texts::TermIn(std::string(stem) + "SpeedUpTitle", languageCode);
    return WithTime(texts::TermIn("SpeedUpTitleMin", languageCode), time);
}

std::string ItemSpeedUp::GetDescription() const {
    const std::string time = Utils::FormatTimeFriendly(static_cast<float>(Quantity()));
    if (const char* stem = TypeStem(SpeedUpType())) {
        return WithTime(texts::Term(std::string(stem) + "SpeedUpDescription"), time);
    }
    return WithTime(texts::Term("SpeedUpDescriptionMin"), time);
}

}  // namespace bluegray
