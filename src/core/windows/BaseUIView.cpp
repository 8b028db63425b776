/*
 * Looks the RectTransform up on first use and keeps the pointer for later calls.
 */
#include "core/windows/BaseUIView.h"

#include "engine/ui/RectTransform.h"

namespace sh {

RectTransform& BaseUIView::GetRectTransform() const {
    if (!_cachedRectTransform)
        _cachedRectTransform = &RectTransform::Of(GetNode());
    return *_cachedRectTransform;
}

} // namespace sh
