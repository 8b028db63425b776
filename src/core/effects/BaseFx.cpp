/*
 * Reads the fields of the hand-placed effects and plays the universal one. UniversalFx plays
 * whatever config was chosen last, so ChooseFxConfig has to come before Play, which does nothing
 * without a choice.
 */
#include "core/effects/BaseFx.h"

#include "engine/base/Lists.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(ItemOpenUiFx);
SH_COMPONENT(ItemUpgradeFx);
SH_COMPONENT(MoneyFx);
SH_COMPONENT(RoomUpgradeFx);
SH_COMPONENT(UniversalFx);
SH_COMPONENT(TextFx);

void FxConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, ParticleSystem);
    fields.Require({"ParticleSystem"});
}

void UniversalFx::Describe(Fields& fields) {
    SH_FIELDS(fields, _configs);
}

void UniversalFx::ChooseFxConfig(FXType fxType) {
    // The choice is a pointer into _configs, so changing that list afterwards would leave it
    // dangling.
    if (const FxConfig* config = FindIf(_configs, [fxType](const FxConfig& other) { return other.Type == fxType; }))
        _config = config;
}

void UniversalFx::Play() {
    if (_config)
        _config->ParticleSystem->Play();
}

void TextFx::Describe(Fields& fields) {
    SH_FIELDS(fields, _tmp);
    fields.Require({"tmp"});
}

TextFx& TextFx::Init(std::string_view text) {
    _tmp->SetText(text);
    return *this;
}

} // namespace sh
