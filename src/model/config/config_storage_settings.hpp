// Where the game configuration file is downloaded from: the storage's HTTPS endpoint and bucket and
// the access key pair that signs the requests. Part of the build's product settings (member
// "ConfigStorage" of the settings file), never literals of the code. Main thread only.
//
// Points of attention:
// - The secret key is never logged, and nothing here turns the settings into text.
// - A missing file or member leaves every field empty; a download then fails with a clear error.
#pragma once

#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

struct ConfigStorageSettings {
    std::string Endpoint;  // e.g. "https://storage.example/" (path-style: the bucket follows)
    std::string Bucket;
    std::string AWSAccessKey;  // 20 characters: upper-case letters and digits
    std::string AWSSecretKey;  // 40 characters of the Base64 alphabet

    // The "ConfigStorage" member of a product settings document; missing texts stay empty.
    static ConfigStorageSettings FromJson(const JsonNode& productSettings);
    // From the product settings file that GameSwitcherSettings reads; empty fields without one.
    static ConfigStorageSettings Load();
};

}  // namespace bluegray
