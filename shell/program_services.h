#pragma once

#include "forms/window_host.h"

#include <optional>

class QString;

namespace forms {
class Form;
}
namespace commercial {
struct StoredValues;
}

// The message windows: Dialog, supply below the LEDs' working voltage; Dialog1, check the
// values entered; Dialog2, a number of LEDs that cannot be wired.
enum class MessageWindowId { Dialog, Dialog1, Dialog2 };
inline constexpr MessageWindowId kMessageWindows[] = {
    MessageWindowId::Dialog, MessageWindowId::Dialog1, MessageWindowId::Dialog2};

// What a window of the shell may ask of the program it belongs to: beyond the handler
// guard and unloading, the end of the program and the program's other windows, each seen
// only as a window. The windows depend on this alone; Program implements it and creates
// the windows, so the dependencies run one way. A new single-instance window joins with
// an accessor here, created on first use by Program.
class ProgramServices : public forms::WindowHost {
public:
    // Ends the program at once: no further handler runs, every window closes, the main
    // window's browser object is released, and the process is asked to exit with 0.
    virtual void end() = 0;

    // The windows, each a single instance; each call creates its window if it does not
    // exist.
    virtual forms::Form& Form1() = 0;     // the main window
    virtual forms::Form& frmSplash() = 0; // the splash
    virtual forms::Form& messageWindow(MessageWindowId which) = 0;
    virtual forms::Form& frmAbout() = 0;            // the About window
    virtual forms::Form& frmCommercialValues() = 0; // the "Valores comerciales" window

    // The window if it exists, else null: for callers that must not create it.
    virtual forms::Form* existingWindow(const QString& objectName) const = 0;

protected:
    ~ProgramServices() = default;
};

// The steps by which one window opens or closes another, through the program alone.

// Sets the message window enabled (creating it if needed), then visible, then disables
// the main window; returns at once, without waiting for the user.
void ShowMessageWindow(ProgramServices& program, MessageWindowId which);
// Enables the main window, then hides and disables the message window. The main window's
// enabled state is one flag: dismissing either window enables it.
void CloseMessageWindow(ProgramServices& program, MessageWindowId which);
// Shows the About window, creating it centred if it does not exist. Disables nothing.
void ShowAboutWindow(ProgramServices& program);
// Shows the "Valores comerciales" window for a panel, named by its result box, with the
// values of the panel's last successful click (none: the click gave no result), creating
// the window centred if it does not exist. Disables nothing.
void ShowCommercialValuesWindow(ProgramServices& program, const QString& panel,
                                const std::optional<commercial::StoredValues>& values);
// The "Valores comerciales" window, if it is open for that panel, follows its new result.
void UpdateCommercialValuesWindow(ProgramServices& program, const QString& panel,
                                  const std::optional<commercial::StoredValues>& values);
