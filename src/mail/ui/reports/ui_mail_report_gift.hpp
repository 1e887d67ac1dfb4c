// The view of a pack a friend bought for the player: the description (who sent it, with the
// friend's message), the gift, and while the gift waits for an answer the accept and decline
// buttons with the time left; afterwards the gift's status (taken, declined, expired).
//
// Points of attention:
// - The countdown ticks once a second only while the view shows and the gift is pending; when the
//   expiry passes the buttons hide within that second and the status turns to the expired text.
// - An answer the server refuses keeps both buttons for another try (the loading mark goes).
// Main thread only.
#pragma once

#include <memory>

#include "mail/ui/ui_mail_reports_view.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class ReportPendingBuyForAFriend;
class UIReportComponentItems;

class UIMailReportPendingBuyForAFriend final : public UIMailReportView {
  public:
    std::shared_ptr<ReportPendingBuyForAFriend> _currentReport;
    Weak<UIReportComponentItems> _lootItems;
    Weak<ScaleButton> _acceptButton, _declineButton;
    Weak<Text> _giftStatus;

    void Open() override;
    void Set() override;
    void SetReportStatus();
    void SetButtons(bool show);
    void UpdateGiftTimer();
    void OnAnswer(bool accept);
    // Whether the countdown runs.
    bool Counting() const { return counting_; }

    static UIMailReportPendingBuyForAFriend* Build(SceneObject& parent, Vector2 size,
                                                   const std::string& name);

  protected:
    void BindParts();
    void OnDisable() override;

  private:
    Routine Countdown();
    void StopCountdown();
    RoutineHandle timer_;
    bool counting_ = false;
};

}  // namespace bluegray
