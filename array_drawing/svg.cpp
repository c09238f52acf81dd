#include "array_drawing/svg.h"

#include <charconv>
#include <cmath>

namespace array_design {

namespace {

// Two decimals are a hundredth of a pixel at scale 1: enough for any screen or print.
void AppendNumber(std::string& out, double value)
{
    const double rounded = std::round(value * 100) / 100;
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, rounded == 0 ? 0.0 : rounded,
                                    std::chars_format::fixed, 2)
                          .ptr;
    std::string_view number(text, static_cast<std::size_t>(end - text));
    while (number.back() == '0')
        number.remove_suffix(1);
    if (number.back() == '.')
        number.remove_suffix(1);
    out += number;
}

void AppendColour(std::string& out, Rgb colour)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '#';
    for (int shift = 20; shift >= 0; shift -= 4)
        out += kHex[(colour >> shift) & 0xF];
}

// Text and attribute values: the five characters XML gives a meaning escaped, and the
// control characters XML 1.0 forbids left out (tab, line feed and carriage return stay).
void AppendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                out += c;
        }
    }
}

// ` name="value"` for a number.
void Attribute(std::string& out, std::string_view name, double value)
{
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, value);
    out += '"';
}

void Paint(std::string& out, std::string_view what, const std::optional<Rgb>& colour)
{
    out += ' ';
    out += what;
    out += "=\"";
    if (colour)
        AppendColour(out, *colour);
    else
        out += "none";
    out += '"';
}

void Stroke(std::string& out, const std::optional<Rgb>& colour, double width)
{
    Paint(out, "stroke", colour);
    if (colour)
        Attribute(out, "stroke-width", width);
}

std::string_view ClassOf(Depicts depicts)
{
    switch (depicts) {
    case Depicts::Caption:
        return "caption";
    case Depicts::Supply:
        return "supply";
    case Depicts::Rail:
        return "rail";
    case Depicts::Wire:
        return "wire";
    case Depicts::Led:
        return "led";
    case Depicts::Resistor:
        return "resistor";
    case Depicts::Band:
        return "band";
    case Depicts::ResistorValue:
        return "resistor-value";
    case Depicts::LedsLeftOut:
        return "leds-left-out";
    case Depicts::StringsLeftOut:
        return "strings-left-out";
    case Depicts::Regulator:
        return "regulator";
    case Depicts::SenseResistor:
        return "sense-resistor";
    case Depicts::CurrentRegulator:
        return "current-regulator";
    case Depicts::DriverValue:
        return "driver-value";
    case Depicts::Switch:
        return "switch";
    case Depicts::BaseResistor:
        return "base-resistor";
    case Depicts::GateResistor:
        return "gate-resistor";
    case Depicts::PullDown:
        return "pull-down";
    case Depicts::Pin:
        return "pin";
    case Depicts::SwitchModeIc:
        return "switch-mode-ic";
    case Depicts::Inductor:
        return "inductor";
    case Depicts::CatchDiode:
        return "catch-diode";
    case Depicts::OutputNode:
        return "output-node";
    case Depicts::OutputCapacitor:
        return "output-capacitor";
    case Depicts::Ground:
        return "ground";
    case Depicts::NetLabel:
        return "net-label";
    }
    return "";
}

std::string_view AnchorOf(Anchor anchor)
{
    switch (anchor) {
    case Anchor::Start:
        return "start";
    case Anchor::Middle:
        return "middle";
    case Anchor::End:
        return "end";
    }
    return "start";
}

struct ShapeWriter {
    std::string& out;

    void operator()(const Line& line) const
    {
        out += "<line";
        Attribute(out, "x1", line.from.x);
        Attribute(out, "y1", line.from.y);
        Attribute(out, "x2", line.to.x);
        Attribute(out, "y2", line.to.y);
        Stroke(out, line.colour, line.width);
        out += " stroke-linecap=\"round\"/>\n";
    }
    void operator()(const Rectangle& rectangle) const
    {
        out += "<rect";
        Attribute(out, "x", rectangle.topLeft.x);
        Attribute(out, "y", rectangle.topLeft.y);
        Attribute(out, "width", rectangle.width);
        Attribute(out, "height", rectangle.height);
        if (rectangle.cornerRadius > 0) {
            Attribute(out, "rx", rectangle.cornerRadius);
            Attribute(out, "ry", rectangle.cornerRadius);
        }
        Paint(out, "fill", rectangle.fill);
        Stroke(out, rectangle.stroke, rectangle.strokeWidth);
        out += "/>\n";
    }
    void operator()(const Polygon& polygon) const
    {
        out += "<polygon points=\"";
        bool first = true;
        for (const Point& point : polygon.points) {
            if (!first)
                out += ' ';
            first = false;
            AppendNumber(out, point.x);
            out += ',';
            AppendNumber(out, point.y);
        }
        out += '"';
        Paint(out, "fill", polygon.fill);
        Stroke(out, polygon.stroke, polygon.strokeWidth);
        out += " stroke-linejoin=\"round\"/>\n";
    }
    void operator()(const Circle& circle) const
    {
        out += "<circle";
        Attribute(out, "cx", circle.centre.x);
        Attribute(out, "cy", circle.centre.y);
        Attribute(out, "r", circle.radius);
        Paint(out, "fill", circle.fill);
        Stroke(out, circle.stroke, circle.strokeWidth);
        out += "/>\n";
    }
    void operator()(const Text& text) const
    {
        out += "<text";
        Attribute(out, "x", text.baseline.x);
        Attribute(out, "y", text.baseline.y);
        Attribute(out, "font-size", text.size);
        out += " text-anchor=\"";
        out += AnchorOf(text.anchor);
        out += '"';
        Paint(out, "fill", text.colour);
        if (text.bold)
            out += " font-weight=\"bold\"";
        out += '>';
        AppendEscaped(out, text.text);
        out += "</text>\n";
    }
};

} // namespace

std::string Svg(const Drawing& drawing)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    Attribute(out, "width", drawing.width);
    Attribute(out, "height", drawing.height);
    out += " viewBox=\"0 0 ";
    AppendNumber(out, drawing.width);
    out += ' ';
    AppendNumber(out, drawing.height);
    // Liberation Sans first, the face the family's windows use.
    out += "\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\">\n";
    out += "<rect x=\"0\" y=\"0\"";
    Attribute(out, "width", drawing.width);
    Attribute(out, "height", drawing.height);
    Paint(out, "fill", drawing.background);
    out += "/>\n";
    for (const Group& group : drawing.groups) {
        out += "<g class=\"";
        out += ClassOf(group.depicts);
        out += "\">\n";
        for (const Shape& shape : group.shapes)
            std::visit(ShapeWriter{out}, shape);
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}

} // namespace array_design
