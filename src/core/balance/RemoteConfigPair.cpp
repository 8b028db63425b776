/*
 * Names the two members by which assets identify a test group.
 */
#include "core/balance/RemoteConfigPair.h"

#include "engine/assets/Fields.h"

namespace sh {

void RemoteConfigPair::Describe(Fields& fields) {
    SH_FIELDS(fields, Id, Group);
}

} // namespace sh
