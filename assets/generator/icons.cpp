// The calculators' icon (a burst of light rays), matriq's (lit LEDs wired in strings) and the
// small mail button picture.
#include "art.h"
#include "drawings.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace drawings {

namespace {

// How many times larger an icon of `size` pixels is drawn before it is shrunk: small sizes
// get more, their strokes being only a pixel or two wide.
int supersampling(int size)
{
    return size <= 32 ? 8 : (size <= 64 ? 4 : 2);
}

// The black canvas an icon is drawn on, supersampled; a painter on it draws in the icon's
// own pixels, antialiased, with no outline.
QImage iconCanvas(int size)
{
    const int factor = supersampling(size);
    return art::canvas(size * factor, size * factor, Qt::black);
}

void prepare(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(supersampling(size), supersampling(size));
    painter.setPen(Qt::NoPen);
}

} // namespace

QImage icon(int size)
{
    const double s = size;
    QImage big = iconCanvas(size);
    QPainter p(&big);
    prepare(p, size);
    const QPointF centre(s / 2, s / 2);
    // Few, broad rays at small sizes so the burst still reads at 16x16.
    const int rays = size <= 16 ? 8 : (size <= 32 ? 12 : 20);
    art::Random random(7919u + static_cast<unsigned>(size));
    for (int i = 0; i < rays; ++i) {
        const bool major = i % 2 == 0;
        const double jitter = size >= 48 ? random.uniform(0.85, 1.12) : 1.0;
        const double length = s * (major ? 0.75 : 0.42) * jitter;
        const double angle = (-90.0 + i * 360.0 / rays) * std::numbers::pi / 180.0;
        // Broader, brighter rays when small: a ray must cover whole pixels to show at all.
        const double width = major ? (size <= 16   ? 0.36
                                      : size <= 32 ? 0.3
                                                   : 0.26)
                                   : (size <= 16   ? 0.26
                                      : size <= 32 ? 0.2
                                                   : 0.17);
        const double half = (360.0 / rays) * width * std::numbers::pi / 180.0;
        QPolygonF wedge;
        wedge << centre << centre + QPointF(std::cos(angle - half), std::sin(angle - half)) * length
              << centre + QPointF(std::cos(angle + half), std::sin(angle + half)) * length;
        QRadialGradient g(centre, length);
        const int inner = major ? 255 : 215;
        const int outer = major ? (size <= 32 ? 175 : 120) : (size <= 32 ? 95 : 60);
        g.setColorAt(0, QColor(inner, inner, inner));
        g.setColorAt(1, QColor(outer, outer, outer));
        p.setBrush(g);
        p.drawPolygon(wedge);
    }
    QRadialGradient core(centre, s * 0.24);
    core.setColorAt(0, QColor(255, 255, 255, 255));
    core.setColorAt(0.35, QColor(255, 255, 255, 200));
    core.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(core);
    p.drawEllipse(centre, s * 0.24, s * 0.24);
    p.end();
    return art::shrink(big, size, size).convertToFormat(QImage::Format_RGB32);
}

QImage matriqIcon(int size)
{
    // The burst's sibling: the same white light on black, as an array of LEDs. Each row is a
    // string of LEDs on its wire, as the program draws an arrangement. Supersampled like the
    // burst.
    const double s = size;
    QImage big = iconCanvas(size);
    QPainter p(&big);
    prepare(p, size);

    constexpr int kRows = 3;
    constexpr int kColumns = 3;
    const double cell = s / kColumns;
    // A wire of whole pixels, centred where its edges fall on pixel edges, so that it stays
    // sharp at the small sizes.
    const double wire = std::max(1.0, std::round(s / 24));
    auto sharp = [&](double at) {
        return static_cast<int>(wire) % 2 == 1 ? std::floor(at) + 0.5 : std::round(at);
    };
    for (int row = 0; row < kRows; ++row) {
        const double y = sharp(cell * (row + 0.5));
        p.setBrush(QColor(100, 100, 100));
        p.drawRect(QRectF(0, y - wire / 2, s, wire));
        for (int column = 0; column < kColumns; ++column) {
            const QPointF centre(sharp(cell * (column + 0.5)), y);
            // A lit LED: a white die in a glow that fades out before it meets the next one.
            const double glow = cell * 0.46;
            QRadialGradient halo(centre, glow);
            halo.setColorAt(0, QColor(255, 255, 255, 255));
            halo.setColorAt(0.4, QColor(255, 255, 255, 235));
            halo.setColorAt(0.6, QColor(255, 255, 255, 120));
            halo.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(halo);
            p.drawEllipse(centre, glow, glow);
        }
    }
    p.end();
    return art::shrink(big, size, size).convertToFormat(QImage::Format_RGB32);
}

QImage mail()
{
    QImage image = art::canvas(30, 34, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(70, 86, 112);
    const QPen edge(outline, 1);
    // Coordinates on pixel centres so that one-pixel outlines stay sharp.
    auto at = [](double x, double y) { return QPointF(x + 0.5, y + 0.5); };
    const double left = 1, right = 28, fold = 15, bottom = 32;
    // Inside of the back and the opened flap folded up behind it.
    p.setPen(edge);
    p.setBrush(QColor(168, 184, 208));
    p.drawRect(QRectF(at(left, fold), at(right, bottom)));
    QPolygonF flap;
    flap << at(left, fold) << at((left + right) / 2, 0) << at(right, fold);
    p.setBrush(QColor(200, 212, 230));
    p.drawPolygon(flap);
    // A letter half pulled out, with lines of writing.
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(at(6, 9), at(23, 24)));
    p.setPen(QPen(QColor(120, 130, 150), 1));
    for (int y = 12; y <= 18; y += 3)
        p.drawLine(at(9, y), at(y == 18 ? 16 : 20, y));
    // Front pocket with its folds meeting under the letter.
    QPolygonF front;
    front << at(left, fold) << at((left + right) / 2, 24) << at(right, fold) << at(right, bottom)
          << at(left, bottom);
    p.setPen(edge);
    p.setBrush(QColor(236, 241, 248));
    p.drawPolygon(front);
    p.setPen(QPen(QColor(150, 164, 188), 1));
    p.drawLine(at(left + 1, bottom - 1), at(11, 23));
    p.drawLine(at(right - 1, bottom - 1), at(18, 23));
    p.end();

    // Arrow pointer, pixel for pixel: '#' outline, '.' fill, tip at the top-left.
    static const char* const kArrow[] = {
        "#",        "##",       "#.#",       "#..#",       "#...#",      "#....#",
        "#.....#",  "#......#", "#.......#", "#........#", "#.....####", "#..#..#",
        "#.# #..#", "##  #..#", "#    #..#", "     #..#",  "      ##",
    };
    const int tipX = 14, tipY = 14;
    for (int row = 0; row < static_cast<int>(std::size(kArrow)); ++row) {
        for (int col = 0; kArrow[row][col] != '\0'; ++col) {
            const char c = kArrow[row][col];
            if (c == '#')
                image.setPixelColor(tipX + col, tipY + row, QColor(0, 0, 0));
            else if (c == '.')
                image.setPixelColor(tipX + col, tipY + row, QColor(255, 255, 255));
        }
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace drawings
