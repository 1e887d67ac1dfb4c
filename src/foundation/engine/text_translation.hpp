// Machine translation of a text through one of two outside translation services, chosen by the
// asset the manager holds: `TextTranslationAssetGoogle` (POST with a bearer key and the fields "q"
// and "target"; the reply text is handed on as it came) or `TextTranslationAssetYandex` (POST with
// the fields "key", "text" and "lang"; the reply's "text" list is joined by line breaks). Both go
// through HTTPRequestManager. Main thread only.
//
// Points of attention:
// - The service keys are settings of the asset, empty by default; they travel only in the request
//   (a header or a form field), never in a log line.
// - The base asset answers every request with a failure and an empty text, and so does the manager
//   without an asset or without a request manager.
// - A reply of the second service that is not a JSON object with a "text" list fails with a
//   message instead of handing on nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/engine/http_request_manager.hpp"
#include "foundation/engine/singleton.hpp"

namespace bluegray {

class TextTranslationAsset {
  public:
    using OnResponse = HTTPRequestManager::OnResponse;
    virtual ~TextTranslationAsset() = default;
    virtual void GetTranslation(const std::string& textToTranslate, const std::string& targetLanguageCode,
                                OnResponse onSuccess, OnResponse onFail);
};

class TextTranslationAssetGoogle : public TextTranslationAsset {
  public:
    std::string googleTranslationAPIKey;
    std::string googleTranslateURL = "https://translation.googleapis.com/language/translate/v2";

    void GetTranslation(const std::string& textToTranslate, const std::string& targetLanguageCode,
                        OnResponse onSuccess, OnResponse onFail) override;
};

class TextTranslationAssetYandex : public TextTranslationAsset {
  public:
    std::string yandexTranslationAPIKey;
    std::string yandexTranslateURL = "https://translate.yandex.net/api/v1.5/tr.json/translate";

    void GetTranslation(const std::string& textToTranslate, const std::string& targetLanguageCode,
                        OnResponse onSuccess, OnResponse onFail) override;

    // The reply record: "code" and the translated pieces "text".
    struct ResponseHelperJSon {
        int code = 0;
        std::vector<std::string> text;
    };
    // None when the reply is not an object with a "text" list of texts.
    static std::optional<ResponseHelperJSon> ParseReply(const std::string& reply);
};

class TextTranslationManager : public ZOLT::Singleton<TextTranslationManager> {
  public:
    std::shared_ptr<TextTranslationAsset> textTranslationAsset;

    void TryGetTranslation(const std::string& textToTranslate, const std::string& targetLanguageCode,
                           TextTranslationAsset::OnResponse onSuccess,
                           TextTranslationAsset::OnResponse onFail);
};

}  // namespace bluegray
