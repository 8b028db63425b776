#pragma once

#include <vector>

#include "core/windows/BaseWindow.h"
#include "engine/scene/Pool.h"

namespace sh {

class AppEventProvider;
class TaskItemUI;
class TaskSystem;

class TaskListWindow : public BaseWindow {
public:
    static constexpr int ITEMS_COUNT = 4;
    static constexpr int TAP_BLUE_CELL_QUEST_ID = 9;

    void Describe(Fields& fields) override;
    void Init() override;

    /// The entry of the blue cell's task, when it is in the list.
    Ref<RectTransform> GetRectTransformTutorialOrNull() const;
    /// Gives the entry back to its pool; the list is one shorter from then on.
    void OnTaskFinish(TaskItemUI& entry);

private:
    void OnTasksLoad();
    void UpdateTaskProgress(TaskItemUI& entry);

    Ref<Node> _content;
    std::vector<Ref<TaskItemUI>> _items;

    Inject<PoolOf<TaskItemUI>> _itemsPool{this};
    Inject<TaskSystem> _tasks{this};
    Inject<AppEventProvider> _events{this};
};

} // namespace sh
