/*
 * Redraws a HUD button from the current task whenever the task system reports an update.
 */
#include "ui/tasks/TaskHudButton.h"

#include "core/tools/PrettyPrint.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"

namespace sh {

SH_COMPONENT(TaskHudButton);

void TaskHudButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    SH_FIELDS(fields, _taskName, _taskText, _progressText, _progressImage);
}

void TaskHudButton::Init(WindowsSystem& windows) {
    MainWindowButton::Init(windows);
    _tasks->UpdateEvent.Add(this, &TaskHudButton::UpdateUI);
}

void TaskHudButton::UpdateUI() {
    // With no task the bar is full and the text says completed. For an open task, a Progress of
    // 0.25 fills a quarter and shows 25%.
    const Ref<GameTask> task = _tasks->GetTaskForUI();
    _progressImage->SetFillAmount(task ? task->Progress() : 1);
    if (!task || task->IsCompleted())
        _progressText->SetText(PrettyPrint::ToLocalized("COMPLETED"));
    else
        _progressText->SetText(PrettyPrint::ToFormattedString(task->Progress() * 100) + "%");
    // Without a task the last description stays.
    if (task)
        ShowDescription(*task);
}

void TaskHudButton::ShowDescription(const GameTask& task) {
    // The type's name and the ID form the key: a task with ID 9 gives texts that end in _9_NAME
    // and _9_DESC.
    const std::string token = fmt::format("{}_{}", NameOf(task.Type()), task.ID());
    if (_taskName)
        _taskName->SetText(fmt::format("{}: {}_NAME", PrettyPrint::ToLocalized("OBJECTIVE"), token));
    if (_taskText)
        _taskText->SetText(token + "_DESC");
}

} // namespace sh
