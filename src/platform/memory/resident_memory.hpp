// This process's resident memory as the kernel counts it (/proc/self/status), in bytes: for the
// program's memory report and the benchmarks that read it. Zero where the system has no such file.
#pragma once

namespace bluegray {

struct ResidentMemory {
    double peak = 0;       // the highest resident set so far (VmHWM)
    double resident = 0;   // now (VmRSS)
    double anonymous = 0;  // of which the heap, stacks and other anonymous pages (RssAnon)
    double files = 0;      // of which mapped files and shared memory (RssFile + RssShmem)

    static ResidentMemory Now();
};

}  // namespace bluegray
