#include "drawing.h"

#include "numeric/readable.h"
#include "standard_values/standard_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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
constexpr double kTopRail = 96;
constexpr double kWireWidth = 2;
constexpr double kJointRadius = 3.5;
constexpr double kSupplyX = 60;           // the supply's symbol, on the rails' left ends
constexpr double kFirstColumnX = 160;     // the first string
constexpr double kColumnPitch = 100;      // from one string (or mark) to the next
constexpr double kRightOfLastColumn = 80; // room for the last resistor's value

// A resistor standing between y and y + kResistorHeight, its leads included.
constexpr double kResistorTop = kTopRail + 14;
constexpr double kResistorHeight = 80;
constexpr double kLeadLength = 14;
constexpr double kBodyWidth = 18;
constexpr double kValueSize = 13;
constexpr double kRatingSize = 11;

// The cells below the resistor, one after the other.
constexpr double kFirstCellTop = kResistorTop + kResistorHeight + 14;
constexpr double kLedCellHeight = 52;
constexpr double kLeftOutCellHeight = 44;
constexpr double kTriangleHalfWidth = 12;
constexpr double kTriangleHeight = 20;
constexpr double kBelowLastCell = 16;
// At least this far between the rails, for the supply's symbol.
constexpr double kLeastRailGap = 170;

constexpr double kMarkSize = 16;

std::string Count(long long value)
{
    char text[24];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string Ohms(double ohms)
{
    return numeric::FormatReadable(ohms, numeric::Unit::Ohm);
}

std::string Volts(double volts)
{
    return numeric::FormatReadable(volts, numeric::Unit::Volt);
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
    const LedString* wiring = nullptr;
    int stringsLeftOut = 0; // for the mark
};

std::vector<Column> Columns(const Arrangement& arrangement)
{
    const int full = arrangement.fullStrings;
    const int n = arrangement.ledsPerString;
    std::vector<Column> columns;
    auto addString = [&](int string) { columns.push_back({string, n, &arrangement.full, 0}); };
    if (full <= kStringsDrawnInFull) {
        for (int s = 1; s <= full; ++s)
            addString(s);
    } else {
        for (int s = 1; s <= kFirstStringsShown; ++s)
            addString(s);
        columns.push_back({0, 0, nullptr, full - kFirstStringsShown - 1});
        addString(full);
    }
    if (arrangement.shortString)
        columns.push_back({full + 1, arrangement.shortString->leds, &*arrangement.shortString, 0});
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
Polygon ArrowHead(Point from, Point tip)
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
                   kLight,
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

// The resistor, its bands and its value, between kResistorTop and kResistorTop +
// kResistorHeight; appended to `groups`.
void AddResistor(std::vector<Group>& groups, double x, int string, const LedString& wiring,
                 standard_values::Series series)
{
    const std::vector<standard_values::Colour> bands = standard_values::Bands(wiring.ohms, series);
    const double bodyTop = kResistorTop + kLeadLength;
    const double bodyHeight = kResistorHeight - 2 * kLeadLength;

    Group resistor = Make(Depicts::Resistor, string);
    resistor.shapes.push_back(Line{
        {x, kResistorTop}, {x, kResistorTop + kResistorHeight}, standard_values::kLeadRgb, 2.5});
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

    Group value = Make(Depicts::ResistorValue, string);
    const double middle = bodyTop + bodyHeight / 2;
    value.shapes.push_back(Label({x + 16, middle + 1}, Ohms(wiring.ohms), kValueSize));
    if (wiring.rating)
        value.shapes.push_back(Label({x + 16, middle + 16}, std::string(wiring.rating->label),
                                     kRatingSize, Anchor::Start, kSecondaryText));
    groups.push_back(std::move(value));
}

std::string StringsCaption(int strings, int leds, double ohms, const DrawingTexts& texts)
{
    return leds == 1 ? Fill(texts.stringsOfOne, {Count(strings), Ohms(ohms)})
                     : Fill(texts.strings, {Count(strings), Count(leds), Ohms(ohms)});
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
    Drawing drawing;
    const std::vector<Column> columns = Columns(arrangement);

    double tallest = 0;
    for (const Column& column : columns)
        tallest = std::max(tallest, column.string ? StringHeight(column.leds) : 0.0);
    const double bottomRail =
        std::max(kFirstCellTop + tallest + kBelowLastCell, kTopRail + kLeastRailGap);
    const double lastX = kFirstColumnX + kColumnPitch * static_cast<double>(columns.size() - 1);

    // The caption: the arrangement, then the supply.
    std::string strings = StringsCaption(arrangement.fullStrings, arrangement.ledsPerString,
                                         arrangement.full.ohms, texts);
    if (arrangement.shortString)
        strings += " + " + StringsCaption(1, arrangement.shortString->leds,
                                          arrangement.shortString->ohms, texts);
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
        rail.shapes.push_back(Line{{kSupplyX, y}, {lastX, y}, kWire, 2.5});
        drawing.groups.push_back(std::move(rail));
    }

    double x = kFirstColumnX;
    for (const Column& column : columns) {
        if (column.string == 0) {
            Group mark = Make(Depicts::StringsLeftOut);
            mark.leftOut = column.stringsLeftOut;
            mark.shapes.push_back(Label({x, middle + 6}, "… × " + Count(column.stringsLeftOut),
                                        kMarkSize, Anchor::Middle, kWhite, true));
            drawing.groups.push_back(std::move(mark));
            x += kColumnPitch;
            continue;
        }
        Group wire = Make(Depicts::Wire, column.string);
        wire.shapes.push_back(Joint({x, kTopRail}));
        wire.shapes.push_back(WireLine({x, kTopRail}, {x, kResistorTop}));
        wire.shapes.push_back(WireLine({x, kResistorTop + kResistorHeight}, {x, kFirstCellTop}));
        const double end = kFirstCellTop + StringHeight(column.leds);
        wire.shapes.push_back(WireLine({x, end}, {x, bottomRail}));
        wire.shapes.push_back(Joint({x, bottomRail}));
        drawing.groups.push_back(std::move(wire));

        AddResistor(drawing.groups, x, column.string, *column.wiring, conditions.series);

        double top = kFirstCellTop;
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
        x += kColumnPitch;
    }

    drawing.width =
        std::max({lastX + kRightOfLastColumn, 2 * kMargin + RoughWidth(strings, kCaptionSize),
                  2 * kMargin + RoughWidth(supply, kSupplyTextSize)});
    drawing.height = bottomRail + 2 * kMargin;
    drawing.background = kBlack;
    return drawing;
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
