/*
 * Reads the wheel from the server's JSON, chooses and prices a spin, builds the two requests and
 * applies their replies to the event's wheel. The parsing tolerates missing parts, so a reply may
 * carry only some of them. Sending and applying are separate steps: the request routines fill a
 * Response, which the caller then hands to ApplySpinReply or ApplyRefreshReply. These look the
 * event up again by id in the game's list, so the wheel they change is the one the game holds when
 * the reply is applied.
 */
#include "events/variants/wheel/wheel_of_fortune_data.hpp"

#include <cmath>
#include <string_view>

#include "core/net/request_manager.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

namespace tj = tolerant_json;

namespace {

constexpr std::int32_t kWheelConflictCode = 409;

// The "gold" of a price object, or `current` when the object or its key is missing.
std::int32_t WheelGoldOf(const JsonNode* price, std::int32_t current, std::string_view what) {
    // A price that isn't an object counts as missing, so the caller's present value survives it.
    if (price == nullptr || !price->is_object()) return current;
    const JsonNode* gold = tj::Member(*price, "gold");
    return gold != nullptr ? tj::Int(gold, what) : current;
}

// Assigns only when the key is present; otherwise the field keeps what it held, which in the
// constructors below is its default.
template <typename Field, typename Read>
void WheelReadIf(const JsonNode& node, std::string_view key, Field& field, Read read) {
    if (const JsonNode* value = tj::Member(node, key)) field = read(value);
}

}  // namespace

// The id and amount sit in a nested "item" object, while the slot is beside it, so an entry
// without "item" still gets its slot and keeps 0 for the other two.
WheelOfFortuneItem::WheelOfFortuneItem(const JsonNode& node) {
    if (const JsonNode* item = tj::Member(node, "item"); item != nullptr && item->is_object()) {
        WheelReadIf(*item, "id", Id, [](const JsonNode* v) { return tj::Int(v, "wheel item id"); });
        WheelReadIf(*item, "amount", Amount,
                    [](const JsonNode* v) { return tj::Int(v, "wheel item amount"); });
    }
    WheelReadIf(node, "slotId", SlotId, [](const JsonNode* v) { return tj::Int(v, "wheel slotId"); });
}

// Fills a new object, so a key left out of "spins" reads as 0 here and not as the count the wheel
// held before.
WheelOfFortuneSpins::WheelOfFortuneSpins(const JsonNode& node) {
    if (const JsonNode* cost = tj::Member(node, "cost"); cost != nullptr && cost->is_object()) {
        SpinCost = WheelGoldOf(tj::Member(*cost, "normal"), SpinCost, "wheel spin cost");
        FiveSpinCost = WheelGoldOf(tj::Member(*cost, "fiveSpin"), FiveSpinCost, "wheel five-spin cost");
    }
    WheelReadIf(node, "free", FreeSpins, [](const JsonNode* v) { return tj::Int(v, "wheel free spins"); });
    WheelReadIf(node, "discount", DiscountSpins,
                [](const JsonNode* v) { return tj::Int(v, "wheel discount spins"); });
    WheelReadIf(node, "discountValue", DiscountValue,
                [](const JsonNode* v) { return tj::Float(v, "wheel discountValue"); });
    WheelReadIf(node, "normal", AmountOfSpinsForToday,
                [](const JsonNode* v) { return tj::Int(v, "wheel spins for today"); });
}

WheelOfFortuneData::WheelOfFortuneData(const JsonNode& node) {
    Read(node);
}

// Items and chances are appended, so a caller reading into a filled wheel has to empty both lists
// first. Spins and the refresh price are replaced only when sent.
void WheelOfFortuneData::Read(const JsonNode& node) {
    if (const JsonNode* items = tj::Member(node, "items"); items != nullptr && items->is_array())
        for (const JsonNode& item : items->as_array()) WheelOfFortuneItems.emplace_back(item);
    if (const JsonNode* spins = tj::Member(node, "spins"); spins != nullptr && spins->is_object())
        Spins = WheelOfFortuneSpins(*spins);
    RefreshCost = WheelGoldOf(tj::Member(node, "refreshCost"), RefreshCost, "wheel refreshCost");
    // Boost.JSON objects keep their members in document order.
    if (const JsonNode* chances = tj::Member(node, "chances"); chances != nullptr && chances->is_object())
        for (const auto& member : chances->as_object())
            WheelOfFortuneChances.emplace_back(tj::KeyInt(member.key()),
                                               tj::Int(&member.value(), "wheel chance"));
}

void WheelOfFortuneData::UpdateWheelOfFortuneSpins(const JsonNode& node) {
    if (const JsonNode* spins = tj::Member(node, "spins"); spins != nullptr && spins->is_object())
        Spins = WheelOfFortuneSpins(*spins);
}

// Without the clearing, Read would add the new prizes behind the old ones. A node without "items"
// leaves the wheel with no prizes, while missing spins or price keep their earlier values.
void WheelOfFortuneData::RefreshWheelOfFortuneWheel(const JsonNode& node) {
    WheelOfFortuneItems.clear();
    WheelOfFortuneChances.clear();
    Read(node);
}

std::optional<std::int32_t> WheelOfFortuneData::FreeSpins() const {
    if (!Spins) return std::nullopt;
    return Spins->FreeSpins;
}

std::optional<std::int32_t> WheelOfFortuneData::ChanceOf(std::int32_t slotId) const {
    // If a slot is listed twice, the first entry wins.
    for (const WheelOfFortuneChance& chance : WheelOfFortuneChances)
        if (chance.SlotId == slotId) return chance.Chance;
    return std::nullopt;
}

namespace wheel_of_fortune {

std::string SpinKey(SpinType type) {
    switch (type) {
        case SpinType::Free:
            return "free";
        case SpinType::Discount:
            return "discount";
        case SpinType::Normal:
            return "normal";
        case SpinType::FiveSpin:
            return "fiveSpin";
    }
    // Reached only by a value outside the enum, for instance one cast from a number.
    return "normal";
}

// The order decides what the player pays: with 1 free and 2 discounted spins left the free one
// goes first, and the full price comes last.
SpinType SingleSpinType(const WheelOfFortuneSpins& spins) {
    if (spins.FreeSpins >= 1) return SpinType::Free;
    if (spins.DiscountSpins >= 1) return SpinType::Discount;
    return SpinType::Normal;
}

std::int32_t SpinPrice(SpinType type, const WheelOfFortuneSpins& spins) {
    switch (type) {
        case SpinType::Free:
            return 0;
        case SpinType::Discount: {
            // Single precision, then the default rounding mode: nearest, halves to even.
            const float price = spins.DiscountValue * static_cast<float>(spins.SpinCost);
            // A factor of 0.25 on a price of 10 gives 2.5 and so 2, where std::round would give 3;
            // on a price of 30 it gives 7.5 and so 8.
            return static_cast<std::int32_t>(std::nearbyint(price));
        }
        case SpinType::Normal:
            return spins.SpinCost;
        case SpinType::FiveSpin:
            return spins.FiveSpinCost;
    }
    return spins.SpinCost;
}

// Looks only at today's count, so free spins don't help once that is 0. With 4 left a single spin
// is allowed and five are not.
bool CanSpin(const WheelOfFortuneSpins& spins, BasicEvent::EventState state, bool fiveSpins) {
    return state == BasicEvent::EventState::Active && spins.AmountOfSpinsForToday >= (fiveSpins ? 5 : 1);
}

bool CanRefresh(BasicEvent::EventState state) {
    return state == BasicEvent::EventState::Active;
}

JsonObject SpinWheelBody(std::int32_t eventId, SpinType type) {
    JsonObject body;
    body["eventId"] = eventId;
    // The kind is sent as the key itself, so exactly one kind is named in each body.
    body[SpinKey(type)] = true;
    return body;
}

JsonObject RefreshWheelBody(std::int32_t eventId) {
    JsonObject body;
    body["eventId"] = eventId;
    return body;
}

// Only sends and fills the response; the wheel's counters change when ApplySpinReply is given that
// response.
Routine ISpinWheel(Response& response, std::int32_t eventId, SpinType spinType) {
    return RequestManager::Instance().Send(SpinRoute, SpinWheelBody(eventId, spinType), response);
}

Routine IRefreshWheel(Response& response, std::int32_t eventId) {
    return RequestManager::Instance().Send(RefreshRoute, RefreshWheelBody(eventId), response);
}

std::shared_ptr<GameEvent> FindWheelEvent(std::int32_t eventId) {
    // Empty entries in the list are skipped, and the type is checked along with the id.
    for (const auto& event : Game::Instance().m_GameEvents)
        if (event && event->Type == EventType && event->Id == eventId) return event;
    return nullptr;
}

namespace {

// The returned pointer is borrowed: the local share of the event ends here and the game's list
// keeps it alive, so use it at once and don't store it. Null when the event has left the list or
// has no wheel.
WheelOfFortuneData* WheelOfEvent(std::int32_t eventId) {
    const auto event = FindWheelEvent(eventId);
    return event ? event->WheelOfFortuneData.get() : nullptr;
}

// A 409's "wheel" is the server's current wheel: it replaces the stale one.
void ApplyConflictWheel(const Response& response, std::int32_t eventId) {
    // Does nothing when "wheel" is missing or null, or when the event is gone, so the old wheel
    // then stays. ApplyRefreshReply uses it for a success as well.
    const JsonNode* wheel = tj::Member(response.Message(), "wheel");
    WheelOfFortuneData* data = WheelOfEvent(eventId);
    if (wheel != nullptr && !wheel->is_null() && data != nullptr) data->RefreshWheelOfFortuneWheel(*wheel);
}

}  // namespace

WheelReply ApplySpinReply(const Response& response, std::int32_t eventId) {
    WheelReply reply;
    // Has to come before the check below, which returns for each code but success. A conflict thus
    // updates the wheel and still reports a failure without rewards.
    if (response.Code() == kWheelConflictCode) ApplyConflictWheel(response, eventId);
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        log::Warn("[events] the wheel's spin failed with code {}", response.Code());
        return reply;
    }
    reply.success = true;
    // The prizes are collected even if the event is no longer listed, and a success without
    // "rewards" gives an empty list.
    if (const JsonNode* rewards = tj::Member(response.Message(), "rewards");
        rewards != nullptr && rewards->is_array())
        for (const JsonNode& reward : rewards->as_array()) reply.rewards.emplace_back(reward);
    const JsonNode* wheel = tj::Member(response.Message(), "wheel");
    WheelOfFortuneData* data = WheelOfEvent(eventId);
    // Only the counters change, so the slots named by the rewards still match the prizes on the
    // wheel.
    if (wheel != nullptr && !wheel->is_null() && data != nullptr) data->UpdateWheelOfFortuneSpins(*wheel);
    return reply;
}

WheelReply ApplyRefreshReply(const Response& response, std::int32_t eventId) {
    WheelReply reply;
    const bool success = response.Code() == static_cast<std::int32_t>(ResponseCode::Success);
    // Both codes replace the whole wheel, but only a success is reported as one, so the caller can
    // show the new wheel and the error together.
    if (success || response.Code() == kWheelConflictCode) ApplyConflictWheel(response, eventId);
    if (!success) log::Warn("[events] the wheel's refresh failed with code {}", response.Code());
    reply.success = success;
    return reply;
}

}  // namespace wheel_of_fortune
}  // namespace bluegray
