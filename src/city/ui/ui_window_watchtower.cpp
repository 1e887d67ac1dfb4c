/*
 * Draws the list of marches and preparing rallies heading for the player's city.
 * CityWatchtowerPort supplies the entries and WatchtowerContext the player, city and time; the
 * watchtower functions turn each entry into a WatchtowerRowView, which a row component draws and
 * keeps with its entry for taps and later comparison. The window subscribes to three game events
 * while enabled: enabling rebuilds the list through Set, an event adjusts it through Refresh.
 * March rows come first and rally rows continue below them, so a row's position depends on the
 * sizes of both lists.
 */
#include "city/ui/ui_window_watchtower.hpp"

#include <cmath>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/localization/culture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Spacing of the rows as well as the height of both templates; the content's offset in Build also
// depends on it.
constexpr float kRowHeight = 110;

// Two positions are the same place when they lie closer than the map's rounding.
bool SamePlace(GridVector a, GridVector b) {
    // The squared distance is compared, so the limit is 0.00001 of a unit: (3, 4) and (3, 5) give
    // 1 and differ, while float noise around the same tile still matches.
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

// Rows hang downwards from the content's origin: index 0 sits at y 0, index 2 at y -220.
void StackRow(SceneObject& row, std::size_t index) {
    if (auto* rect = row.GetComponent<RectTransform>())
        rect->anchoredPosition = {0, -kRowHeight * static_cast<float>(index)};
}

void Draw(const Weak<Image>& icon, const Weak<Text>& title, const Weak<Text>& date,
          const WatchtowerRowView& view) {
    views::SetText(title, view.Title);
    views::SetText(date, view.Date);
    if (Image* image = icon.Get()) image->spriteName = view.Icon;
}

// The RowEntry and KeyOf overloads give march and rally rows one shape, so that the generic fit
// step in Refresh can compare and look up either kind.
const WatchtowerMarch& RowEntry(const UIIncomingMarchListing& row) {
    return row._incomingMarch;
}
const WatchtowerRally& RowEntry(const UIIncomingRallyPrepListing& row) {
    return row._rally;
}
std::string KeyOf(const WatchtowerMarch& march) {
    return march.Id;
}
std::string KeyOf(const WatchtowerRally& rally) {
    return std::to_string(rally.Id);
}

template <typename T>
void Retarget(Weak<T>& reference, const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(reference, originalRoot, copyRoot);
}

}  // namespace

// Gathers what the descriptions depend on into one snapshot, so all rows of one Set or Refresh are
// judged against the same time and city position.
WatchtowerContext WatchtowerContext::Current() {
    WatchtowerContext context;
    // Without a user the name and both positions keep their defaults; the time is still filled in,
    // so rallies can be filtered by it.
    if (const User* user = Game::Instance().m_User.get()) {
        context.PlayerName = user->Name;
        context.CityPosition = {static_cast<float>(user->X), static_cast<float>(user->Y)};
        // Held beside CityPosition because the two serve different comparisons: march targets are
        // matched against CityPosition, rally targets against this one.
        context.CityDisplayPosition = user->DisplayCoordinates();
    }
    context.Now = Clock::ServerNow();
    return context;
}

std::string CityWatchtowerPort::DisplayCoordinatesWithKingdom(GridVector coordinates) const {
    return KingdomsHandler::GetDisplayCoordinatesWithKingdomString(coordinates.x, coordinates.y);
}

namespace watchtower {

std::string MarchIcon(March::Type type) {
    switch (type) {
        case March::Type::Attack:
        case March::Type::Gather:
            return "watchtower_attack_icon";
        case March::Type::Scout:
            return "watchtower_scout_icon";
        case March::Type::Trade:
            return "watchtower_trade_icon";
        case March::Type::Reinforce:
            return "watchtower_reinforcements";
        case March::Type::RallyJoin:
            return "watchtower_defensive_rally_icon";
        case March::Type::Rally:
            return "watchtower_offensive_rally_icon";
        // A type without a case gives an empty name. Draw assigns it like any other, so a reused
        // row does not keep its former icon.
        default:
            return {};
    }
}

WatchtowerRowView DescribeMarch(const WatchtowerMarch& march, const WatchtowerContext& context) {
    const CityWatchtowerPort& port = Ports::Get<CityWatchtowerPort>();
    // A march without target coordinates counts as aimed at the player, and so does a wonder march
    // wherever it goes. When this is false, the coordinates are therefore known to be present.
    const bool aimedAtPlayer = !march.TargetCoordinates ||
                               SamePlace(*march.TargetCoordinates, context.CityPosition) ||
                               march.IsWonderMarch;
    // Escaped because the title is rich text: a name containing tag characters must appear as
    // typed rather than be read as markup.
    const std::string name = Utils::EscapeRichText(march.IsWonderMarch ? port.WonderName(march.TargetOwnType)
                                                                       : context.PlayerName);
    WatchtowerRowView view;
    // Three outcomes: a rally aimed at the player gets the reinforcement title, a gather march to
    // another tile gets the collision title, and everything else gets the general one. A scout is
    // thus described as heading for the castle even if its target is elsewhere.
    if (aimedAtPlayer && march.Type == March::Type::Rally) {
        view.Title =
            Utils::ReplaceAll(texts::Term("WatchtowerRallyReinforcementText"), "{PLAYER_NAME}", name);
    } else if (!aimedAtPlayer && march.Type == March::Type::Gather) {
        // Reading the target without a check is valid only in this branch, since aimedAtPlayer is
        // true whenever the coordinates are absent.
        view.Title = Utils::ReplaceAll(texts::Term("AttackTileColisionCourse"), "{COORDINATES}",
                                       port.DisplayCoordinatesWithKingdom(*march.TargetCoordinates));
        // Decides what a tap does: a collision row goes to the march on the map, other rows open
        // the details.
        view.IsMarchCollision = true;
    } else {
        view.Title = Utils::ReplaceAll(texts::Term("IncomingMarchTowardsCastle"), "{Player}", name);
    }
    view.Date = march.StartTime;
    view.Icon = MarchIcon(march.Type);
    return view;
}

// Takes no context, unlike DescribeMarch: the title names the rally's own target, either the
// wonder or the alliance acronym followed by the target's name.
WatchtowerRowView DescribeRally(const WatchtowerRally& rally) {
    std::string target;
    if (rally.IsWonderRally) {
        target = Utils::EscapeRichText(Ports::Get<CityWatchtowerPort>().WonderName(rally.TargetSpecificType));
    } else {
        // The acronym's brackets are text too: unescaped, "<ABC>" would read as a tag and vanish.
        const std::string acronym =
            rally.TargetAllianceAcronym.empty() ? std::string() : "<" + rally.TargetAllianceAcronym + ">";
        target = Utils::EscapeRichText(acronym + rally.TargetName);
    }
    WatchtowerRowView view;
    view.Title = Utils::ReplaceAll(texts::Term("WatchtowerRallyPreparingText"), "{PLAYER_NAME}", target);
    // The start of preparation is converted to the device's local time, then formatted with the
    // invariant culture so that the pattern's separators do not vary with the player's language.
    const Clock::LocalTimePoint local = Clock::ToLocal(rally.InitTime);
    view.Date = Culture::Invariant().FormatDate(DateTime(local.time_since_epoch()), "MM/dd/yyyy HH:mm:ss");
    view.Icon = "watchtower_offensive_rally_icon";
    return view;
}

// Keeps the input order. The time test runs only when Set or Refresh does, so a rally whose start
// passes in between stays listed until the next of these calls.
std::vector<WatchtowerRally> RalliesToShow(const std::vector<WatchtowerRally>& rallies,
                                           const WatchtowerContext& context) {
    std::vector<WatchtowerRally> shown;
    for (const WatchtowerRally& rally : rallies) {
        // A rally starting exactly now is already left out: only those still strictly ahead are in
        // preparation.
        if (!(context.Now < rally.StartTime)) continue;
        const bool atCity = SamePlace(rally.TargetDisplayCoordinates, context.CityDisplayPosition);
        // A rally elsewhere is listed only if it is a wonder rally with reinforcements at the
        // target; a rally at the city needs no further condition.
        if (atCity || (rally.IsWonderRally && rally.ReinforcementsAtTarget)) shown.push_back(rally);
    }
    return shown;
}

}  // namespace watchtower

// ---- UIIncomingMarchListing ----

void UIIncomingMarchListing::Set(const WatchtowerMarch& incomingMarch) {
    Show(incomingMarch, watchtower::DescribeMarch(incomingMarch, WatchtowerContext::Current()));
}

// Takes a finished view so that the window can describe all rows with one shared context. Runs
// again on the same row when its entry changes, so each step must replace the earlier state rather
// than add to it.
void UIIncomingMarchListing::Show(const WatchtowerMarch& incomingMarch, const WatchtowerRowView& view) {
    _incomingMarch = incomingMarch;
    _isMarchCollision = view.IsMarchCollision;
    shown_ = view;
    Draw(_icon, _title, _date, view);
    if (Button* button = _button.Get()) {
        // Without this, each redraw would add another listener and one tap would act several
        // times.
        button->onClick.RemoveAllListeners();
        // The listener holds the row weakly and looks it up on each tap, so a tap after the row is
        // destroyed does nothing. It also reads the collision flag then, not when the listener was
        // added.
        const Weak<UIIncomingMarchListing> self(this);
        button->onClick.AddListener([self] {
            UIIncomingMarchListing* row = self.Get();
            if (row == nullptr) return;
            if (row->_isMarchCollision) {
                row->GoToMarch();
            } else {
                row->OpenIncomingMarchesDetails();
            }
        });
    }
}

void UIIncomingMarchListing::GoToMarch() {
    // Without a target there is no place to go to, so the tap has no effect.
    if (!_incomingMarch.TargetCoordinates) return;
    Ports::Get<CityWatchtowerPort>().GoToMarch(_incomingMarch);
}

void UIIncomingMarchListing::OpenIncomingMarchesDetails() {
    Ports::Get<CityWatchtowerPort>().ShowIncomingMarchDetails(_incomingMarch);
}

// Moves the references of a copied row from the template's children to the copy's own. A new
// reference to a child object needs its line here too, or drawing a copy would reach into the
// template.
void UIIncomingMarchListing::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                      const SceneObject& copyRoot) {
    Retarget(_icon, originalRoot, copyRoot);
    Retarget(_title, originalRoot, copyRoot);
    Retarget(_date, originalRoot, copyRoot);
    Retarget(_button, originalRoot, copyRoot);
}

// ---- UIIncomingRallyPrepListing ----

void UIIncomingRallyPrepListing::SetRallyPreparation(const WatchtowerRally& rally) {
    Show(rally, watchtower::DescribeRally(rally));
}

void UIIncomingRallyPrepListing::Show(const WatchtowerRally& rally, const WatchtowerRowView& view) {
    _rally = rally;
    shown_ = view;
    Draw(_icon, _title, _date, view);
    if (Button* button = _button.Get()) {
        button->onClick.RemoveAllListeners();
        const Weak<UIIncomingRallyPrepListing> self(this);
        button->onClick.AddListener([self] {
            if (UIIncomingRallyPrepListing* row = self.Get()) row->OpenIncomingMarchesDetails();
        });
    }
}

void UIIncomingRallyPrepListing::OpenIncomingMarchesDetails() {
    Ports::Get<CityWatchtowerPort>().ShowPreparingRallyDetails(_rally);
}

void UIIncomingRallyPrepListing::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                          const SceneObject& copyRoot) {
    Retarget(_icon, originalRoot, copyRoot);
    Retarget(_title, originalRoot, copyRoot);
    Retarget(_date, originalRoot, copyRoot);
    Retarget(_button, originalRoot, copyRoot);
}

// ---- UIWindowWatchtower ----

void UIWindowWatchtower::OnEnable() {
    // The callbacks capture the bare window pointer, so they must not outlive it; OnDisable ends
    // them. Events missed while disabled are made up for by the full Set below.
    incoming_ = GameManager::UpdateIncomingMarches.Subscribe([this] { Refresh(); });
    rallies_ = GameManager::UpdateRally.Subscribe([this] { Refresh(); });
    reinforcements_ = GameManager::UpdateReinforcements.Subscribe([this] { Refresh(); });
    Set();
}

void UIWindowWatchtower::OnDisable() {
    incoming_.Dispose();
    rallies_.Dispose();
    reinforcements_.Dispose();
}

void UIWindowWatchtower::Set() {
    const CityWatchtowerPort& port = Ports::Get<CityWatchtowerPort>();
    Set(port.IncomingMarches(), port.DefensiveRallies(), WatchtowerContext::Current());
}

void UIWindowWatchtower::Refresh() {
    const CityWatchtowerPort& port = Ports::Get<CityWatchtowerPort>();
    Refresh(port.IncomingMarches(), port.DefensiveRallies(), WatchtowerContext::Current());
}

void UIWindowWatchtower::ShowEmpty(bool empty) {
    views::Show(_noIncomingMarches, empty);
}

template <typename Row>
Row* UIWindowWatchtower::AddRow(const Weak<Row>& prefab) {
    Row* templateRow = prefab.Get();
    SceneObject* parent = _scrollerContainer.Get();
    if (templateRow == nullptr || parent == nullptr) return nullptr;
    SceneObject* copy = InstantiateWithReferences(templateRow->Object(), parent);
    // The new row goes below all present ones: with two marches and one rally its index is 3, so y
    // is -330. The count excludes the new row, hence callers add it to their list only afterwards,
    // before asking for another.
    StackRow(*copy, marchRows_.size() + rallyRows_.size());
    copy->SetActive(true);
    return copy->GetComponent<Row>();
}

// Appends below the rally rows too, if there are some. A later Refresh moves the row up among the
// marches, or removes it if the march is not in the data.
UIIncomingMarchListing* UIWindowWatchtower::AddIncomingMarch(const WatchtowerMarch& incomingMarch) {
    UIIncomingMarchListing* row = AddRow(_prefab);
    if (row == nullptr) return nullptr;
    marchRows_.emplace_back(row);
    row->Set(incomingMarch);
    return row;
}

UIIncomingRallyPrepListing* UIWindowWatchtower::AddRallyPreparation(const WatchtowerRally& rally) {
    UIIncomingRallyPrepListing* row = AddRow(_rallyPrepPrefab);
    if (row == nullptr) return nullptr;
    rallyRows_.emplace_back(row);
    row->SetRallyPreparation(rally);
    return row;
}

void UIWindowWatchtower::Set(const std::vector<WatchtowerMarch>& marches,
                             const std::vector<WatchtowerRally>& rallies, const WatchtowerContext& context) {
    if (SceneObject* container = _scrollerContainer.Get()) {
        for (SceneObject* child : container->Children()) DestroyImmediate(child);
    }
    // Both lists must be emptied before the first AddRow, which derives the new row's position
    // from their sizes.
    marchRows_.clear();
    rallyRows_.clear();
    const std::vector<WatchtowerRally> shown = watchtower::RalliesToShow(rallies, context);
    // Judged by the filtered rallies: with no marches and only rallies that have already started,
    // the empty notice shows.
    ShowEmpty(marches.empty() && shown.empty());
    for (const WatchtowerMarch& march : marches) {
        if (UIIncomingMarchListing* row = AddRow(_prefab)) {
            marchRows_.emplace_back(row);
            row->Show(march, watchtower::DescribeMarch(march, context));
        }
    }
    for (const WatchtowerRally& rally : shown) {
        if (UIIncomingRallyPrepListing* row = AddRow(_rallyPrepPrefab)) {
            rallyRows_.emplace_back(row);
            row->Show(rally, watchtower::DescribeRally(rally));
        }
    }
}

void UIWindowWatchtower::Refresh(const std::vector<WatchtowerMarch>& marches,
                                 const std::vector<WatchtowerRally>& rallies,
                                 const WatchtowerContext& context) {
    SceneObject* container = _scrollerContainer.Get();
    if (container == nullptr) return;
    // A row lost with its object (destroyed from outside) makes the list start afresh.
    const auto lost = [](const auto& rows) {
        for (const auto& row : rows) {
            if (row.Get() == nullptr) return true;
        }
        return false;
    };
    // Must come before the fitting below, which dereferences each row without a check.
    if (lost(marchRows_) || lost(rallyRows_)) {
        Set(marches, rallies, context);
        return;
    }
    const std::vector<WatchtowerRally> shown = watchtower::RalliesToShow(rallies, context);
    ShowEmpty(marches.empty() && shown.empty());
    // Rows are kept by their entry's id: a row whose entry and look are unchanged is left alone, a
    // changed one is drawn again, a new entry gets a new row and a row without entry goes. The
    // rallies' rows follow the marches' rows.
    const auto fit = [&](auto& rows, const auto& entries, const auto& prefab, std::size_t first,
                         const auto& describe) {
        using Row = std::remove_pointer_t<decltype(rows.front().Get())>;
        // Maps each row by the id of the entry it last drew. Ids need to be unique within one
        // list, as the map holds one row per id.
        std::unordered_map<std::string, Row*> byId;
        for (const auto& row : rows) byId.emplace(KeyOf(RowEntry(*row.Get())), row.Get());
        std::vector<Weak<Row>> kept;
        kept.reserve(entries.size());
        for (const auto& entry : entries) {
            const WatchtowerRowView view = describe(entry);
            Row* row = nullptr;
            if (const auto found = byId.find(KeyOf(entry)); found != byId.end()) {
                row = found->second;
                // A claimed row leaves the map, so what remains after the loop is exactly the
                // mapped rows whose entry is gone.
                byId.erase(found);
                // Both comparisons are needed. The look can change with the same entry, such as
                // when the city moves, and the entry can change with the same look, in which case
                // a tap must still pass on the new data.
                if (!(row->Shown() == view) || !(RowEntry(*row) == entry)) row->Show(entry, view);
            } else {
                row = AddRow(prefab);
                if (row == nullptr) break;
                row->Show(entry, view);
            }
            // Sets the final position for kept and new rows alike. AddRow's own placement is
            // provisional here, since it counts the old rows that are still listed.
            StackRow(row->Object(), first + kept.size());
            kept.emplace_back(row);
        }
        for (const auto& [id, row] : byId) DestroyImmediate(&row->Object());
        rows = std::move(kept);
    };
    // Marches must be fitted first: the rallies' call reads marchRows_.size() as its starting
    // index. With three marches, the first rally row lands at index 3, y -330.
    fit(marchRows_, marches, _prefab, 0,
        [&](const WatchtowerMarch& march) { return watchtower::DescribeMarch(march, context); });
    fit(rallyRows_, shown, _rallyPrepPrefab, marchRows_.size(),
        [](const WatchtowerRally& rally) { return watchtower::DescribeRally(rally); });
}

// Skips rows whose object has been destroyed, so the result can be shorter than the internal list.
std::vector<UIIncomingMarchListing*> UIWindowWatchtower::MarchRows() const {
    std::vector<UIIncomingMarchListing*> rows;
    for (const auto& row : marchRows_) {
        if (row.Get() != nullptr) rows.push_back(row.Get());
    }
    return rows;
}

std::vector<UIIncomingRallyPrepListing*> UIWindowWatchtower::RallyRows() const {
    std::vector<UIIncomingRallyPrepListing*> rows;
    for (const auto& row : rallyRows_) {
        if (row.Get() != nullptr) rows.push_back(row.Get());
    }
    return rows;
}

SceneObject* UIWindowWatchtower::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowWatchtower>();

    SceneObject* scroller = MakeRect("Scroller", root, {960, 1300}, {0, 100});
    // With centred anchors, 595 is half the scroller's 1300 less half a row's 110, which puts the
    // first row's top edge at the scroller's top. A new row height needs a new offset.
    window->_scrollerContainer = Weak<SceneObject>(MakeRect("Content", scroller, {960, 1300}, {0, 595}));
    Text* empty = Label("No Incoming Marches", root, {900, 80}, {0, 100});
    views::Localize(empty, "NoIncomingMarches");
    window->_noIncomingMarches = Weak<Text>(empty);

    // The two row templates wait, inactive, outside the list.
    SceneObject* templates = MakeRect("Templates", root);
    // Keeps the templates from being drawn or tapped; AddRow activates each copy it places in the
    // list.
    templates->SetActive(false);
    // Serves both listing types because they share the same field names. The listing must already
    // be attached, as its object is taken from it.
    const auto row = [](const std::string& name, auto* listing) {
        SceneObject& object = listing->Object();
        object.SetName(name);
        SceneObject* area = Stretched("Tap", &object);
        // Fully transparent and stretched over the row, so the whole row takes the tap without
        // changing its look.
        area->AddComponent<Image>()->color = Color{1, 1, 1, 0};
        listing->_button = Weak<Button>(area->AddComponent<Button>());
        listing->_icon = Weak<Image>(Picture("Icon", &object, {80, 80}, {-420, 0}));
        listing->_title = Weak<Text>(Label("Title", &object, {760, 50}, {50, 20}, 26));
        listing->_date = Weak<Text>(Label("Date", &object, {760, 40}, {50, -28}, 22));
    };
    SceneObject* marchObject = MakeRect("Incoming March Row", templates, {960, kRowHeight});
    auto* march = marchObject->AddComponent<UIIncomingMarchListing>();
    row("Incoming March Row", march);
    window->_prefab = Weak<UIIncomingMarchListing>(march);
    SceneObject* rallyObject = MakeRect("Rally Preparation Row", templates, {960, kRowHeight});
    auto* rally = rallyObject->AddComponent<UIIncomingRallyPrepListing>();
    row("Rally Preparation Row", rally);
    window->_rallyPrepPrefab = Weak<UIIncomingRallyPrepListing>(rally);
    return root;
}

}  // namespace bluegray
