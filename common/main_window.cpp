/*
 * Runs the main window's life and the handlers its panels share. The constructor starts a
 * one-second timer. The load handler hides the main window and shows the splash, and the timer's
 * tick swaps them back and stops the timer. Controls and event wiring are built the first time the
 * window is shown. Click handlers run their work through program_.run. showOutcome turns a
 * calculation's outcome into message windows, result boxes and the commercial-values state, then
 * rethrows any failure it carries.
 */
#include "main_window.h"

#include "about_window.h"
#include "commercial_values_offer.h"
#include "controls.h"
#include "look.h"
#include "message_windows.h"
#include "pictures.h"
#include "program.h"
#include "splash_window.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>

MainWindow::MainWindow(Program& program, const QString& caption, int clientWidthTwips,
                       int clientHeightTwips, const forms::Layout& layout)
    : Form(QStringLiteral("Form1"), caption, clientWidthTwips, clientHeightTwips, Frame::MainWindow)
    , program_(program)
    , layout_(layout)
    , Timer1_(new QTimer(this))
{

    // The splash ends about a second after the main window is created.
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(1000);
    Timer1_->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 50 ms early
    Timer1_->start();
}

MainWindow::~MainWindow() = default;

void MainWindow::ensureBuilt()
{
    // Built only once: a later show, or a hide followed by a show, returns here without building
    // the controls or connecting the events a second time.
    if (built_)
        return;
    built_ = true;
    buildControls(*this, layout_);
    wireEvents();
    // Set at the first show, which follows the splash, so the few milliseconds spent reading every
    // icon size do not delay the splash.
    QApplication::setWindowIcon(WindowIcon());
}

void MainWindow::setVisible(bool visible)
{
    // Building before the base call means the controls and their connections exist by the time the
    // window appears.
    if (visible)
        ensureBuilt();
    Form::setVisible(visible);
}

void MainWindow::Form_Load()
{
    program_.run([this] {
        // The main window is hidden first, so only the splash is on screen until the timer fires.
        setVisible(false);
        program_.frmSplash().setVisible(true);
    });
}

void MainWindow::Timer1_Timer()
{
    program_.run([this] {
        program_.frmSplash().setVisible(false);
        setVisible(true);
        // Stopping the timer makes the swap happen once; without it the splash would be hidden and
        // the main window shown again every second.
        Timer1_->stop();
    });
}

void MainWindow::Form_Unload()
{
    program_.end();
}

void MainWindow::WebLink_Click()
{
    program_.run([this] { OpenWebPage(browserObject_); });
}

void MainWindow::MailLink_Click()
{
    program_.run([this] { OpenMailLink(browserObject_); });
}

void MainWindow::AboutLink_Click()
{
    program_.run([this] { ShowAboutWindow(program_); });
}

void MainWindow::writeResult(const char* name, const std::string& text)
{
    QLineEdit* result = box(name);
    result->setText(QString::fromStdString(text));
    // A long result is wider than its box. Show its leading digits, not its tail: a
    // current of 21.481482 cut to "1.481482" would read as a different number. The whole
    // text is in the tooltip, and can be scrolled, selected and copied.
    result->setCursorPosition(0);
    result->setToolTip(forms::plainToolTip(result->text()));
}

std::string MainWindow::entry(const char* name) const
{
    return box(name)->text().toStdString();
}

void MainWindow::showOutcome(const ClickOutcome& outcome, const char* resultBox,
                             const char* powerBox)
{
    if (outcome.errorWindowOpened)
        ShowMessageWindow(program_, MessageWindowId::Dialog1);
    if (outcome.rangeWindowOpened)
        ShowMessageWindow(program_, MessageWindowId::Dialog);
    if (outcome.resultText)
        writeResult(resultBox, *outcome.resultText);
    if (outcome.powerText)
        writeResult(powerBox, *outcome.powerText);
    // The commercial-values panel learns whether this result box now holds a complete result: both
    // texts written and no failure.
    if (commercialValues_)
        commercialValues_->calculated(QString::fromUtf8(resultBox),
                                      outcome.resultText && outcome.powerText && !outcome.failure);
    // Thrown last, so the message windows, result boxes and commercial-values state above are
    // already updated when the error leaves this method.
    if (outcome.failure)
        throw *outcome.failure;
}

void MainWindow::offerCommercialValues(const char* resultBox, const char* powerBox,
                                       std::function<commercial::StoredValues()> stored)
{
    // Created with the first panel and shared by every later one.
    if (!commercialValues_)
        commercialValues_ = std::make_unique<CommercialValuesOffer>(program_);
    commercialValues_->addPanel(box(resultBox), box(powerBox), std::move(stored));
}
