#include "engine/base/Object.h"

#include <fmt/core.h>

namespace sh {

void Lifetime::Release() {
    if (_record && --_record->Holders == 0)
        delete _record;
}

Object::Object() {
    _lifetime._record = new Lifetime::Record;
}

Object::~Object() {
    Expire();
}

void ThrowEmptyHandle(std::string_view typeName) {
    throw EmptyHandleError(fmt::format("Used an empty handle to {}", typeName));
}

} // namespace sh
