#pragma once

// What the program takes from C++20's standard library and the libc++ of Debian's emscripten lacks: a few
// range algorithms, make_unique_for_overwrite, to_chars of a double with a precision, and jthread. The web
// build includes this before every source file; each part stands aside once the library has its own.

#include <version>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

namespace std {

#if !defined(__cpp_lib_ranges)
namespace ranges {

template <class Range, class Value, class Projection = std::identity>
auto find(Range&& range, const Value& value, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](const auto& element) { return std::invoke(projection, element) == value; });
}
template <class Range, class Predicate> auto find_if(Range&& range, Predicate predicate) {
    return std::find_if(std::begin(range), std::end(range), predicate);
}
template <class Range, class Predicate> bool any_of(Range&& range, Predicate predicate) {
    return std::any_of(std::begin(range), std::end(range), predicate);
}
template <class Range1, class Range2, class Predicate = std::equal_to<>>
bool equal(Range1&& first, Range2&& second, Predicate predicate = {}) {
    return std::equal(std::begin(first), std::end(first), std::begin(second), std::end(second), predicate);
}
template <class Range, class Compare = std::less<>, class Projection = std::identity>
auto min_element(Range&& range, Compare compare = {}, Projection projection = {}) {
    return std::min_element(std::begin(range), std::end(range), [&](const auto& a, const auto& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
}
template <class Range, class Value> auto upper_bound(Range&& range, const Value& value) {
    return std::upper_bound(std::begin(range), std::end(range), value);
}
template <class Range> auto sort(Range&& range) {
    std::sort(std::begin(range), std::end(range));
    return std::end(range);
}

} // namespace ranges
#endif

#if !defined(__cpp_lib_smart_ptr_for_overwrite)
template <class Array>
requires std::is_unbounded_array_v<Array> unique_ptr<Array> make_unique_for_overwrite(size_t count) {
    return unique_ptr<Array>(new std::remove_extent_t<Array>[count]);
}
#endif

#if !defined(__cpp_lib_to_chars)
// Only the fixed format, through printf, whose conversion in emscripten's C library (musl's) is exact
// for every precision.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    if (format != chars_format::fixed)
        return {last, errc::invalid_argument};
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (length < 0 || length > last - first)
        return {last, errc::value_too_large};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    std::memcpy(first, text.data(), static_cast<size_t>(length));
    return {first + length, errc{}};
}
#endif

#if !defined(__cpp_lib_jthread)
// The web build has no threads: a jthread runs its function to its end in the thread that makes it, which is
// what a thread joined at once does.
class jthread {
  public:
    template <class Function, class... Arguments>
    explicit jthread(Function&& function, Arguments&&... arguments) {
        std::invoke(std::forward<Function>(function), std::forward<Arguments>(arguments)...);
    }
    bool joinable() const { return false; }
    void join() {}
};
#endif

} // namespace std
