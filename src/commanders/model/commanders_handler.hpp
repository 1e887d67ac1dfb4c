// Every commander of the configuration (CommandersHandler): built from the configuration's
// "commanders" object when it arrives, emptied before every login, and looked up by id or by a
// talent's part item. The game model holds the one collection; Instance() makes it on first use.
// Main thread only.
//
// Points of attention:
// - A new configuration replaces every commander object; the player's state is applied to the
//   new objects afterwards.
// - Commanders 10 and 12, and 16 in the Emberfall product, are side-less whatever their entry says.
// - A key of the "commanders" object that is not an unsigned number is logged and skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "platform/json/json_ref.hpp"

namespace bluegray {

class Commander;

class CommandersHandler {
  public:
    // The game model's collection.
    static CommandersHandler& Instance();

    // Keeps the object and builds one commander per entry, in document order.
    void LoadCommanders(JsonRef json);
    // The first commander with that id; none when there is none.
    std::shared_ptr<Commander> GetCommander(std::uint32_t id) const;
    // The first commander, in list order, one of whose talents has that part item; empty talent
    // slots are passed over.
    std::shared_ptr<Commander> GetCommanderByTalentId(std::uint32_t talentId) const;
    void ClearCommanders() { commanders = {}; }
    void ClearCommanderPresets();
    // The commanders the player has looked at, as the HUD's badge reads them.
    bool IsCommanderSeen(std::uint32_t id) const { return SeenCommanders.contains(id); }

    std::vector<std::shared_ptr<Commander>> commanders;
    JsonRef CommanderConfigJson;  // the object last loaded; kept, not read again
    std::shared_ptr<Commander> SelectedCommander;
    std::set<std::uint32_t> SeenCommanders;
};

}  // namespace bluegray
