/*
 * Fills one node of a research tree from the game state: a player's research, an alliance research
 * or expertise, a commander skill or a report entry. A fill reads the state at that moment, writes
 * the widgets through weak handles and replaces the button's listeners. Clicks work with the
 * values captured at the fill, so a node has to be filled again to follow a change. The static
 * checks decide whether requirements are met, and the fills turn the answers into marks and
 * connector lines. The new mark also depends on two seen lists in the local settings, which the
 * click listeners extend.
 */
#include "military/ui/ui_tree_item_listing.hpp"

#include <array>
#include <string_view>

#include "city/ports/military_city_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "military/ports/military_alliance_port.hpp"
#include "military/ports/military_commanders_port.hpp"
#include "military/research/research_queues.hpp"
#include "military/research/research_table.hpp"
#include "military/ui/troop_ui_kit.hpp"
#include "model/state/alliance_research_records.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {
namespace {

// Two lists, because a player's research and an alliance research may carry the same number.
// Alliance researches and expertises share the second list by type, so a click on either counts as
// seen for both.
constexpr std::string_view kSeenList = Constants::RESEARCH_NEW_SEEN_ARRAY;
constexpr std::string_view kAllianceSeenList = Constants::ALLIANCE_RESEARCH_NEW_SEEN_ARRAY;

// The alliance's research of a type, or none.
std::shared_ptr<AllianceResearch> AllianceResearchOf(std::int32_t type) {
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto found = definitions.find(type);
    return found != definitions.end() ? found->second : nullptr;
}

// A research without a definition counts as level 0, so a prerequisite that asks for level 1 or
// more of it stays unmet.
std::int32_t AllianceLevelOf(std::int32_t type) {
    const auto research = AllianceResearchOf(type);
    return research ? research->Player.CurrentLevel : 0;
}

// The player's record of a research type (level and maximum), or none.
const Research* RecordOf(ResearchTypes::Type type) {
    // A negative type turns into a huge index here and fails the bounds check below, like a type
    // past the end. The slot itself may also be empty, so callers have to handle null in both
    // cases.
    const auto index = static_cast<std::size_t>(type);
    const auto& researches = Game::Instance().m_Researches;
    return index < researches.size() ? researches[index].get() : nullptr;
}

std::int32_t LevelOf(std::int32_t type) {
    return ResearchTable::CurrentLevel(Game::Instance(), type);
}

// No list means nothing is required. Otherwise one entry below its level fails the whole list; a
// level equal to the needed one passes.
bool ResearchesMet(const std::optional<ResearchRequirementsData::IntPairs>& needed) {
    if (!needed) return true;
    for (const auto& [type, level] : *needed) {
        if (LevelOf(type) < level) return false;
    }
    return true;
}

using views::Show;

}  // namespace

bool UITreeItemListing::AreResearchTreeRequirementsMet(ResearchTypes::Type researchType) {
    // Asks for the requirements of level 1 whatever level the research has reached. The locked
    // mark and the connectors follow this answer, while ResearchAvailable looks at the next level.
    return ResearchesMet(
        ResearchTable::Current().GetResearchesNeeded(static_cast<std::int32_t>(researchType), 1));
}

// Tests whether the next level could be started now, from the queue through researches and
// buildings to resources; the first failure ends it. At level 3 of 10 the tables are asked for
// level 4.
bool UITreeItemListing::ResearchAvailable(ResearchTypes::Type selectedType, std::int32_t currentLevel) {
    const Research* record = RecordOf(selectedType);
    // Without a record the maximum is 0, so any level from 0 up is already at the maximum and the
    // answer is false.
    const std::int32_t maxLevel = record != nullptr ? record->maxLevel : 0;
    if (!ResearchQueues::Of().HasResearchSlotAvailable() || currentLevel >= maxLevel) return false;
    const auto type = static_cast<std::int32_t>(selectedType);
    const std::int32_t next = currentLevel + 1;
    const ResearchRequirementsData& table = ResearchTable::Current();
    if (!ResearchesMet(table.GetResearchesNeeded(type, next))) return false;
    const Game& game = Game::Instance();
    if (const auto buildings = table.GetBuildingsNeeded(type, next)) {
        for (const auto& [building, level] : *buildings) {
            // A building without an entry fails the test, even if the table asked for level 0 of
            // it.
            const auto found = game.m_BuildingsMaxLevel.find(building);
            if (found == game.m_BuildingsMaxLevel.end() || found->second < level) return false;
        }
    }
    if (const auto resources = table.GetResourcesNeeded(type, next)) {
        for (const auto& [resource, amount] : *resources) {
            // The resource has to exist and cover the amount; holding exactly the amount is
            // enough. A negative amount is refused before the cast to unsigned could turn it into
            // a huge number.
            const auto held = game.getResource(resource);
            if (held == nullptr || amount < 0 || held->Amount() < static_cast<std::uint64_t>(amount))
                return false;
        }
    }
    return true;
}

bool UITreeItemListing::IsGameItemsSprite(const std::string& sprite) {
    // Names are compared whole and with their case. A sprite that is missing here is looked up in
    // the research atlas by SetReportDisplay.
    static constexpr std::array<std::string_view, 5> kGameItems = {
        "research_troop_attack", "hospitalCapacityBuff", "research_troop_defense",
        "research_alliance_commander_xp", "research_monster_march_speed"};
    for (std::string_view name : kGameItems) {
        if (sprite == name) return true;
    }
    return false;
}

// Runs whenever the node is enabled, so ResearchType has to be set before that for the node to
// fill itself. A type set later needs its own call of SetAsCollegeResearchItem.
void UITreeItemListing::OnEnable() {
    if (Text* title = _title.Get()) {
        if (SceneObject* parent = title->Object().Parent()) {
            if (auto* rect = parent->GetComponent<RectTransform>()) rect->anchoredPosition = {};
        }
    }
    if (ResearchType != ResearchTypes::Type::None) SetAsCollegeResearchItem();
}

// Shared by all fills. Level 3 of 10 reads "3/10" and fills 0.3 of the bar; the casts come before
// the division, since 3 / 10 in integers is 0.
void UITreeItemListing::SetProgress(std::int32_t level, std::int32_t maxLevel) {
    if (Text* progress = _progressText.Get())
        progress->text = std::to_string(level) + "/" + std::to_string(maxLevel);
    // A maximum of 0 has nothing to fill.
    if (Image* bar = _slider.Get())
        bar->fillAmount = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
}

void UITreeItemListing::SetAsCollegeResearchItem() {
    const ResearchTypes::Type type = ResearchType;
    const auto typeId = static_cast<std::int32_t>(type);
    const Research* record = RecordOf(type);
    const std::int32_t current = record != nullptr ? record->level : 0;
    const std::int32_t maxLevel = record != nullptr ? record->maxLevel : 0;
    Object().SetName(std::string(ResearchTypes::Name(typeId)));
    SetProgress(current, maxLevel);
    // Two separate answers: isActive drives the locked mark and the connectors, available drives
    // the new mark. A node can be unlocked and still not be available, for example while its
    // resources are short.
    const bool isActive = AreResearchTreeRequirementsMet(type);
    const bool available = ResearchAvailable(type, current);
    if (Image* icon = _icon.Get()) {
        icon->spriteName = ResearchTypes::Icons(typeId);
        icon->atlasName = "UIAtlas";
    }
    Show(_statusLocked, !isActive);
    bool inProgress = false;
    const ResearchQueues queues = ResearchQueues::Of();
    if (queues.IsResearchInProgress()) {
        // The timers are keyed by queue, so the one of this type may sit under any key; empty
        // timers are skipped.
        for (const auto& [queue, timer] : Game::Instance().ResearchTimers) {
            if (timer != nullptr && timer->TypeId == typeId) inProgress = true;
        }
    }
    Show(_statusInProgress, inProgress);
    Show(_statusNew, available && !Utils::PrefsIntArrayHasValue(kSeenList, typeId));
    if (bluegray::Button* button = _button.Get()) {
        // The node is filled again each time it is enabled. Without this removal the listeners
        // would pile up and one click would open the windows several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, type, current, maxLevel, available] {
            if (current < maxLevel) {
                const auto id = static_cast<std::int32_t>(type);
                // The seen list is read again at the click, not taken from the fill, so a second
                // click on the same node does not add the type twice.
                if (available && !Utils::PrefsIntArrayHasValue(kSeenList, id)) {
                    Utils::AddToPrefsIntArray(kSeenList, id);
                    Show(_statusNew, false);
                }
                // The port receives the research first; the requirement screen itself follows at
                // the end of the frame.
                Ports::Get<MilitaryCityPort>().ShowResearchRequirements(id, false);
                StartRoutine(ShowRequirementsAtEndOfFrame());
            } else if (ScreenManager* screens = kit::Screens()) {
                screens->ShowScreen(kStatsScreen, false);
                Ports::Get<MilitaryCityPort>().SetForResearchStats(static_cast<std::int32_t>(type));
            }
        });
    }
    SetTree(isActive);
}

bool UITreeItemListing::AreAllianceResearchReqMet(const AllianceResearch& allianceResearch) {
    const auto& levels = allianceResearch.Config.Levels;
    const std::int32_t current = allianceResearch.Player.CurrentLevel;
    // Levels 0 and 1 both read entry 0, level 3 reads entry 2. An index past the last definition
    // has no prerequisites left to check and counts as met.
    const auto index = static_cast<std::size_t>(current > 0 ? current - 1 : 0);
    if (index >= levels.size()) return true;
    for (const auto& [type, level] : levels[index].PrerequisitesRequirements) {
        if (AllianceLevelOf(type) < level) return false;
    }
    return true;
}

void UITreeItemListing::SetAllianceIcon(std::int32_t type) {
    const auto [sprite, atlas] = AllianceResearchConfig::GetAllianceResearchIconAtlasPair(type);
    if (Image* icon = _icon.Get()) {
        icon->spriteName = sprite;
        icon->atlasName = atlas;
    }
}

// The recommended mark depends on the flag alone. The badge also needs at least one donation
// chance, and a missing donation record counts as 0 chances, which hides it.
void UITreeItemListing::SetRecommended(bool recommended) {
    Show(_recommendedItem, recommended);
    UIComponentRedDot* badge = _notificationCount.Get();
    if (badge == nullptr) return;
    const auto& donated = Game::Instance().AllianceResearchDonated;
    const std::int32_t chances = donated ? donated->DonateChances.ChanceAmount() : 0;
    badge->ToggleVisibility(recommended && chances > 0, chances);
}

// Expects a non-empty `open`, because calling an empty std::function throws. The type is copied
// into the listener, so a later change of AllianceResearchType does not redirect a click that is
// already set up.
void UITreeItemListing::SetAllianceClick(bool canBeNew, std::function<void()> open) {
    bluegray::Button* button = _button.Get();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    const std::int32_t type = AllianceResearchType;
    button->onClick.AddListener([this, canBeNew, type, open = std::move(open)] {
        if (canBeNew && !Utils::PrefsIntArrayHasValue(kAllianceSeenList, type)) {
            Utils::AddToPrefsIntArray(kAllianceSeenList, type);
            Show(_statusNew, false);
        }
        open();
    });
}

void UITreeItemListing::SetAsAllianceResearchItem() {
    const std::int32_t type = AllianceResearchType;
    const auto research = AllianceResearchOf(type);
    // Returns before any widget is touched: a node with an unknown type keeps its former content
    // and its former click.
    if (!research) return;
    Object().SetName(std::string(AllianceResearchTypeName(type)));
    const std::int32_t current = research->Player.CurrentLevel;
    const std::int32_t maxLevel = research->Config.MaxLevel;
    SetProgress(current, maxLevel);
    const bool isActive = AreAllianceResearchReqMet(*research);
    SetAllianceIcon(type);
    // The three marks compare one state with different values, so at most one of them shows. The
    // connectors follow AreAllianceResearchReqMet instead, which reads the prerequisites itself.
    const ResearchState state = research->GetState();
    Show(_statusLocked, state == ResearchState::Locked);
    Show(_statusInProgress, state == ResearchState::InProgress);
    const bool canBeNew = state == ResearchState::Active;
    Show(_statusNew, canBeNew && !Utils::PrefsIntArrayHasValue(kAllianceSeenList, type));
    const auto& recommended = Game::Instance().RecommendedResearch;
    // A recommendation names a type and says whether its expertise is meant, so of the research
    // node and the expertise node of one type only one is marked.
    SetRecommended(recommended && static_cast<std::int32_t>(recommended->Type) == type &&
                   !recommended->IsExpertise);
    if (current < maxLevel) {
        SetAllianceClick(canBeNew,
                         [type] { Ports::Get<MilitaryAlliancePort>().OpenAllianceResearchDetails(type); });
    } else {
        // At the maximum there is nothing to donate to: the click only shows the statistics.
        SetAllianceClick(false,
                         [type] { Ports::Get<MilitaryAlliancePort>().ShowAllianceResearchStats(type); });
    }
    SetTree(isActive);
}

void UITreeItemListing::SetAsAllianceExpertiseItem() {
    const std::int32_t type = AllianceResearchType;
    const auto research = AllianceResearchOf(type);
    if (!research) return;
    // The suffix keeps the object's name apart from the research node of the same type.
    Object().SetName(std::string(AllianceResearchTypeName(type)) + "Expertise");
    if (Text* title = _title.Get()) title->text = research->GetResearchTitle();
    const std::int32_t level = research->Player.CurrentExpertiseLevel;
    SetProgress(level, research->Config.MaxLevel);
    SetAllianceIcon(type);
    // Expertise level 0 is shown as locked. The new mark below goes by the state of the research
    // itself, and the connectors are not touched here.
    Show(_statusLocked, level == 0);
    Show(_statusInProgress, research->IsExpertiseActive());
    const bool canBeNew = research->GetState() == ResearchState::Active;
    Show(_statusNew, canBeNew && !Utils::PrefsIntArrayHasValue(kAllianceSeenList, type));
    const auto& recommended = Game::Instance().RecommendedResearch;
    SetRecommended(recommended && static_cast<std::int32_t>(recommended->Type) == type &&
                   recommended->IsExpertise);
    SetAllianceClick(canBeNew,
                     [type] { Ports::Get<MilitaryAlliancePort>().OpenAllianceExpertiseDetails(type); });
}

void UITreeItemListing::SetAsCommanderSkillPointItem(bool isPreset, std::int32_t presetSlot) {
    const std::int32_t skill = HeroSkillType;
    const auto node = Ports::Get<MilitaryCommandersPort>().CommanderSkill(skill, isPreset, presetSlot);
    // Without a selected commander there is no skill to show: the node stays as it was.
    if (!node) return;
    const MilitaryCommandersPort::CommanderSkillNode& shown = *node;
    SetProgress(shown.level, shown.maxLevel);
    Show(_statusLocked, !shown.requirementsMet);
    // Skills have neither of these two marks; both are switched off so that nothing from the
    // node's earlier state stays visible.
    Show(_statusInProgress, false);
    Show(_statusNew, false);
    if (Text* title = _title.Get()) title->text = shown.name;
    // An empty sprite name leaves the present icon in place instead of blanking it.
    if (Image* icon = _icon.Get(); icon != nullptr && !shown.sprite.empty()) {
        icon->spriteName = shown.sprite;
        icon->atlasName = "UIAtlas";
    }
    SetTree(shown.requirementsMet);
    if (bluegray::Button* button = _button.Get()) {
        button->onClick.RemoveAllListeners();
        const bool met = shown.requirementsMet;
        // Captures plain values and not the node, so the click hands over the requirement state as
        // it was at this fill.
        button->onClick.AddListener([skill, met, isPreset, presetSlot] {
            Ports::Get<MilitaryCommandersPort>().OpenAssignSkills(skill, met, isPreset, presetSlot);
        });
    }
}

Routine UITreeItemListing::ShowRequirementsAtEndOfFrame() {
    co_await EndOfFrame{};
    // The manager is looked up after the wait, not before it, because a pointer taken earlier
    // might no longer hold by the end of the frame.
    if (ScreenManager* screens = kit::Screens()) screens->Show(kRequirementsScreen);
}

void UITreeItemListing::SetReportDisplay(const std::string& reportName, const std::string& reportSprite,
                                         std::int32_t reportLevel, std::int32_t reportMaxLevel) {
    // Hides the root of the connectors, while SetTree switches lines below it. No other fill here
    // turns the root on again, so a node used for a report keeps its connectors hidden.
    Show(_connectorsRoot, false);
    Show(_statusInProgress, false);
    Show(_statusNew, false);
    Show(_statusLocked, false);
    // Removes the listeners of an earlier fill without adding one, so the report entry does not
    // react to clicks.
    if (bluegray::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
    if (Text* title = _title.Get()) title->text = reportName;
    if (Image* icon = _icon.Get()) {
        icon->spriteName = reportSprite;
        icon->atlasName = IsGameItemsSprite(reportSprite) ? "GameItems" : "ResearchAtlas";
    }
    SetProgress(reportLevel, reportMaxLevel);
}

// Switches the first child of each connector that is itself on; further children stay as they are.
// Connectors that were switched off remain off.
void UITreeItemListing::SetTree(bool isActive) {
    SceneObject* root = _connectorsRoot.Get();
    if (root == nullptr) return;
    for (SceneObject* connector : root->Children()) {
        // Its own switch: while the node itself wakes, its children are not yet active in the scene.
        if (!connector->ActiveSelf()) continue;
        const auto lines = connector->Children();
        if (!lines.empty()) lines.front()->SetActive(isActive);
    }
}

}  // namespace bluegray::military
