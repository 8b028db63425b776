#pragma once

#include <vector>

#include "core/BaseView.h"
#include "core/Interfaces.h"
#include "core/enums/FXType.h"
#include "engine/scene/Pool.h"

namespace sh {

class ParticleEffect;
class Text;

/// An effect that a level places by hand, outside the FxFactory.
class BaseFx : public BaseView {};

class ItemOpenUiFx : public BaseFx {};
class ItemUpgradeFx : public BaseFx {};
class MoneyFx : public BaseFx {};
class RoomUpgradeFx : public BaseFx {};

struct FxConfig {
    FXType Type = FXType::None;
    Ref<ParticleEffect> ParticleSystem;

    void Describe(Fields& fields);
};

/// Holds several effects, and plays the chosen one.
class UniversalFx : public BaseFx, public IGameProgress {
public:
    using Pool = PoolOf<UniversalFx>;
    using BaseFx::Reset;

    void Describe(Fields& fields) override;

    /// A type that it does not hold changes nothing.
    void ChooseFxConfig(FXType fxType);
    void Reset(FXType type) { ChooseFxConfig(type); }
    void Play();

private:
    std::vector<FxConfig> _configs;
    const FxConfig* _config = nullptr;
};

class TextFx : public BaseFx {
public:
    using BaseFx::Init;

    void Describe(Fields& fields) override;
    TextFx& Init(std::string_view text);

private:
    Ref<Text> _tmp;
};

} // namespace sh
