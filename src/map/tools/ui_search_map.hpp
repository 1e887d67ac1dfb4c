// The map search on the map HUD: the "Search Map" button opens a bar of searchable kinds (resource
// tiles of each resource, monsters, forts, and a coordinates element); choosing one opens a slider
// popup above it for the level (or, for coordinates, the go-to window's button); its search button
// centres the map on the nearest match among the cached map objects, and each further press with
// the same kind and level steps to the next one, wrapping after the last. Without a monster of the
// level nearby the server is asked to place one ("map.mapHandler.getMonster", waited for 6 s) and
// the search runs again.
//
// Points of attention:
// - Opening the bar resets the last search; closing it abandons a running one. A new login closes
//   the bar and hides the button.
// - A monster level above the last killed level + 1 is refused before searching.
// - In the super kingdom the resource slider runs from 7 to 9 and no monster is requested.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map/tools/map_search.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/widgets/slider_helpers.hpp"

namespace bluegray {

class Button;
class RectTransform;
class ScrollRect;
class ScrollRectEnsureVisible;
class Slider;
class Text;
class UISearchMapPopup;

class UISearchMapElement final : public Component {
  public:
    map_search::Kind type = map_search::Kind::Empty;
    std::string descriptionLocalizeKey;
    Event<UISearchMapElement*> OnClick;
    float autoScrollAnimTime = 0.1f;
    Weak<Button> _button;
    Weak<ScrollRect> _scrollList;

    void OnClickElement();

  protected:
    void Awake() override;
};

class UISearchMapSliderPopup final : public zolt::ShowHideComponent {
  public:
    static constexpr float minXScrollToHide = 0.05f;
    static constexpr float arrowMaxXOffset = 180;

    Weak<SceneObject> _searchResource;
    Weak<SceneObject> _searchOnMap;
    Weak<Slider> slider;
    Weak<Text> sliderValueTxt;
    Weak<Text> searchElementDescription;
    Weak<ScrollRect> scrollRect;
    Weak<RectTransform> arrowRect;
    Weak<Button> searchButton;
    Weak<Button> goToCoordinatesButton;
    float lastScrollX = 0;
    std::int32_t CurrentLevel = 0;
    bool isMapGuideActive = false;
    bool firstOpenOnMonsters = true;

    void Hide() override;
    void OnSliderValueChanged(float value);
    void OnElementsScroll(Vector2 position);
    void ShowSearchOnMap(Vector3 position);
    void ShowResourceSearch(std::int32_t maxValue, Vector3 position, map_search::Kind kind,
                            const std::string& descriptionTextID);
    void SetSlider();
    void SetPopupPosition(Vector3 position);

  protected:
    void Start() override;
    void OnEnable() override;
};

class UISearchMapPopup final : public zolt::ShowHideComponent {
  public:
    Weak<UISearchMapSliderPopup> slider;
    std::vector<Weak<UISearchMapElement>> elements;
    Weak<ScrollRect> elementList;
    // Centres the element list on the element a quest guide chose.
    Weak<ScrollRectEnsureVisible> _scrollRectEnsureVisible;
    map_search::Kind selectedResourceType = map_search::Kind::Arena;
    map_search::Kind lastSearchedType = map_search::Kind::Empty;
    std::int32_t lastSearchedLevel = -1;
    std::int32_t firstSearchResultsNumber = -1;
    map_search::Results resourcesOnMap;
    std::size_t currentResultIndex = 0;
    Weak<UISearchMapElement> currentResourceType;
    GridVector _mapCenter;

    // Where the matches come from: the map cache (tests give their own).
    std::function<map_search::Results()> cacheSource;

    void Hide() override;
    void OnOpen();
    void ShowSlider(UISearchMapElement* element);
    void ForceShowSlider(UISearchMapElement* element, bool force);
    void OnClickedSearch();
    void ShowNotification();
    void CancelSearch();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    UISearchMapElement* ElementOf(map_search::Kind kind) const;
    Routine IShowSlider(Weak<UISearchMapElement> element);
    Routine SearchMapCoroutine(bool alreadyRequestedMonster, bool waitForMonsterSpawn);
    void TryShowResult(bool alreadyRequestedMonster);
    void RequestMonsterNearBase(std::int32_t level);
};

class UISearchMapButton final : public zolt::ShowHideComponent {
  public:
    enum class State : int { BottomBar_Visible = 0, SearchMap_Visible = 1 };

    Event<> showSearchMapPopup;
    Event<> showBottomBarPopup;
    bool isVisible = false;
    ReactiveProperty<bool> VisibleButton{false};
    State state = State::BottomBar_Visible;
    Weak<UISearchMapPopup> popup;

    void Show() override;
    void Hide() override;
    void OnTap();
    void ShowSearchMap();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

  private:
    void OpenSearch();
    Subscription loginSubscription_;
    Subscription visibleSubscription_;
};

namespace map_search_ui {

// Builds the bar and its slider popup on the map HUD and wires the HUD's search button to them;
// nothing before the map HUD exists or when it has them already.
UISearchMapButton* Attach();
// The same on a given layer and button object.
UISearchMapButton* Build(SceneObject& layer, SceneObject& button);

}  // namespace map_search_ui
}  // namespace bluegray
