/*
 * Declares the window of skill rows, which holds references to the rows named in its fields.
 */
#pragma once

#include <vector>

#include "core/windows/BaseWindow.h"

namespace sh {

class SkillsWindowItem;

class SkillsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;

private:
    std::vector<Ref<SkillsWindowItem>> _items;
};

} // namespace sh
