#include "commanders/commanders_module.hpp"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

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
#include "foundation/engine/ports.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/ports/player_loader_events_port.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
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
void ReadCommanders(const ConfigDocument& config) {
    if (!config.Has("commanders")) return;
    CommandersHandler& handler = CommandersHandler::Instance();
    handler.LoadCommanders(config);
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
// The player object's "presets": its "commander" object maps a commander id to that commander's
// presets (the march presets are the model's); a member whose key is not a commander id is reported
// and skipped, and one of a commander the player does not have is skipped.
void ReadCommanderPresets(const LoginValue& value) {
    const JsonNode* commanders = value.Object().if_contains("commander");
    if (commanders == nullptr || commanders->is_null()) return;
    if (!commanders->is_object())
        throw LoginShapeError(std::string("expected an object, found ") + JsonKindName(*commanders));
    value.EachMember(commanders->get_object(), [](std::string_view key, const JsonNode& presets) {
        std::uint32_t id = 0;
        const auto* end = key.data() + key.size();
        const auto [ptr, ec] = std::from_chars(key.data(), end, id);
        if (key.empty() || ec != std::errc{} || ptr != end)
            throw std::runtime_error("key \"" + std::string(key) + "\" is not a number");
        if (const auto commander = CommandersHandler::Instance().GetCommander(id))
            commander->SetCommanderPresets(presets);
    });
}

}  // namespace

void CommandersModule::Install(DomainContext& context) {
    // The ports the commanders answer.
    context.Provide<CityCommandersPort, military::MilitaryCommandersPort, HudCommandersPort,
                    CommanderBonusesPort, CommandersPort, ItemCommandersPort, ItemCellsPort,
                    CommanderExperiencePort, MarchesCommandersPort, CommanderNamesPort>(answers_);
    context.Provide<SelectTroopsCommandersPort>(selectTroopsCommanders_);
    context.Provide<MarchCommanderButtonsPort>(marchCommanderButtons_);
    context.Provide<LineUpCommandersPort>(lineUpCommanders_);
    context.Provide<CastleLeaderWidgetsPort>(castleLeaderWidgets_);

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
    // The player object's supplies, equipment, equipment timer, stamina, commanders and their presets.
    context.ReadLoginData({
        {"supplies", login_places::player::Supplies,
         [](const LoginValue& value) { equipment_timer::ReadSupplyItems(value.Array()); }},
        {"equipment", login_places::player::Equipment,
         [](const LoginValue& value) { equipment_timer::ReadEquipmentItems(value.Array()); }},
        {"upgradeEquipmentTimer", login_places::player::UpgradeEquipmentTimer,
         [](const LoginValue& value) {
             // An object without members is no upgrade.
             if (!value.Object().empty()) equipment_timer::SetUpgradeEquipmentTimer(value.Value());
         }},
        {"stamina", login_places::player::Stamina,
         [](const LoginValue& value) {
             value.Object();
             hero_operations::ReadStamina(value.Value());
         }},
        {"commanders", login_places::player::Commanders,
         [](const LoginValue& value) {
             const JsonArray& commanders = value.Array();
             CommandersHandler& handler = CommandersHandler::Instance();
             for (const JsonNode& element : commanders) handler.UpdateCommander(element);
             handler.UpdateCommandersItems();
             Ports::Get<PlayerLoaderEventsPort>().Raise(PlayerLoaderEvent::CommandersRefreshed, {});
         }},
        {"presets", login_places::player::Presets, &ReadCommanderPresets},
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
