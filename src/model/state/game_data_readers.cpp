/*
 * Routes each part of the initial data to the one callback registered for it, using the enum value
 * as an index into a process-wide table. Subsystems call Set before the loaders call Read, because
 * a part read earlier is dropped, not queued for a later reader.
 */
#include "model/state/game_data_readers.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

std::string_view GameDataPartName(GameDataPart part) {
    switch (part) {
        case GameDataPart::UpdateChapterBookTasks:
            return "Game.UpdateChapterBookTasks";
        case GameDataPart::UpdateChapters:
            return "Game.UpdateChapters";
        case GameDataPart::UpdateCurrentChapterAllTasksCounters:
            return "Game.UpdateCurrentChapterAllTasksCounters";
        case GameDataPart::Booster:
            return "Booster";
        case GameDataPart::VipState:
            return "VIPState";
        case GameDataPart::UpdateVipInterface:
            return "GameManager.UpdateVIPInterface";
        case GameDataPart::AttributionCheckDay:
            return "AppsFlyerManager.CheckDay";
        case GameDataPart::ProfileCastleLevel:
            return "PlayerProfile.CastleLevel";
        case GameDataPart::ClearPerks:
            return "Perks.Clear";
        case GameDataPart::Subscription:
            return "Subscription";
        case GameDataPart::AddPerk:
            return "Perks.Add";
        case GameDataPart::TavernState:
            return "TavernState";
        case GameDataPart::ConversionPathStep:
            return "CurrentConversionPathStep";
        case GameDataPart::Count:
            // Count is the table size, not a part, so it falls through to the "?" below. With no
            // default label, compilers can warn when a new part lacks a name.
            break;
    }
    return "?";
}

GameDataReaders& GameDataReaders::Instance() {
    static GameDataReaders readers;
    return readers;
}

bool GameDataReaders::Set(GameDataPart part, Reader reader) {
    // Count (13) is one past the last slot, so at() throws std::out_of_range for it.
    auto& slot = readers_.at(static_cast<std::size_t>(part));
    if (slot) {
        log::Error("{} already has a reader; the second one is refused", GameDataPartName(part));
        return false;
    }
    // An empty reader is accepted and returns true, but the slot still counts as free.
    slot = std::move(reader);
    return true;
}

void GameDataReaders::Clear(GameDataPart part) {
    // Needed before Set can install a replacement. The reported_ flag stays, so a part already
    // logged as unread is not logged again.
    readers_.at(static_cast<std::size_t>(part)) = nullptr;
}

bool GameDataReaders::Has(GameDataPart part) const {
    return static_cast<bool>(readers_.at(static_cast<std::size_t>(part)));
}

void GameDataReaders::Read(GameDataPart part, const JsonNode& node) const {
    const auto index = static_cast<std::size_t>(part);
    if (const Reader& reader = readers_.at(index)) {
        reader(node);
        return;
    }
    // Plain indexing is enough here, since at() above has already checked the range.
    if (!reported_[index]) {
        reported_[index] = true;
        log::Info("{}: no subsystem reads this part here", GameDataPartName(part));
    }
}

void GameDataReaders::Read(GameDataPart part) const {
    Read(part, JsonNode{});
}

}  // namespace bluegray
