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
// - The seen marks and the last applied preset are local settings per player and commander,
//   written as integers; without a player record the player's part of the key is empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/config/config_document.hpp"
#include "platform/json/json.hpp"
#include "platform/json/json_ref.hpp"

namespace bluegray {

class Commander;

class CommandersHandler {
  public:
    // The game model's collection.
    static CommandersHandler& Instance();

    // Builds one commander per entry of the object, in document order.
    void LoadCommanders(JsonRef json);
    // The same from the configuration's "commanders" table, read an entry at a time: each entry's
    // decoding goes once its commander is built, and neither the table's text nor its tree is kept.
    void LoadCommanders(const ConfigDocument& config);
    // The first commander with that id; none when there is none.
    std::shared_ptr<Commander> GetCommander(std::uint32_t id) const;
    // The first commander, in list order, one of whose talents has that part item; empty talent
    // slots are passed over.
    std::shared_ptr<Commander> GetCommanderByTalentId(std::uint32_t talentId) const;
    void ClearCommanders() { commanders = {}; }
    void ClearCommanderPresets();

    // Applies a commander state object to the commander its "id" names; returns that id (0 when
    // the object has none), whether or not the commander is known.
    std::uint32_t UpdateCommander(const JsonNode& json);
    // Places the owned equipment and supplies of the game model into their commanders' slots; a
    // list the model does not have yet is passed over.
    void UpdateCommandersItems();
    void OnEquipExtraItem(std::string_view slotType, std::int32_t slotId, std::int32_t itemId,
                          std::uint32_t commanderId);
    void OnRemoveExtraItem(std::string_view slotType, std::int32_t slotId, std::uint32_t commanderId);
    // The first owned commander in list order; 0 when none.
    std::uint32_t GetFirstUnlockedCommanderId() const;

    // "CommanderSeen_" + the player's id + "_" + the commander's id.
    std::string GetCommanderKey(std::uint32_t commanderId) const;
    bool IsCommanderSeen(std::uint32_t commanderId) const;
    // The first owned commander not seen yet; 0 when none.
    std::uint32_t GetFirstUnseenCommanderId() const;
    // Marks every owned commander seen; when one was new, saves and fires CommanderRefreshed(0).
    void SetCommandersAsSeen();

    // The commander whose id is the model's mayor, whatever its status.
    std::shared_ptr<Commander> GetMayor() const;
    // The model's defender when it is owned and resting; otherwise the resting owned commander of
    // the highest level, then experience, then list order; none when no owned commander rests.
    std::shared_ptr<Commander> GetDefender() const;

    // The slot of the preset last applied to the commander (0: the selected one); -1 when none.
    std::int32_t GetCommanderPresetIndex(std::uint32_t commanderId) const;
    // Remembers the slot as the one last applied to the commander.
    void SetCommanderPresetIndex(std::uint32_t commanderId, std::int32_t slot);
    // Forgets that slot for the commander, or for every commander of the list with commander 0.
    void DeleteCommanderPresetPrefs(std::uint32_t commanderId);
    // Another commander whose last applied preset holds the equipment piece loses that marker.
    void CheckItemOnAnotherCommanderActivePreset(std::int32_t itemFromPreset);

    std::uint32_t SelectedCommanderID() const;

    std::vector<std::shared_ptr<Commander>> commanders;
    std::shared_ptr<Commander> SelectedCommander;

  private:
    // The commander of one entry at the end of the list; an entry whose key is no id is skipped.
    void AddCommander(std::string_view key, const JsonNode& entry);
    // The commanders shown without a side, whatever their entries say.
    void MarkSideless();
    std::string PresetIndexKey(std::uint32_t commanderId) const;
};

}  // namespace bluegray
