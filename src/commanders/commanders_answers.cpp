/*
 * Answers other domains' questions about commanders, the hero and equipment by reading the shared
 * game state at the moment of the call; the class keeps no state of its own. Commander data comes
 * from CommandersHandler, the hero from Game, and names and bonuses from the definition tables.
 * Selecting a commander changes what the questions about the selected one answer, so the selection
 * has to come first. Where a commander, hero or table row is absent, the answer is an empty
 * optional, zero, an empty string or null. Actions are mostly handed on to the operations and
 * window code.
 */
#include "commanders/commanders_answers.hpp"

#include "commanders/commander_operations.hpp"

#include <algorithm>

#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/model/hero.hpp"
#include "commanders/model/hero_skill_types.hpp"
#include "commanders/ports/commanders_windows.hpp"
#include "commanders/ui/commander_event_widgets.hpp"
#include "commanders/ui/ui_modal_commander_item_upgrade.hpp"
#include "commanders/ui/ui_window_commander_popup.hpp"
#include "commanders/ui/ui_window_commander_skills.hpp"
#include "core/game/game_manager.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// The skill whose group a bonus question names.
HeroSkillTypes::Type SkillType(CommanderBonusesPort::Skill skill) {
    using Skill = CommanderBonusesPort::Skill;
    using Type = HeroSkillTypes::Type;
    // Maps by name rather than by casting, so the port's enum and the table's type numbers can
    // change independently. A new port skill needs its own case here, otherwise it falls through
    // to None.
    switch (skill) {
        case Skill::Troop_Training_1:
            return Type::Troop_Training_1;
        case Skill::Research_1:
            return Type::Research_1;
        case Skill::Construction_1:
            return Type::Construction_1;
        case Skill::Troop_Load:
            return Type::Troop_Load;
    }
    return Type::None;
}

// The player's hero; none before the first hero record.
const Hero* Lord() {
    // Both the handler and its hero may still be absent, so both are tested. The result is a
    // borrowed pointer that callers use within one call.
    const auto& handler = Game::Instance().HeroHandler;
    return handler && handler->Hero ? handler->Hero.get() : nullptr;
}

// Null when nothing is selected, which each caller has to handle. The pointer does not keep the
// commander alive.
const Commander* Selected() {
    return CommandersHandler::Instance().SelectedCommander.get();
}

}  // namespace

std::vector<CityCommandersPort::SkillDetail> CommandersAnswers::SkillDetails() const {
    std::vector<SkillDetail> details;
    for (const HeroSkillTypes::Type type : HeroSkillTypes::RowTypes()) {
        // The row is dereferenced without a test, which relies on each type from RowTypes having a
        // row. Lookups by a caller's number, as in SkillName, do test it.
        const auto row = HeroSkillTypes::HeroSkillDetails(type);
        details.push_back(SkillDetail{static_cast<std::int32_t>(type), row->Rank, row->Group, row->Kind,
                                      row->Name, row->BonusEquivalent});
    }
    return details;
}

std::string CommandersAnswers::SkillName(std::int32_t skillId) const {
    const auto row = HeroSkillTypes::HeroSkillDetails(skillId);
    return row ? row->Name : std::string();
}

std::optional<military::MilitaryCommandersPort::CommanderSkillNode> CommandersAnswers::CommanderSkill(
    std::int32_t skillId, bool isPreset, std::int32_t presetSlot) const {
    // No selection gives no node at all, while a skill id without a table row still gives a node,
    // with its sprite and name left at their defaults. Level and requirements follow the preset
    // mode; the maximum level does not depend on it.
    const Commander* commander = Selected();
    if (commander == nullptr) return std::nullopt;
    CommanderSkillNode node;
    node.level = commander_skills::LevelByMode(*commander, skillId, isPreset, presetSlot);
    node.maxLevel = commander->GetSkillMaxLevel(skillId);
    node.requirementsMet = commander_skills::RequirementsMet(*commander, skillId, isPreset, presetSlot);
    if (const auto row = HeroSkillTypes::HeroSkillDetails(skillId)) {
        node.sprite = row->SpriteName;
        node.name = row->Name;
    }
    return node;
}

void CommandersAnswers::OpenAssignSkills(std::int32_t skillId, bool requirementsMet, bool isPreset,
                                         std::int32_t presetSlot) {
    commander_skills::OpenAssignSkills(skillId, requirementsMet, isPreset, presetSlot);
}

std::optional<std::vector<HudCommandersPort::CommanderBadge>> CommandersAnswers::CommanderBadges() const {
    // The optional is always filled: with no commanders the answer is an empty list, not a missing
    // one.
    const CommandersHandler& handler = CommandersHandler::Instance();
    std::vector<CommanderBadge> badges;
    for (const auto& commander : handler.commanders) {
        const bool owned = commander->IsUnlocked();
        const auto& talents = commander->staticData.Talents;
        // Talents count only for an owned commander, and one upgradable talent is enough. Empty
        // talent slots are skipped by the null test inside the lambda.
        const bool talent = owned && std::any_of(talents.begin(), talents.end(),
                                                 [](const auto& t) { return t && t->CanUpgrade(); });
        badges.push_back(CommanderBadge{commander->CommanderID, commander->IsSummonable(), owned,
                                        commander->playerData.AvailableSkillPoints, talent,
                                        handler.IsCommanderSeen(commander->CommanderID)});
    }
    return badges;
}

float CommandersAnswers::GetBonusEquivalentValue(const Commander* commander, std::int32_t type) const {
    // Bonus types are the table's byte numbers; any other number has no skill.
    if (type < 0 || type > 255) return 0;
    // The range test has to come before this cast, which keeps only the low byte: 261 would turn
    // into 5 and -1 into 255, and each would answer with another bonus's sum.
    const auto bonus = static_cast<std::uint8_t>(type);
    // A null commander means the question is about the hero, whose skills are wrapped in a
    // SkillOwner so that the same summing code serves both.
    if (commander != nullptr) return HeroSkillTypes::GetBonusEquivalentValue(*commander, bonus);
    const Hero* lord = Lord();
    return lord ? HeroSkillTypes::GetBonusEquivalentValue(hero::SkillOwner(*lord), bonus) : 0;
}

// The named skill only serves to find its group; the result is the sum over that whole group, not
// the value of the single skill. As above, a null commander asks for the hero's sum.
std::int32_t CommandersAnswers::GetSkillGroupBonusValue(const Commander* commander, Skill skill) const {
    const auto row = HeroSkillTypes::HeroSkillDetails(SkillType(skill));
    if (!row) return 0;
    if (commander != nullptr) return HeroSkillTypes::GetBonusValue(*commander, row->Group);
    const Hero* lord = Lord();
    return lord ? HeroSkillTypes::GetBonusValue(hero::SkillOwner(*lord), row->Group) : 0;
}

float CommandersAnswers::GetBonusOnCommanderFromSkills(const Commander& commander, std::int32_t type) const {
    // Passing the address of a reference is never null, so this cannot slip into the hero's
    // branch.
    return GetBonusEquivalentValue(&commander, type);
}

bool CommandersAnswers::HasSelectedCommander() const {
    return Selected() != nullptr;
}

std::int32_t CommandersAnswers::GetSkillCurrentLevel(std::int32_t skill,
                                                     std::optional<std::int32_t> presetSlot) const {
    const Commander* selected = Selected();
    if (selected == nullptr) return 0;
    // The test is for presence, not value: slot 0 is a real slot and reads that preset, while an
    // absent slot reads the level outside the presets.
    return presetSlot ? selected->GetSkillCurrentLevel(skill, *presetSlot)
                      : selected->GetSkillCurrentLevel(skill);
}

// Takes the level from the caller and reads the selected commander. The overload with only a skill
// id is a different question: it asks for the hero's reward at the hero's own level.
float CommandersAnswers::GetSkillReward(std::int32_t skill, std::int32_t level) const {
    const Commander* selected = Selected();
    return selected ? selected->GetSkillReward(skill, level) : 0;
}

float CommandersAnswers::GetBonusValue(std::int32_t bonusType) const {
    const Commander* selected = Selected();
    return selected ? selected->GetBonusValue(bonusType) : 0;
}

void CommandersAnswers::SetCommanderRole(Role role, std::uint32_t commanderId,
                                         std::function<void()> onAccepted) {
    // The enum's number is what goes into the request, so renumbering Role would change what the
    // server receives. `onAccepted` does not run on a refusal.
    commander_operations::SetCommanderRole(static_cast<std::uint32_t>(role), commanderId,
                                           std::move(onAccepted));
}

bool CommandersAnswers::ShowCommanderPicker(std::uint32_t selectedId,
                                            std::function<void(std::uint32_t)> onSelected) {
    return OpenCastleLeaderPicker(selectedId, std::move(onSelected));
}

std::optional<CityCommandersPort::Leader> CommandersAnswers::GetLeader(Role role) const {
    const CommandersHandler& handler = CommandersHandler::Instance();
    // A role other than these two yields a null commander and so the same empty answer as a vacant
    // post.
    const auto commander = role == Role::Mayor      ? handler.GetMayor()
                           : role == Role::Defender ? handler.GetDefender()
                                                    : nullptr;
    if (!commander) return std::nullopt;
    Leader leader;
    leader.Id = commander->CommanderID;
    leader.Name = commander->Name();
    const auto& specializations = commander->staticData.Specializations;
    // Only the first specialization is shown; without one the field keeps its default.
    if (!specializations.empty()) leader.Specialization = specializations.front().Title();
    // An empty talent slot adds an empty name instead of being skipped, so a name's index stays
    // equal to its slot's index. With the second of three slots empty, the third name is still at
    // index 2.
    for (const auto& talent : commander->staticData.Talents)
        leader.Talents.push_back(talent ? talent->Name() : "");
    return leader;
}

std::optional<CityCommandersPort::Unlocked> CommandersAnswers::GetCommander(std::uint32_t commanderId) const {
    const auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    if (!commander) return std::nullopt;
    return Unlocked{commander->Name(), commander->SmallImagePath()};
}

void CommandersAnswers::SelectCommander(std::uint32_t commanderId) {
    CommandersHandler& handler = CommandersHandler::Instance();
    // An id that matches no commander clears the selection, after which the selected-commander
    // questions give their empty answers.
    handler.SelectedCommander = handler.GetCommander(commanderId);
}

float CommandersAnswers::GetSkillReward(std::int32_t skillId) const {
    const Hero* lord = Lord();
    if (lord == nullptr) return 0;
    // The level is read from the hero at this moment, so the reward follows a skill reset without
    // any refresh here.
    return HeroDefinitions::Instance().GetSkillReward(skillId, hero::GetSkillCurrentLevel(*lord, skillId));
}

// The returned pointer is borrowed and null when the post is vacant. It stays valid only while the
// commander is held elsewhere, so use it at once and do not store it. The defender's getter works
// the same way.
const Commander* CommandersAnswers::GetMayor() const {
    return CommandersHandler::Instance().GetMayor().get();
}

const Commander* CommandersAnswers::GetDefender() const {
    return CommandersHandler::Instance().GetDefender().get();
}

bool CommandersAnswers::IsLordCaptured() const {
    const Hero* lord = Lord();
    // Before the hero is read the lord counts as not captured.
    return lord != nullptr && lord->Status == Hero::HeroStatus::Captured;
}

float CommandersAnswers::GetCommanderBonusValue(const Commander& commander, std::int32_t type) const {
    return commander.GetBonusValue(type);
}

std::optional<std::string> CommandersAnswers::TalentPartCommanderImage(std::uint32_t itemId) const {
    // Empty when the item is not a talent part of a known commander; callers can use that to tell
    // such items from others.
    const auto commander = CommandersHandler::Instance().GetCommanderByTalentId(itemId);
    if (!commander) return std::nullopt;
    return commander->LargeImagePath();
}

void CommandersAnswers::DeleteCommanderPresetPrefs(std::uint64_t commanderId) {
    // Commander ids are 32-bit; a larger number names no commander.
    if (commanderId > UINT32_MAX) return;
    // The guard above makes this narrowing lossless. Without it 4294967297 would become 1, and
    // commander 1 would lose its preset choices.
    CommandersHandler::Instance().DeleteCommanderPresetPrefs(static_cast<std::uint32_t>(commanderId));
}

void CommandersAnswers::OpenCommandersWindow(ItemRarity rarity, std::shared_ptr<Item> item) {
    commanders_windows::OpenCommandersWindow(0, false, rarity, std::move(item));
}

SceneObject* CommandersAnswers::BuildEventCommanderPrize(SceneObject& holder, std::uint32_t commanderId) {
    // Checked before anything is created, so an unknown id leaves no empty cell behind under the
    // holder.
    if (!CommandersHandler::Instance().GetCommander(commanderId)) return nullptr;
    SceneObject* cell = SceneObject::Create("Commander Prize", &holder);
    cell->AddComponent<RectTransform>()->sizeDelta = {CommanderEventPrize::kAvatarSize,
                                                      CommanderEventPrize::kAvatarSize};
    auto* prize = cell->AddComponent<CommanderEventPrize>();
    // The cell serves as its own rewards holder. The reference is weak, so the component does not
    // keep alive the object it sits on.
    prize->_rewardsHolder = Weak<SceneObject>(cell);
    prize->SetupCommander(commanderId);
    return cell;
}

void CommandersAnswers::RefreshEquipmentUpgradeAfterPurchase() {
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    // Looked up by name, since the modal may not have been created yet. A purchase made elsewhere
    // then passes through here without effect.
    const auto found = screens->Screens().find(UIModalCommanderItemUpgrade::kScreenName);
    BaseScreen* screen = found != screens->Screens().end() ? found->second.Get() : nullptr;
    // A null screen passes through dynamic_cast as null, so the single test below covers a missing
    // entry, an expired reference and a screen of another type. A hidden modal is not refreshed.
    auto* modal = dynamic_cast<UIModalCommanderItemUpgrade*>(screen);
    if (modal != nullptr && modal->isVisible) modal->Refresh();
}

// Gives one entry for each worn item, so a set id repeats: two items of set 4 and one of set 7
// give 4, 4 and 7 in some order. Removing duplicates would lose the piece count that the tiers'
// ItemsCount is compared with.
std::vector<std::int32_t> CommandersAnswers::EquippedSetIds(const Commander& commander) const {
    std::vector<std::int32_t> sets;
    for (const auto& item : Game::Instance().CommanderEquipmentItems) {
        if (!item || item->CommanderId != commander.CommanderID) continue;
        // An item whose definition is not found is skipped, as is one with Set 0, which belongs to
        // no set.
        const EquipmentItem* definition = item->GetItemDefinition();
        if (definition != nullptr && definition->Set != 0) sets.push_back(definition->Set);
    }
    return sets;
}

std::optional<std::vector<CommanderBonusesPort::SetTier>> CommandersAnswers::SetBonuses(
    std::int32_t setId) const {
    const CommanderSetBonuses* set = FindCommanderSetBonuses(setId);
    // An unknown set gives no answer, whereas a known set without tiers gives an empty list.
    if (set == nullptr) return std::nullopt;
    std::vector<SetTier> tiers;
    for (const CommanderSetItemsBonuses& tier : set->BonusesPerItemsCount)
        tiers.push_back(SetTier{tier.ItemsCount, {tier.Bonuses.begin(), tier.Bonuses.end()}});
    return tiers;
}

std::string CommandersAnswers::EquipmentName(std::int32_t equipmentId) const {
    // The lookup may find nothing, and an unknown id then gives an empty name.
    const auto definition = FindEquipmentItemDefinition(equipmentId);
    return definition ? definition->GetName() : std::string();
}

void CommandersAnswers::EquipmentChestOpened(const JsonArray* items) {
    equipment_operations::EquipmentChestOpened(items);
}

void CommandersAnswers::SuppliesChestOpened(const JsonArray* items) {
    equipment_operations::SuppliesChestOpened(items);
}

std::string CommandersAnswers::TalentPartCommanderNameForSide(std::uint32_t itemId, PlayerSide side) const {
    const auto commander = CommandersHandler::Instance().GetCommanderByTalentId(itemId);
    // Hands over the commander already found along with its id and the side, whereas CommanderName
    // has only an id to pass.
    return commander ? Commander::GetCommanderName(commander->CommanderID, side, commander.get())
                     : std::string();
}

std::optional<std::string> CommandersAnswers::TalentImagePathOfTalentPart(std::uint32_t itemId) const {
    const auto commander = CommandersHandler::Instance().GetCommanderByTalentId(itemId);
    if (!commander) return std::nullopt;
    return commander->TalentImagePath();
}

std::string CommandersAnswers::CommanderName(std::uint32_t commanderId, PlayerSide side) const {
    return Commander::GetCommanderName(commanderId, side);
}

std::optional<std::string> CommandersAnswers::LastTalentName(std::uint32_t commanderId) const {
    const auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    // The emptiness test must stay ahead of back(), which is undefined on an empty vector. The
    // last slot itself may also be null, and then there is no name; earlier talents are not tried
    // instead.
    if (!commander || commander->staticData.Talents.empty() || !commander->staticData.Talents.back())
        return std::nullopt;
    return commander->staticData.Talents.back()->Name();
}

void CommandersAnswers::ResetHeroSkillTree() {
    auto& handler = Game::Instance().HeroHandler;
    if (!handler || !handler->Hero) return;
    // The tree is reset before the event is raised, so listeners that read the hero's skill points
    // see the state after the reset. Without a hero neither step happens.
    hero::ResetHeroSkillTree(*handler->Hero);
    GameManager::UpdateHeroSkillPoints.Invoke();
}

std::optional<std::int64_t> CommandersAnswers::SelectedCommanderRemainingExperience() const {
    const Commander* selected = Selected();
    if (selected == nullptr) return std::nullopt;
    const std::uint64_t remaining = selected->GeMaxRemainingExperience();
    // The unsigned value is capped before the cast. Anything above 9223372036854775807 would
    // otherwise come out negative, with the largest value turning into -1; with the cap it stays
    // at that maximum.
    return static_cast<std::int64_t>(std::min<std::uint64_t>(remaining, INT64_MAX));
}

std::int32_t CommandersAnswers::NrOfAvailableCommanders() const {
    std::int32_t count = 0;
    for (const auto& commander : CommandersHandler::Instance().commanders) {
        if (commander && commander->IsUnlocked() &&
            commander->playerData.CommanderStatus == Commander::Status::Resting) {
            ++count;
        }
    }
    return count;
}

// Ignores the status, so busy commanders count as well and the result is at least that of
// NrOfAvailableCommanders for the same list.
std::int32_t CommandersAnswers::NrOfUnlockedCommanders() const {
    const auto& commanders = CommandersHandler::Instance().commanders;
    return static_cast<std::int32_t>(std::count_if(commanders.begin(), commanders.end(),
                                                   [](const auto& c) { return c && c->IsUnlocked(); }));
}

}  // namespace bluegray
