/*
 * Keeps the fixed facts about the building kinds in constant arrays that share the type id as
 * index, and derives the localised texts from them. Type numbers used as an index pass through
 * Index, which sends a number that is no kind to entry 0, so lookups stay within the arrays. Texts
 * come by two routes: the table accessors go through Built, which fills one shared set of tables
 * on first use, while Name, NamePlural, LongDescription and HelpTip ask the term table at the
 * call. After a language change the first route keeps the old texts until the matching refresh has
 * run.
 */
#include "city/model/buildings_types.hpp"

#include <algorithm>

#include "model/state/texts.hpp"

namespace bluegray {
namespace {

// The position in this array and in the ones below is the type id, so the order must match the
// constants of BuildingsTypes. The size 18 is Count plus the entry for 0. A list with too few
// values still compiles and leaves empty, zero or false entries at its end, so a new kind has to
// be added to all of them.
constexpr std::array<std::string_view, 18> kStems = {
    "",         "Castle",     "Walls",       "PrisonCamp", "Storehouse", "House",
    "Farm",     "LumberCamp", "IronMine",    "Quarry",     "Barracks",   "University",
    "Hospital", "Watchtower", "Marketplace", "GoldMine",   "Embassy",    "HallOfWar",
};
constexpr std::array<std::string_view, 18> kStringIds = {
    "",         "castle",      "walls",       "prison_camp", "storehouse", "house",
    "farm",     "lumber_camp", "iron_mine",   "quarry",      "barracks",   "university",
    "hospital", "watchtower",  "marketplace", "gold_mine",   "embassy",    "hall_of_war",
};
constexpr std::array<std::string_view, 18> kEnumNames = {
    "NONE",     "CASTLE",      "WALLS",       "PRISON_CAMP", "STOREHOUSE", "HOUSE",
    "FARM",     "LUMBER_CAMP", "IRON_MINE",   "QUARRY",      "BARRACKS",   "UNIVERSITY",
    "HOSPITAL", "WATCHTOWER",  "MARKETPLACE", "GOLD_MINE",   "EMBASSY",    "HALL_OF_WAR",
};
constexpr std::array<std::string_view, 18> kNamingNames = {
    "none",     "castle",     "walls",       "prisonCamp", "storehouse", "house",
    "farm",     "lumberCamp", "ironMine",    "quarry",     "barracks",   "university",
    "hospital", "watchtower", "marketplace", "goldMine",   "embassy",    "hallOfWar",
};
constexpr std::array<std::string_view, 18> kAnimationNames = {
    "none",   "fort",     "wall",    "prison",   "vault",     "house",  "farm", "lumber",   "iron",
    "cotton", "barracks", "college", "hospital", "telegraph", "supply", "gold", "garrison", "rally",
};
// Resource type ids: 1 stone, 2 wood, 3 iron, 4 food, 5 silver.
constexpr std::array<std::int32_t, 18> kResources = {0, 0, 0, 0, 0, 5, 4, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<bool, 18> kUrban = {false, true, true, true, true, true, false, false, false,
                                         false, true, true, true, true, true, false, true,  true};

// Sends 0, negative numbers and numbers above 17 to entry 0: 17 stays 17, while 18 and -1 both
// become 0. The range test comes before the cast, since -1 as std::size_t would be a huge index.
std::size_t Index(std::int32_t type) {
    return BuildingsTypes::IsType(type) ? static_cast<std::size_t>(type) : 0;
}

// The long description exists for every kind but the prison camp and the gold mine; the short one
// for the storehouse to the marketplace, the embassy and the hall of war.
bool HasLongDescription(std::int32_t type) {
    // The IsType test is needed because the two exclusions alone would let 0 or 99 through.
    return BuildingsTypes::IsType(type) && type != BuildingsTypes::PRISON_CAMP &&
           type != BuildingsTypes::GOLD_MINE;
}
bool HasShortDescription(std::int32_t type) {
    return (type >= BuildingsTypes::STOREHOUSE && type <= BuildingsTypes::MARKETPLACE) ||
           type == BuildingsTypes::EMBASSY || type == BuildingsTypes::HALL_OF_WAR;
}

// Gives whole term keys, since the plural keys take no suffix. An empty view means that there is
// no plural.
std::string_view PluralTerm(std::int32_t type) {
    switch (type) {
        case BuildingsTypes::HOUSE:
            return "Houses";
        case BuildingsTypes::FARM:
            return "Farms";
        case BuildingsTypes::LUMBER_CAMP:
            return "LumberCamps";
        case BuildingsTypes::IRON_MINE:
            return "IronMines";
        case BuildingsTypes::QUARRY:
            return "Quarries";
        case BuildingsTypes::BARRACKS:
            return "Barracks";
        case BuildingsTypes::HOSPITAL:
            return "Hospitals";
        default:
            return {};
    }
}

// Joins stem and suffix into the term key: type 17 with "BuildingName" asks for
// "HallOfWarBuildingName". Callers first rule out numbers that are no kind, because those would
// get the empty stem and the key would be the bare suffix.
std::string Term(std::int32_t type, std::string_view suffix) {
    return texts::Term(std::string(kStems[Index(type)]) + std::string(suffix));
}

struct Tables {
    BuildingsTypes::Table names;
    BuildingsTypes::Table namesPlural;
    BuildingsTypes::Table descriptions;
    BuildingsTypes::Table shortDescriptions;
    bool built = false;
};

// The function-local static is made at the first call and lives to the end of the program, so
// references handed out by the accessors stay valid.
Tables& Raw() {
    static Tables tables;
    return tables;
}

void FillNames(Tables& t) {
    t.names[0].clear();
    for (std::int32_t type = 1; type <= BuildingsTypes::Count; ++type)
        t.names[Index(type)] = Term(type, "BuildingName");
}
void FillPlural(Tables& t) {
    for (std::int32_t type = 0; type <= BuildingsTypes::Count; ++type) {
        const std::string_view term = PluralTerm(type);
        t.namesPlural[Index(type)] = term.empty() ? std::string() : texts::Term(term);
    }
}
// Fills both description tables, so one refresh covers the long and the short texts.
void FillDescriptions(Tables& t) {
    for (std::int32_t type = 0; type <= BuildingsTypes::Count; ++type) {
        t.shortDescriptions[Index(type)] =
            HasShortDescription(type) ? Term(type, "BuildingShortDescription") : std::string();
    }
    for (std::int32_t type = 0; type <= BuildingsTypes::Count; ++type) {
        t.descriptions[Index(type)] =
            HasLongDescription(type) ? Term(type, "BuildingLongDescription") : std::string();
    }
}

// Fills all the tables together on the first call and afterwards returns them as they are. The
// Fill functions take the tables as a parameter and must not call the public accessors, which lead
// back here.
Tables& Built() {
    Tables& t = Raw();
    if (!t.built) {
        t.built = true;
        FillNames(t);
        FillPlural(t);
        FillDescriptions(t);
    }
    return t;
}

}  // namespace

const BuildingsTypes::Table& BuildingsTypes::names() {
    return Built().names;
}
const BuildingsTypes::Table& BuildingsTypes::namesPlural() {
    return Built().namesPlural;
}
const BuildingsTypes::Table& BuildingsTypes::descriptions() {
    return Built().descriptions;
}
const BuildingsTypes::Table& BuildingsTypes::shortDescriptions() {
    return Built().shortDescriptions;
}
const std::array<std::string_view, 18>& BuildingsTypes::stringId() {
    return kStringIds;
}

const std::vector<std::int32_t>& BuildingsTypes::CanvasUiBuildings() {
    // The order is not that of the type ids. IsCanvasUiBuilding does not depend on it, but a
    // caller walking the list sees it.
    static const std::vector<std::int32_t> kinds = {10, 12, 16, 3, 17, 11, 2, 5, 6, 7, 8, 9, 4, 13, 14, 1};
    return kinds;
}

bool BuildingsTypes::IsCanvasUiBuilding(std::int32_t type) {
    const auto& kinds = CanvasUiBuildings();
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

std::string_view BuildingsTypes::Stem(std::int32_t type) {
    return kStems[Index(type)];
}
std::string_view BuildingsTypes::EnumName(std::int32_t type) {
    return kEnumNames[Index(type)];
}
std::string_view BuildingsTypes::NamingName(std::int32_t type) {
    return kNamingNames[Index(type)];
}
std::string_view BuildingsTypes::AnimationName(std::int32_t type) {
    return kAnimationNames[Index(type)];
}
std::int32_t BuildingsTypes::ResourceOf(std::int32_t type) {
    return kResources[Index(type)];
}

bool BuildingsTypes::IsUrban(std::int32_t type) {
    return IsType(type) && kUrban[Index(type)];
}

bool BuildingsTypes::IsUrban(std::string_view id) {
    for (std::int32_t type = 1; type <= Count; ++type) {
        // Both conditions must hold for the same kind: "farm" matches the id of entry 6, but 6 is
        // not urban, so the answer is false.
        if (kUrban[Index(type)] && kStringIds[Index(type)] == id) return true;
    }
    return false;
}

// On the very first use Built fills everything and the names are then filled once more. The
// strings are assigned in place, so a view into an old text must not be kept across a refresh.
void BuildingsTypes::RefreshBuildingNames() {
    FillNames(Built());
}
void BuildingsTypes::RefreshBuildingNamesPlural() {
    FillPlural(Built());
}
void BuildingsTypes::RefreshBuildingDescriptions() {
    FillDescriptions(Built());
}

std::string BuildingsTypes::Name(std::int32_t type) {
    return IsType(type) ? Term(type, "BuildingName") : std::string();
}

std::string BuildingsTypes::NamePlural(std::int32_t type) {
    const std::string_view term = IsType(type) ? PluralTerm(type) : std::string_view();
    return term.empty() ? std::string() : texts::Term(term);
}

std::string BuildingsTypes::LongDescription(std::int32_t type) {
    return HasLongDescription(type) ? Term(type, "BuildingLongDescription") : std::string();
}

// The gold mine has a tip although it has no long description, so HasLongDescription cannot serve
// as the test here.
std::string BuildingsTypes::HelpTip(std::int32_t type) {
    return IsType(type) && type != PRISON_CAMP ? Term(type, "BuildingTip") : std::string();
}

}  // namespace bluegray
