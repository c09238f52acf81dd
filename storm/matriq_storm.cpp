// Matriq's window under the storm. Every event is a thing a person does to the window; after
// it the window is held against what the designer's own functions (array_window's inputs,
// words and texts, array_design's design and drawing) say it must show for the boxes' texts:
//
// - nothing crashed, no popup or dialog is left open, the window is on the screen, enabled;
// - every box holds what was typed into it, or what a preset filled in when the event chose
//   one (the combos' own rules followed: typing makes a preset's figures the user's own,
//   the regulated supply's range follows its nominal);
// - a box is marked, with a sentence that names it, exactly when its text cannot be read or
//   the design refuses it; the table shows the design's arrangements when no box is marked,
//   else none, and the status line says why;
// - the design shown is the one array_design::DesignArrangements gives for the texts. It is
//   checked once the events have settled, not after MatriqWindow::recomputeNow(): the window
//   works the design out when the event loop is next free, and a change it forgot to
//   schedule (a combo, a paste) shows up only if the storm waits for it as a person does;
// - a row is selected whenever there are arrangements, and the drawing, why it is safe and
//   the list of components are the selected row's;
// - Copiar and Ctrl+C give the selected arrangement's sheet, or leave the clipboard alone;
// - a drawing saved is the selected arrangement's, where it was asked to go, or the window
//   says why not;
// - a window closed from its frame remembers its inputs, and a new one comes back with them;
// - a constant-current driver chosen shows its arrangements (array_design::DesignWith), no
//   drawing, and its words and sheet; the comparison, once there, has a row per driver;
// - read back as a person reads them, the chosen row's rank and strings, the LEDs drawn, why
//   it is safe, the parts and the copied sheet hold the arrangement's own figures
//   (matriq_oracle.h): the checks above compare the window with the functions that word and
//   draw, these catch a wrong figure inside those functions.
//
// After the storm, the worked example (20 LEDs of 2.0 V on 12 V at 20 mA, E24) typed in must
// give 4 strings of 5 on 130 ohm, selected first: at 40 degC the LEDs, taken with the figures
// of the preset nearest to 2.0 V, run at a lower voltage than typed, so the resistor is larger.
#include "matriq_storm.h"

#include "matriq_oracle.h"

#include "array_drawing/drawing.h"
#include "array_drawing/svg.h"
#include "array_report/texts.h"
#include "array_report/words.h"
#include "array_supplies/presets.h"
#include "array_window/arrangements_model.h"
#include "array_window/clipboard.h"
#include "array_window/drawing_view.h"
#include "array_window/inputs.h"
#include "array_window/remembered.h"
#include "array_window/window.h"
#include "forms/sheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>
#include <variant>

namespace {

using array_window::Box;
using namespace storm;

// The boxes' object names, in the order of array_window::kAllBoxes.
constexpr std::array<const char*, array_window::kAllBoxes.size()> kBoxNames{
    "txtLeds",        "txtSupply",   "txtSupplyLow",    "txtSupplyHigh",
    "txtSupplyLimit", "txtCapacity", "txtInternalOhms", "txtLedVolts",
    "txtLedLow",      "txtLedHigh",  "txtMilliamps",    "txtMaxMilliamps"};

// The worked example as typed, in the order of array_window::kAllBoxes: 20 LEDs of 2 V at
// 20 mA on an ideal 12 V, the ranges and the supply's limits empty.
constexpr std::array<const char*, array_window::kAllBoxes.size()> kWorkedExample{
    "20", "12", "", "", "", "", "", "2.0", "", "", "20", ""};

QString boxName(Box box)
{
    return QString::fromLatin1(kBoxNames[std::size_t(box)]);
}

using array_window::DriverBox;

// The driver's boxes' object names, in the order of array_window::kDriverBoxes.
constexpr std::array<const char*, array_window::kDriverBoxes.size()> kDriverBoxNames{
    "txtCcrTolerance", "txtCcrVoltsMin", "txtCcrVoltsMax", "txtCcrWatts", "txtAmbient"};

QString boxName(DriverBox box)
{
    return QString::fromLatin1(kDriverBoxNames[std::size_t(box)]);
}

// Numbers a person types into these boxes: counts of LEDs, supplies, LED voltages, currents.
const QStringList& plausibleMatriqTexts()
{
    static const QStringList texts{"1",   "3",    "5",  "7",    "20",   "23",   "50",
                                   "100", "1000", "2",  "2.0",  "1.8",  "2.2",  "3.2",
                                   "3.3", "9",    "12", "13,0", "11.4", "12.6", "14.4",
                                   "24",  "15",   "30", "0.5",  "10",   "",     "100000"};
    return texts;
}

// Texts these boxes refuse beyond the shared hostile ones: LED counts that are not whole or
// out of range, values that are not above zero, absurd sizes.
const QStringList& hostileMatriqTexts()
{
    static const QStringList texts{"20,5", "20.5", "100001", "0",      "-5",     "1e6",
                                   "1e-9", "1e30", "1e300",  "1e-300", "0.0001", "99999.5",
                                   "1e5",  "2e5",  "-0.1",   "1E400"};
    return texts;
}

// The keys on top of the shared ones: the table's, the mnemonics of the window's captions,
// the combos' keys to open their lists, undo. The buttons' mnemonics (Alt+G, Alt+P) click
// only after a 100 ms animation, which a replay cannot time; their events wait for it.
std::span<const Key> matriqKeys()
{
    static const std::vector<Key> keys = [] {
        std::vector<Key> all(commonKeys().begin(), commonKeys().end());
        for (const Key& key : std::initializer_list<Key>{
                 {Qt::Key_PageUp, Qt::NoModifier, "PageUp", false},
                 {Qt::Key_PageDown, Qt::NoModifier, "PageDown", false},
                 {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home", false},
                 {Qt::Key_End, Qt::ControlModifier, "Ctrl+End", false},
                 {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z", true},
                 {Qt::Key_F4, Qt::NoModifier, "F4", false},
                 {Qt::Key_Down, Qt::AltModifier, "Alt+Down", false},
                 {Qt::Key_N, Qt::AltModifier, "Alt+N", false},
                 {Qt::Key_F, Qt::AltModifier, "Alt+F", false},
                 {Qt::Key_L, Qt::AltModifier, "Alt+L", false},
                 {Qt::Key_S, Qt::AltModifier, "Alt+S", false},
                 {Qt::Key_D, Qt::AltModifier, "Alt+D", false},
             })
            all.push_back(key);
        return all;
    }();
    return keys;
}

// A design in a few words, for a failure's sentence.
QString described(const array_design::Design& design)
{
    QString text = QStringLiteral("status %1, %2 arrangements")
                       .arg(int(design.status))
                       .arg(design.arrangements.size());
    if (design.status == array_design::Status::Ok)
        text += QStringLiteral(" of %1 LEDs in %2")
                    .arg(design.conditions.leds)
                    .arg(QString::fromLatin1(standard_values::Name(design.conditions.series)));
    if (!design.arrangements.empty()) {
        const array_design::Arrangement& best = design.arrangements.front();
        text += QStringLiteral(", the best %1 on %2")
                    .arg(array_report::Cell(array_report::Column::Arrangement, 1, best),
                         array_report::Cell(array_report::Column::Resistors, 1, best));
    }
    return text;
}

bool sameString(const array_design::LedString& a, const array_design::LedString& b)
{
    return a.leds == b.leds && a.headroom == b.headroom && a.ohms == b.ohms &&
           a.amperes == b.amperes && a.amperesLowest == b.amperesLowest &&
           a.amperesHighest == b.amperesHighest && a.wattsHighest == b.wattsHighest &&
           a.rating.has_value() == b.rating.has_value() &&
           (!a.rating || a.rating->watts == b.rating->watts);
}

bool sameDesign(const array_design::Design& a, const array_design::Design& b)
{
    const array_design::Conditions& c = a.conditions;
    const array_design::Conditions& d = b.conditions;
    if (a.status != b.status || a.arrangements.size() != b.arrangements.size() ||
        a.leftOutNoResistor != b.leftOutNoResistor || a.leftOutOutOfRange != b.leftOutOutOfRange)
        return false;
    if (a.status == array_design::Status::Ok &&
        (c.leds != d.leds || c.supplyVolts != d.supplyVolts ||
         c.supplyVoltsLow != d.supplyVoltsLow || c.supplyVoltsHigh != d.supplyVoltsHigh ||
         c.ledVolts != d.ledVolts || c.ledVoltsLow != d.ledVoltsLow ||
         c.ledVoltsHigh != d.ledVoltsHigh || c.amperes != d.amperes ||
         c.amperesMax != d.amperesMax || c.series != d.series || c.tolerance != d.tolerance))
        return false;
    for (std::size_t i = 0; i < a.arrangements.size(); ++i) {
        const array_design::Arrangement& x = a.arrangements[i];
        const array_design::Arrangement& y = b.arrangements[i];
        if (x.ledsPerString != y.ledsPerString || x.fullStrings != y.fullStrings ||
            !sameString(x.full, y.full) || x.shortString.has_value() != y.shortString.has_value() ||
            (x.shortString && !sameString(*x.shortString, *y.shortString)) ||
            x.supplyAmperes != y.supplyAmperes || x.efficiency != y.efficiency || x.note != y.note)
            return false;
    }
    return true;
}

// What the window must show for one set of texts and a series, worked out as the window
// reads its boxes (array_window::Read) and as the designer designs.
struct Expected {
    array_window::Texts texts;
    array_design::Series series = array_design::Series::E24;
    // The driver chosen and its boxes' texts, read as array_window::ReadDriver reads them.
    QString driver;
    array_window::DriverTexts driverTexts;
    array_design::Design design;                 // empty (not Ok) without a request
    std::vector<array_window::Problem> problems; // what marks boxes or the status line
    std::optional<Box> typedIn; // the box typed in last: where some faults are worded
    std::optional<DriverBox> driverTypedIn;
    std::vector<array_window::DriverProblem> driverProblems;
    std::optional<array_design::DriverChoice> choice;
    // A constant-current driver's design, when that driver is chosen and can be used.
    std::optional<array_design::DriverDesign> driverDesign;
    // The supply preset chosen, whose limits the request takes; the presets that last filled the
    // boxes, whose exact figures the boxes they still fill give; the switch's part.
    QString supplyPreset;
    array_window::FilledBy filledBy;
    QString switchPart;
    // The low-side switch proposed for a pin the best resistor arrangement passes the limit of.
    std::optional<array_report::SwitchShown> proposed;
    // The part of the LEDs' heat and the PWM, as its controls show it.
    array_window::HeatPartTexts heatPart;
};

Expected expectedFor(const array_window::Choices& choices, std::optional<Box> typedIn,
                     std::optional<DriverBox> driverTypedIn,
                     const array_window::HeatPartTexts& heatPart)
{
    Expected expected{choices.texts,
                      choices.series,
                      choices.driver,
                      choices.driverTexts,
                      {},
                      {},
                      typedIn,
                      driverTypedIn,
                      {},
                      {},
                      {},
                      choices.supplyPreset,
                      choices.filledBy,
                      choices.switchPart,
                      {},
                      heatPart};
    array_window::Reading reading = array_window::Read(
        choices.texts, choices.series, choices.supplyPreset, choices.filledBy, typedIn);

    expected.problems = std::move(reading.problems);
    expected.problems.insert(expected.problems.end(), reading.refused.begin(),
                             reading.refused.end());
    array_window::DriverReading driver =
        array_window::ReadDriver(choices.driver, choices.driverTexts, driverTypedIn);
    expected.driverProblems = std::move(driver.problems);
    expected.choice = driver.choice;
    // The LEDs in the ambient of the driver's box, their heat part closed.
    if (reading.request && driver.choice)
        reading.request->ambient = driver.ambient;
    // The part's figures and PWM; a box of it that cannot be used leaves nothing to show.
    if (reading.request) {
        array_window::HeatPartReading part =
            array_window::ReadHeatPart(heatPart, *reading.request->ledHeat);
        reading.request->ledHeat = part.heat;
        if (part.pwm)
            reading.request->dutyPercent = part.pwm->dutyPercent;
        for (const array_window::HeatProblem& p : part.heatProblems)
            expected.problems.push_back({std::nullopt, p.sentence});
        for (const array_window::PwmProblem& p : part.pwmProblems)
            expected.problems.push_back({std::nullopt, p.sentence});
        if (!part.heatProblems.empty() || !part.pwmProblems.empty())
            reading.request.reset();
    }
    if (reading.request) {
        expected.design = array_design::DesignArrangements(*reading.request);
        const bool constantCurrent =
            driver.choice && array_design::IsConstantCurrent(driver.choice->driver.kind);
        if (array_design::IsMalformed(expected.design.status)) {
            // Read named the values refused.
        } else if (constantCurrent &&
                   (expected.design.status != array_design::Status::SupplyTooLow ||
                    array_design::StepsUp(driver.choice->driver.kind))) {
            expected.driverDesign = array_design::DesignWith(
                expected.design.conditions, *array_design::SourceOf(driver.choice->driver.kind),
                driver.choice->ambientCelsius);
        } else if (expected.design.status != array_design::Status::Ok) {
            expected.problems.push_back(
                {std::nullopt, array_report::NoArrangementSentence(expected.design)});
        }
    }
    if (!expected.driverProblems.empty()) {
        expected.design.arrangements.clear();
        expected.driverDesign.reset();
    }
    if (reading.request && !expected.driverDesign)
        expected.proposed = array_report::ProposedSwitch(
            choices.supplyPreset, *reading.request, expected.design, choices.switchPart,
            driver.choice ? driver.choice->ambientCelsius : array_design::kDefaultAmbientCelsius);
    return expected;
}

// A row of the table as expected: past the design's arrangements, those of the rail of a
// switch proposed that takes the LEDs, through it.
struct Row {
    array_design::Arrangement arrangement;
    int rank = 0; // among its own, from 1
    const array_report::SwitchShown* rail = nullptr;
};

const array_report::SwitchShown* Switching(const Expected& expected)
{
    const std::optional<array_report::SwitchShown>& p = expected.proposed;
    return p && p->proposal.status == array_design::SwitchStatus::Ok ? &*p : nullptr;
}

int RailRows(const Expected& expected)
{
    const array_report::SwitchShown* rail = Switching(expected);
    return rail ? int(rail->proposal.design.arrangements.size()) : 0;
}

Row RowOf(const array_design::Design& design, const Expected& expected, int row)
{
    const int own = int(design.arrangements.size());
    if (row < own)
        return {design.arrangements[std::size_t(row)], row + 1, nullptr};
    const array_report::SwitchShown* rail = Switching(expected);
    return {rail->proposal.design.arrangements[std::size_t(row - own)], row - own + 1, rail};
}

// The caption's lines, as the drawing writes them above the circuit.
QString captionOf(const array_design::Drawing& drawing)
{
    return QString::fromStdString(array_design::Caption(drawing));
}

// Where two sets of choices differ, box by box, for a failure's sentence.
QString differences(const array_window::Choices& got, const array_window::Choices& want)
{
    QStringList found;
    for (Box each : array_window::kAllBoxes)
        if (got.texts[each] != want.texts[each])
            found << QStringLiteral("%1 %2 instead of %3")
                         .arg(boxName(each), abbreviated(got.texts[each]),
                              abbreviated(want.texts[each]));
    if (got.supplyPreset != want.supplyPreset)
        found << QStringLiteral("supply %1 instead of %2").arg(got.supplyPreset, want.supplyPreset);
    if (got.ledPreset != want.ledPreset)
        found << QStringLiteral("LED %1 instead of %2").arg(got.ledPreset, want.ledPreset);
    if (got.series != want.series)
        found << QStringLiteral("another series");
    if (got.driver != want.driver)
        found << QStringLiteral("driver %1 instead of %2").arg(got.driver, want.driver);
    if (got.filledBy != want.filledBy)
        found << QStringLiteral("filled by %1 and %2 instead of %3 and %4")
                     .arg(got.filledBy.supply, got.filledBy.led, want.filledBy.supply,
                          want.filledBy.led);
    if (got.switchPart != want.switchPart)
        found << QStringLiteral("switch %1 instead of %2").arg(got.switchPart, want.switchPart);
    for (DriverBox each : array_window::kDriverBoxes)
        if (got.driverTexts[each] != want.driverTexts[each])
            found << QStringLiteral("%1 %2 instead of %3")
                         .arg(boxName(each), abbreviated(got.driverTexts[each]),
                              abbreviated(want.driverTexts[each]));
    return found.join(QStringLiteral("; "));
}

class MatriqStorm : public WindowStorm {
public:
    MatriqStorm(int index, unsigned seed, int events);
    ~MatriqStorm() override;

    QString statistics() const override;

private:
    void start() override;
    void step() override;
    QString finish() override;
    QWidget* mainWindow() override { return window_.get(); }
    std::span<const Key> keys() const override { return matriqKeys(); }
    QString randomText(int plausiblePercent) override;
    bool answerNested(QWidget* modal) override;

    template <typename T> T* find(const QString& name) const
    {
        return window_->findChild<T*>(name);
    }
    QLineEdit* box(Box each) const { return find<QLineEdit>(boxName(each)); }
    QLineEdit* box(DriverBox each) const { return find<QLineEdit>(boxName(each)); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(QString::fromLatin1(name)); }
    QTableView* table() const { return find<QTableView>(QStringLiteral("tblArrangements")); }
    QFileDialog* shownSaveDialog() const;

    void makeWindow();
    // The user's edits and choices as the window's rules say they change the boxes.
    void edited(Box box, const QString& text);
    void edited(DriverBox box, const QString& text);
    void chosen(QComboBox* which, int index);
    void filled(const array_window::Texts& before);

    void oneEvent();
    void fillBoxes();
    void putRight();
    void choosePreset();
    void useTable();
    void copy();
    void saveDrawing();
    void resize();
    void answerSaveDialog();
    void checkRules();
    void checkWindow();
    bool checkTexts();
    void checkDesign();
    void checkSelection(const array_design::Design& design);
    void checkDriverSelection(const Expected& should);
    void checkComparison(const Expected& should, bool anyMarked);
    void checkClosedAndReopen();
    array_window::Texts boxTexts() const;
    array_design::Series shownSeries() const;
    array_report::Names names() const;
    const Expected& expected();
    array_design::Drawing expectedDrawing(int row);

    std::unique_ptr<MatriqWindow> window_;
    QTemporaryDir files_; // where drawings are saved
    QString notAFolder_;  // a file, so that a path under it cannot be written
    QString previousOrganization_;
    QString previousApplication_;

    // What the boxes and combos must hold, as the events left them.
    array_window::Choices shouldHold_;
    // Boxes a preset or the regulated supply filled in during the event, after any typing.
    std::array<bool, array_window::kAllBoxes.size()> filledNow_{};
    bool choseNow_ = false;                  // the event chose a preset or a series
    std::optional<Expected> expected_;       // for the last texts seen
    std::optional<Box> typedIn_;             // the box typed in last, in this window
    std::optional<DriverBox> driverTypedIn_; // the driver's box typed in last, in this window
    // What the whole drawing was last compared for.
    struct DrawingKey {
        array_window::Texts texts;
        array_design::Series series;
        int row;
        int window;
        bool operator==(const DrawingKey&) const = default;
    };
    std::optional<DrawingKey> drawingChecked_;
    QStringList savedFiles_;
    std::optional<bool> replaceAnswer_; // to the save dialog's question, when it asked

    // What the storm reached, for the log.
    int windowsMade_ = 0;
    int presetsChosen_ = 0;
    int rowsChosen_ = 0;
    int eventsWithRow_ = 0;
    int eventsMarked_ = 0;
    int copiesChecked_ = 0;
    int eventsWithDriver_ = 0;
    int comparisonsChecked_ = 0;
    int eventsSwitched_ = 0;
    int drawingsSaved_ = 0;
    int savesRefused_ = 0;
    int savesCancelled_ = 0;
    int overwritesDeclined_ = 0;
};

MatriqStorm::MatriqStorm(int index, unsigned seed, int events)
    : WindowStorm("matriq", index, seed, events)
{
}

MatriqStorm::~MatriqStorm()
{
    window_.reset();
    QCoreApplication::setOrganizationName(previousOrganization_);
    QCoreApplication::setApplicationName(previousApplication_);
}

QString MatriqStorm::randomText(int plausiblePercent)
{
    // Hostile half as often as asked: one box of nine that cannot be used blocks the whole
    // design, and the rules about rows, drawings and copies need designs.
    if (chance(100 - (100 - plausiblePercent) / 2))
        return pickFrom(plausibleMatriqTexts());
    return chance(50) ? pickFrom(hostileTexts()) : pickFrom(hostileMatriqTexts());
}

void MatriqStorm::start()
{
    // The window keeps its inputs where the program does; the test's settings live in a
    // temporary folder, and the storm starts from none.
    previousOrganization_ = QCoreApplication::organizationName();
    previousApplication_ = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Brivana"));
    QCoreApplication::setApplicationName(QStringLiteral("matriq"));
    QSettings().clear();
    expect(files_.isValid(), QStringLiteral("no temporary folder for the drawings"));
    notAFolder_ = files_.filePath(QStringLiteral("not-a-folder"));
    QFile file(notAFolder_);
    expect(file.open(QIODevice::WriteOnly) && file.write("x") == 1,
           QStringLiteral("cannot write %1").arg(notAFolder_));
    makeWindow();
    checkRules();
}

void MatriqStorm::makeWindow()
{
    window_.reset();
    window_ = std::make_unique<MatriqWindow>();
    window_->show();
    // The window manager makes a new window the active one.
    QApplication::setActiveWindow(window_.get());
    ++windowsMade_;
    typedIn_.reset();
    driverTypedIn_.reset();
    shouldHold_ = array_window::RememberedChoices();
    for (Box each : array_window::kAllBoxes) {
        QObject::connect(box(each), &QLineEdit::textEdited, window_.get(),
                         [this, each](const QString& text) { edited(each, text); });
    }
    for (DriverBox each : array_window::kDriverBoxes) {
        QObject::connect(box(each), &QLineEdit::textEdited, window_.get(),
                         [this, each](const QString& text) { edited(each, text); });
    }
    for (const char* name : {"cboSupply", "cboLed", "cboSeries", "cboDriver", "cboSwitch"}) {
        QComboBox* which = combo(name);
        QObject::connect(which, &QComboBox::activated, window_.get(),
                         [this, which](int index) { chosen(which, index); });
    }
    settle();
}

void MatriqStorm::edited(Box edited, const QString& text)
{
    // Typing into a preset's box makes its figures the user's own; the regulated supply's
    // nominal is the exception, its range following what is typed.
    shouldHold_.texts[edited] = text;
    filledNow_[std::size_t(edited)] = false;
    typedIn_ = edited;
    if (edited == Box::Leds)
        return;
    QString& preset =
        array_window::IsSupplyBox(edited) ? shouldHold_.supplyPreset : shouldHold_.ledPreset;
    if (preset == QLatin1String(array_window::kOwnValues))
        return;
    if (edited == Box::Supply) {
        const array_design::SupplyPreset* regulated =
            array_design::SupplyPresetNamed(preset.toStdString());
        if (regulated && !regulated->fixed) {
            const array_window::Texts before = shouldHold_.texts;
            array_window::FillSupply(shouldHold_.texts, *regulated, text);
            filled(before);
            return;
        }
    }
    preset = QString::fromLatin1(array_window::kOwnValues);
}

void MatriqStorm::edited(DriverBox edited, const QString& text)
{
    shouldHold_.driverTexts[edited] = text;
    driverTypedIn_ = edited;
}

void MatriqStorm::chosen(QComboBox* which, int index)
{
    choseNow_ = true;
    const array_window::Texts before = shouldHold_.texts;
    if (which == combo("cboDriver")) {
        shouldHold_.driver = which->itemData(index).toString();
    } else if (which == combo("cboSeries")) {
        shouldHold_.series = array_design::Series(which->itemData(index).toInt());
    } else if (which == combo("cboSwitch")) {
        shouldHold_.switchPart = which->itemData(index).toString();
    } else if (which == combo("cboSupply")) {
        shouldHold_.supplyPreset = which->itemData(index).toString();
        const array_design::SupplyPreset* preset =
            array_design::SupplyPresetNamed(shouldHold_.supplyPreset.toStdString());
        if (preset) {
            array_window::FillSupply(shouldHold_.texts, *preset, shouldHold_.texts[Box::Supply]);
            shouldHold_.filledBy.supply = shouldHold_.supplyPreset;
        }
        // Own values too: the command line's ambient for a supply given by its voltage.
        shouldHold_.driverTexts[DriverBox::Ambient] = array_window::ProposedAmbientText(preset);
    } else {
        shouldHold_.ledPreset = which->itemData(index).toString();
        if (const array_design::LedPreset* preset =
                array_design::LedPresetNamed(shouldHold_.ledPreset.toStdString())) {
            array_window::FillLed(shouldHold_.texts, *preset);
            shouldHold_.filledBy.led = shouldHold_.ledPreset;
        }
    }
    filled(before);
}

void MatriqStorm::filled(const array_window::Texts& before)
{
    for (Box each : array_window::kAllBoxes)
        if (shouldHold_.texts[each] != before[each])
            filledNow_[std::size_t(each)] = true;
}

void MatriqStorm::step()
{
    filledNow_.fill(false);
    choseNow_ = false;
    // A window manager gives the activation back to the window when a popup or the dialog
    // closes; the offscreen platform does not, and shortcuts work in the active window only.
    if (QApplication::activeWindow() != window_.get())
        QApplication::setActiveWindow(window_.get());
    oneEvent();
    if (shownSaveDialog())
        answerSaveDialog();
    presetsChosen_ += choseNow_;
    if (failed())
        return;
    if (!window_->isVisible())
        checkClosedAndReopen();
    else
        checkRules();
}

void MatriqStorm::oneEvent()
{
    QWidget* window = window_.get();
    const int roll = pick(100);
    if (roll < 13)
        typeText(window);
    else if (roll < 20)
        fillBoxes();
    else if (roll < 32)
        putRight();
    else if (roll < 41)
        choosePreset();
    else if (roll < 55)
        useTable();
    else if (roll < 60)
        copy();
    else if (roll < 63)
        saveDrawing();
    else if (roll < 65)
        resize();
    else if (roll < 77)
        click(window, false);
    else if (roll < 80)
        click(window, true);
    else if (roll < 83)
        rightClick(window);
    else if (roll < 99)
        pressKey(window);
    else
        frameClose(window, "frame close");
}

void MatriqStorm::fillBoxes()
{
    const int kind = pick(6);
    if (kind < 2) {
        // The worked example, own values with the ranges empty.
        note(QStringLiteral("fill the boxes with the worked example"));
        dispatch([&] {
            for (Box each : array_window::kAllBoxes)
                typeInto(box(each), QString::fromLatin1(kWorkedExample[std::size_t(each)]), true);
        });
    } else if (kind == 2) {
        // A range that leaves out its nominal: a low end above it or a high end below it.
        struct Range {
            Box nominal;
            Box end;
            double factor;
        };
        static constexpr Range kRanges[] = {
            {Box::Supply, Box::SupplyLow, 1.1},       {Box::Supply, Box::SupplyHigh, 0.9},
            {Box::LedVolts, Box::LedLow, 1.2},        {Box::LedVolts, Box::LedHigh, 0.8},
            {Box::Milliamps, Box::MaxMilliamps, 0.5},
        };
        const Range& range = kRanges[pick(int(std::size(kRanges)))];
        bool number = false;
        const double nominal = box(range.nominal)->text().toDouble(&number);
        const QString text =
            number ? QString::number(nominal * range.factor, 'g', 6) : QStringLiteral("100");
        note(QStringLiteral("a range that leaves out the nominal of %1")
                 .arg(boxName(range.nominal)));
        dispatch([&] { typeInto(box(range.end), text, true); });
    } else if (kind == 3) {
        // Known supplies and LEDs chosen with the keys (a supply, an LED), then the count and the
        // nominal typed: the regulated supply's range follows what is typed.
        const int supply = pick(combo("cboSupply")->count());
        const int led = pick(combo("cboLed")->count());
        const QString leds = pickFrom(plausibleMatriqTexts());
        const QString nominal = pickFrom(plausibleMatriqTexts());
        note(QStringLiteral("choose supply %1 and LED %2, then type %3 LEDs on %4")
                 .arg(supply)
                 .arg(led)
                 .arg(abbreviated(leds), abbreviated(nominal)));
        dispatch([&] {
            for (const auto& [mnemonic, entries] :
                 {std::pair{Qt::Key_F, supply}, std::pair{Qt::Key_L, led}}) {
                QWidget* focus = window_->focusWidget() ? window_->focusWidget() : window_.get();
                QTest::keyClick(focus, mnemonic, Qt::AltModifier);
                QWidget* list = QApplication::focusWidget();
                if (!qobject_cast<QComboBox*>(list))
                    return;
                QTest::keyClick(list, Qt::Key_Home);
                for (int i = 0; i < entries; ++i)
                    QTest::keyClick(list, Qt::Key_Down);
            }
            typeInto(box(Box::Leds), leds, true);
            typeInto(box(Box::Supply), nominal, chance(80));
        });
    } else if (kind == 4) {
        // A microcontroller's pin with a few LEDs, which pass its limit, and the switch's part
        // chosen with the keys once its row shows.
        QList<int> pins;
        for (int i = 0; i < combo("cboSupply")->count(); ++i)
            if (const array_design::SupplyPreset* preset = array_design::SupplyPresetNamed(
                    combo("cboSupply")->itemData(i).toString().toStdString());
                preset && preset->pin)
                pins << i;
        const int supply = pins[pick(int(pins.size()))];
        const int led = pick(combo("cboLed")->count());
        const QString leds = pickFrom(QStringList{"1", "2", "3", "5", "10", "20"});
        const int part = pick(combo("cboSwitch")->count());
        note(QStringLiteral("choose the pin %1 and LED %2, type %3 LEDs, choose switch %4")
                 .arg(supply)
                 .arg(led)
                 .arg(leds)
                 .arg(part));
        dispatch([&] {
            for (const auto& [name, entries] :
                 {std::pair{"cboSupply", supply}, std::pair{"cboLed", led},
                  std::pair{"cboSwitch", part}}) {
                QComboBox* list = combo(name);
                QCoreApplication::processEvents();
                if (!list->isVisibleTo(window_.get()))
                    return;
                list->setFocus(Qt::TabFocusReason);
                QTest::keyClick(list, Qt::Key_Home);
                for (int i = 0; i < entries; ++i)
                    QTest::keyClick(list, Qt::Key_Down);
                if (list == combo("cboLed"))
                    typeInto(box(Box::Leds), leds, true);
            }
        });
    } else {
        // A request as a person types it, mostly numbers.
        note(QStringLiteral("fill the boxes"));
        dispatch([&] {
            for (Box each : array_window::kAllBoxes) {
                if (chance(70))
                    typeInto(box(each), randomText(80), chance(90));
            }
        });
    }
}

void MatriqStorm::putRight()
{
    // The person reads a marked box's sentence and types a value that box takes, the driver's
    // boxes first; with no box marked, a box of the request chosen at random. Empty range boxes and
    // largest current stand for the nominal values.
    QList<Box> marked;
    for (Box each : array_window::kAllBoxes)
        if (!box(each)->styleSheet().isEmpty())
            marked << each;
    QList<DriverBox> markedDriver;
    for (DriverBox each : array_window::kDriverBoxes)
        if (!box(each)->styleSheet().isEmpty())
            markedDriver << each;
    // A driver's box that cannot be used blocks every design: it is put right first.
    if (!markedDriver.isEmpty()) {
        static const std::array<QStringList, array_window::kDriverBoxes.size()> kGoodDriver{
            QStringList{"10", "5", "15"}, QStringList{"2", "1.8"}, QStringList{"40", "45"},
            QStringList{"1", "0.5"}, QStringList{"40", "25", "-10"}};
        const DriverBox fix = pickFrom(markedDriver);
        const QString text = pickFrom(kGoodDriver[std::size_t(fix)]);
        note(QStringLiteral("put %1 right").arg(boxName(fix)));
        dispatch([&] { typeInto(box(fix), text, true); });
        return;
    }
    const Box chosen =
        marked.isEmpty()
            ? array_window::kAllBoxes[std::size_t(pick(int(array_window::kAllBoxes.size())))]
            : pickFrom(marked);
    static const std::array<QStringList, array_window::kAllBoxes.size()> kGood{
        QStringList{"20", "7", "23", "100", "1"},
        QStringList{"12", "5", "24", "9"},
        QStringList{""},
        QStringList{""},
        QStringList{"", "500", "20", "3"},
        QStringList{"", "235", "2500"},
        QStringList{"", "0", "10", "40"},
        QStringList{"2", "3.2", "1.8"},
        QStringList{""},
        QStringList{""},
        QStringList{"20", "10", "15"},
        QStringList{""}};
    const QString text = pickFrom(kGood[std::size_t(chosen)]);
    note(QStringLiteral("put %1 right").arg(boxName(chosen)));
    dispatch([&] { typeInto(box(chosen), text, true); });
}

void MatriqStorm::choosePreset()
{
    // The switch's combo, shown for a pin alone, has no mnemonic: the focus goes to it as Tab
    // takes it there.
    static const char* const kCombos[] = {"cboSupply", "cboLed", "cboSeries", "cboDriver",
                                          "cboSwitch"};
    static const Qt::Key kMnemonics[] = {Qt::Key_F, Qt::Key_L, Qt::Key_S, Qt::Key_I,
                                         Qt::Key_unknown};
    const bool pin = combo("cboSwitch")->isVisibleTo(window_.get());
    const int which = pick(pin ? 5 : 4);
    QComboBox* chosen = combo(kCombos[which]);
    const int way = pick(10);
    if (way < 4) {
        // The mouse opens the list; settlePopups chooses in it or closes it.
        note(QStringLiteral("click %1").arg(chosen->objectName()));
        dispatch([&] { mouseClicks(chosen, chosen->rect().center(), false); });
        return;
    }
    // The caption's mnemonic takes the focus there, then a key moves through the list or
    // opens it.
    static const Key kComboKeys[] = {
        {Qt::Key_Up, Qt::NoModifier, "Up", false},
        {Qt::Key_Down, Qt::NoModifier, "Down", false},
        {Qt::Key_Home, Qt::NoModifier, "Home", false},
        {Qt::Key_End, Qt::NoModifier, "End", false},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp", false},
        {Qt::Key_PageDown, Qt::NoModifier, "PageDown", false},
        {Qt::Key_F4, Qt::NoModifier, "F4", false},
        {Qt::Key_Down, Qt::AltModifier, "Alt+Down", false},
        {Qt::Key_Space, Qt::NoModifier, "Space", false},
    };
    const Key& key = kComboKeys[pick(int(std::size(kComboKeys)))];
    const Qt::Key mnemonic = kMnemonics[which];
    note(QStringLiteral("%1 then %2 on %3")
             .arg(mnemonic == Qt::Key_unknown ? QStringLiteral("focus")
                                              : QStringLiteral("Alt+") + QChar(mnemonic))
             .arg(key.name, chosen->objectName()));
    dispatch([&] {
        QWidget* focus = window_->focusWidget() ? window_->focusWidget() : window_.get();
        if (mnemonic != Qt::Key_unknown)
            QTest::keyClick(focus, mnemonic, Qt::AltModifier);
        if (!chosen->hasFocus())
            chosen->setFocus(Qt::ShortcutFocusReason);
        QTest::keyClick(chosen, key.key, key.modifiers);
    });
}

void MatriqStorm::useTable()
{
    QTableView* view = table();
    const std::optional<int> rowBefore = window_->currentRow();
    const int rows = view->model()->rowCount();
    if (rows > 0 && chance(50)) {
        // A row in view, clicked anywhere along it; now and then with Ctrl, or twice.
        const int first = std::max(0, view->rowAt(0));
        int last = view->rowAt(view->viewport()->height() - 1);
        if (last < 0)
            last = rows - 1;
        const int row = first + pick(last - first + 1);
        const QPoint at(pick(std::max(1, view->viewport()->width())),
                        view->rowViewportPosition(row) + view->rowHeight(row) / 2);
        const int how = pick(10);
        note(QStringLiteral("%1 row %2 of %3 at (%4,%5)")
                 .arg(how == 0   ? "Ctrl+click"
                      : how == 1 ? "double click"
                                 : "click")
                 .arg(row)
                 .arg(rows)
                 .arg(at.x())
                 .arg(at.y()));
        dispatch([&] {
            if (how == 0)
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
            else
                mouseClicks(view->viewport(), at, how == 1);
        });
    } else {
        static const Key kTableKeys[] = {
            {Qt::Key_Up, Qt::NoModifier, "Up", false},
            {Qt::Key_Down, Qt::NoModifier, "Down", false},
            {Qt::Key_PageUp, Qt::NoModifier, "PageUp", false},
            {Qt::Key_PageDown, Qt::NoModifier, "PageDown", false},
            {Qt::Key_Home, Qt::NoModifier, "Home", false},
            {Qt::Key_End, Qt::NoModifier, "End", false},
            {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home", false},
            {Qt::Key_End, Qt::ControlModifier, "Ctrl+End", false},
            {Qt::Key_Escape, Qt::NoModifier, "Esc", false},
            {Qt::Key_Space, Qt::NoModifier, "Space", false},
            {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space", false},
            {Qt::Key_Return, Qt::NoModifier, "Enter", false},
            {Qt::Key_Tab, Qt::NoModifier, "Tab", false},
        };
        const Key& key = kTableKeys[pick(int(std::size(kTableKeys)))];
        note(QStringLiteral("Alt+D then %1 in the table of %2 rows").arg(key.name).arg(rows));
        dispatch([&] {
            QWidget* focus = window_->focusWidget() ? window_->focusWidget() : window_.get();
            QTest::keyClick(focus, Qt::Key_D, Qt::AltModifier);
            if (!view->hasFocus())
                view->setFocus(Qt::ShortcutFocusReason);
            QTest::keyClick(view, key.key, key.modifiers);
        });
        if (key.key == Qt::Key_Escape && key.modifiers == Qt::NoModifier)
            expect(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr,
                   QStringLiteral("Esc in the table did not go back to a box"));
    }
    if (window_->isVisible() && window_->currentRow() != rowBefore)
        ++rowsChosen_;
}

void MatriqStorm::copy()
{
    const QString untouched = QStringLiteral("nothing copied in event %1").arg(event());
    QGuiApplication::clipboard()->setText(untouched);
    const int how = pick(10);
    note(how < 5   ? QStringLiteral("click Copiar")
         : how < 9 ? QStringLiteral("Ctrl+C in the table")
                   : QStringLiteral("Alt+P"));
    const bool enabled = find<QPushButton>(QStringLiteral("cmdCopy"))->isEnabled();
    bool waited = true;
    dispatch([&] {
        if (how < 5) {
            mouseClicks(find<QPushButton>(QStringLiteral("cmdCopy")),
                        find<QPushButton>(QStringLiteral("cmdCopy"))->rect().center(), false);
        } else if (how < 9) {
            table()->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
        } else {
            QWidget* focus = window_->focusWidget() ? window_->focusWidget() : window_.get();
            QTest::keyClick(focus, Qt::Key_P, Qt::AltModifier);
            // The mnemonic's click comes when the button's press has been shown.
            if (enabled)
                waited = QTest::qWaitFor(
                    [&] { return QGuiApplication::clipboard()->text() != untouched; }, 2000);
        }
    });
    if (!expect(waited, QStringLiteral("Alt+P did not copy")))
        return;
    const QString copied = QGuiApplication::clipboard()->text();
    const std::optional<int> row = window_->currentRow();
    ++copiesChecked_;
    if (!row) {
        expect(copied == untouched,
               QStringLiteral("with no arrangement chosen, copying put %1 on the clipboard")
                   .arg(abbreviated(copied)));
        return;
    }
    const array_design::Design& design = window_->design();
    if (const std::optional<array_report::DriverShown>& shown = window_->driverShown()) {
        const array_design::DriverArrangement& a = shown->design.arrangements[std::size_t(*row)];
        const QString sheet = array_window::ClipboardText(
            array_report::SheetRows(design.conditions, *shown, a, *row + 1, names()));
        expect(copied == sheet,
               QStringLiteral("the copied sheet does not describe the driver's row %1 (%2)")
                   .arg(*row)
                   .arg(array_report::ArrangementWords(a)));
        return;
    }
    const Row shown = RowOf(design, expected(), *row);
    const array_design::Arrangement& chosen = shown.arrangement;
    const QString sheet = array_window::ClipboardText(
        array_report::SheetRows(design.conditions, chosen, shown.rank, names(), shown.rail));
    const QString header = forms::SheetHeader().join(QLatin1Char('\t'));
    if (!expect(copied.section(QLatin1Char('\n'), 0, 0) == header,
                QStringLiteral("the copied sheet starts with %1, not the header %2")
                    .arg(abbreviated(copied.section(QLatin1Char('\n'), 0, 0)), header)))
        return;
    const QStringList copiedLines = copied.split(QLatin1Char('\n'));
    const QStringList sheetLines = sheet.split(QLatin1Char('\n'));
    qsizetype differs = 0;
    while (differs < std::min(copiedLines.size(), sheetLines.size()) &&
           copiedLines[differs] == sheetLines[differs])
        ++differs;
    if (!expect(copied == sheet,
                QStringLiteral(
                    "the copied sheet does not describe row %1 (%2): its line %3 is %4, not %5")
                    .arg(*row)
                    .arg(array_report::ArrangementWords(chosen))
                    .arg(differs + 1)
                    .arg(abbreviated(copiedLines.value(differs)),
                         abbreviated(sheetLines.value(differs)))))
        return;
    const QString wrong =
        matriq_oracle::CheckSheet(copied, design.conditions, chosen, shown.rank - 1,
                                  shown.rail ? &shown.rail->proposal : nullptr);
    expect(wrong.isEmpty(), QStringLiteral("the copied sheet of row %1 (%2): %3")
                                .arg(*row)
                                .arg(array_report::ArrangementWords(chosen), wrong));
}

void MatriqStorm::saveDrawing()
{
    const bool mnemonic = chance(15);
    note(mnemonic ? QStringLiteral("Alt+G") : QStringLiteral("click Guardar dibujo"));
    auto* button = find<QPushButton>(QStringLiteral("cmdSaveDrawing"));
    dispatch([&] {
        if (mnemonic) {
            QWidget* focus = window_->focusWidget() ? window_->focusWidget() : window_.get();
            QTest::keyClick(focus, Qt::Key_G, Qt::AltModifier);
            // The mnemonic's click comes when the button's press has been shown.
            if (button->isEnabled())
                (void)QTest::qWaitFor([&] { return shownSaveDialog() != nullptr; }, 2000);
        } else {
            mouseClicks(button, button->rect().center(), false);
        }
    });
    expect(!button->isEnabled() || shownSaveDialog() != nullptr,
           QStringLiteral("Guardar dibujo is enabled but opened no dialog"));
}

void MatriqStorm::resize()
{
    // From the window's lower right corner, as far as the screen allows.
    const QRect screen = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    const QSize margins = frame.size() - window_->size();
    const QSize least = window_->minimumSize().expandedTo(window_->minimumSizeHint());
    const int widest = screen.right() - frame.left() + 1 - margins.width();
    const int tallest = screen.bottom() - frame.top() + 1 - margins.height();
    const QSize size(least.width() + pick(std::max(1, widest - least.width() + 1)),
                     least.height() + pick(std::max(1, tallest - least.height() + 1)));
    note(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
    dispatch([&] { window_->resize(size); });
}

QFileDialog* MatriqStorm::shownSaveDialog() const
{
    if (!window_)
        return nullptr;
    auto* dialog = find<QFileDialog>(QStringLiteral("dlgSaveDrawing"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void MatriqStorm::answerSaveDialog()
{
    // The dialog was opened with open(): it waits in no loop of its own, so the storm
    // answers it as a person does, in the same event: mostly cancel, else a new file in the
    // storm's folder, a file saved before (the dialog asks before replacing it), or a path
    // under a file, which no one can write.
    QFileDialog* dialog = shownSaveDialog();
    auto* said = find<QLabel>(QStringLiteral("lblSaved"));
    const QString saidBefore = said->isVisible() ? said->text() : QString();
    const std::optional<int> row = window_->currentRow();
    if (!expect(row.has_value(), QStringLiteral("the save dialog opened with no arrangement")))
        return;
    // A constant-current driver's drawing is checked where it is shown (checkDriverSelection);
    // the file must hold that drawing.
    const std::string svg = window_->driverShown()
                                ? array_design::Svg(window_->drawingView().drawing())
                                : array_design::Svg(expectedDrawing(*row));
    // Where the storm navigates first, so that nothing is ever written anywhere else.
    dialog->setDirectory(files_.path());

    const int roll = pick(100);
    enum class Answer {
        Cancel,
        New,
        Existing,
        Unwritable
    } answer = roll < 60                             ? Answer::Cancel
               : roll < 85                           ? Answer::New
               : roll < 93 && !savedFiles_.isEmpty() ? Answer::Existing
               : roll < 93                           ? Answer::New
                                                     : Answer::Unwritable;
    if (answer == Answer::Cancel) {
        const int how = pick(3);
        note(how == 0   ? QStringLiteral("Esc in the save dialog")
             : how == 1 ? QStringLiteral("Cancel in the save dialog")
                        : QStringLiteral("frame close of the save dialog"));
        dispatch([&] {
            if (how == 0)
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog,
                                Qt::Key_Escape);
            else if (how == 1)
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            else
                dialog->close();
        });
        ++savesCancelled_;
        expect(!shownSaveDialog(), QStringLiteral("the save dialog stayed open after cancel"));
        expect((said->isVisible() ? said->text() : QString()) == saidBefore,
               QStringLiteral("cancelling the save dialog changed what the window says to %1")
                   .arg(said->text()));
        return;
    }

    // The name typed: with its extension, or without one and the filter saying which.
    const QStringList filters = dialog->nameFilters();
    const bool png = chance(15);
    const bool bare = chance(30);
    QString typed;
    if (answer == Answer::Existing) {
        typed = pickFrom(savedFiles_);
    } else if (answer == Answer::Unwritable) {
        typed = notAFolder_ + QStringLiteral("/drawing.svg");
    } else {
        typed = files_.filePath(QStringLiteral("drawing-%1").arg(event())) +
                (bare  ? QString()
                 : png ? QStringLiteral(".png")
                       : QStringLiteral(".svg"));
    }
    QString filter;
    for (const QString& each : filters)
        if (each.contains(png ? QLatin1String("*.png") : QLatin1String("*.svg")))
            filter = each;
    const QString written =
        QFileInfo(typed).suffix().isEmpty() ? typed + (png ? ".png" : ".svg") : typed;
    QByteArray before;
    if (QFile existing(written); existing.open(QIODevice::ReadOnly))
        before = existing.readAll();
    replaceAnswer_.reset();
    note(QStringLiteral("save the drawing as %1 (%2)").arg(typed, filter));
    dispatch([&] {
        dialog->selectNameFilter(filter);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(typed);
        else
            dialog->selectFile(typed);
        QPushButton* accept =
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
        if (accept && accept->isEnabled())
            accept->click();
        else
            static_cast<QDialog*>(dialog)->accept(); // as the Enter key would
    });
    if (!expect(replaceAnswer_.has_value() == (answer == Answer::Existing),
                replaceAnswer_ ? QStringLiteral("the save dialog asked to replace a new file")
                               : QStringLiteral("the save dialog did not ask before replacing")))
        return;
    const bool replace = replaceAnswer_.value_or(true);
    if (!replace && shownSaveDialog()) {
        // Told not to replace the file, the dialog stays; the person cancels it.
        note(QStringLiteral("Esc in the save dialog"));
        dispatch([&] { QTest::keyClick(dialog, Qt::Key_Escape); });
    }
    expect(!shownSaveDialog(), QStringLiteral("the save dialog stayed open"));

    QFile file(written);
    const bool readable = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = readable ? file.readAll() : QByteArray();
    const QString nowSaid = said->isVisible() ? said->text() : QString();
    if (answer == Answer::Unwritable) {
        ++savesRefused_;
        expect(!readable, QStringLiteral("%1 was written under a file").arg(written));
        expect(nowSaid.startsWith(QLatin1String("No se pudo guardar el dibujo en")) &&
                   nowSaid.contains(QDir::toNativeSeparators(written)),
               QStringLiteral("saving under a file says %1").arg(abbreviated(nowSaid)));
        return;
    }
    if (!replace) {
        ++overwritesDeclined_;
        expect(bytes == before,
               QStringLiteral("%1 was replaced although the person said no").arg(written));
        expect(nowSaid == saidBefore, QStringLiteral("a save not done changed what the window "
                                                     "says to %1")
                                          .arg(abbreviated(nowSaid)));
        return;
    }
    ++drawingsSaved_;
    if (!savedFiles_.contains(written))
        savedFiles_ << written;
    if (!expect(readable, QStringLiteral("%1 was not written").arg(written)))
        return;
    expect(nowSaid.startsWith(QLatin1String("Dibujo guardado en")) &&
               nowSaid.contains(QDir::toNativeSeparators(written)),
           QStringLiteral("saving %1 says %2").arg(written, abbreviated(nowSaid)));
    if (written.endsWith(QLatin1String(".png"))) {
        QImage picture;
        expect(picture.loadFromData(bytes, "PNG") && !picture.isNull(),
               QStringLiteral("%1 is not a PNG picture").arg(written));
    } else {
        expect(bytes == QByteArray::fromStdString(svg),
               QStringLiteral("%1 is not the drawing of row %2").arg(written).arg(*row));
    }
}

bool MatriqStorm::answerNested(QWidget* modal)
{
    // The save dialog asks before replacing a file, in a message box of its own loop.
    auto* question = qobject_cast<QMessageBox*>(modal);
    if (!question)
        return false;
    const bool yes = chance(50);
    replaceAnswer_ = yes;
    note(yes ? QStringLiteral("Yes to replacing the file") : QStringLiteral("No to replacing it"));
    if (QAbstractButton* button = question->button(yes ? QMessageBox::Yes : QMessageBox::No))
        button->click();
    else
        question->reject();
    return true;
}

array_window::Texts MatriqStorm::boxTexts() const
{
    array_window::Texts texts;
    for (Box each : array_window::kAllBoxes)
        texts[each] = box(each)->text();
    return texts;
}

array_design::Series MatriqStorm::shownSeries() const
{
    return array_design::Series(combo("cboSeries")->currentData().toInt());
}

array_report::Names MatriqStorm::names() const
{
    const QComboBox* led = combo("cboLed");
    const bool own = led->currentData().toString() == QLatin1String(array_window::kOwnValues);
    return {combo("cboSupply")->currentText(), own ? QString() : led->currentText()};
}

const Expected& MatriqStorm::expected()
{
    array_window::Choices shown;
    shown.texts = boxTexts();
    shown.series = shownSeries();
    shown.driver = combo("cboDriver")->currentData().toString();
    shown.supplyPreset = combo("cboSupply")->currentData().toString();
    shown.switchPart = combo("cboSwitch")->currentData().toString();
    // Which presets filled the boxes shows in no control: as the events left it.
    shown.filledBy = shouldHold_.filledBy;
    for (DriverBox each : array_window::kDriverBoxes)
        shown.driverTexts[each] = box(each)->text();
    array_window::HeatPartTexts heatPart;
    heatPart.open = find<QCheckBox>(QStringLiteral("chkLedHeat"))->isChecked();
    for (const auto& [each, name] :
         {std::pair{array_window::HeatBox::MillivoltsPerCelsius, "txtLedMillivoltsPerCelsius"},
          std::pair{array_window::HeatBox::CelsiusPerWatt, "txtLedCelsiusPerWatt"},
          std::pair{array_window::HeatBox::MaxJunction, "txtLedMaxJunction"},
          std::pair{array_window::HeatBox::Knee, "txtLedDeratingKnee"},
          std::pair{array_window::HeatBox::Zero, "txtLedDeratingZero"}})
        heatPart.heat[each] = find<QLineEdit>(QString::fromLatin1(name))->text();
    heatPart.duty = find<QLineEdit>(QStringLiteral("txtPwmDuty"))->text();
    heatPart.hertz = find<QLineEdit>(QStringLiteral("txtPwmHertz"))->text();
    if (!expected_ || expected_->heatPart != heatPart || expected_->texts != shown.texts ||
        expected_->series != shown.series || expected_->typedIn != typedIn_ ||
        expected_->driver != shown.driver || expected_->driverTexts != shown.driverTexts ||
        expected_->driverTypedIn != driverTypedIn_ ||
        expected_->supplyPreset != shown.supplyPreset || expected_->filledBy != shown.filledBy ||
        expected_->switchPart != shown.switchPart)
        expected_ = expectedFor(shown, typedIn_, driverTypedIn_, heatPart);
    return *expected_;
}

// The drawing the window must show for the row: the arrangement, or through the switch
// proposed when it takes the LEDs.
array_design::Drawing MatriqStorm::expectedDrawing(int row)
{
    const array_design::Design& design = window_->design();
    const Row shown = RowOf(design, expected(), row);
    return array_report::ArrangementDrawing(
        shown.rail ? shown.rail->proposal.design.conditions : design.conditions, shown.arrangement,
        shown.rail ? &shown.rail->proposal : nullptr, combo("cboSupply")->currentData().toString());
}

void MatriqStorm::checkRules()
{
    if (failed())
        return;
    checkWindow();
    if (!failed() && checkTexts())
        checkDesign();
}

void MatriqStorm::checkWindow()
{
    if (!expect(!QApplication::activePopupWidget(), QStringLiteral("a popup is left open")) ||
        !expect(!QApplication::activeModalWidget(),
                QStringLiteral("%1 is left open")
                    .arg(QApplication::activeModalWidget()
                             ? kindOf(QApplication::activeModalWidget())
                             : QString())))
        return;
    QStringList shown;
    for (QWidget* each : shownWindows())
        shown << kindOf(each);
    if (!expect(shown == QStringList{QStringLiteral("frmMatriq")},
                QStringLiteral("shown: %1").arg(shown.join(QStringLiteral(", ")))))
        return;
    const QRect screen = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    if (!expect(screen.contains(frame),
                QStringLiteral("the window at %1,%2 size %3x%4 does not fit the screen %5x%6")
                    .arg(frame.x())
                    .arg(frame.y())
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(screen.width())
                    .arg(screen.height())))
        return;
    expect(window_->isEnabled() && !window_->isMinimized(),
           QStringLiteral("the window is disabled or minimised"));
}

bool MatriqStorm::checkTexts()
{
    // Typed text is never lost: every box holds what was typed into it, or what a preset
    // filled in; the combos show what was chosen, or "Valores propios" once a preset's
    // figures were typed over.
    for (Box each : array_window::kAllBoxes) {
        if (!expect(box(each)->text() == shouldHold_.texts[each],
                    QStringLiteral("%1 holds %2, not %3")
                        .arg(boxName(each), abbreviated(box(each)->text()),
                             abbreviated(shouldHold_.texts[each]))))
            return false;
    }
    for (const auto& [typedInto, text] : edits_.typed) {
        if (!typedInto)
            continue;
        const auto at = std::find(kBoxNames.begin(), kBoxNames.end(), typedInto->objectName());
        if (at != kBoxNames.end() && filledNow_[std::size_t(at - kBoxNames.begin())])
            continue;
        if (!expect(typedInto->text() == text,
                    QStringLiteral("%1 holds %2 after %3 was typed over all of it")
                        .arg(typedInto->objectName(), abbreviated(typedInto->text()),
                             abbreviated(text))))
            return false;
    }
    for (DriverBox each : array_window::kDriverBoxes) {
        if (!expect(box(each)->text() == shouldHold_.driverTexts[each],
                    QStringLiteral("%1 holds %2, not %3")
                        .arg(boxName(each), abbreviated(box(each)->text()),
                             abbreviated(shouldHold_.driverTexts[each]))))
            return false;
    }
    const std::array<std::pair<const char*, QString>, 4> presets{
        std::pair{"cboSupply", shouldHold_.supplyPreset},
        std::pair{"cboLed", shouldHold_.ledPreset}, std::pair{"cboDriver", shouldHold_.driver},
        std::pair{"cboSwitch", shouldHold_.switchPart}};
    for (const auto& [name, preset] : presets) {
        if (!expect(
                combo(name)->currentData().toString() == preset,
                QStringLiteral("%1 shows %2, not %3")
                    .arg(QString::fromLatin1(name), combo(name)->currentData().toString(), preset)))
            return false;
    }
    return expect(shownSeries() == shouldHold_.series,
                  QStringLiteral("cboSeries shows %1").arg(combo("cboSeries")->currentText()));
}

void MatriqStorm::checkDesign()
{
    const Expected& should = expected();
    const array_design::Design& shown = window_->design();
    if (!expect(sameDesign(shown, should.design),
                QStringLiteral("the window shows the design %1; the texts give %2")
                    .arg(described(shown), described(should.design))))
        return;

    // Marks: a box is marked, with a sentence that names it, exactly when its text cannot be
    // read or the design refuses it.
    bool anyMarked = false;
    // One box: marked exactly when sentences concern it, saying them and naming the box.
    const auto checkMark = [&](QLineEdit* entry, const QString& name, const QString& caption,
                               const QStringList& sentences) {
        auto* says = find<QLabel>(QStringLiteral("lbl") + name.mid(3) + QStringLiteral("Problem"));
        const bool marked = !entry->styleSheet().isEmpty();
        const bool saying = says->isVisibleTo(window_.get()) && !says->text().isEmpty();
        anyMarked |= marked;
        if (!expect(marked == !sentences.isEmpty() && saying == marked,
                    sentences.isEmpty()
                        ? QStringLiteral("%1 is marked (%2) although %3 can be used")
                              .arg(name, abbreviated(says->text()), abbreviated(entry->text()))
                        : QStringLiteral("%1 is not marked although %2: %3")
                              .arg(name, abbreviated(entry->text()), sentences.join(' '))))
            return false;
        if (!marked)
            return true;
        const QString sentence = sentences.join(QLatin1Char(' '));
        return expect(says->text().endsWith(sentence),
                      QStringLiteral("%1 says %2, not %3").arg(name, says->text(), sentence)) &&
               expect(says->text().contains(caption, Qt::CaseInsensitive),
                      QStringLiteral("%1 says %2, which does not name it (%3)")
                          .arg(name, says->text(), caption)) &&
               expect(entry->accessibleDescription() == sentence,
                      QStringLiteral("%1 tells a screen reader %2")
                          .arg(name, entry->accessibleDescription()));
    };
    for (Box each : array_window::kAllBoxes) {
        QStringList sentences;
        for (const array_window::Problem& problem : should.problems)
            if (problem.box == each)
                sentences << problem.sentence;
        if (!checkMark(box(each), boxName(each), array_window::Caption(each), sentences))
            return;
    }
    for (DriverBox each : array_window::kDriverBoxes) {
        QStringList sentences;
        for (const array_window::DriverProblem& problem : should.driverProblems)
            if (problem.box == each)
                sentences << problem.sentence;
        if (!checkMark(box(each), boxName(each), array_window::Caption(each), sentences))
            return;
    }
    if (anyMarked)
        ++eventsMarked_;

    // The driver shown: a constant-current driver's design when one is chosen and usable.
    const std::optional<array_report::DriverShown>& driverShown = window_->driverShown();
    if (!expect(
            driverShown.has_value() == should.driverDesign.has_value() &&
                (!driverShown || (driverShown->design.arrangements.size() ==
                                      should.driverDesign->arrangements.size() &&
                                  driverShown->driver.name == should.choice->driver.name &&
                                  driverShown->ambientCelsius == should.choice->ambientCelsius)),
            QStringLiteral("the window shows %1 driver's arrangements; %2 expected")
                .arg(driverShown ? QString::number(driverShown->design.arrangements.size())
                                 : QStringLiteral("no"))
                .arg(should.driverDesign ? QString::number(should.driverDesign->arrangements.size())
                                         : QStringLiteral("none"))))
        return;
    if (!driverShown && should.driverDesign)
        return;
    if (driverShown && should.driverDesign->status != array_design::DriverDesignStatus::Ok) {
        const QString why =
            array_report::LeftOutWords(array_design::MostCommon(should.driverDesign->leftOut));
        if (!expect(find<QLabel>(QStringLiteral("lblStatus"))->text().contains(why),
                    QStringLiteral("no arrangement with the driver, and the status line does not "
                                   "say %1")
                        .arg(why)))
            return;
    }

    // The table: the design's arrangements when no box is marked, else none; the status
    // line says why there are none.
    const int rows = table()->model()->rowCount();
    // Past the design's, the rail's of a switch that takes the LEDs.
    const auto arrangements =
        int(driverShown ? driverShown->design.arrangements.size()
                        : shown.arrangements.size() + std::size_t(RailRows(should)));
    if (!expect(rows == (anyMarked ? 0 : arrangements),
                QStringLiteral("the table has %1 rows for %2 arrangements%3")
                    .arg(rows)
                    .arg(arrangements)
                    .arg(anyMarked ? QStringLiteral(" and a box marked") : QString())))
        return;
    const QString status = find<QLabel>(QStringLiteral("lblStatus"))->text();
    for (const array_window::Problem& problem : should.problems) {
        if (!expect(status.contains(problem.sentence),
                    QStringLiteral("the status line %1 does not say %2")
                        .arg(abbreviated(status), problem.sentence)))
            return;
    }
    for (const array_window::DriverProblem& problem : should.driverProblems) {
        if (!expect(status.contains(problem.sentence),
                    QStringLiteral("the status line %1 does not say %2")
                        .arg(abbreviated(status), problem.sentence)))
            return;
    }
    if (!expect(rows > 0 || !status.isEmpty(),
                QStringLiteral("no arrangements, and no sentence says why")))
        return;
    checkComparison(should, anyMarked);
    if (failed())
        return;
    if (driverShown)
        checkDriverSelection(should);
    else
        checkSelection(shown);
}

void MatriqStorm::checkComparison(const Expected& should, bool anyMarked)
{
    // Worked out once the typing pauses: none while a box is marked; now and then waited for,
    // then one row per driver compared, the user's own CCR's too when it is the one chosen.
    const QAbstractItemModel* compared = find<QTableView>(QStringLiteral("tblComparison"))->model();
    const bool comparable = !anyMarked && should.choice &&
                            !array_design::IsMalformed(should.design.status) &&
                            should.design.status != array_design::Status::NotFinite;
    if (!comparable) {
        expect(compared->rowCount() == 0,
               QStringLiteral("the comparison shows %1 rows, though nothing can be compared")
                   .arg(compared->rowCount()));
        return;
    }
    // Drawn whatever the timing, so that a replay makes the same events.
    const bool wait = chance(10);
    if (compared->rowCount() == 0) {
        if (!wait)
            return;
        if (!expect(QTest::qWaitFor([&] { return compared->rowCount() > 0; }, 5000),
                    QStringLiteral("the comparison did not come once the typing paused")))
            return;
    }
    ++comparisonsChecked_;
    const auto presets = array_design::DriverPresets();
    std::vector<array_design::Driver> drivers(presets.begin(), presets.end());
    if (!array_design::DriverPresetNamed(should.choice->driver.name))
        drivers.push_back(should.choice->driver);
    const QString wrong = matriq_oracle::CheckComparison(*compared, drivers, should.design);
    expect(wrong.isEmpty(), QStringLiteral("the comparison: %1").arg(wrong));
}

void MatriqStorm::checkDriverSelection(const Expected& should)
{
    const array_report::DriverShown& shown = *window_->driverShown();
    const QTableView* view = table();
    const std::optional<int> row = window_->currentRow();
    const auto* drawing = window_->findChild<DrawingView*>();
    // The arrangement chosen is drawn on its driver's own symbol, and can be saved; without
    // one nothing is drawn.
    const auto drawnOn = [&](array_design::Depicts depicts) {
        const auto& groups = drawing->drawing().groups;
        return std::any_of(groups.begin(), groups.end(), [depicts](const array_design::Group& g) {
            return g.depicts == depicts;
        });
    };
    const array_design::Depicts symbol = std::visit(
        array_design::Overload{
            [](const array_design::SeriesResistor&) { return array_design::Depicts::Resistor; },
            [](const array_design::RegulatorPart&) { return array_design::Depicts::Regulator; },
            [](const array_design::CcrPart&) { return array_design::Depicts::CurrentRegulator; },
            [](const array_design::BuckPart&) { return array_design::Depicts::SwitchModeIc; },
            [](const array_design::BoostPart&) { return array_design::Depicts::SwitchModeIc; },
        },
        shown.driver.kind);
    const bool drawnRight =
        row ? drawing->hasDrawing() &&
                  find<QPushButton>(QStringLiteral("cmdSaveDrawing"))->isEnabled() &&
                  drawnOn(symbol) && !drawnOn(array_design::Depicts::Resistor)
            : !drawing->hasDrawing() &&
                  !find<QPushButton>(QStringLiteral("cmdSaveDrawing"))->isEnabled();
    if (!expect(drawnRight, QStringLiteral("a constant-current driver's arrangement is not drawn "
                                           "on its own symbol, or its drawing's button is wrong")))
        return;
    if (shown.design.arrangements.empty()) {
        expect(!row && !find<QPushButton>(QStringLiteral("cmdCopy"))->isEnabled(),
               QStringLiteral("no driver arrangements, yet something is chosen"));
        return;
    }
    ++eventsWithDriver_;
    if (!expect(row && view->currentIndex().row() == *row,
                QStringLiteral("%1 driver arrangements, the window's row %2")
                    .arg(shown.design.arrangements.size())
                    .arg(row ? QString::number(*row) : QStringLiteral("none"))))
        return;
    const array_design::Conditions& c = should.design.conditions;
    const array_design::DriverArrangement& chosen = shown.design.arrangements[std::size_t(*row)];
    const auto* why = find<QLabel>(QStringLiteral("lblWhySafe"));
    const auto* components = find<QLabel>(QStringLiteral("lblComponents"));
    if (!expect(why->text() == array_report::WhySafe(c, shown, chosen) &&
                    components->text() ==
                        array_report::ComponentList(c, shown, chosen, names()).join('\n'),
                QStringLiteral("row %1 is %2, but the words say %3")
                    .arg(*row)
                    .arg(array_report::ArrangementWords(chosen), abbreviated(why->text()))))
        return;
    const array_design::StringFigures& full = array_design::FullString(shown.design, chosen);
    const double senseOhms =
        std::visit(array_design::Overload{
                       [](const array_design::LedString&) { return 0.0; },
                       [](const array_design::RegulatorFigures& f) { return f.senseOhms; },
                       [](const array_design::CcrFigures&) { return 0.0; },
                       [](const array_design::SwitchModeFigures& f) { return f.design.senseOhms; },
                   },
                   full.part);
    for (const QString& wrong :
         {matriq_oracle::CheckDriverRow(*view->model(), 0, shown.design.arrangements.front(), c,
                                        shown.driver, senseOhms),
          matriq_oracle::CheckDriverRow(*view->model(), *row, chosen, c, shown.driver,
                                        senseOhms)}) {
        if (!expect(
                wrong.isEmpty(),
                QStringLiteral("with %1: %2").arg(array_report::DriverName(shown.driver), wrong)))
            return;
    }
}

void MatriqStorm::checkSelection(const array_design::Design& design)
{
    const QTableView* view = table();
    const std::optional<int> row = window_->currentRow();
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    const auto* drawing = window_->findChild<DrawingView*>();
    const auto* why = find<QLabel>(QStringLiteral("lblWhySafe"));
    const auto* components = find<QLabel>(QStringLiteral("lblComponents"));
    if (design.arrangements.empty() || view->model()->rowCount() == 0) {
        expect(!row && selected.isEmpty() && !drawing->hasDrawing() &&
                   !find<QPushButton>(QStringLiteral("cmdCopy"))->isEnabled(),
               QStringLiteral("no arrangements, yet something is chosen or drawn"));
        return;
    }
    ++eventsWithRow_;
    if (!expect(row && selected.size() == 1 && selected.first().row() == *row &&
                    view->currentIndex().row() == *row,
                QStringLiteral("%1 arrangements, the window's row %2, the table's selected %3")
                    .arg(design.arrangements.size())
                    .arg(row ? QString::number(*row) : QStringLiteral("none"))
                    .arg(selected.isEmpty() ? QStringLiteral("none")
                                            : QString::number(selected.first().row()))))
        return;
    const Row shownRow = RowOf(design, expected(), *row);
    const array_design::Arrangement& chosen = shownRow.arrangement;
    const QString words = array_report::ArrangementWords(chosen);
    // The caption after every event; the whole drawing when the texts, the series, the row
    // or the window are new, as writing it out costs more than the rest of the rules.
    const array_design::Drawing expectedDrawing = this->expectedDrawing(*row);
    const DrawingKey key{boxTexts(), shownSeries(), *row, windowsMade_};
    const bool whole = key != drawingChecked_;
    drawingChecked_ = key;
    if (!expect(drawing->hasDrawing() && drawing->caption() == captionOf(expectedDrawing) &&
                    (!whole ||
                     array_design::Svg(drawing->drawing()) == array_design::Svg(expectedDrawing)),
                QStringLiteral("row %1 is %2 (%3), but the drawing's caption says %4")
                    .arg(*row)
                    .arg(words, captionOf(expectedDrawing).replace(QLatin1Char('\n'), " / "),
                         drawing->caption().replace(QLatin1Char('\n'), QLatin1String(" / ")))))
        return;
    // A row of the pin's says the switch proposed; one of the rail's is worded under the rail's
    // conditions, the switch after it.
    const std::optional<array_report::SwitchShown>& proposed = expected().proposed;
    const array_report::SwitchShown* rail = shownRow.rail;
    const QString whySafe =
        rail ? array_report::SwitchedWhySafe(design.conditions, *rail, chosen)
             : array_report::WhySafe(design.conditions, chosen, proposed ? &*proposed : nullptr);
    if (!expect(why->isVisibleTo(window_.get()) && why->text() == whySafe,
                QStringLiteral("row %1 is %2, but why it is safe says %3")
                    .arg(*row)
                    .arg(words, abbreviated(why->text()))))
        return;
    // The list of components names each string's resistor as the table's row does (a string whose
    // load is shared among 100 W resistors names those instead); a row of the rail's, drawn
    // through the switch, orders the switch too.
    const array_design::Conditions& wiredConditions =
        rail ? rail->proposal.design.conditions : design.conditions;
    eventsSwitched_ += rail != nullptr;
    const QStringList values =
        array_report::Cell(array_report::Column::Resistors, shownRow.rank, chosen).split(", ");
    QStringList missing;
    if (chosen.full.rating &&
        !components->text().contains(QStringLiteral("resistencia de ") + values[0]))
        missing << values[0];
    if (chosen.shortString && chosen.shortString->rating && values.size() > 1 &&
        !components->text().contains(QStringLiteral("resistencia de ") + values[1]))
        missing << values[1];
    if (!expect(missing.isEmpty() && components->text().contains(
                                         QStringLiteral("%1 × ").arg(design.conditions.leds)),
                QStringLiteral("row %1 is %2 on %3, but the list of components says %4")
                    .arg(*row)
                    .arg(words, values.join(", "), components->text())))
        return;

    // The same, read back as a person reads it, against the arrangement's own figures.
    for (const QString& wrong :
         {matriq_oracle::CheckRow(*view->model(), 0, design.arrangements.front()),
          matriq_oracle::CheckRow(*view->model(), *row, chosen, shownRow.rank, rail != nullptr),
          whole ? matriq_oracle::CheckDrawing(drawing->drawing(), wiredConditions, chosen)
                : QString(),
          matriq_oracle::CheckWhySafe(why->text(), chosen),
          matriq_oracle::CheckComponents(components->text(), wiredConditions, chosen,
                                         rail ? &rail->proposal : nullptr),
          matriq_oracle::CheckSupplyNotes(find<QLabel>(QStringLiteral("lblSupplyNotes"))->text(),
                                          design.conditions, design.arrangements.front())}) {
        if (!expect(wrong.isEmpty(),
                    QStringLiteral("row %1 is %2: %3").arg(*row).arg(words, wrong)))
            return;
    }
}

void MatriqStorm::checkClosedAndReopen()
{
    // Closed from its frame, the window is gone with its dialog and keeps its inputs; a new
    // window comes back with them, a text too long for anyone to have typed left out.
    QStringList shown;
    for (QWidget* each : shownWindows())
        shown << kindOf(each);
    if (!expect(shown.isEmpty(), QStringLiteral("after closing the window, shown: %1")
                                     .arg(shown.join(QStringLiteral(", ")))))
        return;
    array_window::Choices comesBack = shouldHold_;
    const array_window::Choices defaults = array_window::DefaultChoices();
    for (Box each : array_window::kAllBoxes)
        if (comesBack.texts[each].size() > 1000)
            comesBack.texts[each] = defaults.texts[each];
    for (DriverBox each : array_window::kDriverBoxes)
        if (comesBack.driverTexts[each].size() > 1000)
            comesBack.driverTexts[each] = defaults.driverTexts[each];
    if (!expect(array_window::RememberedChoices() == comesBack,
                QStringLiteral("the closed window remembered %1")
                    .arg(differences(array_window::RememberedChoices(), comesBack))))
        return;
    note(QStringLiteral("a new window"));
    makeWindow();
    if (!expect(window_->choices() == comesBack,
                QStringLiteral("the new window came back with %1")
                    .arg(differences(window_->choices(), comesBack))))
        return;
    checkRules();
}

QString MatriqStorm::finish()
{
    // The worked example typed into a new window, the series chosen with the keys: 4 strings
    // of 5 on 130 ohm, the best, selected. A new window, because the one the storm used
    // keeps the strings the storm last chose in the table while the design has them.
    frameClose(window_.get(), "after the storm, frame close");
    checkClosedAndReopen();
    if (failed())
        return failure();
    note(QStringLiteral("after the storm, the worked example"));
    dispatch([&] {
        for (Box each : array_window::kAllBoxes)
            typeInto(box(each), QString::fromLatin1(kWorkedExample[std::size_t(each)]), true);
        // Each string on its resistor, at an ambient temperature the drivers take.
        QComboBox* driver = combo("cboDriver");
        driver->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(driver, Qt::Key_Home);
        typeInto(box(DriverBox::Ambient), QStringLiteral("40"), true);
        QComboBox* series = combo("cboSeries");
        series->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(series, Qt::Key_Home);
        QTest::keyClick(series, Qt::Key_Down);
    });
    checkRules();
    if (failed())
        return failure();
    const array_design::Design& design = window_->design();
    const std::optional<int> row = window_->currentRow();
    const bool right =
        shownSeries() == array_design::Series::E24 && row == 0 && !design.arrangements.empty() &&
        design.arrangements[0].ledsPerString == 5 && design.arrangements[0].fullStrings == 4 &&
        !design.arrangements[0].shortString && design.arrangements[0].full.ohms == 130;
    expect(right, QStringLiteral("after the storm, the worked example gives %1, row %2 chosen")
                      .arg(described(design), row ? QString::number(*row) : QStringLiteral("no")));
    return failure();
}

QString MatriqStorm::statistics() const
{
    return QStringLiteral(
               "%1 windows made; presets or series chosen in %2 events; drawings saved %3, "
               "refused %4, replacing declined %5, dialogs cancelled %6; rows chosen "
               "in the table %7; a row selected after %8 events; bad texts marked "
               "after %9 events; %10 copies checked; a driver's row selected after %11 events; "
               "%12 comparisons checked; drawn through a switch after %13 events")
        .arg(windowsMade_)
        .arg(presetsChosen_)
        .arg(drawingsSaved_)
        .arg(savesRefused_)
        .arg(overwritesDeclined_)
        .arg(savesCancelled_)
        .arg(rowsChosen_)
        .arg(eventsWithRow_)
        .arg(eventsMarked_)
        .arg(copiesChecked_)
        .arg(eventsWithDriver_)
        .arg(comparisonsChecked_)
        .arg(eventsSwitched_);
}

} // namespace

std::unique_ptr<storm::WindowStorm> MakeMatriqStorm(int index, unsigned seed, int events)
{
    return std::make_unique<MatriqStorm>(index, seed, events);
}
