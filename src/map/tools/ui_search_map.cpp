/*
 * Runs the map's quick search, from the button that swaps the bottom menu for the search bar to
 * the centring of the map on a result. A tapped element passes through UISearchMapPopup, which
 * opens the slider popup above it; the search button then takes the level from that popup and
 * searches the cached map objects. The popup remembers the type, level and results of the last
 * search, so the same search again steps to the next result. Some products may ask the server for
 * a monster when none is left to show. UISearchMapButton owns the open or closed state and drives
 * the bar through two signals, and the functions at the end build the widgets and connect them.
 */
#include "map/tools/ui_search_map.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "hud/ports/hud_map_tools.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/definitions/monsters.hpp"
#include "map/definitions/search_map_config.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "map/tools/ui_modal_go_to_coordinates.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Kind = map_search::Kind;
using ZOLT::GameSwitcher::GameSwitcherSettings;

void SearchMapMetric(const std::string& name, const JsonObject& parameters = {}) {
    if (GameManager::HasInstance()) GameManager::Instance()->LogMetric(name, parameters);
}

// For these products a monster search drops results that are too far away and may ask the server
// for a monster. For the others an empty result goes straight to the notification.
bool SearchProductAsksServer() {
    return GameSwitcherSettings::IsBrv() || GameSwitcherSettings::IsDsk() || GameSwitcherSettings::IsEbf();
}

// Falls back to a default object while the game state has no configuration, so callers need no
// null check. The reference may point into the game state, so read it at once and do not keep it
// across a wait.
const SearchMapConfig& SearchLimits() {
    static const SearchMapConfig kDefaults;
    const auto& config = Game::Instance().SearchMapConfig;
    return config ? *config : kDefaults;
}

// The screen x of a rectangle's left and right edges (its bottom corners).
std::pair<float, float> SearchScreenEdges(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const Canvas* canvas = Canvas::Of(rect.Object());
    // Without a canvas the world x is taken as the screen x.
    if (canvas == nullptr) return {corners[0].x, corners[3].x};
    return {canvas->WorldToScreen(corners[0]).x, canvas->WorldToScreen(corners[3]).x};
}

// The width comes from the root canvas, so an object inside a nested canvas is still measured
// against the whole screen. 1080 stands in when there is no canvas to ask.
float SearchScreenWidth(const SceneObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    const RectTransform* rect =
        canvas != nullptr ? canvas->RootCanvas().Object().GetComponent<RectTransform>() : nullptr;
    return rect != nullptr ? rect->sizeDelta.x : 1080.0f;
}

// How far the rectangle sticks out of the screen, as a share of its width (0 when inside).
float SearchOutsideRatio(const RectTransform& rect) {
    // The sign tells which way to move: positive is right, negative is left. On a screen 1080
    // wide, edges at 1030 and 1130 give -50 / 100 = -0.5, and edges at -20 and 80 give 0.2.
    // Callers multiply by the rectangle's width to get the shift. A rectangle that sticks out on
    // both sides is treated as sticking out on the left.
    const auto [l, r] = SearchScreenEdges(rect);
    const float width = SearchScreenWidth(rect.Object());
    float c = 0;
    if (l < 0) {
        c = l;
    } else if (r > width) {
        c = r - width;
    }
    // A rectangle with no width counts as inside, which also avoids a division by zero.
    return r - l > 0 ? -c / (r - l) : 0.0f;
}

map_search::Results CachedMapObjects() {
    return MapCacheStore::All();
}

}  // namespace

// ---- UISearchMapElement

void UISearchMapElement::Awake() {
    Weak<UISearchMapElement> self(this);
    if (Button* button = _button.Get())
        button->onClick.AddListener([self] {
            if (UISearchMapElement* element = self.Get()) element->OnClickElement();
        });
}

void UISearchMapElement::OnClickElement() {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    ScrollRect* list = _scrollList.Get();
    RectTransform* content = list != nullptr ? list->content.Get() : nullptr;
    const float ratio = rect != nullptr ? SearchOutsideRatio(*rect) : 0.0f;
    // A ratio other than 0 implies that rect exists, because a missing one leaves the ratio at 0.
    if (ratio != 0 && content != nullptr) {
        const Vector2 at = content->anchoredPosition;
        // Moves the content by the part that is cut off: an element 100 wide with half of it past
        // the right edge shifts the list by -50.
        const float x = std::round(at.x + ratio * rect->sizeDelta.x);
        Weak<UISearchMapElement> self(this);
        // The click is passed on only when the scrolling has ended, because the slider popup is
        // placed at the element's position at that time. If the element is destroyed meanwhile, no
        // click follows.
        AnchorPos(*content, {x, at.y}, autoScrollAnimTime)->SetEase(Ease::Linear).OnComplete([self] {
            if (UISearchMapElement* element = self.Get()) element->OnClick.Invoke(element);
        });
    } else {
        OnClick.Invoke(this);
    }
    // Logged at the tap itself, before a scroll that may have been started above has finished.
    SearchMapMetric("mapSearch", {{"selected", map_search::KindName(type)}});
}

// ---- UISearchMapSliderPopup

void UISearchMapSliderPopup::Start() {
    Weak<UISearchMapSliderPopup> self(this);
    if (Slider* s = slider.Get())
        s->onValueChanged.AddListener([self](float value) {
            if (UISearchMapSliderPopup* popup = self.Get()) popup->OnSliderValueChanged(value);
        });
    if (ScrollRect* list = scrollRect.Get())
        list->onValueChanged.AddListener([self](Vector2 position) {
            if (UISearchMapSliderPopup* popup = self.Get()) popup->OnElementsScroll(position);
        });
    if (Button* go = goToCoordinatesButton.Get())
        go->onClick.AddListener([] {
            if (ScreenManager* screens = ScreenManager::Find())
                screens->ShowScreen(UIModalGoToCoordinates::kScreenName, true);
        });
}

void UISearchMapSliderPopup::OnEnable() {
    // Takes the current scroll position as the new reference, so scrolling done while the popup
    // was closed does not close it again.
    if (const ScrollRect* list = scrollRect.Get()) lastScrollX = list->horizontalNormalizedPosition();
    // Brings CurrentLevel and the label in line with the slider, whose value may have been set
    // without a notification.
    if (const Slider* s = slider.Get()) OnSliderValueChanged(s->value());
    zolt::ShowHideComponent::OnEnable();
}

void UISearchMapSliderPopup::Hide() {
    zolt::ShowHideComponent::Hide();
    // Deactivates the object at once. ForceShowSlider and IShowSlider use ActiveSelf to tell
    // whether the popup is open.
    Object().SetActive(false);
}

// CurrentLevel is what a search reads, not the slider. Code that sets the slider without a
// notification has to call this afterwards, as SetSlider does.
void UISearchMapSliderPopup::OnSliderValueChanged(float value) {
    CurrentLevel = static_cast<std::int32_t>(value);
    if (Text* label = sliderValueTxt.Get())
        label->text = fmt::format("{} {}", texts::Term("Level"), CurrentLevel);
}

void UISearchMapSliderPopup::OnElementsScroll(Vector2 position) {
    // The reference moves only when the threshold is passed, so small movements in one direction
    // add up until the popup hides.
    if (std::fabs(lastScrollX - position.x) > minXScrollToHide) {
        lastScrollX = position.x;
        Hide();
    }
}

void UISearchMapSliderPopup::ShowSearchOnMap(Vector3 position) {
    views::Show(_searchResource, false);
    views::Show(_searchOnMap, true);
    SetPopupPosition(position);
    Show();
}

void UISearchMapSliderPopup::ShowResourceSearch(std::int32_t maxValue, Vector3 position, Kind kind,
                                                const std::string& descriptionTextID) {
    views::Show(_searchResource, true);
    views::Show(_searchOnMap, false);
    if (const ScrollRect* list = scrollRect.Get()) lastScrollX = list->horizontalNormalizedPosition();
    Slider* s = slider.Get();
    const bool monsterOrFort = kind == Kind::Monster || kind == Kind::Fort;
    if (s != nullptr) {
        // In a super kingdom resources have the fixed range 7 to 9, while monsters and forts keep
        // 1 to maxValue.
        const bool superRange = !monsterOrFort && map_search::InSuperKingdom();
        s->minValue = superRange ? 7.0f : 1.0f;
        // The lower bound of 1 keeps the maximum from falling below the minimum, which std::clamp
        // on the next line requires.
        s->maxValue = superRange ? 9.0f : static_cast<float>(std::max(1, maxValue));
        // The level chosen earlier survives a change of element where the new range allows it: a 9
        // becomes 6 in a range of 1 to 6.
        s->SetValueWithoutNotify(std::clamp(s->value(), s->minValue, s->maxValue));
        // Up to castle level 5 a resource search starts at the lowest level each time, which is 1,
        // or 7 in a super kingdom.
        if (!monsterOrFort && map_search::CastleLevel() <= 5)
            s->SetValueWithoutNotify(std::max(1.0f, s->minValue));
        // The first time monsters are chosen, the slider starts at the level last killed. The flag
        // is then cleared, so later openings keep what the player has set.
        if (kind == Kind::Monster && firstOpenOnMonsters) {
            const auto& monsters = Game::Instance().Monsters;
            const std::int32_t last =
                monsters ? monsters->GetLastKilledMonsterLevel(map_search::MonsterKingdomType()) : 1;
            s->SetValueWithoutNotify(std::clamp(static_cast<float>(last), s->minValue, s->maxValue));
            firstOpenOnMonsters = false;
        }
        // Matters for the fixed range of 7 to 9, since the other range already ends at maxValue:
        // with a maxValue of 8 a kept 9 drops to 8. A maxValue below 1 sets no limit here.
        if (s->value() > static_cast<float>(maxValue) && maxValue >= 1)
            s->SetValueWithoutNotify(static_cast<float>(maxValue));
    }
    SetPopupPosition(position);
    views::SetText(searchElementDescription, texts::Term(descriptionTextID));
    Show();
    // Comes last so that a level asked for by the map guide wins over the choices above, and so
    // that label and CurrentLevel are refreshed even when the popup was already active.
    SetSlider();
}

void UISearchMapSliderPopup::SetSlider() {
    Slider* s = slider.Get();
    // The flag set by OnOpen is used up here whether or not a level was given, so the guide
    // affects one opening only.
    if (isMapGuideActive) {
        const UIManager* ui = UIManager::Instance();
        if (s != nullptr && ui != nullptr && ui->MapGuideReqLevel >= 1)
            s->SetValueWithoutNotify(
                std::clamp(static_cast<float>(ui->MapGuideReqLevel), s->minValue, s->maxValue));
        isMapGuideActive = false;
    }
    // Without a slider the level becomes 0.
    OnSliderValueChanged(s != nullptr ? s->value() : 0.0f);
}

// Puts the popup over the tapped element, changing x only, and then pushes it back if it sticks
// out of the screen.
void UISearchMapSliderPopup::SetPopupPosition(Vector3 position) {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    Vector3 at = rect->position();
    at.x = position.x;
    rect->SetPosition(at);
    if (const float ratio = SearchOutsideRatio(*rect); ratio != 0)
        rect->anchoredPosition = {rect->anchoredPosition.x + ratio * rect->sizeDelta.x,
                                  rect->anchoredPosition.y};
    // The arrow is placed after the popup has been pushed back, because it is the popup's child
    // and moves with it. It gets the element's x again and so points at the element, as far as
    // arrowMaxXOffset lets it leave the popup's middle.
    if (RectTransform* arrow = arrowRect.Get()) {
        Vector3 arrowAt = arrow->position();
        arrowAt.x = position.x;
        arrow->SetPosition(arrowAt);
        arrow->anchoredPosition = {std::clamp(arrow->anchoredPosition.x, -arrowMaxXOffset, arrowMaxXOffset),
                                   arrow->anchoredPosition.y};
    }
}

// ---- UISearchMapPopup

void UISearchMapPopup::Awake() {
    // A source that was set before the bar wakes is kept; the map cache is only the default.
    if (!cacheSource) cacheSource = CachedMapObjects;
    Weak<UISearchMapPopup> self(this);
    // Subscribes to the elements and the search button that exist at this point, which is why
    // Build fills the fields while the bar is inactive. An element added to the list later would
    // not be heard.
    for (const Weak<UISearchMapElement>& weak : elements) {
        if (UISearchMapElement* element = weak.Get()) {
            element->OnClick
                .Subscribe([self](UISearchMapElement* chosen) {
                    if (UISearchMapPopup* bar = self.Get()) bar->ShowSlider(chosen);
                })
                .AddTo(*this);
        }
    }
    if (UISearchMapSliderPopup* popup = slider.Get())
        if (Button* search = popup->searchButton.Get())
            search->onClick.AddListener([self] {
                if (UISearchMapPopup* bar = self.Get()) bar->OnClickedSearch();
            });
}

void UISearchMapPopup::OnEnable() {
    zolt::ShowHideComponent::OnEnable();
    // The centre is taken once per opening and used to widen a search. It does not follow the map
    // as the player steps through results. Without a reference point the player's own position
    // serves, and without a user the earlier value stays.
    if (const auto center = Ports::Get<HudMapPort>().CurrentGridReferencePoint()) {
        _mapCenter = *center;
    } else if (const auto& user = Game::Instance().m_User) {
        _mapCenter = {static_cast<float>(user->X), static_cast<float>(user->Y)};
    }
    // The bar takes the queue display's place: an expanded display closes.
    Ports::Get<HudPort>().CollapseQueueDisplay();
}

void UISearchMapPopup::OnDisable() {
    CancelSearch();
}

void UISearchMapPopup::CancelSearch() {
    // Stops whatever the bar is running: a search, a wait for the server's monster and also the
    // opening of the slider popup.
    StopAllRoutines();
}

void UISearchMapPopup::Hide() {
    zolt::ShowHideComponent::Hide();
    // The slider popup is a sibling of the bar in the layer and not its child, so it has to be
    // hidden separately.
    if (UISearchMapSliderPopup* popup = slider.Get()) popup->Hide();
    Object().SetActive(false);
}

UISearchMapElement* UISearchMapPopup::ElementOf(Kind kind) const {
    for (const Weak<UISearchMapElement>& weak : elements) {
        if (UISearchMapElement* element = weak.Get(); element != nullptr && element->type == kind)
            return element;
    }
    return nullptr;
}

void UISearchMapPopup::OnOpen() {
    // Forgets the last search, so the first tap on search after an opening does a fresh one. With
    // the old type and level still in place it would step on through old results.
    lastSearchedType = Kind::Empty;
    resourcesOnMap.clear();
    firstSearchResultsNumber = -1;
    lastSearchedLevel = -1;
    currentResultIndex = 0;
    UIManager* ui = UIManager::Instance();
    const auto guided = ui != nullptr ? static_cast<Kind>(ui->MapGuideResourceType) : Kind::Empty;
    UISearchMapElement* element = nullptr;
    if (guided != Kind::Empty) {
        if (UISearchMapSliderPopup* popup = slider.Get()) {
            popup->Hide();
            // Set after Hide and before the popup opens again; SetSlider then applies the guide's
            // level.
            popup->isMapGuideActive = true;
        }
        element = ElementOf(guided);
        // The guide's element comes into view, however far the list was scrolled.
        ScrollRectEnsureVisible* centre = _scrollRectEnsureVisible.Get();
        if (element != nullptr && centre != nullptr)
            centre->CenterOnItem(element->Object().GetComponent<RectTransform>());
    }
    // With no guide, or when the guide's type has no element, the element chosen last is opened.
    if (element == nullptr) element = ElementOf(selectedResourceType);
    // Forced, because the type is often the one already selected and an unforced call could then
    // return without doing anything.
    if (element != nullptr) ForceShowSlider(element, true);
}

void UISearchMapPopup::ShowSlider(UISearchMapElement* element) {
    ForceShowSlider(element, false);
}

void UISearchMapPopup::ForceShowSlider(UISearchMapElement* element, bool force) {
    if (element == nullptr) return;
    const UISearchMapSliderPopup* popup = slider.Get();
    const bool hidden = popup == nullptr || !popup->Object().ActiveSelf();
    // A tap on the element whose popup is already open changes nothing, so a running search goes
    // on and the results stay.
    if (!force && !hidden && element->type == selectedResourceType) return;
    selectedResourceType = element->type;
    // One routine at a time: choosing another element cancels a search or an opening still under
    // way.
    StopAllRoutines();
    StartRoutine(IShowSlider(Weak<UISearchMapElement>(element)));
}

Routine UISearchMapPopup::IShowSlider(Weak<UISearchMapElement> element) {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->MapGuideResourceType != 0) {
        // The element's position is read after this wait, so the list has had half a second to
        // come to rest after the centring started by OnOpen.
        co_await WaitSeconds(0.5);
        // The manager is fetched again because it may have gone during the wait. The type is
        // cleared so that the next opening is not guided.
        if (UIManager* again = UIManager::Instance()) again->MapGuideResourceType = 0;
    }
    currentResourceType = element;
    UISearchMapSliderPopup* popup = slider.Get();
    if (popup != nullptr && popup->Object().ActiveSelf()) {
        // Closes the popup and waits until it is inactive, so that showing it again runs its
        // OnEnable with the new element.
        popup->Hide();
        while (popup->Object().ActiveSelf()) co_await EndOfFrame{};
    }
    // Resolved only after the waits, since the element may have been destroyed during them.
    UISearchMapElement* chosen = element.Get();
    if (chosen == nullptr || popup == nullptr) co_return;
    const RectTransform* rect = chosen->Object().GetComponent<RectTransform>();
    const Vector3 at = rect != nullptr ? rect->position() : Vector3{};
    // This kind has no level to search for; its popup offers the button to the coordinates window
    // in place of the slider.
    if (chosen->type == Kind::Arena) {
        popup->ShowSearchOnMap(at);
    } else {
        popup->ShowResourceSearch(map_search::GetMaxValueForMapRes(chosen->type), at, chosen->type,
                                  chosen->descriptionLocalizeKey);
    }
}

void UISearchMapPopup::OnClickedSearch() {
    const UISearchMapSliderPopup* popup = slider.Get();
    const std::int32_t level = popup != nullptr ? popup->CurrentLevel : 0;
    if (!map_search::InSuperKingdom() && selectedResourceType == Kind::Monster) {
        const auto& monsters = Game::Instance().Monsters;
        const std::int32_t last =
            monsters ? monsters->GetLastKilledMonsterLevel(map_search::MonsterKingdomType()) : 0;
        // A monster may be at most one level above the last one killed. After a level 4 kill, 5 is
        // accepted and 6 is refused with a text that names 5. Without monster data the last level
        // counts as 0, so only level 1 passes.
        if (last + 1 < level) {
            std::string text = texts::Term("MonsterLevelNotReachedDynamic");
            const std::string monster = Ports::Get<MapEventTermsPort>().MonsterTermTranslation(
                "Monster",
                GameManager::HasInstance()
                    ? static_cast<std::int32_t>(GameManager::Instance()->EventTheme.Value())
                    : 0,
                map_search::MonsterKingdomType() ==
                    static_cast<std::int32_t>(KingdomsHandler::MonsterKingdomType::Super));
            // Replaces the first occurrence of a key and leaves the text alone when a translation
            // lacks it.
            const auto fill = [&text](std::string_view key, const std::string& value) {
                if (const auto at = text.find(key); at != std::string::npos)
                    text.replace(at, key.size(), value);
            };
            fill("{MONSTER}", monster);
            fill("{LEVEL}", std::to_string(last + 1));
            if (UINotification* toasts = UINotification::Instance())
                toasts->Show(texts::Term("Error"), text, "_empty");
            return;
        }
    }
    // The same type and level again means "next result": no new search is made, and TryShowResult
    // wraps the index round at the end of the list.
    if (selectedResourceType == lastSearchedType && level == lastSearchedLevel) {
        ++currentResultIndex;
        TryShowResult(false);
        return;
    }
    StopAllRoutines();
    StartRoutine(SearchMapCoroutine(false, false));
}

// The first flag says that the server has already been asked, so an empty result ends in the
// notification and not in another request. The second waits briefly, so that a monster just
// created can reach the cache before it is read.
Routine UISearchMapPopup::SearchMapCoroutine(bool alreadyRequestedMonster, bool waitForMonsterSpawn) {
    if (waitForMonsterSpawn) co_await WaitSeconds(0.3);
    const UISearchMapSliderPopup* popup = slider.Get();
    lastSearchedType = selectedResourceType;
    lastSearchedLevel = popup != nullptr ? popup->CurrentLevel : 0;
    co_await EndOfFrame{};
    const auto& user = Game::Instance().m_User;
    const std::int32_t kingdom = user != nullptr ? user->KingdomId : 0;
    const map_search::Results cache = cacheSource ? cacheSource() : map_search::Results{};
    resourcesOnMap = map_search::GetAllResourcesOfType(cache, lastSearchedType, lastSearchedLevel, kingdom);
    map_search::RemoveOccupiedTiles(resourcesOnMap);
    // Counted before the widening and the distance filter, so the metric in TryShowResult reports
    // free tiles at exactly the requested level.
    firstSearchResultsNumber = static_cast<std::int32_t>(resourcesOnMap.size());
    const UISearchMapElement* shown = currentResourceType.Get();
    const Kind shownKind = shown != nullptr ? shown->type : selectedResourceType;
    const std::int32_t top = map_search::GetMaxValueForMapRes(shownKind);
    // Below the top level a resource search is replaced by a widened one, starting from the map
    // centre stored in OnEnable. Monsters and forts keep to the exact level, and at the top level
    // there is nothing left to widen.
    if (selectedResourceType != Kind::Monster && selectedResourceType != Kind::Fort &&
        lastSearchedLevel < top)
        resourcesOnMap =
            map_search::WidenedSearch(cache, lastSearchedType, lastSearchedLevel, top, kingdom, _mapCenter);
    currentResultIndex = 0;
    // Drops far monsters only at levels the server may be asked for, as RequestMonsterNearBase
    // refuses those above the same limit. With a limit of 5, a distant level 6 monster therefore
    // stays in the list. If the filter empties the list, TryShowResult can go on to the request.
    if (SearchProductAsksServer() && !resourcesOnMap.empty() && lastSearchedType == Kind::Monster &&
        SearchLimits().Level >= lastSearchedLevel) {
        const auto distance = static_cast<float>(SearchLimits().Distance);
        std::erase_if(resourcesOnMap, [distance](const auto& r) { return r->DistanceToPlayer() > distance; });
    }
    TryShowResult(alreadyRequestedMonster);
}

void UISearchMapPopup::TryShowResult(bool alreadyRequestedMonster) {
    SearchMapMetric("tapSearchMapResources", {{"searchType", static_cast<std::int32_t>(lastSearchedType)},
                                              {"searchLevel", lastSearchedLevel},
                                              {"searchResults", firstSearchResultsNumber}});
    // Repeated at each showing, because a tile may have been occupied since the last tap and
    // because a widened list has replaced the one filtered earlier.
    map_search::RemoveOccupiedTiles(resourcesOnMap);
    if (!resourcesOnMap.empty()) {
        // Wraps after the removal, so the index fits the list as it is now: with three results
        // index 3 returns to 0. The check for an empty list must come first, as a modulo by zero
        // is undefined.
        currentResultIndex %= resourcesOnMap.size();
        const GridVector at = resourcesOnMap[currentResultIndex]->GridPosition;
        Ports::Get<HudMapPort>().CenterGridPosition(at.x, at.y);
        if (map_search::CastleLevel() <= 10)
            if (UIManager* ui = UIManager::Instance()) ui->AddGuideArrowOnMapCenter();
        return;
    }
    // Reached with no result left. The flag limits a search to one request, which prevents a loop
    // when the new monster does not show up in the cache.
    if (SearchProductAsksServer() && lastSearchedType == Kind::Monster && !alreadyRequestedMonster) {
        RequestMonsterNearBase(lastSearchedLevel);
        return;
    }
    ShowNotification();
}

void UISearchMapPopup::RequestMonsterNearBase(std::int32_t level) {
    // In a super kingdom or above the configured level no request is sent, and the player gets the
    // notification at once.
    if (map_search::InSuperKingdom() || SearchLimits().Level < level) return ShowNotification();
    Weak<UISearchMapPopup> self(this);
    // The returned coordinates are not used: on success the cache is searched again and the
    // monster is found like any other result. The request runs as the bar's own routine, so
    // closing the bar stops it.
    StartRoutine(map_search::GetMonsterIEnum(level, [self](bool success, std::optional<Coordinates>) {
        UISearchMapPopup* bar = self.Get();
        if (bar == nullptr) return;
        // The new monster reaches the map cache through the map's pushes meanwhile.
        if (success) {
            // The first argument blocks a second request, the second gives the cache time to
            // receive the monster.
            bar->StartRoutine(bar->SearchMapCoroutine(true, true));
        } else {
            bar->ShowNotification();
        }
    }));
}

void UISearchMapPopup::ShowNotification() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Notice"), texts::Term(map_search::NoResultsTerm(selectedResourceType)),
                     "error_icon");
}

// ---- UISearchMapButton

void UISearchMapButton::Awake() {
    Weak<UISearchMapButton> self(this);
    if (Button* button = Object().GetComponent<Button>())
        button->onClick.AddListener([self] {
            if (UISearchMapButton* b = self.Get()) b->OnTap();
        });
    // The two signals do the actual swap, and the code that changes state invokes them. The bottom
    // area is switched even when the bar is gone, so the menu does not depend on the bar to come
    // back.
    showSearchMapPopup
        .Subscribe([self] {
            if (MainUIView* hud = MainUIView::Find()) hud->ToggleBottomArea(false);
            UISearchMapButton* b = self.Get();
            if (UISearchMapPopup* bar = b != nullptr ? b->popup.Get() : nullptr) {
                // Show comes before OnOpen, so OnEnable has taken the map centre before the
                // routine that opens the slider popup starts.
                bar->Show();
                bar->OnOpen();
            }
        })
        .AddTo(*this);
    showBottomBarPopup
        .Subscribe([self] {
            if (MainUIView* hud = MainUIView::Find()) hud->ToggleBottomArea(true);
            UISearchMapButton* b = self.Get();
            if (UISearchMapPopup* bar = b != nullptr ? b->popup.Get() : nullptr) bar->Hide();
        })
        .AddTo(*this);
}

void UISearchMapButton::Start() {
    Weak<UISearchMapButton> self(this);
    // Leaving the map with the bar open closes it, so the city gets its bottom area back.
    if (MainUIView* hud = MainUIView::Find()) {
        hud->InCityViewRx()
            .Subscribe([self](const bool& inCity) {
                UISearchMapButton* b = self.Get();
                // Acts only when the city is entered with the search open; otherwise the bottom
                // area is already in place.
                if (b == nullptr || !inCity || b->state != State::SearchMap_Visible) return;
                // Sets the state and fires the signal directly, without the delay that OnTap would
                // add.
                b->state = State::BottomBar_Visible;
                b->showBottomBarPopup.Invoke();
            })
            .AddTo(*this);
    }
    loginSubscription_ = GameManager::Lifecycle.InitData.Subscribe([self](const JsonNode&) {
        UISearchMapButton* b = self.Get();
        if (b == nullptr) return;
        try {
            // With the search open, OnTap first switches back to the bottom menu and then the
            // button hides; with the search closed, hiding is enough.
            if (b->state == State::SearchMap_Visible) {
                b->OnTap();
                b->Hide();
            } else if (b->isVisible) {
                b->Hide();
            }
        } catch (const std::exception& error) {
            log::Error("[map] closing the map search at a login: {}", error.what());
        }
    });
}

void UISearchMapButton::OnEnable() {
    zolt::ShowHideComponent::OnEnable();
    if (RectTransform* rect = Object().GetComponent<RectTransform>()) {
        // Resets the scale before the punch, since a tween cut short by an earlier deactivation
        // may have left it off its normal size.
        rect->localScale = Vector3::One();
        if (CanvasGroup* group = Object().GetComponent<CanvasGroup>()) {
            group->alpha = 0;
            Fade(*group, 1, 0.3f);
            PunchScale(*rect, {1.2f, 1.2f, 1.2f}, 0.5f, 2, 0.5f);
        }
    }
    isVisible = true;
    VisibleButton.SetValue(true);
}

void UISearchMapButton::Show() {
    const auto& user = Game::Instance().m_User;
    // The button stays hidden on this battlefield. Without a user there is nothing to check and it
    // is shown.
    if (user != nullptr && user->IsInAvABattlefield()) return;
    zolt::ShowHideComponent::Show();
    isVisible = true;
    VisibleButton.SetValue(true);
}

void UISearchMapButton::Hide() {
    zolt::ShowHideComponent::Hide();
    // The flags change at once, while the object is deactivated 0.1 seconds later through a weak
    // reference that tolerates its destruction.
    isVisible = false;
    VisibleButton.SetValue(false);
    Weak<SceneObject> object(&Object());
    After(0.1, [object] {
        if (SceneObject* o = object.Get()) o->SetActive(false);
    }).AddTo(*this);
}

void UISearchMapButton::OpenSearch() {
    SearchMapMetric("mapQuickSearchButton");
    // The state is set before the signal, so listeners already see the search as open.
    state = State::SearchMap_Visible;
    showSearchMapPopup.Invoke();
}

void UISearchMapButton::OnTap() {
    if (state == State::BottomBar_Visible) {
        Weak<UISearchMapButton> self(this);
        // Opening is put off through a zero delay, and the state stays BottomBar_Visible until
        // OpenSearch runs.
        After(0, [self] {
            if (UISearchMapButton* b = self.Get()) b->OpenSearch();
        }).AddTo(*this);
        return;
    }
    // For closing, the state changes at once and the signal follows after 0.1 seconds. Entering
    // the city in between therefore does not close the bar a second time.
    state = State::BottomBar_Visible;
    Weak<UISearchMapButton> self(this);
    After(0.1, [self] {
        if (UISearchMapButton* b = self.Get()) b->showBottomBarPopup.Invoke();
    }).AddTo(*this);
}

void UISearchMapButton::ShowSearchMap() {
    Weak<UISearchMapButton> self(this);
    // Lets other code ask for the search before the button is ready: it opens when VisibleButton
    // reports while the object is active and the bottom menu is showing. The reported value itself
    // is not used.
    visibleSubscription_ = VisibleButton.Subscribe([self](const bool&) {
        UISearchMapButton* b = self.Get();
        if (b != nullptr && b->Object().ActiveInHierarchy() && b->state == State::BottomBar_Visible)
            b->OpenSearch();
    });
}

// ---- building the bar

namespace map_search_ui {
namespace {

// One entry of the bar. The description is a term key, which the slider popup translates when it
// is shown.
struct SearchElementDefinition {
    Kind kind;
    const char* name;
    const char* icon;
    const char* description;
};

// Listed from left to right as the bar shows them. The first entry uses the kind that IShowSlider
// sends to the coordinates button.
constexpr SearchElementDefinition kSearchElements[] = {
    {Kind::Arena, "Coordinates", "search_coordinates_icon", "SearchMapCoordinatesDescription"},
    {Kind::Food, "Food", "search_food_icon", "SearchMapFoodDescription"},
    {Kind::Wood, "Wood", "search_wood_icon", "SearchMapWoodDescription"},
    {Kind::Stone, "Stone", "search_stone_icon", "SearchMapStoneDescription"},
    {Kind::Iron, "Iron", "search_iron_icon", "SearchMapIronDescription"},
    {Kind::Silver, "Silver", "search_silver_icon", "SearchMapSilverDescription"},
    {Kind::Monster, "Monster", "search_monster_icon", "SearchMapMonsterDescription"},
    {Kind::Fort, "Fort", "search_fort_icon", "SearchMapFortDescription"},
};

UISearchMapSliderPopup* BuildSliderPopup(SceneObject& layer, ScrollRect& list) {
    using namespace views;
    // Above the bar, clear of the HUD's switch button (lower left) and of its column of buttons.
    SceneObject* root = MakeRect("Search Map Slider", &layer, {860, 150});
    // Built inactive: its components wake once their fields are set.
    root->SetActive(false);
    if (auto* rect = root->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0};
        rect->anchoredPosition = {97.5f, 270};
    }
    root->AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.13f, 1};
    auto* popup = root->AddComponent<UISearchMapSliderPopup>();
    popup->scrollRect = Weak<ScrollRect>(&list);
    SceneObject* resource = MakeRect("Search Resource", root, {860, 150});
    popup->_searchResource = Weak<SceneObject>(resource);
    popup->searchElementDescription = Weak<Text>(Label("Description", resource, {820, 40}, {0, 45}, 26));
    popup->sliderValueTxt = Weak<Text>(Label("Level", resource, {170, 44}, {-330, -25}, 28));
    Slider* slider = MakeSlider("Slider", resource, {360, 36}, {-50, -25});
    // A starting range only; ShowResourceSearch sets a new one each time the popup opens for a
    // resource, monster or fort.
    slider->minValue = 1;
    slider->maxValue = 6;
    // Whole steps mean that the cast to an integer in OnSliderValueChanged loses nothing.
    slider->wholeNumbers = true;
    slider->SetValueWithoutNotify(1);
    popup->slider = Weak<Slider>(slider);
    popup->searchButton =
        Weak<Button>(MakeButton("Search", resource, {210, 80}, {310, -25}, TermKey{"Search"}, 30));
    SceneObject* onMap = MakeRect("Search On Map", root, {860, 150});
    popup->_searchOnMap = Weak<SceneObject>(onMap);
    popup->goToCoordinatesButton = Weak<Button>(
        MakeButton("Go To Coordinates", onMap, {520, 100}, {0, 0}, TermKey{"GoToCoordinates"}, 30));
    onMap->SetActive(false);
    // Made a child of the popup and not of either section, so it is there in both modes.
    Image* arrow = Picture("Arrow", root, {40, 20}, {0, -85}, "search_arrow");
    arrow->color = Color{0.1f, 0.1f, 0.13f, 1};
    popup->arrowRect = Weak<RectTransform>(arrow->Object().GetComponent<RectTransform>());
    return popup;
}

}  // namespace

UISearchMapButton* Attach() {
    SceneObject* button = hud_map_tools::SearchMapButton();
    SceneObject* layer = hud_map_tools::MapLayer();
    // Returns null until the HUD has both objects, so a caller can try again later. A repeated
    // call returns the component made the first time and builds no second bar.
    if (button == nullptr || layer == nullptr) return nullptr;
    if (auto* existing = button->GetComponent<UISearchMapButton>()) return existing;
    return Build(*layer, *button);
}

UISearchMapButton* Build(SceneObject& layer, SceneObject& button) {
    using namespace views;
    // Along the bottom, right of the HUD's switch button.
    SceneObject* bar = MakeRect("Search Map Popup", &layer, {875, 140});
    // Built inactive: its components wake once their fields are set.
    bar->SetActive(false);
    if (auto* rect = bar->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0};
        rect->anchoredPosition = {97.5f, 80};
    }
    // Opaque: it stands in the bottom menu's place, and nothing beneath may show through it.
    bar->AddComponent<Image>()->color = Color{0.08f, 0.08f, 0.1f, 1};
    ScrollRect* list = nullptr;
    {
        SceneObject* frame = MakeRect("Elements", bar, {875, 140});
        frame->AddComponent<RectMask2D>();
        frame->AddComponent<Image>()->color = Color{0, 0, 0, 0.01f};
        list = frame->AddComponent<ScrollRect>();
        list->vertical = false;
        SceneObject* content = MakeRect("Content", frame, {875, 140});
        list->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    }
    // The popup goes into the layer and not into the bar, whose frame would cut it off at its
    // mask. It needs the list to notice scrolling.
    UISearchMapSliderPopup* slider = BuildSliderPopup(layer, *list);
    auto* popup = bar->AddComponent<UISearchMapPopup>();
    popup->slider = Weak<UISearchMapSliderPopup>(slider);
    popup->elementList = Weak<ScrollRect>(list);
    popup->_scrollRectEnsureVisible =
        Weak<ScrollRectEnsureVisible>(list->Object().AddComponent<ScrollRectEnsureVisible>());
    // Eight icons at steps of 108 run from -378 to 378. The last one ends at 428, inside the half
    // width of 437.5, so a ninth would need a wider content.
    float x = -378;
    for (const SearchElementDefinition& entry : kSearchElements) {
        SceneObject* object = MakeRect(entry.name, &list->content->Object(), {100, 100}, {x, 0});
        Image* icon = object->AddComponent<Image>();
        icon->spriteName = entry.icon;
        icon->color = Color{0.32f, 0.36f, 0.42f, 1};
        auto* b = object->AddComponent<Button>();
        b->targetGraphic = Weak<Graphic>(icon);
        auto* element = object->AddComponent<UISearchMapElement>();
        element->type = entry.kind;
        element->descriptionLocalizeKey = entry.description;
        element->_button = Weak<Button>(b);
        element->_scrollList = Weak<ScrollRect>(list);
        popup->elements.emplace_back(element);
        x += 108;
    }
    auto* search = button.AddComponent<UISearchMapButton>();
    // May be set after the component is added, because the signal handlers read this field when
    // they fire and not in Awake.
    search->popup = Weak<UISearchMapPopup>(popup);
    if (UIManager* ui = UIManager::Instance()) ui->quickSearchOnMapPopup = Weak<SceneObject>(bar);
    return search;
}

}  // namespace map_search_ui
}  // namespace bluegray
