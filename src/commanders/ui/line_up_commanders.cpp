/*
 * Reads and writes line-up positions on the commanders held by CommandersHandler, and shows their
 * cards, portraits and picker. Commanders are looked up by id on each call, and an unknown id
 * gives no card or portrait. The picker popup is found again by name under its parent, while
 * pickerChoice_ holds the subscription that links its choices to the caller.
 */
#include "commanders/ui/line_up_commanders.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_image_helper.hpp"
#include "commanders/ui/commander_popup.hpp"
#include "commanders/ui/commanders_screen_rules.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {
namespace {

constexpr float kLineUpPickerWidth = 1000;

CommanderPopup* LineUpPicker(SceneObject& parent) {
    SceneObject* found = parent.Find("Commander Popup");
    return found != nullptr ? found->GetComponent<CommanderPopup>() : nullptr;
}

}  // namespace

LineUpCommandersPort::LineUp LineUpCommanders::OwnLineUp() const {
    LineUp lineUp;
    for (const auto& commander : CommandersHandler::Instance().commanders) {
        if (commander && commander->playerData.LineUpPosition != 0)
            lineUp.emplace_back(commander->playerData.LineUpPosition, commander->CommanderID);
    }
    // Position 0 means outside the line-up, so those commanders were left out above. The stable
    // sort keeps the handler's order where two share a position.
    std::stable_sort(lineUp.begin(), lineUp.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return lineUp;
}

// Replaces the whole line-up: given only the pair (1, 10), commander 10 gets position 1 and the
// others go to 0. If an id appears twice its first pair counts, and ids the handler does not hold
// are ignored.
void LineUpCommanders::SetOwnLineUp(const LineUp& lineUp) {
    for (const auto& commander : CommandersHandler::Instance().commanders) {
        if (!commander) continue;
        const auto found = std::find_if(lineUp.begin(), lineUp.end(), [&](const auto& pair) {
            return pair.second == commander->CommanderID;
        });
        commander->SetLineUpPosition(found != lineUp.end() ? found->first : 0);
    }
}

std::optional<LineUpCommandersPort::Card> LineUpCommanders::CommanderCard(std::uint32_t id, PlayerSide side,
                                                                          std::int32_t level,
                                                                          std::int32_t rank) const {
    const std::shared_ptr<Commander> commander = CommandersHandler::Instance().GetCommander(id);
    if (!commander) return std::nullopt;
    Card card;
    card.Id = id;
    card.Name = commander->NameWithSide(side);
    card.Picture = commander->GetCommanderAvatarPathWithSide(side);
    card.RarityText = commanders_screen::RarityText(commander->staticData.CommanderRarity);
    // A negative level or rank asks for the commander's own value; 0 is taken as given.
    card.Level = level >= 0 ? level : commander->playerData.Level;
    card.Rank = rank >= 0 ? rank : commander->playerData.Rank;
    card.MaxRanks = commander->staticData.MaxRanks;
    return card;
}

SceneObject* LineUpCommanders::ShowLineUpPicker(SceneObject& parent,
                                                std::function<void(std::uint32_t, bool)> onChosen) {
    CommanderPopup* popup = LineUpPicker(parent);
    if (popup == nullptr) popup = CommanderPopup::Build(parent, kLineUpPickerWidth);
    // Subscribed before SetupLineUp, so the callback is already in place while the list is being
    // filled.
    pickerChoice_ = popup->onLineUpItemSelected.Subscribe(std::move(onChosen));
    popup->Object().SetActive(true);
    popup->SetupLineUp();
    return &popup->Object();
}

void LineUpCommanders::HideLineUpPicker(SceneObject& parent) {
    // The subscription ends even when no popup is found. The popup itself is only deactivated, so
    // the next show can reuse it.
    pickerChoice_.Dispose();
    if (CommanderPopup* popup = LineUpPicker(parent)) popup->Object().SetActive(false);
}

bool LineUpCommanders::ShowLineUpPortrait(Image& picture, std::uint32_t id, PlayerSide side) {
    std::shared_ptr<Commander> commander = CommandersHandler::Instance().GetCommander(id);
    if (!commander) return false;
    auto* portrait = picture.Object().GetComponent<CommanderImageHelperLight>();
    // The helper is added once per picture and reused later, and it needs its image set before
    // Setup runs.
    if (portrait == nullptr) {
        portrait = picture.Object().AddComponent<CommanderImageHelperLight>();
        portrait->_commanderImage = Weak<Image>(&picture);
    }
    portrait->Setup(std::move(commander), side);
    return true;
}

}  // namespace bluegray
