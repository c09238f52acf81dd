#include "array_drawing/drawing.h"
#include "array_drawing/svg.h"
#include "array_supplies/presets.h"
#include "numeric/readable.h"
#include "test_support/preset_requests.h"
#include "test_support/spanish_locale.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace array_design;
using standard_values::Colour;

// glibc keeps the search path of a locale loaded through LOCPATH for good, which the leak
// scan would otherwise report.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}

namespace {

// Templates as a caller passes them in, Spanish as the window's are.
DrawingTexts Texts()
{
    return {"%1 × %2 LEDs, %3",
            "%1 × 1 LED, %2",
            "Alimentación: %1",
            "Alimentación: %1 (%2 a %3)",
            "%1 más",
            "",
            "",
            "",
            ""};
}

Request Plain(int leds, double supplyVolts, Series series = Series::E24)
{
    Request r;
    r.leds = leds;
    r.supplyVolts = supplyVolts;
    r.ledVolts = 2;
    r.wantedMilliamps = 20;
    r.series = series;
    return r;
}

struct Designed {
    Conditions conditions;
    Arrangement arrangement;
};

// The arrangement of strings of n among those designed for the request.
Designed Pick(const Request& request, int n)
{
    const Design design = DesignArrangements(request);
    for (const Arrangement& a : design.arrangements)
        if (a.ledsPerString == n)
            return {design.conditions, a};
    qFatal("no arrangement of strings of %d", n);
}

// 2 V LEDs at 20 mA that take up to 30 mA, as a red LED: room for a CCR's tolerance.
Request RedLeds(int leds, double supplyVolts, Series series = Series::E24)
{
    Request r = Plain(leds, supplyVolts, series);
    r.maxMilliamps = 30;
    return r;
}

// The drawing of the arrangement of strings of n on the preset driver of that name.
Drawing DrawDriver(const Request& request, const char* name, int n,
                   const DrawingTexts& texts = Texts())
{
    const Design resistors = DesignArrangements(request);
    const Driver* driver = DriverPresetNamed(name);
    if (!driver || !IsConstantCurrent(driver->kind))
        qFatal("no constant-current driver named %s", name);
    const DriverDesign design =
        DesignWith(resistors.conditions, *SourceOf(driver->kind), kDefaultAmbientCelsius);
    for (const DriverArrangement& a : design.arrangements)
        if (a.ledsPerString == n)
            return Draw(resistors.conditions, *driver, design, a, texts);
    qFatal("no arrangement of strings of %d on %s", n, name);
}

// Red LEDs on an ATmega328P's pin, over its limit, as the README's example: the pin drives
// `kind` (a part's name, "npn" or "mosfet"), the LEDs on the Uno's 5 V. Ten of them take a
// MOSFET; two are within an NPN's datasheet and the pin's current into its base.
SwitchProposal PinExample(std::string_view kind, double leds)
{
    const auto onPreset = [leds](std::string_view supply) {
        return LedsOnPreset(leds, supply, "red");
    };
    const Design onPin = DesignArrangements(onPreset("atmega328p-pin"));
    const std::optional<SwitchProposal> proposal =
        ProposeSwitchNamed(onPin.conditions, kind, onPreset("uno-5v"), kDefaultAmbientCelsius);
    if (!proposal || proposal->status != SwitchStatus::Ok)
        qFatal("no switch %s for %g LEDs", std::string(kind).c_str(), leds);
    return *proposal;
}

// The texts the switch's drawing adds, as the window's are.
DrawingTexts SwitchTexts()
{
    DrawingTexts texts = Texts();
    texts.switched = "Interruptor: %1, desde %2";
    texts.pin = "patilla";
    texts.pinName = "patilla de ATmega328P (5 V)";
    return texts;
}

Drawing DrawSwitched(const SwitchProposal& proposal, const DrawingTexts& texts = SwitchTexts())
{
    return Draw(proposal, proposal.design.arrangements.front(), texts);
}

// What each string drawn shows: its LEDs' places, its resistor's value and band colours,
// and how many LEDs its mark leaves out (0: no mark).
struct StringDrawn {
    std::vector<int> leds;
    int resistors = 0;
    QStringList values;
    std::vector<Colour> bands;
    std::vector<Rgb> bandFills;
    int ledsLeftOut = 0;
    int ledsMarks = 0;
    int regulators = 0;
    QStringList regulatorTexts; // the regulator's name and its pins'
    int senseResistors = 0;
    int currentRegulators = 0;
    QStringList driverValues;
};

std::map<int, StringDrawn> Strings(const Drawing& drawing)
{
    std::map<int, StringDrawn> strings;
    for (const Group& group : drawing.groups) {
        if (group.string == 0)
            continue;
        StringDrawn& s = strings[group.string];
        switch (group.depicts) {
        case Depicts::Led:
            s.leds.push_back(group.led);
            break;
        case Depicts::Resistor:
            ++s.resistors;
            break;
        case Depicts::Band:
            if (!group.band)
                qFatal("a band of string %d without its colour", group.string);
            s.bands.push_back(*group.band);
            for (const Shape& shape : group.shapes)
                if (const auto* band = std::get_if<Rectangle>(&shape))
                    s.bandFills.push_back(band->fill.value_or(0xFFFFFFFF));
            break;
        case Depicts::ResistorValue:
            for (const Shape& shape : group.shapes)
                if (const auto* text = std::get_if<Text>(&shape))
                    s.values << QString::fromStdString(text->text);
            break;
        case Depicts::LedsLeftOut:
            s.ledsLeftOut = group.leftOut;
            ++s.ledsMarks;
            break;
        case Depicts::Regulator:
            ++s.regulators;
            for (const Shape& shape : group.shapes)
                if (const auto* text = std::get_if<Text>(&shape))
                    s.regulatorTexts << QString::fromStdString(text->text);
            break;
        case Depicts::SenseResistor:
            ++s.senseResistors;
            break;
        case Depicts::CurrentRegulator:
            ++s.currentRegulators;
            break;
        case Depicts::DriverValue:
            for (const Shape& shape : group.shapes)
                if (const auto* text = std::get_if<Text>(&shape))
                    s.driverValues << QString::fromStdString(text->text);
            break;
        default:
            break;
        }
    }
    return strings;
}

QStringList TextsOf(const Drawing& drawing, Depicts depicts)
{
    QStringList texts;
    for (const Group& group : drawing.groups)
        if (group.depicts == depicts)
            for (const Shape& shape : group.shapes)
                if (const auto* text = std::get_if<Text>(&shape))
                    texts << QString::fromStdString(text->text);
    return texts;
}

std::vector<int> StringsLeftOut(const Drawing& drawing)
{
    std::vector<int> counts;
    for (const Group& group : drawing.groups)
        if (group.depicts == Depicts::StringsLeftOut)
            counts.push_back(group.leftOut);
    return counts;
}

// The strings drawn in order, each with the LEDs it shows and the mark of those it leaves out,
// and the mark of the strings left out: the full strings `full`, each showing `leds` and a mark
// for `ledsLeftOut`, then the short string `shortString` (0: none) showing `shortLeds`, and a
// mark for `stringsLeftOut` strings (0: none). The same for every part a string stands on.
void CheckStringsDrawn(const Drawing& drawing, const std::vector<int>& full,
                       const std::vector<int>& leds, int ledsLeftOut, int stringsLeftOut,
                       int shortString, const std::vector<int>& shortLeds)
{
    const std::map<int, StringDrawn> strings = Strings(drawing);
    std::vector<int> numbers;
    for (const auto& [number, s] : strings)
        numbers.push_back(number);
    std::vector<int> expectedNumbers = full;
    if (shortString)
        expectedNumbers.push_back(shortString);
    QCOMPARE(numbers, expectedNumbers);
    for (const auto& [number, s] : strings) {
        const bool isShort = number == shortString;
        QVERIFY2(s.leds == (isShort ? shortLeds : leds), "string " + QByteArray::number(number));
        QCOMPARE(s.ledsLeftOut, isShort ? 0 : ledsLeftOut);
        QCOMPARE(s.ledsMarks, s.ledsLeftOut > 0 ? 1 : 0);
    }
    const std::vector<int> stringMarks = StringsLeftOut(drawing);
    QCOMPARE(stringMarks.size(), std::size_t(stringsLeftOut > 0 ? 1 : 0));
    if (stringsLeftOut > 0)
        QCOMPARE(stringMarks.front(), stringsLeftOut);
}

// A resistor's bands, of these colours and filled with them.
void CheckBands(const StringDrawn& s, const std::vector<Colour>& bands, const QByteArray& which)
{
    QVERIFY2(s.bands == bands, which);
    std::vector<Rgb> fills;
    for (Colour colour : bands)
        fills.push_back(standard_values::Rgb(colour));
    QVERIFY2(s.bandFills == fills, which + ": the bands are not filled with their colours");
}

std::vector<int> Range(int from, int to)
{
    std::vector<int> values;
    for (int i = from; i <= to; ++i)
        values.push_back(i);
    return values;
}

struct Expected {
    std::vector<int> strings;   // the strings drawn
    std::vector<int> leds;      // the LEDs drawn in each full string
    int ledsLeftOut = 0;        // by each full string's mark
    int stringsLeftOut = 0;     // by the strings' mark; 0: none
    QString value;              // of the full strings' resistor
    std::vector<Colour> bands;  // of the full strings' resistor
    int shortString = 0;        // its number; 0: none
    std::vector<int> shortLeds; // the short string's LEDs drawn
    QString shortValue;
    std::vector<Colour> shortBands;
    QString caption;
};

// What a constant-current drawing shows.
struct DriverExpected {
    std::vector<int> strings; // the strings drawn
    std::vector<int> leds;    // the LEDs drawn in each full string
    int ledsLeftOut = 0;      // by each full string's mark
    int stringsLeftOut = 0;   // by the strings' mark; 0: none
    int shortString = 0;      // its number; 0: none
    std::vector<int> shortLeds;
    QStringList regulatorTexts; // in each string's regulator; empty for a CCR
    QStringList values;         // beside each string's part: sense value and rating, or current
    std::vector<Colour> bands;  // of each string's sense resistor
    QString caption;
};

// Every point of a group's shapes: the ends of lines, the corners of rectangles, circles'
// boxes and, with `texts`, the top and baseline of texts.
void AddPoints(const Group& group, std::vector<Point>& points, bool texts = true)
{
    for (const Shape& shape : group.shapes) {
        if (const auto* line = std::get_if<Line>(&shape)) {
            points.insert(points.end(), {line->from, line->to});
        } else if (const auto* r = std::get_if<Rectangle>(&shape)) {
            points.insert(points.end(),
                          {r->topLeft, {r->topLeft.x + r->width, r->topLeft.y + r->height}});
        } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
            points.insert(points.end(), polygon->points.begin(), polygon->points.end());
        } else if (const auto* circle = std::get_if<Circle>(&shape)) {
            const Point c = circle->centre;
            points.insert(points.end(), {{c.x - circle->radius, c.y - circle->radius},
                                         {c.x + circle->radius, c.y + circle->radius}});
        } else if (const auto* text = std::get_if<Text>(&shape); text && texts) {
            points.push_back({text->baseline.x, text->baseline.y - text->size});
            points.push_back(text->baseline);
        }
    }
}

// Every point of every shape (AddPoints).
std::vector<Point> PointsOf(const Drawing& drawing)
{
    std::vector<Point> points;
    for (const Group& group : drawing.groups)
        AddPoints(group, points);
    return points;
}

struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The box around the points.
Bounds BoundsOf(const std::vector<Point>& points)
{
    Bounds b{points.at(0).x, points.at(0).y, points.at(0).x, points.at(0).y};
    for (const Point& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

// The box around what a group draws, its texts left out.
Bounds ShapesBounds(const Group& group)
{
    std::vector<Point> points;
    AddPoints(group, points, false);
    return BoundsOf(points);
}

// Top to bottom in each string, the regulator's box, its sense resistor, the CCR and each LED
// stand apart, none over another; and the texts in a regulator's box (its name and pins), as
// wide as Liberation Sans sets them at most, do not run into each other. The switch, its
// resistors and its pin stand apart from each other and from every string's parts, and so do
// their texts. A switch-mode string's IC, inductor, diode, output capacitor, grounds and net
// labels (their names within their flags) are parts as well; every string's parts stand apart
// from every other string's; and the texts beside the parts (the inductor's value, the sense
// resistor's value and rating, a CCR's current) stand apart from every part and each other.
void CheckPartsApart(const Drawing& drawing)
{
    struct Box {
        double left, top, right, bottom;
        QByteArray what;
    };
    const auto apart = [](const Box& a, const Box& b) {
        return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    };
    const auto rectangle = [](const Rectangle& r, const QByteArray& what) {
        return Box{r.topLeft.x, r.topLeft.y, r.topLeft.x + r.width, r.topLeft.y + r.height, what};
    };
    const auto circle = [](const Circle& c, const QByteArray& what) {
        return Box{c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius,
                   c.centre.y + c.radius, what};
    };
    const auto text = [](const Text& t) {
        // Capitals of Liberation Sans are at most 0.72 of the size wide.
        const double width = 0.72 * t.size * static_cast<double>(t.text.size());
        const double left = t.anchor == Anchor::Start    ? t.baseline.x
                            : t.anchor == Anchor::Middle ? t.baseline.x - width / 2
                                                         : t.baseline.x - width;
        return Box{left, t.baseline.y - 0.72 * t.size, left + width, t.baseline.y,
                   QByteArray::fromStdString(t.text)};
    };
    // A value's "µ" or "Ω" is one character of two bytes.
    const auto besideText = [](const Text& t) {
        const auto characters =
            std::count_if(t.text.begin(), t.text.end(), [](char c) { return (c & 0xC0) != 0x80; });
        const double width = 0.72 * t.size * static_cast<double>(characters);
        const double left = t.anchor == Anchor::Start    ? t.baseline.x
                            : t.anchor == Anchor::Middle ? t.baseline.x - width / 2
                                                         : t.baseline.x - width;
        return Box{left, t.baseline.y - 0.72 * t.size, left + width, t.baseline.y,
                   QByteArray::fromStdString(t.text)};
    };
    const auto drawn = [](const Group& group, const QByteArray& what) {
        const Bounds b = ShapesBounds(group);
        return Box{b.left, b.top, b.right, b.bottom, what};
    };
    std::map<int, std::vector<Box>> parts;
    std::map<int, std::vector<Box>> boxTexts;
    std::vector<Box> switchParts;
    std::vector<Box> switchTexts;
    std::vector<Box> besideTexts;
    for (const Group& group : drawing.groups) {
        const QByteArray ofString = " of string " + QByteArray::number(group.string);
        switch (group.depicts) {
        case Depicts::Inductor:
            parts[group.string].push_back(drawn(group, "inductor" + ofString));
            break;
        case Depicts::OutputCapacitor:
            parts[group.string].push_back(drawn(group, "output capacitor" + ofString));
            break;
        case Depicts::Ground:
            parts[group.string].push_back(drawn(group, "ground" + ofString));
            break;
        case Depicts::NetLabel:
            parts[group.string].push_back(drawn(group, "net label" + ofString));
            break;
        default:
            break;
        }
        for (const Shape& shape : group.shapes) {
            const auto* r = std::get_if<Rectangle>(&shape);
            const auto* c = std::get_if<Circle>(&shape);
            const auto* t = std::get_if<Text>(&shape);
            switch (group.depicts) {
            case Depicts::Regulator:
                if (r)
                    parts[group.string].push_back(rectangle(*r, "regulator"));
                if (t)
                    boxTexts[group.string].push_back(text(*t));
                break;
            case Depicts::SenseResistor:
                if (r)
                    parts[group.string].push_back(rectangle(*r, "sense resistor"));
                break;
            case Depicts::CurrentRegulator:
                if (c)
                    parts[group.string].push_back(circle(*c, "CCR"));
                break;
            case Depicts::SwitchModeIc:
                if (r)
                    parts[group.string].push_back(rectangle(*r, "switch-mode IC"));
                if (t)
                    boxTexts[group.string].push_back(text(*t));
                break;
            case Depicts::CatchDiode:
                if (const auto* p = std::get_if<Polygon>(&shape); p && p->points.size() == 3) {
                    const Bounds b = BoundsOf(p->points);
                    parts[group.string].push_back(
                        {b.left, b.top, b.right, b.bottom, "catch diode" + ofString});
                }
                break;
            case Depicts::Inductor:
            case Depicts::DriverValue:
                if (t)
                    besideTexts.push_back(besideText(*t));
                break;
            case Depicts::Led:
                if (const auto* p = std::get_if<Polygon>(&shape); p && p->points.size() == 3)
                    parts[group.string].push_back({p->points[0].x, p->points[0].y, p->points[1].x,
                                                   p->points[2].y,
                                                   "LED " + QByteArray::number(group.led)});
                break;
            case Depicts::Switch:
            case Depicts::Pin:
            case Depicts::BaseResistor:
            case Depicts::GateResistor:
            case Depicts::PullDown:
                if (r)
                    switchParts.push_back(rectangle(*r, "the switch's resistor"));
                if (c && c->radius > 4)
                    switchParts.push_back(circle(*c, "the switch"));
                if (c && c->radius == 4)
                    switchParts.push_back(circle(*c, "the pin"));
                if (t)
                    switchTexts.push_back(text(*t));
                break;
            case Depicts::ResistorValue:
                if (t && group.string == 0)
                    switchTexts.push_back(text(*t));
                break;
            default:
                break;
            }
        }
    }
    QVERIFY(!parts.empty());
    for (const auto& [string, boxes] : parts)
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(apart(boxes[i], boxes[j]), "string " + QByteArray::number(string) + ": " +
                                                        boxes[i].what + " over " + boxes[j].what);
    for (const auto& [string, texts] : boxTexts)
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                QVERIFY2(apart(texts[i], texts[j]), "string " + QByteArray::number(string) + ": " +
                                                        texts[i].what + " over " + texts[j].what);
    std::vector<Box> everyPart = switchParts;
    for (const auto& [string, boxes] : parts)
        everyPart.insert(everyPart.end(), boxes.begin(), boxes.end());
    for (std::size_t i = 0; i < switchParts.size(); ++i)
        for (std::size_t j = i + 1; j < everyPart.size(); ++j)
            QVERIFY2(apart(switchParts[i], everyPart[j]),
                     switchParts[i].what + " over " + everyPart[j].what);
    for (std::size_t i = 0; i < switchTexts.size(); ++i) {
        for (std::size_t j = i + 1; j < switchTexts.size(); ++j)
            QVERIFY2(apart(switchTexts[i], switchTexts[j]),
                     switchTexts[i].what + " over " + switchTexts[j].what);
        for (const Box& part : everyPart)
            QVERIFY2(apart(switchTexts[i], part), switchTexts[i].what + " over " + part.what);
    }
    for (auto a = parts.begin(); a != parts.end(); ++a)
        for (auto b = std::next(a); b != parts.end(); ++b)
            for (const Box& one : a->second)
                for (const Box& other : b->second)
                    QVERIFY2(apart(one, other), "string " + QByteArray::number(a->first) + "'s " +
                                                    one.what + " over string " +
                                                    QByteArray::number(b->first) + "'s " +
                                                    other.what);
    for (std::size_t i = 0; i < besideTexts.size(); ++i) {
        for (std::size_t j = i + 1; j < besideTexts.size(); ++j)
            QVERIFY2(apart(besideTexts[i], besideTexts[j]),
                     besideTexts[i].what + " over " + besideTexts[j].what);
        for (const Box& part : everyPart)
            QVERIFY2(apart(besideTexts[i], part), besideTexts[i].what + " over " + part.what);
    }
}

// The drawing's SVG's <g> elements counted by class into `classes`.
void CountSvgClasses(const Drawing& drawing, std::map<QString, int>& classes)
{
    QXmlStreamReader xml(QByteArray::fromStdString(Svg(drawing)));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g"))
            ++classes[xml.attributes().value("class").toString()];
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

// Every point of every shape within the drawing's size, so nothing is cut off when it is
// scaled to fit.
void CheckWithin(const Drawing& drawing, const QByteArray& which)
{
    for (const Point& p : PointsOf(drawing))
        QVERIFY2(p.x >= 0 && p.y >= 0 && p.x <= drawing.width && p.y <= drawing.height,
                 which + ": a point at " + QByteArray::number(p.x) + ", " +
                     QByteArray::number(p.y) + " outside " + QByteArray::number(drawing.width) +
                     " × " + QByteArray::number(drawing.height));
}

// The groups of string `string` that depict `depicts`, in order.
std::vector<const Group*> GroupsOf(const Drawing& drawing, int string, Depicts depicts)
{
    std::vector<const Group*> groups;
    for (const Group& group : drawing.groups)
        if (group.string == string && group.depicts == depicts)
            groups.push_back(&group);
    return groups;
}

template <class Kind> std::vector<const Kind*> ShapesOf(const std::vector<const Group*>& groups)
{
    std::vector<const Kind*> shapes;
    for (const Group* group : groups)
        for (const Shape& shape : group->shapes)
            if (const auto* kind = std::get_if<Kind>(&shape))
                shapes.push_back(kind);
    return shapes;
}

// Positions are sums of the same few constants; within a millionth of a unit they are the same
// point, whatever the order of the additions.
bool Same(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

bool Same(Point a, Point b)
{
    return Same(a.x, b.x) && Same(a.y, b.y);
}

// Whether a line of the groups runs from `a` to `b`, either way.
bool HasLine(const std::vector<const Group*>& groups, Point a, Point b)
{
    for (const Line* line : ShapesOf<Line>(groups))
        if ((Same(line->from, a) && Same(line->to, b)) ||
            (Same(line->from, b) && Same(line->to, a)))
            return true;
    return false;
}

// Whether a joint of the groups is at `at`.
bool HasJoint(const std::vector<const Group*>& groups, Point at)
{
    for (const Circle* circle : ShapesOf<Circle>(groups))
        if (Same(circle->centre, at))
            return true;
    return false;
}

QByteArray Where(Point p)
{
    return "(" + QByteArray::number(p.x) + ", " + QByteArray::number(p.y) + ")";
}

// The pin name of the IC's box nearest `lead`, where a wire or a label meets the box: the
// middle of each name as Liberation Sans sets it, about 0.56 of its size a character wide.
QString PinAt(const std::vector<const Text*>& names, Point lead)
{
    QString nearest;
    double least = 0;
    for (const Text* t : names) {
        const double width = 0.56 * t->size * static_cast<double>(t->text.size());
        const double middle = t->anchor == Anchor::Start    ? t->baseline.x + width / 2
                              : t->anchor == Anchor::Middle ? t->baseline.x
                                                            : t->baseline.x - width / 2;
        const double distance =
            std::hypot(middle - lead.x, t->baseline.y - 0.36 * t->size - lead.y);
        if (nearest.isEmpty() || distance < least) {
            nearest = QString::fromStdString(t->text);
            least = distance;
        }
    }
    return nearest;
}

// String `string` of a boost drawn as the circuit it is, between the + rail at `plus` and the
// − rail at `minus`: from the + rail its inductor down to the switching node, which a wire
// joins to the IC's SW pin; from the node its diode down, cathode towards the string, to the
// output node, from which the output capacitor goes to ground and the string hangs; below the
// string's last LED the joint that a net label names FB, as another names the IC's FB pin, and
// from it the sense resistor down to the − rail. The IC's VIN goes up to the + rail and its GND
// to a ground; each pin's name stands at its own lead.
void CheckBoostString(const Drawing& drawing, int string, double plus, double minus)
{
    const QByteArray which = "string " + QByteArray::number(string) + ": ";
    const auto of = [&](Depicts depicts) { return GroupsOf(drawing, string, depicts); };
    const std::vector<const Group*> wires = of(Depicts::Wire);
    const std::vector<const Group*> leds = of(Depicts::Led);
    QVERIFY2(!leds.empty(), which + "no LEDs");
    std::vector<const Group*> cells = leds;
    for (const Group* mark : of(Depicts::LedsLeftOut))
        cells.push_back(mark);
    double firstLedTop = ShapesBounds(*cells.front()).top;
    double lastLedBottom = ShapesBounds(*cells.front()).bottom;
    for (const Group* cell : cells) {
        firstLedTop = std::min(firstLedTop, ShapesBounds(*cell).top);
        lastLedBottom = std::max(lastLedBottom, ShapesBounds(*cell).bottom);
    }
    const double x = ShapesOf<Polygon>(leds).front()->points[2].x; // an LED's point

    // The inductor, on the string's line, bulging left, from the + rail's wire.
    QCOMPARE(of(Depicts::Inductor).size(), std::size_t(1));
    const Bounds inductor = ShapesBounds(*of(Depicts::Inductor).front());
    QVERIFY2(inductor.left >= x - 10 && Same(inductor.right, x),
             which + "the inductor off the string");
    QVERIFY2(HasLine(wires, {x, plus}, {x, inductor.top}),
             which + "no wire from the + rail down to the inductor at " + Where({x, inductor.top}));

    // The switching node below it, and the wire from there to the IC's box on the right.
    const std::vector<const Group*> ic = of(Depicts::SwitchModeIc);
    QCOMPARE(ic.size(), std::size_t(1));
    QCOMPARE(ShapesOf<Rectangle>(ic).size(), std::size_t(1));
    const Rectangle& box = *ShapesOf<Rectangle>(ic).front();
    const double boxRight = box.topLeft.x + box.width;
    const double boxBottom = box.topLeft.y + box.height;
    std::optional<double> node;
    for (const Circle* joint : ShapesOf<Circle>(ic))
        if (Same(joint->centre.x, x))
            node = joint->centre.y;
    QVERIFY2(node && *node > inductor.bottom, which + "no switching node below the inductor");
    QVERIFY2(HasLine(ic, {x, inductor.bottom}, {x, *node}), which + "the inductor not on the node");
    QVERIFY2(box.topLeft.x > x && box.topLeft.y < *node && *node < boxBottom,
             which + "the IC's box not right of the node");
    QVERIFY2(HasLine(ic, {x, *node}, {box.topLeft.x, *node}),
             which + "no wire from the node to SW");

    // The IC's pins: VIN up to the + rail, GND to a ground, FB to its label.
    std::vector<const Text*> pins;
    QStringList names;
    for (const Text* t : ShapesOf<Text>(ic)) {
        names << QString::fromStdString(t->text);
        if (!t->bold)
            pins.push_back(t);
    }
    QCOMPARE(names, (QStringList{"MT3608", "VIN", "SW", "FB", "GND"}));
    QCOMPARE(PinAt(pins, {box.topLeft.x, *node}), QStringLiteral("SW"));
    std::optional<Point> vin;
    for (const Line* line : ShapesOf<Line>(ic))
        if (Same(line->from.y, box.topLeft.y) && Same(line->to.y, plus) &&
            Same(line->from.x, line->to.x) && line->from.x > box.topLeft.x &&
            line->from.x < boxRight)
            vin = line->from;
    QVERIFY2(vin, which + "no wire from the box's top up to the + rail");
    QCOMPARE(PinAt(pins, *vin), QStringLiteral("VIN"));
    QVERIFY2(HasJoint(ic, {vin->x, plus}), which + "VIN's wire not joined to the + rail");

    const std::vector<const Group*> grounds = of(Depicts::Ground);
    QCOMPARE(grounds.size(), std::size_t(2));
    std::optional<Point> gnd;
    std::vector<Point> groundLeads;
    for (const Group* ground : grounds) {
        const Line& lead = std::get<Line>(ground->shapes.front());
        QVERIFY2(Same(lead.from.x, lead.to.x) && lead.to.y > lead.from.y &&
                     ShapesBounds(*ground).bottom > lead.to.y,
                 which + "a ground's lead does not lead down to its bars");
        groundLeads.push_back(lead.from);
        if (Same(lead.from.y, boxBottom) && lead.from.x > box.topLeft.x && lead.from.x < boxRight)
            gnd = lead.from;
    }
    QVERIFY2(gnd, which + "no ground below the IC's box");
    QCOMPARE(PinAt(pins, *gnd), QStringLiteral("GND"));

    const std::vector<const Group*> labels = of(Depicts::NetLabel);
    QCOMPARE(labels.size(), std::size_t(2));
    std::optional<Point> fbAtIc;
    std::optional<Point> fbAtString;
    for (const Group* label : labels) {
        QCOMPARE(ShapesOf<Text>({label}).size(), std::size_t(1));
        QCOMPARE(ShapesOf<Text>({label}).front()->text, std::string("FB"));
        const Point lead = std::get<Line>(label->shapes.front()).from;
        if (Same(lead.x, boxRight) && lead.y > box.topLeft.y && lead.y < boxBottom)
            fbAtIc = lead;
        if (Same(lead.x, x))
            fbAtString = lead;
    }
    QVERIFY2(fbAtIc, which + "no FB label on the box's right side");
    QCOMPARE(PinAt(pins, *fbAtIc), QStringLiteral("FB"));

    // The diode below the node, pointing down: its cathode towards the output node.
    const std::vector<const Group*> diode = of(Depicts::CatchDiode);
    QCOMPARE(diode.size(), std::size_t(1));
    QCOMPARE(ShapesOf<Polygon>(diode).size(), std::size_t(1));
    const std::vector<Point>& triangle = ShapesOf<Polygon>(diode).front()->points;
    QCOMPARE(triangle.size(), std::size_t(3));
    const Bounds d = BoundsOf(triangle);
    std::vector<Point> apexes;
    for (const Point& p : triangle)
        if (Same(p.y, d.bottom))
            apexes.push_back(p);
    QVERIFY2(apexes.size() == 1 && Same(apexes.front().x, x),
             which + "the diode does not point down the string");
    double bar = 0;
    for (const Line* line : ShapesOf<Line>(diode))
        if (Same(line->from.y, line->to.y))
            bar = line->from.y;
    QVERIFY2(bar >= d.bottom, which + "the diode's bar (its cathode) not below its triangle");
    QVERIFY2(d.top >= *node && HasLine(diode, {x, *node}, {x, d.top}),
             which + "the diode's anode not on the switching node");

    // The output node, the string hanging from it, and the capacitor from it to a ground.
    const std::vector<const Group*> output = of(Depicts::OutputNode);
    QCOMPARE(output.size(), std::size_t(1));
    QCOMPARE(ShapesOf<Circle>(output).size(), std::size_t(1));
    const Point out = ShapesOf<Circle>(output).front()->centre;
    QVERIFY2(Same(out.x, x) && out.y > bar && HasLine(output, {x, bar}, {x, out.y}),
             which + "no output node below the diode's cathode");
    QVERIFY2(HasLine(wires, out, {x, firstLedTop}),
             which + "the string does not hang from the output node");
    const std::vector<const Line*> plates = ShapesOf<Line>(of(Depicts::OutputCapacitor));
    QCOMPARE(plates.size(), std::size_t(2));
    const double capacitorX = (plates[0]->from.x + plates[0]->to.x) / 2;
    const double upper = std::min(plates[0]->from.y, plates[1]->from.y);
    const double lower = std::max(plates[0]->from.y, plates[1]->from.y);
    QVERIFY2(upper > out.y && HasLine(output, {capacitorX, out.y}, {capacitorX, upper}) &&
                 HasLine(output, out, {capacitorX, out.y}),
             which + "the capacitor's upper plate not on the output node");
    QVERIFY2(std::any_of(groundLeads.begin(), groundLeads.end(),
                         [&](Point p) {
                             return Same(p, {capacitorX, lower});
                         }),
             which + "the capacitor's lower plate not on a ground");

    // Below the string's last LED, the joint named FB, then the sense resistor to the − rail.
    QCOMPARE(of(Depicts::SenseResistor).size(), std::size_t(1));
    const Bounds sense = ShapesBounds(*of(Depicts::SenseResistor).front());
    QVERIFY2(fbAtString && fbAtString->y > lastLedBottom && fbAtString->y < sense.top,
             which + "no FB label between the last LED and the sense resistor");
    QVERIFY2(HasJoint(wires, *fbAtString), which + "no joint under FB's label");
    QVERIFY2(HasLine(wires, {x, lastLedBottom}, *fbAtString) &&
                 HasLine(wires, *fbAtString, {x, sense.top}),
             which + "the last LED, the FB joint and the sense resistor not wired in a line");
    QVERIFY2(sense.left < x && sense.right > x && sense.bottom < minus &&
                 HasLine(wires, {x, sense.bottom}, {x, minus}) && HasJoint(wires, {x, minus}),
             which + "the sense resistor not wired down to the − rail");
}

} // namespace

Q_DECLARE_METATYPE(array_design::Request)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(DriverExpected)

class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void structure_data();
    void structure();
    void supplyCaption_data();
    void supplyCaption();
    void driverStructure_data();
    void driverStructure();
    void switchModeStructure();
    void driverCaptionTakesTheNameGiven();
    void driverPartsDoNotOverlap_data();
    void driverPartsDoNotOverlap();
    void everythingWithinTheDrawing();
    void switchStructure_data();
    void switchStructure();
    void switchedStringsEndOnTheSwitch_data();
    void switchedStringsEndOnTheSwitch();
    void switchPartsDoNotOverlap_data();
    void switchPartsDoNotOverlap();
    void fill_data();
    void fill();
    void svgIsWellFormed();
    void svgClassesDriverParts();
    void svgEscapesTexts();
    void svgNumbersUsePointUnderSpanish();
    void boostCircuit_data();
    void boostCircuit();
    void buckDrawnAsKept();
};

void DrawingTest::structure_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<Expected>("expected");

    using enum Colour;
    // 12 V, 2 V LEDs at 20 mA, the maximum current the wanted one: (12 - 5 x 2) / 20 mA =
    // 100 ohm, over (1 - 5 %) 105.3 ohm, so 110 ohm in E24 (brown brown brown gold).
    QTest::newRow("4 × 5, all drawn") << Plain(20, 12) << 5 << Expected{Range(1, 4),
                                                                        Range(1, 5),
                                                                        0,
                                                                        0,
                                                                        "110 Ω",
                                                                        {Brown, Brown, Brown, Gold},
                                                                        0,
                                                                        {},
                                                                        {},
                                                                        {},
                                                                        "4 × 5 LEDs, 110 Ω"};
    // In E96, 101 ohm needed: 102 ohm, five bands (brown black red black brown).
    QTest::newRow("E96: five bands")
        << Plain(20, 12, Series::E96) << 5 << Expected{Range(1, 4),
                                                       Range(1, 5),
                                                       0,
                                                       0,
                                                       "102 Ω",
                                                       {Brown, Black, Red, Black, Brown},
                                                       0,
                                                       {},
                                                       {},
                                                       {},
                                                       "4 × 5 LEDs, 102 Ω"};
    // The short string of 3: 6 V / 20 mA / 0.95 = 315.8 ohm, so 330 ohm.
    QTest::newRow("4 × 5 and a short string of 3")
        << Plain(23, 12) << 5
        << Expected{Range(1, 4),
                    Range(1, 5),
                    0,
                    0,
                    "110 Ω",
                    {Brown, Brown, Brown, Gold},
                    5,
                    Range(1, 3),
                    "330 Ω",
                    {Orange, Orange, Brown, Gold},
                    "4 × 5 LEDs, 110 Ω + 1 × 3 LEDs, 330 Ω"};
    // 120 V: strings of 50 need 20 V / 20 mA / 0.95 = 1052.6 ohm, so 1.1 kohm; 20 strings.
    QTest::newRow("1000 LEDs in strings of 50")
        << Plain(1000, 120) << 50 << Expected{{1, 2, 3, 20},
                                              {1, 2, 49, 50},
                                              46,
                                              16,
                                              "1.1 kΩ",
                                              {Brown, Brown, Red, Gold},
                                              0,
                                              {},
                                              {},
                                              {},
                                              "20 × 50 LEDs, 1.1 kΩ"};
    // 450 V: strings of 200 need 50 V / 20 mA / 0.95 = 2631.6 ohm, so 2.7 kohm.
    QTest::newRow("strings of 200 LEDs")
        << Plain(1000, 450) << 200 << Expected{Range(1, 5),
                                               {1, 2, 199, 200},
                                               196,
                                               0,
                                               "2.7 kΩ",
                                               {Red, Violet, Red, Gold},
                                               0,
                                               {},
                                               {},
                                               {},
                                               "5 × 200 LEDs, 2.7 kΩ"};
    QTest::newRow("200 strings") << Plain(1000, 12) << 5 << Expected{{1, 2, 3, 200},
                                                                     Range(1, 5),
                                                                     0,
                                                                     196,
                                                                     "110 Ω",
                                                                     {Brown, Brown, Brown, Gold},
                                                                     0,
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     "200 × 5 LEDs, 110 Ω"};
    // The short string of one LED: 10 V / 20 mA / 0.95 = 526.3 ohm, so 560 ohm.
    QTest::newRow("200 strings and a short string of one")
        << Plain(1001, 12) << 5
        << Expected{{1, 2, 3, 200},
                    Range(1, 5),
                    0,
                    196,
                    "110 Ω",
                    {Brown, Brown, Brown, Gold},
                    201,
                    {1},
                    "560 Ω",
                    {Green, Blue, Brown, Gold},
                    "200 × 5 LEDs, 110 Ω + 1 × 1 LED, 560 Ω"};
    // Seven strings are the first beyond those drawn in full: three, the mark, the last.
    QTest::newRow("7 strings of one")
        << Plain(7, 12) << 1
        << Expected{
               {1, 2, 3, 7},      {1}, 0, 3, "560 Ω", {Green, Blue, Brown, Gold}, 0, {}, {}, {},
               "7 × 1 LED, 560 Ω"};
    QTest::newRow("6 strings, all drawn")
        << Plain(6, 12) << 1
        << Expected{Range(1, 6), {1}, 0,  0,  "560 Ω",           {Green, Blue, Brown, Gold},
                    0,           {},  {}, {}, "6 × 1 LED, 560 Ω"};
}

void DrawingTest::structure()
{
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(Expected, expected);
    const Designed designed = Pick(request, ledsPerString);
    const Drawing drawing = Draw(designed.conditions, designed.arrangement, Texts());
    CheckStringsDrawn(drawing, expected.strings, expected.leds, expected.ledsLeftOut,
                      expected.stringsLeftOut, expected.shortString, expected.shortLeds);
    if (QTest::currentTestFailed())
        return;
    for (const auto& [number, s] : Strings(drawing)) {
        const bool isShort = number == expected.shortString;
        const QByteArray which = "string " + QByteArray::number(number);
        QVERIFY2(s.resistors == 1, which);
        QCOMPARE(s.values.value(0), isShort ? expected.shortValue : expected.value);
        CheckBands(s, isShort ? expected.shortBands : expected.bands, which);
        if (QTest::currentTestFailed())
            return;
    }
    if (expected.stringsLeftOut > 0) {
        QCOMPARE(TextsOf(drawing, Depicts::StringsLeftOut),
                 QStringList{QStringLiteral("… × %1").arg(expected.stringsLeftOut)});
    }
    if (expected.ledsLeftOut > 0)
        QVERIFY2(TextsOf(drawing, Depicts::LedsLeftOut)
                     .contains(QStringLiteral("%1 más").arg(expected.ledsLeftOut)),
                 qPrintable(TextsOf(drawing, Depicts::LedsLeftOut).join(" | ")));
    QCOMPARE(TextsOf(drawing, Depicts::Caption).value(0), expected.caption);
}

void DrawingTest::driverStructure_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<DriverExpected>("expected");

    using enum Colour;
    const QStringList lm317{"LM317", "IN", "OUT", "ADJ"};
    // The sense resistor for 20 mA, at most 30 mA: 1.25 V / (20 mA - 50 uA) = 62.7 ohm, and
    // 1.30 V / (0.95 x (30 mA - 100 uA)) = 45.8 ohm; the larger, 62.7 ohm, makes 68 ohm in E24
    // (blue grey black gold), 2 x 1.30^2 / (68 x 0.95) = 52 mW to order as 1/8 W.
    QTest::newRow("lm317: 4 × 3, all drawn") << RedLeds(12, 12) << "lm317" << 3
                                             << DriverExpected{Range(1, 4),
                                                               Range(1, 3),
                                                               0,
                                                               0,
                                                               0,
                                                               {},
                                                               lm317,
                                                               {"68 Ω", "1/8 W"},
                                                               {Blue, Grey, Black, Gold},
                                                               "4 × 3 LEDs, LM317 (TO-220)"};
    // In E96, 62.7 ohm makes 63.4 ohm: five bands, the multiplier gold (x 0.1).
    QTest::newRow("lm317 in E96: five bands") << RedLeds(12, 12, Series::E96) << "lm317" << 3
                                              << DriverExpected{Range(1, 4),
                                                                Range(1, 3),
                                                                0,
                                                                0,
                                                                0,
                                                                {},
                                                                lm317,
                                                                {"63.4 Ω", "1/8 W"},
                                                                {Blue, Orange, Yellow, Gold, Brown},
                                                                "4 × 3 LEDs, LM317 (TO-220)"};
    // 14 = 4 x 3 + 2: the short string on a regulator of its own, the same sense resistor.
    QTest::newRow("lm317l: a short string of 2")
        << RedLeds(14, 12) << "lm317l" << 3
        << DriverExpected{Range(1, 4),
                          Range(1, 3),
                          0,
                          0,
                          5,
                          Range(1, 2),
                          {"LM317L", "IN", "OUT", "ADJ"},
                          {"68 Ω", "1/8 W"},
                          {Blue, Grey, Black, Gold},
                          "4 × 3 LEDs, LM317L (TO-92) + 1 × 2 LEDs, LM317L (TO-92)"};
    // 601 = 200 x 3 + 1: three strings, the mark for 196, the last, then the short one.
    QTest::newRow("lm338: 200 strings and a short string of one")
        << RedLeds(601, 12) << "lm338" << 3
        << DriverExpected{{1, 2, 3, 200},
                          Range(1, 3),
                          0,
                          196,
                          201,
                          {1},
                          {"LM338", "IN", "OUT", "ADJ"},
                          {"68 Ω", "1/8 W"},
                          {Blue, Grey, Black, Gold},
                          "200 × 3 LEDs, LM338 (TO-220) + 1 × 1 LED, LM338 (TO-220)"};
    // 120 V: 20 strings of 50, each showing two LEDs at each end and a mark for 46.
    QTest::newRow("lm317: 1000 LEDs in strings of 50")
        << RedLeds(1000, 120) << "lm317" << 50
        << DriverExpected{{1, 2, 3, 20},
                          {1, 2, 49, 50},
                          46,
                          16,
                          0,
                          {},
                          lm317,
                          {"68 Ω", "1/8 W"},
                          {Blue, Grey, Black, Gold},
                          "20 × 50 LEDs, LM317 (TO-220)"};
    QTest::newRow("ccr15: 4 × 3, its current beside each")
        << RedLeds(12, 12) << "ccr15" << 3
        << DriverExpected{
               Range(1, 4), Range(1, 3), 0,         0,  0,
               {},          {},          {"20 mA"}, {}, "4 × 3 LEDs, regulador de corriente ±15 %"};
    QTest::newRow("ccr5: 200 strings and a short string of one")
        << RedLeds(601, 12) << "ccr5" << 3
        << DriverExpected{{1, 2, 3, 200},
                          Range(1, 3),
                          0,
                          196,
                          201,
                          {1},
                          {},
                          {"20 mA"},
                          {},
                          "200 × 3 LEDs, regulador de corriente ±5 % + 1 × 1 LED, regulador de "
                          "corriente ±5 %"};
}

// Each string drawn with its own driver: a regulator with its pins named and its sense
// resistor's value and bands, or a CCR with its current; no string resistor; strings and LEDs
// left out counted as for resistors.
void DrawingTest::driverStructure()
{
    QFETCH(Request, request);
    QFETCH(QString, driver);
    QFETCH(int, ledsPerString);
    QFETCH(DriverExpected, expected);
    const Drawing drawing = DrawDriver(request, qPrintable(driver), ledsPerString);
    CheckStringsDrawn(drawing, expected.strings, expected.leds, expected.ledsLeftOut,
                      expected.stringsLeftOut, expected.shortString, expected.shortLeds);
    if (QTest::currentTestFailed())
        return;
    const bool regulator = !expected.regulatorTexts.isEmpty();
    for (const auto& [number, s] : Strings(drawing)) {
        const QByteArray which = "string " + QByteArray::number(number);
        QVERIFY2(s.resistors == 0, which + ": a string resistor beside the driver");
        QVERIFY2(s.regulators == (regulator ? 1 : 0), which);
        QVERIFY2(s.senseResistors == (regulator ? 1 : 0), which);
        QVERIFY2(s.currentRegulators == (regulator ? 0 : 1), which);
        QCOMPARE(s.regulatorTexts, expected.regulatorTexts);
        QCOMPARE(s.driverValues, expected.values);
        CheckBands(s, expected.bands, which);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(TextsOf(drawing, Depicts::Caption).value(0), expected.caption);
}

// A switch-mode string drawn with its IC (its part number and its VIN and SW pins), its
// inductor and its value, its catch diode and its sense resistor with its value; no string
// resistor, regulator or CCR. 13 red LEDs on 12 V on AL8860s: four strings of three and one of
// one, each on 5.1 ohm (0.1 V / 20 mA = 5 ohm, the next E24 value), 5.1 ohm green brown gold.
void DrawingTest::switchModeStructure()
{
    const Drawing drawing = DrawDriver(RedLeds(13, 12), "al8860", 3);
    const auto strings = Strings(drawing);
    QCOMPARE(strings.size(), std::size_t(5));
    std::map<int, std::map<Depicts, int>> counts;
    for (const Group& group : drawing.groups)
        if (group.string > 0)
            ++counts[group.string][group.depicts];
    for (const auto& [number, s] : strings) {
        const QByteArray which = "string " + QByteArray::number(number);
        QVERIFY2(s.resistors == 0 && s.regulators == 0 && s.currentRegulators == 0, which);
        QCOMPARE(s.senseResistors, 1);
        QCOMPARE(counts[number][Depicts::SwitchModeIc], 1);
        QCOMPARE(counts[number][Depicts::Inductor], 1);
        QCOMPARE(counts[number][Depicts::CatchDiode], 1);
        QCOMPARE(s.driverValues.value(0), QStringLiteral("5.1 Ω"));
    }
    const QStringList ic = TextsOf(drawing, Depicts::SwitchModeIc);
    QCOMPARE(ic.mid(0, 3), (QStringList{"AL8860", "VIN", "SW"}));
    for (const QString& value : TextsOf(drawing, Depicts::Inductor))
        QVERIFY2(value.endsWith(QStringLiteral(" µH")), qPrintable(value));
    std::map<QString, int> classes;
    CountSvgClasses(drawing, classes);
    QCOMPARE(classes["switch-mode-ic"], 5);
    QCOMPARE(classes["inductor"], 5);
    QCOMPARE(classes["catch-diode"], 5);
}

// The caption names the driver as the caller translated it, and Spanish when given none.
void DrawingTest::driverCaptionTakesTheNameGiven()
{
    DrawingTexts texts = Texts();
    texts.driverName = "LM317 regulator";
    QCOMPARE(TextsOf(DrawDriver(RedLeds(12, 12), "lm317", 3, texts), Depicts::Caption).value(0),
             QStringLiteral("4 × 3 LEDs, LM317 regulator"));
}

void DrawingTest::driverPartsDoNotOverlap_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<int>("leds");
    QTest::addColumn<double>("supply");
    QTest::addColumn<int>("ledsPerString");
    QTest::newRow("lm317l, a short string") << "lm317l" << 14 << 12.0 << 3;
    QTest::newRow("lm338, 200 strings") << "lm338" << 601 << 12.0 << 3;
    QTest::newRow("lm317, strings of 50") << "lm317" << 1000 << 120.0 << 50;
    QTest::newRow("ccr15, a short string") << "ccr15" << 13 << 12.0 << 3;
    QTest::newRow("al8860, a short string") << "al8860" << 13 << 12.0 << 3;
    QTest::newRow("mt3608, 12 above the supply") << "mt3608" << 12 << 12.0 << 12;
}

// Each string's parts, and the texts in a regulator's box, stand apart (CheckPartsApart).
void DrawingTest::driverPartsDoNotOverlap()
{
    QFETCH(QString, driver);
    QFETCH(int, leds);
    QFETCH(double, supply);
    QFETCH(int, ledsPerString);
    CheckPartsApart(DrawDriver(RedLeds(leds, supply), qPrintable(driver), ledsPerString));
}

void DrawingTest::supplyCaption_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("besideTheSupply");

    QTest::newRow("fixed") << Plain(20, 12) << "Alimentación: 12 V"
                           << "12 V";
    Request car = Plain(20, 12);
    car.supplyRange = VoltRange{11.5, 14.4};
    QTest::newRow("with a range") << car << "Alimentación: 12 V (11.5 V a 14.4 V)"
                                  << "12 V";
    Request li = Plain(1, 3.7);
    li.supplyRange = VoltRange{3.0, 4.2};
    QTest::newRow("below 10 V") << li << "Alimentación: 3.7 V (3 V a 4.2 V)"
                                << "3.7 V";
}

void DrawingTest::supplyCaption()
{
    QFETCH(Request, request);
    QFETCH(QString, caption);
    QFETCH(QString, besideTheSupply);
    const Design design = DesignArrangements(request);
    QVERIFY(!design.arrangements.empty());
    const Drawing drawing = Draw(design.conditions, design.arrangements.front(), Texts());
    QCOMPARE(TextsOf(drawing, Depicts::Caption).value(1), caption);
    QVERIFY2(TextsOf(drawing, Depicts::Supply).contains(besideTheSupply),
             qPrintable(TextsOf(drawing, Depicts::Supply).join(" | ")));
}

// Every point of every shape lies within the drawing's size, for drawings of one, a few and
// many strings, so nothing is cut off when it is scaled to fit.
void DrawingTest::everythingWithinTheDrawing()
{
    std::vector<std::pair<QByteArray, Drawing>> drawings;
    for (const auto& [leds, supply, n] : std::vector<std::tuple<int, double, int>>{
             {1, 3, 1}, {23, 12, 5}, {1000, 120, 50}, {1001, 12, 5}, {100000, 12, 5}}) {
        const Designed designed = Pick(Plain(leds, supply), n);
        drawings.emplace_back(QByteArray::number(leds) + " LEDs in strings of " +
                                  QByteArray::number(n),
                              Draw(designed.conditions, designed.arrangement, Texts()));
    }
    for (const char* driver : {"lm317", "ccr5"}) {
        drawings.emplace_back(QByteArray(driver) + ": 1 LED",
                              DrawDriver(RedLeds(1, 12), driver, 1));
        drawings.emplace_back(QByteArray(driver) + ": 601 LEDs, a short string",
                              DrawDriver(RedLeds(601, 12), driver, 3));
        drawings.emplace_back(QByteArray(driver) + ": 1000 LEDs in strings of 50",
                              DrawDriver(RedLeds(1000, 120), driver, 50));
    }
    for (const auto& [which, drawing] : drawings) {
        CheckWithin(drawing, which);
        // A picture a screen shows whole: a few columns, however many strings.
        QVERIFY2(drawing.width <= 1000 && drawing.height <= 700, which);
    }
}

void DrawingTest::switchStructure_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("pinResistor"); // Depicts
    QTest::addColumn<double>("pinOhms");
    QTest::addColumn<QStringList>("leads"); // the switch's pins' letters
    QTest::addColumn<bool>("pullDown");
    QTest::addColumn<QString>("strings"); // the caption's first line
    QTest::addColumn<QString>("pinName"); // as the caller gives it; empty: not known
    QTest::addColumn<QString>("pin");     // as drawn
    // Two LEDs through the 2N3904 on 680 ohm (supply_test's npnFigures works it out); the
    // README's ten through the IRLZ44N, the 2N7000's threshold being too near the pin's voltage.
    QTest::newRow("npn") << "npn"
                         << "2N3904" << int(Depicts::BaseResistor) << 680.0
                         << QStringList{"C", "E", "B"} << false << "2 × 1 LED, 150 Ω"
                         << "patilla de ATmega328P (5 V)"
                         << "patilla de ATmega328P (5 V)";
    QTest::newRow("mosfet") << "mosfet"
                            << "IRLZ44N" << int(Depicts::GateResistor) << kGateOhms
                            << QStringList{"D", "S", "G"} << true << "10 × 1 LED, 150 Ω"
                            << "patilla de ATmega328P (5 V)"
                            << "patilla de ATmega328P (5 V)";
    // A pin of no known supply: the word for a pin.
    QTest::newRow("npn, the pin's name not known")
        << "npn"
        << "2N3904" << int(Depicts::BaseResistor) << 680.0 << QStringList{"C", "E", "B"} << false
        << "2 × 1 LED, 150 Ω"
        << ""
        << "patilla";
}

// The switch with its part's name and its leads' letters, the pin with its name, the pin's
// resistor with its value and the bands of that value, the pull-down only on a MOSFET, and the
// caption naming the part, the pin and the rail's own supply (not what the switch leaves of it).
void DrawingTest::switchStructure()
{
    QFETCH(QString, kind);
    QFETCH(QString, part);
    QFETCH(int, pinResistor);
    QFETCH(double, pinOhms);
    QFETCH(QStringList, leads);
    QFETCH(bool, pullDown);
    QFETCH(QString, strings);
    QFETCH(QString, pinName);
    QFETCH(QString, pin);
    const SwitchProposal proposal = PinExample(kind.toStdString(), kind == "npn" ? 2 : 10);
    DrawingTexts texts = SwitchTexts();
    texts.pinName = pinName.toStdString();
    const Drawing drawing = DrawSwitched(proposal, texts);

    QCOMPARE(TextsOf(drawing, Depicts::Caption),
             (QStringList{strings, "Alimentación: 5 V (4.75 V a 5.25 V)",
                          "Interruptor: " + part + ", desde " + pin}));
    QVERIFY2(TextsOf(drawing, Depicts::Supply).contains("5 V"),
             qPrintable(TextsOf(drawing, Depicts::Supply).join(" | ")));
    QCOMPARE(TextsOf(drawing, Depicts::Switch), leads + QStringList{part});
    QCOMPARE(TextsOf(drawing, Depicts::Pin), QStringList{pin});

    // Each resistor of the switch, its bands and value after it, as a string's are.
    struct SwitchResistor {
        Depicts depicts;
        std::vector<Colour> bands;
        QStringList value;
    };
    std::vector<SwitchResistor> resistors;
    for (const Group& group : drawing.groups) {
        if (group.string != 0)
            continue;
        if (group.depicts == Depicts::BaseResistor || group.depicts == Depicts::GateResistor ||
            (group.depicts == Depicts::PullDown &&
             std::any_of(group.shapes.begin(), group.shapes.end(),
                         [](const Shape& s) { return std::holds_alternative<Rectangle>(s); })))
            resistors.push_back({group.depicts, {}, {}});
        else if (group.depicts == Depicts::Band && !resistors.empty())
            resistors.back().bands.push_back(group.band.value_or(Colour::Gold));
        else if (group.depicts == Depicts::ResistorValue && !resistors.empty())
            for (const Shape& shape : group.shapes)
                if (const auto* text = std::get_if<Text>(&shape))
                    resistors.back().value << QString::fromStdString(text->text);
    }
    const standard_values::Series series = proposal.design.conditions.series;
    std::vector<SwitchResistor> expected{
        {Depicts(pinResistor),
         standard_values::Bands(pinOhms, series),
         {QString::fromStdString(numeric::FormatReadable(pinOhms, numeric::Unit::Ohm))}}};
    if (pullDown)
        expected.push_back(
            {Depicts::PullDown, standard_values::Bands(kPullDownOhms, series), {"10 kΩ"}});
    QCOMPARE(resistors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QVERIFY2(resistors[i].depicts == expected[i].depicts, "resistor " + QByteArray::number(i));
        QVERIFY2(resistors[i].bands == expected[i].bands, "resistor " + QByteArray::number(i));
        QCOMPARE(resistors[i].value, expected[i].value);
    }

    // The SVG classes them as the drawing does.
    std::map<QString, int> classes;
    CountSvgClasses(drawing, classes);
    QCOMPARE(classes["switch"], 1);
    QCOMPARE(classes["pin"], 1);
    QCOMPARE(classes["base-resistor"], pullDown ? 0 : 1);
    QCOMPARE(classes["gate-resistor"], pullDown ? 1 : 0);
    QCOMPARE(classes["pull-down"], pullDown ? 2 : 0); // its joint and leads, and its body
}

void DrawingTest::switchedStringsEndOnTheSwitch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("npn") << "npn";
    QTest::newRow("mosfet") << "mosfet";
}

// Every string's wire ends above the − rail, on the line that joins the strings' low ends,
// which runs to the switch's collector (drain); the switch's emitter (source) reaches the
// − rail, and no string's wire does.
void DrawingTest::switchedStringsEndOnTheSwitch()
{
    QFETCH(QString, kind);
    const Drawing drawing = DrawSwitched(PinExample(kind.toStdString(), kind == "npn" ? 2 : 10));
    std::vector<double> railYs;
    for (const Group& group : drawing.groups)
        if (group.depicts == Depicts::Rail)
            for (const Shape& shape : group.shapes)
                railYs.push_back(std::get<Line>(shape).from.y);
    QCOMPARE(railYs.size(), std::size_t(2));
    const double minus = std::max(railYs[0], railYs[1]);

    // The lowest point of each string's wire.
    std::map<int, double> lowEnds;
    std::vector<Line> joining; // the wires of no string
    for (const Group& group : drawing.groups) {
        if (group.depicts != Depicts::Wire)
            continue;
        for (const Shape& shape : group.shapes) {
            if (const auto* line = std::get_if<Line>(&shape)) {
                if (group.string == 0)
                    joining.push_back(*line);
                else
                    lowEnds[group.string] =
                        std::max({lowEnds[group.string], line->from.y, line->to.y});
            }
        }
    }
    // Of ten, the first three strings and the last; both of two.
    QCOMPARE(lowEnds.size(), std::size_t(kind == "npn" ? 2 : 4));
    const double bus = lowEnds.begin()->second;
    QVERIFY2(bus < minus, "the strings end on the − rail");
    for (const auto& [string, y] : lowEnds)
        QVERIFY2(y == bus, "string " + QByteArray::number(string) + " ends elsewhere");
    // The line along the low ends, from the first string to the switch.
    const auto along = std::find_if(joining.begin(), joining.end(), [bus](const Line& l) {
        return l.from.y == bus && l.to.y == bus;
    });
    QVERIFY2(along != joining.end(), "no line joins the strings' low ends");
    bool collector = false;
    bool emitter = false;
    for (const Group& group : drawing.groups)
        if (group.depicts == Depicts::Switch)
            for (const Shape& shape : group.shapes)
                if (const auto* l = std::get_if<Line>(&shape)) {
                    collector |= l->from.x == along->to.x && l->from.y == bus && l->to.y > bus;
                    emitter |= l->to.x == along->to.x && l->to.y == minus;
                }
    QVERIFY2(collector, "the strings' low ends do not reach the switch");
    QVERIFY2(emitter, "the switch does not reach the − rail");
}

void DrawingTest::switchPartsDoNotOverlap_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("leds");
    QTest::newRow("npn, two strings of one") << "npn" << 2.0;
    QTest::newRow("mosfet, ten strings of one") << "mosfet" << 10.0;
    QTest::newRow("mosfet, three strings of one") << "irlz44n" << 3.0;
    QTest::newRow("npn, one LED") << "2n2222a" << 1.0;
}

// The switch's parts and texts stand apart from each other and from the strings', within the
// drawing.
void DrawingTest::switchPartsDoNotOverlap()
{
    QFETCH(QString, kind);
    QFETCH(double, leds);
    const Drawing drawing = DrawSwitched(PinExample(kind.toStdString(), leds));
    CheckPartsApart(drawing);
    if (QTest::currentTestFailed())
        return;
    CheckWithin(drawing, QTest::currentDataTag());
    // A picture a screen shows whole.
    QVERIFY(drawing.width <= 1000 && drawing.height <= 700);
}

void DrawingTest::fill_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    QTest::newRow("in order") << "%1 × %2 LEDs, %3" << QStringList{"4", "5", "110 Ω"}
                              << "4 × 5 LEDs, 110 Ω";
    QTest::newRow("reordered, as a translation may")
        << "%3 from %2 × %1" << QStringList{"a", "b", "c"} << "c from b × a";
    QTest::newRow("no such argument, and a lone %")
        << "%1 at 5 %, %2" << QStringList{"x"} << "x at 5 %, %2";
    QTest::newRow("an argument holding a marker is not filled again")
        << "%1 and %2" << QStringList{"%2", "y"} << "%2 and y";
}

void DrawingTest::fill()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    std::vector<std::string> values;
    for (const QString& argument : arguments)
        values.push_back(argument.toStdString());
    QCOMPARE(QString::fromStdString(Fill(pattern.toStdString(), values)), expected);
}

// The SVG parses as XML, its root is an SVG 1.1 document of the drawing's size, and it has a
// <g> for every group, classed by what it depicts.
void DrawingTest::svgIsWellFormed()
{
    const Designed designed = Pick(Plain(1001, 12), 5);
    const Drawing drawing = Draw(designed.conditions, designed.arrangement, Texts());
    const QByteArray svg = QByteArray::fromStdString(Svg(drawing));
    QXmlStreamReader xml(svg);
    std::map<QString, int> classes;
    QStringList texts;
    bool root = true;
    QString encoding;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartDocument())
            encoding = xml.documentEncoding().toString();
        if (!xml.isStartElement())
            continue;
        if (root) {
            QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
            QCOMPARE(xml.namespaceUri().toString(), QStringLiteral("http://www.w3.org/2000/svg"));
            QCOMPARE(xml.attributes().value("version").toString(), QStringLiteral("1.1"));
            QCOMPARE(xml.attributes().value("width").toDouble(),
                     std::round(drawing.width * 100) / 100);
            QCOMPARE(xml.attributes().value("height").toDouble(),
                     std::round(drawing.height * 100) / 100);
            root = false;
        }
        if (xml.name() == QLatin1String("g"))
            ++classes[xml.attributes().value("class").toString()];
        if (xml.name() == QLatin1String("text"))
            texts << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(encoding, QStringLiteral("UTF-8"));
    // 4 full strings drawn of 5 LEDs and the short string of one.
    QCOMPARE(classes["led"], 21);
    QCOMPARE(classes["resistor"], 5);
    QCOMPARE(classes["band"], 20);
    QCOMPARE(classes["strings-left-out"], 1);
    QVERIFY2(texts.contains("… × 196"), qPrintable(texts.join(" | ")));
    QVERIFY2(texts.contains("560 Ω"), qPrintable(texts.join(" | ")));
}

// A driver's parts are classed in the SVG as they are in the drawing.
void DrawingTest::svgClassesDriverParts()
{
    std::map<QString, int> classes;
    for (const char* driver : {"lm317", "ccr15"})
        CountSvgClasses(DrawDriver(RedLeds(12, 12), driver, 3), classes);
    // Four strings on each driver.
    QCOMPARE(classes["regulator"], 4);
    QCOMPARE(classes["sense-resistor"], 4);
    QCOMPARE(classes["band"], 16);
    QCOMPARE(classes["current-regulator"], 4);
    QCOMPARE(classes["driver-value"], 8);
    QCOMPARE(classes["resistor"], 0);
}

void DrawingTest::svgEscapesTexts()
{
    const Designed designed = Pick(Plain(20, 12), 5);
    DrawingTexts texts = Texts();
    const std::string hostile = "<b>&amp; \"quoted\" 'single' ]]> %1";
    texts.strings = hostile;
    texts.supply = std::string("control\x01\x1F characters");
    const Drawing drawing = Draw(designed.conditions, designed.arrangement, texts);
    QXmlStreamReader xml(QByteArray::fromStdString(Svg(drawing)));
    QStringList read;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            read << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(read.contains("<b>&amp; \"quoted\" 'single' ]]> 4"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains("control characters"), qPrintable(read.join(" | ")));
}

// Under a Spanish locale, whose decimal separator is ',', in C (setlocale), in C++ (the
// global locale) and in Qt, every number in the SVG is still written with '.'.
void DrawingTest::svgNumbersUsePointUnderSpanish()
{
    const SpanishLocale spanish;
    QVERIFY2(spanish.ok(), "localedef could not compile es_ES.UTF-8 (is `locales` installed?)");
    qputenv("LOCPATH", spanish.path().toLocal8Bit());
    QVERIFY(std::setlocale(LC_ALL, SpanishLocale::kName));
    QCOMPARE(std::localeconv()->decimal_point, std::string_view(","));
    const std::locale previous = std::locale::global(std::locale(SpanishLocale::kName));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));

    const Designed designed = Pick(Plain(23, 12), 5);
    const std::string svg = Svg(Draw(designed.conditions, designed.arrangement, Texts()));

    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    qunsetenv("LOCPATH");

    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    static const std::set<QString> numeric{"x",  "y",     "x1",     "y1",           "x2",
                                           "y2", "width", "height", "rx",           "ry",
                                           "cx", "cy",    "r",      "stroke-width", "font-size"};
    int fractions = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            const QString name = attribute.name().toString();
            const QString value = attribute.value().toString();
            if (numeric.count(name)) {
                QVERIFY2(number.match(value).hasMatch(), qPrintable(name + "=\"" + value + '"'));
                fractions += value.contains('.');
            } else if (name == QLatin1String("points")) {
                for (const QString& pair : value.split(' '))
                    for (const QString& coordinate : pair.split(','))
                        QVERIFY2(number.match(coordinate).hasMatch(), qPrintable(value));
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(fractions > 0, "no number with a fraction, so the separator went unchecked");
}

void DrawingTest::boostCircuit_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<QList<int>>("strings"); // drawn
    QTest::newRow("one white LED on two AA cells")
        << LedsOnPreset(1, "2aa", "white") << 1 << QList<int>{1};
    QTest::newRow("40 white on USB: five of 7 and a short string of 5")
        << LedsOnPreset(40, "usb", "white") << 7 << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("100 red on 5 V: 20 strings of 5, 16 left out")
        << RedLeds(100, 5) << 5 << QList<int>{1, 2, 3, 20};
}

// Each boost string drawn, the short string's too, is the circuit it is (CheckBoostString),
// its parts apart from each other and from every other string's, within the drawing.
void DrawingTest::boostCircuit()
{
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(QList<int>, strings);
    const Drawing drawing = DrawDriver(request, "mt3608", ledsPerString);
    QList<int> drawn;
    for (const auto& [number, s] : Strings(drawing))
        drawn << number;
    QCOMPARE(drawn, strings);
    std::vector<double> rails;
    for (const Group& group : drawing.groups)
        if (group.depicts == Depicts::Rail)
            rails.push_back(std::get<Line>(group.shapes.front()).from.y);
    QCOMPARE(rails.size(), std::size_t(2));
    for (int string : strings) {
        CheckBoostString(drawing, string, std::min(rails[0], rails[1]),
                         std::max(rails[0], rails[1]));
        if (QTest::currentTestFailed())
            return;
    }
    CheckPartsApart(drawing);
    CheckWithin(drawing, "the boost's drawing");
    // The SVG classes every new thing drawn: two grounds and two FB labels a string.
    std::map<QString, int> classes;
    CountSvgClasses(drawing, classes);
    const int count = static_cast<int>(strings.size());
    QCOMPARE(classes["output-node"], count);
    QCOMPARE(classes["output-capacitor"], count);
    QCOMPARE(classes["ground"], 2 * count);
    QCOMPARE(classes["net-label"], 2 * count);
    QCOMPARE(classes["catch-diode"], count);
}

// A buck's drawing stays as it is kept, byte for byte in its SVG: 13 red LEDs on 12 V on
// AL8860s, four strings of three and the short string of one.
void DrawingTest::buckDrawnAsKept()
{
    QFile kept(QStringLiteral(DRAWING_TEST_DATA "/al8860_13_red_leds_on_12v.svg"));
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
    const QList<QByteArray> expected = kept.readAll().split('\n');
    const QList<QByteArray> actual =
        QByteArray::fromStdString(Svg(DrawDriver(RedLeds(13, 12), "al8860", 3))).split('\n');
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        QVERIFY2(actual[i] == expected[i],
                 "line " + QByteArray::number(i + 1) + ": " + actual[i] + "\nkept: " + expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

QTEST_APPLESS_MAIN(DrawingTest)
#include "drawing_test.moc"
