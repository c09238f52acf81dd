/*
 * Qt image helpers: blank canvases and downscales stamped with one fixed resolution, an in-place
 * integer box blur that bloom applies to copies of a light image at three radii and adds back
 * through addLight's additive compositing, fonts registered from fixed files and checked after
 * matching, colour arithmetic, and letter tables for dot-matrix text. font keeps a process-wide
 * cache of registered families.
 */
#include "art.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

// One box blur pass over `count` samples spaced `step` apart, edges clamped. Integer sums with
// rounding keep the result exact and repeatable.
void boxPass(uchar* data, int count, qsizetype step, int radius, std::vector<int>& scratch)
{
    // Each of the four pixel bytes is filtered on its own, and `step` is the byte distance between
    // samples: 4 along a row, or one scanline when walking down a column. Clamped indices repeat
    // the edge sample.
    const int window = 2 * radius + 1;
    for (int ch = 0; ch < 4; ++ch) {
        auto at = [&](int i) {
            return static_cast<int>(data[std::clamp(i, 0, count - 1) * step + ch]);
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += at(i);
        for (int i = 0; i < count; ++i) {
            // Rounded mean: radius 1 over samples 10, 20, 30 gives sample 0 the sum 10 + 10 + 20 =
            // 40, and (40 + 1) / 3 = 13. Results wait in scratch so that the sliding window never
            // reads values it has already blurred.
            scratch[static_cast<std::size_t>(i)] = (sum + window / 2) / window;
            sum += at(i + radius + 1) - at(i - radius);
        }
        for (int i = 0; i < count; ++i)
            data[i * step + ch] = static_cast<uchar>(scratch[static_cast<std::size_t>(i)]);
    }
}

struct FaceFile {
    const char* path;
    bool bold;
};

FaceFile fileOf(Face face)
{
    switch (face) {
    case Face::Sans:
        return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", false};
    case Face::SansBold:
        return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", true};
    }
    throw std::invalid_argument("unknown face");
}

} // namespace

QImage canvas(int width, int height, QColor fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(fill);
    return image;
}

QImage shrink(const QImage& big, int width, int height)
{
    QImage small = big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDotsPerMeterX(kDotsPerMeter);
    small.setDotsPerMeterY(kDotsPerMeter);
    return small;
}

void blur(QImage& image, int radius)
{
    if (radius <= 0)
        return;
    // boxPass assumes four bytes per pixel.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three passes of width w approximate a Gaussian of variance 3 (w^2 - 1) / 12.
    const int box = std::max(1, static_cast<int>(std::lround(radius * 0.85)));
    // Shared by the row and column passes, so it is sized for the longer side.
    std::vector<int> scratch(static_cast<std::size_t>(std::max(image.width(), image.height())));
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Example: radius 10 gives half-width lround(8.5) = 9 and window 19, so the variance is 3 ×
    // 360 / 12 = 90, a standard deviation near 9.5.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < image.height(); ++y)
            boxPass(bits + y * stride, image.width(), 4, box, scratch);
        for (int x = 0; x < image.width(); ++x)
            boxPass(bits + x * 4, image.height(), stride, box, scratch);
    }
}

void addLight(QImage& image, const QImage& light, double gain)
{
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // Opacity only scales down; gains above one are applied as repeated additions.
    double left = gain;
    // Gain 2.5 draws at opacity 1, then 1, then 0.5. The threshold stops a floating-point
    // remainder from adding a near-invisible extra draw.
    while (left > 1e-6) {
        p.setOpacity(std::min(1.0, left));
        p.drawImage(0, 0, light);
        left -= 1.0;
    }
}

void bloom(QImage& image, const QImage& light, int radius, double gain)
{
    // A tight halo plus a wide one: a lit LED has a bright rim of glow and a soft far falloff.
    const int radii[] = {std::max(1, radius / 4), radius, radius * 3};
    // For radius 8 the halos blur at 2, 8 and 24 pixels, and each starts from a fresh copy of
    // `light`.
    const double weights[] = {0.7, 0.6, 0.45};
    for (int i = 0; i < 3; ++i) {
        QImage spread = light;
        blur(spread, radii[i]);
        addLight(image, spread, gain * weights[i]);
    }
}

QFont font(Face face, double pixelSize, QFont::HintingPreference hinting)
{
    // Cached per face, so each file is registered once per process.
    static std::map<Face, QString> families;
    const FaceFile file = fileOf(face);
    auto known = families.find(face);
    // First use registers the file; a negative id or no family name throws before anything is
    // cached.
    if (known == families.end()) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file.path));
        const QStringList names = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || names.isEmpty())
            throw std::runtime_error(std::string("cannot load font ") + file.path);
        known = families.emplace(face, names.front()).first;
    }
    QFont f(known->second);
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(file.bold);
    f.setHintingPreference(hinting);
    // No font merging stops glyphs from being borrowed from other fonts, and greyscale
    // antialiasing keeps edges independent of the display.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias |
                                            QFont::NoSubpixelAntialias));
    // QFontInfo reports the font actually matched, so a substitute family or weight throws instead
    // of drawing.
    const QFontInfo info(f);
    if (info.family() != known->second || info.bold() != file.bold)
        throw std::runtime_error(std::string("font resolved to another face than ") + file.path);
    return f;
}

QPainterPath textPath(const QString& text, const QFont& font, QPointF origin)
{
    QPainterPath path;
    path.addText(origin, font, text);
    return path;
}

QColor scaled(QColor c, double factor)
{
    // Alpha is kept: (200, 100, 50) at factor 1.5 gives (255, 150, 75).
    auto ch = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

QColor mix(QColor a, QColor b, double t)
{
    // Alpha is mixed too, and halves round away from zero, so 0 and 255 at t = 0.5 give 128.
    auto ch = [&](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()),
                  ch(a.alpha(), b.alpha()));
}

const char* const* dotGlyph(char letter)
{
    static const char* const kB[7] = {"####.", "#...#", "#...#", "####.",
                                      "#...#", "#...#", "####."};
    static const char* const kr[7] = {".....", ".....", "#.##.", "##..#",
                                      "#....", "#....", "#...."};
    static const char* const ki[7] = {"..#..", ".....", ".##..", "..#..",
                                      "..#..", "..#..", ".###."};
    static const char* const kv[7] = {".....", ".....", "#...#", "#...#",
                                      "#...#", ".#.#.", "..#.."};
    static const char* const ka[7] = {".....", ".....", ".###.", "....#",
                                      ".####", "#...#", ".####"};
    static const char* const kn[7] = {".....", ".....", "#.##.", "##..#",
                                      "#...#", "#...#", "#...#"};
    static const char* const kL[7] = {"#....", "#....", "#....", "#....",
                                      "#....", "#....", "#####"};
    static const char* const kE[7] = {"#####", "#....", "#....", "####.",
                                      "#....", "#....", "#####"};
    static const char* const kD[7] = {"###..", "#..#.", "#...#", "#...#",
                                      "#...#", "#..#.", "###.."};
    // Only these nine letters have tables, and case matters; anything else throws.
    switch (letter) {
    case 'B':
        return kB;
    case 'r':
        return kr;
    case 'i':
        return ki;
    case 'v':
        return kv;
    case 'a':
        return ka;
    case 'n':
        return kn;
    case 'L':
        return kL;
    case 'E':
        return kE;
    case 'D':
        return kD;
    default:
        throw std::invalid_argument("no dot glyph for this letter");
    }
}

} // namespace art
