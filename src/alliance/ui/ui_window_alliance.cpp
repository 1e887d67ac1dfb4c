/*
 * Keeps the alliance pages in slots inside one window and decides which of them is active. A
 * request enters through SetWindowContentType, which maps it to a slot with SlotOf, has CreatePage
 * build the page on first use, wires it with PreparePage and switches it on. Pages close by
 * switching themselves off; Update notices this from their active flags and brings back the last
 * slot in setAside_, or else the menu. _windowType has to be set before a page is created or
 * titled, because GetWindowPrefab and GetWindowTitle read it instead of taking an argument.
 */
#include "alliance/ui/ui_window_alliance.hpp"

#include "alliance/ports/alliance_members_windows.hpp"
#include "alliance/ui/ui_alliance_pages.hpp"
#include "alliance/ui/ui_modal_alliance_buildings.hpp"
#include "alliance/ui/ui_modal_alliance_recruitment.hpp"
#include "alliance/ui/ui_modal_alliance_warehouse.hpp"
#include "alliance/ui/ui_modal_manage_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "alliance/ui/ui_window_choose_alliance.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// A user record that isn't there counts as being outside an alliance, so the window then opens on
// the choosing page.
bool AllianceWindowPlayerInAlliance() {
    const auto& user = Game::Instance().m_User;
    return user && user->IsInAlliance();
}

// Object names for the pages in the scene. Views that share a slot have no case here: CreatePage
// is given the slot from SlotOf, so Reinforce or AllianceInvites doesn't get this far.
const char* AllianceWindowSlotName(AllianceWindowType slot) {
    switch (slot) {
        case AllianceWindowType::Menu:
            return "Menu";
        case AllianceWindowType::Warehouse:
            return "Warehouse";
        case AllianceWindowType::ChooseAlliance:
            return "ChooseAlliance";
        case AllianceWindowType::Members:
            return "Members";
        case AllianceWindowType::AllianceGifts:
            return "AllianceGifts";
        case AllianceWindowType::ManageAlliance:
            return "ManageAlliance";
        case AllianceWindowType::AllianceRecruitment:
            return "AllianceRecruitment";
        case AllianceWindowType::OtherAlliances:
            return "OtherAlliances";
        case AllianceWindowType::HelpRequests:
            return "HelpRequests";
        case AllianceWindowType::AllianceBuildings:
            return "AllianceBuildings";
        default:
            return "None";
    }
}

}  // namespace

AllianceWindowType UIWindowAlliance::SlotOf(AllianceWindowType windowType, bool inAlliance) {
    using T = AllianceWindowType;
    // Membership is decided first: a request for Warehouse without an alliance gives
    // ChooseAlliance. For a member, AllianceInvites gives AllianceRecruitment, while Warehouse
    // stays Warehouse.
    if (!inAlliance) return T::ChooseAlliance;
    switch (windowType) {
        case T::Reinforce:
        case T::Members:
        case T::MembersStats:
            return T::Members;
        case T::AllianceApplicants:
        case T::AllianceInvites:
            return T::AllianceRecruitment;
        default:
            return windowType;
    }
}

const UIWindowAlliance::PageTemplate* UIWindowAlliance::GetWindowPrefab() const {
    using T = AllianceWindowType;
    // The member-list views share the list's template, the applicants and invitations the
    // recruitment page's.
    T key = _windowType;
    if (key == T::Reinforce || key == T::MembersStats) key = T::Members;
    // The recruitment page can be created only by asking for one of its two views.
    // AllianceRecruitment asked for directly has no template here, though a page created earlier
    // is still found in its slot.
    if (key == T::AllianceApplicants || key == T::AllianceInvites)
        key = T::AllianceRecruitment;
    else if (key == T::AllianceRecruitment || key == T::None)
        return nullptr;
    const auto found = _templates.find(key);
    // An empty function counts as no template, so CreatePage can call the result after a null
    // check alone.
    return found != _templates.end() && found->second ? &found->second : nullptr;
}

std::string UIWindowAlliance::GetWindowTitle() const {
    using T = AllianceWindowType;
    switch (_windowType) {
        case T::Reinforce:
            return texts::Term("ReinforceWindowTitle");
        case T::Members:
            return texts::Term("Members");
        case T::MembersStats:
            return texts::Term("MembersStats");
        case T::AllianceBuildings:
            return texts::Term("AllianceBuildingsMenuTitle");
        // The recruitment views need no title from the window, as Update hides the window's header
        // while their page is up.
        case T::AllianceApplicants:
        case T::AllianceInvites:
        case T::None:
            return {};
        default:
            return texts::Term("Alliance");
    }
}

SceneObject* UIWindowAlliance::PageObject(AllianceWindowType slot) const {
    // Null both for a slot that was never filled and for a page that has since been destroyed;
    // SetWindowContentType answers either case by trying to create the page.
    const auto found = _windowTypes.find(slot);
    return found != _windowTypes.end() ? found->second.Get() : nullptr;
}

UIWindowAllianceMenu* UIWindowAlliance::Menu() const {
    return Page<UIWindowAllianceMenu>(AllianceWindowType::Menu);
}

void UIWindowAlliance::SetWindowContentType(AllianceWindowType windowType) {
    using T = AllianceWindowType;
    _windowType = windowType;
    const T slot = SlotOf(windowType, AllianceWindowPlayerInAlliance());
    if (slot == T::Members) {
        // The member list is a screen of its own; one instance serves the three views.
        alliance_members_screens::OpenAllianceMembersModal(windowType);
        views::SetText(_windowName, GetWindowTitle());
        // Returns before the slots are touched: the page shown so far stays active, and nothing is
        // created or set aside for the member list.
        return;
    }
    // Brings _windowType in line with the slot. Without this, a player outside an alliance asking
    // for Warehouse would get the warehouse template built into the ChooseAlliance slot, since
    // GetWindowPrefab looks only at _windowType.
    if (slot == T::ChooseAlliance) _windowType = T::ChooseAlliance;
    SceneObject* page = PageObject(slot);
    if (page == nullptr) page = CreatePage(slot);
    if (page != nullptr) {
        // Runs on each request, not just after creation, and before the page is switched on, so
        // the page wakes with its callback or view already set.
        PreparePage(slot, *page);
        // A page lies over the pages shown so far, which are set aside until it closes.
        if (slot != T::Menu && slot != T::ChooseAlliance) {
            // Only pages that are active now are pushed. Going from the menu to ManageAlliance and
            // on to AllianceApplicants leaves setAside_ as Menu, ManageAlliance; the menu isn't
            // pushed twice because it was already off.
            for (auto& [other, instance] : _windowTypes) {
                SceneObject* shown = instance.Get();
                if (other == slot || shown == nullptr || !shown->ActiveSelf()) continue;
                shown->SetActive(false);
                setAside_.push_back(other);
            }
        }
        page->SetActive(true);
    }
    views::SetText(_windowName, GetWindowTitle());
    // Called directly so that the header fits the new page at once.
    Update();
}

SceneObject* UIWindowAlliance::CreatePage(AllianceWindowType slot) {
    const PageTemplate* prefab = GetWindowPrefab();
    SceneObject* holder = _windowHolder.Get();
    if (prefab == nullptr || holder == nullptr) return nullptr;
    // Built under an inactive parent, so that its parts wake only once it is wired and shown.
    SceneObject* staging = SceneObject::Create("Staging", &Object());
    staging->SetActive(false);
    SceneObject* page = (*prefab)(*staging);
    if (page != nullptr) {
        // Switched off before the move, otherwise the page would become active as soon as it hangs
        // under the live holder, before PreparePage has run.
        page->SetActive(false);
        page->SetParent(holder);
        page->SetName(AllianceWindowSlotName(slot));
        // Recorded only on success, so a builder that returned null is tried again on the next
        // request.
        _windowTypes[slot] = Weak<SceneObject>(page);
    }
    // Comes after the page has moved to the holder; a page still under the staging object would be
    // destroyed along with it.
    Destroy(staging);
    return page;
}

void UIWindowAlliance::PreparePage(AllianceWindowType slot, SceneObject& page) {
    using T = AllianceWindowType;
    // The pages keep this callback, so it holds the window weakly and does nothing once the window
    // is gone.
    Weak<UIWindowAlliance> self(this);
    const auto callback = [self](AllianceWindowType type) {
        if (UIWindowAlliance* window = self.Get()) window->SetWindowContentType(type);
    };
    if (slot == T::Menu) {
        if (auto* menu = page.GetComponent<UIWindowAllianceMenu>()) menu->SetCallback(callback);
    } else if (slot == T::ManageAlliance) {
        if (auto* manage = page.GetComponent<UIModalManageAlliance>()) manage->SetCallback(callback);
    } else if (slot == T::AllianceRecruitment) {
        if (auto* recruitment = page.GetComponent<UIModalAllianceRecruitment>()) {
            // A new view while shown: leave the old one's subscription before taking the new one.
            if (page.ActiveSelf()) page.SetActive(false);
            // _windowType still holds the view asked for, AllianceApplicants or AllianceInvites,
            // which the slot alone no longer tells. SetWindowContentType switches the page on
            // again afterwards.
            recruitment->SetViewType(_windowType);
        }
    }
}

// Switches the pages off but keeps them in their slots for reuse. setAside_ isn't touched, so
// while the window is up the next Update brings a set-aside page or the menu back.
void UIWindowAlliance::DisableActiveWindows() {
    for (auto& [slot, page] : _windowTypes)
        if (SceneObject* object = page.Get()) object->SetActive(false);
}

void UIWindowAlliance::DisableActiveWindows(AllianceWindowType leaveActive) {
    for (auto& [slot, page] : _windowTypes)
        if (SceneObject* object = page.Get(); object != nullptr && slot != leaveActive)
            object->SetActive(false);
}

void UIWindowAlliance::DisableWindow(AllianceWindowType windowType) {
    // Looks the value up as a slot, without SlotOf: AllianceRecruitment finds the recruitment
    // page, AllianceApplicants finds nothing.
    if (SceneObject* object = PageObject(windowType)) object->SetActive(false);
}

bool UIWindowAlliance::PageOverMenu() const {
    for (const auto& [slot, page] : _windowTypes) {
        // These two pages rely on the window's own title and close button, so they don't count as
        // lying over it.
        if (slot == AllianceWindowType::Menu || slot == AllianceWindowType::ChooseAlliance) continue;
        if (const SceneObject* object = page.Get(); object != nullptr && object->ActiveSelf()) return true;
    }
    return false;
}

void UIWindowAlliance::Awake() {
    BaseScreen::Awake();
    Weak<UIWindowAlliance> self(this);
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIWindowAlliance* window = self.Get())
                if (ScreenManager* manager = window->screenManager.Get()) manager->Hide();
        });
}

void UIWindowAlliance::OnEnable() {
    BaseScreen::OnEnable();
    // Each opening starts from the first page that fits the player's membership at that moment,
    // not from the page last shown.
    SetWindowContentType(AllianceWindowPlayerInAlliance() ? AllianceWindowType::Menu
                                                          : AllianceWindowType::ChooseAlliance);
}

void UIWindowAlliance::OnDisable() {
    DisableActiveWindows();
    // Slots left over from this opening would otherwise be brought back by Update in the next one.
    setAside_.clear();
    BaseScreen::OnDisable();
}

void UIWindowAlliance::Update() {
    // The window's own header (title and close) shows with the menu and the choosing page; the
    // other pages carry their own. Once the page on top has closed, the page it lay over returns.
    const bool pageOver = PageOverMenu();
    views::Show(_windowName, !pageOver);
    views::Show(_closeButton, !pageOver);
    if (pageOver) return;
    bool anyShown = false;
    for (const auto& [slot, page] : _windowTypes)
        if (const SceneObject* object = page.Get(); object != nullptr && object->ActiveSelf())
            anyShown = true;
    if (anyShown) return;
    // Takes the latest slot first and passes over slots whose page no longer exists. With Menu,
    // ManageAlliance set aside and the recruitment page closed, ManageAlliance returns now and
    // Menu once that has closed too.
    while (!setAside_.empty()) {
        const AllianceWindowType slot = setAside_.back();
        setAside_.pop_back();
        if (SceneObject* page = PageObject(slot)) {
            // Holds the slot from here on, not the view first asked for: a returning recruitment
            // page leaves AllianceRecruitment here. The page isn't prepared again.
            _windowType = slot;
            page->SetActive(true);
            views::SetText(_windowName, GetWindowTitle());
            // The second pass sets the header for the page just shown, and it ends there because a
            // page is active again.
            Update();
            return;
        }
    }
    // Nothing was set aside. A member falls back to the menu; without an alliance the window stays
    // without a page until another request comes.
    if (!AllianceWindowPlayerInAlliance()) return;
    if (SceneObject* menu = PageObject(AllianceWindowType::Menu)) {
        menu->SetActive(true);
        _windowType = AllianceWindowType::Menu;
        views::SetText(_windowName, GetWindowTitle());
    }
}

SceneObject* UIWindowAlliance::Build(SceneObject& parent) {
    using namespace views;
    using T = AllianceWindowType;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    // Awake reads _closeButton, so it must not run before the assignments below are done.
    auto* window = root->AddComponent<UIWindowAlliance>();
    window->_windowHolder = Weak<SceneObject>(Stretched("Pages", root));
    window->_windowName = Weak<Text>(Label("Title", root, {800, 80}, {0, 880}, 44));
    window->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));

    // Adapts a builder that returns its page component to PageTemplate, which returns the root
    // object, and passes null through. Switching the page off is left to CreatePage.
    const auto inactive = [](auto build) {
        return [build](SceneObject& holder) -> SceneObject* {
            auto* page = build(holder);
            return page != nullptr ? &page->Object() : nullptr;
        };
    };
    // The builders are only stored here; each one runs when its page is first asked for. Members
    // has no entry because the member list is opened as a separate screen.
    window->_templates = {
        {T::Menu, inactive([](SceneObject& h) { return UIWindowAllianceMenu::Build(h); })},
        {T::Warehouse, inactive([](SceneObject& h) { return UIModalAllianceWarehouse::Build(h); })},
        {T::ChooseAlliance, inactive([](SceneObject& h) { return UIWindowChooseAlliance::Build(h); })},
        {T::AllianceGifts, inactive([](SceneObject& h) { return UIModalAllianceGifts::Build(h); })},
        {T::ManageAlliance, inactive([](SceneObject& h) { return UIModalManageAlliance::Build(h); })},
        {T::AllianceRecruitment,
         inactive([](SceneObject& h) { return UIModalAllianceRecruitment::Build(h); })},
        {T::OtherAlliances, inactive([](SceneObject& h) { return UIModalOtherAlliances::Build(h); })},
        {T::HelpRequests, inactive([](SceneObject& h) { return UIModalAllianceHelpRequests::Build(h); })},
        {T::AllianceBuildings, inactive([](SceneObject& h) { return UIModalAllianceBuildings::Build(h); })},
    };
    return root;
}

}  // namespace bluegray
