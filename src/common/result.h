#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <variant>

namespace quillmar {

// A failure as the page sees it: one plain message text.
struct Error {
    std::string message;
};

inline Error make_error(std::string message) { return Error{std::move(message)}; }

// Either a value or an Error. Operations return this instead of throwing.
// A caller that must tell failures apart gets a failure type of its own (E).
template <typename T, typename E = Error>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    // The value moved out, for TRY.
    T release_value() && { return std::get<0>(std::move(state_)); }
    const std::string& error() const
        requires std::same_as<E, Error>
    {
        return std::get<1>(state_).message;
    }
    const E& failure() const { return std::get<1>(state_); }
    E take_error() && { return std::get<1>(std::move(state_)); }

private:
    std::variant<T, E> state_;
};

template <typename E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(E error) : error_(std::move(error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const
        requires std::same_as<E, Error>
    {
        return error_.message;
    }
    const E& failure() const { return error_; }
    E take_error() && { return std::move(error_); }
    void release_value() && {}

private:
    E error_;
    bool failed_ = false;
};

} // namespace quillmar

// TRY(expression): the value of the Result the expression gives, or, when it
// failed, a return of its error from the enclosing function (which returns a
// Result). A GNU statement expression, which GCC and Clang compile.
#define TRY(expression)                                                      \
    ({                                                                       \
        auto quillmar_try_result_ = (expression);                            \
        if (!quillmar_try_result_) return std::move(quillmar_try_result_).take_error(); \
        std::move(quillmar_try_result_).release_value();                     \
    })
