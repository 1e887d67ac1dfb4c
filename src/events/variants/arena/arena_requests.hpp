// The arena event's requests, with their exact bodies:
//   "city.cityHandler.useItem"               {"id": item id as text, "troops": the troop selection}
//   "city.eventHandler.leaveQueue"           {}
//   "city.eventHandler.leaveArena"           {}
//   "city.storeItemsHandler.purchaseItem"    {"id": item id as text}
//   "city.arenaHandler.unlockPreset"         {"slot": the slot index as a text of digits}
//   "city.cityHandler.getRoyaleEventHistory" {}
// Each is a frame-stepped routine that fills the caller's Response (which must outlive it) and ends
// when the reply has come, or with code 0 when there is no connection. Nothing in the game calls
// them yet. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::arena {

inline constexpr const char* JoinArenaRoute = "city.cityHandler.useItem";
inline constexpr const char* CancelJoinArenaRoute = "city.eventHandler.leaveQueue";
inline constexpr const char* ExitArenaRoute = "city.eventHandler.leaveArena";
inline constexpr const char* PurchaseArenaTicketRoute = "city.storeItemsHandler.purchaseItem";
inline constexpr const char* UnlockArenaPresetRoute = "city.arenaHandler.unlockPreset";
inline constexpr const char* RoyaleEventHistoryRoute = "city.cityHandler.getRoyaleEventHistory";

JsonObject JoinArenaBody(const std::string& id, const JsonNode& troops);
JsonObject PurchaseArenaTicketBody(const std::string& id);
JsonObject UnlockArenaPresetBody(std::int32_t slotIndex);

Routine JoinArena(Response& response, const std::string& id, const JsonNode& troops);
Routine CancelJoinArena(Response& response);
Routine ExitArena(Response& response);
Routine PurchaseArenaTicket(Response& response, const std::string& id);
Routine UnlockArenaPreset(Response& response, std::int32_t slotIndex);
Routine GetBattleRoyaleEventHistory(Response& response);

}  // namespace bluegray::arena
