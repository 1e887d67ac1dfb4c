/*
 * Turns the "bonuses" and "perks" of an event into global buffs: catalogue entries, timed boosters
 * in the game's active boosts, and a map by buff name that the queries below read. The catalogue
 * and the active boosts are shared by the whole game, so building or clearing buffs here shows
 * everywhere. Storing and looking up both go through BuffName, which keeps their keys equal. A
 * separate part reads the record of a past event and finds its title.
 */
#include "events/model/game_event_global_buff.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "events/special_event_handler.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "items/ports/item_events_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using BoosterType = BoosterItemData::BoosterType;

// Only the first letter changes. The cast to unsigned char is needed because std::tolower is
// undefined for negative values, which a plain char can hold.
std::string FirstLower(std::string_view text) {
    std::string lowered(text);
    if (!lowered.empty())
        lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
    return lowered;
}

// "MarchSpeed" and "marchSpeed" both become "marchSpeedBuff".
std::string BuffName(std::string_view bonusName) {
    return FirstLower(bonusName) + "Buff";
}

// The bonus types a buff key can add to, by their names first-lower.
std::int32_t TypeIdOf(std::string_view key) {
    // The comparison is exact, so the key must have passed through FirstLower. A name not listed
    // here gives -1, and its buff is still stored with its value.
    if (key == "prisonCapacity") return 68;
    if (key == "marchSpeed") return 9;
    if (key == "hospitalCapacity") return 62;
    return -1;
}

bool InSuperWonderKingdom() {
    return Ports::Get<ItemEventsPort>().UserIsLocatedInSuperWonderKingdom();
}

}  // namespace

// Default construction is not neutral: it removes every global buff from the shared active boosts
// and catalogue. Null entries and boosters of other kinds stay.
GameEventGlobalBuff::GameEventGlobalBuff() {
    auto& boosts = Game::Instance().ActiveBoosts;
    boosts.erase(std::remove_if(boosts.begin(), boosts.end(),
                                [](const auto& boost) { return boost && boost->IsGlobalBuff; }),
                 boosts.end());
    auto& catalogue = BoosterCatalogue::BoosterItemsData();
    catalogue.erase(
        std::remove_if(catalogue.begin(), catalogue.end(),
                       [](const auto& entry) { return entry && entry->Type == BoosterType::GlobalBuffs; }),
        catalogue.end());
}

// Without an event nothing is parsed, and the value query returns the current bonus unchanged. The
// event and IsSwEvent must be set before parsing, which reads both.
GameEventGlobalBuff::GameEventGlobalBuff(const JsonNode& json, std::shared_ptr<GameEvent> evt) {
    if (!evt) return;
    GlobalBuffs.clear();
    _event = std::move(evt);
    IsSwEvent = dynamic_cast<const SuperWonderGameEvent*>(_event.get()) != nullptr;
    // Bonuses go first, so for a name found in both objects the bonus keeps its value and the perk
    // is skipped.
    if (const JsonNode* bonuses = tj::Member(json, "bonuses")) ParseGlobalBuffs(*bonuses);
    if (const JsonNode* perks = tj::Member(json, "perks")) ParseGlobalBuffs(*perks);
}

void GameEventGlobalBuff::ParseGlobalBuffs(const JsonNode& jsonNode) {
    if (!_event || !jsonNode.is_object()) return;
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(_event->FinishDate - Clock::ServerNow());
    // The clamp must come before the cast: 5 seconds past the finish would otherwise wrap to
    // 4294967291 seconds left.
    const auto remaining = static_cast<std::uint32_t>(std::max<std::int64_t>(0, left.count()));
    for (const auto& [key, node] : jsonNode.as_object()) {
        const std::uint32_t value = tj::UInt(&node, "buff");
        const std::string kind = FirstLower(key);
        const std::string name = BuffName(key);
        // The catalogue entry is added before the running check, so a buff is known there even
        // when its event is not running.
        BoosterCatalogue::BoosterItemsData().push_back(
            std::make_shared<BoosterItemData>(kind, name, BoosterType::GlobalBuffs));
        if (!Running() || GlobalBuffs.count(name) != 0) continue;
        // With an hour left, "MarchSpeed" with "buff" 25 becomes a booster of 3600 seconds and
        // value 25. In a super wonder event the booster is added only inside that kingdom, but the
        // map entry below is kept either way, since the queries test the location again.
        if (!IsSwEvent || InSuperWonderKingdom())
            Game::Instance().AddActiveBoost(std::make_shared<Booster>(remaining, value, name, true));
        GlobalBuffs.emplace(name, EventGlobalBuffDetails(TypeIdOf(kind), value));
    }
}

// The start is excluded and the finish included: from 100 to 200, time 100 is not running, while
// 101 and 200 are.
bool GameEventGlobalBuff::Running() const {
    const Clock::TimePoint now = Clock::ServerNow();
    return _event && now <= _event->FinishDate && now > _event->StartDate;
}

bool GameEventGlobalBuff::AppliesHere() const {
    return !IsSwEvent || InSuperWonderKingdom();
}

// For other events HasGlobalBuffs alone decides; a super wonder event must also be active, running
// and the player's present location.
bool GameEventGlobalBuff::CanUseGlobalBuffs() const {
    if (!IsSwEvent) return HasGlobalBuffs();
    return HasGlobalBuffs() && _event->State() == BasicEvent::EventState::Active && Running() &&
           InSuperWonderKingdom();
}

// The buff is added, not multiplied: a bonus of 10 with a buff of 25 gives 35. Time and place are
// tested on each call, so the result follows both without parsing again.
float GameEventGlobalBuff::GetGlobalBuffsValue(std::string_view bonusName, float currentBonus) const {
    if (!_event || !Running() || !AppliesHere()) return currentBonus;
    const auto found = GlobalBuffs.find(BuffName(bonusName));
    if (found == GlobalBuffs.end()) return currentBonus;
    return currentBonus + static_cast<float>(found->second.BonusValue);
}

// Presence alone counts here; the buff's value is not read.
bool GameEventGlobalBuff::HasNoForestSlowBuff() const {
    return _event && CanUseGlobalBuffs() && GlobalBuffs.count("noForestSlowBuff") != 0;
}

bool GameEventGlobalBuff::HasTeleportBuff() const {
    return _event && CanUseGlobalBuffs() && GlobalBuffs.count("teleportWithoutOngoingMarchesBuff") != 0;
}

GameEventHistory::GameEventHistory(const JsonNode& json) {
    m_StartDate = Utils::FormatTimeToLocalFromString(tj::Text(tj::Member(json, "startAt")));
    m_FinishDate = Utils::FormatTimeToLocalFromString(tj::Text(tj::Member(json, "finishAt")));
    m_Type = tj::Text(tj::Member(json, "type"));
    // Needs m_Type set above. The theme is the one current at parsing, so monster names follow it.
    m_Title = GetEventTitle(m_Type, SpecialEventHandler::CurrentTheme());
    m_Id = tj::Int(tj::Member(json, "id"), "id");
    // A missing key or a non-array gives nullopt, which stays distinct from an empty array.
    const auto array = [&](std::string_view key) -> std::optional<JsonArray> {
        const JsonNode* node = tj::Member(json, key);
        if (node == nullptr || !node->is_array()) return std::nullopt;
        return node->as_array();
    };
    // The key's presence picks the layout, so a "winners" that is not an array still leaves the
    // other three lists unread.
    if (tj::Member(json, "winners") != nullptr) {
        m_Winners = array("winners");
    } else {
        m_Winners = array("players");
        m_AdditionalAllianceWinners = array("alliances");
        m_AdditionalKingdoms = array("superWonderKingdoms");
    }
    if (const auto kingdoms = array("kingdoms")) {
        // Bounded by both sizes: surplus kingdoms in the entry are ignored, and slots without one
        // keep their initial values.
        for (std::size_t i = 0; i < Kingdoms.size() && i < kingdoms->size(); ++i) {
            Kingdoms[i].k = tj::Int(tj::Member((*kingdoms)[i], "k"), "k");
            Kingdoms[i].points = tj::Int64(tj::Member((*kingdoms)[i], "points"), "points");
        }
    }
    if (const JsonNode* king = tj::Member(json, "king")) {
        KingName = tj::Text(tj::Member(*king, "name"));
        KingAlliance = tj::Text(tj::Member(*king, "alliance"));
        KingAllianceAcronym = tj::Text(tj::Member(*king, "allianceAcronym"));
    }
    const std::string scope = tj::Text(tj::Member(json, "scope"));
    isBattleRoyale = scope == "royale";
    isSuperWonder = scope == "superwonder";
}

// An unknown type gives an empty title. Only the first marker is replaced, and a text without it
// is returned unchanged.
std::string GameEventHistory::GetEventTitle(std::string_view eventType, EventTheme eventTheme) {
    const auto replaced = [](std::string text, std::string_view marker, const std::string& with) {
        if (const auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), with);
        return text;
    };
    if (eventType == "challenge") return texts::Term("EventNameChallenge");
    if (eventType == "gatherResources") return texts::Term("EventNameGather");
    if (eventType == "killTroops") return texts::Term("EventNameKill");
    if (eventType == "train") return texts::Term("EventNameTrain");
    if (eventType == "defeatMonsters")
        return replaced(texts::Term("EventNameKillMonstersDynamic"), "{MONSTER}",
                        SpecialEventHandler::GetTermTranslation("Monster", eventTheme));
    if (eventType == "rallyMonsters")
        return replaced(texts::Term("EventNameRallyMonsterDynamic"), "{MONSTER_FORT}",
                        SpecialEventHandler::GetTermTranslation("MonsterFort", eventTheme));
    return {};
}

}  // namespace bluegray
