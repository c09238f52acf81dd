// Connection diagrams: black schematic symbols and labels on white, drawn at their final size on
// the pixel grid so that one-pixel wires stay sharp. The window shows them in a sunken box that
// hides the last columns and row, so everything stays within x < 146 and y < 100.
#include "art.h"
#include "drawings.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace drawings {
namespace {

constexpr int kWidth = 154;
constexpr int kHeight = 102;

// Shared layout of the three diagrams, in pixels.
constexpr int kSourceX = 36;      // left wire, through the battery
constexpr int kTop = 19;          // top wire
constexpr int kBottom = 91;       // bottom wire
constexpr int kSourceY = 55;      // middle of the battery
constexpr int kResistorFrom = 54; // resistor in the top wire
constexpr int kResistorTo = 82;
constexpr int kLabelBaseline = 13; // labels above the top wire

class Schematic {
public:
    Schematic()
        : image_(art::canvas(kWidth, kHeight, Qt::white))
        , p_(&image_)
    {
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p_.setFont(art::font(art::Face::Sans, 11, QFont::PreferFullHinting));
    }

    // A straight wire between pixel (x1, y1) and pixel (x2, y2), both inclusive.
    void wire(int x1, int y1, int x2, int y2)
    {
        p_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    }

    // Dots standing for parts left out, `pitch` pixels apart.
    void dotted(int x1, int y1, int x2, int y2, int pitch = 4)
    {
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / pitch;
        for (int i = 0; i <= steps; ++i) {
            const int x = x1 + (x2 - x1) * i / std::max(steps, 1);
            const int y = y1 + (y2 - y1) * i / std::max(steps, 1);
            p_.fillRect(QRect(x, y, 2, 2), Qt::black);
        }
    }

    // Two-cell battery in a vertical wire; the long plates are the positive side, on top.
    void battery(int x, int cy)
    {
        wire(x, kTop, x, cy - 7);
        plate(x, cy - 7, 8, 1);
        plate(x, cy - 3, 4, 2);
        plate(x, cy + 2, 8, 1);
        plate(x, cy + 6, 4, 2);
        wire(x, cy + 7, x, kBottom);
        // Plus sign beside the positive plate.
        wire(x + 11, cy - 11, x + 11, cy - 7);
        wire(x + 9, cy - 9, x + 13, cy - 9);
        textRight("Vcc", x - 12, cy + 4);
    }

    // Zigzag resistor in a horizontal wire from x1 to x2, labelled above.
    void resistor(int x1, int x2, int y, const char* label)
    {
        const int lead = 4;
        wire(x1, y, x1 + lead, y);
        wire(x2 - lead, y, x2, y);
        QPolygonF zig;
        const double from = x1 + lead + 0.5;
        const double to = x2 - lead + 0.5;
        const int halfTurns = 6;
        zig << QPointF(from, y + 0.5);
        for (int i = 0; i < halfTurns; ++i) {
            const double x = from + (to - from) * (i + 0.5) / halfTurns;
            zig << QPointF(x, y + 0.5 + (i % 2 == 0 ? -4 : 4));
        }
        zig << QPointF(to, y + 0.5);
        p_.drawPolyline(zig);
        textCentred(label, (x1 + x2) / 2.0 + 0.5, kLabelBaseline);
    }

    // LED in a vertical wire, conducting downwards: triangle from `top` to the bar nine pixels
    // below, with two arrows for the emitted light. Returns the row of the bar.
    int led(int x, int top)
    {
        const int bar = top + 9;
        const double cx = x + 0.5;
        QPolygonF triangle;
        triangle << QPointF(cx - 6, top + 0.5) << QPointF(cx + 6, top + 0.5)
                 << QPointF(cx, bar + 0.5);
        p_.setBrush(Qt::white);
        p_.drawPolygon(triangle);
        p_.setBrush(Qt::NoBrush);
        wire(x - 6, bar, x + 6, bar);
        arrow(QPointF(cx + 5, top + 3.5));
        arrow(QPointF(cx + 6.5, top + 7.0));
        return bar;
    }

    void textRight(const QString& text, double right, double baseline)
    {
        const QFontMetricsF metrics(p_.font());
        p_.drawText(QPointF(right - metrics.horizontalAdvance(text), baseline), text);
    }

    void textCentred(const QString& text, double centre, double baseline)
    {
        const QFontMetricsF metrics(p_.font());
        p_.drawText(QPointF(std::round(centre - metrics.horizontalAdvance(text) / 2), baseline),
                    text);
    }

    QImage finish()
    {
        p_.end();
        return image_.convertToFormat(QImage::Format_Grayscale8);
    }

private:
    void plate(int x, int y, int halfWidth, int thickness)
    {
        p_.fillRect(QRect(x - halfWidth, y, 2 * halfWidth + 1, thickness), Qt::black);
    }

    // Light leaving the LED: a short shaft up and to the right with a filled head.
    void arrow(QPointF from)
    {
        const QPointF dir(std::sqrt(0.5), -std::sqrt(0.5));
        const QPointF tip = from + dir * 7.5;
        const QPointF normal(-dir.y(), dir.x());
        p_.save();
        p_.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(from, tip - dir * 2.5);
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        QPolygonF head;
        head << tip << tip - dir * 3.5 + normal * 1.8 << tip - dir * 3.5 - normal * 1.8;
        p_.drawPolygon(head);
        p_.restore();
    }

    QImage image_;
    QPainter p_;
};

// Source on the left, resistor in the top wire; the caller adds the load from `kResistorTo` on.
void drawSourceAndResistor(Schematic& s)
{
    s.battery(kSourceX, kSourceY);
    s.wire(kSourceX, kTop, kResistorFrom, kTop);
    s.resistor(kResistorFrom, kResistorTo, kTop, "R");
    s.wire(kSourceX, kBottom, kResistorTo, kBottom);
}

} // namespace

QImage diagramOneLed()
{
    Schematic s;
    drawSourceAndResistor(s);
    const int x = 120;
    s.wire(kResistorTo, kTop, x, kTop);
    s.wire(kResistorTo, kBottom, x, kBottom);
    const int top = kSourceY - 5;
    s.wire(x, kTop, x, top);
    const int bar = s.led(x, top);
    s.wire(x, bar, x, kBottom);
    s.textRight("LED", x - 10, kSourceY + 4);
    return s.finish();
}

QImage diagramSeries()
{
    Schematic s;
    drawSourceAndResistor(s);
    const int x = 120;
    s.wire(kResistorTo, kTop, x, kTop);
    s.wire(kResistorTo, kBottom, x, kBottom);
    int y = kTop;
    for (const int top : {kTop + 8, kTop + 25}) {
        s.wire(x, y, x, top);
        y = s.led(x, top);
    }
    // Further LEDs of the string, left out.
    s.wire(x, y, x, y + 3);
    s.dotted(x, y + 6, x, y + 14);
    y += 17;
    s.wire(x, y, x, y + 3);
    y = s.led(x, y + 3);
    s.wire(x, y, x, kBottom);
    s.textRight("LEDs", x - 10, kSourceY + 4);
    return s.finish();
}

QImage diagramParallel()
{
    Schematic s;
    drawSourceAndResistor(s);
    const int branches[] = {88, 108, 130};
    const int top = kSourceY - 5;
    s.wire(kResistorTo, kTop, branches[1], kTop);
    s.wire(kResistorTo, kBottom, branches[1], kBottom);
    for (const int x : branches) {
        s.wire(x, kTop, x, top);
        const int bar = s.led(x, top);
        s.wire(x, bar, x, kBottom);
    }
    // Further branches between the second and the last, left out.
    for (const int y : {kTop, kBottom}) {
        s.dotted(branches[1] + 4, y, branches[2] - 4, y);
        s.wire(branches[2] - 2, y, branches[2], y);
    }
    s.textCentred("LEDs", (branches[0] + branches[2]) / 2.0, kLabelBaseline);
    return s.finish();
}

} // namespace drawings
