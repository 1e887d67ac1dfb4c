// The game service's identifiers of the achievements and leaderboards the game reports, per product:
// one code base builds three products, each with a game-service project of its own, so every entry
// holds three identifiers and the active product's ID (0, 1 or 2) picks one. Main thread only (it
// reads the product settings).
//
// Points of attention:
// - The identifiers are the opaque texts the game service issued for each product; callers never
//   send an entry's name in their place.
// - A product ID outside 0 to 2 (a damaged settings file) gives the empty identifier, logged once;
//   the game service calls skip an empty identifier.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bluegray {

struct GameCentersData {
    using Entry = std::array<std::string_view, 3>;

    struct Achievements {
        static constexpr Entry IncreaseYourPower{"CgkIu8vo2sQXEAIQAQ", "CgkI5Jb0h9kSEAIQAQ",
                                                 "CgkIm7Xq1_EcEAIQAQ"};
        static constexpr Entry BiggerCastle{"CgkIu8vo2sQXEAIQAg", "CgkI5Jb0h9kSEAIQAg", "CgkIm7Xq1_EcEAIQAg"};
        static constexpr Entry TrainYourTroops{"CgkIu8vo2sQXEAIQAw", "CgkI5Jb0h9kSEAIQAw",
                                               "CgkIm7Xq1_EcEAIQAw"};
        static constexpr Entry ExperiencedHero{"CgkIu8vo2sQXEAIQBA", "CgkI5Jb0h9kSEAIQBA",
                                               "CgkIm7Xq1_EcEAIQBA"};
        static constexpr Entry Researches{"CgkIu8vo2sQXEAIQBQ", "CgkI5Jb0h9kSEAIQBQ", "CgkIm7Xq1_EcEAIQBQ"};
        static constexpr Entry JoinAlliance{"CgkIu8vo2sQXEAIQBg", "CgkI5Jb0h9kSEAIQBg", "CgkIm7Xq1_EcEAIQBg"};
        static constexpr Entry ResearchNewTroops{"CgkIu8vo2sQXEAIQBw", "CgkI5Jb0h9kSEAIQBw",
                                                 "CgkIm7Xq1_EcEAIQBw"};
        static constexpr Entry ImproveScoutingLevel{"CgkIu8vo2sQXEAIQCA", "CgkI5Jb0h9kSEAIQCA",
                                                    "CgkIm7Xq1_EcEAIQCA"};
        static constexpr Entry RaiseYourArmy{"CgkIu8vo2sQXEAIQCQ", "CgkI5Jb0h9kSEAIQCQ",
                                             "CgkIm7Xq1_EcEAIQCQ"};
        static constexpr Entry UpgradeCastle{"CgkIu8vo2sQXEAIQCg", "CgkI5Jb0h9kSEAIQCg",
                                             "CgkIm7Xq1_EcEAIQCg"};
    };
    struct Leaderboards {
        static constexpr Entry TotalTroopsKilled{"CgkIu8vo2sQXEAIQCw", "CgkI5Jb0h9kSEAIQCw",
                                                 "CgkIm7Xq1_EcEAIQCw"};
        static constexpr Entry TotalMonstersKilled{"CgkIu8vo2sQXEAIQDA", "CgkI5Jb0h9kSEAIQDA",
                                                   "CgkIm7Xq1_EcEAIQDA"};
    };

    // Identifiers of one event and one quest of the game service, the same in every product; the
    // game reports neither yet.
    struct Events {
        static constexpr std::string_view MonsterKilled{"CgkIu8vo2sQXEAIQDQ"};
    };
    struct Quests {
        static constexpr std::string_view MonstersKilled100{"CgkIu8vo2sQXEAIQDg"};
    };

    // The entry's identifier for the active product of the build-time settings.
    static std::string ForActiveProduct(const Entry& entry);
    // The entry's identifier for product `id`; empty for an id outside 0 to 2.
    static std::string ForProduct(const Entry& entry, int id);
};

}  // namespace bluegray
