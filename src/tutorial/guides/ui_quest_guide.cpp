/*
 * Keeps what a quest guide points at and runs its graph while the guide's object is active. The
 * setters store the target and details first and activate the object last, so everything is in
 * place when OnEnable starts the graph. Closing clears the flag in GameManager, then hides the
 * object, and OnDisable drops the target.
 */
#include "tutorial/guides/ui_quest_guide.hpp"

#include <array>
#include <utility>

#include "core/game/game_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"

namespace bluegray::tutorial {
namespace {

// The building types' enumeration names, by type.
constexpr std::array<const char*, 18> kBuildingNames{
    "NONE",     "CASTLE",      "WALLS",       "PRISON_CAMP", "STOREHOUSE", "HOUSE",
    "FARM",     "LUMBER_CAMP", "IRON_MINE",   "QUARRY",      "BARRACKS",   "UNIVERSITY",
    "HOSPITAL", "WATCHTOWER",  "MARKETPLACE", "GOLD_MINE",   "EMBASSY",    "HALL_OF_WAR"};

// Numbers outside the table count as NONE: 5 gives HOUSE, while 18 and -1 give NONE.
std::string GuideBuildingName(std::int32_t type) {
    return type >= 0 && type < static_cast<std::int32_t>(kBuildingNames.size())
               ? kBuildingNames[static_cast<std::size_t>(type)]
               : "NONE";
}

}  // namespace

// The match is exact and case counts: cavalry gives 3, Cavalry gives 0.
std::int32_t UIQuestGuide::TroopTypeOf(std::string_view word) {
    if (word == "infantry") return 1;
    if (word == "ranged") return 2;
    if (word == "cavalry") return 3;
    if (word == "siege") return 4;
    return 0;
}

void UIQuestGuide::Set(SceneObject* tile, std::int32_t building) {
    if (building > 0) {
        buildingId = building;
        buildingName = GuideBuildingName(building);
    }
    targetTile = Weak<SceneObject>(tile);
    Object().SetActive(true);
}

void UIQuestGuide::Set(SceneObject* tile, std::string_view type, std::int32_t tier) {
    troopTier = tier;
    if (const std::int32_t known = TroopTypeOf(type); known != 0) troopType = known;
    targetTile = Weak<SceneObject>(tile);
    Object().SetActive(true);
}

void UIQuestGuide::SetResearch(SceneObject* tile, std::int32_t researchId) {
    researchID = researchId;
    targetTile = Weak<SceneObject>(tile);
    Object().SetActive(true);
}

void UIQuestGuide::CloseGuide() {
    GameManager::isGuideActive = false;
    Object().SetActive(false);
}

void UIQuestGuide::OnEnable() {
    GameManager::isGuideActive = true;
    fsm.Enable();
}

void UIQuestGuide::OnDisable() {
    // A guide shown again needs its target from a setter; merely enabling the object leaves it
    // without one.
    targetTile.Reset();
    fsm.Disable();
}

void UIQuestGuide::Update() {
    fsm.Update();
}

void CloseGuide::Bind(Button& control) {
    control.onClick.AddPersistentListener([this] { Close(); });
}

void CloseGuide::Close() {
    // The holder is asked at the tap, not at Bind, so one control serves whichever guide is
    // current then.
    UIOnboardingHolder* holder = UIOnboardingHolder::Instance();
    if (holder == nullptr) return;
    if (UIQuestGuide* guide = holder->currentGuide.Get()) guide->CloseGuide();
}

}  // namespace bluegray::tutorial
