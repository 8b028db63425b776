#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// Whole-list algorithms, standing in for the ranges library that the browser's compiler lacks.

namespace sh {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class List, class Predicate>
bool AnyOf(const List& list, Predicate predicate) {
    return std::any_of(std::begin(list), std::end(list), predicate);
}

template <class List, class Predicate>
bool AllOf(const List& list, Predicate predicate) {
    return std::all_of(std::begin(list), std::end(list), predicate);
}

template <class List, class Predicate>
int CountIf(const List& list, Predicate predicate) {
    return static_cast<int>(std::count_if(std::begin(list), std::end(list), predicate));
}

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// The address of the first match in a list of records, or null.
template <class List, class Predicate>
auto* FindIf(List& list, Predicate predicate) {
    const auto found = std::find_if(std::begin(list), std::end(list), predicate);
    return found == std::end(list) ? nullptr : &*found;
}

/// The first live match in a list of handles, or an empty handle.
template <class Handle, class Predicate>
Handle FirstOf(const std::vector<Handle>& handles, Predicate predicate) {
    for (const Handle& handle : handles)
        if (handle && predicate(handle))
            return handle;
    return {};
}

template <class T, class Predicate>
std::vector<T> Filter(const std::vector<T>& list, Predicate predicate) {
    std::vector<T> matches;
    std::copy_if(list.begin(), list.end(), std::back_inserter(matches), predicate);
    return matches;
}

/// Removes the first equal element, and says whether there was one.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace sh
