// What the trail's tests share: the trail model emptied before and after, terms of their own, and
// a configuration with two trails (one with landmarks) and a few events, as JSON text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "model/state/texts.hpp"
#include "platform/json/json.hpp"
#include "platform/localization/localization.hpp"
#include "trail/model/game_data.hpp"

namespace bluegray::testing {

inline JsonNode TrailJson(std::string_view text) {
    return boost::json::parse(text);
}

// The trail model as a fresh process has it, before and after the test.
class FreshTrailModel {
  public:
    FreshTrailModel() { ZOLT::Veldtrek::GameData::Instance().ResetForTests(); }
    ~FreshTrailModel() { ZOLT::Veldtrek::GameData::Instance().ResetForTests(); }
    FreshTrailModel(const FreshTrailModel&) = delete;
    FreshTrailModel& operator=(const FreshTrailModel&) = delete;
};

inline constexpr std::string_view kTrailConfig = R"({
  "clientConfig": {"dayDuration": 720},
  "characters": {
    "a": {"id": 1, "name": "Eliza", "age": 31, "attributes": {"1": "80", "2": "70", "3": "60"}},
    "b": {"id": 2, "name": "Amos", "age": 44, "attributes": {"1": "65", "2": "75", "3": "50"}}
  },
  "trails": {
    "first": {"id": 1, "name": "onboarding trail", "miles": 40, "mph": "2", "items": {"1": 100, "3": 50},
              "startDate": "1863-04-01 06:00:00",
              "events": {"landmarks": {
                 "30": {"id": 3, "index": 1, "miles": 30, "requiredCastleLevel": 0},
                 "10": {"id": 2, "index": 0, "miles": 10, "requiredCastleLevel": 4,
                        "rewards": {"items": {"1": 20, "3": 5}, "chest": "small_chest"}}}}},
    "second": {"id": 2, "name": "main trail", "miles": 120, "mph": "1.5"}
  },
  "events": {
    "7": {"id": 7, "name": "river", "category": 1, "target": 1,
          "choices": [{"id": 1, "actor": 1, "outcome": {"1": {"hours": [2, 4]}}},
                      {"id": 2, "actor": 2, "outcome": {"1": {"hours": [24, 30]}}}]},
    "3": {"id": 3, "name": "fort", "category": 5, "target": 1, "choices": [{"id": 1, "actor": 1}]}
  }
})";

}  // namespace bluegray::testing
