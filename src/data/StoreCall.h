#pragma once

#include "core/Result.h"
#include "data/DbError.h"
#include "data/Maintenance.h"

#include <QCoreApplication>

#include <exception>
#include <new>
#include <type_traits>

namespace qm {

// The boundary of a store: runs body, in which the data layer throws DbError, and
// answers with a Result whose failure carries the database's reason in Chinese.
// Every public store method that touches the database returns through here.
template <typename Body> auto storeCall(Body &&body) -> Result<std::invoke_result_t<Body>>
{
    using T = std::invoke_result_t<Body>;
    try {
        if constexpr (std::is_void_v<T>) {
            body();
            return {};
        } else {
            return body();
        }
    } catch (const DbError &e) {
        return Failure{explainDatabaseError(e.message())};
    } catch (const std::bad_alloc &) {
        return Failure{QStringLiteral("内存不足。")};
    } catch (const std::exception &e) {
        return Failure{QString::fromUtf8(e.what())};
    }
}

} // namespace qm
