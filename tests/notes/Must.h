#pragma once

#include "core/Result.h"

#include <gtest/gtest.h>

#include <utility>

namespace qm::test {

// The value of a Result the test expects to succeed; a failure fails the test (and gives
// a default value, so the test goes on to report what else is wrong).
template <typename T> T must(Result<T> result)
{
    if (!result) {
        ADD_FAILURE() << "failed: " << result.reason().toStdString();
        return T{};
    }
    return std::move(result).value();
}

inline void must(const Status &status)
{
    if (!status)
        ADD_FAILURE() << "failed: " << status.reason().toStdString();
}

} // namespace qm::test
