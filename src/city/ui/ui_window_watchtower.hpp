// The watchtower's content view of the building details window ("Content View - Watchtower"): the
// marches coming at the player (UIIncomingMarchListing rows) and the enemy rallies being prepared
// against the player or a wonder that the player reinforces (UIIncomingRallyPrepListing rows), or
// a line that nothing is coming.
//
// Points of attention:
// - The list follows the incoming-march, rally and reinforcement events while the view is
//   enabled. Set() builds every row afresh; Refresh() gives the same rows but re-draws only the
//   rows whose entry changed, adds and removes the rest (the events use it: an attack on a busy
//   kingdom sends several events a second).
// - A rally is listed until it starts, measured on the server-corrected clock.
// - Names (the player's, a target's and its alliance's) are the players' own text: escaped before
//   they are joined with the rich-text title.
// - The data comes through CityWatchtowerPort; without the marches subsystem nothing is listed.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "city/ports/city_watchtower_port.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;

// What one watchtower row shows.
struct WatchtowerRowView {
    std::string Title;
    std::string Date;
    std::string Icon;
    bool IsMarchCollision = false;  // the march heads for a tile the player holds away from the city

    bool operator==(const WatchtowerRowView&) const = default;
};

// The player's side of the titles: their name, their city's position and display position.
struct WatchtowerContext {
    std::string PlayerName;
    GridVector CityPosition;         // User.X, User.Y
    GridVector CityDisplayPosition;  // User.DisplayCoordinates
    Clock::TimePoint Now = kMinDateTime;

    static WatchtowerContext Current();
};

namespace watchtower {

// The icon of a march type; empty for a type outside the table.
std::string MarchIcon(March::Type type);
WatchtowerRowView DescribeMarch(const WatchtowerMarch& march, const WatchtowerContext& context);
WatchtowerRowView DescribeRally(const WatchtowerRally& rally);
// The rallies listed: not started yet, and aimed at the player's city or at a wonder where the
// player's reinforcements stand; in their given order.
std::vector<WatchtowerRally> RalliesToShow(const std::vector<WatchtowerRally>& rallies,
                                           const WatchtowerContext& context);

}  // namespace watchtower

class UIIncomingMarchListing : public Component, public ICopyRetargetable {
  public:
    Weak<Image> _icon;
    Weak<Text> _title;
    Weak<Text> _date;
    Weak<Button> _button;
    bool _isMarchCollision = false;
    WatchtowerMarch _incomingMarch;

    void Set(const WatchtowerMarch& incomingMarch);
    // The row's look for its march (Set works it out from the current context).
    void Show(const WatchtowerMarch& incomingMarch, const WatchtowerRowView& view);
    const WatchtowerRowView& Shown() const { return shown_; }
    void GoToMarch();
    void OpenIncomingMarchesDetails();

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    WatchtowerRowView shown_;
};

class UIIncomingRallyPrepListing : public Component, public ICopyRetargetable {
  public:
    Weak<Image> _icon;
    Weak<Text> _title;
    Weak<Text> _date;
    Weak<Button> _button;
    WatchtowerRally _rally;

    void SetRallyPreparation(const WatchtowerRally& rally);
    void Show(const WatchtowerRally& rally, const WatchtowerRowView& view);
    const WatchtowerRowView& Shown() const { return shown_; }
    void OpenIncomingMarchesDetails();

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    WatchtowerRowView shown_;
};

class UIWindowWatchtower : public BaseScreen {
  public:
    static constexpr const char* kScreenName = city_screens::Watchtower;

    Weak<SceneObject> _scrollerContainer;
    Weak<UIIncomingMarchListing> _prefab;
    Weak<UIIncomingRallyPrepListing> _rallyPrepPrefab;
    Weak<Text> _noIncomingMarches;

    // Every row destroyed and made again from the current marches and rallies.
    void Set();
    // The same rows as Set, re-drawing only those whose entry or look changed.
    void Refresh();
    // The same two from given lists (the port's, in the running game).
    void Set(const std::vector<WatchtowerMarch>& marches, const std::vector<WatchtowerRally>& rallies,
             const WatchtowerContext& context);
    void Refresh(const std::vector<WatchtowerMarch>& marches, const std::vector<WatchtowerRally>& rallies,
                 const WatchtowerContext& context);
    UIIncomingMarchListing* AddIncomingMarch(const WatchtowerMarch& incomingMarch);
    UIIncomingRallyPrepListing* AddRallyPreparation(const WatchtowerRally& rally);

    // The rows in their order (tests and the benchmark).
    std::vector<UIIncomingMarchListing*> MarchRows() const;
    std::vector<UIIncomingRallyPrepListing*> RallyRows() const;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowEmpty(bool empty);
    template <typename Row>
    Row* AddRow(const Weak<Row>& prefab);
    std::vector<Weak<UIIncomingMarchListing>> marchRows_;
    std::vector<Weak<UIIncomingRallyPrepListing>> rallyRows_;
    Subscription incoming_, rallies_, reinforcements_;
};

}  // namespace bluegray
