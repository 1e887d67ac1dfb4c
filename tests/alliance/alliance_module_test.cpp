// The module reads the player data's gifts and the post-init data's applications, each into a record
// of its own; uninstalled, it reads no key. The member information reads its three summaries.
#include <gtest/gtest.h>

#include "alliance/alliance_module.hpp"
#include "alliance/model/alliance_member_records.hpp"
#include "core/game/controller_lifecycle.hpp"
#include "core/game/push_registry.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"

namespace bluegray {
namespace {

// Installing the module registers a reader for "allianceApplications", and a post-init message
// then runs it. The list starts with one old entry, so a size of two afterwards shows replacement
// and not appending.
TEST(AllianceModuleTest, TheApplicationsOfThePostInitDataReplaceThePlayersList) {
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    AllianceModule module;
    // A reference to the game's own list, so each check below sees what the last read left there.
    auto& applications = Game::Instance().AllianceApplications;
    applications = {std::make_shared<AllianceRecruitmentUser>()};
    {
        // The context lives in this inner block, and its end takes the reader away again, as the
        // check after the block shows. The registries and the module are declared outside and so
        // outlive it.
        DomainContext context("alliance", pushes, lifecycle);
        module.Install(context);
        LoginDataReaders::Instance().Read(LoginMessage::PostInit,
                                          boost::json::parse(R"({"allianceApplications":
            [{"id": 5, "name": "Ann"}, {"id": 6, "alliance_member_name": "Bo"}]})"));
        ASSERT_EQ(applications.size(), 2u);
        EXPECT_EQ(applications[0]->Id, 5u);
        // The key of the name tells the two kinds apart: an entry with "name" is an application,
        // one with "alliance_member_name" an invitation.
        EXPECT_FALSE(applications[0]->IsInvitation);
        EXPECT_EQ(applications[1]->Id, 6u);
        EXPECT_TRUE(applications[1]->IsInvitation);

        // Present as null: none; absent: the list stays.
        LoginDataReaders::Instance().Read(LoginMessage::PostInit, boost::json::parse(R"({"other": 1})"));
        EXPECT_EQ(applications.size(), 2u);
        LoginDataReaders::Instance().Read(LoginMessage::PostInit,
                                          boost::json::parse(R"({"allianceApplications": null})"));
        EXPECT_TRUE(applications.empty());
    }
    EXPECT_FALSE(LoginDataReaders::Instance().Has(LoginMessage::PostInit, "allianceApplications"));
    // The list belongs to the shared game and must not reach other tests.
    applications.clear();
}

// Unlike applications, gifts are added to those held: one is there already and the login brings
// two, which makes three.
TEST(AllianceModuleTest, TheLoginsGiftsAreAppendedToThePlayersGifts) {
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    AllianceModule module;
    auto& gifts = Game::Instance().PlayerAllianceGifts;
    gifts.clear();
    gifts.push_back(std::make_shared<AllianceGift>());
    {
        DomainContext context("alliance", pushes, lifecycle);
        module.Install(context);
        std::vector<std::string> reported;
        LoginDataReaders::Instance().Read(LoginMessage::Player,
                                          boost::json::parse(R"({"allianceGifts": [{}, {}]})"));
        EXPECT_EQ(gifts.size(), 3u) << "a login's gifts join those held";
        // An object in place of the list is passed to the error callback under its key, and the
        // gifts held stay untouched at three.
        LoginDataReaders::Instance().Read(
            LoginMessage::Player, boost::json::parse(R"({"allianceGifts": {"a": 1}})"),
            [&](std::string_view key, std::string_view) { reported.emplace_back(key); });
        EXPECT_EQ(reported, std::vector<std::string>{"allianceGifts"});
        EXPECT_EQ(gifts.size(), 3u);
    }
    gifts.clear();
}

// Each question is whether a count is above zero. A missing key (sent), a part that is null (the
// wonder summary) and a plain 0 (incoming) all answer no, while 2 received and 1 outgoing answer
// yes.
TEST(AllianceMemberInfoTest, MissingPartsAndKeysReadAsZero) {
    const AllianceMemberInfo info(boost::json::parse(
        R"({"reinforcements": {"received": 2}, "wonderReinforcements": null, "marches": {"outgoing": 1, "incoming": 0}})"));
    EXPECT_TRUE(info.HasReinforcementsReceived());
    EXPECT_FALSE(info.HasReinforcementsSent());
    EXPECT_FALSE(info.HasWonderReinforcementsSent());
    EXPECT_TRUE(info.HasOutgoingReinforcements());
    EXPECT_FALSE(info.HasIncomingReinforcements());
}

}  // namespace
}  // namespace bluegray
