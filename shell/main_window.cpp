/*
 * Provides the behaviour shared by the programs' main windows: the splash sequence, the link
 * handlers, and showing a calculation's outcome. A one-second timer starts when the window is
 * created. Form_Load hides the window and shows the splash. The timer's first tick hides the
 * splash, shows this window and stops. Controls are built and wired only on the first show.
 * calculate runs a calculation and showOutcome, which opens any message windows, writes the result
 * boxes, tells the commercial-values offer and rethrows a failure. All of this happens inside one
 * program_.run call.
 */
#include "main_window.h"

#include "assets/pictures.h"
#include "commercial_values/offer.h"
#include "forms/controls.h"
#include "forms/look.h"
#include "program_services.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>

MainWindow::MainWindow(ProgramServices& program, const QString& caption, int clientWidthTwips,
                       int clientHeightTwips, const forms::Layout& layout)
    : Form(QStringLiteral("Form1"), caption, clientWidthTwips, clientHeightTwips, Frame::MainWindow)
    , program_(program)
    , layout_(layout)
    , Timer1_(new QTimer(this))
{

    // The splash ends about a second after the main window is created.
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // The interval is counted from the constructor, not from when the splash appears.
    Timer1_->setInterval(1000);
    Timer1_->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 50 ms early
    Timer1_->start();
}

MainWindow::~MainWindow() = default;

void MainWindow::ensureBuilt()
{
    // built_ makes the build and the event wiring happen once, however often the window is shown.
    if (built_)
        return;
    built_ = true;
    buildControls(*this, layout_);
    wireEvents();
    // The icon is set for the whole application, so later windows get it too.
    QApplication::setWindowIcon(WindowIcon(pictures::Icon::Calculators));
}

void MainWindow::setVisible(bool visible)
{
    // Controls are built before the window becomes visible; hiding never builds them.
    if (visible)
        ensureBuilt();
    Form::setVisible(visible);
}

void MainWindow::Form_Load()
{
    program_.run([this] {
        // The main window is hidden first, then the splash is shown, so only one of the two is on
        // screen.
        setVisible(false);
        program_.frmSplash().setVisible(true);
    });
}

void MainWindow::Timer1_Timer()
{
    program_.run([this] {
        program_.frmSplash().setVisible(false);
        setVisible(true);
        // Stopping on the first tick means the swap happens only once.
        Timer1_->stop();
    });
}

void MainWindow::Form_Unload()
{
    program_.end();
}

void MainWindow::WebLink_Click()
{
    // The member holder keeps the newest browser object until the next link click replaces it.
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

// The pictures that open the About window differ between programs; Image1, Image4 and Label3 are
// wired in every one.
void MainWindow::wireCommonEvents(std::initializer_list<const char*> aboutPictures)
{
    using forms::Label;
    using forms::PictureControl;
    connect(Timer1_, &QTimer::timeout, this, &MainWindow::Timer1_Timer);
    connect(this, &Form::closedFromFrame, this, &MainWindow::Form_Unload);
    connect(picture("Image1"), &PictureControl::clicked, this, &MainWindow::WebLink_Click);
    for (const char* name : aboutPictures)
        connect(picture(name), &PictureControl::clicked, this, &MainWindow::AboutLink_Click);
    connect(picture("Image4"), &PictureControl::clicked, this, &MainWindow::MailLink_Click);
    connect(label("Label3"), &Label::clicked, this, &MainWindow::MailLink_Click);
}

void MainWindow::calculate(const std::function<ClickOutcome()>& calculation, const char* resultBox,
                           const char* powerBox)
{
    // The calculation and the display of its outcome run inside one run call, so a failure
    // rethrown by showOutcome reaches the same guard as an error thrown by the calculation itself.
    program_.run([&] { showOutcome(calculation(), resultBox, powerBox); });
}

void MainWindow::writeResult(const char* name, const std::string& text)
{
    QLineEdit* result = box(name);
    result->setText(QString::fromStdString(text));
    // A long result is wider than its box. Show its leading digits, not its tail: a
    // current of 21.481482 cut to "1.481482" would read as a different number. The whole
    // text is in the tooltip, and can be scrolled, selected and copied.
    result->setCursorPosition(0);
    // plainToolTip is given the text exactly as it stands in the box.
    result->setToolTip(forms::plainToolTip(result->text()));
}

std::string MainWindow::entry(const char* name) const
{
    return box(name)->text().toStdString();
}

void MainWindow::showOutcome(const ClickOutcome& outcome, const char* resultBox,
                             const char* powerBox)
{
    // Any of the three message windows can open in one click, in this order, before the results
    // are written.
    if (outcome.countWindowOpened)
        ShowMessageWindow(program_, MessageWindowId::Dialog2);
    if (outcome.zeroDivisorWindowOpened)
        ShowMessageWindow(program_, MessageWindowId::Dialog1);
    if (outcome.rangeWindowOpened)
        ShowMessageWindow(program_, MessageWindowId::Dialog);
    if (outcome.resultText)
        writeResult(resultBox, *outcome.resultText);
    if (outcome.powerText)
        writeResult(powerBox, *outcome.powerText);
    // The offer counts a panel as calculated only when both texts came back and there was no
    // failure.
    if (commercialValues_)
        commercialValues_->calculated(QString::fromUtf8(resultBox),
                                      outcome.resultText && outcome.powerText && !outcome.failure);
    // The failure is thrown last, so any result text already written stays on screen.
    if (outcome.failure)
        throw *outcome.failure;
}

void MainWindow::offerCommercialValues(const char* resultBox, const char* powerBox,
                                       std::function<commercial::StoredValues()> stored)
{
    // The offer is created on the first call; later calls only add panels to it.
    if (!commercialValues_) {
        commercialValues_ = new CommercialValuesOffer(this);
        commercialValues_->setObjectName(QStringLiteral("CommercialValuesOffer"));
        connect(commercialValues_, &CommercialValuesOffer::openRequested, this,
                &MainWindow::CommercialValues_Open);
        connect(commercialValues_, &CommercialValuesOffer::panelCalculated, this,
                &MainWindow::CommercialValues_Follow);
    }
    commercialValues_->addPanel(box(resultBox), box(powerBox), std::move(stored));
}

void MainWindow::CommercialValues_Open(const QString& resultBox,
                                       const std::optional<commercial::StoredValues>& values)
{
    program_.run([&] { ShowCommercialValuesWindow(program_, resultBox, values); });
}

void MainWindow::CommercialValues_SeriesChosen()
{
    // The offer exists only once offerCommercialValues has been called, so a window without it
    // ignores the choice.
    if (commercialValues_)
        commercialValues_->seriesChanged();
}

void MainWindow::CommercialValues_Follow(const QString& resultBox,
                                         const std::optional<commercial::StoredValues>& values)
{
    // Part of the click that calculated, so already under its handler guard.
    UpdateCommercialValuesWindow(program_, resultBox, values);
}
