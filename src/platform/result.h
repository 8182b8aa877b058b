#pragma once
// A value or the reason there is none. std::expected would do, but it is C++23.

#include <string>
#include <utility>
#include <variant>

namespace qel {

struct ReadError {
    std::string file;     // the file's name as the messages show it
    int line = 0;         // 1-based line number, 0 when not tied to a line
    std::string message;  // what was wrong, for the log and the error report
};

template <class T>
class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(ReadError error) : m_value(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_value); }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<T>(m_value); }
    const T& value() const { return std::get<T>(m_value); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const ReadError& error() const { return std::get<ReadError>(m_value); }

private:
    std::variant<T, ReadError> m_value;
};

} // namespace qel
