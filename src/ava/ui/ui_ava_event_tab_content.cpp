/*
 * Fills the event tab from the shared game state and carries the player into or out of the
 * battlefield. Showing the tab subscribes it to three game events, refreshes both buttons and
 * rebuilds the cards from a template that Build leaves in an inactive holder. The ava_rules
 * functions decide when a button shows; the code here feeds them the event and the user and
 * applies the answer. A tap on the battlefield button runs a chain of checks, any of which can
 * halt it with a popup, and the last step sends the request. Callbacks that need the tab hold it
 * weakly.
 */
#include "ava/ui/ui_ava_event_tab_content.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "ava/ava_operations.hpp"
#include "ava/ui/ava_screen_rules.hpp"
#include "ava/ui/ui_component_ava_building_details.hpp"
#include "ava/ui/ui_modal_ava_members.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_watchtower_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "items/ports/item_marches_port.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Vertical pitch of the card list. The template is made 10 shorter than this, which leaves a gap
// of 10 between neighbouring cards.
constexpr float kAvACardHeight = 300;

Color AvAGreen() {
    return Utils::HexToColor("3E8E2F");
}
Color AvABlue() {
    return Utils::HexToColor("2F6FB0");
}
Color AvARed() {
    return Utils::HexToColor("B03A2F");
}

void AvATabHideCurrent() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// The general popup; without a cancel action it offers only its OK button.
void AvATabPopup(const std::string& headerTerm, const std::string& textTerm, std::function<void()> ok,
                 std::function<void()> cancel) {
    // Read before cancel is moved from below, because a moved-from std::function can no longer
    // tell whether an action was given.
    const bool withCancel = static_cast<bool>(cancel);
    // The popup gets a callable cancel action in both cases, a lambda that does nothing when the
    // caller passed none.
    UIWindowGeneralPopup* popup = UIWindowGeneralPopup::ShowGeneral(
        std::move(ok), withCancel ? std::move(cancel) : std::function<void()>([] {}), texts::Term(headerTerm),
        texts::Term(textTerm));
    if (popup != nullptr && !withCancel) views::Show(popup->cancelButton, false);
}

// Tints the Image on the button's own object; a missing button or image leaves things as they
// were.
void AvATabButtonColour(const Weak<Button>& button, Color colour) {
    if (Button* b = button.Get())
        if (auto* image = b->Object().GetComponent<Image>()) image->color = colour;
}

}  // namespace

// ---- the announced line

void UIComponentAvAAnnouncedStatus::SetTime(const std::string& text) {
    views::SetText(_startsInTimer, text);
    const auto& event = Game::Instance().AvAEvent;
    views::Show(_allianceRegisteredText, event && event->AllianceRegistered);
}

// Hides the note whatever the registration state, where SetTime would look it up.
void UIComponentAvAAnnouncedStatus::SetTimeAndHideText(const std::string& text) {
    views::SetText(_startsInTimer, text);
    views::Show(_allianceRegisteredText, false);
}

// Puts the caller's text in the note's place and shows it without consulting the event.
void UIComponentAvAAnnouncedStatus::SetText(const std::string& time, const std::string& text) {
    views::SetText(_startsInTimer, time);
    views::SetText(_allianceRegisteredText, text);
    views::Show(_allianceRegisteredText, true);
}

// Blanks both lines so that the next showing does not start with the last countdown still in
// place.
void UIComponentAvAAnnouncedStatus::OnDisable() {
    views::SetText(_startsInTimer, {});
    views::SetText(_allianceRegisteredText, {});
}

// ---- the tab

void UIAvAEventTabContent::OnEnable() {
    // The handlers outlive this call, so they take a weak reference and look the tab up again each
    // time they run.
    const Weak<UIAvAEventTabContent> self(this);
    const auto battlefield = [self] {
        if (UIAvAEventTabContent* tab = self.Get()) tab->SetBattlefieldButton();
    };
    whileShown_.push_back(GameManagerEvents::OnAvAMatchmakingFinished.Subscribe(battlefield));
    whileShown_.push_back(GameManagerEvents::OnUpdateAvABattlefieldButton.Subscribe(battlefield));
    whileShown_.push_back(GameManagerEvents::OnUpdateAvARegistrationStatus.Subscribe([self] {
        if (UIAvAEventTabContent* tab = self.Get()) tab->SetRegisterButton();
    }));
    // Events raised while the tab was hidden did not reach it, so the state is read afresh here.
    // The register button gets its refresh inside ShowCards.
    SetBattlefieldButton();
    ShowCards();
}

void UIAvAEventTabContent::OnDisable() {
    // Dropping the subscriptions ends the event handling; otherwise each new showing would add
    // another set of handlers.
    whileShown_.clear();
}

// Rebuilds the list from nothing: old cards go first, then one is copied for each building and one
// more for the injury requirements. Without an event the list stays empty and the description
// keeps its last text.
void UIAvAEventTabContent::ShowCards() {
    for (const Weak<SceneObject>& card : _buildings)
        if (SceneObject* object = card.Get()) {
            // Hidden first, so the old card is out of sight whatever moment Destroy takes effect.
            object->SetActive(false);
            Destroy(object);
        }
    _buildings.clear();
    // Done before the early return, so the register button is refreshed even when there is no
    // event.
    SetRegisterButton();
    const auto& event = Game::Instance().AvAEvent;
    if (!event) return;
    views::SetText(_description,
                   texts::Term(fmt::format("AvaEventDescription{}", AvAStageName(event->CurrentStage()))));
    UIComponentAvABuildingDetails* prefab = _prefab.Get();
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (prefab == nullptr || content == nullptr) return;
    const auto addCard = [&]() -> UIComponentAvABuildingDetails* {
        // The copy goes under the scroll content, outside the inactive templates holder, which is
        // what lets it be seen.
        SceneObject* card = Instantiate(prefab->Object(), &content->Object());
        card->SetName(fmt::format("Card {}", _buildings.size()));
        if (auto* rect = card->GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            // The size is read before this card joins _buildings, so it is the card's index.
            // Measured from the top, card 0 gets y = -300 * 0.5 = -150 and card 1 gets y = -450,
            // each the middle of its own slot.
            rect->anchoredPosition = {0, -kAvACardHeight * (static_cast<float>(_buildings.size()) + 0.5f)};
        }
        card->SetActive(true);
        _buildings.emplace_back(card);
        return card->GetComponent<UIComponentAvABuildingDetails>();
    };
    for (const auto& building : event->Buildings) {
        if (!building) continue;
        const AvABuildingRequirement* requirement = nullptr;
        // The first requirement entry of the same building type wins. A building without one still
        // gets its card, with a null requirement.
        for (const auto& entry : event->AvABuildingRequirements)
            if (entry && entry->BuildingType == building->BuildingType) {
                requirement = entry.get();
                break;
            }
        if (UIComponentAvABuildingDetails* card = addCard()) card->Set(*building, requirement);
    }
    // Keys are matched by substring, so each requirement with "injure" anywhere in its name goes
    // on one shared card, placed after the buildings.
    std::vector<std::pair<std::string, float>> injure;
    for (const auto& entry : event->Requirements)
        if (entry.first.find("injure") != std::string::npos) injure.push_back(entry);
    if (!injure.empty())
        if (UIComponentAvABuildingDetails* card = addCard()) card->SetInjure(injure);
    // The height follows the cards really made: three give 900, more than the 480 of the scroll
    // view, so the list scrolls.
    content->sizeDelta.y = kAvACardHeight * static_cast<float>(_buildings.size());
}

// Cards destroyed elsewhere are skipped, so the result can be shorter than _buildings and its
// positions need not match.
std::vector<SceneObject*> UIAvAEventTabContent::Cards() const {
    std::vector<SceneObject*> cards;
    for (const Weak<SceneObject>& card : _buildings)
        if (SceneObject* object = card.Get()) cards.push_back(object);
    return cards;
}

void UIAvAEventTabContent::SetRegisterButton() {
    const auto& event = Game::Instance().AvAEvent;
    const auto& user = Game::Instance().m_User;
    const bool inAlliance = user && user->IsInAlliance();
    // A missing event or user is replaced by stand-by values, Registration for the stage and 0 for
    // the rank. That is why the rule is also told hasEvent and inAlliance.
    const ava_rules::RegisterButtonView view = ava_rules::RegisterButton(
        inAlliance, event != nullptr, event ? event->CurrentStage() : AvAStages::Type::Registration,
        event && event->AllianceRegistered, user ? user->AllianceRank : 0);
    views::Show(_registerButton, view.shown);
    // A hidden button keeps its old caption and colour; both are set again once the rule shows it.
    if (!view.shown) return;
    views::SetText(_registerButtonText, texts::Term(view.registerCaption ? "AvaEventRegister" : "Members"));
    AvATabButtonColour(_registerButton, view.registerCaption ? AvAGreen() : AvABlue());
}

void UIAvAEventTabContent::OpenMembers() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Show(UIModalAvAMembers::kScreenName);
}

void UIAvAEventTabContent::SetBattlefieldButton() {
    const auto& event = Game::Instance().AvAEvent;
    const auto& user = Game::Instance().m_User;
    // Ranked means that the player has a row in the event's rankings. Null rows are passed over,
    // and without an event or a user the answer stays false.
    bool ranked = false;
    if (event && user)
        ranked = std::any_of(event->Rankings.begin(), event->Rankings.end(),
                             [&](const auto& row) { return row && row->UserId == user->Id; });
    const bool shown =
        event && ava_rules::BattlefieldButtonShown(event->CurrentStage(), event->UserHasLeftBattlefield,
                                                   ranked, event->AllianceQualified);
    views::Show(_battleFieldButton, shown);
    Button* button = _battleFieldButton.Get();
    if (button == nullptr) return;
    // Undoes the lock that RunBattlefieldAction sets before an enter request.
    button->interactable = true;
    // This method runs many times on the same button. Without the clearing, one tap would start
    // the chain once for each refresh so far.
    button->onClick.RemoveAllListeners();
    const Weak<UIAvAEventTabContent> self(this);
    // Read once per refresh and captured by the listener, so caption, colour and tap action agree
    // until the next refresh.
    const bool leaving = user && user->IsInAvABattlefield();
    views::SetText(_battleFieldButtonText,
                   texts::Term(leaving ? "AvaEventLeaveBattlefield" : "AvaEventGoToBattlefield"));
    AvATabButtonColour(_battleFieldButton, leaving ? AvARed() : AvAGreen());
    button->onClick.AddListener([self, leaving] {
        UIAvAEventTabContent* tab = self.Get();
        if (tab == nullptr) return;
        if (leaving)
            tab->StartLeaveConfirmation();
        else
            tab->CheckActiveMarches();
    });
}

// Leaving has this extra question in front; on OK it joins the same chain as entering.
void UIAvAEventTabContent::StartLeaveConfirmation() {
    if (GameManager::HasInstance()) GameManager::Instance()->LogMetric("tapAvaLeaveBattleField");
    const Weak<UIAvAEventTabContent> self(this);
    AvATabPopup(
        "AvaEventLeaveBattlefieldConfirmationTitle", "AvaEventLeaveBattlefieldConfirmationText",
        [self] {
            if (UIAvAEventTabContent* tab = self.Get()) tab->CheckActiveMarches();
        },
        AvATabHideCurrent);
}

void UIAvAEventTabContent::CheckActiveMarches() {
    // Anything of the player's out on the map stops the move: own marches, gatherings,
    // reinforcements sent and the offensive rallies the player leads or joined.
    if (Ports::Get<MarchSlotsPort>().HasActiveMarches()) {
        // The empty cancel action gives a popup with OK alone. OK does not resume the chain, so
        // the player has to tap the battlefield button again.
        AvATabPopup("AvaTeleportMarchesErrorTitle", "AvaTeleportMarchesErrorText", AvATabHideCurrent, {});
        return;
    }
    CheckIncomingMarches();
}

void UIAvAEventTabContent::CheckIncomingMarches() {
    const auto incoming = Ports::Get<CityWatchtowerPort>().IncomingMarches();
    // Any march type but Reinforce counts as hostile. With one reinforcement on its way and no
    // defensive rally, nothing is asked here and CheckReinforcements deals with it.
    const bool hostile = std::any_of(incoming.begin(), incoming.end(), [](const WatchtowerMarch& march) {
        return march.Type != March::Type::Reinforce;
    });
    if (hostile || Ports::Get<ItemMarchesPort>().DefensiveRalliesOnUser()) {
        const Weak<UIAvAEventTabContent> self(this);
        AvATabPopup(
            "IncomingMarches", "IncomingMarchesTeleportPopUp",
            [self] {
                // OK moves on to the next check, not straight to the request.
                if (UIAvAEventTabContent* tab = self.Get()) tab->CheckReinforcements();
            },
            AvATabHideCurrent);
        return;
    }
    CheckReinforcements();
}

void UIAvAEventTabContent::CheckReinforcements() {
    // Asked afresh instead of handed over, because marches may have arrived or set out while the
    // previous popup was open.
    const auto incoming = Ports::Get<CityWatchtowerPort>().IncomingMarches();
    const bool arriving = std::any_of(incoming.begin(), incoming.end(), [](const WatchtowerMarch& march) {
        return march.Type == March::Type::Reinforce;
    });
    // Troops already in the city and those still marching to it both count. OK starts sending them
    // home and does not continue to the request, so the move needs another tap.
    if (Ports::Get<CityMarchesPort>().ReceivedReinforcementsCount() > 0 || arriving) {
        AvATabPopup(
            "AvaEventReinforcementsHomeConfirmationTitle", "AvaEventReinforcementsHomeConfirmationText",
            [] { screen_opener::Start(Ports::Get<CityMarchesPort>().SendReinforcementsHome()); },
            AvATabHideCurrent);
        return;
    }
    RunBattlefieldAction();
}

// Chooses by where the player is now, not by what the button said when it was tapped.
void UIAvAEventTabContent::RunBattlefieldAction() {
    const auto& user = Game::Instance().m_User;
    if (user && user->IsInAvABattlefield()) {
        ava::AvAOperations::LeaveBattlefield();
        return;
    }
    // Locked before the request goes out, so a second tap cannot send another one.
    if (Button* button = _battleFieldButton.Get()) button->interactable = false;
    ava::AvAOperations::EnterBattlefield();
}

// ---- the layout

UIAvAEventTabContent* UIAvAEventTabContent::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Event View", &parent);
    // Inactive while being wired: OnEnable reads these widget references through ShowCards and
    // SetBattlefieldButton, so they must be set before the final SetActive(true).
    root->SetActive(false);
    auto* tab = root->AddComponent<UIAvAEventTabContent>();
    Text* description = Label("Description", root, {900, 110}, {0, 330}, 24);
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 24;
    tab->_description = Weak<Text>(description);
    ScrollRect* scroll = MakeVerticalScroll("Cards", root, {900, 480}, {0, 0});
    tab->_scrollRect = Weak<ScrollRect>(scroll);

    Button* registerButton = MakeButton("Register Button", root, {400, 90}, {-220, -320}, std::string(), 28);
    tab->_registerButton = Weak<Button>(registerButton);
    tab->_registerButtonText = Weak<Text>(Caption(registerButton));
    const Weak<UIAvAEventTabContent> self(tab);
    // Added once for the tab's life, since this action does not change with the state as the
    // battlefield button's does.
    registerButton->onClick.AddPersistentListener([self] {
        if (UIAvAEventTabContent* t = self.Get()) t->OpenMembers();
    });
    Button* battlefield = MakeButton("Battlefield Button", root, {400, 90}, {220, -320}, std::string(), 28);
    tab->_battleFieldButton = Weak<Button>(battlefield);
    tab->_battleFieldButtonText = Weak<Text>(Caption(battlefield));

    // The card template: name, picture and the rich-text lines.
    SceneObject* templates = MakeRect("Templates", root);
    // Nothing activates this holder, so the template under it is not drawn while its copies are.
    templates->SetActive(false);
    SceneObject* cardObject = MakeRect("Building Card", templates, {880, kAvACardHeight - 10});
    cardObject->AddComponent<Image>()->color = Utils::HexToColor("332B20");
    auto* card = cardObject->AddComponent<UIComponentAvABuildingDetails>();
    card->_buildingName =
        Weak<Text>(Label("Name", cardObject, {600, 44}, {110, 115}, 28, Utils::HexToColor("FFCE54")));
    card->_buildingImage = Weak<Image>(Picture("Picture", cardObject, {180, 180}, {-330, 0}));
    Text* details = Label("Details", cardObject, {620, 220}, {120, -25}, 20);
    details->enableAutoSizing = true;
    details->fontSizeMin = 10;
    details->fontSizeMax = 20;
    card->_buildingDetails = Weak<Text>(details);
    tab->_prefab = Weak<UIComponentAvABuildingDetails>(card);
    root->SetActive(true);
    return tab;
}

}  // namespace bluegray
