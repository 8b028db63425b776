/*
 * Turns the events of SWATMissionsSystem into texts, item rows and the state of the collect
 * button. Init subscribes; a created mission is stored and its resources are shared out among the
 * items, completion enables the button, and GetReward passes the claim on to the system. Redraw
 * reads _currentMission without a test, so it must be set first.
 */
#include "ui/rewards/SwatWindow.h"

#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "progression/swat/SWATMissionData.h"
#include "progression/swat/SWATMissionsSystem.h"
#include "ui/rewards/SwatProgressItem.h"

namespace sh {

SH_COMPONENT(SwatWindow);

void SwatWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _title, _time, _reward, _collectButton, _items);
}

void SwatWindow::Init() {
    _missions->MissionCreated.Add(this, &SwatWindow::OnMissionCreated);
    _missions->MissionCompleted.Add(this, [this] { _collectButton->SetInteractable(true); });
    _missions->MissionRemove.Add(this, &SwatWindow::OnMissionRemove);
    _missions->MissionTimeout.Add(this, &SwatWindow::OnMissionTimeout);
    _missions->MissionTimeUpdate.Add(this, [this](const std::string& time) { _time->SetText(time); });
    // Stays disabled until MissionCompleted arrives, and is disabled again for each new mission.
    _collectButton->SetCallback({this, &SwatWindow::GetReward}).SetInteractable(false);
    BaseWindow::Init();
}

void SwatWindow::Open(const Arguments& list) {
    // Before the first mission there is nothing to show, and Redraw would read a null mission.
    if (!_currentMission)
        return;
    Redraw();
    BaseWindow::Open(list);
}

void SwatWindow::GetReward() {
    _missions->GetReward();
    Close();
}

void SwatWindow::Redraw() {
    _reward->SetText(fmt::format("<sprite name=Soft>{}", _currentMission->RewardAmount));
    for (const auto& item : _items)
        item->Redraw();
}

void SwatWindow::OnMissionCreated(SWATMissionData& mission) {
    _currentMission = &mission;
    _title->SetText(mission.Name);
    _collectButton->SetInteractable(false);
    // Items beyond the mission's resources are hidden: with 4 items and 2 resources, items 0 and 1
    // are filled and 2 and 3 are switched off.
    for (int i = 0; i < Count(_items); ++i) {
        const bool isAsked = i < Count(mission.Resources);
        _items[i]->SetActive(isAsked);
        if (isAsked)
            _items[i]->SetData(mission, i);
    }
    Redraw();
}

void SwatWindow::OnMissionRemove() {
    // Stops the items listening to the mission that is being removed.
    for (const auto& item : _items)
        item->Clear();
}

void SwatWindow::OnMissionTimeout() {
    if (IsOpened())
        Close();
}

} // namespace sh
