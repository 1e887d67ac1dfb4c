/*
 * Queues each request as a closure that already holds its answer, taken from the scripted queue
 * when the request is made, and runs the closures in request order on the next Update. Instance
 * gives the service set through Use, or a static local one while none is set.
 */
#include "platform/standins/apple_sign_in_service.hpp"

namespace bluegray {

namespace {
AppleSignInService* g_service = nullptr;

template <typename Answer>
Answer Next(std::deque<Answer>& answers) {
    if (answers.empty()) {
        Answer error;
        error.error = "Sign in with Apple is not supported on this device";
        return error;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}
}  // namespace

AppleSignInService& AppleSignInService::Instance() {
    static LocalAppleSignInService local;
    return g_service != nullptr ? *g_service : local;
}

void AppleSignInService::Use(AppleSignInService* service) {
    // Not owned: the service must outlive its use here. Null brings the local one back.
    g_service = service;
}

void LocalAppleSignInService::Update() {
    // Moved out first: a callback that asks again appends to pending_, which could invalidate this
    // loop's iterators. Its answer waits for the next Update.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& deliver : pending) deliver();
}

void LocalAppleSignInService::GetCredentialState(const std::string& userId,
                                                 std::function<void(const CredentialStateAnswer&)> done) {
    calls.push_back("state " + userId);
    pending_.push_back([answer = Next(stateAnswers), done] {
        if (done) done(answer);
    });
}

void LocalAppleSignInService::QuickLogin(std::function<void(const AppleLoginAnswer&)> done) {
    calls.push_back("quick");
    pending_.push_back([answer = Next(quickAnswers), done] {
        if (done) done(answer);
    });
}

void LocalAppleSignInService::LoginWithAppleId(std::function<void(const AppleLoginAnswer&)> done) {
    calls.push_back("login");
    pending_.push_back([answer = Next(loginAnswers), done] {
        if (done) done(answer);
    });
}

}  // namespace bluegray
