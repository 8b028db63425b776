/*
 * Keeps a value within a range and shows it through an optional fill and handle. Dragging, setting
 * the value and changing the range all pass through SetValue, which clamps, redraws and then
 * reports.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace sh {

SH_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Pressable::Describe(fields);
    SH_FIELDS(fields, _fill, _handle, _minValue, _maxValue, _value);
    fields.Check(_minValue <= _maxValue, "a minValue no greater than the maxValue");
}

void Slider::Construct() {
    Pressable::Construct();
    Redraw();
}

void Slider::SetValue(float value) {
    // Listeners are called last, so they see the new value already drawn.
    const float before = std::exchange(_value, std::clamp(value, _minValue, _maxValue));
    Redraw();
    if (_value != before)
        OnValueChanged(_value);
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    // A reversed range collapses: 5 to 2 becomes 5 to 5.
    _maxValue = std::max(minValue, maxValue);
    SetValue(_value);
}

void Slider::OnDrag(Vec2 point) {
    const Rect track = RectTransform::Of(GetNode()).LocalRect();
    if (track.Size().x > 0)
        SetValue(Lerp(_minValue, _maxValue, (point.x - track.Min.x) / track.Size().x));
}

void Slider::Redraw() {
    // An empty range shows as 0 instead of dividing by zero.
    const float share = _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
    if (_fill)
        _fill->SetFillAmount(share);
    if (_handle) {
        // Equal x anchors move the handle without stretching it.
        _handle->SetAnchorMin({share, _handle->AnchorMin().y});
        _handle->SetAnchorMax({share, _handle->AnchorMax().y});
    }
}

} // namespace sh
