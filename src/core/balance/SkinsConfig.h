/*
 * Holds the list of skins, each with its look, its state flags and its prices in currency and in
 * ads.
 */
#pragma once

#include <string>
#include <vector>

#include "core/enums/AdPlacement.h"
#include "core/enums/GameParamType.h"
#include "engine/base/Math.h"

namespace sh {

class Fields;

struct SkinConfig {
    int Id = 0;
    std::string Name;
    std::string IconToken;
    bool IsDefault = false;
    bool Disable = false;
    // Qualified because the member hides the enum of the same name, as Color does below.
    sh::AdPlacement AdPlacement = sh::AdPlacement::None;
    GameParamType PurchaseType = GameParamType::Soft;
    int Price = 0;
    /// How many ads buy it, if above 0.
    int AdsPrice = 0;
    sh::Color Color;

    void Describe(Fields& fields);
};

struct SkinsConfig {
    std::vector<SkinConfig> Data;

    void Describe(Fields& fields);
};

} // namespace sh
