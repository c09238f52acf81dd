#pragma once

#include "twips.h"

#include <QRgb>
#include <QString>

#include <span>

class QWidget;

// Window layouts as data: one row per control, positions and sizes in twips (1/1440 inch)
// from the top-left corner of the client area, as the windows were designed; one builder
// turns them into widgets at 15 twips a pixel.
namespace forms {

enum class Kind { Label, TextBox, CommandButton, PictureBox, ImageBox };

enum Flags : unsigned {
    NoFlags = 0,
    LeftAligned = 1u << 0,     // labels centre their text unless this is set
    ReadOnly = 1u << 1,        // a result box: takes the focus, can be selected and copied
    DefaultButton = 1u << 2,   // Enter anywhere but on another button presses it
    CancelButton = 1u << 3,    // Esc presses it
    WhiteBackground = 1u << 4, // a picture box whose strip beside the picture is white
};

constexpr int kNoIndex = -1; // the control is not a member of a control array
constexpr int kNoTab = -1;   // the control never takes the focus

struct ControlRow {
    const char* name;
    int index; // index within its control array, or kNoIndex
    Kind kind;
    const char* caption; // UTF-8 text; for picture and image boxes the picture's resource
    int left, top, width, height;
    int tab; // tab index; only controls that take the focus use it
    unsigned flags;
};

// A line from (x1, y1) to (x2, y2); horizontal or vertical. Rows are drawn in table order,
// each over the ones before it.
struct LineRow {
    const char* name;
    int index;
    int x1, y1, x2, y2;
    QRgb colour;
    int widthPixels;
};

// How screen readers name an entry or result box: by its caption and unit labels, as a
// sighted user reads them ("Tensión de Alimentación (V)"), with an optional description
// (which panel it is in).
struct BoxLabels {
    const char* box;
    const char* caption; // object name of the caption label
    const char* unit;    // object name of the unit label
    const char* description;
};

// The accessible name and description of any other control that takes input or a
// click. A null name keeps the control's own text (a button's or label's caption).
struct AccessibleText {
    const char* control;
    const char* name;
    const char* description;
};

// The translation context of the windows' texts. The windows share most of their
// texts, so they share one context and each text is translated once; the tables mark
// their texts with QT_TRANSLATE_NOOP("Windows", ...).
inline constexpr char kWindowTexts[] = "Windows";

// Everything a window is built from.
struct Layout {
    std::span<const ControlRow> controls;
    std::span<const LineRow> lines = {};
    std::span<const BoxLabels> boxLabels = {};
    std::span<const AccessibleText> accessibleTexts = {};
    // In which context the captions, accessible names and descriptions are translated.
    const char* context = kWindowTexts;
};

// The object name under which a control is found: "Text1", or "Label1(11)" for a member
// of a control array.
QString controlName(const char* name, int index = kNoIndex);

// Creates the controls and lines as children of the window, names them, places them,
// gives them their captions and accessible names in the user's language, chains the focus in rising
// tab index and gives the focus to the lowest one.
void buildControls(QWidget& window, const Layout& layout);

} // namespace forms
