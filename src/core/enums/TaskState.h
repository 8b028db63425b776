#pragma once

namespace sh {

/// A task is completed at its goal, and finished once it is paid.
enum class TaskState { None, InProgress, Completed, Finished };

} // namespace sh
