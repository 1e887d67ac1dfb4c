// Stand-in for the breadcrumb crash-reporting service's client: keeps the configuration it was
// started with, creates its offline database folder, and hands breadcrumbs to the crash-reporter
// stand-in. Nothing is sent anywhere. Main thread only.
//
// Points of attention:
// - The configuration carries the submission address and the submission token only; the service's
//   symbol-upload token belongs to the build machines and is never part of the client.
// - The token is never logged.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bluegray {

struct BacktraceConfiguration {
    std::string ServerUrl;
    std::string SubmissionToken;
    bool Enabled = true;
    std::string DatabasePath;
    bool CreateDatabase = true;
    bool PerformanceStatistics = true;
    bool EnableBreadcrumbsSupport = true;
    bool GenerateScreenshotOnException = true;
    bool HandleOOM = true;
    bool ClientSideUnwinding = true;
    int NumberOfLogs = 50;
};

class BacktraceClient {
  public:
    // Starts the client: makes the database folder when asked to (a failure is logged).
    explicit BacktraceClient(BacktraceConfiguration configuration);

    BacktraceConfiguration& Configuration() { return configuration_; }
    const BacktraceConfiguration& Configuration() const { return configuration_; }
    void Breadcrumb(std::string_view message);
    // A breadcrumb with attributes (kept with the crash reporter's breadcrumb as "k=v;...").
    void Breadcrumb(std::string_view message, const std::map<std::string, std::string>& attributes);
    // The client's environment attributes ("USERNAME": the player's id).
    void SetAttribute(const std::string& key, const std::string& value) { attributes_[key] = value; }
    const std::map<std::string, std::string>& Attributes() const { return attributes_; }

  private:
    BacktraceConfiguration configuration_;
    std::map<std::string, std::string> attributes_;
};

}  // namespace bluegray
