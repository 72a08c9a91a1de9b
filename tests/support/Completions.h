// Completions and tasks as tests take them: a completion that keeps its value, and the result
// of a task that must have finished.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "framework/Task.h"

// A completion that stores what it is called with in out.
template <class T>
CCompletion<T> StoreIn(T& out) {
    return CCompletion<T>([&out](T value) { out = std::move(value); });
}

// What task returned; a task still waiting fails the test and gives T's default.
template <class T>
T Finished(const CTask<T>& task) {
    if (!task.IsDone()) {
        ADD_FAILURE() << "the task is still waiting";
        return T{};
    }
    return task.Result();
}
