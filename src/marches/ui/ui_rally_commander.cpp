/*
 * Draws a rally's commander block in two stages: Build creates the empty, hidden widgets once, and
 * Set fills them for a given rally as often as needed. Set takes the commander to show from the
 * rally rules, has the commanders' port build the avatar inside the holder, and lets the success
 * of that step decide whether the block is visible. The names are written only after an avatar
 * exists.
 */
#include "marches/ui/ui_rally_commander.hpp"

#include <optional>

#include "commanders/ports/march_commander_buttons_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "marches/rallies/rally_details_rules.hpp"
#include "model/ports/commander_names_port.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// May be called again with another rally or with null; null hides the block.
void UIRallyCommander::Set(std::shared_ptr<Rally> rally) {
    _rally = std::move(rally);
    SceneObject* holder = _commanderPopupButton.Get();
    if (holder != nullptr) {
        // Every Set builds a new avatar in the same holder, so the previous one has to go first or
        // they would pile up.
        for (SceneObject* child : holder->Children()) DestroyImmediate(child);
    }
    const auto& user = Game::Instance().m_User;
    // Without a user the alliance id passed on is 0.
    const std::optional<rally_details::CommanderBlock> block =
        _rally ? rally_details::DescribeCommander(*_rally, user ? user->AllianceId : 0) : std::nullopt;
    // The commanders build the avatar only for a commander of their table: without one the block
    // stays hidden.
    SceneObject* avatar =
        block && holder != nullptr
            ? Ports::Get<MarchCommanderButtonsPort>().BuildReinforcementCommanderButton(
                  *holder, kAvatarSize, block->CommanderId, static_cast<std::int32_t>(block->Level),
                  static_cast<std::int32_t>(block->Side))
            : nullptr;
    // The avatar is null when there is no rally, no commander block, no holder or no button built,
    // so this one test covers all four cases.
    Object().SetActive(avatar != nullptr);
    // Past this point block surely holds a value, since an avatar is built only from one; the
    // lines below depend on that.
    if (avatar == nullptr) return;
    // Names are escaped so that markup characters in them show as plain text.
    views::SetText(_rallyLeaderlayerName, Utils::EscapeRichText(block->LeaderName));
    views::SetText(_rallyCommanderName, Utils::EscapeRichText(Ports::Get<CommanderNamesPort>().CommanderName(
                                            block->CommanderId, block->Side)));
}

UIRallyCommander* UIRallyCommander::Build(SceneObject& parent, Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect("Commander", &parent, {1000, 110}, at);
    root->AddComponent<Image>()->color = Color{0.1f, 0.11f, 0.15f, 1};
    auto* block = root->AddComponent<UIRallyCommander>();
    block->_commanderPopupButton =
        Weak<SceneObject>(MakeRect("Commander Avatar", root, {kAvatarSize, kAvatarSize}, {-430, 0}));
    block->_rallyLeaderlayerName = Weak<Text>(Label("Leader", root, {820, 44}, {60, 25}, 28));
    block->_rallyCommanderName = Weak<Text>(Label("Commander Name", root, {820, 40}, {60, -25}, 24));
    // Hidden until a Set succeeds in building an avatar.
    root->SetActive(false);
    return block;
}

}  // namespace bluegray
