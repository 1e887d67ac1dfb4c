// The wheel of a wheel-of-fortune event (the event entry's "wheel"): its prizes by slot, the spin
// counters and prices, the chance of each slot and the price of a refresh; the spin kinds with
// their prices and limits; and the two requests with their bodies:
//   "city.eventHandler.spinWheelOfFortune"  {"eventId": number, "<kind>": true}, the kind one of
//                                           "free", "discount", "normal", "fiveSpin"
//   "city.eventHandler.refreshWheel"        {"eventId": number}
//
// Points of attention:
// - "normal" means two things: inside "spins"."cost" the price object of one spin, at the top of
//   "spins" the number of spins left today.
// - A field keeps its value when its key is missing; "chances" keep the order of the object's keys.
// - A discounted price is the factor times the price of one spin in single precision, rounded to
//   the nearest whole number with halves going to the even neighbour (12.5 is 12, 17.5 is 18).
// - Only code 200 is a success. A 409 is a failure too, but when it carries "wheel" that is the
//   server's current wheel and replaces the stale one (items, chances and, when sent, spins and
//   the refresh price), after a spin as after a refresh. A spin's "wheel" changes the counters
//   only; the prizes stay until a refresh.
// - The client grants nothing: a spin's rewards are only shown; gold changes by the server's
//   updates.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/response.hpp"
#include "model/state/game_event.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

namespace wheel_of_fortune {
// The spin kinds (the wheel window's SpinType), named in a request by the value's name with its
// first letter made lower case.
enum class SpinType : std::int32_t { Free = 0, Discount = 1, Normal = 2, FiveSpin = 3 };
}  // namespace wheel_of_fortune

struct WheelOfFortuneItem {
    WheelOfFortuneItem() = default;
    explicit WheelOfFortuneItem(const JsonNode& node);
    std::int32_t Id = 0;
    std::int32_t Amount = 0;
    std::int32_t SlotId = 0;  // counted from 1
};

struct WheelOfFortuneSpins {
    WheelOfFortuneSpins() = default;
    explicit WheelOfFortuneSpins(const JsonNode& node);
    std::int32_t FreeSpins = 0;
    std::int32_t DiscountSpins = 0;
    float DiscountValue = 0;  // the factor on one spin's price
    std::int32_t AmountOfSpinsForToday = 0;
    std::int32_t SpinCost = 0;
    std::int32_t FiveSpinCost = 0;
};

struct WheelOfFortuneChance {
    WheelOfFortuneChance(std::int32_t slotId, std::int32_t chance) : SlotId(slotId), Chance(chance) {}
    std::int32_t SlotId = 0;
    std::int32_t Chance = 0;
};

class WheelOfFortuneData {
  public:
    explicit WheelOfFortuneData(const JsonNode& node);

    std::vector<WheelOfFortuneItem> WheelOfFortuneItems;
    std::optional<WheelOfFortuneSpins> Spins;  // none until a "spins" object has been read
    std::vector<WheelOfFortuneChance> WheelOfFortuneChances;
    std::int32_t RefreshCost = 0;  // 0: the refresh is free

    // A non-null "spins" object replaces the counters; items, chances and the price stay.
    void UpdateWheelOfFortuneSpins(const JsonNode& node);
    // Empties the items and chances and reads `node` as the constructor does.
    void RefreshWheelOfFortuneWheel(const JsonNode& node);

    // The free spins left; none without "spins" (the badges read it).
    std::optional<std::int32_t> FreeSpins() const;
    // The chance of a slot; none when no entry has that slot.
    std::optional<std::int32_t> ChanceOf(std::int32_t slotId) const;

  private:
    void Read(const JsonNode& node);
};

namespace wheel_of_fortune {

inline constexpr const char* EventType = "wheelOfFortune";
inline constexpr const char* SpinRoute = "city.eventHandler.spinWheelOfFortune";
inline constexpr const char* RefreshRoute = "city.eventHandler.refreshWheel";
// The day's allowance is shown as the spins left followed by this text.
inline constexpr const char* DailyAllowanceSuffix = "/60";

// "free", "discount", "normal", "fiveSpin".
std::string SpinKey(SpinType type);
// A single spin: Free while free spins last, then Discount while discounted ones last, else Normal.
SpinType SingleSpinType(const WheelOfFortuneSpins& spins);
// The gold price of a kind (Free 0).
std::int32_t SpinPrice(SpinType type, const WheelOfFortuneSpins& spins);
// A single spin needs one spin left today, five spins five; both only while the event runs.
bool CanSpin(const WheelOfFortuneSpins& spins, BasicEvent::EventState state, bool fiveSpins);
bool CanRefresh(BasicEvent::EventState state);

JsonObject SpinWheelBody(std::int32_t eventId, SpinType type);
JsonObject RefreshWheelBody(std::int32_t eventId);

// RequestManager::ISpinWheel and IRefreshWheel: fill `response` (which must outlive the routine).
Routine ISpinWheel(Response& response, std::int32_t eventId, SpinType spinType);
Routine IRefreshWheel(Response& response, std::int32_t eventId);

// The first event of the game's list whose type is "wheelOfFortune" and whose id is `eventId`.
std::shared_ptr<GameEvent> FindWheelEvent(std::int32_t eventId);

// What a reply did: whether it counts as a success and, for a spin, the prizes drawn (each naming
// the slot the wheel stops at).
struct WheelReply {
    bool success = false;
    std::vector<WheelOfFortuneItem> rewards;
};
// A spin's reply applied to the event's wheel (200: the counters of "wheel"; 409: the whole "wheel").
WheelReply ApplySpinReply(const Response& response, std::int32_t eventId);
// A refresh's reply applied to the event's wheel (200 and 409: the whole "wheel").
WheelReply ApplyRefreshReply(const Response& response, std::int32_t eventId);

}  // namespace wheel_of_fortune
}  // namespace bluegray
