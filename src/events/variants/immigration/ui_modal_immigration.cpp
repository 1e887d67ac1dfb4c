/*
 * Runs the immigration modal from opening to the move itself. Set stores the kingdom and requests
 * its info; the reply fills _info, and BuildView then combines it with live game state into the
 * requirement lines, texts and button state. The immigrate button sends the request when the
 * passports suffice and otherwise offers the store. Both requests run on the game manager, so they
 * can resume after the modal is gone, and the weak reference to the modal is what tells them so.
 */
#include "events/variants/immigration/ui_modal_immigration.hpp"

#include <array>
#include <utility>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/popup_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

// The building type whose level is compared with kRequiredCastleLevel.
constexpr std::int32_t kImmigrationCastleType = 1;
// The one reply code taken as success by both requests; any other code counts as a refusal.
constexpr std::int32_t kImmigrationSuccess = 200;

void HideImmigrationTop() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// The routine belongs to the game manager rather than to a screen, so hiding the modal does not
// cancel it. Without a manager the routine is dropped and nothing is sent.
void StartOnController(Routine routine) {
    if (GameManager* controller = GameManager::Instance()) controller->StartRoutine(std::move(routine));
}

Routine OpenImmigrationStorePromos() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return;
    BaseScreen* store = co_await screens->LoadAndShowScreen<BaseScreen>(store_screens::Store, false);
    // The tab can be chosen only once the store screen has loaded, hence the wait before it.
    if (store != nullptr) Ports::Get<StorePort>().SetStoreTabOnPack(StoreSection::Promos, {}, true);
}

}  // namespace

void UIImmigrationRequirement::Set(bool requirementMet) {
    if (Image* picture = _picture.Get()) {
        // Atlas and sprite change together, since the check and the cross are taken from different
        // atlases.
        picture->atlasName = requirementMet ? "Widgets" : "Main UI";
        picture->spriteName = requirementMet ? "checkbox_check" : "x_square";
    }
    if (Text* text = _text.Get())
        text->color = requirementMet ? Utils::HexToColor("555555") : Utils::HexToColor("FF0000");
}

// Only the title is filled at once. The requirements, price and passport count wait for the info
// reply, because they depend on values it carries.
void UIModalImmigration::Set(const ImmigrationKingdom& immigrationKingdom) {
    _immigrationKingdom = immigrationKingdom;
    views::SetText(_title, Utils::EscapeRichText(_immigrationKingdom.Name));
    StartOnController(RequestEventInfo());
}

Routine UIModalImmigration::RequestEventInfo() {
    // Taken before the wait, because the modal may be destroyed while the request is running;
    // after the wait, members are reached only through this reference.
    Weak<UIModalImmigration> self(this);
    Response response;
    co_await immigration::RequestImmigrateEventInfo(response, _immigrationKingdom.Id);
    UIModalImmigration* modal = self.Get();
    if (modal == nullptr) co_return;
    if (response.Code() != kImmigrationSuccess) {
        log::Info("[events] immigration info for kingdom {} refused with code {}",
                  modal->_immigrationKingdom.Id, response.Code());
        // Without the info there is no price to show or send back, so the modal closes instead of
        // staying half filled.
        HideImmigrationTop();
        co_return;
    }
    // Must come before BuildView, which reads the migrations, cost and rank from _info.
    immigration::ApplyInfoReply(response.Message(), modal->_info);
    modal->BuildView();
}

// Mixes two sources: the castle, marches, alliance, resources and passports are read from the game
// at the moment of the call, while the migrations, cost and power rank are those of the last info
// reply.
immigration::Situation UIModalImmigration::CurrentSituation() const {
    const Game& game = Game::Instance();
    immigration::Situation situation;
    situation.castleLevel = Ports::Get<CityBuildingsPort>().GetBuildingLevel(kImmigrationCastleType);
    // Only a yes or no is known here, so 1 stands for any number of marches; the rule merely tests
    // whether the value is above 0.
    situation.activeMarches = HasActiveMarches() ? 1 : 0;
    situation.inAlliance = game.m_User && game.m_User->IsInAlliance();
    situation.exceedingResources = HasExceedingResources();
    situation.migrationsCount = _info.migrationsCount;
    situation.migrationCost = _info.migrationCost;
    situation.powerRank = _info.powerRank;
    // Without a token the optional stays empty, which the price colour treats differently from a
    // token with an amount of 0. A negative amount is raised to 0 before the unsigned cast.
    if (const auto token = Ports::Get<ItemCataloguePort>().GetPlayerTokenByType(TokenType::Immigrate))
        situation.passports = static_cast<std::uint64_t>(std::max(token->Amount, 0));
    return situation;
}

void UIModalImmigration::BuildView() {
    const immigration::View view = immigration::BuildView(CurrentSituation());
    if (auto* line = _headquarterRequirement.Get()) line->Set(view.headquartersMet);
    if (auto* line = _marchesRequirement.Get()) line->Set(view.marchesMet);
    if (auto* line = _allianceMemberRequirement.Get()) line->Set(view.allianceMet);
    if (auto* line = _vaultCapacityRequirement.Get()) line->Set(view.vaultCapacityMet);
    if (auto* line = _immigrationRequirement.Get()) line->Set(view.immigrationMet);
    views::SetInteractable(_immigrateButton, view.immigrateInteractable);
    views::SetText(_costDescription, view.costDescription);
    views::SetText(_passportsCount, view.passportCount);
    views::SetText(_price, view.priceText);
    // Kept for the immigrate button's listener, which reads it at tap time.
    _canMigrate = view.canMigrate;
    SetButtonsActions();
    if (ScrollRect* scroll = _scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
}

// The parts of BuildView, each read afresh from the game.
void UIModalImmigration::SetRequirements() {
    BuildView();
}
void UIModalImmigration::SetPassportsInfo() {
    BuildView();
}

bool UIModalImmigration::HasActiveMarches() {
    // The marches, gatherings, reinforcements sent and rallies of the player (MarchManager).
    return Ports::Get<MarchSlotsPort>().HasActiveMarches();
}

// Checks resource types 1 to 5 and stops at the first one above the limit. An amount equal to the
// limit does not count as exceeding, and a type the game has no resource for is skipped.
bool UIModalImmigration::HasExceedingResources() {
    const Game& game = Game::Instance();
    for (std::int32_t type = 1; type <= 5; ++type) {
        const auto resource = game.getResource(type);
        if (resource && resource->Amount() > game.m_LimitJumpersResources) return true;
    }
    return false;
}

// Runs once from Build and again on each BuildView, so old listeners are removed first; otherwise
// one tap on the immigrate button would start several requests.
void UIModalImmigration::SetButtonsActions() {
    Weak<UIModalImmigration> self(this);
    if (Button* cancel = _cancelButton.Get()) {
        cancel->onClick.RemoveAllListeners();
        cancel->onClick.AddListener([] { HideImmigrationTop(); });
    }
    if (Button* immigrate = _immigrateButton.Get()) {
        immigrate->onClick.RemoveAllListeners();
        immigrate->onClick.AddListener([self] {
            UIModalImmigration* modal = self.Get();
            if (modal == nullptr) return;
            // Too few passports, or none, lead to the popup, and no request is sent.
            if (!modal->_canMigrate) return modal->ShowNotEnoughPassportsPopup();
            StartOnController(modal->ImmigrateToKingdom());
        });
    }
}

Routine UIModalImmigration::ImmigrateToKingdom() {
    Weak<UIModalImmigration> self(this);
    // Switched off before the request goes out, so a second tap cannot send another one while the
    // first is pending.
    views::SetInteractable(_immigrateButton, false);
    Response response;
    co_await immigration::ImmigrateToKingdom(response, _immigrationKingdom.Id, _info.migrationCost);
    if (response.Code() != kImmigrationSuccess) {
        log::Info("[events] immigration to kingdom {} refused with code {}", _immigrationKingdom.Id,
                  response.Code());
        if (UIModalImmigration* modal = self.Get()) views::SetInteractable(modal->_immigrateButton, true);
        HideImmigrationTop();
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("ImmigrateEventGenericErrorTitle"),
                         texts::Term("ImmigrateEventGenericErrorText"), "_empty");
        co_return;
    }
    UIWindow::CloseAll();
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    // Set before the kingdom view opens, so that the refresh is already asked for when the view's
    // grid is enabled.
    Ports::Get<MapPort>().SetKingdomGridRefreshOnEnable(true);
    if (GameManager* controller = GameManager::Instance()) controller->OpenKingdomView();
}

// The popup gets two callbacks: the first opens the store on its promos, the second hides the top
// screen. The store opens through the game manager because loading it takes a routine that waits.
void UIModalImmigration::ShowNotEnoughPassportsPopup() {
    Ports::Get<PopupPort>().ShowGeneralPopup(
        [] { StartOnController(OpenImmigrationStorePromos()); }, [] { HideImmigrationTop(); },
        texts::Term("notEnoughPassportsErrorTitle"), texts::Term("notEnoughPassportsErrorText"), false);
}

// Creates the whole modal in its state before the info reply: requirement lines shown as not met,
// and the title, cost description, passport count and price left for Set and BuildView to fill.
SceneObject* UIModalImmigration::Build(SceneObject& parent) {
    using namespace views;
    auto* modal = BuildPopupRoot<UIModalImmigration>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {980, 1400});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    modal->_title = Weak<Text>(Label("Title", body, {820, 80}, {0, 630}, 40, Utils::HexToColor("FFCE54")));

    ScrollRect* scroll = MakeVerticalScroll("Scroll View", body, {920, 700}, {0, 200});
    modal->_scroll = Weak<ScrollRect>(scroll);
    RectTransform* content = scroll->content.Get();
    // Room for five lines at a step of 120, plus 20, which makes 620. This height, the array's
    // size and the positions below have to change together when a requirement is added.
    content->sizeDelta.y = 5 * 120 + 20;
    // Light lines, so that the dark grey of a met requirement and the red of a missing one both read.
    const std::array<std::pair<const char*, Weak<UIImmigrationRequirement> UIModalImmigration::*>, 5> lines{{
        {"ImmigrateEventRequirementHeadquarters", &UIModalImmigration::_headquarterRequirement},
        {"ImmigrateEventRequirementMarches", &UIModalImmigration::_marchesRequirement},
        {"ImmigrateEventRequirementAlliance", &UIModalImmigration::_allianceMemberRequirement},
        {"ImmigrateEventRequirementVaultCapacity", &UIModalImmigration::_vaultCapacityRequirement},
        {"ImmigrateEventRequirementImmigration", &UIModalImmigration::_immigrationRequirement},
    }};
    // Each pair ties a text term to the modal field that will hold its line. The term names the
    // object and localizes its text, and the field is how BuildView finds the line later.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SceneObject* line = MakeRect(lines[i].first, &content->Object(), {900, 110});
        if (auto* rect = line->GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, -65 - 120 * static_cast<float>(i)};
        }
        line->AddComponent<Image>()->color = Utils::HexToColor("E8DFC8");
        auto* requirement = line->AddComponent<UIImmigrationRequirement>();
        // The cross and the red text match what UIImmigrationRequirement::Set shows for a missing
        // requirement, so a line reads as not met until BuildView updates it.
        requirement->_picture = Weak<Image>(Picture("Picture", line, {64, 64}, {-400, 0}, "x_square"));
        Text* text = Label("Text", line, {760, 100}, {50, 0}, 28, Utils::HexToColor("FF0000"));
        Localize(text, lines[i].first);
        requirement->_text = Weak<Text>(text);
        // Stores the line in the modal field named by the pair, through a pointer to member.
        modal->*(lines[i].second) = Weak<UIImmigrationRequirement>(requirement);
    }

    modal->_costDescription = Weak<Text>(Label("Cost Description", body, {900, 140}, {0, -260}, 28));
    Localize(Label("Passports Caption", body, {440, 60}, {-220, -380}, 30), "ImmigrateEventPassports");
    modal->_passportsCount = Weak<Text>(Label("Passports Count", body, {200, 60}, {110, -380}, 30));
    Localize(Label("Price Caption", body, {440, 60}, {-220, -450}, 30), "ImmigrateEventPrice");
    modal->_price = Weak<Text>(Label("Price", body, {200, 60}, {110, -450}, 30));

    modal->_cancelButton =
        Weak<Button>(MakeButton("Cancel Button", body, {360, 110}, {-220, -600}, TermKey{"Cancel"}));
    modal->_immigrateButton = Weak<Button>(
        MakeButton("Immigrate Button", body, {360, 110}, {220, -600}, TermKey{"ImmigrateEventImmigrate"}));
    // Wired here already, so that Cancel works while the info request is still pending.
    modal->SetButtonsActions();
    return root;
}

}  // namespace bluegray
