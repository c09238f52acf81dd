#pragma once

#include <functional>

namespace forms {

class Form;

// What any window asks of the program that owns it: the guard its event handlers run under,
// and its own destruction. A window that needs nothing more of the program takes this alone,
// so it does not depend on the program that holds it.
class WindowHost {
public:
    // Runs an event handler. A run-time error ends only the handler: what it did before
    // stays done, the user is told, and the program goes on. Once the program is ending no
    // handler runs.
    virtual void run(const std::function<void()>& handler) = 0;

    // Destroys a window other than the main window; its next use creates it again.
    virtual void unload(Form& window) = 0;

protected:
    ~WindowHost() = default;
};

} // namespace forms
