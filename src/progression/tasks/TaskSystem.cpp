/*
 * Keeps up to four tasks of the current region running and moves along the balance table as they
 * finish. The first level load restores them from the save, later loads rebuild them from the
 * region's first rows. Game events reach the tasks through OnTaskAction; a task that completes is
 * noted as unpaid, and one that finishes is retired and replaced by LoadNextTask. Tasks already
 * met when added are raised silently and completed later by a timer. _lastOfferedId and
 * _availablePart decide which row may come next.
 */
#include "progression/tasks/TaskSystem.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/save/SaveData.h"
#include "core/save/SaveSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameSystem.h"
#include "core/timing/InvokeSystem.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "progression/tasks/TaskGuide.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

/// Tasks that are met from the start complete one by one, further apart than a rank-up takes:
/// experience that arrives during a rank-up is lost.
constexpr float DUE_TASK_DELAY = 2.2f;

/// What the rebuild's errors call the balance.
constexpr std::string_view BALANCE_NAME = "BalanceConfig";

/// By the room number in a serving task's first argument.
constexpr GameParamType CASHIERS[] = {GameParamType::CashierRoom1, GameParamType::CashierRoom2,
                                      GameParamType::CashierRoom3, GameParamType::DogCashier};

} // namespace

// Defined here because the header just declares TaskGuide, and destroying the unique_ptr to it
// needs the full type.
TaskSystem::TaskSystem() = default;
TaskSystem::~TaskSystem() = default;

void TaskSystem::Init() {
    // The guide has to exist before a level loads, since adding a BuyPoint task may ask it for a
    // point.
    _guide = GetContainer().Make<TaskGuide>();
    _levelSystem->OnLoadedLevel.Add(this, &TaskSystem::OnLoadedLevel);
}

const std::vector<TaskConfig>& TaskSystem::Chain() const {
    return _balance->DefaultBalance().Tasks;
}

const TaskConfig* TaskSystem::FindRow(int id) const {
    return FindIf(Chain(), [&](const TaskConfig& row) { return row.ID == id; });
}

bool TaskSystem::IsAvailable(const TaskConfig& row) const {
    // Parts add up: with _availablePart at 2, rows of parts 1 and 2 are open and part 3 waits.
    return row.Region == _gameSystem->Level() && row.TaskPart <= _availablePart;
}

void TaskSystem::OnLoadedLevel() {
    // Sets the flag and tests its old value, so the first load reads the save and later ones start
    // the region afresh.
    if (std::exchange(_tasksIsLoaded, true)) {
        Clear();
        RunTasks(FirstIdsOfRegion());
    } else {
        _saveSystem->LoadTasksData();
    }
}

std::vector<int> TaskSystem::FirstIdsOfRegion() const {
    std::vector<int> ids;
    for (const TaskConfig& row : Chain())
        if (row.Region == _gameSystem->Level() && Count(ids) < MAX_TASKS)
            ids.push_back(row.ID);
    return ids;
}

/// A place whose row is not open gives up its id, and the id that moves into that place is passed over.
void TaskSystem::RunTasks(std::vector<int> ids) {
    // Fixed before the loop, because ids shrinks and grows inside it.
    const int places = std::min(Count(ids), MAX_TASKS);
    for (int i = 0; i < places; ++i) {
        // An earlier place gave up its id, so the row after the highest id left is drawn in. With
        // ids 11 to 14 and 12 not open, place 2 takes 14 and place 3 draws 15. The list cannot be
        // empty here, since a removal at place 1 or later needs at least two ids.
        if (i >= 1 && i >= Count(ids)) {
            if (Chain().empty())
                return Log::Error("Run tasks. Step #1 Error. Balance[{0}]. Tasks[{1}]", BALANCE_NAME, Count(Chain()));
            const TaskConfig* next = FindRow(*std::max_element(ids.begin(), ids.end()) + 1);
            if (!next)
                continue;
            ids.push_back(next->ID);
        }
        if (Chain().empty() || i >= Count(ids))
            return LogRunError(i, Count(ids));
        const int id = ids[i];
        if (const TaskConfig* row =
                FindIf(Chain(), [&](const TaskConfig& row) { return row.ID == id && IsAvailable(row); }))
            AddTask(*row);
        else
            RemoveFirst(ids, id);
    }
    ScheduleDueTask();
    UpdateEvent();
    TasksLoadEvent();
}

void TaskSystem::LogRunError(int place, int idCount) const {
    Log::Error("Run tasks. Step #2 Error. Balance[{0}]. Tasks[{1}],[{2}, {3}]", BALANCE_NAME, Count(Chain()), place,
               idCount);
}

void TaskSystem::Clear() {
    for (std::unique_ptr<GameTask>& task : std::exchange(_tasks, {}))
        GetScene().Retire(std::move(task));
    _unpaid.clear();
    // Back to 0 because AddTask can only raise it, and a high id from before would hide the rows
    // below it. _availablePart keeps its value.
    _lastOfferedId = 0;
}

void TaskSystem::LoadFromSave(const std::vector<int>& lastTaskId, const std::vector<TaskData>& taskDatas) {
    if (lastTaskId.empty())
        return;
    const TaskConfig* furthest = FindRow(*std::max_element(lastTaskId.begin(), lastTaskId.end()));
    // Has to come before the restoring, since IsAvailable turns away rows of parts that are not
    // open. An id that has left the balance falls back to part 1.
    _availablePart = furthest ? furthest->TaskPart : 1;

    Clear();
    if (Chain().empty()) {
        LogRunError(0, Count(lastTaskId));
        UpdateEvent();
        return;
    }
    // The save lists the unpaid and the last finished tasks beside the current ones, at times more than the four places
    // of a rebuild, so every one of them is restored, and the chain goes on after the last.
    for (const int id : lastTaskId)
        Restore(id, FindIf(taskDatas, [&](const TaskData& data) { return data.Id == id; }));
    LoadNextTask();
    UpdateEvent();
}

void TaskSystem::Restore(int id, const TaskData* saved) {
    const TaskConfig* row = FindRow(id);
    if (!row || !IsAvailable(*row))
        return;
    // A finished record brings no task back and just moves the chain past its id. An unpaid one
    // was saved as unfinished with its full count, so it returns at its goal and is completed
    // again.
    if (saved && saved->Finished)
        _lastOfferedId = std::max(_lastOfferedId, id);
    else
        AddTask(*row).StartFrom(saved ? saved->CurrentCount : 0);
}

std::vector<TaskData> TaskSystem::GetSaveData() const {
    std::vector<TaskData> records;
    const auto isRecorded = [&](int id) { return AnyOf(records, [&](const TaskData& data) { return data.Id == id; }); };

    // Unpaid rows go first so that their unfinished record wins: a completed task that is still
    // listed would otherwise be saved as finished, and its reward would be lost on a restart.
    for (const TaskConfig* row : _unpaid)
        records.push_back({row->ID, static_cast<float>(row->ActionCount), false});
    for (const auto& task : _tasks)
        if (!isRecorded(task->ID()))
            records.push_back({task->ID(), task->CurrentCount(), task->State() != TaskState::InProgress});
    // Reached when the last offered task is gone and paid. Without this record a load would not
    // know where the chain had got to.
    if (const TaskConfig* last = FindRow(_lastOfferedId); last && !isRecorded(last->ID))
        records.push_back({last->ID, static_cast<float>(last->ActionCount), true});
    return records;
}

std::vector<int> TaskSystem::LastTaskId() const {
    // Before the first load the live lists are empty, so the ids already in the save are passed
    // on.
    if (!_tasksIsLoaded)
        return GameData().LastTaskId;
    std::vector<int> ids;
    for (const TaskData& record : GetSaveData())
        ids.push_back(record.Id);
    return ids;
}

GameTask& TaskSystem::AddTask(const TaskConfig& row) {
    GameTask& task = *_tasks.emplace_back(std::make_unique<GameTask>(row));
    task.OnCompleted.Add(this, &TaskSystem::OnCompleteTask);
    task.OnFinished.Add(this, &TaskSystem::OnFinishedTask);
    _lastOfferedId = std::max(_lastOfferedId, row.ID);
    // Runs before the check below, and may open a part that the next pass of LoadNextTask can
    // already draw from.
    RunTaskAction(row.ActionStart);
    if (IsAlreadyMet(task))
        task.StartFrom(1);
    return task;
}

void TaskSystem::LoadNextTask() {
    // Reads _lastOfferedId anew on each call, and AddTask raises it, so the loop moves on. The
    // first match in table order is taken, so ids must ascend there: were 17 listed ahead of 16,
    // row 16 would be passed by.
    const auto isNext = [&](const TaskConfig& row) { return row.ID > _lastOfferedId && IsAvailable(row); };
    for (const TaskConfig* next; Count(_tasks) < MAX_TASKS && (next = FindIf(Chain(), isNext));)
        AddTask(*next);
    ScheduleDueTask();
    TasksLoadEvent();
}

void TaskSystem::RunTaskAction(TaskAction action) {
    // The enum value itself becomes the part number, so RunPart2 to RunPart10 have to stay in one
    // run and keep their values.
    if (action >= TaskAction::RunPart2 && action <= TaskAction::RunPart10)
        _availablePart = static_cast<int>(action);
}

bool TaskSystem::IsAlreadyMet(const GameTask& task) const {
    const int room = task.GetParam1();
    switch (task.Type()) {
    case GameEvents::ServeCriminal:
        // Rooms count from 1: room 4 reads index 3, DogCashier. The range is tested first, so 0 or
        // 5 gives false without touching the array.
        return room >= 1 && room <= Count(CASHIERS) && _police->IsCap(CASHIERS[room - 1]);
    case GameEvents::BuyUpgrade:
        // Every kind already at its top counts, the room-4 staff's speed too, since no purchase can count for it.
        return _upgrades->IsCap(task.Config().ParamType) || _police->IsCap(task.Config().ParamType);
    case GameEvents::BuyPoint:
        return IsAlreadyBought(task);
    default:
        return false;
    }
}

bool TaskSystem::IsAlreadyBought(const GameTask& task) const {
    const PointType type = task.Config().PointType;
    // No particular place is asked for, so the task counts as met once no point of the type is for
    // sale.
    if (task.GetParam1() <= 0)
        return !_guide->FindPointForSale(type);
    const Ref<BasePointView> point = _points->GetPointByPlaceId(type, task.GetParam1());
    return point && point->IsBought();
}

void TaskSystem::ScheduleDueTask() {
    // Drops a pending timer first, so repeated calls leave one running, with the full delay ahead
    // of it.
    InvokeSystem::CancelInvoke({this, &TaskSystem::CompleteDueTask});
    if (AnyOf(_tasks, [](const auto& task) { return task->IsDue(); }))
        InvokeSystem::StartInvoke({this, &TaskSystem::CompleteDueTask}, DUE_TASK_DELAY);
}

void TaskSystem::CompleteDueTask() {
    if (const Ref<GameTask> due = FirstOf(Tasks(), [](const Ref<GameTask>& task) { return task->IsDue(); }))
        due->Increment(0);
    ScheduleDueTask();
}

void TaskSystem::OnTaskAction(GameEvents eventType, const Arguments& parameters) {
    // Goes through a copy, since Process may finish a task and so change _tasks. A task added
    // meanwhile misses this event, and a Ref whose task has ended is empty, hence the test.
    for (const Ref<GameTask>& task : Tasks())
        if (task && task->Type() == eventType)
            task->Process(parameters);
    UpdateEvent();
}

void TaskSystem::OnCompleteTask(GameTask& task) {
    // Noted before the event goes out, so a listener can call MarkPaid at once. The row is kept
    // instead of the task because it outlives it.
    _unpaid.push_back(&task.Config());
    RunTaskAction(task.Config().ActionCompleted);
    UpdateEvent();
    TasksCompletedEvent(task);
}

bool TaskSystem::MarkPaid(int taskId) {
    // An unknown id gives a null row, which is not in _unpaid, so the answer is false.
    return RemoveFirst(_unpaid, FindRow(taskId));
}

void TaskSystem::OnFinishedTask(GameTask& task) {
    if (task.Config().Class == TaskClass::DailyQuest)
        return;
    RunTaskAction(task.Config().ActionFinish);
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::TaskFinished, {task.ID()});
    UpdateEvent();
    TasksFinishEvent(task);

    // The task is still raising OnFinished, so the scene takes it over instead of the erase
    // destroying it. The moved-from entries are null and are swept out below.
    for (std::unique_ptr<GameTask>& listed : _tasks)
        if (listed.get() == &task)
            GetScene().Retire(std::move(listed));
    std::erase(_tasks, nullptr);
    LoadNextTask();
}

std::vector<Ref<GameTask>> TaskSystem::Tasks() const {
    std::vector<Ref<GameTask>> tasks;
    for (const auto& task : _tasks)
        tasks.emplace_back(task.get());
    return tasks;
}

std::vector<Ref<GameTask>> TaskSystem::GetTasksForUI() const {
    std::vector<Ref<GameTask>> tasks = Filter(Tasks(), [](const Ref<GameTask>& task) { return !task->IsFinished(); });
    tasks.resize(std::min(Count(tasks), MAX_TASKS));
    return tasks;
}

Ref<GameTask> TaskSystem::GetTaskForUI(int skip) const {
    const std::vector<Ref<GameTask>> tasks = GetTasksForUI();
    // Counts from 0, and gives an empty Ref when fewer tasks are left.
    return skip < Count(tasks) ? tasks[skip] : nullptr;
}

void TaskSystem::FollowTask(GameTask& task) {
    _followingTask = &task;
    _guide->Follow(task.Config());
}

} // namespace sh
