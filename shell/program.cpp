#include "program.h"

#include "commercial_values/window.h"
#include "main_window.h"
#include "message_windows.h"
#include "numeric/run_time_error.h"
#include "splash_window.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The user's message of a run-time error, in the user's language.
QString RunTimeErrorText(const RunTimeError& error)
{
    const QString message = QCoreApplication::translate("RunTimeError", error.message().c_str());
    if (!message.contains(QLatin1String("%1")))
        return message;
    return message.arg(QString::fromStdString(error.detail()));
}

template <class Window, class... Arguments>
Window& createdOnFirstUse(QPointer<Window>& slot, Arguments&&... arguments)
{
    if (!slot)
        slot = new Window(std::forward<Arguments>(arguments)...);
    return *slot;
}

} // namespace

Program::Program(ProgramProfile profile, MainWindowFactory makeMainWindow)
    : profile_(std::move(profile))
    , makeMainWindow_(std::move(makeMainWindow))
    , exit_([](int status) { QCoreApplication::exit(status); })
{
}

Program::~Program()
{
    ending_ = true;
    delete errorWindow_;
    delete commercialValues_;
    delete about_;
    for (auto it = messageWindows_.rbegin(); it != messageWindows_.rend(); ++it)
        delete *it;
    delete splash_;
    form1_.reset();
}

void Program::start()
{
    Form1().Form_Load();
    // The main window builds its controls once the splash is on screen.
    QTimer::singleShot(0, form1_.get(), &MainWindow::ensureBuilt);
}

MainWindow& Program::Form1()
{
    if (!form1_)
        form1_ = makeMainWindow_(*this);
    return *form1_;
}

SplashWindow& Program::frmSplash()
{
    return createdOnFirstUse(splash_);
}

MessageWindow& Program::messageWindow(MessageWindowId which)
{
    return createdOnFirstUse(messageWindows_[static_cast<std::size_t>(which)], *this, which);
}

AboutWindow& Program::frmAbout()
{
    return createdOnFirstUse(about_, *this, profile_.about);
}

CommercialValuesWindow& Program::frmCommercialValues()
{
    if (!commercialValues_) {
        createdOnFirstUse(commercialValues_, *this);
        // Another series changes what the main window's result boxes recommend.
        connect(commercialValues_, &CommercialValuesWindow::seriesChosen, &Form1(),
                &MainWindow::CommercialValues_SeriesChosen);
    }
    return *commercialValues_;
}

forms::Form* Program::existingWindow(const QString& objectName) const
{
    for (forms::Form* window : windows()) {
        if (window->objectName() == objectName)
            return window;
    }
    return nullptr;
}

void Program::unload(forms::Form& window)
{
    const auto forget = [&window](auto& slot) {
        if (slot == &window)
            slot = nullptr;
    };
    forget(splash_);
    for (QPointer<MessageWindow>& slot : messageWindows_)
        forget(slot);
    forget(about_);
    forget(commercialValues_);
    window.hide();
    // The window may be running one of its own handlers right now.
    window.deleteLater();
}

void Program::run(const std::function<void()>& handler)
{
    if (ending_)
        return;
    try {
        handler();
    } catch (const RunTimeError& error) {
        const bool calculation = error.kind() != RunTimeError::Kind::Component;
        reportRunTimeError(RunTimeErrorText(error),
                           calculation ? tr("Los valores ingresados se conservan: "
                                            "puede corregirlos y calcular de nuevo.")
                                       : QString());
    } catch (const std::exception& error) {
        reportRunTimeError(tr("Error interno: %1").arg(QString::fromUtf8(error.what())), QString());
    }
}

void Program::end()
{
    if (ending_)
        return;
    ending_ = true;
    if (form1_)
        form1_->releaseBrowserObject();
    if (errorWindow_)
        errorWindow_->hide();
    const QList<forms::Form*> all = windows();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        (*it)->hide();
    exit_(0);
}

QList<forms::Form*> Program::windows() const
{
    QList<forms::Form*> all;
    const auto add = [&all](forms::Form* window) {
        if (window)
            all << window;
    };
    add(form1_.get());
    add(splash_);
    for (MessageWindow* window : messageWindows_)
        add(window);
    add(about_);
    add(commercialValues_);
    return all;
}

void Program::reportRunTimeError(const QString& message, const QString& advice)
{
    // A window of the platform's own look, like any run-time error report; modal, so the
    // user reads it before going on, but without a nested event loop.
    if (!errorWindow_) {
        errorWindow_ =
            new QMessageBox(QMessageBox::Critical, profile_.name, QString(), QMessageBox::Ok);
        errorWindow_->setObjectName(QStringLiteral("RunTimeError"));
        // The message quotes what the user typed: show it as typed, never as markup (a
        // typed <img src=...> would otherwise load a picture from the disk).
        errorWindow_->setTextFormat(Qt::PlainText);
        errorWindow_->button(QMessageBox::Ok)->setText(tr("Aceptar"));
        errorWindow_->setWindowModality(Qt::ApplicationModal);
        errorWindow_->setAttribute(Qt::WA_DeleteOnClose);
        errorWindow_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    errorWindow_->setText(message);
    errorWindow_->setInformativeText(advice);
    errorWindow_->show();
    errorWindow_->raise();
    errorWindow_->activateWindow();
}
