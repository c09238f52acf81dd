#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <random>

// Drawing helpers shared by every picture. All of them are deterministic: same code, same fonts,
// same bytes out.
namespace art {

// Fixed resolution stamped into every file so that nothing depends on the screen (96 dpi).
constexpr int kDotsPerMeter = 3780;

// A blank ARGB32_Premultiplied image filled with `fill`.
QImage canvas(int width, int height, QColor fill);

// Box-filters a supersampled drawing down to `width` x `height`.
QImage shrink(const QImage& big, int width, int height);

// Three box blurs in a row, close to a Gaussian of standard deviation about `radius`.
void blur(QImage& image, int radius);

// Adds `light` (premultiplied, same size) onto `image`, scaled by `gain`, saturating at white.
void addLight(QImage& image, const QImage& light, double gain);

// Light spread around bright shapes: `light` blurred at a few radii (in pixels of `light`)
// and added onto `image`, so glows follow the shapes that emit them.
void bloom(QImage& image, const QImage& light, int radius, double gain);

enum class Face { Sans, SansBold };

// The font registered from its own file (never a system fallback); throws if the file is missing
// or a different face would be used. Sizes are in pixels. Full hinting keeps small text crisp;
// large or glowing text reads better unhinted.
QFont font(Face face, double pixelSize, QFont::HintingPreference hinting = QFont::PreferNoHinting);

// Text outline with its baseline starting at `origin`, for text that is filled or glowed.
QPainterPath textPath(const QString& text, const QFont& font, QPointF origin);

// Scales a colour's channels; `factor` > 1 brightens and saturates at 255.
QColor scaled(QColor c, double factor);

// Linear mix: t = 0 gives a, t = 1 gives b.
QColor mix(QColor a, QColor b, double t);

// Deterministic random numbers: the raw mt19937 sequence is standardised, library
// distributions are not, so values are mapped here.
class Random {
public:
    explicit Random(std::uint32_t seed)
        : engine_(seed)
    {
    }
    double uniform(double lo, double hi)
    {
        return lo + (hi - lo) * (static_cast<double>(engine_()) / 4294967296.0);
    }

private:
    std::mt19937 engine_;
};

// The classic 5x7 dot-matrix glyphs for the letters the pictures spell. Each row is five
// characters, '#' for a lit dot.
const char* const* dotGlyph(char letter);

} // namespace art
