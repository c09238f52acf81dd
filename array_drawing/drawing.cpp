#include "array_drawing/drawing.h"

#include "numeric/readable.h"
#include "standard_values/standard_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>

namespace array_design {

namespace {

// The family's look: white on black, resistors as the Valores comerciales window draws them
// (standard_values::BodyRgb), a warm + rail mark and a cool − one; the LEDs' light pale
// yellow.
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kWire = 0xE6E6E6;
constexpr Rgb kSecondaryText = 0xBEBEBE;
constexpr Rgb kBodyOutline = 0x8C7F66;
constexpr Rgb kPlus = 0xFF6B6B;
constexpr Rgb kMinus = 0x7FB2FF;
constexpr Rgb kLight = 0xFFD84D;
constexpr Rgb kBlack = 0x000000;

// The layout, in units.
constexpr double kMargin = 20;
constexpr double kCaptionSize = 18;
constexpr double kCaptionBaseline = 34;
constexpr double kSupplyTextSize = 14;
constexpr double kSupplyTextBaseline = 58;
constexpr double kSwitchTextBaseline = 78;
constexpr double kTopRail = 96;
constexpr double kWireWidth = 2;
constexpr double kJointRadius = 3.5;
constexpr double kSupplyX = 60;           // the supply's symbol, on the rails' left ends
constexpr double kFirstColumnX = 160;     // the first string
constexpr double kColumnPitch = 100;      // from one string (or mark) to the next
constexpr double kRightOfLastColumn = 80; // room for the last resistor's value

// Each string's dropping part stands from kPartTop down; a resistor takes kResistorHeight,
// its leads included.
constexpr double kPartTop = kTopRail + 14;
constexpr double kResistorHeight = 80;
constexpr double kLeadLength = 14;
constexpr double kBodyWidth = 18;
constexpr double kValueSize = 13;
constexpr double kRatingSize = 11;

// The LEDs' cells, one after the other, from this far below the part.
constexpr double kBelowPart = 14;
constexpr double kLedCellHeight = 52;
constexpr double kLeftOutCellHeight = 44;
constexpr double kTriangleHalfWidth = 12;
constexpr double kTriangleHeight = 20;
constexpr double kBelowLastCell = 16;
// At least this far between the rails, for the supply's symbol.
constexpr double kLeastRailGap = 170;

constexpr double kMarkSize = 16;

// A regulator: its box from kRegulatorBoxTop below kPartTop, kRegulatorBoxWidth wide, with
// IN on top, OUT below and ADJ on its left side kAdjAboveBottom above its bottom. The sense
// resistor from OUT down, then the joint of OUT's side with ADJ's wire, from which the string
// hangs; that wire kAdjWireOut left of the box. The column's pitch leaves room for the sense
// resistor's value on the right and the next column's ADJ wire.
constexpr double kRegulatorBoxTop = 6;
constexpr double kRegulatorBoxWidth = 84;
constexpr double kRegulatorBoxHeight = 64;
constexpr double kAdjAboveBottom = 14;
constexpr double kAdjWireOut = 12;
constexpr double kSenseTop = kRegulatorBoxTop + kRegulatorBoxHeight + 6;
constexpr double kRegulatorJoint = kSenseTop + kResistorHeight + 12;
constexpr double kPinSize = 10;
constexpr double kRegulatorNameSize = 12;

// A CCR: a circle with an arrow down, the way its current flows, in the middle of a part as
// tall as a resistor.
constexpr double kCcrRadius = 17;
constexpr double kCcrArrowHalf = 10;
constexpr Rgb kRegulatorFill = 0x1E1E1E;

// A switch-mode part: its box as a regulator's, then below it the inductor, its turns
// kInductorTurns half circles, then the sense resistor, then the joint the string hangs from.
// The catch diode stands right of the box and the inductor, from the switching node up to the
// + rail.
constexpr double kSwitchModeBoxHeight = 48;
constexpr double kInductorTop = kRegulatorBoxTop + kSwitchModeBoxHeight + 8;
constexpr int kInductorTurns = 4;
constexpr double kTurnRadius = 7;
constexpr double kInductorHeight = 2 * kTurnRadius * kInductorTurns + 12;
constexpr double kSwitchModeSenseTop = kInductorTop + kInductorHeight + 6;
constexpr double kSwitchModeJoint = kSwitchModeSenseTop + kResistorHeight + 12;
// The diode's wire this far right of the string, clear of the box.
constexpr double kDiodeOut = kRegulatorBoxWidth / 2 + 14;
constexpr double kDiodeHalfWidth = 7;

// A boost: the inductor from kPartTop down to the switching node, the diode from there down to
// the output node, from which the string hangs (heights from kPartTop). Its IC's box stands
// kBoostBoxOut right of the string, SW on its left side and FB on its right at the switching
// node's height, VIN on top led up to the + rail, GND below to its ground. The output capacitor
// stands kCapacitorOut left of the string, from the output node down to its ground. Below the
// string, the joint that FB's label names, then the sense resistor down to the − rail.
constexpr double kBoostSwitchNode = kInductorHeight + 8;
constexpr double kBoostBoxTop = 20;
constexpr double kBoostBoxHeight = 80;
constexpr double kBoostBoxOut = 26;
constexpr double kBoostBoxWidth = 60;
constexpr double kBoostDiodeTop = kBoostSwitchNode + 10;
constexpr double kDiodeHeight = 14;
constexpr double kBoostOutputNode = kBoostDiodeTop + kDiodeHeight + 12;
constexpr double kCapacitorOut = 34;
constexpr double kCapacitorBelowNode = 12;
constexpr double kCapacitorHalfWidth = 10;
constexpr double kCapacitorGap = 6;
constexpr double kGroundLead = 12;
constexpr double kSenseBelowJoint = 10;
constexpr double kBoostBelowString = kSenseBelowJoint + kResistorHeight + 10;
// A net label's lead, then its flag: a point towards the lead, then room for a short name.
constexpr double kNetLabelLead = 8;
constexpr double kFlagPoint = 6;
constexpr double kFlagBody = 22;
constexpr double kFlagHalfHeight = 8;
constexpr double kNetLabelLength = kNetLabelLead + kFlagPoint + kFlagBody;
constexpr double kBoostRightOfLastColumn =
    kBoostBoxOut + kBoostBoxWidth + kNetLabelLength + kMargin;

std::string Count(long long value)
{
    char text[24];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string Ohms(double ohms)
{
    return numeric::FormatReadable(ohms, numeric::Unit::Ohm);
}

// An inductor's value as it is ordered: "22 µH", "6.8 µH" (a value of the E12 series).
std::string Microhenries(double microhenries)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, microhenries).ptr) + " µH";
}

std::string Volts(double volts)
{
    return numeric::FormatReadable(volts, numeric::Unit::Volt);
}

std::string Amperes(double amperes)
{
    return numeric::FormatReadable(amperes, numeric::Unit::Ampere);
}

// How wide a text set in Liberation Sans is likely to be: about 0.56 of its size a
// character. Only to leave room for the caption.
double RoughWidth(const std::string& text, double size)
{
    // UTF-8: count the bytes that start a character.
    const auto characters =
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return 0.56 * size * static_cast<double>(characters);
}

Group Make(Depicts depicts, int string = 0)
{
    Group group;
    group.depicts = depicts;
    group.string = string;
    return group;
}

Line WireLine(Point from, Point to)
{
    return Line{from, to, kWire, kWireWidth};
}

Circle Joint(Point at)
{
    return Circle{at, kJointRadius, kWire, std::nullopt, 1};
}

Text Label(Point at, std::string text, double size, Anchor anchor = Anchor::Start,
           Rgb colour = kWhite, bool bold = false)
{
    return Text{at, std::move(text), size, anchor, colour, bold};
}

// One column of the picture: a string drawn, or the mark for strings left out.
struct Column {
    int string = 0; // 0 for the mark
    int leds = 0;   // in the string
    bool shortString = false;
    int stringsLeftOut = 0; // for the mark
};

// The columns of `full` strings of n LEDs and, when shortLeds is not 0, the short string.
std::vector<Column> Columns(int full, int n, int shortLeds)
{
    std::vector<Column> columns;
    auto addString = [&](int string) { columns.push_back({string, n, false, 0}); };
    if (full <= kStringsDrawnInFull) {
        for (int s = 1; s <= full; ++s)
            addString(s);
    } else {
        for (int s = 1; s <= kFirstStringsShown; ++s)
            addString(s);
        columns.push_back({0, 0, false, full - kFirstStringsShown - 1});
        addString(full);
    }
    if (shortLeds > 0)
        columns.push_back({full + 1, shortLeds, true, 0});
    return columns;
}

// The LEDs of a string as drawn, top to bottom: their places in the string, and 0 for the
// mark of those left out.
std::vector<int> LedsShown(int leds)
{
    std::vector<int> shown;
    if (leds <= kLedsDrawnInFull) {
        for (int i = 1; i <= leds; ++i)
            shown.push_back(i);
        return shown;
    }
    for (int i = 1; i <= kLedsShownAtEachEnd; ++i)
        shown.push_back(i);
    shown.push_back(0);
    for (int i = leds - kLedsShownAtEachEnd + 1; i <= leds; ++i)
        shown.push_back(i);
    return shown;
}

double StringHeight(int leds)
{
    double height = 0;
    for (int place : LedsShown(leds))
        height += place == 0 ? kLeftOutCellHeight : kLedCellHeight;
    return height;
}

// A small filled arrowhead at `tip`, pointing away from `from`.
Polygon ArrowHead(Point from, Point tip, Rgb colour = kLight)
{
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    const double length = std::max(1e-9, std::hypot(dx, dy));
    const double ux = dx / length;
    const double uy = dy / length;
    constexpr double kHeadLength = 5;
    constexpr double kHeadHalfWidth = 2.8;
    const Point back{tip.x - ux * kHeadLength, tip.y - uy * kHeadLength};
    return Polygon{{tip,
                    {back.x - uy * kHeadHalfWidth, back.y + ux * kHeadHalfWidth},
                    {back.x + uy * kHeadHalfWidth, back.y - ux * kHeadHalfWidth}},
                   colour,
                   std::nullopt,
                   1};
}

// An LED in a cell from `top`, pointing down (anode up, towards the + rail), its wire
// through the cell.
Group Led(double x, double top, int string, int place)
{
    Group led = Make(Depicts::Led, string);
    led.led = place;
    const double triangleTop = top + (kLedCellHeight - kTriangleHeight) / 2;
    const double bar = triangleTop + kTriangleHeight;
    led.shapes.push_back(WireLine({x, top}, {x, triangleTop}));
    led.shapes.push_back(WireLine({x, bar}, {x, top + kLedCellHeight}));
    led.shapes.push_back(Polygon{
        {{x - kTriangleHalfWidth, triangleTop}, {x + kTriangleHalfWidth, triangleTop}, {x, bar}},
        kBlack,
        kWhite,
        2});
    led.shapes.push_back(
        Line{{x - kTriangleHalfWidth, bar}, {x + kTriangleHalfWidth, bar}, kWhite, 2.5});
    // Two arrows of light, up and away to the right.
    for (double offset : {4.0, 11.0}) {
        const Point from{x + 13, triangleTop + offset + 4};
        const Point tip{x + 23, triangleTop + offset - 4};
        led.shapes.push_back(Line{from, {tip.x - 2, tip.y + 1.6}, kLight, 1.5});
        led.shapes.push_back(ArrowHead(from, tip));
    }
    return led;
}

Group LedsLeftOut(double x, double top, int string, int leftOut, const DrawingTexts& texts)
{
    Group mark = Make(Depicts::LedsLeftOut, string);
    mark.leftOut = leftOut;
    mark.shapes.push_back(WireLine({x, top}, {x, top + 6}));
    mark.shapes.push_back(
        WireLine({x, top + kLeftOutCellHeight - 6}, {x, top + kLeftOutCellHeight}));
    mark.shapes.push_back(Label({x, top + 31}, "⋮", 22, Anchor::Middle, kWhite, true));
    mark.shapes.push_back(Label({x + 12, top + 27}, Fill(texts.ledsLeftOut, {Count(leftOut)}), 12,
                                Anchor::Start, kSecondaryText));
    return mark;
}

// What a resistor drawn stands for: a string's resistor, or a regulator's sense resistor.
struct ResistorDrawn {
    double ohms = 0;
    std::string_view rating; // the rating to order; empty when there is none
    Depicts body = Depicts::Resistor;
    Depicts value = Depicts::ResistorValue;
};

// A resistor, its bands and its value, between `top` and top + kResistorHeight; appended to
// `groups`.
void AddResistor(std::vector<Group>& groups, double x, double top, int string,
                 const ResistorDrawn& drawn, standard_values::Series series)
{
    const std::vector<standard_values::Colour> bands = standard_values::Bands(drawn.ohms, series);
    const double bodyTop = top + kLeadLength;
    const double bodyHeight = kResistorHeight - 2 * kLeadLength;

    Group resistor = Make(drawn.body, string);
    resistor.shapes.push_back(
        Line{{x, top}, {x, top + kResistorHeight}, standard_values::kLeadRgb, 2.5});
    const Rgb body = standard_values::BodyRgb(bands.size());
    resistor.shapes.push_back(
        Rectangle{{x - kBodyWidth / 2, bodyTop}, kBodyWidth, bodyHeight, body, kBodyOutline, 1, 6});
    groups.push_back(std::move(resistor));

    // The value bands from the top end, the tolerance band set apart near the bottom end,
    // as a resistor is read.
    const double bandHeight = 4.5;
    const double start = bodyTop + 0.13 * bodyHeight;
    const double step = 1.7 * bandHeight;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const bool tolerance = i + 1 == bands.size();
        const double top = tolerance ? bodyTop + bodyHeight - 0.13 * bodyHeight - bandHeight
                                     : start + static_cast<double>(i) * step;
        Group band = Make(Depicts::Band, string);
        band.band = bands[i];
        band.shapes.push_back(Rectangle{{x - kBodyWidth / 2 + 0.5, top},
                                        kBodyWidth - 1,
                                        bandHeight,
                                        standard_values::Rgb(bands[i]),
                                        std::nullopt,
                                        1,
                                        0});
        groups.push_back(std::move(band));
    }

    Group value = Make(drawn.value, string);
    const double middle = bodyTop + bodyHeight / 2;
    value.shapes.push_back(Label({x + 16, middle + 1}, Ohms(drawn.ohms), kValueSize));
    if (!drawn.rating.empty())
        value.shapes.push_back(Label({x + 16, middle + 16}, std::string(drawn.rating), kRatingSize,
                                     Anchor::Start, kSecondaryText));
    groups.push_back(std::move(value));
}

ResistorDrawn StringResistor(const LedString& wiring)
{
    return {wiring.ohms, wiring.rating ? wiring.rating->label : std::string_view(),
            Depicts::Resistor, Depicts::ResistorValue};
}

// A part's machine name as its maker prints it: "lm317" as LM317.
std::string Upper(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// A regulator wired as a current source between kPartTop and kPartTop + kRegulatorJoint:
// IN from the + rail, the sense resistor from OUT down to the joint with ADJ's wire.
void AddRegulator(std::vector<Group>& groups, double x, int string, std::string_view name,
                  const RegulatorFigures& figures, standard_values::Series series)
{
    const double boxTop = kPartTop + kRegulatorBoxTop;
    const double boxBottom = boxTop + kRegulatorBoxHeight;
    const double left = x - kRegulatorBoxWidth / 2;
    const double adjY = boxBottom - kAdjAboveBottom;
    const double joint = kPartTop + kRegulatorJoint;
    const double senseTop = kPartTop + kSenseTop;

    Group regulator = Make(Depicts::Regulator, string);
    regulator.shapes.push_back(WireLine({x, kPartTop}, {x, boxTop}));
    regulator.shapes.push_back(WireLine({x, boxBottom}, {x, senseTop}));
    regulator.shapes.push_back(WireLine({x, senseTop + kResistorHeight}, {x, joint}));
    regulator.shapes.push_back(WireLine({left, adjY}, {left - kAdjWireOut, adjY}));
    regulator.shapes.push_back(WireLine({left - kAdjWireOut, adjY}, {left - kAdjWireOut, joint}));
    regulator.shapes.push_back(WireLine({left - kAdjWireOut, joint}, {x, joint}));
    regulator.shapes.push_back(Joint({x, joint}));
    regulator.shapes.push_back(Rectangle{
        {left, boxTop}, kRegulatorBoxWidth, kRegulatorBoxHeight, kRegulatorFill, kWhite, 2, 3});
    regulator.shapes.push_back(Label({x, boxTop + kRegulatorBoxHeight / 2 + 4}, Upper(name),
                                     kRegulatorNameSize, Anchor::Middle, kWhite, true));
    regulator.shapes.push_back(
        Label({x, boxTop + 13}, "IN", kPinSize, Anchor::Middle, kSecondaryText));
    regulator.shapes.push_back(
        Label({x, boxBottom - 5}, "OUT", kPinSize, Anchor::Middle, kSecondaryText));
    regulator.shapes.push_back(
        Label({left + 3, adjY + 4}, "ADJ", kPinSize, Anchor::Start, kSecondaryText));
    groups.push_back(std::move(regulator));

    const std::string_view rating =
        figures.senseRating.status == standard_values::Rating::Status::Found
            ? figures.senseRating.label
            : std::string_view();
    AddResistor(groups, x, senseTop, string,
                {figures.senseOhms, rating, Depicts::SenseResistor, Depicts::DriverValue}, series);
}

// A two-terminal constant-current regulator between kPartTop and kPartTop + kResistorHeight,
// its current beside it.
void AddCcr(std::vector<Group>& groups, double x, int string, double amperes)
{
    const double centre = kPartTop + kResistorHeight / 2;
    Group ccr = Make(Depicts::CurrentRegulator, string);
    ccr.shapes.push_back(WireLine({x, kPartTop}, {x, centre - kCcrRadius}));
    ccr.shapes.push_back(WireLine({x, centre + kCcrRadius}, {x, kPartTop + kResistorHeight}));
    ccr.shapes.push_back(Circle{{x, centre}, kCcrRadius, kBlack, kWhite, 2});
    ccr.shapes.push_back(
        Line{{x, centre - kCcrArrowHalf}, {x, centre + kCcrArrowHalf - 6}, kWhite, 2});
    ccr.shapes.push_back(Polygon{{{x - 5, centre + kCcrArrowHalf - 7},
                                  {x + 5, centre + kCcrArrowHalf - 7},
                                  {x, centre + kCcrArrowHalf + 1}},
                                 kWhite,
                                 std::nullopt,
                                 1});
    groups.push_back(std::move(ccr));

    Group value = Make(Depicts::DriverValue, string);
    value.shapes.push_back(Label({x + kCcrRadius + 7, centre + 5}, Amperes(amperes), kValueSize));
    groups.push_back(std::move(value));
}

// An inductor from `top` down kInductorHeight: its turns as half circles bulging left, drawn as
// short chords, and its value on the left.
Group InductorAt(double x, double top, int string, double microhenries)
{
    const double turnsTop = top + 6;
    Group inductor = Make(Depicts::Inductor, string);
    inductor.shapes.push_back(WireLine({x, top}, {x, turnsTop}));
    inductor.shapes.push_back(
        WireLine({x, turnsTop + 2 * kTurnRadius * kInductorTurns}, {x, top + kInductorHeight}));
    constexpr int kChords = 8;
    constexpr double kPi = 3.14159265358979323846;
    for (int turn = 0; turn < kInductorTurns; ++turn) {
        const double centre = turnsTop + kTurnRadius * (2 * turn + 1);
        for (int i = 0; i < kChords; ++i) {
            const double a0 = -kPi / 2 + kPi * i / kChords;
            const double a1 = -kPi / 2 + kPi * (i + 1) / kChords;
            inductor.shapes.push_back(
                Line{{x - kTurnRadius * std::cos(a0), centre + kTurnRadius * std::sin(a0)},
                     {x - kTurnRadius * std::cos(a1), centre + kTurnRadius * std::sin(a1)},
                     kWhite,
                     2});
        }
    }
    inductor.shapes.push_back(Label({x - kTurnRadius - 6, turnsTop + kTurnRadius * 4 + 4},
                                    Microhenries(microhenries), kValueSize, Anchor::End));
    return inductor;
}

// A diode's triangle and bar, kDiodeHeight tall about `middle`, its cathode (the bar) up when
// `cathodeUp`, else down.
void AddDiodeSymbol(Group& diode, double x, double middle, bool cathodeUp)
{
    const double half = kDiodeHeight / 2;
    const double base = cathodeUp ? middle + half : middle - half;
    const double bar = cathodeUp ? middle - half : middle + half;
    const double apex = cathodeUp ? middle - (half - 1) : middle + (half - 1);
    diode.shapes.push_back(Polygon{
        {{x - kDiodeHalfWidth, base}, {x + kDiodeHalfWidth, base}, {x, apex}}, kWhite, kWhite, 1});
    diode.shapes.push_back(Line{{x - kDiodeHalfWidth, bar}, {x + kDiodeHalfWidth, bar}, kWhite, 2});
}

// A switch-mode string's sense resistor from `top`, with its value and the rating to order.
void AddSwitchModeSense(std::vector<Group>& groups, double x, double top, int string,
                        const switch_mode::Design& d, standard_values::Series series)
{
    const standard_values::Rating rating = SenseRatingOf(d);
    const std::string_view label = rating.status == standard_values::Rating::Status::Found
                                       ? std::string_view(rating.label)
                                       : std::string_view();
    AddResistor(groups, x, top, string,
                {d.senseOhms, label, Depicts::SenseResistor, Depicts::DriverValue}, series);
}

// The part number, without its package: "AL8860 (MSOP-8EP)" as AL8860.
std::string PartNumber(const SwitchModeFigures& figures)
{
    const std::string_view shown = figures.part->displayName;
    return std::string(shown.substr(0, shown.find(" (")));
}

// A buck with its inductor, catch diode and sense resistor, from kPartTop down to
// kPartTop + kSwitchModeJoint, where the string hangs.
void AddBuck(std::vector<Group>& groups, double x, int string, const SwitchModeFigures& figures,
             standard_values::Series series)
{
    const switch_mode::Design& d = figures.design;
    const std::string name = PartNumber(figures);
    const double boxTop = kPartTop + kRegulatorBoxTop;
    const double boxBottom = boxTop + kSwitchModeBoxHeight;
    const double left = x - kRegulatorBoxWidth / 2;
    const double inductorTop = kPartTop + kInductorTop;
    const double turnsTop = inductorTop + 6;
    const double inductorBottom = inductorTop + kInductorHeight;
    const double senseTop = kPartTop + kSwitchModeSenseTop;
    const double joint = kPartTop + kSwitchModeJoint;

    Group ic = Make(Depicts::SwitchModeIc, string);
    ic.shapes.push_back(WireLine({x, kPartTop}, {x, boxTop}));
    ic.shapes.push_back(WireLine({x, boxBottom}, {x, inductorTop}));
    ic.shapes.push_back(WireLine({x, inductorBottom}, {x, senseTop}));
    ic.shapes.push_back(WireLine({x, senseTop + kResistorHeight}, {x, joint}));
    ic.shapes.push_back(Joint({x, joint}));
    ic.shapes.push_back(Rectangle{
        {left, boxTop}, kRegulatorBoxWidth, kSwitchModeBoxHeight, kRegulatorFill, kWhite, 2, 3});
    ic.shapes.push_back(Label({x, boxTop + kSwitchModeBoxHeight / 2 + 5}, name, kRegulatorNameSize,
                              Anchor::Middle, kWhite, true));
    ic.shapes.push_back(Label({x, boxTop + 12}, "VIN", kPinSize, Anchor::Middle, kSecondaryText));
    ic.shapes.push_back(Label({x, boxBottom - 4}, "SW", kPinSize, Anchor::Middle, kSecondaryText));
    groups.push_back(std::move(ic));

    groups.push_back(InductorAt(x, inductorTop, string, d.microhenries));

    // The catch diode, its cathode towards the + rail.
    Group diode = Make(Depicts::CatchDiode, string);
    const double dx = x + kDiodeOut;
    const double node = turnsTop;
    const double middle = (kTopRail + node) / 2;
    diode.shapes.push_back(Joint({x, node}));
    diode.shapes.push_back(WireLine({x, node}, {dx, node}));
    diode.shapes.push_back(WireLine({dx, node}, {dx, middle + 7}));
    // Up to the + rail, and along it back to the string's joint: the last string's diode stands
    // beyond the rail's end.
    diode.shapes.push_back(WireLine({dx, middle - 7}, {dx, kTopRail}));
    diode.shapes.push_back(WireLine({dx, kTopRail}, {x, kTopRail}));
    AddDiodeSymbol(diode, dx, middle, true);
    groups.push_back(std::move(diode));

    AddSwitchModeSense(groups, x, senseTop, string, d, series);
}

// A ground symbol, its lead from `from` down to its three bars.
Group GroundAt(Point from, int string)
{
    Group ground = Make(Depicts::Ground, string);
    const double top = from.y + kGroundLead;
    ground.shapes.push_back(WireLine(from, {from.x, top}));
    for (const auto& [below, half] : {std::pair{0.0, 10.0}, {5.0, 6.0}, {10.0, 2.0}})
        ground.shapes.push_back(
            Line{{from.x - half, top + below}, {from.x + half, top + below}, kWire, 2});
    return ground;
}

// A net label at `at`: its lead right (or left), then a flag pointing back at the lead with the
// name in it.
Group NetLabelAt(Point at, std::string name, bool rightwards, int string)
{
    Group label = Make(Depicts::NetLabel, string);
    const double side = rightwards ? 1 : -1;
    const double tip = at.x + side * kNetLabelLead;
    const double shoulder = tip + side * kFlagPoint;
    const double end = tip + side * (kFlagPoint + kFlagBody);
    label.shapes.push_back(WireLine(at, {tip, at.y}));
    label.shapes.push_back(Polygon{{{tip, at.y},
                                    {shoulder, at.y - kFlagHalfHeight},
                                    {end, at.y - kFlagHalfHeight},
                                    {end, at.y + kFlagHalfHeight},
                                    {shoulder, at.y + kFlagHalfHeight}},
                                   kBlack,
                                   kSecondaryText,
                                   1.5});
    label.shapes.push_back(
        Label({(shoulder + end) / 2, at.y + 4}, std::move(name), kPinSize, Anchor::Middle));
    return label;
}

// A boost above its string, from kPartTop down to kPartTop + kBoostOutputNode, where the string
// hangs: the inductor from the + rail to the switching node, the IC's SW pin on that node, the
// diode down to the output node and the output capacitor from there to ground.
void AddBoost(std::vector<Group>& groups, double x, int string, const SwitchModeFigures& figures)
{
    const double node = kPartTop + kBoostSwitchNode;
    const double boxTop = kPartTop + kBoostBoxTop;
    const double boxBottom = boxTop + kBoostBoxHeight;
    const double left = x + kBoostBoxOut;
    const double right = left + kBoostBoxWidth;
    const double centre = left + kBoostBoxWidth / 2;
    const double diodeTop = kPartTop + kBoostDiodeTop;
    const double output = kPartTop + kBoostOutputNode;

    groups.push_back(InductorAt(x, kPartTop, string, figures.design.microhenries));

    Group ic = Make(Depicts::SwitchModeIc, string);
    // VIN up to the + rail, and along it back to the string's joint: the last string's IC stands
    // beyond the rail's end.
    ic.shapes.push_back(WireLine({centre, boxTop}, {centre, kTopRail}));
    ic.shapes.push_back(WireLine({centre, kTopRail}, {x, kTopRail}));
    ic.shapes.push_back(Joint({centre, kTopRail}));
    ic.shapes.push_back(WireLine({x, kPartTop + kInductorHeight}, {x, node}));
    ic.shapes.push_back(WireLine({x, node}, {left, node}));
    ic.shapes.push_back(Joint({x, node}));
    ic.shapes.push_back(
        Rectangle{{left, boxTop}, kBoostBoxWidth, kBoostBoxHeight, kRegulatorFill, kWhite, 2, 3});
    ic.shapes.push_back(Label({centre, boxTop + 34}, PartNumber(figures), kRegulatorNameSize,
                              Anchor::Middle, kWhite, true));
    ic.shapes.push_back(
        Label({centre, boxTop + 12}, "VIN", kPinSize, Anchor::Middle, kSecondaryText));
    ic.shapes.push_back(Label({left + 3, node + 4}, "SW", kPinSize, Anchor::Start, kSecondaryText));
    ic.shapes.push_back(Label({right - 3, node + 4}, "FB", kPinSize, Anchor::End, kSecondaryText));
    ic.shapes.push_back(
        Label({centre, boxBottom - 4}, "GND", kPinSize, Anchor::Middle, kSecondaryText));
    groups.push_back(std::move(ic));
    groups.push_back(GroundAt({centre, boxBottom}, string));
    groups.push_back(NetLabelAt({right, node}, "FB", true, string));

    // The diode, its cathode towards the output node.
    Group diode = Make(Depicts::CatchDiode, string);
    diode.shapes.push_back(WireLine({x, node}, {x, diodeTop}));
    AddDiodeSymbol(diode, x, diodeTop + kDiodeHeight / 2, false);
    groups.push_back(std::move(diode));

    const double capacitorX = x - kCapacitorOut;
    const double plate = output + kCapacitorBelowNode;
    Group out = Make(Depicts::OutputNode, string);
    out.shapes.push_back(WireLine({x, diodeTop + kDiodeHeight}, {x, output}));
    out.shapes.push_back(Joint({x, output}));
    out.shapes.push_back(WireLine({x, output}, {capacitorX, output}));
    out.shapes.push_back(WireLine({capacitorX, output}, {capacitorX, plate}));
    groups.push_back(std::move(out));

    Group capacitor = Make(Depicts::OutputCapacitor, string);
    for (double y : {plate, plate + kCapacitorGap})
        capacitor.shapes.push_back(Line{{capacitorX - kCapacitorHalfWidth, y},
                                        {capacitorX + kCapacitorHalfWidth, y},
                                        kWhite,
                                        2.5});
    groups.push_back(std::move(capacitor));
    groups.push_back(GroundAt({capacitorX, plate + kCapacitorGap}, string));
}

// A boost's sense resistor below its string, from `top` down kBoostBelowString to the − rail:
// the joint at the string's low end, which FB's label names, then the resistor.
void AddBoostSense(std::vector<Group>& groups, double x, double top, int string,
                   const SwitchModeFigures& figures, standard_values::Series series)
{
    const double senseTop = top + kSenseBelowJoint;
    Group wire = Make(Depicts::Wire, string);
    wire.shapes.push_back(WireLine({x, top}, {x, senseTop}));
    wire.shapes.push_back(WireLine({x, senseTop + kResistorHeight}, {x, top + kBoostBelowString}));
    wire.shapes.push_back(Joint({x, top}));
    groups.push_back(std::move(wire));
    groups.push_back(NetLabelAt({x, top}, "FB", false, string));
    AddSwitchModeSense(groups, x, senseTop, string, figures.design, series);
}

// What a string's caption names: its resistor's value, or the driver.
std::string StringsCaption(int strings, int leds, const std::string& part,
                           const DrawingTexts& texts)
{
    return leds == 1 ? Fill(texts.stringsOfOne, {Count(strings), part})
                     : Fill(texts.strings, {Count(strings), Count(leds), part});
}

// What joins the strings' low ends to the − rail when a switch does: it stands `height` below
// them, and the − rail reaches `railReach` right of the last string. `draw` appends it, given
// the first and the last string's x, the low ends' y and the − rail's y, and returns the right
// edge of what it drew. Its `caption` is the caption's third line.
struct LowSide {
    double height = 0;
    double railReach = 0;
    std::string caption;
    std::function<double(std::vector<Group>& groups, double firstX, double lastX, double lowEnds,
                         double bottomRail)>
        draw;
};

// Appends the dropping part of string `string` at column x; the short string's when
// `shortString`.
using PartDrawer =
    std::function<void(std::vector<Group>& groups, double x, int string, bool shortString)>;
// Appends the part below string `string` at column x, from `top` down.
using PartBelowDrawer = std::function<void(std::vector<Group>& groups, double x, double top,
                                           int string, bool shortString)>;

// How a drawing spaces its strings, for their dropping part, and what is below them.
struct Layout {
    double firstColumnX = kFirstColumnX;
    double columnPitch = kColumnPitch;
    double rightOfLastColumn = kRightOfLastColumn;
    double partHeight = kResistorHeight; // from kPartTop
    // A part below every string, partBelowHeight tall, its foot on the strings' low ends; none
    // when empty.
    double partBelowHeight = 0;
    PartBelowDrawer partBelow;
    const LowSide* lowSide = nullptr; // none: the strings' low ends on the − rail
};

// The strings of an arrangement of `full` strings of n LEDs and, when shortLeds is not 0, a
// short string: the caption's first line `strings`, then the supply, the rails and the
// columns, each string's part drawn by `part` between kPartTop and kPartTop + partHeight, and
// the layout's part below it, if any, above the strings' low ends.
Drawing DrawStrings(const Conditions& conditions, int full, int n, int shortLeds,
                    const std::string& strings, const Layout& layout, const PartDrawer& part,
                    const DrawingTexts& texts)
{
    Drawing drawing;
    const std::vector<Column> columns = Columns(full, n, shortLeds);
    const double firstCellTop = kPartTop + layout.partHeight + kBelowPart;

    double tallest = 0;
    for (const Column& column : columns)
        tallest = std::max(tallest, column.string ? StringHeight(column.leds) : 0.0);
    const double lowEnds = std::max(
        firstCellTop + tallest + kBelowLastCell + layout.partBelowHeight, kTopRail + kLeastRailGap);
    const double partBelowTop = lowEnds - layout.partBelowHeight;
    const LowSide* lowSide = layout.lowSide;
    const double bottomRail = lowEnds + (lowSide ? lowSide->height : 0);
    const double lastX =
        layout.firstColumnX + layout.columnPitch * static_cast<double>(columns.size() - 1);

    // The caption: the arrangement, then the supply.
    const bool supplyFixed = conditions.supplyVoltsLow == conditions.supplyVoltsHigh;
    const std::string supply = supplyFixed
                                   ? Fill(texts.supply, {Volts(conditions.supplyVolts)})
                                   : Fill(texts.supplyRange, {Volts(conditions.supplyVolts),
                                                              Volts(conditions.supplyVoltsLow),
                                                              Volts(conditions.supplyVoltsHigh)});
    Group caption = Make(Depicts::Caption);
    caption.shapes.push_back(
        Label({kMargin, kCaptionBaseline}, strings, kCaptionSize, Anchor::Start, kWhite, true));
    caption.shapes.push_back(Label({kMargin, kSupplyTextBaseline}, supply, kSupplyTextSize,
                                   Anchor::Start, kSecondaryText));
    if (lowSide)
        caption.shapes.push_back(Label({kMargin, kSwitchTextBaseline}, lowSide->caption,
                                       kSupplyTextSize, Anchor::Start, kSecondaryText));
    drawing.groups.push_back(std::move(caption));

    // The supply: a battery of two cells between the rails' left ends, long plate +.
    Group battery = Make(Depicts::Supply);
    const double middle = (kTopRail + bottomRail) / 2;
    battery.shapes.push_back(WireLine({kSupplyX, kTopRail}, {kSupplyX, middle - 12}));
    battery.shapes.push_back(WireLine({kSupplyX, middle + 12}, {kSupplyX, bottomRail}));
    for (double plate : {middle - 12, middle + 4}) {
        battery.shapes.push_back(Line{{kSupplyX - 18, plate}, {kSupplyX + 18, plate}, kWhite, 2});
        battery.shapes.push_back(
            Line{{kSupplyX - 9, plate + 8}, {kSupplyX + 9, plate + 8}, kWhite, 4});
    }
    battery.shapes.push_back(
        Label({kSupplyX + 24, middle + 5}, Volts(conditions.supplyVolts), 14, Anchor::Start));
    battery.shapes.push_back(
        Label({kSupplyX - 22, kTopRail + 7}, "+", 20, Anchor::End, kPlus, true));
    battery.shapes.push_back(
        Label({kSupplyX - 22, bottomRail + 7}, "−", 20, Anchor::End, kMinus, true));
    drawing.groups.push_back(std::move(battery));

    for (double y : {kTopRail, bottomRail}) {
        Group rail = Make(Depicts::Rail);
        const double reach = y == bottomRail && lowSide ? lowSide->railReach : 0;
        rail.shapes.push_back(Line{{kSupplyX, y}, {lastX + reach, y}, kWire, 2.5});
        drawing.groups.push_back(std::move(rail));
    }

    const double stringsMiddle = (kTopRail + lowEnds) / 2;
    double x = layout.firstColumnX;
    for (const Column& column : columns) {
        if (column.string == 0) {
            Group mark = Make(Depicts::StringsLeftOut);
            mark.leftOut = column.stringsLeftOut;
            mark.shapes.push_back(Label({x, stringsMiddle + 6},
                                        "… × " + Count(column.stringsLeftOut), kMarkSize,
                                        Anchor::Middle, kWhite, true));
            drawing.groups.push_back(std::move(mark));
            x += layout.columnPitch;
            continue;
        }
        Group wire = Make(Depicts::Wire, column.string);
        wire.shapes.push_back(Joint({x, kTopRail}));
        wire.shapes.push_back(WireLine({x, kTopRail}, {x, kPartTop}));
        wire.shapes.push_back(WireLine({x, kPartTop + layout.partHeight}, {x, firstCellTop}));
        const double end = firstCellTop + StringHeight(column.leds);
        wire.shapes.push_back(WireLine({x, end}, {x, partBelowTop}));
        wire.shapes.push_back(Joint({x, lowEnds}));
        drawing.groups.push_back(std::move(wire));

        part(drawing.groups, x, column.string, column.shortString);

        double top = firstCellTop;
        for (int place : LedsShown(column.leds)) {
            if (place == 0) {
                drawing.groups.push_back(LedsLeftOut(x, top, column.string,
                                                     column.leds - 2 * kLedsShownAtEachEnd, texts));
                top += kLeftOutCellHeight;
            } else {
                drawing.groups.push_back(Led(x, top, column.string, place));
                top += kLedCellHeight;
            }
        }
        if (layout.partBelow)
            layout.partBelow(drawing.groups, x, partBelowTop, column.string, column.shortString);
        x += layout.columnPitch;
    }

    double right = lastX + layout.rightOfLastColumn;
    if (lowSide)
        right = std::max({right,
                          kMargin + lowSide->draw(drawing.groups, layout.firstColumnX, lastX,
                                                  lowEnds, bottomRail),
                          2 * kMargin + RoughWidth(lowSide->caption, kSupplyTextSize)});
    drawing.width = std::max({right, 2 * kMargin + RoughWidth(strings, kCaptionSize),
                              2 * kMargin + RoughWidth(supply, kSupplyTextSize)});
    drawing.height = bottomRail + 2 * kMargin;
    drawing.background = kBlack;
    return drawing;
}

// The low side through a switch, from the strings' low ends at lowEnds down to the − rail.
// The switch stands kSwitchFromLastString right of the last string, its collector (drain) and
// emitter (source) on its left, so that the pin's side, on the right, crosses no wire: its
// base (gate) wire runs right, past a MOSFET's pull-down, to the resistor from the pin above.
constexpr double kSwitchFromLastString = 70;
constexpr double kSwitchBelowLowEnds = 34; // the symbol's centre
constexpr double kSwitchRadius = 22;
constexpr double kPullDownFromSwitch = 60;
constexpr double kPinResistorFromSwitch = 80;   // an NPN's base resistor
constexpr double kPinResistorFromPullDown = 75; // a MOSFET's gate resistor
constexpr double kPinResistorAboveSwitch = 10;  // its low end above the base (gate) wire
constexpr double kPinRadius = 4;
constexpr double kPinNameSize = 12;
constexpr double kSwitchNameSize = 12;
constexpr double kNpnToRail = 40;  // from the symbol's centre to the − rail
constexpr double kPullDownTop = 8; // below the gate wire
constexpr double kMosfetToRail = kPullDownTop + kResistorHeight + 10;

LowSide SwitchSide(const SwitchProposal& proposal, const DrawingTexts& texts)
{
    const bool npn = IsNpn(*proposal.part);
    const std::string name = Upper(proposal.part->name);
    const std::string pinName = texts.pinName.empty() ? texts.pin : texts.pinName;
    const standard_values::Series series = proposal.design.conditions.series;
    LowSide side;
    side.height = kSwitchBelowLowEnds + (npn ? kNpnToRail : kMosfetToRail);
    side.railReach = kSwitchFromLastString + (npn ? 0 : kPullDownFromSwitch);
    side.caption = Fill(texts.switched, {name, pinName});
    side.draw = [=, &proposal](std::vector<Group>& groups, double firstX, double lastX,
                               double lowEnds, double bottomRail) {
        const double sx = lastX + kSwitchFromLastString; // the collector's (drain's) lead
        const double c = lowEnds + kSwitchBelowLowEnds;
        const double pullDownX = sx + kPullDownFromSwitch;
        const double rx = npn ? sx + kPinResistorFromSwitch : pullDownX + kPinResistorFromPullDown;

        // The strings' low ends joined, to the collector (drain).
        Group bus = Make(Depicts::Wire);
        bus.shapes.push_back(WireLine({firstX, lowEnds}, {sx, lowEnds}));
        groups.push_back(std::move(bus));

        Group part = Make(Depicts::Switch);
        const double centreX = sx + (npn ? 6 : 10);
        part.shapes.push_back(Circle{{centreX, c}, kSwitchRadius, kBlack, kWhite, 1.5});
        const double circleRight = centreX + kSwitchRadius;
        std::string upper, lower, control;
        if (npn) {
            // The base a bar, the collector and emitter slanting from it, the emitter's arrow
            // pointing out.
            const double bar = sx + 14;
            part.shapes.push_back(Line{{bar, c - 13}, {bar, c + 13}, kWhite, 3});
            part.shapes.push_back(Line{{bar, c - 6}, {sx, c - 16}, kWhite, 2});
            part.shapes.push_back(Line{{bar, c + 6}, {sx, c + 16}, kWhite, 2});
            part.shapes.push_back(ArrowHead({bar, c + 6}, {sx, c + 16}, kWhite));
            part.shapes.push_back(WireLine({sx, lowEnds}, {sx, c - 16}));
            part.shapes.push_back(WireLine({sx, c + 16}, {sx, bottomRail}));
            part.shapes.push_back(WireLine({bar, c}, {circleRight, c}));
            upper = "C";
            lower = "E";
            control = "B";
        } else {
            // Enhancement n-channel: the gate's plate apart from a channel broken in three, the
            // drain and source from its ends, the body's arrow pointing in, tied to the source.
            const double gate = sx + 19;
            const double channel = sx + 13;
            part.shapes.push_back(Line{{gate, c - 12}, {gate, c + 12}, kWhite, 2});
            for (const auto& [from, to] : {std::pair{-15.0, -6.0}, {-4.0, 4.0}, {6.0, 15.0}})
                part.shapes.push_back(Line{{channel, c + from}, {channel, c + to}, kWhite, 3});
            part.shapes.push_back(Line{{channel, c - 10}, {sx, c - 10}, kWhite, 2});
            part.shapes.push_back(Line{{channel, c + 10}, {sx, c + 10}, kWhite, 2});
            part.shapes.push_back(Line{{sx, c}, {channel - 5, c}, kWhite, 2});
            part.shapes.push_back(ArrowHead({sx, c}, {channel - 1, c}, kWhite));
            part.shapes.push_back(Line{{sx, c}, {sx, c + 10}, kWhite, 2});
            part.shapes.push_back(WireLine({sx, lowEnds}, {sx, c - 10}));
            part.shapes.push_back(WireLine({sx, c + 10}, {sx, bottomRail}));
            part.shapes.push_back(Joint({sx, bottomRail}));
            part.shapes.push_back(WireLine({gate, c}, {circleRight, c}));
            upper = "D";
            lower = "S";
            control = "G";
        }
        part.shapes.push_back(WireLine({circleRight, c}, {rx, c}));
        part.shapes.push_back(
            Label({sx - 18, c - 16}, upper, kPinSize, Anchor::End, kSecondaryText));
        part.shapes.push_back(
            Label({sx - 18, c + 24}, lower, kPinSize, Anchor::End, kSecondaryText));
        part.shapes.push_back(
            Label({circleRight + 4, c - 5}, control, kPinSize, Anchor::Start, kSecondaryText));
        part.shapes.push_back(
            Label({sx - 26, c + 5}, name, kSwitchNameSize, Anchor::End, kWhite, true));
        groups.push_back(std::move(part));

        // The pin, and from it the base (gate) resistor down to the base (gate) wire.
        const double resistorTop = c - kPinResistorAboveSwitch - kResistorHeight;
        const double pinY = resistorTop - kPinRadius;
        Group pin = Make(Depicts::Pin);
        pin.shapes.push_back(Circle{{rx, pinY}, kPinRadius, kBlack, kWhite, 2});
        pin.shapes.push_back(Label({rx + 2 * kPinRadius + 2, pinY + 4}, pinName, kPinNameSize,
                                   Anchor::Start, kWhite));
        groups.push_back(std::move(pin));
        const double ohms = npn ? proposal.baseOhms : kGateOhms;
        AddResistor(
            groups, rx, resistorTop, 0,
            {ohms, {}, npn ? Depicts::BaseResistor : Depicts::GateResistor, Depicts::ResistorValue},
            series);
        Group toSwitch = Make(Depicts::Wire);
        toSwitch.shapes.push_back(WireLine({rx, c - kPinResistorAboveSwitch}, {rx, c}));
        groups.push_back(std::move(toSwitch));
        double right = std::max(rx + 2 * kPinRadius + 2 + RoughWidth(pinName, kPinNameSize),
                                rx + 16 + RoughWidth(Ohms(ohms), kValueSize));

        if (!npn) {
            Group joint = Make(Depicts::PullDown);
            joint.shapes.push_back(Joint({pullDownX, c}));
            joint.shapes.push_back(WireLine({pullDownX, c}, {pullDownX, c + kPullDownTop}));
            joint.shapes.push_back(
                WireLine({pullDownX, c + kPullDownTop + kResistorHeight}, {pullDownX, bottomRail}));
            groups.push_back(std::move(joint));
            AddResistor(groups, pullDownX, c + kPullDownTop, 0,
                        {kPullDownOhms, {}, Depicts::PullDown, Depicts::ResistorValue}, series);
            right = std::max(right, pullDownX + 16 + RoughWidth(Ohms(kPullDownOhms), kValueSize));
        }
        return right;
    };
    return side;
}

// The strings of a resistor arrangement, their low ends on the − rail or on `lowSide`.
Drawing DrawResistors(const Conditions& conditions, const Arrangement& arrangement,
                      const DrawingTexts& texts, const LowSide* lowSide)
{
    std::string strings = StringsCaption(arrangement.fullStrings, arrangement.ledsPerString,
                                         Ohms(arrangement.full.ohms), texts);
    if (arrangement.shortString)
        strings += " + " + StringsCaption(1, arrangement.shortString->leds,
                                          Ohms(arrangement.shortString->ohms), texts);
    const PartDrawer resistor = [&](std::vector<Group>& groups, double x, int string,
                                    bool shortString) {
        const LedString& wiring = shortString ? *arrangement.shortString : arrangement.full;
        AddResistor(groups, x, kPartTop, string, StringResistor(wiring), conditions.series);
    };
    Layout layout;
    layout.lowSide = lowSide;
    return DrawStrings(conditions, arrangement.fullStrings, arrangement.ledsPerString,
                       arrangement.shortString ? arrangement.shortString->leds : 0, strings, layout,
                       resistor, texts);
}

} // namespace

std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto argument = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (argument < arguments.size()) {
                out += arguments[argument];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

Drawing Draw(const Conditions& conditions, const Arrangement& arrangement,
             const DrawingTexts& texts)
{
    return DrawResistors(conditions, arrangement, texts, nullptr);
}

Drawing Draw(const SwitchProposal& proposal, const Arrangement& arrangement,
             const DrawingTexts& texts)
{
    // The LEDs' supply as the rail gives it, not as the design saw it behind the switch.
    Conditions rail = proposal.design.conditions;
    rail.supplyVolts = proposal.railVolts;
    rail.supplyVoltsLow = proposal.railRange.low;
    rail.supplyVoltsHigh = proposal.railRange.high;
    const LowSide side = SwitchSide(proposal, texts);
    return DrawResistors(rail, arrangement, texts, &side);
}

Drawing Draw(const Conditions& conditions, const Driver& driver, const DriverDesign& design,
             const DriverArrangement& arrangement, const DrawingTexts& texts)
{
    const StringFigures full = FullString(design, arrangement);
    const std::optional<StringFigures> shortFigures = ShortString(design, arrangement);
    const StringFigures* shortString = shortFigures ? &*shortFigures : nullptr;
    const std::string name =
        texts.driverName.empty() ? std::string(driver.spanishName) : texts.driverName;
    std::string strings =
        StringsCaption(arrangement.fullStrings, arrangement.ledsPerString, name, texts);
    if (shortString)
        strings += " + " + StringsCaption(1, shortString->leds, name, texts);

    // Each string drawn with its own part: the short string's differs in a resistor's value,
    // a CCR's current or a sense resistor's rating.
    const bool boost = SymbolOf(driver.kind) == DriverSymbol::Boost;
    const PartDrawer part = [&](std::vector<Group>& groups, double x, int string, bool isShort) {
        const StringFigures& figures = isShort ? *shortString : full;
        std::visit(Overload{
                       [&](const LedString& wiring) {
                           AddResistor(groups, x, kPartTop, string, StringResistor(wiring),
                                       conditions.series);
                       },
                       [&](const RegulatorFigures& regulator) {
                           AddRegulator(groups, x, string, driver.name, regulator,
                                        conditions.series);
                       },
                       [&](const CcrFigures&) { AddCcr(groups, x, string, figures.amperes); },
                       [&](const SwitchModeFigures& switchMode) {
                           if (boost)
                               AddBoost(groups, x, string, switchMode);
                           else
                               AddBuck(groups, x, string, switchMode, conditions.series);
                       },
                   },
                   figures.part);
    };
    const PartBelowDrawer boostSense = [&](std::vector<Group>& groups, double x, double top,
                                           int string, bool isShort) {
        const StringFigures& figures = isShort ? *shortString : full;
        AddBoostSense(groups, x, top, string, std::get<SwitchModeFigures>(figures.part),
                      conditions.series);
    };
    Layout layout;
    switch (SymbolOf(driver.kind)) {
    case DriverSymbol::Regulator:
        // Room on the left of the first string for its ADJ wire, beside the supply's voltage,
        // and between the strings for the sense resistor's value.
        layout.firstColumnX = kFirstColumnX + 30;
        layout.columnPitch = kColumnPitch + 20;
        layout.partHeight = kRegulatorJoint;
        break;
    case DriverSymbol::Buck:
        // Room on the left of the first string for its inductor's value, and between the
        // strings for the catch diode and the sense resistor's value.
        layout.firstColumnX = kFirstColumnX + 40;
        layout.columnPitch = kColumnPitch + 60;
        layout.partHeight = kSwitchModeJoint;
        break;
    case DriverSymbol::Boost:
        // Room on the left of the first string for its inductor's value and its output
        // capacitor, between the strings for the IC and its FB label, and right of the last.
        layout.firstColumnX = kFirstColumnX + 40;
        layout.columnPitch = kColumnPitch + 60;
        layout.rightOfLastColumn = kBoostRightOfLastColumn;
        layout.partHeight = kBoostOutputNode;
        layout.partBelowHeight = kBoostBelowString;
        layout.partBelow = boostSense;
        break;
    case DriverSymbol::Resistor:
    case DriverSymbol::Ccr:
        break;
    }
    return DrawStrings(conditions, arrangement.fullStrings, arrangement.ledsPerString,
                       arrangement.shortLeds, strings, layout, part, texts);
}

std::string Caption(const Drawing& drawing)
{
    std::string lines;
    for (const Group& group : drawing.groups) {
        if (group.depicts != Depicts::Caption)
            continue;
        for (const Shape& shape : group.shapes) {
            if (const auto* text = std::get_if<Text>(&shape)) {
                if (!lines.empty())
                    lines += '\n';
                lines += text->text;
            }
        }
    }
    return lines;
}

} // namespace array_design
