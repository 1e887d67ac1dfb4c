// Resource snapshots, their extrapolation and the resource type tables.
#include "model/state/resource.hpp"

#include <cmath>
#include <limits>

#include "foundation/format/date_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray {
namespace {

// The factor of a percent bonus, in single precision as the server's own figures are.
double BonusFactor(double percent) {
    // A negative bonus counts as none; 25 gives 125 / 100 = 1.25.
    const float factor = static_cast<float>(std::max(percent, 0.0) + 100.0) / 100.0f;
    return static_cast<double>(factor);
}

// Rounds to the nearest whole number (a half to the even neighbour), held within [0, max of T].
template <typename T>
T RoundClamped(double value) {
    const double rounded = std::nearbyint(value);
    // Written as a negated comparison so that NaN also ends up as 0.
    if (!(rounded > 0)) {
        return 0;
    }
    // The limit is 2 to the power of T's digits, which a double holds exactly; the largest 64-bit
    // value itself would be rounded on conversion. Anything at or above it must not reach the cast
    // below, where it would be undefined.
    if (rounded >= std::ldexp(1.0, std::numeric_limits<T>::digits)) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(rounded);
}

// Fixed English names for the five basic resources, independent of the game language; the
// localised ones come from ResourcesTypes. Any other type has no name.
std::optional<std::string> NameOfType(std::int32_t type) {
    switch (type) {
        case ResourcesTypes::STONE:
            return "Stone";
        case ResourcesTypes::WOOD:
            return "Wood";
        case ResourcesTypes::IRON:
            return "Iron";
        case ResourcesTypes::FOOD:
            return "Food";
        case ResourcesTypes::SILVER:
            return "Silver";
        default:
            return std::nullopt;
    }
}

// The one array behind ResourcesTypes::names() and RefreshNames. It is rewritten in place, so a
// reference obtained earlier shows the new texts after a language change.
std::array<std::string, 8>& Names() {
    static std::array<std::string, 8> names;
    return names;
}

constexpr const char* kNotLocalizedResource = "Not Localized Resource";

}  // namespace

Resource::Resource(const JsonNode& json) {
    static constexpr std::string_view kRequired[] = {
        "type", "amount", "updated_at", "production", "productionBonus", "capacityBonus", "capacity"};
    // All keys are checked before any field is written: if one is missing, the object stays the
    // default snapshot of type 0 instead of being half filled.
    for (std::string_view key : kRequired) {
        if (DictionaryExtensions::GetValue(json, key) == nullptr) {
            return;
        }
    }
    m_Type = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "type"));
    m_Name = NameOfType(m_Type);
    // The moment of receipt by the device's clock, not the server's "updated_at", which only has
    // to be present. Amount() subtracts this from the same clock, so the difference between device
    // and server time drops out.
    m_UpdatedAt = Clock::UtcNow();
    m_Amount = ConvertJson::To_UInt64(DictionaryExtensions::GetValue(json, "amount"));
    // The bonus is folded in here, so the stored rate is final: 1000 an hour with a bonus of 25 is
    // kept as 1250. Negative input is raised to 0 before the multiplication.
    m_Production = RoundClamped<std::uint32_t>(
        std::max(ConvertJson::ToDouble(DictionaryExtensions::GetValue(json, "production")), 0.0) *
        BonusFactor(ConvertJson::ToDouble(DictionaryExtensions::GetValue(json, "productionBonus"))));
    m_Capacity = RoundClamped<std::uint64_t>(
        std::max(ConvertJson::ToDouble(DictionaryExtensions::GetValue(json, "capacity")), 0.0) *
        BonusFactor(ConvertJson::ToDouble(DictionaryExtensions::GetValue(json, "capacityBonus"))));
    m_Upkeep = 0;
    // Other types keep an upkeep of 0, so their amount can't shrink in Amount().
    if (m_Type == ResourcesTypes::FOOD) {
        if (const JsonNode* upkeep = DictionaryExtensions::GetValue(json, "upkeep")) {
            m_Upkeep = ConvertJson::ToUInt32(upkeep);
        }
        // Applied to the upkeep just read, so it must come second: 200 with a reduction of 10
        // becomes 90 / 100 * 200 = 180. A reduction above 100 would turn negative and is held at
        // 0.
        if (const JsonNode* reduction = DictionaryExtensions::GetValue(json, "upkeepReductionBonus")) {
            const double reduced =
                (100.0 - std::max(ConvertJson::ToDouble(reduction), 0.0)) / 100.0 * m_Upkeep;
            m_Upkeep = RoundClamped<std::uint32_t>(std::max(reduced, 0.0));
        }
    }
}

std::uint64_t Resource::Amount() const {
    // Equal rates cancel out, so no clock is needed. This also covers the default snapshot, whose
    // rates are both 0 and whose receipt time is the zero date-time.
    if (m_Production == m_Upkeep) {
        return m_Amount;
    }
    const double elapsed = std::chrono::duration<double>(Clock::UtcNow() - m_UpdatedAt).count();
    // A device clock set back after receipt has no meaningful extrapolation: show what arrived.
    if (!(elapsed > 0)) {
        return m_Amount;
    }
    // The rates are unsigned, so each direction has its own branch that subtracts the smaller from
    // the larger; a single signed formula would wrap.
    if (m_Production > m_Upkeep) {
        // Besides keeping an overfull amount, this guarantees that the capacity minus the amount
        // below can't wrap.
        if (m_Amount >= m_Capacity) {
            return m_Amount;
        }
        // A gain beyond 32 bits (a snapshot many years old) simply fills the storage.
        const double gain = std::nearbyint(elapsed * (m_Production - m_Upkeep) / 3600.0);
        // Compared as doubles before the cast, so the sum can't pass the capacity. With 500
        // produced and 140 consumed an hour, half an hour gives 1800 * 360 / 3600 = 180.
        if (gain >= static_cast<double>(m_Capacity - m_Amount)) {
            return m_Capacity;
        }
        return m_Amount + static_cast<std::uint64_t>(gain);
    }
    const double loss = std::nearbyint(elapsed * (m_Upkeep - m_Production) / 3600.0);
    // Stops at 0 before the unsigned subtraction could wrap. Capacity plays no part while the
    // stock shrinks.
    if (loss >= static_cast<double>(m_Amount)) {
        return 0;
    }
    return m_Amount - static_cast<std::uint64_t>(loss);
}

std::string Resource::LabelText() const {
    const std::uint64_t amount = Amount();
    // The formatter is given a signed 64-bit number, so larger amounts are capped at its maximum
    // rather than turning negative.
    return Utils::FormatNumberKilo(
        amount > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
            ? std::numeric_limits<std::int64_t>::max()
            : static_cast<std::int64_t>(amount));
}

const std::array<std::string, 8>& ResourcesTypes::names() {
    // Filled at the first use and again whenever a term table is applied: names first read before
    // the server's table arrived would otherwise stay empty for the rest of the run.
    static const bool filled =
        (RefreshNames(), Localization::Instance().AddLocalizeListener([] { RefreshNames(); }), true);
    (void)filled;
    return Names();
}

void ResourcesTypes::RefreshNames() {
    static constexpr std::string_view kTerms[] = {
        "StoneResource", "WoodResource", "IronResource", "FoodResource", "SilverResource", "Gold", "Items"};
    // Goes through Names() and not names(): this runs while the static in names() is being
    // initialised, and calling that again would re-enter the initialisation.
    std::array<std::string, 8>& names = Names();
    names[0].clear();
    for (std::size_t i = 0; i < std::size(kTerms); ++i) {
        // The terms must stay in the order of the type constants, as slot i + 1 is the type
        // number: "StoneResource" lands in slot 1, STONE.
        names[i + 1] = texts::Term(kTerms[i], false);
    }
}

MapCacheResource::ResourceType ResourcesTypes::GetMapGatherResourceType(std::int32_t type) {
    using Type = MapCacheResource::ResourceType;
    // The cast relies on MapCacheResource::ResourceType numbering these seven kinds as the
    // constants here do; changing either side alone would mislabel tiles.
    if (type >= 1 && type <= 7) {
        return static_cast<Type>(type);
    }
    if (type == WAGON) {
        return Type::Wagon;
    }
    if (IsMonument(type)) {
        return Type::Monument;
    }
    return Type::Empty;
}

bool ResourcesTypes::IsMonument(std::int32_t type) {
    // Both ends are included; 27, the next number, is WAGON. The gap from 8 to 10 belongs to no
    // kind and maps to Empty.
    return type >= 11 && type <= 26;
}

std::string ResourcesTypes::GetLocalizedResourceName(std::string_view id) {
    // Ids match exactly, in the lower case that stringId uses; an unknown one gets a fixed text,
    // not an empty string.
    if (id == "stone") return texts::Term("StoneResource");
    if (id == "food") return texts::Term("FoodResource");
    if (id == "iron") return texts::Term("IronResource");
    if (id == "silver") return texts::Term("SilverResource");
    if (id == "wood") return texts::Term("WoodResource");
    if (id == "items") return texts::Term("Items");
    return kNotLocalizedResource;
}

std::string ResourcesTypes::GetLocalizedResourceName(std::int32_t type) {
    switch (type) {
        case STONE:
            return texts::Term("StoneResource");
        case WOOD:
            return texts::Term("WoodResource");
        case IRON:
            return texts::Term("IronResource");
        case FOOD:
            return texts::Term("FoodResource");
        case SILVER:
            return texts::Term("SilverResource");
        case WAGON:
            return texts::Term("Points");
        default:
            return kNotLocalizedResource;
    }
}

std::string ResourcesTypes::GetLocalizedTileName(std::int32_t type) {
    using Type = MapCacheResource::ResourceType;
    switch (GetMapGatherResourceType(type)) {
        case Type::Stone:
            return texts::Term("QuarryBuildingName");
        case Type::Wood:
            return texts::Term("LumberCampBuildingName");
        case Type::Iron:
            return texts::Term("IronMineBuildingName");
        case Type::Food:
            return texts::Term("FarmBuildingName");
        case Type::Silver:
            return texts::Term("SilverResourceTile");
        case Type::GoldKvK:
            return texts::Term("GoldMineBuildingName");
        case Type::Arena:
            return texts::Term("Items");
        case Type::Monument:
            // Takes the original type, because the enum folds every monument into one value: type
            // 14 needs the term "MonumentName14".
            return GetMonumentName(type);
        case Type::Wagon:
            return texts::Term("AvaBuildingNameBlacksmithWagon");
        default:
            return "Not Localized Tile Name";
    }
}

std::string ResourcesTypes::GetMonumentName(std::int32_t monumentId) {
    return texts::Term("MonumentName" + std::to_string(monumentId), true);
}

std::string ResourcesTypes::GetLocalizedResourceCapacity(std::int32_t type) {
    switch (type) {
        case STONE:
            return texts::Term("CityStoneCapacity");
        case WOOD:
            return texts::Term("CityWoodCapacity");
        case IRON:
            return texts::Term("CityOreCapacity");
        case FOOD:
            return texts::Term("CityFoodCapacity");
        case SILVER:
            return texts::Term("CitySilverCapacity");
        default:
            return "Not Localized Resource Capacity";
    }
}

}  // namespace bluegray
