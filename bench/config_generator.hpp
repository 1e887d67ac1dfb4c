// A generated game configuration document for the benchmarks, shaped like a production one: a
// large item catalogue and store, level tables for every building and research, and the smaller
// tables of every other domain. It loads without a failed key.
#pragma once

#include <algorithm>
#include <string>

namespace bluegray::bench {

// Members of `count` objects keyed "0".."count-1", each made by `item(i)`.
template <typename Item>
inline std::string ObjectOf(int count, Item item) {
    std::string out = "{";
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += '"' + std::to_string(i) + "\":" + item(i);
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

// Shaped like a production document: a large item catalogue and store, level tables for every
// building and research, and the smaller tables of every other domain. `scale` 1 gives about 25 MB.
inline std::string GenerateConfiguration(double scale) {
    const auto n = [scale](int count) { return std::max(1, static_cast<int>(count * scale)); };
    const auto item = [](int i) {
        return R"({"id":)" + Number(i) + R"(,"name":"item_)" + Number(i) +
               R"(","category":2,"gold":150,"rarity":3,"stack":true,"bonuses":{"12":5,"14":10},)"
               R"("description":"Gives resources to the city when it is used from the inventory","icon":"item_icon"})";
    };
    const auto level = [](int i) {
        return R"({"time":)" + Number(60 * i) +
               R"(,"totalPower":1200,"capacity":{"1":5000,"2":5000},"requirements":{"items":[{"id":4,"amount":2}],)"
               R"("buildings":{"1":3},"resources":{"1":1000,"2":800,"3":600}},"bonuses":{"7":2}})";
    };
    const auto levels = [&](int) { return R"({"canDemolish":true,"levels":)" + ObjectOf(40, level) + "}"; };
    std::string doc = "{";
    doc += R"("gameItems":)" + ObjectOf(n(60000), item);
    doc += R"(,"storeItems":)" + ObjectOf(n(20000), item);
    doc +=
        R"(,"storePacks":)" + ObjectOf(n(8000), [](int i) {
            return R"({"internalId":)" + Number(i) +
                   R"(,"bundleName":"bundle","specialTitle":"Pack","gold":1200,"items":[{"id":1,"amount":3},{"id":2,"amount":1}]})";
        });
    doc += R"(,"storePacksExternalIds":)" + ArrayOf(n(8000), [](int i) {
               return R"({"android":"com.example.pack)" + Number(i) + R"(","internalId":)" + Number(i) + "}";
           });
    doc += R"(,"buildings":)" + ObjectOf(17, levels);
    doc += R"(,"researches":)" + ObjectOf(71, levels);
    doc += R"(,"allianceResearches":)" + ObjectOf(n(300), levels);
    doc += R"(,"heroEquipment":)" + ObjectOf(20, [&](int) { return ObjectOf(n(200), item); });
    doc += R"(,"supplies":)" + ObjectOf(n(2000), item);
    doc +=
        R"(,"chapters":)" + ObjectOf(n(200), [&](int) { return R"({"tasks":)" + ArrayOf(20, item) + "}"; });
    doc += R"(,"vipLevels":)" + ObjectOf(20, item);
    doc += R"(,"troops":)" + ArrayOf(64, item);
    doc += R"(,"wonders":)" + ArrayOf(50, item);
    doc += R"(,"wonderTilesPerKingdomType":)" + ObjectOf(4, [&](int) { return ArrayOf(n(2000), item); });
    doc += R"(,"conversionPath":)" + ObjectOf(30, item);
    doc += R"(,"landmarkTypes":)" +
           ObjectOf(200, [](int i) { return R"({"bonusId":)" + Number(i) + R"(,"bonusValue":5})"; });
    doc += R"(,"attackableResourceTiles":)" +
           ObjectOf(11, [](int) { return ObjectOf(30, [](int) { return "true"; }); });
    doc +=
        R"(,"disabledTrackingActions":)" + ArrayOf(100, [](int i) { return "\"metric" + Number(i) + "\""; });
    doc += R"(,"resourceCenter":{"stone":)" + ObjectOf(30, item) + "}";
    doc += R"(,"rateMyAppVersion":7,"connectivityPriority":1,"landmarkRadius":9})";
    return doc;
}

}  // namespace bluegray::bench
