/*
 * Carries out the window-to-window steps declared beside ProgramServices, reaching every window
 * only through its accessors so that no window touches Program itself. The message-window pair
 * flips the main window's single enabled flag, while the commercial-values pair differs in
 * creation: showing creates the window, following never does.
 */
#include "program_services.h"

#include "commercial_values/window.h"
#include "forms/form.h"

void ShowMessageWindow(ProgramServices& program, MessageWindowId which)
{
    // A window closed earlier was left disabled, so it is enabled again before it is shown; the
    // accessor creates it on the first call.
    program.messageWindow(which).setEnabled(true);
    program.messageWindow(which).setVisible(true);
    program.Form1().setEnabled(false);
}

void CloseMessageWindow(ProgramServices& program, MessageWindowId which)
{
    // The main window is enabled before the message hides, so focus has an enabled window to
    // return to.
    program.Form1().setEnabled(true);
    program.messageWindow(which).setVisible(false);
    program.messageWindow(which).setEnabled(false);
}

void ShowAboutWindow(ProgramServices& program)
{
    program.frmAbout().setVisible(true);
}

void ShowCommercialValuesWindow(ProgramServices& program, const QString& panel,
                                const std::optional<commercial::StoredValues>& values)
{
    // The program creates this window as its "Valores comerciales" window, so the cast holds.
    auto* window = qobject_cast<CommercialValuesWindow*>(&program.frmCommercialValues());
    Q_ASSERT(window);
    window->showFor(panel, values);
    window->setVisible(true);
}

void UpdateCommercialValuesWindow(ProgramServices& program, const QString& panel,
                                  const std::optional<commercial::StoredValues>& values)
{
    // existingWindow rather than the accessor, so a result update never creates the window; when
    // it is absent or open for another panel, nothing changes.
    auto* window = qobject_cast<CommercialValuesWindow*>(
        program.existingWindow(QStringLiteral("frmCommercialValues")));
    if (window && window->panel() == panel)
        window->showFor(panel, values);
}
