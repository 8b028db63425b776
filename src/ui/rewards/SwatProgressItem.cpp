/*
 * Draws one requirement of a mission as a count and a bar, and follows it through its
 * ProgressUpdate event. SetData stores the mission and index, subscribes and redraws. Data looks
 * the requirement up again at each use and gives null after Clear, which turns Redraw and
 * DecreaseCount into no-ops.
 */
#include "ui/rewards/SwatProgressItem.h"

#include "core/config/GameResources.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/swat/SWATMissionData.h"

namespace sh {

SH_COMPONENT(SwatProgressItem);

void SwatProgressItem::Describe(Fields& fields) {
    SH_FIELDS(fields, _icon, _progressText, _progressBar);
}

RequireProgressItem* SwatProgressItem::Data() const {
    return _mission ? &_mission->Resources[_index] : nullptr;
}

GameParamType SwatProgressItem::Type() const {
    return Data() ? Data()->Type : GameParamType::None;
}

void SwatProgressItem::SetData(SWATMissionData& mission, int index) {
    _mission = &mission;
    _index = index;
    _count = 0;
    _icon->SetSprite(_resources->GetSprite(NameOf(Type())));
    Data()->ProgressUpdate.Add(this, &SwatProgressItem::Redraw);
    Redraw();
}

void SwatProgressItem::Redraw() {
    if (const RequireProgressItem* data = Data()) {
        _progressText->SetText(fmt::format("{}/{}", data->ProgressCount, data->Count));
        _progressBar->SetFillAmount(data->NormalizeProgress());
    }
}

void SwatProgressItem::Clear() {
    // Unsubscribes while _mission is still set, since Data needs it to reach the event.
    if (Data())
        Data()->ProgressUpdate.RemoveAll(this);
    _mission = nullptr;
}

void SwatProgressItem::DecreaseCount() {
    Redraw();
    // With a Count of 3, the third call clears the item.
    if (Data() && ++_count >= Data()->Count)
        Clear();
}

} // namespace sh
