// The store played by taps against the local server: the game started with the server's terms,
// the wait until the player can tap the HUD's gold button, and the helpers that open the store,
// switch its tabs, find a pack's card, read the toasts and the server's gold and items.
//
// A test's own fixture files (members of its class) are in place before the game starts: the
// derived fixture starts it from its constructor with StartGame() (the loaded game's, with the
// server's terms), after its members.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/store_records.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {

class StoreTapsTest : public LoadedGameTest {
  protected:
    static constexpr const char* kGoldButton = "Interface/Main UI/Main Gold Button";

    // What of the server's packs the wait for the loaded game waits for.
    enum class Packs { None, Offered, Priced };
    // The game is loaded (Loaded()), the store's products in and the gold button taking taps; the
    // server's packs have arrived (Offered), with the first one's price (Priced), and `also` holds.
    bool StoreLoaded(const std::function<bool()>& also = {}, Packs wanted = Packs::Priced) {
        return Loaded([&also, wanted] {
            const ScaleButton* button = GoldButton();
            const auto& packs = Game::Instance().m_InAppPurchaseStoreItems;
            return GameManager::isStoreLoaded && button != nullptr && button->interactable &&
                   (!also || also()) && (wanted == Packs::None || !packs.empty()) &&
                   (wanted != Packs::Priced || !packs.front()->Price().empty());
        });
    }

    static ScaleButton* GoldButton() {
        SceneObject* gold = PlayerInput::Find(kGoldButton);
        return gold != nullptr ? gold->GetComponent<ScaleButton>() : nullptr;
    }
    static UIWindowStore* Store() { return ServiceLocator::Get<UIWindowStore>(); }
    // The top screen, settled or not; none with no screen.
    static const BaseScreen* TopScreen() {
        const ScreenManager* screens = ScreenManager::Find();
        return screens != nullptr ? screens->Current.Get() : nullptr;
    }
    // The store is the current screen and done with its transition.
    static bool StoreShown() {
        const BaseScreen* current = TopScreen();
        return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
               !current->IsTransitioning();
    }
    // One step of a wait for the store: true once it shows; until then a tap on the gold button
    // while the store is not the current screen.
    static bool TapTowardsTheStore() {
        if (StoreShown()) return true;
        const BaseScreen* current = TopScreen();
        if (current == nullptr || current->Object().Name() != UIWindowStore::kScreenName)
            PlayerInput::TapIfReached(kGoldButton);
        return false;
    }
    // Taps the gold button until the store shows.
    bool OpenStore() {
        return Pump([] { return TapTowardsTheStore(); });
    }
    // Taps the tab by its caption's object name until its section is the current one.
    bool OnTab(const std::string& caption, StoreTab tab) {
        return Pump([&] {
            if (Store()->CurrentTab != tab)
                PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - " + caption);
            return Store()->CurrentTab == tab;
        });
    }
    bool OpenOnTab(const std::string& caption, StoreTab tab) { return OpenStore() && OnTab(caption, tab); }
    // Taps the store's part at `part` (a path below the window) when it shows and is in reach.
    static bool TapInStore(const std::string& part) {
        UIWindowStore* store = Store();
        if (store == nullptr) return false;
        SceneObject* object = PlayerInput::Find(store->Object().Path() + "/" + part);
        return object != nullptr && object->ActiveInHierarchy() && PlayerInput::TapIfReached(*object);
    }
    // The shown card of the pack with that back-end id in the tab.
    static UIComponentStorePack* Card(StoreTab tab, const std::string& id) {
        if (Store() == nullptr) return nullptr;
        for (UIComponentStorePack* card : Store()->Cards(tab)) {
            if (card->_currentProduct && card->_currentProduct->ProductBackEndId == id &&
                card->Object().ActiveInHierarchy())
                return card;
        }
        return nullptr;
    }
    // A queued toast holds `part`.
    static bool Toasted(const std::string& part) {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find(part) != std::string::npos) return true;
        return false;
    }
    std::int64_t ServerGold() const { return dev.State().at("gold").as_int64(); }
    std::int64_t ServerItems(const std::string& id) const {
        const JsonObject state = dev.State();
        const JsonNode* amount = state.at("items").as_object().if_contains(id);
        return amount != nullptr ? amount->to_number<std::int64_t>() : 0;
    }
};

}  // namespace bluegray::integration
