// The fixture world's alliance member as the player of a test, for the alliance's and the mail
// box's tests: the member's login file in the server's fixtures (or none, for a player without an
// alliance), the wait until the member is in with the server's terms, and the member list's row of
// a member. Main thread only.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray::integration {

class AllianceMemberFile {
  public:
    // With `member`, the member logs in (`adjust`, when given, edits its login file first);
    // without, the world's player without an alliance does. The server is to be reset afterwards.
    explicit AllianceMemberFile(bool member, const std::function<void(JsonObject&)>& adjust = {}) {
        const std::filesystem::path fixtures =
            std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
        std::filesystem::create_directories(fixtures);
        path_ = fixtures / "initGame-alliance.json";
        if (member)
            std::filesystem::copy_file(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/initGame-alliance.json",
                                       path_, std::filesystem::copy_options::overwrite_existing);
        else
            std::filesystem::remove(path_);
        if (member && adjust) {
            std::ifstream in(path_);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            JsonNode fixture = boost::json::parse(text);
            adjust(fixture.as_object());
            std::ofstream(path_, std::ios::trunc) << boost::json::serialize(fixture);
        }
    }
    ~AllianceMemberFile() { std::filesystem::remove(path_); }
    AllianceMemberFile(const AllianceMemberFile&) = delete;
    AllianceMemberFile& operator=(const AllianceMemberFile&) = delete;

    // The server's terms are in (a term only its table holds is known) and the player is in the
    // alliance.
    static bool MemberIn() {
        return Localization::Instance().Has("NotInAlliance") && Game::Instance().m_User &&
               Game::Instance().m_User->IsInAlliance();
    }
    // The member list's shown row of that member.
    static UIComponentUserDisplay* RowOf(UIModalAllianceMembers& modal, std::uint64_t userId) {
        for (RecyclingCellView* view : modal._scroller.Get()->ActiveCellViews()) {
            auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
            if (row != nullptr && !row->Shown().IsHeader() && row->Shown().AllianceMember->UserId == userId)
                return row;
        }
        return nullptr;
    }

    // The alliance button of the bottom menu.
    static constexpr const char* kAllianceButton = "Interface/Main UI/Bottom Menu/Alliance";

  private:
    std::filesystem::path path_;
};

}  // namespace bluegray::integration
