// Boost items and the running boosts they change: the replace questions and the exclusion rules
// between troop boosts (tables of cases), the peace shield's refusals and its effect, the item's
// texts and icons, monument boosters, and the pushes that end a shield or bring a new one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "items/bonuses/active_boosts.hpp"
#include "items/bonuses/boost_dialogs.hpp"
#include "items/bonuses/item_boost.hpp"
#include "items/ports/item_marches_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_queue.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {
namespace {

using namespace std::chrono;

// Running boosters end at an offset from this instant, and the fixture sets its test clock to the
// same value, so a booster given 600 seconds ends at kNow + 600 and has exactly 600 left.
const Clock::TimePoint kNow = Clock::TimePoint(sys_days{year{2026} / 12 / 27}.time_since_epoch());

// Records every window a boost opens; a replace question is answered by the test.
class RecordingDialogs final : public BoostDialogs {
  public:
    // The object registers itself for its lifetime and the destructor puts back nullptr, so no
    // pointer to it stays behind once a test ends.
    RecordingDialogs() { BoostDialogs::Use(this); }
    ~RecordingDialogs() override { BoostDialogs::Use(nullptr); }
    void ShowReplace(const std::string& header, const std::string& text, std::function<void()> confirm,
                     std::function<void()> cancel) override {
        // Header and text go into one line joined by " / ". The tests compare whole lines, so this
        // format is part of what they expect.
        shown.push_back("replace: " + header + " / " + text);
        // The parameters have the same names as the members, so the members are reached through
        // this->.
        this->confirm = std::move(confirm);
        this->cancel = std::move(cancel);
    }
    void ShowInformation(const std::string& title, const std::string& text) override {
        shown.push_back("information: " + title + " / " + text);
    }
    void ShowToast(const std::string& title, const std::string& text, const std::string& icon) override {
        shown.push_back("toast: " + title + " / " + text + " / " + icon);
    }
    void HideTopScreen() override { ++hides; }

    std::vector<std::string> shown;
    // Only ShowReplace sets these, and they stay set until the next question. A test that runs
    // several cases must clear confirm itself, or it could press the button of an earlier case.
    std::function<void()> confirm, cancel;
    int hides = 0;
};

// Answers the shield's questions from plain fields that a test sets beforehand. It is provided as
// the port from construction to destruction.
class TestShieldConditions final : public ItemMarchesPort {
  public:
    TestShieldConditions() { Ports::Provide<ItemMarchesPort>(*this); }
    ~TestShieldConditions() override { Ports::Withdraw<ItemMarchesPort>(*this); }
    std::int32_t MarchesForbiddingShield() const override { return marches; }
    bool IsSuperKingdomKing() const override { return superKing; }
    bool IsKing() const override { return king; }
    // Counts the call and returns the number of marches the test wants left over. The count shows
    // whether a use went down the shield's path at all.
    std::size_t RemoveIncomingAttacksAndScouts() override {
        ++removals;
        return stillComing;
    }
    bool DefensiveRalliesOnUser() const override { return rallies; }

    std::int32_t marches = 0;
    bool superKing = false;
    bool king = false;
    std::size_t stillComing = 0;
    bool rallies = false;
    int removals = 0;
};

// Stands in for the HUD and counts the requests to show the incoming marches button. Tests reset
// the count to 0 between cases.
class TestHud final : public HudPort {
  public:
    TestHud() { Ports::Provide<HudPort>(*this); }
    ~TestHud() override { Ports::Withdraw<HudPort>(*this); }
    void ShowIncomingMarchesButton() override { ++shown; }
    int shown = 0;
};

// A running booster: seconds left, or 0 for one whose time ran out.
struct Running {
    std::string name;
    // The default lets a table row give just a name for a boost that is still running. With 0 the
    // booster ends exactly at kNow, which the cases treat as ended although it is still in the
    // list.
    std::int64_t secondsLeft = 600;
};

// Game is one shared instance, so the fixture clears the parts these tests change both before and
// after each test. The doubles are members, which means they are registered before the
// constructor's body runs and withdrawn after the destructor's body.
class BoostItemsTest : public ::testing::Test {
  protected:
    BoostItemsTest() : clock(kNow) {
        Game& game = Game::Instance();
        game.ActiveBoosts.clear();
        // The cases write AllianceId through this pointer, so there has to be a user before any of
        // them runs.
        game.m_User = std::make_shared<User>();
        game.hasWatchtowerBuilding = false;
        // The queue is declared further down, but members are initialized before the constructor's
        // body, so it already exists here.
        GameManager::SetScheduler(queue);
        // Placeholders show which booster a question names.
        texts::SetTermLookup([](std::string_view key, bool) {
            // The map is built once. std::less<> lets find compare the string_view key directly,
            // without making a std::string from it.
            static const std::map<std::string, std::string, std::less<>> templates{
                {"ReplaceTwoBoostAntiscoutDescription", "both {ACTIVE_BOOSTER_1} and {ACTIVE_BOOSTER_2}"},
                {"ReplaceBoostAntiscoutDescription", "anti-scout over {ACTIVE_BOOSTER}"},
                {"ReplaceAttackDefenseBoostDescription", "troops over {ACTIVE_BOOSTER}"},
                {"troopAttackBoosterItemTitle", "Attack +{PERCENT}% for {TIME}"},
            };
            // A key without a template comes back as itself. That is why expected texts contain
            // keys such as ReplaceBoostPopUp, and why a booster is named by its title key, such as
            // troopHealthBoosterTitle.
            const auto found = templates.find(key);
            return found != templates.end() ? found->second : std::string(key);
        });
    }
    ~BoostItemsTest() override {
        // Leaves a lookup that echoes each key, so neither the templates above nor the empty
        // lookup set in TextsAndIcons reaches a later test.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        GameManager::SetScheduler(nullptr);
        Game& game = Game::Instance();
        game.ActiveBoosts.clear();
        game.m_User = nullptr;
        game.hasWatchtowerBuilding = false;
    }

    // Builds the item from JSON in the form of an item definition. The name is pasted in
    // unescaped, so it must not contain quotes or backslashes.
    static std::shared_ptr<ItemBoost> Boost(const std::string& name, std::uint32_t seconds = 3600,
                                            std::uint32_t value = 10) {
        return std::make_shared<ItemBoost>(
            boost::json::parse(R"({"category": ")" + name + R"(", "seconds": )" + std::to_string(seconds) +
                               R"(, "bonusValue": )" + std::to_string(value) + "}"));
    }
    // Appends in the order given and clears nothing. Order matters because some questions name a
    // conflict by its position, and loops over cases have to clear ActiveBoosts first.
    static void Run(const std::vector<Running>& running) {
        for (const Running& r : running)
            Game::Instance().ActiveBoosts.push_back(
                std::make_shared<Booster>(r.name, 5, kNow + Seconds(r.secondsLeft)));
    }
    // Keeps list order, so comparing the result also checks that a new boost is added at the end.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& booster : Game::Instance().ActiveBoosts) names.push_back(booster->BoosterName);
        return names;
    }

    // Members are destroyed in reverse order: the HUD, the conditions and the dialogs withdraw
    // themselves before the queue, the clock and the engine go.
    Engine engine;
    ScopedTestClock clock;
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
    RecordingDialogs dialogs;
    TestShieldConditions conditions;
    TestHud hud;
    Response reply;
};

// Each case offers a boost with a callback that counts uses. Either the callback runs at once and
// no window opens, or exactly one window opens and the use waits for an answer.
TEST_F(BoostItemsTest, TheReplaceQuestions) {
    struct Case {
        const char* what;
        std::vector<Running> running;
        std::string boost;
        bool inAlliance;
        std::string shown;  // empty: the use went ahead at once
    };
    // For troop boosts the last conflict in list order decides. With troopHealthBooster running
    // and troopAttackBooster ended after it, troopDefenseBooster asks nothing, although the health
    // boost would be lost. Anti-scout has its own texts: one names two boosts, the other a single
    // one.
    const Case cases[] = {
        {"the same boost runs",
         {{"researchSpeedBooster"}},
         "researchSpeedBooster",
         false,
         "replace: ReplaceBoostPopUp / ReplaceBoostDescription"},
        {"a shield runs",
         {{"peaceShield"}},
         "peaceShield",
         false,
         "replace: ActiveShieldPopUp / ReplaceShieldDescription"},
        {"the same boost ran out", {{"troopAttackBooster", 0}}, "troopAttackBooster", false, ""},
        {"anti-scout over two, named in list order",
         {{"troopAttackBooster"}, {"troopHealthDebuffBooster"}},
         "antiscoutBooster",
         false,
         "replace: ReplaceBoostPopUp / both troopAttackBoosterTitle and troopHealthDebuffBoosterTitle"},
        {"anti-scout over one",
         {{"troopDefenseDebuffBooster"}},
         "antiscoutBooster",
         false,
         "replace: ReplaceBoostPopUp / anti-scout over troopDefenseDebuffBoosterTitle"},
        {"the last conflict in list order is named",
         {{"troopAttackBooster"}, {"troopHealthBooster"}},
         "troopDefenseBooster",
         false,
         "replace: ReplaceBoostPopUp / troops over troopHealthBoosterTitle"},
        {"a bonus over the anti-scout",
         {{"antiscoutBooster"}},
         "troopHealthBooster",
         false,
         "replace: ReplaceBoostPopUp / troops over antiscoutBoosterTitle"},
        {"the last conflict ran out",
         {{"troopHealthBooster"}, {"troopAttackBooster", 0}},
         "troopDefenseBooster",
         false,
         ""},
        {"a debuff does not conflict with a bonus",
         {{"troopAttackBooster"}},
         "troopAttackDebuffBooster",
         false,
         ""},
        {"donations outside an alliance",
         {},
         "allianceDonationsCapacity",
         false,
         "toast: NotInAllianceErrorTitle / NotInAllianceErrorText / _empty"},
        {"donations in an alliance", {}, "allianceDonationsCapacity", true, ""},
        {"donations already running",
         {{"allianceDonationsCapacity"}},
         "allianceDonationsCapacity",
         true,
         "replace: ReplaceBoostPopUp / ReplaceBoostDescription"},
    };
    for (const Case& c : cases) {
        Game::Instance().ActiveBoosts.clear();
        // An AllianceId of 0 means no alliance; 5 is just some nonzero id. Only the donation cases
        // depend on it.
        Game::Instance().m_User->AllianceId = c.inAlliance ? 5 : 0;
        dialogs.shown.clear();
        // The toast case sets no callbacks. Without this reset it would find the confirm of an
        // earlier question and press it.
        dialogs.confirm = nullptr;
        dialogs.hides = 0;
        Run(c.running);
        int uses = 0;
        Boost(c.boost)->HandleBoostIfPossible([&] { ++uses; });
        if (c.shown.empty()) {
            EXPECT_TRUE(dialogs.shown.empty()) << c.what;
            EXPECT_EQ(uses, 1) << c.what;
            continue;
        }
        // The expected vector has one element, so a second window would fail the case as well.
        // ASSERT leaves the whole test, and the remaining cases do not run.
        ASSERT_EQ(dialogs.shown, std::vector<std::string>{c.shown}) << c.what;
        EXPECT_EQ(uses, 0) << c.what;
        // False for the toast outside an alliance, which has no buttons to press.
        if (dialogs.confirm) {
            // Cancel only hides the popup; confirm uses the item and hides it.
            dialogs.cancel();
            EXPECT_EQ(uses, 0) << c.what;
            EXPECT_EQ(dialogs.hides, 1) << c.what;
            // Both buttons of the same question are pressed in turn. Cancel brings hides to 1 with
            // no use; confirm then brings it to 2 with one use.
            dialogs.confirm();
            EXPECT_EQ(uses, 1) << c.what;
            EXPECT_EQ(dialogs.hides, 2) << c.what;
        }
    }
}

// Calls AfterUseItem directly, without the question, and checks which running boosts survive. The
// used boost ends up last in the list.
TEST_F(BoostItemsTest, AfterAUseTheBoostRunsAndExcludesItsConflicts) {
    struct Case {
        const char* what;
        std::vector<Running> running;
        std::string boost;
        std::vector<std::string> after;
    };
    // Bonuses and debuffs are separate groups, and anti-scout conflicts with both. Using
    // troopDefenseBooster over attack, anti-scout, attack debuff and health leaves only the
    // debuff, followed by the new boost. A march speed boost belongs to neither group and survives
    // anti-scout.
    const Case cases[] = {
        {"anti-scout ends every troop boost",
         {{"troopAttackBooster"},
          {"marchSpeedBooster"},
          {"troopHealthDebuffBooster"},
          {"troopDefenseBooster", 0}},
         "antiscoutBooster",
         {"marchSpeedBooster", "antiscoutBooster"}},
        {"a bonus ends the other bonuses and the anti-scout",
         {{"troopAttackBooster"}, {"antiscoutBooster"}, {"troopAttackDebuffBooster"}, {"troopHealthBooster"}},
         "troopDefenseBooster",
         {"troopAttackDebuffBooster", "troopDefenseBooster"}},
        {"a debuff ends the other debuffs only",
         {{"troopDefenseDebuffBooster"}, {"troopAttackBooster"}, {"troopHealthDebuffBooster"}},
         "troopAttackDebuffBooster",
         {"troopAttackBooster", "troopAttackDebuffBooster"}},
        {"an ended conflict goes too",
         {{"troopAttackBooster", 0}},
         "troopDefenseBooster",
         {"troopDefenseBooster"}},
        {"another boost replaces only its own name",
         {{"researchSpeedBooster"}, {"troopAttackBooster"}},
         "researchSpeedBooster",
         {"troopAttackBooster", "researchSpeedBooster"}},
    };
    for (const Case& c : cases) {
        Game::Instance().ActiveBoosts.clear();
        Run(c.running);
        // The dialogs live through all the cases and hides is not reset here, so each case checks
        // for one more than it started with.
        const int hides = dialogs.hides;
        const auto item = Boost(c.boost, 1800, 15);
        item->AfterUseItem(item, 1, reply);
        EXPECT_EQ(Names(), c.after) << c.what;
        EXPECT_EQ(dialogs.hides, hides + 1) << c.what;
        // The new boost runs its full duration from now: a replaced one is not added to it.
        const auto& added = Game::Instance().ActiveBoosts.back();
        // In the researchSpeedBooster case the replaced boost had 600 seconds left; adding them
        // would give 2400 instead of 1800.
        EXPECT_EQ(added->TimeLeft(), 1800) << c.what;
        EXPECT_EQ(added->BonusValue, 15u) << c.what;
    }
    EXPECT_EQ(conditions.removals, 0);  // no shield was used
}

// Each refusal has its own text and must come before the replace question, so a player is not
// asked about replacing a shield that cannot be used.
TEST_F(BoostItemsTest, APeaceShieldIsRefusedWhileTheConditionsForbidIt) {
    // IsWarFrenzyOn is a value of a GameManager component, so this test needs a real one on a
    // scene object.
    GameManager* manager = [] { return SceneObject::Create("_Game Manager")->AddComponent<GameManager>(); }();
    // Set again after the component is created, so that the fixture's queue is the scheduler in
    // force for the cases.
    GameManager::SetScheduler(queue);
    struct Case {
        const char* what;
        bool frenzyOn;
        std::vector<Running> running;
        std::int32_t marches;
        bool superKing, king;
        std::string refusal;  // empty: allowed
    };
    // War frenzy refuses the shield only when the mode is on and its booster still has time left;
    // either one alone allows it. The super kingdom's king has both king flags set and gets the
    // super kingdom's message, so that check takes precedence over the plain king's.
    const Case cases[] = {
        {"war frenzy on with a frenzy running",
         true,
         {{"warFrenzyBooster"}},
         0,
         false,
         false,
         "ItemPeaceShieldWarFrenzyActive"},
        {"war frenzy on, its booster ran out", true, {{"warFrenzyBooster", 0}}, 0, false, false, ""},
        {"a frenzy booster while the mode is off", false, {{"warFrenzyBooster"}}, 0, false, false, ""},
        {"a march under way", false, {}, 1, false, false, "ItemPeaceShieldMarchesActive"},
        {"the super kingdom's king", false, {}, 0, true, true, "SuperWonderErrorWonderKingCannotShield"},
        {"a kingdom's king", false, {}, 0, false, true, "ErrorWonderKingCannotShield"},
        {"a running shield is asked about only when allowed",
         false,
         {{"peaceShield"}},
         0,
         false,
         false,
         "replace"},
    };
    for (const Case& c : cases) {
        Game::Instance().ActiveBoosts.clear();
        Run(c.running);
        // Every condition is written for every case, so no case inherits a flag from the one
        // before.
        manager->IsWarFrenzyOn.SetValue(c.frenzyOn);
        conditions.marches = c.marches;
        conditions.superKing = c.superKing;
        conditions.king = c.king;
        dialogs.shown.clear();
        int uses = 0;
        Boost("peaceShield")->HandleBoostIfPossible([&] { ++uses; });
        if (c.refusal.empty()) {
            EXPECT_TRUE(dialogs.shown.empty()) << c.what;
            EXPECT_EQ(uses, 1) << c.what;
        } else if (c.refusal == "replace") {
            ASSERT_EQ(dialogs.shown.size(), 1u) << c.what;
            // rfind with position 0 looks only at the start of the string and returns 0 on a
            // match. The rest of the question is checked in TheReplaceQuestions.
            EXPECT_EQ(dialogs.shown[0].rfind("replace: ActiveShieldPopUp", 0), 0u) << c.what;
        } else {
            // Only the conditions' message: no replace question and no use.
            EXPECT_EQ(dialogs.shown, std::vector<std::string>{"information: ItemPeaceShield / " + c.refusal})
                << c.what;
            EXPECT_EQ(uses, 0) << c.what;
        }
    }
    // Any other boost is never held back by them.
    conditions.king = true;
    // The king flag set above would refuse a peace shield, yet the march speed boost is used at
    // once.
    int uses = 0;
    Boost("marchSpeedBooster")->HandleBoostIfPossible([&] { ++uses; });
    EXPECT_EQ(uses, 1);
    // Removes the manager's object before the test ends, so it does not outlive this test in the
    // scene.
    DestroyImmediate(&manager->Object());
}

TEST_F(BoostItemsTest, AUsedShieldTurnsAwayAttacksAndTellsTheHudOnTheMainThread) {
    struct Case {
        std::size_t stillComing;
        bool rallies, watchtower;
        int hudShown;
    };
    // The HUD is told only when there is a watchtower and something still threatens: {2, false,
    // true} has marches left, {0, true, true} has a rally. The last case has both but no
    // watchtower, so the button is not shown.
    const Case cases[] = {{0, false, true, 0}, {2, false, true, 1}, {0, true, true, 1}, {2, true, false, 0}};
    for (const Case& c : cases) {
        conditions.stillComing = c.stillComing;
        conditions.rallies = c.rallies;
        Game::Instance().hasWatchtowerBuilding = c.watchtower;
        hud.shown = 0;
        dialogs.shown.clear();
        int incomingEvents = 0;
        // Declared after the counter that its callback captures by reference, so it goes out of
        // scope first.
        Subscription watch = GameManager::UpdateIncomingMarches.Subscribe([&] { ++incomingEvents; });
        // The removal count keeps growing over the cases, so each one compares against its value
        // just before the use.
        const int removals = conditions.removals;

        const auto shield = Boost("peaceShield", 28800, 0);
        shield->AfterUseItem(shield, 1, reply);
        EXPECT_EQ(conditions.removals, removals + 1);
        // ActiveBoosts is not cleared between cases. From the second case on, a single name also
        // shows that the new shield replaced the previous one.
        EXPECT_EQ(Names(), std::vector<std::string>{"peaceShield"});
        EXPECT_EQ(incomingEvents, 0);  // not before the main thread's turn
        // Runs the work queued for the main thread. The incoming marches event goes from 0 to 1
        // here, and the toast and the HUD are checked only afterwards.
        queue->Drain();
        EXPECT_EQ(dialogs.shown, std::vector<std::string>{"toast: ShieldActivatedNotificationTitle / "
                                                          "ShieldActivatedNotificationText / peaceShield"});
        // The message runs the three inputs together, so 201 means two marches still coming, no
        // rally and a watchtower.
        EXPECT_EQ(hud.shown, c.hudShown) << c.stillComing << c.rallies << c.watchtower;
        EXPECT_EQ(incomingEvents, 1);
    }
}

TEST_F(BoostItemsTest, TextsAndIcons) {
    // The special icon depends on both name and duration: attack and defense have it at 7200
    // seconds, defense does not at 3600, and health does not even at 7200.
    EXPECT_EQ(Boost("troopDefenseBooster", 7200)->GetIconSpriteName(), "troopDefenseBooster_special");
    EXPECT_EQ(Boost("troopDefenseBooster", 3600)->GetIconSpriteName(), "troopDefenseBooster");
    EXPECT_EQ(Boost("troopAttackBooster", 7200)->GetIconSpriteName(), "troopAttackBooster_special");
    EXPECT_EQ(Boost("troopHealthBooster", 7200)->GetIconSpriteName(), "troopHealthBooster");
    EXPECT_EQ(Boost("troopAttackBooster", 3600, 20)->GetTitle(),
              "Attack +20% for " + Utils::FormatTimeFriendly(3600.0f));
    // The expected text is made with the same formatter the item's text is compared against, so
    // the test does not fix how thousands are separated.
    const std::string grouped = Utils::FormatNumber(std::uint64_t{1500});
    EXPECT_EQ(Boost("marchSpeedBooster", 3600, 1500)->GetStoreTypeDisplay(), grouped + "%");
    EXPECT_EQ(Boost("allianceDonationsCapacity", 3600, 1500)->GetStoreTypeDisplay(), grouped);
    // A shield has a bonus of 0, so its store text is the duration. Donations show a plain number,
    // and march speed a percentage.
    EXPECT_EQ(Boost("peaceShield", 28800, 0)->GetStoreTypeDisplay(),
              Utils::FormatTimeFriendlyShort(28800.0f));
    EXPECT_FALSE(Boost("marchSpeedBooster")->CanUseMultiple());
    // With every term empty, title and description fall back to fixed texts, which are compared
    // character by character. The lookup stays empty until the fixture's destructor replaces it.
    texts::SetTermLookup([](std::string_view, bool) { return std::string(); });
    EXPECT_EQ(Boost("marchSpeedBooster")->GetTitle(), "The boost who shall not be named");
    EXPECT_EQ(Boost("marchSpeedBooster")->GetDescription(),
              "We don't talk about these boosters. It's forbiden!");
}

TEST_F(BoostItemsTest, AMonumentBonusReplacesEveryMonumentBooster) {
    Run({{"monumentResourceProduction"}, {"troopAttackBooster"}, {"monumentTroopAttack"}});
    Game& game = Game::Instance();
    // Bonus type 87 belongs to no monument booster, so the call returns false and must leave the
    // list as it was, including the monument boosters already running.
    EXPECT_FALSE(ActiveBoosts::AddActiveBoostMonument(game, {87, 10, 600}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"monumentResourceProduction", "troopAttackBooster",
                                                 "monumentTroopAttack"}));
    // Type 72 is monumentTroopHealth. Both running monument boosters go although neither has that
    // name, the troop boost stays, and the new one is added at the end.
    EXPECT_TRUE(ActiveBoosts::AddActiveBoostMonument(game, {72, 10, 600}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"troopAttackBooster", "monumentTroopHealth"}));
    EXPECT_EQ(game.ActiveBoosts.back()->TimeLeft(), 600);
    // The flag is false even on a booster just added for a monument, so it cannot be used to
    // recognize one.
    EXPECT_FALSE(game.ActiveBoosts.back()->IsMonumentBooster);
}

}  // namespace
}  // namespace bluegray
