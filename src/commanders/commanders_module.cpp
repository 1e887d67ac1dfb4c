#include "commanders/commanders_module.hpp"

#include <string>

#include "commanders/commander_operations.hpp"
#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/equipment/equipment_state.hpp"
#include "commanders/equipment/equipment_timer.hpp"
#include "commanders/hero_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/presets/preset_operations.hpp"
#include "commanders/ui/ui_modal_commander_item_set_details.hpp"
#include "commanders/ui/ui_modal_commander_item_upgrade.hpp"
#include "commanders/ui/ui_modal_supply.hpp"
#include "commanders/ui/ui_window_commander_auto_equip.hpp"
#include "commanders/ui/ui_window_commander_description.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "commanders/ui/ui_window_commander_popup.hpp"
#include "commanders/ui/ui_window_commander_presets.hpp"
#include "commanders/ui/ui_window_commander_promote_result.hpp"
#include "commanders/ui/ui_window_commander_skills.hpp"
#include "commanders/ui/ui_window_commander_talent_convert.hpp"
#include "commanders/ui/ui_window_commander_talent_upgrade.hpp"
#include "commanders/ui/ui_window_commander_talents_how_to_get.hpp"
#include "commanders/ui/ui_window_commander_upgrade.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

// This platform's catalogue holds each configured commander's portrait and talent medal, on both
// sides, as stand-in sprites named after their addresses (nothing is drawn).
void RegisterCommanderPortraits(const CommandersHandler& handler) {
    Addressables& catalogue = Addressables::Instance();
    const auto standIn = [&catalogue](const std::string& address) {
        if (catalogue.Has(address)) return;
        catalogue.Register<Sprite>(address, [address] {
            return std::make_shared<Sprite>(Sprite{address, "CommanderPortraits", false});
        });
    };
    for (const auto& commander : handler.commanders) {
        for (const PlayerSide side : {PlayerSide::North, PlayerSide::South}) {
            standIn(commander->LargeImagePathWithSide(side));
            standIn(
                Commander::GetCommanderImagePath(commander->CommanderID, side, true, true, commander.get()));
        }
    }
}

// A configuration without the object keeps the commanders it had.
void ReadCommanders(const JsonNode& config) {
    const JsonNode* node = tolerant_json::Member(config, "commanders");
    if (node == nullptr) return;
    CommandersHandler& handler = CommandersHandler::Instance();
    handler.LoadCommanders(JsonRef(GameManager::ConfigDocument(), *node));
    const auto& user = Game::Instance().m_User;
    const PlayerSide side = user ? user->GetPlayerSide() : PlayerSide::North;
    std::string names;
    for (const auto& commander : handler.commanders) {
        const std::string name = Commander::GetCommanderName(commander->CommanderID, side, commander.get());
        names += (names.empty() ? "" : ", ") + std::to_string(commander->CommanderID) +
                 (name.empty() ? "" : " " + name);
    }
    log::Info("[commanders] read {} commanders: {}", handler.commanders.size(), names);
    RegisterCommanderPortraits(handler);
}

// {"commander": id, "presets": the commander's saved presets}, for a commander the configuration
// knows.
void ReadCommanderPresets(const JsonNode& node) {
    const std::uint32_t id =
        tolerant_json::UInt(tolerant_json::Member(node, "commander"), "a preset's commander");
    const JsonNode* presets = tolerant_json::Member(node, "presets");
    const auto commander = CommandersHandler::Instance().GetCommander(id);
    if (commander && presets != nullptr) commander->SetCommanderPresets(*presets);
}

}  // namespace

void CommandersModule::Install(DomainContext& context) {
    // The ports the commanders answer.
    context.Provide<CityCommandersPort, military::MilitaryCommandersPort, HudCommandersPort,
                    CommanderBonusesPort, CommandersPort, ItemCommandersPort, ItemCellsPort,
                    CommanderExperiencePort, MarchesCommandersPort, CommanderNamesPort>(answers_);
    context.Provide<SelectTroopsCommandersPort>(selectTroopsCommanders_);
    context.Provide<MarchCommanderButtonsPort>(marchCommanderButtons_);

    // The commanders' share of the configuration, their pushes and their parts of the player data.
    context.ReadConfig(&ReadCommanders);
    // The commanders screen and its windows: the pickers, the item and talent windows and the
    // descriptions are placed in the main scene, the others loaded when first opened.
    using P = ScreenPlacement;
    context.RegisterScreens(
        {{UIWindowCommandersFullscreen::kScreenName, &UIWindowCommandersFullscreen::Build},
         {UIWindowCommanderUpgrade::kScreenName, &UIWindowCommanderUpgrade::Build},
         {UIWindowCommanderPromoteResult::kScreenName, &UIWindowCommanderPromoteResult::Build},
         {UIWindowCommanderItems::kScreenName, &UIWindowCommanderItems::Build, P::MainScene},
         {UIWindowCommanderUnequipWarning::kScreenName, &UIWindowCommanderUnequipWarning::Build},
         {UIModalCommanderItemUpgrade::kScreenName, &UIModalCommanderItemUpgrade::Build},
         {UIModalEquipSupply::kScreenName, &UIModalEquipSupply::Build, P::MainScene},
         {UIModalSelectSupplyType::kScreenName, &UIModalSelectSupplyType::Build, P::MainScene},
         {UIModalCommanderItemSetDetails::kScreenName, &UIModalCommanderItemSetDetails::Build, P::MainScene},
         {UIWindowCommanderTalentUpgrade::kScreenName, &UIWindowCommanderTalentUpgrade::Build, P::MainScene},
         {UIWindowCommanderTalentConvert::kScreenName, &UIWindowCommanderTalentConvert::Build},
         {UIWindowCommanderTalentsHowToGet::kScreenName, &UIWindowCommanderTalentsHowToGet::Build},
         {UIWindowCommanderSkills::kScreenName, &UIWindowCommanderSkills::Build},
         {UIWindowCommanderAssignSkills::kScreenName, &UIWindowCommanderAssignSkills::Build, P::MainScene},
         {UIWindowCommanderPresets::kScreenName, &UIWindowCommanderPresets::Build, P::MainScene},
         {UIWindowCommanderPopup::kScreenName, &UIWindowCommanderPopup::Build, P::MainScene},
         {UIWindowCommanderDescription::kScreenName, &UIWindowCommanderDescription::Build, P::MainScene},
         {UIWindowCommanderAutoEquip::kScreenName, &UIWindowCommanderAutoEquip::Build}});
    context.HandlePushes({
        {"onRefreshStamina", &hero_operations::OnRefreshStamina},
        {"onRefreshHero", &hero_operations::OnRefreshHero},
        {"onRefreshEquipment", &equipment_operations::OnRefreshEquipment},
        {"onRefreshEquipmentTimer", &equipment_timer::OnRefreshEquipmentTimer},
        {"onFinishEquipmentTimer", &equipment_timer::OnFinishEquipmentTimer},
        {"onRefreshSupply", &equipment_operations::OnRefreshSupply},
        {"onRefreshSupplyTimer", &equipment_operations::OnRefreshSupplyTimer},
        {"onRefreshCommander", &commander_operations::OnRefreshCommander},
        {"onSupplyExpired", &equipment_operations::OnSupplyExpired},
    });
    context.ReadGameData({
        {GameDataPart::HeroStamina, &hero_operations::ReadStamina},
        {GameDataPart::UpdateCommander,
         [](const JsonNode& node) { CommandersHandler::Instance().UpdateCommander(node); }},
        {GameDataPart::UpdateCommandersItems,
         [](const JsonNode&) { CommandersHandler::Instance().UpdateCommandersItems(); }},
        {GameDataPart::CommanderPresets, &ReadCommanderPresets},
        {GameDataPart::CommanderEquipmentItem, &equipment_timer::ReadEquipmentItem},
        {GameDataPart::CommanderSupplyItem, &equipment_timer::ReadSupplyItem},
        {GameDataPart::SetUpgradeEquipmentTimer, &equipment_timer::SetUpgradeEquipmentTimer},
    });
    // An equipment piece put on or taken off fills or empties its commander's slot.
    context.Keep(CommanderEquipmentItem::ExtraItemSlotChanged.Subscribe(
        [](std::uint32_t commanderId, const std::string& slotType, std::int32_t slotId, std::int32_t itemId) {
            if (const auto commander = CommandersHandler::Instance().GetCommander(commanderId))
                commander->UpdateExtraItemSlot(slotType, slotId, itemId);
        }));
    // A change of the commander's skills or pieces ends its applied preset.
    context.Keep(
        GameManagerEvents::OnRemoveAppliedPreset.Subscribe(&preset_operations::FireOnRemoveAppliedPreset));
    // Nothing of the player logged in before may show after the next login.
    context.Keep(context.Lifecycle().Reset.Subscribe([] {
        CommandersHandler& handler = CommandersHandler::Instance();
        handler.ClearCommanderPresets();
        handler.ClearCommanders();
        equipment_state::ResetPendingEdit();
    }));
}

}  // namespace bluegray
