// The start scene's saved accounts and the account switcher.
#include <algorithm>

#include "core/start/start_scene_manager.hpp"
#include "core/start/ui_account_switcher.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {

namespace {

// Nothing is cached between calls: each load or save builds its own SavedAccountsFile for the same
// path, so what one call saves is what the next one reads.
SavedAccountsFile AccountsFile() {
    return SavedAccountsFile(DataFolder() / StartSceneManager::ACCOUNTS_FILE,
                             SavedAccountsKeys::ForThisDevice());
}

bool SameName(const UserCredentials& a, const UserCredentials& b) {
    return a.username == b.username;
}

}  // namespace

// A standard exception while the keys are made or the file is read ends in the log and an empty
// list. A caller therefore sees the same result for an unreadable file as for a file with no
// accounts.
std::vector<UserCredentials> StartSceneManager::LoadAccounts() const {
    try {
        return AccountsFile().Load();
    } catch (const std::exception& e) {
        log::Error("saved accounts: not readable here ({})", e.what());
        return {};
    }
}

// Replaces the saved list with the one given, so callers load, change and pass the full list.
// Unlike in LoadAccounts, an exception from the save goes on to the caller.
void StartSceneManager::SaveAccountsList(const std::vector<UserCredentials>& accounts) const {
    AccountsFile().Save(accounts);
}

// The username decides whether the account is new. A new one goes to the end with the lastLogin it
// came with; a known one is handed to RefreshAccount.
void StartSceneManager::AddAccount(UserCredentials user) const {
    std::vector<UserCredentials> accounts = LoadAccounts();
    if (std::any_of(accounts.begin(), accounts.end(),
                    [&](const UserCredentials& saved) { return SameName(saved, user); })) {
        RefreshAccount(std::move(user));
        return;
    }
    accounts.push_back(std::move(user));
    SaveAccountsList(accounts);
}

// Moves a known account to the end of the list with a fresh login time, so the list runs from the
// oldest refresh to the latest. With ids 1 and 2 saved, refreshing 1 leaves 2, 1. An account whose
// name is not saved yet is appended as it is.
void StartSceneManager::RefreshAccount(UserCredentials user) const {
    std::vector<UserCredentials> accounts = LoadAccounts();
    if (std::none_of(accounts.begin(), accounts.end(),
                     [&](const UserCredentials& saved) { return SameName(saved, user); })) {
        accounts.push_back(std::move(user));
        SaveAccountsList(accounts);
        return;
    }
    // The name decided above that the account is known; the entry to replace is found by id, so
    // the new copy takes the place of the one with the same id.
    const auto same = std::find_if(accounts.begin(), accounts.end(),
                                   [&](const UserCredentials& saved) { return saved.id == user.id; });
    if (same != accounts.end()) accounts.erase(same);
    user.lastLogin = LastLoginNow();
    accounts.push_back(std::move(user));
    SaveAccountsList(accounts);
}

// Matches by id alone, so the name and the other fields of the argument play no part. When the id
// is not saved, the file is not written.
void StartSceneManager::RemoveAccount(const UserCredentials& user) const {
    std::vector<UserCredentials> accounts = LoadAccounts();
    const auto same = std::find_if(accounts.begin(), accounts.end(),
                                   [&](const UserCredentials& saved) { return saved.id == user.id; });
    if (same == accounts.end()) return;
    accounts.erase(same);
    SaveAccountsList(accounts);
}

// ---------------------------------------------------------------- the switcher

void UIComponentAccountSelector::SetAccount(const UserCredentials& account) {
    // An acronym ABC and a username Rex give <ABC>Rex; without an acronym the bare username is
    // shown. The escape covers the whole label, because both parts are plain text and not markup.
    if (Text* label = _username.Get()) {
        // The brackets round the acronym are shown, not read as markup.
        label->text = Utils::EscapeRichText(account.allianceAcronym.empty()
                                                ? account.username
                                                : "<" + account.allianceAcronym + ">" + account.username);
    }
    if (Text* label = _email.Get()) label->text = Utils::EscapeRichText(account.email);
    if (Text* label = _details.Get()) {
        std::string date;
        try {
            date = Utils::FormatTimeDayMonthYearToLocalFromString(account.lastLogin);
        } catch (const std::exception& e) {
            log::Warn("account switcher: no date format of the game language ({})", e.what());
            // The saved text stands in for the formatted date. It is escaped because it then
            // reaches the label unformatted.
            date = Utils::EscapeRichText(account.lastLogin);
        }
        label->text = "Last login: " + date;
    }
}

// Finds the row's parts by the names of its child objects, so renaming a child in the builder
// breaks the link here. A missing text child gives an empty reference, which SetAccount skips.
void UIComponentAccountSelector::BindChildren() {
    const auto text = [this](const char* name) -> Weak<Text> {
        SceneObject* child = Object().Find(name);
        return child != nullptr ? Weak<Text>(child->GetComponent<Text>()) : Weak<Text>();
    };
    _username = text("Username");
    _email = text("Email");
    _details = text("Details");
    if (SceneObject* avatar = Object().Find("Avatar")) _avatar = Weak<Image>(avatar->GetComponent<Image>());
    if (SceneObject* button = Object().Find("Button"))
        _button = Weak<ScaleButton>(button->GetComponent<ScaleButton>());
}

void UIAccountSwitcher::Awake() {
    ServiceLocator::Register<UIAccountSwitcher>(this);
}

void UIAccountSwitcher::OnDestroy() {
    // The locator may already hold another switcher by the time this one is destroyed; the
    // comparison keeps that registration in place.
    if (ServiceLocator::Has<UIAccountSwitcher>() && ServiceLocator::Get<UIAccountSwitcher>() == this) {
        ServiceLocator::Unregister<UIAccountSwitcher>();
    }
}

// The rows are rebuilt on every enable, so accounts saved or removed while the switcher was hidden
// show up at the next opening.
void UIAccountSwitcher::OnEnable() {
    ShowAccounts();
}

void UIAccountSwitcher::ShowAccounts() {
    // The references are weak, so a row that was destroyed in some other way is passed over here.
    for (auto& row : _accountSelectors) {
        if (UIComponentAccountSelector* shown = row.Get()) Destroy(&shown->Object());
    }
    _accountSelectors.clear();
    UIComponentAccountSelector* rowTemplate = _template.Get();
    SceneObject* content = _content.Get();
    StartSceneManager* start = StartSceneManager::Instance();
    // Checked after the old rows are gone: if a part is missing, the switcher is left empty and
    // does not keep outdated rows.
    if (rowTemplate == nullptr || content == nullptr || start == nullptr) {
        log::Warn("account switcher: no row template, content or start scene");
        return;
    }
    for (const UserCredentials& account : start->LoadAccounts()) {
        SceneObject* row = Instantiate(rowTemplate->Object(), content);
        row->SetActive(true);
        auto* selector = row->GetComponent<UIComponentAccountSelector>();
        // The copy's references are bound before SetAccount, which writes through them and would
        // otherwise find no labels to fill.
        selector->BindChildren();
        selector->SetAccount(account);
        _accountSelectors.emplace_back(selector);
    }
}

}  // namespace bluegray
