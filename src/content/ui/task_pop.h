#pragma once

namespace ink::content {

/// The older daily-task list, "UI/TaskPop", and its row, "UI/TaskItem".
void RegisterTaskPop();

}  // namespace ink::content
