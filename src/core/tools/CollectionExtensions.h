/*
 * Helpers that read lists by copying: each returns a value or a new list, and only PopFirst
 * changes its argument.
 */
#pragma once

#include <array>
#include <vector>

namespace sh {

// Where these give an item, an empty list gives the default value.

template <class T>
T FirstValue(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

template <class T>
T LastValue(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T, size_t N>
T LastValue(const std::array<T, N>& list) {
    if constexpr (N == 0)
        return T{};
    else
        return list.back();
}

template <class T>
T PopFirst(std::vector<T>& list) {
    // Copied before the erase, which destroys the front item and shifts all the others down.
    T first = FirstValue(list);
    if (!list.empty())
        list.erase(list.begin());
    return first;
}

template <class T>
std::vector<T> Inverted(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

template <class T>
std::vector<T> Copy(const std::vector<T>& list) {
    return list;
}

// `length` is a count, not an end index: 1 and 2 on {1, 2, 3, 4} give {2, 3}. The range must lie
// within the list, as nothing checks it.
template <class T>
std::vector<T> Copy(const std::vector<T>& list, int sourceIndex, int length) {
    return {list.begin() + sourceIndex, list.begin() + sourceIndex + length};
}

} // namespace sh
