// The module reads the applications the post-init data hands over, each into the record the intake
// appended; uninstalled, the part has no reader. The member information reads its three summaries.
#include <gtest/gtest.h>

#include "alliance/alliance_module.hpp"
#include "alliance/model/alliance_member_records.hpp"
#include "core/game/controller_lifecycle.hpp"
#include "core/game/push_registry.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

TEST(AllianceModuleTest, EachApplicationFillsTheRecordTheIntakeAppended) {
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    AllianceModule module;
    auto& applications = Game::Instance().AllianceApplications;
    applications.clear();
    {
        DomainContext context("alliance", pushes, lifecycle);
        module.Install(context);
        for (const char* element :
             {R"({"id": 5, "name": "Ann"})", R"({"id": 6, "alliance_member_name": "Bo"})"}) {
            applications.push_back(std::make_shared<AllianceRecruitmentUser>());
            GameDataReaders::Instance().Read(GameDataPart::AllianceApplication, boost::json::parse(element));
        }
        ASSERT_EQ(applications.size(), 2u);
        EXPECT_EQ(applications[0]->Id, 5u);
        EXPECT_FALSE(applications[0]->IsInvitation);
        EXPECT_EQ(applications[1]->Id, 6u);
        EXPECT_TRUE(applications[1]->IsInvitation);
    }
    EXPECT_FALSE(GameDataReaders::Instance().Has(GameDataPart::AllianceApplication));
    applications.clear();
}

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
