#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"

namespace sh {

/// The running components of one kind, in the order they joined. They join in OnEnable and leave in OnDisable,
/// which they may do in the middle of a walk.
template <class T>
class Roster {
public:
    void Add(T& member) { _members.push_back(&member); }

    void Remove(T& member) {
        const auto found = std::find(_members.rbegin(), _members.rend(), &member);
        if (found == _members.rend())
            return;
        *found = nullptr;
        _hasGaps = true;
        CloseGaps();
    }

    /// Those who join during the walk wait for the next one. An error in one visit does not stop the others.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++_walks;
        for (size_t i = 0, count = _members.size(); i < count; ++i)
            if (T* member = _members[i])
                Guarded([&] { visit(*member); });
        --_walks;
        CloseGaps();
    }

    /// For loops that run no game code. It has null entries only during a ForEach.
    const std::vector<T*>& Members() const { return _members; }

private:
    void CloseGaps() {
        if (_walks == 0 && std::exchange(_hasGaps, false))
            std::erase(_members, nullptr);
    }

    std::vector<T*> _members;
    int _walks = 0;
    bool _hasGaps = false;
};

} // namespace sh
