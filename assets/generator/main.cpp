// asset_generator <output-folder>
//     Draws every picture listed in pictures.h into the folder.
// asset_generator --contact-sheet <file.png> <input-folder>
//     One PNG showing every picture of the folder at its real size, named underneath.
#include "art.h"
#include "assets/pictures.h"
#include "codecs.h"
#include "drawings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

using Drawing = std::function<QImage()>;

// Ties a path from pictures::kAll to the function that draws it; generate finds the recipe by
// comparing the path text, so both must be spelled identically.
struct Recipe {
    const char* path;
    Drawing draw;
    // Used only for pictures that end up as JPEG; writeWithQt sets a quality only when it is
    // positive, so 0 keeps the writer's default.
    int jpegQuality; // unused for other formats
};

// Photographs tolerate JPEG loss; line drawings get more quality to keep edges free of ringing.
const std::vector<Recipe>& recipes()
{
    using namespace pictures;
    // Built once on first call; generate keeps a pointer into this vector, which stays valid for
    // the rest of the run.
    static const std::vector<Recipe> all = {
        {kSplash, drawings::splash, 90},
        {kLogoBanner, drawings::logoBanner, 92},
        {kBlueLed, drawings::blueLed, 92},
        {kLedClusters, drawings::ledClusters, 92},
        {kAssortedLeds, drawings::assortedLeds, 92},
        {kLedWordStrips, drawings::ledWordStrips, 92},
        {kLedWord, drawings::ledWord, 92},
        {kRgbStrips, drawings::rgbStrips, 92},
        {kDiagramOneLed, drawings::diagramOneLed, 96},
        {kDiagramSeries, drawings::diagramSeries, 96},
        {kDiagramParallel, drawings::diagramParallel, 96},
        {kMail, drawings::mail, 0},
    };
    return all;
}

// Keeps only the last path component, so every picture lands directly in the output folder and two
// entries sharing a file name would write to the same target.
QString fileNameOf(const char* resourcePath)
{
    return QFileInfo(QString::fromUtf8(resourcePath)).fileName();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate makes a shorter file fully replace an older, longer one; failing to open and a
    // short write are both reported as the same error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeWithQt(const QString& path, const QImage& image, const char* format, int quality)
{
    // The format is given by name, so the file's extension plays no part in what is written.
    QImageWriter writer(path, format);
    if (quality > 0)
        writer.setQuality(quality);
    // Plain, non-progressive output with no extra optimisation pass.
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
}

// What draws an icon at a given size.
using IconDrawing = QImage (*)(int size);

IconDrawing iconDrawing(const pictures::Picture& picture)
{
    // An Icon::None entry, or any value not listed, falls through to the throw, so a png or ico
    // entry without an icon kind stops the run.
    switch (picture.icon) {
    case pictures::Icon::Calculators:
        return drawings::icon;
    case pictures::Icon::Matriq:
        return drawings::matriqIcon;
    case pictures::Icon::None:
        break;
    }
    throw std::logic_error(std::string("no icon drawn as ") + picture.path);
}

void requireSize(const QImage& image, const pictures::Picture& picture)
{
    // A mismatch is a logic_error, like a missing recipe, as opposed to the runtime_error of a
    // failed write.
    if (image.width() != picture.width || image.height() != picture.height)
        throw std::logic_error(std::string("drawn at the wrong size: ") + picture.path);
}

void generate(const QString& folder)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    const QDir out(folder);
    for (const pictures::Picture& picture : pictures::kAll) {
        const QString target = out.filePath(fileNameOf(picture.path));
        const std::string_view format = picture.format;
        // png and ico entries are icons drawn directly at each size; every other format goes
        // through the recipe table.
        if (format == "png") {
            // Icon sizes: drawn per size rather than scaled, so small ones stay crisp.
            const QImage image =
                iconDrawing(picture)(picture.width).convertToFormat(QImage::Format_ARGB32);
            requireSize(image, picture);
            writeWithQt(target, image, "png", 0);
        } else if (format == "ico") {
            std::vector<QImage> images;
            // The 32-pixel image comes first, and only front() is checked against the entry's
            // size, so an ico entry must be listed as 32x32.
            for (const int size : {32, 16})
                images.push_back(codecs::toIndexed8(iconDrawing(picture)(size)));
            requireSize(images.front(), picture);
            writeBytes(target, codecs::encodeIco(images));
        } else {
            const Recipe* recipe = nullptr;
            // Linear search with no early exit: if two recipes shared a path, the last one would
            // be used.
            for (const Recipe& r : recipes()) {
                if (std::string_view(r.path) == picture.path)
                    recipe = &r;
            }
            if (!recipe)
                throw std::logic_error(std::string("nothing draws ") + picture.path);
            const QImage image = recipe->draw();
            requireSize(image, picture);
            // encodeGif needs an indexed image, so the drawing is reduced to 256 colours first;
            // any format other than png, ico and gif is written as JPEG.
            if (format == "gif")
                writeBytes(target, codecs::encodeGif(codecs::toIndexed8(image)));
            else
                writeWithQt(target, image, "jpeg", recipe->jpegQuality);
        }
        // Each path is printed only after its file was written, in kAll order.
        std::printf("%s\n", qPrintable(target));
    }
}

void contactSheet(const QString& sheetPath, const QString& folder)
{
    struct Tile {
        QImage image;
        QString label;
    };
    std::vector<Tile> tiles;
    const QDir in(folder);
    for (const QString& name : in.entryList(QDir::Files, QDir::Name)) {
        QImageReader reader(in.filePath(name));
        // A count below one is treated as a single image, so every readable file gets at least one
        // tile.
        const int count = std::max(1, reader.imageCount());
        for (int i = 0; i < count; ++i) {
            // Frames after the first need an explicit jump; if it fails, the file's remaining
            // frames are skipped.
            if (i > 0 && !reader.jumpToNextImage())
                break;
            const QImage image = reader.read();
            // Files Qt cannot read are skipped without a message.
            if (image.isNull())
                continue;
            QString label = name;
            // Only multi-image files such as an .ico get the size appended, e.g. "name.ico 16x16",
            // so their frames can be told apart.
            if (count > 1)
                label += QStringLiteral(" %1x%2").arg(image.width()).arg(image.height());
            tiles.push_back({image, label});
        }
    }
    const QFont font = art::font(art::Face::Sans, 12, QFont::PreferFullHinting);
    const QFontMetrics metrics(font);
    const int margin = 16, maxWidth = 1100;
    // Shelf packing: tiles left to right, a new row when the width runs out.
    struct Placed {
        const Tile* tile;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = margin, y = margin, rowHeight = 0, sheetWidth = 0;
    for (const Tile& tile : tiles) {
        const int w = std::max(tile.image.width(), metrics.horizontalAdvance(tile.label));
        const int h = tile.image.height() + metrics.height() + 4;
        // The x > margin test keeps a tile wider than maxWidth on a row of its own instead of
        // wrapping before it. With widths 490, 490 and 300: x goes 16, 522 (522 + 490 = 1012
        // fits), 1028; then 1028 + 300 > 1100 starts a new row.
        if (x > margin && x + w > maxWidth) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        placed.push_back({&tile, QPoint(x, y)});
        x += w + margin;
        rowHeight = std::max(rowHeight, h);
        // x already includes the trailing margin, so the widest row also gets a right margin.
        sheetWidth = std::max(sheetWidth, x);
    }
    QImage sheet = art::canvas(sheetWidth, y + rowHeight + margin, QColor(128, 128, 128));
    QPainter p(&sheet);
    p.setFont(font);
    for (const Placed& item : placed) {
        p.drawImage(item.at, item.tile->image);
        p.setPen(Qt::black);
        // The label baseline sits ascent + 2 below the image, inside the 4 pixels of extra height
        // reserved for each tile.
        p.drawText(
            QPoint(item.at.x(), item.at.y() + item.tile->image.height() + metrics.ascent() + 2),
            item.tile->label);
    }
    p.end();
    writeWithQt(sheetPath, sheet, "png", 0);
}

int usage()
{
    std::fprintf(stderr, "usage: asset_generator <output-folder>\n"
                         "       asset_generator --contact-sheet <file.png> <input-folder>\n");
    // Exit code 2 for bad arguments, 1 for a failed run.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Draws without a display, and without the desktop's settings leaking into the pictures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed only after the platform variable is set, since the platform is chosen here;
    // fonts and painters need this object to exist.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        // A lone argument starting with "--" is not taken as a folder, so a mistyped option ends
        // in the usage message.
        if (args.size() == 2 && !args[1].startsWith(QLatin1String("--"))) {
            generate(args[1]);
            return 0;
        }
        if (args.size() == 4 && args[1] == QLatin1String("--contact-sheet")) {
            contactSheet(args[2], args[3]);
            return 0;
        }
    } catch (const std::exception& e) {
        // Both runtime and logic errors end here with exit code 1; files already written stay on
        // disk.
        std::fprintf(stderr, "asset_generator: %s\n", e.what());
        return 1;
    }
    return usage();
}
