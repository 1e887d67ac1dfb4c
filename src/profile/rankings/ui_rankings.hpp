// The rankings screens: a category button that shows one board's leader or the viewed player's rank
// (UIRankingsTypeButton), the scroll list of one board with the viewer's rank in its header
// (UIRankingsList and its rows), "Modal - Rankings" with its players and alliances tabs, four
// categories and the board view, "Modal - Rankings List" (one players' board) and the player-ranks
// section of the profile tab (UITabContentRankings).
//
// Points of attention:
// - Every enabled category button hears every leaders announcement (OnUpdateRankingsLeaders): the
//   scope and whether it is a player's ranks travel with it, and a button renders only the kind it
//   shows, so that the profile's rank tiles under "Modal - Rankings" keep the player's ranks.
// - Switching tabs re-announces the stored leaders for the new scope without a new request; closing
//   the modal returns it to the players tab and the leaders view.
// - "Modal - Rankings List" asks for its board itself once it listens, so a fast reply is never
//   missed while the screen loads; its section's buttons therefore send nothing of their own.
// - A board view that is switched off forgets its rows; a new board starts with the not-ranked
//   header until its rows arrive.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "profile/rankings/rankings_data.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;

namespace rankings {

class UIRankingsTypeButton : public Component {
  public:
    Weak<Text> _description;
    Weak<Button> _button;
    RankingsFilterType _rankingsFilterType = RankingsFilterType::ByPower;
    std::string _requestName;
    // The button's own tap action asks for its board (off where the screen it opens asks itself).
    bool _requestsBoard = true;
    // Whether the button shows a player's rank (the profile's section) rather than a board's leader.
    bool _showsPlayerRank = false;

    void SetButtonAction(std::function<void(RankingsFilterType)> action);
    void Set(const JsonNode& node, RankingsScopeType rankingsTab, bool isPlayerProfile);

    static UIRankingsTypeButton* Build(SceneObject& parent, const std::string& name,
                                       RankingsFilterType filter, Vector2 size, Vector2 at);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<Subscription> _announcements;
};

class UIRankingRow : public RecyclingCellView {
  public:
    Weak<Text> _rank, _name, _value;
    Weak<Image> _background, _flag;
    Weak<SceneObject> _mine;
    Weak<Button> _button;
    std::shared_ptr<AllianceMember> _row;

    void Set(std::shared_ptr<AllianceMember> row);
    // An alliance row opens the alliance's profile, a player row the quick profile.
    void Open() const;

    static RecyclingCellView* Build(SceneObject& parent);

  protected:
    void Awake() override;
};

class UIRankingsList : public Component, public IRecyclingListSource {
  public:
    static constexpr float kRowHeight = 80;

    Weak<RecyclingList> _scroller;
    Weak<Text> _playerRank;
    Rows _data;

    void Set(RankingsScopeType rankingsScopeType, const Rows& rows);
    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    // The header and the list, `height` tall, under `parent` at `at`.
    static UIRankingsList* Build(SceneObject& parent, Vector2 at, float height);

  protected:
    void Awake() override;
    void OnDisable() override;
};

class UIModalRankings : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Rankings";

    Weak<Text> _title;
    Weak<UIRankingsList> _rankingsList;
    Weak<ToggleGroup> _tabsGroup;
    Weak<Toggle> _playerTab, _allianceTab;
    std::vector<Weak<UIRankingsTypeButton>> _buttons;
    Weak<Button> _backButton, _closeButton;
    std::map<Toggle*, RankingsScopeType> _tabs;
    RankingsScopeType _selectedScopeType = kPlayers;
    std::optional<JsonNode> _rankingsNode;
    bool _isStandalone = false;

    void SetAsStandalone() { _isStandalone = true; }
    void RefreshLeaders(const JsonNode& node);
    void RefreshLeaders();
    void SetTabs();
    void OnSelectTab();
    void ShowUsersList(RankingsFilterType filter);
    void HideUsersList();
    void RefreshUsersList(const Rows& rows);

    // Loads and shows the modal over the current screen, standalone.
    static void Open();
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<Subscription> _details, _leaders;
};

class UIModalRankingsList : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Rankings List";

    Weak<Text> _title;
    Weak<UIRankingsList> _rankingsList;
    Weak<Button> _closeButton;
    RankingsScopeType _rankingsScopeType = kPlayers;

    // Stores the scope, sets the title and asks for the board.
    void Set(RankingsScopeType type, RankingsFilterType filterType);
    void RefreshUsersList(const Rows& rows);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    std::optional<Subscription> _details;
};

// The profile tab's player-ranks section: the shown player's rank on the four players' boards; a
// tap opens that board in "Modal - Rankings List".
class UITabContentRankings : public Component {
  public:
    std::vector<Weak<UIRankingsTypeButton>> _buttons;

    void RefreshLeaders(const JsonNode& node);
    void ShowUsersList(RankingsFilterType filter);

    static UITabContentRankings* Build(SceneObject& parent, Vector2 at);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<Subscription> _leaders;
};

// ScreenManager::OpenModalRankingsList.
void OpenModalRankingsList(RankingsScopeType scope, RankingsFilterType filter);

}  // namespace rankings
}  // namespace bluegray
