// The building kinds by type id: the named constants, the three enumerations that name the kinds
// for other uses (quest texts and menus, tile animations, parsing), the per-kind tables (localised
// names, plural names, long and short descriptions, string ids), the kinds whose details window is
// on the canvas layer, and the urban test.
//
// Points of attention:
// - The localised tables are built on first use from the language of that moment; the refresh
//   operations refill them in place after a language change, so a reader holding a table sees the
//   new texts.
// - Every table has 18 entries indexed by type id; entry 0 is empty, and so are the entries of kinds
//   without that text.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class BuildingsTypes {
  public:
    static constexpr std::int32_t NONE = 0;
    static constexpr std::int32_t CASTLE = 1;
    static constexpr std::int32_t WALLS = 2;
    static constexpr std::int32_t PRISON_CAMP = 3;
    static constexpr std::int32_t STOREHOUSE = 4;
    static constexpr std::int32_t HOUSE = 5;
    static constexpr std::int32_t FARM = 6;
    static constexpr std::int32_t LUMBER_CAMP = 7;
    static constexpr std::int32_t IRON_MINE = 8;
    static constexpr std::int32_t QUARRY = 9;
    static constexpr std::int32_t BARRACKS = 10;
    static constexpr std::int32_t UNIVERSITY = 11;
    static constexpr std::int32_t HOSPITAL = 12;
    static constexpr std::int32_t WATCHTOWER = 13;
    static constexpr std::int32_t MARKETPLACE = 14;
    static constexpr std::int32_t GOLD_MINE = 15;
    static constexpr std::int32_t EMBASSY = 16;
    static constexpr std::int32_t HALL_OF_WAR = 17;
    static constexpr std::int32_t Count = 17;

    enum class BuildingsEnum : std::int32_t {
        NONE = 0,
        CASTLE = 1,
        WALLS = 2,
        PRISON_CAMP = 3,
        STOREHOUSE = 4,
        HOUSE = 5,
        FARM = 6,
        LUMBER_CAMP = 7,
        IRON_MINE = 8,
        QUARRY = 9,
        BARRACKS = 10,
        UNIVERSITY = 11,
        HOSPITAL = 12,
        WATCHTOWER = 13,
        MARKETPLACE = 14,
        GOLD_MINE = 15,
        EMBASSY = 16,
        HALL_OF_WAR = 17,
    };
    enum class BuildingsNaming : std::int32_t {
        none = 0,
        castle = 1,
        walls = 2,
        prisonCamp = 3,
        storehouse = 4,
        house = 5,
        farm = 6,
        lumberCamp = 7,
        ironMine = 8,
        quarry = 9,
        barracks = 10,
        university = 11,
        hospital = 12,
        watchtower = 13,
        marketplace = 14,
        goldMine = 15,
        embassy = 16,
        hallOfWar = 17,
    };
    enum class AnimationNames : std::int32_t {
        none = 0,
        fort = 1,
        wall = 2,
        prison = 3,
        vault = 4,
        house = 5,
        farm = 6,
        lumber = 7,
        iron = 8,
        cotton = 9,
        barracks = 10,
        college = 11,
        hospital = 12,
        telegraph = 13,
        supply = 14,
        gold = 15,
        garrison = 16,
        rally = 17,
    };

    using Table = std::array<std::string, 18>;

    static bool IsType(std::int32_t type) { return type >= CASTLE && type <= HALL_OF_WAR; }

    static const Table& names();
    static const Table& namesPlural();
    static const Table& descriptions();
    static const Table& shortDescriptions();
    static const std::array<std::string_view, 18>& stringId();
    // The kinds whose details window is on the canvas layer (every kind but the gold mine).
    static const std::vector<std::int32_t>& CanvasUiBuildings();
    static bool IsCanvasUiBuilding(std::int32_t type);

    // The kind's class name ("Castle", "HallOfWar"), from which its term keys are made; empty for
    // a number that is no kind.
    static std::string_view Stem(std::int32_t type);
    // The enumeration names: "CASTLE" (BuildingsEnum), "castle" (BuildingsNaming), "fort"
    // (AnimationNames); "NONE", "none", "none" for 0 and for a number that is no kind.
    static std::string_view EnumName(std::int32_t type);
    static std::string_view NamingName(std::int32_t type);
    static std::string_view AnimationName(std::int32_t type);
    // The resource type id a kind produces (1 stone to 5 silver); 0 for the others.
    static std::int32_t ResourceOf(std::int32_t type);

    // The urban kinds: 1 to 5, 10 to 14, 16 and 17; false for every other number.
    static bool IsUrban(std::int32_t type);
    // The string ids of the urban kinds, compared case-sensitively; false for any other text.
    static bool IsUrban(std::string_view stringId);

    // The kind's texts in the current language, looked up now (the building objects read them so).
    static std::string Name(std::int32_t type);
    // The plural name; empty for a kind without one.
    static std::string NamePlural(std::int32_t type);
    static std::string LongDescription(std::int32_t type);
    static std::string HelpTip(std::int32_t type);

    // Refill the localised tables from the current language.
    static void RefreshBuildingNames();
    static void RefreshBuildingNamesPlural();
    static void RefreshBuildingDescriptions();
};

}  // namespace bluegray
