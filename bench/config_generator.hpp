// A generated game configuration document for the benchmarks, shaped like a production one: a
// large item catalogue of every common kind, the store's prices and packs, level tables for every
// building and research, the commanders' equipment and supplies, and the smaller tables of every
// other domain, each in the shape its reader takes. It loads without a failed key or a warning, so
// every domain's readers build their records from it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bluegray::bench {

// Members of `count` objects keyed by `key(i)` ("0".."count-1" by default), each made by `item(i)`.
template <typename Item>
inline std::string ObjectOf(int count, Item item, int firstKey = 0) {
    std::string out = "{";
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += '"' + std::to_string(firstKey + i) + "\":" + item(i);
    }
    return out + "}";
}

template <typename Item>
inline std::string ArrayOf(int count, Item item) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += item(i);
    }
    return out + "]";
}

inline std::string Number(int i) {
    return std::to_string(i);
}

// `count` map targets (monsters, forts) keyed from 1, each {"staminaCost":..., "levels":{...}} with
// `levels` levels keyed from 1, level `l` of target `t` made by `level(t, l)`.
template <typename Level>
inline std::string TargetsByLevel(int count, int staminaCost, int levels, Level level) {
    return ObjectOf(
        count,
        [&](int t) {
            return R"({"staminaCost":)" + Number(staminaCost) + R"(,"levels":)" +
                   ObjectOf(
                       levels, [&](int l) { return level(t, l); }, 1) +
                   "}";
        },
        1);
}

// Item ids of the generated catalogue start here.
inline constexpr int kFirstGeneratedItem = 10000;

// One catalogue item of id `id`, its kind picked by the id from the common ones; each also carries
// the fields a server keeps for itself (texts, flags), which the client skips.
inline std::string GeneratedItem(int id) {
    static const std::array<const char*, 13> kinds = {
        R"("category":"speedUp","seconds":3600,"type":"upgrade")",
        R"("category":"speedUp","seconds":900,"type":"research")",
        R"("category":"resources","resourceType":4,"quantity":10000)",
        R"("category":"resources","resourceType":2,"quantity":5000)",
        R"("category":"researchSpeedBooster","seconds":86400,"bonusValue":25)",
        R"("category":"troopAttackBooster","seconds":7200,"bonusValue":20)",
        R"("category":"teleport","type":"advanced","weight":1)",
        R"("category":"gold","amount":100)",
        R"("category":"vipPoints","amount":500)",
        R"("category":"troopsItem","type":1,"tier":2,"amount":50)",
        R"("category":"lootChest","type":"genericshopLootChest")",
        R"("category":"marchSpeedUp","multiplier":0.5,"weight":1)",
        // A pack of four of the first items (made before it, as a pack's contents are).
        R"("category":"chest","type":"resourcesPack","gameItems":[{"id":10000,"amount":5},)"
        R"({"id":10001,"amount":2},{"id":10002,"amount":10},{"id":10003,"amount":1}])",
    };
    std::string out = "{";
    out += kinds[static_cast<std::size_t>(id) % kinds.size()];
    out += R"(,"rarity":)";
    out += Number(1 + id % 4);
    out += R"(,"obtain":["store","tavern"],"stack":true,"name":"item_)";
    out += Number(id);
    out += R"(","note":"Gives the city what it needs when used from the inventory"})";
    return out;
}

// How the tables grow with the world: by default a few hundred commanders of 40 levels, 6 skills and
// 2 talents each at scale 1 (a small share of the document); a live world's commanders carry 60
// levels, some 30 skills of 10 levels with their prerequisites, 4 talents of 10 levels and 5 ranks,
// and are many, so that theirs is the largest table. A live world also gathers more of what its
// seasons add (equipment and supplies, alliance researches and gifts, store packs, chapters,
// kingdoms): `worldTables` times as many of those as the default shape has at the same scale.
struct ConfigurationShape {
    int commanders = 400;  // at scale 1
    bool liveCommanders = false;
    int worldTables = 1;
};

// The shape of a live world: hundreds of commanders at a few megabytes, their table about half of
// the document and the largest, the tables its seasons add about a quarter.
inline ConfigurationShape LiveWorldShape() {
    return ConfigurationShape{4000, true, 4};
}

// A commander's country, rarity and specialisation, then its `maxLevel` levels.
inline std::string CommanderHeadAndLevels(int c, int maxLevel) {
    static constexpr std::array<const char*, 3> specs = {"Infantry", "Cavalry", "Artillery"};
    return R"({"countryCode":"US","rarity":)" + Number(1 + c % 4) + R"(,"spec":")" +
           specs[static_cast<std::size_t>(c) % 3] + R"(","maxLevel":)" + Number(maxLevel) + R"(,"levels":)" +
           ObjectOf(
               maxLevel,
               [](int l) {
                   return R"({"requiredXp":)" + Number(100 * (l + 1) * (l + 1)) +
                          R"(,"rewards":{"sp":1,"power":)" + Number(50 * (l + 1)) +
                          R"(},"totalSkillPoints":)" + Number(l + 1) + R"(,"totalPower":)" +
                          Number(500 + 50 * (l + 1)) + "}";
               },
               1);
}

// A commander's `count` talents of `levels` levels each; its talents' items follow one another.
inline std::string CommanderTalents(int c, int count, int levels) {
    return ObjectOf(
        count,
        [c, count, levels](int t) {
            return R"({"item":)" + Number(kFirstGeneratedItem + (count * c + t) % 1000) + R"(,"maxLevel":)" +
                   Number(levels) + R"(,"levels":)" +
                   ObjectOf(
                       levels,
                       [](int l) {
                           return R"({"requirements":)" + Number(50 + 30 * l) + R"(,"bonuses":{"13":)" +
                                  Number(2 + 2 * l) + R"(},"benefits":{"marchSize":)" +
                                  Number(100 + 100 * l) + "}}";
                       },
                       1) +
                   "}";
        },
        1);
}

inline std::string SmallCommander(int c) {
    return CommanderHeadAndLevels(c, 40) + R"(,"skills":)" +
           ObjectOf(
               6,
               [](int k) {
                   return R"({"bonusType":)" + Number(1 + k * 3) +
                          R"(,"maxLevel":5,"levels":{"1":1.5,"2":3,"3":4.5,"4":6,"5":7.5}})";
               },
               1) +
           R"(,"talents":)" + CommanderTalents(c, 2, 3) +
           R"(,"maxRank":2,"ranks":{"1":{"level":20,"pointsRequired":10},"2":{"level":40,"pointsRequired":25}}})";
}

inline std::string LiveCommander(int c) {
    // Skills 1 to 60 are the types that exist; each commander has about half of them, each after
    // the one before it in its tree.
    const int first = 1 + c % 30;
    return CommanderHeadAndLevels(c, 60) + R"(,"skills":)" +
           ObjectOf(
               30,
               [first](int k) {
                   std::string skill =
                       R"({"bonusType":)" + Number(1 + (first + k) % 40) + R"(,"maxLevel":10,"levels":)" +
                       ObjectOf(
                           10, [](int l) { return Number(l + 1) + "." + Number(5 * (l % 2)); }, 1);
                   if (k > 0)
                       skill +=
                           R"(,"unlockedBy":{")" + Number(first + k - 1) + R"(":)" + Number(1 + k % 5) + "}";
                   return skill + "}";
               },
               first) +
           R"(,"talents":)" + CommanderTalents(c, 4, 10) + R"(,"maxRank":5,"ranks":)" +
           ObjectOf(
               5,
               [](int r) {
                   return R"({"level":)" + Number(12 * (r + 1)) + R"(,"pointsRequired":)" +
                          Number(10 + 15 * r) + "}";
               },
               1) +
           "}";
}

// Shaped like a production document (see above). `scale` 1 gives about 25 MB of the default shape.
inline std::string GenerateConfiguration(double scale, const ConfigurationShape& shape = {}) {
    const auto n = [scale](int count) { return std::max(1, static_cast<int>(count * scale)); };
    // The tables a live world's seasons add to (see ConfigurationShape).
    const auto w = [&](int count) { return n(count * shape.worldTables); };
    const int items = n(90000);
    std::string doc = "{";
    doc += R"("gameItems":)" +
           ObjectOf(
               items, [](int i) { return GeneratedItem(kFirstGeneratedItem + i); }, kFirstGeneratedItem);
    // The gold store's price of most items, the alliance store's of a few.
    doc += R"(,"storeItems":)" +
           ObjectOf(
               items * 2 / 3, [](int i) { return Number(50 + 10 * (i % 40)); }, kFirstGeneratedItem);
    doc += R"(,"allianceStoreItems":)" +
           ObjectOf(
               n(2000), [](int i) { return Number(100 + 10 * (i % 20)); }, kFirstGeneratedItem);
    doc += R"(,"storePacks":)" + ObjectOf(w(8000), [](int i) {
               return R"({"internalId":)" + Number(i) +
                      R"(,"bundleName":"bundle","specialTitle":"Pack","gold":1200,"tab":"Featured",)"
                      R"("items":[{"id":)" +
                      Number(kFirstGeneratedItem + i % 1000) + R"(,"amount":3},{"id":)" +
                      Number(kFirstGeneratedItem + 1 + i % 1000) + R"(,"amount":1}]})";
           });
    doc += R"(,"storePacksExternalIds":)" + ArrayOf(w(8000), [](int i) {
               return R"({"android":"com.example.pack)" + Number(i) + R"(","internalId":)" + Number(i) + "}";
           });
    // Buildings: 17 kinds of 40 levels each.
    const auto buildingLevel = [](int i) {
        return R"({"time":)" + Number(60 * (i + 1)) + R"(,"totalPower":)" + Number(100 * (i + 1)) +
               R"(,"production":)" + Number(50 * (i + 1)) +
               R"(,"capacity":{"1":5000,"2":5000},"buildings":{"1":)" + Number(i + 1) +
               R"(},"resources":{"1":1000,"2":800,"3":600},"bonuses":{"7":2}})";
    };
    doc += R"(,"buildings":)" +
           ObjectOf(
               17,
               [&](int) { return R"({"canDemolish":true,"levels":)" + ObjectOf(40, buildingLevel, 1) + "}"; },
               1);
    // Researches: 71 types of 20 levels each.
    const auto researchLevel = [](int i) {
        return R"({"timeToComplete":)" + Number(600 * (i + 1)) + R"(,"totalPower":)" + Number(20 * (i + 1)) +
               R"(,"benefits":1,"totalBenefits":)" + Number(i + 1) + R"(,"requirements":{"buildings":{"9":)" +
               Number(i + 1) + R"(},"resources":{"1":1000,"2":800,"5":600}}})";
    };
    doc += R"(,"researches":)" + ObjectOf(
                                     71, [&](int) { return ObjectOf(20, researchLevel, 1); }, 1);
    doc += R"(,"researchesMaxLevel":)" + ObjectOf(
                                             71, [](int) { return std::string("20"); }, 1);
    doc += R"(,"allianceResearches":)" + ObjectOf(w(600), [](int r) {
               return ObjectOf(
                   10,
                   [r](int i) {
                       return R"({"bonus":2,"totalBonus":)" + Number(2 * (i + 1)) + R"(,"bonusId":)" +
                              Number(1 + r % 30) + R"(,"donate":{"4":)" + Number(500 + 300 * i) +
                              R"(},"timeToComplete":)" + Number(60 * (i + 1)) +
                              R"(,"startResearch":{"researchPoints":100,"resources":{"4":1000}}})";
                   },
                   1);
           });
    // Commander equipment in groups, and supplies, each with six levels.
    const auto commanderLevels = [](bool supply) {
        return ObjectOf(
            6,
            [supply](int i) {
                return R"({"time":)" + Number(600 * i) + R"(,"silver":)" + Number(1000 * i) +
                       R"(,"requirements":)" + Number(i) + (supply ? R"(,"duration":3600)" : "") +
                       R"(,"bonuses":{"19":)" + Number(2 + i) + "}}";
            },
            1);
    };
    doc += R"(,"heroEquipment":)" + ObjectOf(20, [&](int group) {
               return ObjectOf(
                   w(200),
                   [&](int i) {
                       const int id = 1 + group * 1000 + i;
                       return R"({"id":)" + Number(id) + R"(,"name":"piece)" + Number(id) +
                              R"(","group":"set)" + Number(group) +
                              R"(","type":"Helmet","maxLevel":6,"rarity":2,"levels":)" +
                              commanderLevels(false) + "}";
                   },
                   1 + group * 1000);
           });
    doc += R"(,"supplies":)" + ObjectOf(
                                   w(2000),
                                   [&](int i) {
                                       return R"({"id":)" + Number(1 + i) + R"(,"name":"supply)" +
                                              Number(1 + i) +
                                              R"(","maxLevel":6,"duration":3600,"rarity":1,"levels":)" +
                                              commanderLevels(true) + "}";
                                   },
                                   1);
    doc += R"(,"chapters":)" +
           ObjectOf(
               w(200),
               [](int) {
                   return R"({"tasks":)" +
                          ArrayOf(20,
                                  [](int t) {
                                      return R"({"id":)" + Number(t) +
                                             R"(,"type":"upgradeBuilding","target":3,"amount":1,)"
                                             R"("rewards":{"gameItems":[{"id":10000,"amount":2}]}})";
                                  }) +
                          "}";
               },
               1);
    doc +=
        R"(,"vipLevels":)" + ObjectOf(
                                 20, [](int i) { return R"({"points":)" + Number(1000 * (i + 1)) + "}"; }, 1);
    doc +=
        R"(,"troops":)" + ArrayOf(64, [](int i) {
            return R"({"type":)" + Number(1 + i % 4) + R"(,"tier":)" + Number(1 + i / 4) +
                   R"(,"attack":10,"defense":8,"health":12,"power":1,"load":10,"speed":5,"realSpeed":5.0,)"
                   R"("trainRequirements":{"resources":{"food":20,"wood":10},"time":5},)"
                   R"("healRequirements":{"resources":{"food":5},"time":1},"liberateRequirements":{"liberationPass":1}})";
        });
    doc += R"(,"wonders":)" + ArrayOf(50, [](int i) {
               return "[" + Number(1 + i) +
                      R"(,{"troops":{"5":{"1":50000}},"contestedPeriod":7200,"protectedPeriod":86400,)"
                      R"("forestRadius":30,"size":3,"bonuses":{"1":10,"9":5}}])";
           });
    // A few wonders in each kind of kingdom, each drawing its forest ring.
    doc += R"(,"wonderTilesPerKingdomType":)" + ObjectOf(
                                                    4,
                                                    [](int) {
                                                        return ArrayOf(8, [](int i) {
                                                            std::string tile = "[";
                                                            tile += Number(64 + 48 * i);
                                                            tile += ',';
                                                            tile += Number(128 + 96 * i);
                                                            tile += ',';
                                                            tile += Number(1 + i);
                                                            return tile + "]";
                                                        });
                                                    },
                                                    1);
    doc += R"(,"conversionPath":)" + ObjectOf(30, [](int i) {
               return R"({"internalId":)" + Number(i) + R"(,"gold":500,"step":)" + Number(i) + "}";
           });
    doc += R"(,"landmarkTypes":)" +
           ObjectOf(
               200, [](int i) { return R"({"bonusId":)" + Number(1 + i % 40) + R"(,"bonusValue":5})"; }, 1);
    doc +=
        R"(,"attackableResourceTiles":)" + ObjectOf(
                                               5,
                                               [](int) {
                                                   return ObjectOf(
                                                       30, [](int l) { return l % 2 ? "true" : "false"; }, 1);
                                               },
                                               1);
    doc +=
        R"(,"disabledTrackingActions":)" + ArrayOf(100, [](int i) { return "\"metric" + Number(i) + "\""; });
    doc += R"(,"resourceCenter":{"stone":)" +
           ObjectOf(
               30,
               [](int i) {
                   return R"({"initialAmount":)" + Number(40000 * (i + 1)) + R"(,"gatheringSpeed":)" +
                          Number(i + 1) + "}";
               },
               1) +
           "}";
    // The commanders, each with its levels, skills, talents and ranks: a few hundred of the small
    // kind, or those of a live world (see ConfigurationShape).
    doc += R"(,"commanders":)" + (shape.liveCommanders ? ObjectOf(n(shape.commanders), LiveCommander, 1)
                                                       : ObjectOf(n(shape.commanders), SmallCommander, 1));
    // The map's monsters and forts by level, what the resource tiles give, the kingdoms by id.
    doc += R"(,"newMonsters":)" + TargetsByLevel(n(250), 10, 30, [](int m, int l) {
               return R"({"type":)" + Number(1 + l % 3) + R"(,"troops":{"1":{"1":)" + Number(200 * (l + 1)) +
                      R"(,"2":)" + Number(100 * (l + 1)) + R"(}},"rewards":[)" +
                      Number(kFirstGeneratedItem + (m + l) % 1000) + "]}";
           });
    doc += R"(,"newForts":)" + TargetsByLevel(n(100), 20, 20, [](int f, int l) {
               return R"({"recommendedTroops":{"tier":)" + Number(1 + l % 4) + R"(,"amount":)" +
                      Number(500 * (l + 1)) + R"(},"allianceGift":1,"staminaCost":20,"rewards":[)" +
                      Number(kFirstGeneratedItem + (f + l) % 1000) + "]}";
           });
    doc += R"(,"resourceTiles":)" + ObjectOf(
                                        5,
                                        [](int t) {
                                            return ObjectOf(
                                                30,
                                                [t](int l) {
                                                    return R"({"items":[)" +
                                                           Number(kFirstGeneratedItem + (t + l) % 1000) +
                                                           R"(],"minItems":1,"maxItems":2})";
                                                },
                                                1);
                                        },
                                        1);
    doc += R"(,"kingdoms":)" + ObjectOf(
                                   w(4000),
                                   [](int k) {
                                       return R"({"displayedId":)" + Number(35 + k) + R"(,"name":"Kingdom )" +
                                              Number(k) + R"("})";
                                   },
                                   1);
    doc += R"(,"newKingdomTitles":)" +
           ObjectOf(
               20, [](int) { return R"({"1":{"1":10,"9":5},"2":{"4":5},"3":{"13":-5}})"; }, 1);
    // The VIP shop's offers and the alliance's gifts.
    doc += R"(,"vipShop":)" + ArrayOf(n(1500), [](int i) {
               return R"({"itemId":)" + Number(kFirstGeneratedItem + i % 1000) +
                      R"(,"limit":5,"currency":6,"price":100,"discount":30,"vipLevel":)" +
                      Number(1 + i % 10) + R"(,"position":)" + Number(i + 1) + "}";
           });
    // The store's hidden items, and the VIP shop's offer lists of its events beside the default one.
    doc += R"(,"hiddenStoreItems":)" +
           ArrayOf(n(600), [](int i) { return Number(kFirstGeneratedItem + 7 * i % 1000); });
    doc += R"(,"vipShopByList":{"default":)" + ArrayOf(n(300), [](int i) {
               return R"({"itemId":)" + Number(kFirstGeneratedItem + i % 1000) +
                      R"(,"limit":5,"currency":6,"price":100,"discount":30,"vipLevel":)" +
                      Number(1 + i % 10) + R"(,"position":)" + Number(i + 1) + "}";
           });
    for (int list = 1; list <= 4; ++list)
        doc += R"(,"event)" + Number(list) + R"(":)" + ArrayOf(n(300), [list](int i) {
                   return R"({"itemId":)" + Number(kFirstGeneratedItem + (i + 100 * list) % 1000) +
                          R"(,"limit":3,"currency":6,"price":)" + Number(100 + 50 * list) +
                          R"(,"discount":20,"vipLevel":)" + Number(1 + i % 10) + R"(,"position":)" +
                          Number(i + 1) + "}";
               });
    doc += "}";
    doc += R"(,"allianceGifts":)" + ObjectOf(
                                        w(3000),
                                        [](int i) {
                                            return R"({"name":"Gift )" + Number(i) + R"(","points":)" +
                                                   Number(20 * (1 + i % 20)) + R"(,"level":)" +
                                                   Number(1 + i % 5) + "}";
                                        },
                                        1);
    doc += R"(,"rateMyAppVersion":7,"connectivityPriority":1,"landmarkRadius":9})";
    return doc;
}

// A generated configuration of about `megabytes` (10^6 bytes): the document grows in a straight line
// with the scale past its fixed tables, so two small ones give the scale.
inline std::string GenerateConfigurationOf(double megabytes, const ConfigurationShape& shape = {}) {
    const double small = static_cast<double>(GenerateConfiguration(0.02, shape).size());
    const double large = static_cast<double>(GenerateConfiguration(0.04, shape).size());
    const double perScale = (large - small) / 0.02;
    const double fixed = small - 0.02 * perScale;
    return GenerateConfiguration(std::max(0.0, (megabytes * 1e6 - fixed) / perScale), shape);
}

// Each top-level member of a generated document (one JSON object, as made above: keys without
// escapes) as its key and the size of its value's text, in document order.
inline std::vector<std::pair<std::string, std::size_t>> TableSizes(std::string_view doc) {
    std::vector<std::pair<std::string, std::size_t>> tables;
    int depth = 0;
    bool inString = false;
    std::size_t keyStart = 0;
    std::size_t valueStart = 0;
    std::string key;
    const auto close = [&](std::size_t end) {
        if (!key.empty()) tables.emplace_back(std::move(key), end - valueStart);
        key.clear();
    };
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const char ch = doc[i];
        if (inString) {
            if (ch == '\\') {
                ++i;
            } else if (ch == '"') {
                inString = false;
                if (depth == 1 && key.empty() && valueStart <= keyStart)
                    key = std::string(doc.substr(keyStart, i - keyStart));
            }
            continue;
        }
        if (ch == '"') {
            inString = true;
            keyStart = i + 1;
        } else if (ch == ':' && depth == 1) {
            valueStart = i + 1;
        } else if (ch == ',' && depth == 1) {
            close(i);
        } else if (ch == '{' || ch == '[') {
            ++depth;
        } else if (ch == '}' || ch == ']') {
            if (--depth == 0) close(i);
        }
    }
    return tables;
}

}  // namespace bluegray::bench
