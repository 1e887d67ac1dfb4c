#include "ava/ava_module.hpp"

#include "ava/ava_event_kind.hpp"
#include "ava/ava_pushes.hpp"
#include "ava/ui/ui_ava_hospital_button.hpp"
#include "ava/ui/ui_ava_notification.hpp"
#include "ava/ui/ui_component_ava_status.hpp"
#include "ava/ui/ui_modal_ava_event_details.hpp"
#include "ava/ui/ui_modal_ava_members.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {
namespace {

// The hospital button and the notice layer on the map screen's layer, once per interface; a duel
// loaded before the map screen existed gets its battle-end reminder now.
void PlaceAvAMapWidgets() {
    if (UIAvANotification::Instance() != nullptr) return;
    SceneObject* map = Ports::Get<HudPort>().MapLayer();
    if (map == nullptr) {
        log::Warn("[ava] no map screen layer: the duel's notices and hospital have nowhere to show");
        return;
    }
    if (UIAvAHospitalButton::Find() == nullptr) BuildAvAHospitalButton(*map);
    // The HUD's battlefield status area takes the score board.
    if (SceneObject* area = map->Find("AvA Status");
        area != nullptr && UIComponentAvAStatus::Find() == nullptr)
        BuildAvAStatus(*area);
    BuildAvANotificationLayer(*map);
    if (const ava::AvAEventKind* kind = ava::CurrentAvAKind()) kind->ScheduleBattleEndNotification();
}

}  // namespace

void AvaModule::Install(DomainContext& context) {
    context.Provide<MapAvAPort>(mapAnswers_);
    context.Provide<HudEventsPort>(hudAnswers_);
    context.Provide<AllianceAvARegistrationPort>(allianceAnswers_);

    // The events list builds the duel's record, with its prize parts, only through these hooks.
    ava::InstallEventHooks();
    context.Keep(Subscription([] { ava::ClearEventHooks(); }));

    // In the route list's order: the heal timer's two of the timer group, then the duel's own
    // (the castle state, also on the list, is the items' boosts).
    using P = ava::AvAPushes;
    context.HandlePushes({
        {"onRefreshBattlefieldHealTimer", &P::OnRefreshBattlefieldHealTimer},
        {"onFinishBattlefieldHealTimer", &P::OnFinishBattlefieldHealTimer},
        {"onRefreshRegisteredState", &P::OnRefreshRegisteredState},
        {"onMatchmakingFinished", &P::OnMatchmakingFinished},
        {"onUpdateAvAOpponent", &P::OnUpdateAvAOpponent},
        {"onUpdateAllianceStats", &P::OnUpdateAllianceStats},
        {"onUpdatePlayerStats", &P::OnUpdatePlayerStats},
        {"onBattleEnd", &P::OnBattleEnd},
        {"onRefreshAvALostTroops", &P::OnRefreshAvALostTroops},
        {"onContestBuildings", &P::OnContestBuildings},
        {"onCleanBattlefield", &P::OnCleanBattlefield},
        {"onBattlefieldMembersUpdated", &P::OnBattlefieldMembersUpdated},
        {"onRefreshTimeSlot", &P::OnRefreshTimeSlot},
    });
    // The duel's event modal, loaded when the events window's duel row first opens it, and its
    // members modal, placed in the main scene.
    context.RegisterScreens({
        {UIModalAvAEventDetails::kScreenName, &UIModalAvAEventDetails::Build},
        {UIModalAvAMembers::kScreenName, &UIModalAvAMembers::Build, ScreenPlacement::MainScene},
    });
    // After the HUD's handler (installed earlier), which builds the map screen's layer.
    context.Keep(MainUIView::Created.Subscribe([](MainUIView&) { PlaceAvAMapWidgets(); }));
}

}  // namespace bluegray
