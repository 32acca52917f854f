#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace qm {

// Why something could not be done, in words for the user: a Chinese sentence first,
// then, where there is one, the underlying system's own words in brackets.
struct Failure {
    QString reason;
};

// What a module hands back across its boundary when the work can fail: the value, or
// the Failure that stopped it. Exceptions stay inside a module; a store, a decoder, a
// file writer or a backup answers with a Result, and the caller has to look at it.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T &value() const & { return std::get<0>(m_state); }
    T &value() & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }
    // The value, or fallback when the work failed.
    T valueOr(T fallback) const & { return ok() ? value() : std::move(fallback); }

    // Only when !ok().
    const Failure &failure() const { return std::get<1>(m_state); }
    const QString &reason() const { return failure().reason; }

private:
    std::variant<T, Failure> m_state;
};

// A Result without a value: done, or the Failure that stopped it.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_failure(std::move(failure)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Failure &failure() const { return m_failure; }
    const QString &reason() const { return m_failure.reason; }

private:
    bool m_failed = false;
    Failure m_failure;
};

using Status = Result<void>;

} // namespace qm
