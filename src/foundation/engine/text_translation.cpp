/*
 * Sends a text to a translation service and hands the answer to one of two callbacks.
 * TextTranslationManager passes the request to the asset it holds, and the asset posts it through
 * the shared HTTPRequestManager. The Google asset hands its callbacks straight to the request,
 * while the Yandex asset puts a parser in between, so a reply of the wrong shape reaches onFail.
 * Callbacks may be empty and are tested before each call made here.
 */
#include "foundation/engine/text_translation.hpp"

#include "platform/json/json.hpp"
#include "platform/log/log.hpp"

#include <algorithm>
#include <cctype>

namespace bluegray {
namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, so each char goes through unsigned
    // char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// On null the failure has already been reported, so a caller just returns and must not call onFail
// again.
HTTPRequestManager* Requests(const TextTranslationAsset::OnResponse& onFail) {
    HTTPRequestManager* manager = HTTPRequestManager::Instance();
    if (manager == nullptr && onFail) onFail("no request manager");
    return manager;
}

}  // namespace

void TextTranslationAsset::GetTranslation(const std::string&, const std::string&, OnResponse,
                                          OnResponse onFail) {
    if (onFail) onFail("");
}

void TextTranslationAssetGoogle::GetTranslation(const std::string& textToTranslate,
                                                const std::string& targetLanguageCode, OnResponse onSuccess,
                                                OnResponse onFail) {
    HTTPRequestManager* manager = Requests(onFail);
    if (manager == nullptr) return;
    // The override header asks the service to treat this POST as a GET, which lets the text travel
    // in the body.
    manager->POST(googleTranslateURL, {{"q", textToTranslate}, {"target", Lower(targetLanguageCode)}},
                  {{"X-HTTP-Method-Override", "GET"}, {"Authorization", "Bearer " + googleTranslationAPIKey}},
                  std::move(onSuccess), std::move(onFail));
}

std::optional<TextTranslationAssetYandex::ResponseHelperJSon> TextTranslationAssetYandex::ParseReply(
    const std::string& reply) {
    boost::system::error_code error;
    const JsonNode parsed = boost::json::parse(reply, error);
    if (error || !parsed.is_object()) return std::nullopt;
    const JsonObject& object = parsed.get_object();
    const auto* text = object.if_contains("text");
    if (text == nullptr || !text->is_array()) return std::nullopt;
    ResponseHelperJSon result;
    // The code is optional: when it is absent or not an integer it stays 0, and the reply still
    // counts.
    if (const auto* code = object.if_contains("code"); code != nullptr && code->is_int64()) {
        result.code = static_cast<int>(code->get_int64());
    }
    for (const JsonNode& piece : text->get_array()) {
        // One piece that is not a string rejects the whole reply, so no partial translation is
        // handed on.
        if (!piece.is_string()) return std::nullopt;
        result.text.emplace_back(piece.get_string());
    }
    return result;
}

void TextTranslationAssetYandex::GetTranslation(const std::string& textToTranslate,
                                                const std::string& targetLanguageCode, OnResponse onSuccess,
                                                OnResponse onFail) {
    HTTPRequestManager* manager = Requests(onFail);
    if (manager == nullptr) return;
    manager->POST(
        yandexTranslateURL,
        {{"key", yandexTranslationAPIKey}, {"text", textToTranslate}, {"lang", Lower(targetLanguageCode)}},
        {},
        [onSuccess, onFail](const std::string& reply) {
            const std::optional<ResponseHelperJSon> parsed = ParseReply(reply);
            if (!parsed) {
                log::Warn("[translation] the reply is not a translation");
                if (onFail) onFail("the reply is not a translation");
                return;
            }
            std::string joined;
            for (std::size_t i = 0; i < parsed->text.size(); ++i) {
                // The break goes before each piece but the first, so none trails at the end; an
                // empty list succeeds with an empty text.
                if (i > 0) joined += '\n';
                joined += parsed->text[i];
            }
            if (onSuccess) onSuccess(joined);
        },
        onFail);
}

void TextTranslationManager::TryGetTranslation(const std::string& textToTranslate,
                                               const std::string& targetLanguageCode,
                                               TextTranslationAsset::OnResponse onSuccess,
                                               TextTranslationAsset::OnResponse onFail) {
    if (!textTranslationAsset) {
        if (onFail) onFail("");
        return;
    }
    textTranslationAsset->GetTranslation(textToTranslate, targetLanguageCode, std::move(onSuccess),
                                         std::move(onFail));
}

}  // namespace bluegray
