/*
 * Names the members by which the list of skins and each skin's price are read from assets.
 */
#include "core/balance/SkinsConfig.h"

#include "engine/assets/Fields.h"

namespace sh {

void SkinConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Id, Name, IconToken, IsDefault, Disable, AdPlacement, PurchaseType, Price, AdsPrice, Color);
}

void SkinsConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Data);
}

} // namespace sh
