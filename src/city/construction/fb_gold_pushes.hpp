// The push "onFbGoldReceived": a friend sent the player social gold. The gift joins the
// controller's list of the login's gifts (one per sender) and a toast names the friend.
// Main thread only (the push handler's thread).
#pragma once

#include <vector>

#include "model/state/fb_gold.hpp"
#include "platform/json/json.hpp"

namespace bluegray::fb_gold_pushes {

// Appends a gift of the body's "fbSenderId" unless `gifts` holds one of that sender already, then
// shows the toast with the body's "fbName" (escaped: it is the friend's own text).
void OnFbGoldReceived(std::vector<FBGoldReceived>& gifts, const JsonNode& body);

}  // namespace bluegray::fb_gold_pushes
