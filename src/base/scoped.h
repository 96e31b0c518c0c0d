#pragma once

#include <utility>

// Gives a variable a value for the life of the object, also when an Unwind passes.
template <class T>
class ScopedValue {
  public:
    template <class U>
    ScopedValue(T& variable, U&& value)
        : variable_(variable), saved_(std::exchange(variable, std::forward<U>(value))) {}
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& variable_;
    T saved_;
};

// Runs an action, which must not raise an Unwind itself, on every way out of a scope.
template <class Action>
class OnExit {
  public:
    explicit OnExit(Action action) : action_(std::move(action)) {}
    ~OnExit() { action_(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

  private:
    Action action_;
};
