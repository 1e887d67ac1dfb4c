// Service settings of the build's product settings that are not per product: the breadcrumb crash
// reporter's submission address and token (member "CrashReports"), and the key and vector of the
// saved-accounts files that older clients wrote (member "SavedAccounts"), kept so that such a file
// can still be read once. Values of the settings file, never literals of the code. Main thread only.
//
// Points of attention:
// - The token and the key are never logged, and nothing here turns the settings into text.
// - A missing file or member leaves every field empty.
#pragma once

#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

struct ClientServiceSettings {
    std::string CrashReportSubmissionURL;
    std::string CrashReportSubmissionToken;
    std::string LegacyAccountsKey;  // 32 characters: the key text (SECRET_KEY) of the text cipher
    std::string LegacyAccountsIV;   // its IV: 16 bytes as 32 hexadecimal digits

    static ClientServiceSettings FromJson(const JsonNode& productSettings);
    // From the product settings file that GameSwitcherSettings reads; empty fields without one.
    static ClientServiceSettings Load();
};

}  // namespace bluegray
