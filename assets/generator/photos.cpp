// The rendered "photographs" and the maker's logos. Each is drawn supersampled on two layers:
// the scene itself, and the light that glowing parts emit, which is blurred and added on top
// so glows follow the shapes that cast them.
#include "art.h"
#include "drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <string_view>

namespace drawings {
namespace {

using art::mix;
using art::scaled;

const QColor kWhite(255, 255, 255);

// A picture in progress: `factor` times larger than the output, painters already scaled so that
// drawing code works in output pixels.
class Scene {
public:
    Scene(int width, int height, int factor, QColor background)
        : width_(width)
        , height_(height)
        , factor_(factor)
        , image_(art::canvas(width * factor, height * factor, background))
        , light_(art::canvas(width * factor, height * factor, Qt::transparent))
    {
    }

    QImage& image() { return image_; }
    QImage& light() { return light_; }

    void prepare(QPainter& p) const
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(factor_, factor_);
        p.setPen(Qt::NoPen);
    }

    // Blooms the light layer (radius in output pixels) and box-filters down to output size.
    QImage finish(double bloomRadius, double gain)
    {
        art::bloom(image_, light_, static_cast<int>(std::lround(bloomRadius * factor_)), gain);
        return art::shrink(image_, width_, height_).convertToFormat(QImage::Format_RGB32);
    }

private:
    int width_, height_, factor_;
    QImage image_, light_;
};

// The usual scene: a picture drawn four times larger on `p`, with the light that blooms
// around its glowing parts drawn on `glow`, then bloomed and reduced to output size.
template <class Draw>
QImage glowingScene(int width, int height, QColor background, double bloomRadius, double gain,
                    Draw draw)
{
    Scene scene(width, height, 4, background);
    QPainter p(&scene.image());
    QPainter glow(&scene.light());
    scene.prepare(p);
    scene.prepare(glow);
    draw(p, glow);
    p.end();
    glow.end();
    return scene.finish(bloomRadius, gain);
}

// Places a component: origin, rotation in degrees, and scale in pixels per millimetre.
void place(QPainter& p, QPointF at, double degrees, double pxPerMm)
{
    p.translate(at);
    p.rotate(degrees);
    p.scale(pxPerMm, pxPerMm);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

struct LedColours {
    QColor epoxy; // tint of the plastic body
    QColor light; // colour of the emitted light
};

// 5 mm through-hole LED seen from the side, in millimetres: dome top at (0, 0), body 5 mm wide,
// flange bottom at y = 8.6, anode leg on the left (longer), cathode on the right.
QPainterPath ledBody()
{
    QPainterPath body;
    body.moveTo(-2.5, 7.6);
    body.lineTo(-2.5, 2.5);
    body.arcTo(QRectF(-2.5, 0, 5, 5), 180, -180);
    body.lineTo(2.5, 7.6);
    body.closeSubpath();
    return body;
}

QPainterPath ledFlange()
{
    // The flat on the cathode side is how a real LED marks polarity.
    QPainterPath flange;
    flange.addRoundedRect(QRectF(-2.9, 7.5, 5.55, 1.1), 0.3, 0.3);
    return flange;
}

// A tinned steel leg; `ambient` tints it with the light around it (transparent for none).
void drawLeg(QPainter& p, double x, double top, double length, QColor ambient)
{
    const double t = ambient.alphaF();
    const QColor tint = withAlpha(ambient, 255);
    QLinearGradient g(x - 0.25, 0, x + 0.25, 0);
    g.setColorAt(0, mix(QColor(96, 101, 108), scaled(tint, 0.3), t));
    g.setColorAt(0.4, mix(QColor(236, 239, 243), scaled(tint, 0.9), t * 0.6));
    g.setColorAt(1, mix(QColor(84, 88, 95), scaled(tint, 0.25), t));
    p.fillRect(QRectF(x - 0.25, top, 0.5, length), g);
}

// The lead frame inside the epoxy: the anode post and the cathode anvil whose cup holds the die.
void drawLeadFrame(QPainter& p, QColor metal)
{
    QPainterPath post;
    post.addRect(QRectF(-1.52, 4.3, 0.5, 4.3));
    post.addRect(QRectF(-1.62, 3.75, 1.0, 0.6));
    QPainterPath anvil;
    anvil.moveTo(-0.75, 3.05);
    anvil.lineTo(1.85, 3.05);
    anvil.lineTo(1.95, 6.2);
    anvil.lineTo(1.52, 7.0);
    anvil.lineTo(1.52, 8.6);
    anvil.lineTo(1.02, 8.6);
    anvil.lineTo(1.02, 7.0);
    anvil.lineTo(-0.15, 6.0);
    anvil.lineTo(-0.2, 3.9);
    anvil.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawPath(post.simplified());
    p.drawPath(anvil);
    // Reflector cup, a darker trapezoid at the top of the anvil.
    QPainterPath cup;
    cup.moveTo(-0.6, 3.05);
    cup.lineTo(1.7, 3.05);
    cup.lineTo(1.2, 3.7);
    cup.lineTo(-0.1, 3.7);
    cup.closeSubpath();
    p.setBrush(scaled(metal, 0.6));
    p.drawPath(cup);
    // Bond wire from the die to the post.
    QPainterPath wire;
    wire.moveTo(0.55, 2.95);
    wire.cubicTo(0.3, 1.9, -1.0, 2.2, -1.15, 3.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(scaled(metal, 1.2), 0.08));
    p.drawPath(wire);
    p.setPen(Qt::NoPen);
}

void drawSideLed(QPainter& p, QPainter* glow, const LedColours& c, bool lit, double anodeLength,
                 double cathodeLength)
{
    const QColor ambient = lit ? withAlpha(c.light, 110) : QColor(Qt::transparent);
    drawLeg(p, -1.27, 8.4, anodeLength, ambient);
    drawLeg(p, 1.27, 8.4, cathodeLength, ambient);
    drawLeadFrame(p, lit ? QColor(70, 74, 82) : QColor(150, 155, 163));
    const QPainterPath body = ledBody();
    const QPainterPath flange = ledFlange();
    const QPointF die(0.55, 2.95);
    if (lit) {
        QRadialGradient g(die, 6.0);
        g.setColorAt(0, withAlpha(kWhite, 245));
        g.setColorAt(0.16, withAlpha(mix(c.light, kWhite, 0.6), 230));
        g.setColorAt(0.5, withAlpha(c.light, 205));
        g.setColorAt(1, withAlpha(scaled(c.light, 0.5), 215));
        p.fillPath(body, g);
        p.fillPath(flange, withAlpha(scaled(c.light, 0.55), 225));
    } else {
        QLinearGradient g(-2.5, 0, 2.5, 0);
        g.setColorAt(0, withAlpha(scaled(c.epoxy, 0.7), 225));
        g.setColorAt(0.3, withAlpha(c.epoxy, 135));
        g.setColorAt(0.65, withAlpha(mix(c.epoxy, kWhite, 0.25), 115));
        g.setColorAt(1, withAlpha(scaled(c.epoxy, 0.6), 235));
        p.fillPath(body, g);
        p.fillPath(flange, g);
    }
    const QColor edge =
        lit ? withAlpha(scaled(c.light, 0.45), 200) : withAlpha(scaled(c.epoxy, 0.5), 200);
    p.strokePath(body, QPen(edge, 0.14));
    p.strokePath(flange, QPen(edge, 0.14));
    // Glossy highlights: a streak down the left of the cylinder and a spot on the dome.
    QLinearGradient streak(0, 1.6, 0, 7.2);
    streak.setColorAt(0, withAlpha(kWhite, 0));
    streak.setColorAt(0.25, withAlpha(kWhite, lit ? 150 : 190));
    streak.setColorAt(1, withAlpha(kWhite, 0));
    p.setBrush(streak);
    p.drawRoundedRect(QRectF(-2.0, 1.6, 0.45, 5.6), 0.2, 0.2);
    QRadialGradient spot(QPointF(-0.9, 1.05), 0.9);
    spot.setColorAt(0, withAlpha(kWhite, 230));
    spot.setColorAt(1, withAlpha(kWhite, 0));
    p.setBrush(spot);
    p.drawEllipse(QPointF(-0.9, 1.05), 0.9, 0.6);
    p.setBrush(Qt::NoBrush);
    if (lit && glow) {
        glow->setPen(Qt::NoPen);
        glow->fillPath(body, withAlpha(c.light, 150));
        QRadialGradient core(die, 2.6);
        core.setColorAt(0, withAlpha(mix(c.light, kWhite, 0.7), 255));
        core.setColorAt(0.4, withAlpha(c.light, 220));
        core.setColorAt(1, withAlpha(c.light, 0));
        glow->setBrush(core);
        glow->drawEllipse(die, 2.6, 2.6);
        glow->setBrush(Qt::NoBrush);
    }
}

// The air around a bright LED in a dark room: a wide, faint halo centred on the die, in the
// LED's millimetre coordinates, for a light layer.
void drawHalo(QPainter& glow, QColor light, double radius, int alpha)
{
    const QPointF centre(0.4, 3.0);
    QRadialGradient halo(centre, radius);
    halo.setColorAt(0, withAlpha(light, alpha));
    halo.setColorAt(1, withAlpha(light, 0));
    glow.setBrush(halo);
    glow.drawEllipse(centre, radius, radius);
    glow.setBrush(Qt::NoBrush);
}

// One dot of a dot-matrix display. Unlit dots stay faintly visible, as on a real panel.
void drawDot(QPainter& p, QPainter& glow, QPointF at, double radius, QColor light, bool lit)
{
    if (!lit) {
        QRadialGradient g(at - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
        g.setColorAt(0, scaled(light, 0.16));
        g.setColorAt(1, scaled(light, 0.07));
        p.setBrush(g);
        p.drawEllipse(at, radius, radius);
        return;
    }
    QRadialGradient g(at, radius);
    g.setColorAt(0, kWhite);
    g.setColorAt(0.3, mix(light, kWhite, 0.65));
    g.setColorAt(0.75, light);
    g.setColorAt(1, scaled(light, 0.7));
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
    glow.setBrush(withAlpha(light, 255));
    glow.drawEllipse(at, radius, radius);
}

// Text in 5x7 dot glyphs, one blank column between letters; `origin` is the top-left dot centre.
void drawDotText(QPainter& p, QPainter& glow, std::string_view text, QPointF origin, double pitch,
                 double radius, QColor light)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* const* glyph = art::dotGlyph(text[i]);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (glyph[row][col] != '#')
                    continue;
                const QPointF at =
                    origin + QPointF((static_cast<double>(i) * 6 + col) * pitch, row * pitch);
                drawDot(p, glow, at, radius, light, true);
            }
        }
    }
}

// Dark dots of the whole panel, drawn first so lit letters cover their own places.
void drawDotPanel(QPainter& p, QPainter& glow, QPointF origin, double pitch, double radius,
                  QColor light, QSizeF area)
{
    const int firstCol = -static_cast<int>(std::ceil(origin.x() / pitch));
    const int firstRow = -static_cast<int>(std::ceil(origin.y() / pitch));
    for (int row = firstRow; origin.y() + row * pitch < area.height() + radius; ++row) {
        for (int col = firstCol; origin.x() + col * pitch < area.width() + radius; ++col)
            drawDot(p, glow, origin + QPointF(col * pitch, row * pitch), radius, light, false);
    }
}

// A length of LED strip along the x axis, `height` wide, with 5050 packages every `pitch`.
void drawStrip(QPainter& p, QPainter& glow, double left, double right, double y, double height,
               double pitch, double phase, QColor light)
{
    // White flexible board in a dark room: lit only by its own LEDs, so grey and tinted.
    const double top = y - height / 2;
    QLinearGradient board(0, top, 0, top + height);
    board.setColorAt(0, mix(QColor(150, 150, 146), light, 0.3));
    board.setColorAt(0.45, mix(QColor(120, 120, 116), light, 0.3));
    board.setColorAt(1, mix(QColor(55, 55, 52), light, 0.3));
    p.setBrush(board);
    p.drawRect(QRectF(left, top, right - left, height));
    // Copper edges and the little current-limiting resistors between packages.
    p.setBrush(QColor(120, 86, 46));
    p.drawRect(QRectF(left, top + height * 0.07, right - left, height * 0.07));
    p.drawRect(QRectF(left, top + height * 0.86, right - left, height * 0.07));
    const double package = height * 0.6;
    for (double x = left + phase; x < right + pitch; x += pitch) {
        p.setBrush(QColor(22, 22, 24));
        p.drawRect(QRectF(x + pitch * 0.5 - package * 0.22, y - package * 0.14, package * 0.44,
                          package * 0.28));
        const QRectF body(x - package / 2, y - package / 2, package, package);
        p.setBrush(mix(QColor(200, 198, 190), light, 0.35));
        p.drawRoundedRect(body, package * 0.08, package * 0.08);
        const double lens = package * 0.4;
        QRadialGradient g(QPointF(x, y), lens);
        g.setColorAt(0, kWhite);
        g.setColorAt(0.45, mix(light, kWhite, 0.55));
        g.setColorAt(1, light);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), lens, lens);
        glow.setBrush(withAlpha(light, 255));
        glow.drawEllipse(QPointF(x, y), lens * 1.1, lens * 1.1);
        QRadialGradient haze(QPointF(x, y), pitch * 0.7);
        haze.setColorAt(0, withAlpha(light, 110));
        haze.setColorAt(1, withAlpha(light, 0));
        glow.setBrush(haze);
        glow.drawEllipse(QPointF(x, y), pitch * 0.7, pitch * 0.7);
    }
    glow.setBrush(withAlpha(light, 22));
    glow.drawRect(QRectF(left, top, right - left, height));
}

void fillBackground(QPainter& p, QSizeF size, QPointF centre, QColor inner, QColor outer)
{
    QRadialGradient g(centre, std::hypot(size.width(), size.height()) * 0.6);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}

const QColor kBlue(40, 115, 255);

} // namespace

QImage blueLed()
{
    return glowingScene(100, 75, Qt::black, 5.5, 1.4, [&](QPainter& p, QPainter& glow) {
        fillBackground(p, {100, 75}, {50, 24}, QColor(14, 22, 48), QColor(2, 3, 8));
        // Faint reflection of the glow on the surface the LED stands on.
        p.save();
        p.translate(50, 68);
        p.scale(1, 0.2);
        QRadialGradient pool(QPointF(0, 0), 46);
        pool.setColorAt(0, withAlpha(kBlue, 90));
        pool.setColorAt(1, withAlpha(kBlue, 0));
        p.setBrush(pool);
        p.drawEllipse(QPointF(0, 0), 46, 46);
        p.restore();
        for (QPainter* q : {&p, &glow})
            place(*q, {50, 7}, 0, 4.8);
        drawHalo(glow, kBlue, 9, 110);
        drawSideLed(p, &glow, {QColor(60, 110, 230), kBlue}, true, 10, 9);
    });
}

QImage ledClusters()
{
    return glowingScene(80, 80, Qt::black, 3.5, 1.3, [&](QPainter& p, QPainter& glow) {
        fillBackground(p, {80, 80}, {40, 40}, QColor(14, 16, 24), QColor(2, 2, 4));
        struct Cluster {
            QPointF centre;
            LedColours colours;
        };
        const Cluster clusters[] = {
            {{23, 9}, {QColor(220, 50, 30), QColor(255, 60, 25)}},
            {{57, 37}, {QColor(50, 110, 230), QColor(40, 140, 255)}},
        };
        // Each cluster is a bunch of LEDs standing close together: a back row of three, slightly
        // fanned out, and a front row of two lower down that hides the back row's legs.
        struct Spot {
            QPointF offset;
            double degrees;
        };
        const Spot bunch[] = {
            {{-8.5, 0}, -12}, {{0, -2}, 0}, {{8.5, 0}, 12}, {{-4.3, 8}, -5}, {{4.3, 8}, 6},
        };
        for (const Cluster& cluster : clusters) {
            for (const Spot& spot : bunch) {
                p.save();
                glow.save();
                for (QPainter* q : {&p, &glow})
                    place(*q, cluster.centre + spot.offset * 1.2, spot.degrees, 1.9);
                drawSideLed(p, &glow, cluster.colours, true, 18, 16);
                p.restore();
                glow.restore();
            }
        }
    });
}

QImage ledWord()
{
    return glowingScene(100, 75, Qt::black, 2.6, 1.0, [&](QPainter& p, QPainter& glow) {
        fillBackground(p, {100, 75}, {50, 37}, QColor(8, 12, 28), QColor(1, 2, 5));
        const double pitch = 5.2;
        const QPointF origin((100 - 16 * pitch) / 2, (75 - 6 * pitch) / 2);
        drawDotPanel(p, glow, origin, pitch, 1.9, kBlue, {100, 75});
        drawDotText(p, glow, "LED", origin, pitch, 2.1, kBlue);
    });
}

QImage ledWordStrips()
{
    return glowingScene(100, 75, Qt::black, 2.6, 1.1, [&](QPainter& p, QPainter& glow) {
        fillBackground(p, {100, 75}, {50, 30}, QColor(10, 14, 30), QColor(1, 2, 5));
        const double pitch = 3.7;
        drawDotText(p, glow, "LED", QPointF((100 - 16 * pitch) / 2, 5), pitch, 1.55, kBlue);
        const QColor strips[] = {QColor(255, 40, 30), QColor(255, 190, 20), QColor(40, 230, 70)};
        for (int i = 0; i < 3; ++i)
            drawStrip(p, glow, -2, 102, 43 + i * 11.5, 7.5, 11, 5 + i * 3, strips[i]);
    });
}

QImage rgbStrips()
{
    return glowingScene(100, 75, Qt::black, 3.5, 1.25, [&](QPainter& p, QPainter& glow) {
        fillBackground(p, {100, 75}, {50, 37}, QColor(12, 12, 20), QColor(1, 1, 3));
        const QColor strips[] = {QColor(255, 30, 25), QColor(30, 235, 60), QColor(35, 90, 255)};
        for (QPainter* q : {&p, &glow}) {
            q->translate(50, 37.5);
            q->rotate(-9);
        }
        for (int i = 0; i < 3; ++i)
            drawStrip(p, glow, -70, 70, -21 + i * 21, 10, 15, 3 + i * 5, strips[i]);
    });
}

namespace {

// A carbon-film resistor along the x axis in millimetres, centred on the origin.
void drawResistor(QPainter& p, const QColor (&bands)[4], double leadLength)
{
    QLinearGradient lead(0, -0.3, 0, 0.3);
    lead.setColorAt(0, QColor(96, 101, 108));
    lead.setColorAt(0.4, QColor(236, 239, 243));
    lead.setColorAt(1, QColor(84, 88, 95));
    p.fillRect(QRectF(-3.2 - leadLength, -0.3, 6.4 + 2 * leadLength, 0.6), lead);
    QPainterPath body;
    body.addRoundedRect(QRectF(-3.3, -1.25, 2.0, 2.5), 0.9, 0.9);
    body.addRoundedRect(QRectF(1.3, -1.25, 2.0, 2.5), 0.9, 0.9);
    body.addRect(QRectF(-2.0, -1.02, 4.0, 2.04));
    body = body.simplified();
    p.fillPath(body, QColor(214, 190, 146));
    p.save();
    p.setClipPath(body);
    const double bandX[4] = {-2.35, -1.2, 0.0, 2.0};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(bandX[i] - 0.33, -1.4, 0.66, 2.8), bands[i]);
    // Cylinder shading over body and bands alike.
    QLinearGradient shade(0, -1.25, 0, 1.25);
    shade.setColorAt(0, QColor(0, 0, 0, 70));
    shade.setColorAt(0.3, QColor(255, 255, 255, 120));
    shade.setColorAt(0.45, QColor(255, 255, 255, 30));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(-3.4, -1.4, 6.8, 2.8), shade);
    p.restore();
}

} // namespace

QImage assortedLeds()
{
    Scene scene(100, 75, 4, QColor(236, 234, 230));
    const QColor brown(120, 60, 20), black(25, 25, 25), red(200, 30, 25), orange(235, 120, 20),
        gold(200, 160, 60);
    const QColor bands1k[4] = {brown, black, red, gold};
    const QColor bands330[4] = {orange, orange, brown, gold};
    // Unlit LEDs by epoxy colour, then resistors by colour code; placed in output pixels.
    struct Led {
        QPointF at;
        double degrees;
        QColor epoxy;
    };
    const Led leds[] = {
        {{17, 9}, -28, QColor(225, 30, 30)},    {{43, 4}, 12, QColor(40, 190, 60)},
        {{92, 12}, 62, QColor(245, 200, 20)},   {{8, 52}, -95, QColor(40, 90, 230)},
        {{66, 40}, 148, QColor(235, 240, 245)},
    };
    struct Resistor {
        QPointF at;
        double degrees;
        const QColor (&bands)[4];
    };
    const Resistor resistors[] = {
        {{46, 60}, -22, bands1k},
        {{80, 64}, 8, bands330},
    };
    const double pxPerMm = 2.4;
    auto drawAll = [&](QPainter& p) {
        for (const Led& led : leds) {
            p.save();
            place(p, led.at, led.degrees, pxPerMm);
            drawSideLed(p, nullptr, {led.epoxy, QColor()}, false, 13, 11);
            p.restore();
        }
        for (const Resistor& resistor : resistors) {
            p.save();
            place(p, resistor.at, resistor.degrees, pxPerMm);
            drawResistor(p, resistor.bands, 6);
            p.restore();
        }
    };
    {
        QPainter p(&scene.image());
        scene.prepare(p);
        QRadialGradient g(QPointF(45, 30), 80);
        g.setColorAt(0, QColor(246, 245, 242));
        g.setColorAt(1, QColor(200, 197, 190));
        p.fillRect(QRectF(0, 0, 100, 75), g);
    }
    // Soft contact shadows: the parts' silhouettes, darkened, blurred and offset.
    QImage shadow = art::canvas(scene.image().width(), scene.image().height(), Qt::transparent);
    {
        QPainter s(&shadow);
        scene.prepare(s);
        s.translate(0.9, 1.3);
        drawAll(s);
        s.resetTransform();
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(40, 35, 30, 110));
    }
    art::blur(shadow, 5);
    {
        QPainter p(&scene.image());
        p.drawImage(0, 0, shadow);
        scene.prepare(p);
        drawAll(p);
    }
    return scene.finish(1, 0);
}

QImage splash()
{
    const int w = 490, h = 366;
    Scene scene(w, h, 2, Qt::black);
    {
        QPainter p(&scene.image());
        scene.prepare(p);
        fillBackground(p, {double(w), double(h)}, {w * 0.5, h * 0.45}, QColor(18, 28, 58),
                       QColor(2, 3, 8));
    }
    // Out-of-focus LEDs far behind the logo.
    {
        QImage bokeh = art::canvas(scene.image().width(), scene.image().height(), Qt::transparent);
        QPainter b(&bokeh);
        scene.prepare(b);
        art::Random random(20240611u);
        const QColor tints[] = {QColor(40, 120, 255), QColor(255, 70, 40), QColor(40, 220, 120),
                                QColor(255, 180, 40), QColor(120, 80, 255)};
        for (int i = 0; i < 46; ++i) {
            const QPointF at(random.uniform(0, w), random.uniform(0, h));
            const double r = random.uniform(5, 22);
            const QColor tint = tints[static_cast<int>(random.uniform(0, 5))];
            const int alpha = static_cast<int>(random.uniform(18, 55));
            QRadialGradient g(at, r);
            g.setColorAt(0, withAlpha(tint, alpha / 2));
            g.setColorAt(0.85, withAlpha(tint, alpha));
            g.setColorAt(1, withAlpha(tint, 0));
            b.setBrush(g);
            b.drawEllipse(at, r, r);
        }
        b.end();
        art::blur(bokeh, 3);
        art::addLight(scene.image(), bokeh, 1.0);
    }
    QPainter p(&scene.image());
    QPainter glow(&scene.light());
    scene.prepare(p);
    scene.prepare(glow);
    // Darken the middle again so the logo stands out from the bokeh.
    QRadialGradient calm(QPointF(w * 0.5, h * 0.47), 210);
    calm.setColorAt(0, QColor(4, 6, 14, 210));
    calm.setColorAt(1, QColor(4, 6, 14, 0));
    p.setBrush(calm);
    p.drawEllipse(QPointF(w * 0.5, h * 0.47), 260, 170);

    const QFont wordFont = art::font(art::Face::SansBold, 74);
    const QString word = QStringLiteral("Brivana");
    const QRectF wordBox = art::textPath(word, wordFont, {0, 0}).boundingRect();
    const double ledScale = 9.0; // px per mm: the LED body stands as tall as the capitals
    const double ledWidth = 5.8 * ledScale;
    const double gap = 20;
    const double groupWidth = ledWidth + gap + wordBox.width();
    const double left = (w - groupWidth) / 2;
    const double baseline = 196;

    p.save();
    glow.save();
    for (QPainter* q : {&p, &glow})
        place(*q, {left + ledWidth / 2, baseline - 8.6 * ledScale + 2}, 0, ledScale);
    drawHalo(glow, kBlue, 8, 90);
    drawSideLed(p, &glow, {QColor(60, 110, 230), kBlue}, true, 5.2, 4.6);
    p.restore();
    glow.restore();

    const QPainterPath text =
        art::textPath(word, wordFont, {left + ledWidth + gap - wordBox.left(), baseline});
    glow.fillPath(text, withAlpha(kBlue, 70));
    QLinearGradient face(0, baseline - 62, 0, baseline);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(178, 198, 235));
    p.fillPath(text, face);

    // A lit rule and the tag line under the name.
    const double ruleY = baseline + 26;
    QLinearGradient rule(left, 0, left + groupWidth, 0);
    rule.setColorAt(0, withAlpha(kBlue, 0));
    rule.setColorAt(0.5, withAlpha(mix(kBlue, kWhite, 0.4), 255));
    rule.setColorAt(1, withAlpha(kBlue, 0));
    p.fillRect(QRectF(left, ruleY, groupWidth, 2), rule);
    glow.fillRect(QRectF(left, ruleY - 0.5, groupWidth, 3), rule);
    const QFont tagFont = art::font(art::Face::Sans, 21);
    const QString tag = QStringLiteral("Calculadoras para LEDs");
    const QPainterPath tagPath = art::textPath(tag, tagFont, {0, 0});
    p.fillPath(
        art::textPath(
            tag, tagFont,
            {(w - tagPath.boundingRect().width()) / 2 - tagPath.boundingRect().left(), ruleY + 36}),
        QColor(160, 182, 222));
    p.end();
    glow.end();
    return scene.finish(7, 1.0);
}

QImage logoBanner()
{
    const int w = 300, h = 86;
    return glowingScene(w, h, Qt::black, 2.8, 1.0, [&](QPainter& p, QPainter& glow) {
        const QColor light(255, 62, 24);
        const std::string_view word = "Brivana";
        const double pitch = 6.7;
        const double columns = static_cast<double>(word.size()) * 6 - 1;
        const QPointF origin((w - (columns - 1) * pitch) / 2, (h - 6 * pitch) / 2);
        drawDotPanel(p, glow, origin, pitch, 2.4, light, {double(w), double(h)});
        drawDotText(p, glow, word, origin, pitch, 2.7, light);
    });
}

} // namespace drawings
