/*
 * Fills the rows of an event's lists: places in a ranking, prizes for a place or referral level,
 * and points per action. A row's Set writes the labels and pictures that Build created inactive,
 * so the caller fills a row and then activates it. Rows can be filled again: reward rows destroy
 * their old cells first, and ranking rows keep one press action that reads the member stored last.
 * Highlighting of the player's own row compares against the user held by Game, who may be absent.
 * Presses and prize cells go out through ports, so these must be registered before they are used.
 */
#include "events/ui/ui_event_ranking_rows.hpp"

#include <cmath>
#include <utility>

#include "core/ports/profile_port.hpp"
#include "events/special_event_handler.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/event_rankings_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// The search resumes after the inserted value, so a value that itself contains the key is not
// replaced again and the loop ends. A text without the key comes back unchanged.
std::string RankingReplaced(std::string text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// Both parts are escaped so that markup inside a name shows as plain characters; only the brackets
// around the acronym are added raw. "ABC" and "Rook" give "<ABC> Rook", and an empty acronym gives
// "Rook" alone.
std::string RankingTagged(const std::string& acronym, const std::string& name) {
    const std::string escaped = Utils::EscapeRichText(name);
    return acronym.empty() ? escaped : "<" + Utils::EscapeRichText(acronym) + "> " + escaped;
}

// Gives 0 while there is no user.
std::uint64_t RankingUserId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

}  // namespace

// ---- ranking rows

float UIEventRankingListing::RankAlpha(std::uint64_t rank) {
    // Odd ranks get 0.3 and even ones 0.6, so neighbouring places alternate. An unranked 0 counts
    // as even.
    return rank % 2 == 1 ? 0.3f : 0.6f;
}

void UIEventRankingListing::Awake() {
    views::Show(_backgroundMyPlayer, false);
}

void UIEventRankingListing::Tint(std::uint64_t rank) {
    // Only the alpha changes; the colour set in Build stays.
    if (Image* background = _background.Get()) background->color.a = RankAlpha(rank);
}

void UIEventRankingListing::ShowFlag(const std::string& countryCode) {
    Image* flag = _flag.Get();
    if (flag == nullptr) return;
    // The code itself is the sprite's name, so an empty one hides the flag instead of asking for a
    // nameless sprite. The flag is switched both ways because a refilled row may have hidden it
    // before.
    flag->Object().SetActive(!countryCode.empty());
    if (!countryCode.empty()) flag->spriteName = countryCode;
}

void UIEventRankingListing::Set(const std::string& headerText) {
    // Writes the name label alone; rank, points, flag and highlight keep what they showed.
    views::SetText(_name, Utils::EscapeRichText(headerText));
}

// Shows an alliance's place. It stores nothing for the row's press, which works only from the
// member kept by the AllianceMember overload.
void UIEventRankingListing::Set(const Alliance& alliance, bool isHighlighted) {
    views::SetText(
        _name, "<" + Utils::EscapeRichText(alliance.Acronym) + "> " + Utils::EscapeRichText(alliance.Name));
    views::SetText(_rank, std::to_string(alliance.Rank));
    ShowFlag(alliance.CountryCode);
    Tint(alliance.Rank);
    const auto& user = Game::Instance().m_User;
    // Needs all three: the caller's wish, a present user, and that user's alliance being this one.
    // The user is tested before it is read.
    views::Show(_backgroundMyPlayer, isHighlighted && user && alliance.ID == user->AllianceId);
    views::SetText(_points, Utils::FormatNumber(alliance.Value));
}

// The highlight argument is ignored because the kingdom's own IsMyKingdom decides. The flag is
// hidden explicitly, since a refilled row could still show one.
void UIEventRankingListing::Set(const KingdomDataModel& kingdom, bool /*isHighlighted*/) {
    views::SetText(_name, Utils::EscapeRichText(kingdom.Name));
    views::SetText(_rank, std::to_string(kingdom.Rank));
    views::Show(_flag, false);
    Tint(kingdom.Rank);
    views::Show(_backgroundMyPlayer, kingdom.IsMyKingdom);
    views::SetText(_points, Utils::FormatNumber(kingdom.Points));
}

void UIEventRankingListing::Set(const AllianceMember& allianceMember, bool isHighlighted) {
    Set(allianceMember, isHighlighted, false);
}

void UIEventRankingListing::Set(const AllianceMember& allianceMember, bool isHighlighted,
                                bool forceHighlight) {
    // Kept in the row because the button's action reads it at press time, long after this call has
    // returned. _hasMember is what lets that action run.
    _allianceMember = allianceMember;
    _hasMember = true;
    views::SetText(_rank, std::to_string(allianceMember.Rank));
    ShowFlag(allianceMember.CountryCode);
    Tint(allianceMember.Rank);
    const bool mine = isHighlighted && allianceMember.UserId == RankingUserId();
    // forceHighlight lights the row whoever the member is, even when isHighlighted is false.
    views::Show(_backgroundMyPlayer, mine || forceHighlight);
    views::SetText(_name, RankingTagged(allianceMember.AllianceAcronym, allianceMember.Name));
    views::SetText(_points, Utils::FormatNumber(allianceMember.Value));
}

void UIEventRankingListing::SetPlayerRanking(const AllianceMember& allianceMember, bool isAvA,
                                             bool forceHighlight) {
    // Has to come first: it writes Value into the points label, which the alliance-versus-alliance
    // case then overwrites with Points.
    Set(allianceMember, true, forceHighlight);
    if (isAvA)
        views::SetText(_points, Utils::FormatNumber(static_cast<std::uint64_t>(allianceMember.Points)));
}

// Fills the player's own row, which is shown even without a place in the ranking: a null member
// gives rank "-" and points "0", and a member with rank 0 also gets "-". Name and flag come from
// the user, not from the member, so they appear in both cases.
void UIEventRankingListing::SetMyUserHeader(const AllianceMember* allianceMember) {
    views::SetText(_rank, allianceMember == nullptr || allianceMember->Rank == 0
                              ? std::string("-")
                              : Utils::FormatNumber(static_cast<std::int64_t>(allianceMember->Rank)));
    views::SetText(_points,
                   allianceMember == nullptr ? std::string("0") : Utils::FormatNumber(allianceMember->Value));
    const auto& user = Game::Instance().m_User;
    if (user && !user->CountryCode.empty()) ShowFlag(user->CountryCode);
    if (user) views::SetText(_name, RankingTagged(user->AllianceAcronym, user->Name));
    views::Show(_backgroundMyPlayer, true);
}

void UIEventRankingListing::ToggleRewardButton(bool show, const std::string& kvkScope) {
    Button* button = _claimRewardsButton.Get();
    if (button == nullptr) return;
    button->Object().SetActive(show);
    // Clears every listener on the claim button before adding the new one; otherwise a row filled
    // twice would claim twice on one press, the first time with the older scope.
    button->onClick.RemoveAllListeners();
    button->Object().SetName(kvkScope);
    // Held weakly so that the listener, which belongs to the button, does not keep a plain pointer
    // to the object. The scope is captured by value for the same reason: the caller's string may
    // be gone by the press.
    Weak<SceneObject> object(&button->Object());
    button->onClick.AddListener([kvkScope, object] {
        Ports::Get<EventRankingsPort>().ClaimEventLeaderBoard(kvkScope, object.Get());
    });
}

void UIEventRankingListing::SetButtonAction() {
    Button* button = _actionButton.Get();
    if (button == nullptr) return;
    // Comes before the early return, so a refilled row whose button was disabled becomes pressable
    // again.
    button->SetEnabled(true);
    if (_actionBound) return;  // a recycled row keeps the one action it has
    _actionBound = true;
    Weak<UIEventRankingListing> self(this);
    button->onClick.AddListener([self] {
        UIEventRankingListing* row = self.Get();
        if (row == nullptr || !row->_hasMember) return;
        // Read at press time rather than captured, which is why one listener is enough: after
        // another Set it opens the profile of the member now shown.
        const AllianceMember& member = row->_allianceMember;
        // Ranking data of either kind arrives as an AllianceMember; this flag tells whether the
        // press opens an alliance or a player.
        if (member.IsAllianceData) {
            Ports::Get<AlliancePort>().OpenAllianceProfile(member.AllianceId, false);
        } else {
            // A player's row opens the quick profile made of the row's values.
            Ports::Get<ProfilePort>().OpenModalPlayerProfile(PlayerProfile(
                static_cast<User::FrameType>(member.FrameId), static_cast<User::AvatarType>(member.AvatarId),
                member.AllianceAcronym, member.Name, member.UserId, static_cast<PlayerSide>(member.Side),
                member.AllianceStatus, member.AllianceId, member.AllianceName));
        }
    });
}

UIEventRankingListing* UIEventRankingListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Ranking", &parent, {1000, 100});
    // Stays inactive while its parts are made and linked; the caller activates the row once it is
    // filled.
    object->SetActive(false);
    auto* row = object->AddComponent<UIEventRankingListing>();
    Image* background = object->AddComponent<Image>();
    background->color = Utils::HexToColor("1E1A14");
    row->_background = Weak<Image>(background);
    Image* mine = Picture("My Player", object, {1000, 100}, {}, "event_ranking_mine");
    row->_backgroundMyPlayer = Weak<SceneObject>(&mine->Object());
    row->_rank = Weak<Text>(Label("Rank", object, {100, 60}, {-430, 0}, 30));
    row->_flag = Weak<Image>(Picture("Flag", object, {60, 40}, {-340, 0}));
    row->_name = Weak<Text>(Label("Name", object, {480, 60}, {-40, 0}, 28));
    row->_points = Weak<Text>(Label("Points", object, {200, 60}, {300, 0}, 28));
    // The button sits on the row's own object, so the whole row is the press area, with the
    // background as its graphic.
    auto* action = object->AddComponent<Button>();
    action->targetGraphic = Weak<Graphic>(background);
    row->_actionButton = Weak<Button>(action);
    Button* claim = MakeButton("Claim", object, {80, 70}, {455, 0}, views::TermKey{"Claim"}, 20);
    // Hidden until ToggleRewardButton shows it and gives it its action.
    claim->Object().SetActive(false);
    row->_claimRewardsButton = Weak<Button>(claim);
    return row;
}

// ---- reward rows

void UIEventRewardListing::Set(const EventRewardData& data, EventRewardType rewardType) {
    // Keeps the address, not a copy: the data must outlive the row's use of it.
    _data = &data;
    CellIdentifier = "eventRewardListing";
    std::string title;
    // The type picks which class the data is tested for, and the type of that class's prize field
    // picks the DisplayDetails overload. If the data is of none of the tested classes, the title
    // is written empty.
    if (rewardType == EventRewardType::Referral) {
        if (const auto* referral = dynamic_cast<const ReferralReward*>(&data)) {
            title = RankingReplaced(texts::Term("CastleRewardsTitle"), "{LEVEL}", referral->Data.first);
            DisplayDetails(referral->Data.second);
        }
    } else if (rewardType == EventRewardType::Event) {
        if (const auto* reward = dynamic_cast<const EventReward*>(&data)) {
            // A first part of "4" gives "#4 " followed by the translated term.
            title = "#" + reward->ParsedData.first + " " + texts::Term("PlaceRewards");
            DisplayDetails(reward->ParsedData.second);
        } else if (const auto* claimable = dynamic_cast<const EventRewardClaimable*>(&data)) {
            title = texts::Term(claimable->ForAlliance ? "EventYourTop10Rewards" : "EventYourTop100Rewards");
            DisplayDetails(claimable->ParsedData.second);
            views::Show(_backgroundImage, true);
        }
    } else {
        // Any other type is a caller's error and throws before the title is written, though _data
        // and CellIdentifier have already changed.
        throw std::out_of_range("rewardType");
    }
    views::SetText(_title, title);
}

// Appends one prize cell to the right of those already listed. The list's size gives both name and
// place: the first cell is at -1050, the second at -775, the third at -500. Without a holder, or
// when the port builds no cell, nothing is added and no gap is left.
void UIEventRewardListing::AddCell(const std::string& itemId, std::int32_t amount, std::uint64_t quantity) {
    SceneObject* holder = _rewardsHolder.Get();
    if (holder == nullptr) return;
    SceneObject* cell =
        Ports::Get<RewardCellsPort>().BuildItemCell(*holder, "Reward " + std::to_string(_rewardList.size()));
    if (cell == nullptr) return;
    // In the holder's own units: the holder draws the cells at two fifths of their size.
    if (auto* rect = cell->GetComponent<RectTransform>())
        rect->anchoredPosition = {-1050.0f + 275.0f * static_cast<float>(_rewardList.size()), 0};
    cell->SetActive(true);
    // Must follow the naming and placing above, which count only the earlier cells; adding it
    // sooner would shift each cell by 275.
    _rewardList.push_back(cell);
    if (IItemCell* itemCell = cell->GetComponent<IItemCell>()) {
        // A negative amount is shown as 0, since the unsigned cast would turn it into a huge
        // number. A quantity above 0 makes the gold figure come from this line; 0 leaves it to the
        // catalogue.
        ItemModel line{itemId, static_cast<std::uint64_t>(std::max(amount, 0)), quantity};
        ShowRewardLine(*itemCell, line, quantity > 0 ? GoldQuantity::FromLine : GoldQuantity::FromCatalogue,
                       false, true);
    }
}

void UIEventRewardListing::DisplayDetails(const EventRewardItems& items) {
    // The old cells go first and the list is emptied, so the new ones start again at the first
    // place and no destroyed cell stays listed.
    for (SceneObject* cell : _rewardList) DestroyImmediate(cell);
    _rewardList.clear();
    for (const EventRewardItem& item : items) AddCell(item.Id, item.Amount, 0);
}

void UIEventRewardListing::DisplayDetails(const JsonArray& prizes) {
    // Same reset as for parsed items; here each prize is a JSON object with "id" and "amount".
    for (SceneObject* cell : _rewardList) DestroyImmediate(cell);
    _rewardList.clear();
    for (const JsonNode& prize : prizes)
        AddCell(tj::Text(tj::Member(prize, "id")), tj::Int(tj::Member(prize, "amount"), "prize amount"), 0);
}

void UIEventRewardListing::DisplayDetails(const JsonNode& referralPrize) {
    for (SceneObject* cell : _rewardList) DestroyImmediate(cell);
    _rewardList.clear();
    const std::int64_t gold = tj::Int64(tj::Member(referralPrize, "gold"), "referral gold");
    // Gold takes the first cell, as one piece of item "61" with the gold as its quantity; zero or
    // less gets no cell. With gold 500 and two items the cells stand at -1050, -775 and -500.
    if (gold > 0) AddCell("61", 1, static_cast<std::uint64_t>(gold));
    // Items are optional: when missing or not an array, only the gold is shown.
    if (const JsonNode* items = tj::Member(referralPrize, "items"); items != nullptr && items->is_array())
        for (const JsonNode& item : items->as_array())
            AddCell(tj::Text(tj::Member(item, "id")), tj::Int(tj::Member(item, "amount"), "referral amount"),
                    0);
}

UIEventRewardListing* UIEventRewardListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Reward", &parent, {1000, 180});
    object->SetActive(false);
    auto* row = object->AddComponent<UIEventRewardListing>();
    object->AddComponent<Image>()->spriteName = "event_reward_row";
    row->_title = Weak<Text>(Label("Title", object, {900, 40}, {0, 65}, 28, Utils::HexToColor("FFCE54")));
    // The reward cells keep their own layout (their names and amounts under their pictures): the
    // holder draws them smaller, under the title and inside the row.
    SceneObject* cells = MakeRect("Rewards", object, {2400, 250}, {0, -20});
    // At two fifths the 2400 x 250 holder covers 960 x 100, which fits the 1000 x 180 row. A cell
    // step of 275 becomes 110 in the row's units.
    cells->GetComponent<RectTransform>()->localScale = {0.4f, 0.4f, 1};
    row->_rewardsHolder = Weak<SceneObject>(cells);
    Image* bg = Picture("Background", object, {1000, 180}, {}, "event_reward_claimable");
    // Shown by Set only for a claimable reward.
    bg->Object().SetActive(false);
    row->_backgroundImage = Weak<SceneObject>(&bg->Object());
    return row;
}

// A caption between reward rows; the type is ignored, and data that is not a header leaves the
// title as it was. Its CellIdentifier differs from the reward row's, which tells the two kinds
// apart.
void UIEventRewardListingHeader::Set(const EventRewardData& data, EventRewardType /*rewardType*/) {
    _data = &data;
    CellIdentifier = "eventRewardHeader";
    if (const auto* header = dynamic_cast<const EventRewardHeader*>(&data))
        views::SetText(_title, Utils::EscapeRichText(header->Title));
}

// ---- points rows

std::pair<double, std::int64_t> UIEventPointsListing::Scale(float value) {
    // Turns a fraction of a point per unit into whole-looking points per several units: 0.5
    // becomes 5 points per 10, and 0.05 becomes 5 per 100.
    const double v = value;
    // Values of 1 or more, zero, negatives and whole numbers stay as they are, per one unit. Zero
    // must leave here, as multiplying it by ten would never end the loop below.
    if (v >= 1 || v <= 0 || std::floor(v) == v) return {v, 1};
    double s = v;
    do {
        s *= 10;
    } while (s < 1 - 1e-9);
    // The unit count is recovered from the ratio and rounded, because the floating-point division
    // may land slightly beside the power of ten.
    return {s, static_cast<std::int64_t>(std::nearbyint(s / v))};
}

void UIEventPointsListing::Set(const std::pair<std::string, float>& points, bool isKvkKillEvent,
                               const std::string& eventType, bool isSuperKingdom, EventTheme eventTheme) {
    const auto [shown, per] = Scale(points.second);
    std::string key = points.first;
    // The searches below are case-sensitive, so "defeatMonsterLvl3" must become
    // "DefeatMonsterLvl3" to match. The unsigned cast is needed because toupper is undefined for
    // negative char values.
    if (!key.empty()) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    views::SetText(_points, Utils::FormatNumber(static_cast<std::int64_t>(std::nearbyint(shown))) + " " +
                                texts::Term("Points"));
    // Cuts the prefix out of the key to leave the level: "DefeatMonsterLvl3" gives "3". A key
    // without the prefix comes back whole.
    auto without = [&key](std::string_view prefix) {
        std::string rest = key;
        const std::size_t at = rest.find(prefix);
        if (at != std::string::npos) rest.erase(at, prefix.size());
        return rest;
    };
    std::string text;
    // The first match wins, so the special cases stand before the general one: "GatherMonument"
    // also contains "Gather" and would otherwise get the plain gathering text.
    if (key.find("VideoAdd") != std::string::npos) {
        text = texts::Term("EventPiggyWatchAd");
    } else if (key.find("DefeatMonster") != std::string::npos) {
        text = RankingReplaced(texts::Term("EventDefeatMonsterLvlDynamic"), "{MONSTER}",
                               SpecialEventHandler::GetMonsterName(eventTheme, isSuperKingdom));
        text = RankingReplaced(text, "{LEVEL}", without("DefeatMonsterLvl"));
    } else if (key.find("RallyMonster") != std::string::npos) {
        text = RankingReplaced(
            texts::Term("EventRallyMonsterLvlDynamic"), "{MONSTER_FORT}",
            Ports::Get<MapMonstersPort>().FortName(isSuperKingdom ? 2 : 1, 1, eventTheme, -1));
        text = RankingReplaced(text, "{LEVEL}", without("RallyMonsterLvl"));
    } else if (key.find("ProtectWonder") != std::string::npos) {
        text = texts::Term("SuperWonderEventHoldSuperWonder");
    } else if (key.find("ProtectRegularMiniWonder") != std::string::npos) {
        text = texts::Term("EventHoldMiniWonder");
    } else if (key.find("ProtectMiniWonder") != std::string::npos) {
        text = texts::Term("SuperWonderEventHoldMiniWonder");
    } else if (key.find("DefeatGuardian") != std::string::npos) {
        text = texts::Term("EventDefeatGuardian");
    } else if (key.find("GatherMonument") != std::string::npos) {
        text = texts::Term("EventGatherMonumentTile");
    } else {
        // The event's theme counts here only if the event type has a special suffix; other events
        // use the generic wording.
        const EventTheme theme =
            SpecialEventHandler::HasSpecialSuffix(eventType) ? eventTheme : EventTheme::Generic;
        if (key.find("Gather") != std::string::npos)
            text = SpecialEventHandler::GetDynamicTermTranslation("Event", key, theme);
        else
            text = SpecialEventHandler::GetTermTranslation(
                isSuperKingdom || isKvkKillEvent ? "KvkEvent" : "Event", key, theme);
    }
    // Puts in the unit count that goes with the points above: for 0.5 the row shows 5 points and
    // an amount of 10. Texts without the token pass unchanged.
    views::SetText(_requirement, RankingReplaced(text, "{AMOUNT}", Utils::FormatNumber(per)));
}

}  // namespace bluegray
