// `HTTPRequestManager`: callback-style HTTPS requests for the few callers that want a text back and
// no task: GET with header fields, POST of encoded form fields, then `onSuccess` with the body or
// `onFail` with the error text, on the main thread once the request has finished. Main thread only.
//
// Points of attention:
// - The request runs on a thread of its own (the platform's HTTPS client, certificate and host name
//   checked, bounded by its time-outs); the routine waits for it frame by frame on this component,
//   so destroying the manager abandons its requests without calling back.
// - No retry. Errors are the client's texts, which never carry header values (keys stay out of
//   the log).
// - A reply whose status is an error fails with the status line.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/engine/singleton.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class HTTPRequestManager : public ZOLT::Singleton<HTTPRequestManager> {
  public:
    using OnResponse = std::function<void(const std::string&)>;
    using Fields = std::map<std::string, std::string>;

    // An extra trusted certificate file for every request (the local server's own); empty: none.
    std::string extraCaFile;

    void GET(const std::string& url, const Fields& headerInfo, OnResponse onSuccess, OnResponse onFail);
    void POST(const std::string& url, const Fields& form, const Fields& headerInfo, OnResponse onSuccess,
              OnResponse onFail);

    // The form fields percent-encoded as a form body ("q=a%20b&target=de").
    static std::string EncodeForm(const Fields& form);
    // Requests started and not yet answered.
    int Pending() const { return *pending_; }

  private:
    Routine Send(bool post, std::string url, std::string body, Fields headerInfo, OnResponse onSuccess,
                 OnResponse onFail);
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
};

}  // namespace bluegray
