#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

// The one way a fallible operation of any layer reports how it went: its value, or why it failed.
namespace base {

// Why an operation failed, in words for the user, e.g. "draws.csv: cannot write: No space left on device".
struct Failure {
    std::string reason;
};

// The value of an operation that succeeded, or the reason (an E, by default a Failure) of one that failed.
// A caller passes a failure on with `return result.error();`.
template <class T = void, class E = Failure> class [[nodiscard]] Result {
  public:
    Result(T value) : m_outcome(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : m_outcome(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(m_outcome); }
    const T& value() const& { return std::get<0>(m_outcome); }
    T&& value() && { return std::get<0>(std::move(m_outcome)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const E& error() const { return std::get<1>(m_outcome); }

  private:
    std::variant<T, E> m_outcome;
};

// An operation that gives nothing but success or the reason it failed.
template <class E> class [[nodiscard]] Result<void, E> {
  public:
    Result() = default;
    Result(E error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }

    const E& error() const { return *m_error; }

  private:
    std::optional<E> m_error;
};

} // namespace base
