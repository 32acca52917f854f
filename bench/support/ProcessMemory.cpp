#include "support/ProcessMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace qm::bench {

long statusKb(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = field;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size() + 1));
    }
    return 0;
}

long resetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusKb("VmRSS:");
}

} // namespace qm::bench
