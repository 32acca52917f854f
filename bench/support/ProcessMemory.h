#pragma once

namespace qm::bench {

// A field of /proc/self/status in kB ("VmRSS:" now, "VmHWM:" at the peak); 0 when absent.
long statusKb(const char *field);

// Returns freed heap to the system and starts a new peak for VmHWM (Linux 4.0+);
// answers the resident set in kB.
long resetPeak();

} // namespace qm::bench
