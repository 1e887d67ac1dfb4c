#include "commanders/model/commanders_handler.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "commanders/model/commander.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

CommandersHandler& CommandersHandler::Instance() {
    auto& held = Game::Instance().CommandersHandler;
    if (!held) held = std::make_shared<CommandersHandler>();
    return *held;
}

void CommandersHandler::LoadCommanders(JsonRef json) {
    CommanderConfigJson = std::move(json);
    commanders = {};
    const JsonNode& node = CommanderConfigJson.get();
    if (!node.is_object()) return;
    for (const auto& [key, entry] : node.as_object()) {
        std::uint32_t id = 0;
        const std::string_view text = key;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), id);
        if (text.empty() || read.ec != std::errc{} || read.ptr != text.data() + text.size()) {
            log::Warn("[commanders] the commander key \"{}\" is not a commander id; skipped", text);
            continue;
        }
        commanders.push_back(std::make_shared<Commander>(id, entry));
    }
    for (const auto& commander : commanders) {
        const std::uint32_t id = commander->CommanderID;
        if (id == 10 || id == 12 || (id == 16 && ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf()))
            commander->staticData.HasSide = false;
    }
}

std::shared_ptr<Commander> CommandersHandler::GetCommander(std::uint32_t id) const {
    const auto found = std::find_if(commanders.begin(), commanders.end(),
                                    [id](const auto& commander) { return commander->CommanderID == id; });
    return found == commanders.end() ? nullptr : *found;
}

std::shared_ptr<Commander> CommandersHandler::GetCommanderByTalentId(std::uint32_t talentId) const {
    for (const auto& commander : commanders) {
        for (const auto& talent : commander->staticData.Talents) {
            if (talent && talent->TalentPartGameItemID == talentId) return commander;
        }
    }
    return nullptr;
}

void CommandersHandler::ClearCommanderPresets() {
    for (const auto& commander : commanders) commander->Presets.clear();
}

}  // namespace bluegray
