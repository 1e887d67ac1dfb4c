// A commander's presets as a player keeps them by taps against the local server: the commanders
// screen's presets button opens the window with a row per open slot (three by the research) and
// the locked row; naming an empty slot starts its draft, which the save button sends after asking
// about the empty places. A refused save shows the error toast and keeps the draft open for
// editing; the accepted save shows the success toast only then.
#include "city/ui/ui_modal_stats.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_window_presets_helper.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "commanders/ui/ui_commander_item_listing.hpp"
#include "commanders/ui/ui_commander_item_set_preset_listing.hpp"
#include "commanders/ui/ui_modal_commander_item_set_details.hpp"
#include "commanders/ui/ui_window_commander_auto_equip.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "commanders/ui/ui_window_commander_presets.hpp"
#include "commanders/ui/ui_window_commander_skills.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

// OpenPresets steps to this commander and DraftPieces reads its draft. A test that needs another
// commander passes the id to OpenCommanderScreen.
constexpr std::uint32_t kPresetsCommander = 7;
// Used both to queue the refused answer and to count the saves sent, so the two cannot drift
// apart.
constexpr const char* kSaveRoute = "city.presetsHandler.save";

// The helpers walk the screens by taps and return null or false when a step fails, without
// asserting. Each test therefore asserts on their result and prints Current() to show the window
// where the walk stopped.
class CommanderPresetsTapsTest : public CityTapsTest {
  protected:
    // The texts are imported before the root is made and started, so the screens find their
    // captions from the first frame. The toast checks below compare against these texts.
    CommanderPresetsTapsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    // The game ends before the table is cleared, so nothing still running looks up a text in an
    // empty table. Localization is a singleton, so without the clearing the next test in the
    // process would inherit these texts.
    ~CommanderPresetsTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    // Opens the commanders screen from the bottom menu and taps next until the wanted commander is
    // selected. Returns null if a tap fails, another window is in the way or the id is never
    // reached.
    UIWindowCommandersFullscreen* OpenCommanderScreen(std::uint32_t id) {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2.Get())) return nullptr;
        auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
        if (screen == nullptr) return nullptr;
        // The description is optional: if it does not show within 30 frames the walk goes on. If
        // it shows, it has to be closed first, and its close button is looked up under the window
        // that is current at that moment.
        if (ShowsWithinFrames("Commander Description", 30)) {
            SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
            if (close == nullptr || !PlayerInput::TapIfReached(*close)) return nullptr;
        }
        // The same screen object must be current again after the description closes. The pointer
        // is used below, so a different screen ends the walk.
        if (CurrentAs<UIWindowCommandersFullscreen>() != screen) return nullptr;
        // The number of picker entries bounds the taps, so an id the picker does not hold cannot
        // loop forever. With 8 entries, at most 8 taps are made.
        for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != id; ++i)
            if (!TapWhenReady(screen->nextButton.Get())) return nullptr;
        // The loop also ends when its bound is used up, so the selection is checked once more.
        return screen->selectedCommanderId == id ? screen : nullptr;
    }
    // Makes the same walk as OpenCommanderScreen, fixed to kPresetsCommander, and goes one tap
    // further into the presets window. It hides all screens first, so a test can call it from
    // wherever it stands. Pointers to windows opened earlier should not be relied on afterwards.
    UIWindowCommanderPresets* OpenPresets() {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2.Get())) return nullptr;
        auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
        if (screen == nullptr) return nullptr;
        if (ShowsWithinFrames("Commander Description", 30)) {
            SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
            if (close == nullptr || !PlayerInput::TapIfReached(*close)) return nullptr;
        }
        if (CurrentAs<UIWindowCommandersFullscreen>() != screen) return nullptr;
        for (std::size_t i = 0;
             i < screen->PickerIds().size() && screen->selectedCommanderId != kPresetsCommander; ++i)
            if (!TapWhenReady(screen->nextButton.Get())) return nullptr;
        if (!TapWhenReady(screen->presetsButton.Get())) return nullptr;
        return CurrentAs<UIWindowCommanderPresets>();
    }
    // Finds the row by its slot number, not by its place in the list. Slot numbers start at 1,
    // while the commanders screen's PresetSlots() is indexed from 0: slot 1 is PresetSlots()[0].
    UICommanderPresetListing* Row(UIWindowCommanderPresets& window, std::int32_t slot) {
        UICommanderPresetListing* found = nullptr;
        // Pumps because the rows may appear some frames after the window. The result of Pump is
        // not needed: if the wait runs out, found is still null and the caller's assertion reports
        // it.
        Pump([&] {
            for (auto* row : window.Object().GetComponentsInChildren<UICommanderPresetListing>())
                if (row->_presetSlot == slot) found = row;
            return found != nullptr;
        });
        return found;
    }
    // The popup's OK.
    bool ConfirmPopup() {
        // False covers both a different current window and an OK button that could not be tapped.
        auto* popup = CurrentAs<UIWindowGeneralPopup>();
        return popup != nullptr && TapWhenReady(popup->okButton.Get());
    }
    static bool ToastStarting(const std::string& text) {
        const auto toasts = testing::QueuedToastTexts();
        // rfind with position 0 matches only at the start of the toast, so a caller can give the
        // fixed opening and leave out whatever follows it.
        return std::any_of(toasts.begin(), toasts.end(),
                           [&](const std::string& t) { return t.rfind(text, 0) == 0; });
    }
};

// Saves the same draft twice: the first save gets the queued refusal, the second the server's own
// answer. Both use one row and one commander object, which shows that a refusal leaves the draft
// usable.
TEST_F(CommanderPresetsTapsTest, ANamedSlotIsSavedAndItsToastFollowsTheServersAnswer) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    // Three open slots by the research, then the locked row.
    ASSERT_TRUE(Pump([&] {
        return window->Object().GetComponentsInChildren<UICommanderPresetListing>().size() == 3 &&
               window->Object().GetComponentsInChildren<UICommanderLockedPresetListing>().size() == 1;
    }));
    UICommanderPresetListing* row = Row(*window, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->_saveButton.Get()->interactable) << "an empty slot has nothing to save";

    // Naming the slot starts its draft.
    UICommanderNameHelper* name = row->_commanderNameHelper.Get();
    ASSERT_TRUE(TapWhenReady(name->_editButton.Get()));
    ASSERT_TRUE(PlayerInput::Type(name->_inputField.Get()->Object(), "Siege", false));
    // This is the name editor's own save button, which only puts the name into the local draft.
    // The row's _saveButton further down is the one that sends the draft.
    ASSERT_TRUE(TapWhenReady(name->_saveButton.Get()));
    const auto commander = CommandersHandler::Instance().GetCommander(kPresetsCommander);
    ASSERT_TRUE(commander->IsDraftInProgress());
    EXPECT_EQ(commander->GetDraftPreset()->Name, "Siege");

    // A refused save: the error toast, no success toast, the draft still open.
    dev.Reply(kSaveRoute, JsonObject{{"code", 500}, {"msg", "The preset store is full"}});
    // This save consumes the refusal queued above. The draft has a name but no pieces, so the
    // question about empty places comes first and has to be confirmed before the request goes out.
    ASSERT_TRUE(TapWhenReady(row->_saveButton.Get()));
    ASSERT_TRUE(ConfirmPopup()) << Current();
    ASSERT_TRUE(Pump([&] { return dev.Requests(kSaveRoute).size() == 1; }));
    // Waiting for the error toast proves that the answer has been handled. Without this wait the
    // checks for no success toast would pass simply because nothing had happened yet.
    ASSERT_TRUE(Pump([] { return ToastStarting("Error | The preset was not saved"); }));
    // Both spellings of the title are ruled out, since a prefix check on one would miss a toast
    // that opens with the other.
    EXPECT_FALSE(ToastStarting("Hero Preset | Siege was saved."));
    EXPECT_FALSE(ToastStarting("HeroPreset | Siege was saved."));
    ASSERT_TRUE(commander->IsDraftInProgress());
    EXPECT_EQ(commander->GetDraftPreset()->Slot, 2);

    // Saved again: the server takes it and only then the success toast shows.
    ASSERT_TRUE(TapWhenReady(row->_saveButton.Get()));
    // The refusal did not settle the question about the empty places, so the popup comes up again
    // on the second save.
    ASSERT_TRUE(ConfirmPopup()) << Current();
    ASSERT_TRUE(Pump([&] { return dev.Requests(kSaveRoute).size() == 2; }));
    // Index 0 holds the refused request and index 1 the repeated one.
    const JsonObject body = dev.Requests(kSaveRoute)[1].as_object();
    // Comparing the serialized values checks the type too: the name must be a quoted string and
    // the slot a bare number.
    EXPECT_EQ(boost::json::serialize(body.at("name")), R"("Siege")");
    EXPECT_EQ(boost::json::serialize(body.at("slot")), "2");
    ASSERT_TRUE(Pump([] {
        const auto toasts = testing::QueuedToastTexts();
        // Searches anywhere in the toast, so the check does not depend on how the title before it
        // is spelled.
        return std::any_of(toasts.begin(), toasts.end(), [](const std::string& t) {
            return t.find("Siege was saved.") != std::string::npos;
        });
    }));
    EXPECT_FALSE(commander->IsDraftInProgress());
}

// The draft's pieces as item id to slot.
std::map<std::int32_t, std::int32_t> DraftPieces() {
    // A missing commander or draft gives an empty map, so this can be polled before a draft
    // exists. The result does not tell a missing draft from one without pieces.
    const auto commander = CommandersHandler::Instance().GetCommander(kPresetsCommander);
    const auto draft = commander ? commander->GetDraftPreset() : nullptr;
    return draft ? draft->Equipments : std::map<std::int32_t, std::int32_t>{};
}

// Runs the auto-equip window from a preset row. The plan has to end up in the draft of slot 3,
// with no auto-equip request, and the player has to land back on the same presets window.
TEST_F(CommanderPresetsTapsTest, TheRowsAutoEquipWritesThePlanIntoTheDraft) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    UICommanderPresetListing* row = Row(*window, 3);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapWhenReady(row->_autoEquipButton.Get()));
    UIWindowCommanderAutoEquip* autoEquip = nullptr;
    ASSERT_TRUE(Pump([&] {
        autoEquip = CurrentAs<UIWindowCommanderAutoEquip>();
        // The window is accepted only once its transition is over, so the checkbox and the main
        // button are read in their settled state.
        return autoEquip != nullptr && !autoEquip->IsTransitioning();
    })) << Current();
    EXPECT_FALSE(autoEquip->_checkBoxArea.Get()->ActiveSelf())
        << "a preset takes no other commander's pieces";
    ASSERT_TRUE(TapWhenReady(autoEquip->_mainButton.Get()));
    // Commander 7's own pieces, the gloves and the ring; nothing is sent.
    ASSERT_TRUE(Pump([&] { return !DraftPieces().empty(); }));
    // The whole map is compared, so a piece too many fails as surely as a missing one.
    EXPECT_EQ(DraftPieces(), (std::map<std::int32_t, std::int32_t>{{1, 1}, {2, 1}, {5, 1}, {21, 1}}));
    EXPECT_TRUE(dev.Requests("city.heroHandler.autoEquip").empty());
    // The selected slot is static state shared by the windows. It must still name the row that
    // opened auto-equip, or the plan would belong to another slot.
    EXPECT_EQ(CommanderPreset::SelectedPresetSlot, 3);
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowCommanderPresets>() == window; })) << Current();
}

// Follows one piece through three windows: from the preset's place to the items list, on to the
// helmet's set, and from a set row into the draft. The last part checks the layout of the set rows
// after repeated refreshes.
TEST_F(CommanderPresetsTapsTest, TheSetDetailsOfAPresetSlotPutAPieceIntoTheDraft) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    UICommanderPresetListing* row = Row(*window, 3);
    ASSERT_NE(row, nullptr);
    // Guards the index below, as an empty list would make reading element 0 undefined.
    ASSERT_FALSE(row->EquipmentSlots.empty());
    // The helmet place: the items window in its preset view, then the helmet's set.
    UICommanderItemAvatar* helmetPlace = row->EquipmentSlots[0].Get();
    ASSERT_NE(helmetPlace, nullptr);
    ASSERT_TRUE(TapWhenReady(helmetPlace->Object().GetComponent<Button>()));
    UIWindowCommanderItems* items = nullptr;
    ASSERT_TRUE(Pump([&] { return (items = CurrentAs<UIWindowCommanderItems>()) != nullptr; })) << Current();
    // ViewType is static, so it is read from the class and not from the window. The tap on a
    // preset's place has to switch it to Preset, on which the preset rows of the set modal depend.
    EXPECT_EQ(UIWindowCommanderItems::ViewType, commander_item_rules::ItemsView::Preset);
    UICommanderItemListing* helmet = nullptr;
    ASSERT_TRUE(Pump([&] {
        // The helmet is found by its item id, so the order of the list does not matter. Listings
        // without an item are skipped before the id is read.
        for (auto* listing : items->Object().GetComponentsInChildren<UICommanderItemListing>())
            if (listing->_commanderEquipmentItem && listing->_commanderEquipmentItem->ItemId == 1)
                helmet = listing;
        return helmet != nullptr;
    }));
    // The expand button is tapped only when the listing is still folded, since the set info button
    // is wanted in the expanded state.
    if (!helmet->GetExpandedState()) {
        ASSERT_TRUE(TapWhenReady(helmet->_expandButton.Get()));
    }
    ASSERT_TRUE(TapWhenReady(helmet->_setInfoButton.Get()));
    auto* set = CurrentAs<UIModalCommanderItemSetDetails>();
    ASSERT_NE(set, nullptr) << Current();
    const auto rows = set->_equipmentsGroup.Get()->GetComponentsInChildren<UICommanderItemSetPresetListing>();
    ASSERT_EQ(rows.size(), 4u) << "the iron set's four pieces, as preset rows";
    UICommanderItemSetPresetListing* mail = nullptr;
    for (auto* piece : rows)
        if (piece->_equipmentItem && piece->_equipmentItem->ItemId == 2) mail = piece;
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->_equipButton.Get()->Object().ActiveSelf());
    ASSERT_TRUE(TapWhenReady(mail->_equipButton.Get()));
    // Only the mail may be in the draft. The helmet, item 1, was merely looked at on the way here
    // and must not have been added.
    EXPECT_EQ(DraftPieces(), (std::map<std::int32_t, std::int32_t>{{2, 1}}));
    // The modal redraws its rows: the mail is in the draft now.
    ASSERT_TRUE(Pump([&] {
        // The rows are fetched again on each try because a redraw may replace them. The earlier
        // mail pointer is not used after the tap for the same reason.
        for (auto* piece :
             set->_equipmentsGroup.Get()->GetComponentsInChildren<UICommanderItemSetPresetListing>())
            if (piece->_equipmentItem && piece->_equipmentItem->ItemId == 2 &&
                piece->_tickImage.Get()->ActiveSelf())
                return true;
        return false;
    }));
    EXPECT_EQ(UIModalCommanderItemSetDetails::EquippedItemsCount, 1);
    // Two refreshes in one frame (a replaced piece, then the added one) keep the rows at the top.
    set->Refresh(0);
    // No frame is pumped between the two refreshes and the measuring below, so the rows have to be
    // in place at once, without help from a later frame.
    set->Refresh(0);
    // Starts far below any real row, so the first active line replaces it.
    float top = -1e9f;
    std::size_t shown = 0;
    for (SceneObject* line : set->_equipmentsGroup.Get()->Children()) {
        // Inactive children count neither towards the number of rows nor towards the top position.
        if (!line->ActiveSelf()) continue;
        ++shown;
        // The y coordinate grows upwards, so the largest value belongs to the topmost row.
        top = std::max(top, line->GetComponent<RectTransform>()->anchoredPosition.y);
    }
    EXPECT_EQ(shown, 4u);
    // A row's position is its centre, so the first one sits half a height below the top edge. With
    // a height of 100 that is -50; four leftover rows above it would push it to -450.
    EXPECT_EQ(top, -UICommanderItemSetPresetListing::kHeight / 2);
}

// Opens the bonuses of a saved row, then uses the same window's locked row. The stats modal has to
// be gone in between, as the second tap is meant for the window under it.
TEST_F(CommanderPresetsTapsTest, ASavedRowsBonusesShowWhatItsPresetGivesAndTheLockedRowLeadsToTheResearch) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    // Slot 1 of commander 7 keeps "Attack".
    UICommanderPresetListing* row = Row(*window, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapWhenReady(row->_bonusesButton.Get()));
    UIModalStats* stats = nullptr;
    ASSERT_TRUE(Pump([&] { return (stats = CurrentAs<UIModalStats>()) != nullptr; })) << Current();
    EXPECT_EQ(stats->_modalClientId, 1);
    // Hidden through the screens object and not by a tap, as closing the modal is not what is
    // tested here.
    Screens()->Hide(stats);

    UICommanderLockedPresetListing* locked = nullptr;
    ASSERT_TRUE(Pump([&] {
        const auto rows = window->Object().GetComponentsInChildren<UICommanderLockedPresetListing>();
        // The row is looked up again on each try, and front() is read only when the list has an
        // entry.
        locked = rows.empty() ? nullptr : rows.front();
        return locked != nullptr && CurrentAs<UIWindowCommanderPresets>() == window;
    })) << Current();
    ASSERT_TRUE(TapWhenReady(locked->_button.Get()));
    ASSERT_TRUE(Pump([&] { return Showing("Window - Building Details"); })) << Current();
}

// The two halves depend on their order: the first spends the only owned equip-preset item, so that
// the second has to offer a purchase. Were the item still owned, the offer would have no reason to
// appear.
TEST_F(CommanderPresetsTapsTest, APresetAppliedWithABoughtItemOpensTheSkillTree) {
    ASSERT_TRUE(CityShown());
    // The one equip-preset item goes on commander 8's preset, from the commanders screen's slot.
    UIWindowCommandersFullscreen* commanders = OpenCommanderScreen(8);
    ASSERT_NE(commanders, nullptr) << Current();
    // Index 0 is the button of preset slot 1.
    CommanderWindowPresetSlot* slot = commanders->commanderPresetsHelper.Get()->PresetSlots()[0].Get();
    ASSERT_TRUE(TapWhenReady(slot->button.Get()));
    ASSERT_TRUE(Pump([&] { return Showing("Modal - Commander Unequip"); })) << Current();
    SceneObject* confirm = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Panel/Confirm");
    ASSERT_NE(confirm, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(confirm->GetComponent<Button>()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 1; }));
    // The slot turns applied only after the use has gone through. Waiting for it keeps the second
    // use from starting while the item still counts as owned.
    ASSERT_TRUE(Pump([&] { return slot->selectedState.Get()->ActiveSelf(); }));

    // Commander 7's "Attack" now needs an item bought with gold.
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    UICommanderPresetListing* row = Row(*window, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapWhenReady(row->_equipButton.Get()));
    // Two windows follow the equip button: first the question whether to apply the preset, then
    // the offer of the missing item, whose OK button buys and uses it in one request.
    ASSERT_TRUE(ConfirmPopup()) << Current();
    auto* offer = CurrentAs<UIModalGetUseItemNeeded>();
    ASSERT_NE(offer, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(offer->_okButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 2; }));
    // The body is compared as one text, so an additional field or another key order fails too. The
    // spendGold flag marks the purchase; using an owned item sends the same fields without it.
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem")[1]),
              R"({"id":"2401","slot":1,"commanderId":7,"spendGold":true})");
    ASSERT_TRUE(Pump([&] { return Showing("Window - Commander Skills"); })) << Current();
}

// Sends the items list of a preset's place through the filter window and back. The preset view has
// to survive the round trip, as it decides whether a chosen piece goes to the draft.
TEST_F(CommanderPresetsTapsTest, AFilteredListOfAPresetsPlaceStillFillsTheDraft) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    UICommanderPresetListing* row = Row(*window, 3);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapWhenReady(row->EquipmentSlots[0].Get()->Object().GetComponent<Button>()));
    UIWindowCommanderItems* items = nullptr;
    ASSERT_TRUE(Pump([&] { return (items = CurrentAs<UIWindowCommanderItems>()) != nullptr; })) << Current();
    ASSERT_TRUE(TapWhenReady(items->_filterButton.Get()));
    UIWindowCommanderAutoEquip* filter = nullptr;
    ASSERT_TRUE(Pump([&] {
        filter = CurrentAs<UIWindowCommanderAutoEquip>();
        return filter != nullptr && !filter->IsTransitioning();
    })) << Current();
    // The filter is the same window class as auto-equip, so it has to be told which view it
    // serves.
    EXPECT_EQ(filter->_viewType, commander_item_rules::ItemsView::Preset);
    // The main button applies the filter here, whereas in the auto-equip test the same button
    // writes the plan into the draft.
    ASSERT_TRUE(TapWhenReady(filter->_mainButton.Get()));
    // The very same items window must come back, as its filtered state is read next.
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowCommanderItems>() == items; })) << Current();
    EXPECT_TRUE(items->_isListFiltered);
    // Checked a second time because the static value could have been changed while the filter
    // window was open.
    EXPECT_EQ(UIWindowCommanderItems::ViewType, commander_item_rules::ItemsView::Preset);
    EXPECT_EQ(items->_commanderItems.size(), 1u);
}

// The name editor opens empty over the preset's current name, which its placeholder shows until
// the player types.
TEST_F(CommanderPresetsTapsTest, EditingANameShowsTheCurrentNameAsThePlaceholder) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    UICommanderPresetListing* row = Row(*window, 2);
    ASSERT_NE(row, nullptr);
    UICommanderNameHelper* name = row->_commanderNameHelper.Get();
    // The name is read before the editor opens, since it is the value the placeholder is compared
    // with. It must not be empty, or the comparison would prove nothing.
    const std::string current = name->_name.Get()->text;
    ASSERT_FALSE(current.empty());
    EXPECT_FALSE(name->_placeholder.Get()->Object().ActiveSelf());
    ASSERT_TRUE(TapWhenReady(name->_editButton.Get()));
    // ActiveInHierarchy also needs every parent to be active, so it shows that the editor around
    // the placeholder is open. The ActiveSelf checks before and after look at the placeholder's
    // own flag alone.
    EXPECT_TRUE(name->_placeholder.Get()->Object().ActiveInHierarchy());
    EXPECT_EQ(name->_placeholder.Get()->text, current);
    ASSERT_TRUE(PlayerInput::Type(name->_inputField.Get()->Object(), "Siege", false));
    EXPECT_FALSE(name->_placeholder.Get()->Object().ActiveSelf()) << "the typed name stands alone";
}

// Clearing a saved preset with no reset item owned: the store's is bought with it, the server
// forgets the preset, and the player is back on the commanders screen with the slot empty.
TEST_F(CommanderPresetsTapsTest, ClearingASavedPresetBuysTheResetItemAndEmptiesTheSlot) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    UICommanderPresetListing* row = Row(*window, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapWhenReady(row->_clearPresetButton.Get()));
    // Clearing goes through two windows: the question first, then the offer to buy the missing
    // reset item.
    ASSERT_TRUE(ConfirmPopup()) << Current();
    auto* offer = CurrentAs<UIModalGetUseItemNeeded>();
    ASSERT_NE(offer, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(offer->_okButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 1; }));
    const JsonObject body = dev.Requests("city.cityHandler.useItem")[0].as_object();
    // The fields are compared one by one, so their order and any further fields do not matter
    // here.
    EXPECT_EQ(boost::json::serialize(body.at("id")), R"("2402")");
    EXPECT_EQ(boost::json::serialize(body.at("slot")), "1");
    EXPECT_EQ(boost::json::serialize(body.at("commanderId")), "7");
    ASSERT_TRUE(Pump([] {
        const auto commander = CommandersHandler::Instance().GetCommander(kPresetsCommander);
        // The preset is looked up anew on each try, so the wait ends once the client's own model
        // has dropped it. The server's state is checked separately below.
        return commander && commander->GetPresetBySlot(1) == nullptr;
    }));
    const JsonObject state = dev.State();
    const JsonObject& presets = state.at("commanderPresets").as_object();
    const JsonNode* own = presets.if_contains("7");
    // The server may drop the commander's whole entry or only its slot 1; both count as forgotten.
    // Commander and slot are string keys in this state.
    EXPECT_TRUE(own == nullptr || !own->as_object().contains("1"));
    ASSERT_TRUE(Pump([&] { return Current() == UIWindowCommandersFullscreen::kScreenName; })) << Current();
}

// Leaving with a draft asks first: the back caption keeps the player on the presets with the
// draft; the dismiss caption drops the draft and returns to the commanders screen.
TEST_F(CommanderPresetsTapsTest, LeavingWithADraftAsksAndDismissDropsTheDraft) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    UICommanderPresetListing* row = Row(*window, 2);
    ASSERT_NE(row, nullptr);
    UICommanderNameHelper* name = row->_commanderNameHelper.Get();
    ASSERT_TRUE(TapWhenReady(name->_editButton.Get()));
    ASSERT_TRUE(PlayerInput::Type(name->_inputField.Get()->Object(), "Siege", false));
    ASSERT_TRUE(TapWhenReady(name->_saveButton.Get()));
    const auto commander = CommandersHandler::Instance().GetCommander(kPresetsCommander);
    ASSERT_TRUE(commander->IsDraftInProgress());

    // The first tap on the back button tries the answer that stays, the second the one that
    // leaves, both with the same draft.
    ASSERT_TRUE(TapWhenReady(window->_backButton.Get()));
    auto* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    // The OK button carries the back caption, so it keeps the draft. The cancel button is the one
    // that dismisses it, which is easy to mix up.
    ASSERT_TRUE(TapWhenReady(popup->okButton.Get()));
    ASSERT_EQ(CurrentAs<UIWindowCommanderPresets>(), window) << Current();
    EXPECT_TRUE(commander->IsDraftInProgress());

    ASSERT_TRUE(TapWhenReady(window->_backButton.Get()));
    // The question is opened anew, so the popup is fetched again and the earlier pointer is not
    // reused.
    popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(popup->cancelButton.Get()));
    ASSERT_NE(CurrentAs<UIWindowCommandersFullscreen>(), nullptr) << Current();
    EXPECT_FALSE(commander->IsDraftInProgress());
    // Neither answer may save the draft on the way out, so the save route stays unused for the
    // whole test.
    EXPECT_EQ(dev.Requests(kSaveRoute).size(), 0u);
}

}  // namespace
}  // namespace bluegray::integration
