#pragma once

#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_drivers/driver.h"
#include "array_supplies/low_side_switch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The picture of one arrangement, as data that an SVG writer or a painter turns into an
// image: the supply between its + and − rails, the strings side by side between the rails,
// each with its dropping part and its LEDs, and a caption naming the arrangement and the
// supply. The dropping part is a through-hole resistor with its colour bands and its value;
// or an adjustable regulator wired as a current source, its sense resistor between OUT and
// ADJ; or a two-terminal constant-current regulator with its current; or a switch-mode part
// with its inductor, diode and sense resistor: a buck in series above its string, a boost
// beside it, its sense resistor below the string. Long strings and many
// strings are shortened with a mark that says how many are left out, so that even 100000
// LEDs make a picture of a few columns. No Qt.
//
// Coordinates are abstract units, meant to be about a pixel each on a screen at scale 1:
// x to the right, y downwards, the origin at the top left corner. Colours are 0xRRGGBB.
namespace array_design {

using Rgb = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;
};

struct Line {
    Point from;
    Point to;
    Rgb colour = 0;
    double width = 1;
};

struct Rectangle {
    Point topLeft;
    double width = 0;
    double height = 0;
    std::optional<Rgb> fill;   // empty: not filled
    std::optional<Rgb> stroke; // empty: no outline
    double strokeWidth = 1;
    double cornerRadius = 0;
};

// A closed outline through the points in order.
struct Polygon {
    std::vector<Point> points;
    std::optional<Rgb> fill;
    std::optional<Rgb> stroke;
    double strokeWidth = 1;
};

struct Circle {
    Point centre;
    double radius = 0;
    std::optional<Rgb> fill;
    std::optional<Rgb> stroke;
    double strokeWidth = 1;
};

// Where a text stands relative to its point: the point is at its start, middle or end.
enum class Anchor { Start, Middle, End };

struct Text {
    Point baseline;   // on the baseline, placed by the anchor
    std::string text; // UTF-8
    double size = 12; // the font's pixel size, in units
    Anchor anchor = Anchor::Start;
    Rgb colour = 0xFFFFFF;
    bool bold = false;
};

using Shape = std::variant<Line, Rectangle, Polygon, Circle, Text>;

// What a group of shapes stands for, so that readers of the drawing (tests, the SVG's
// classes) can find each thing drawn.
enum class Depicts {
    Caption,        // the texts above the circuit
    Supply,         // the supply's symbol, its voltage and its + and − marks
    Rail,           // the + or the − rail
    Wire,           // a string's wires, its joints with the rails and a boost's FB joint
    Led,            // one LED: diode triangle and bar, and the arrows of its light
    Resistor,       // a resistor's leads and body
    Band,           // one colour band on a resistor; a resistor's bands follow it in order
    ResistorValue,  // the resistor's value beside it, and the rating to order under it
    LedsLeftOut,    // "⋮ 46 más": LEDs of a long string not drawn
    StringsLeftOut, // "… × 196": strings not drawn
    // A regulator's box, its name and its pins' names (IN, OUT, ADJ), and the wire from its
    // ADJ pin to the string.
    Regulator,
    SenseResistor,    // a regulator's sense resistor, leads and body; its Bands follow it
    CurrentRegulator, // a two-terminal constant-current regulator's symbol and leads
    DriverValue,      // beside the sense resistor its value and rating; beside a CCR its current
    // A switch-mode part's box, its name and its pins' names. A buck's (VIN, SW) with the wires
    // that lead through its inductor and sense resistor to the string. A boost's (VIN, SW, FB,
    // GND) beside its string, with the wire from VIN to the + rail, the wire from the inductor
    // through the switching node to SW, and its GND's lead to its Ground.
    SwitchModeIc,
    Inductor, // a switch-mode string's inductor, its turns and its value
    // A switch-mode string's Schottky diode: a buck's from the switching node up to the + rail,
    // its cathode there; a boost's from the switching node down to the output node, its
    // cathode there.
    CatchDiode,
    // A boost's output node, from which its string hangs: the wire from the diode's cathode,
    // its joint and the wire to the output capacitor.
    OutputNode,
    OutputCapacitor, // a boost's capacitor from the output node to its Ground; no value
    // The − rail reached where it is drawn, without a wire to it: the ground symbol.
    Ground,
    // A name at a point, in a flag on a short lead: the points of one name are joined though no
    // wire is drawn between them (a boost's FB at its IC's pin and at the joint above its
    // sense resistor).
    NetLabel,
    // A low-side switch: an NPN transistor (base, collector, emitter and its arrow) or an
    // n-channel MOSFET (gate, drain, source), its leads and its part's name.
    Switch,
    BaseResistor, // from the pin to an NPN's base; its Bands and ResistorValue follow it
    GateResistor, // from the pin to a MOSFET's gate; its Bands and ResistorValue follow it
    PullDown,     // from a MOSFET's gate to the − rail; its Bands and ResistorValue follow it
    Pin,          // the microcontroller's pin that drives the switch, and its name
};

// Shapes that together depict one thing, drawn in order.
struct Group {
    Depicts depicts = Depicts::Caption;
    // The string the group belongs to, counted from 1 at the supply's side as the strings
    // are wired, the short string last; 0 for groups of no one string.
    int string = 0;
    // An LED's place in its string, from 1 at the + rail; 0 for anything but an LED.
    int led = 0;
    // For a Band, its colour.
    std::optional<standard_values::Colour> band;
    // For LedsLeftOut, the LEDs of the string not drawn; for StringsLeftOut, the strings not
    // drawn; 0 otherwise.
    int leftOut = 0;
    std::vector<Shape> shapes;
};

struct Drawing {
    double width = 0;
    double height = 0;
    Rgb background = 0x000000;
    std::vector<Group> groups; // drawn in order, later over earlier
};

// The words of the caption and the marks, in the reader's language, with %1, %2, ... where
// the figures go. The figures are written by numeric::FormatReadable.
struct DrawingTexts {
    std::string strings;      // "%1 × %2 LEDs, %3": strings, LEDs in each, the resistor
    std::string stringsOfOne; // "%1 × 1 LED, %2": strings, the resistor
    std::string supply;       // "Alimentación: %1": a supply without a range
    std::string supplyRange;  // "Alimentación: %1 (%2 a %3)": nominal, low, high
    std::string ledsLeftOut;  // "%1 más": beside the mark of a long string
    // The driver's name in the reader's language, in place of the resistor in `strings` and
    // `stringsOfOne` for a constant-current arrangement; empty: Driver::spanishName.
    std::string driverName;
    // Through a low-side switch: the caption's third line, "Interruptor: %1, desde %2" (the
    // part, the pin); the pin's name in the reader's language (a supply preset's), and the
    // word for a pin when its name is not known.
    std::string switched;
    std::string pinName;
    std::string pin;
};

// Drawn in full: strings of up to this many LEDs, and up to this many full strings.
inline constexpr int kLedsDrawnInFull = 5;
inline constexpr int kStringsDrawnInFull = 6;
// A longer string shows its first two and last two LEDs; more full strings show the first
// three and the last. The short string is always drawn, as its resistor differs.
inline constexpr int kLedsShownAtEachEnd = 2;
inline constexpr int kFirstStringsShown = 3;

// The drawing of `arrangement` under `conditions` (their series gives the colour bands,
// their supply the caption).
Drawing Draw(const Conditions& conditions, const Arrangement& arrangement,
             const DrawingTexts& texts);
// The drawing of an arrangement of `design`, the design of `driver`, a constant-current driver,
// under `conditions`: each string on its regulator and sense resistor, or on its CCR.
Drawing Draw(const Conditions& conditions, const Driver& driver, const DriverDesign& design,
             const DriverArrangement& arrangement, const DrawingTexts& texts);

// The drawing of `arrangement`, one of proposal.design's: the LEDs on the rail's supply, the
// strings' low ends joined to the switch, which a microcontroller's pin drives through its
// base resistor, or its gate resistor with the pull-down to the − rail.
Drawing Draw(const SwitchProposal& proposal, const Arrangement& arrangement,
             const DrawingTexts& texts);

// `pattern` with each %1 to %9 replaced by the argument of that number; a marker without
// an argument stays as it is.
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);

// The caption's lines, as the drawing writes them above the circuit, joined by newlines.
std::string Caption(const Drawing& drawing);

} // namespace array_design
