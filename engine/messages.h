#pragma once
// The kit's own messages (a file it cannot read, a damaged stream). Every message goes to
// standard error; where a display exists the platform also shows it in a message box.
#include <functional>
#include <string>

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption)>;

void ShowKitMessage(const std::string& text, const std::string& caption);
// The platform installs its message box here; an empty handler means standard error only.
void SetMessageBoxHandler(MessageBoxHandler handler);
