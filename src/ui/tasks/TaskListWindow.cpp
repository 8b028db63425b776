/*
 * Shows up to four tasks in pooled entries. Init spawns the entries once and fills them when the
 * tasks are loaded, either at once or on the load event. A press on the entry with the blue cell's
 * task triggers a tutorial event, and the same entry can be looked up as a tutorial target.
 */
#include "ui/tasks/TaskListWindow.h"

#include "core/state/AppEventProvider.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/ui/RectTransform.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"
#include "ui/tasks/TaskItemUI.h"

namespace sh {

SH_COMPONENT(TaskListWindow);

void TaskListWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _content);
}

void TaskListWindow::Init() {
    BaseWindow::Init();
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        TaskItemUI& entry = _itemsPool->Spawn();
        entry.Init(*_content);
        entry.ButtonPressed.Add(this, &TaskListWindow::UpdateTaskProgress);
        _items.emplace_back(&entry);
    }
    if (_tasks->TasksIsLoaded())
        OnTasksLoad();
    else
        _tasks->TasksLoadEvent.Add(this, &TaskListWindow::OnTasksLoad);
}

void TaskListWindow::OnTasksLoad() {
    const std::vector<Ref<GameTask>> tasks = _tasks->GetTasksForUI();
    // With two tasks, entries 0 and 1 are filled and shown while 2 and 3 are hidden. A hidden
    // entry keeps any task it had.
    for (int i = 0; i < Count(_items); ++i) {
        _items[i]->SetActive(i < Count(tasks));
        if (i < Count(tasks))
            _items[i]->SetTask(*tasks[i]);
    }
}

void TaskListWindow::OnTaskFinish(TaskItemUI& entry) {
    // Dropped before the entry returns to the pool, so that its next use does not call this
    // window.
    entry.ButtonPressed.RemoveAll(this);
    RemoveFirst(_items, &entry);
    _itemsPool->Despawn(entry);
}

void TaskListWindow::UpdateTaskProgress(TaskItemUI& entry) {
    if (entry.TaskId() == TAP_BLUE_CELL_QUEST_ID)
        _events->TriggerEvent(AppEventType::Tutorial, GameEvents::TapBlueCellButtonQuestOrBuy);
}

Ref<RectTransform> TaskListWindow::GetRectTransformTutorialOrNull() const {
    // The active check matters because a hidden entry can still hold the task with this ID.
    const Ref<TaskItemUI> entry = FirstOf(_items, [](const TaskItemUI* item) {
        return item->GetNode().ActiveSelf() && item->TaskId() == TAP_BLUE_CELL_QUEST_ID;
    });
    return entry ? &entry->GetRectTransform() : nullptr;
}

} // namespace sh
