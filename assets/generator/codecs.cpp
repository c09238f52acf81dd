/*
 * Turns images into 8-bit palettes and writes GIF and ICO files byte by byte. toIndexed8 keeps
 * every colour when there are at most 256 distinct ones; otherwise it builds a palette by median
 * cut, then maps each colour to its nearest entry. encodeGif and encodeIco accept only Indexed8
 * images, checked by requireIndexed. GIF pixels go through lzwCompress and BitWriter into 255-byte
 * sub-blocks, while each ICO image is laid out by icoImage after a directory whose offsets come
 * from the finished bodies. Sorted maps and a stable sort with a colour tiebreak keep the output
 * identical across runs.
 */
#include "codecs.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace codecs {
namespace {

// A distinct colour and how many pixels have it; the counts weight both the median split and the
// palette averages.
struct ColourCount {
    QRgb rgb;
    std::int64_t count;
};

int channel(QRgb c, int which)
{
    switch (which) {
    case 0:
        return qRed(c);
    case 1:
        return qGreen(c);
    default:
        return qBlue(c);
    }
}

// Median cut: the box (a run of `colours`) with the widest spread in any channel is split at the
// pixel-weighted median of that channel, until there are 256 boxes or none can be split.
std::vector<QRgb> medianCut(std::vector<ColourCount> colours)
{
    struct Box {
        std::size_t begin, end;
    };
    std::vector<Box> boxes{{0, colours.size()}};
    auto spread = [&](const Box& box, int& widest) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (std::size_t i = box.begin; i < box.end; ++i) {
                lo = std::min(lo, channel(colours[i].rgb, ch));
                hi = std::max(hi, channel(colours[i].rgb, ch));
            }
            if (hi - lo > best) {
                best = hi - lo;
                widest = ch;
            }
        }
        return best;
    };
    while (boxes.size() < 256) {
        int chosen = -1, chosenChannel = 0, chosenSpread = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            int ch = 0;
            const int s = spread(boxes[b], ch);
            if (s > chosenSpread) {
                chosen = static_cast<int>(b);
                chosenChannel = ch;
                chosenSpread = s;
            }
        }
        if (chosen < 0)
            break;
        Box box = boxes[static_cast<std::size_t>(chosen)];
        std::stable_sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                         colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                         [&](const ColourCount& a, const ColourCount& b) {
                             const int ca = channel(a.rgb, chosenChannel);
                             const int cb = channel(b.rgb, chosenChannel);
                             // Ties in the channel fall back to the full colour value, so equal
                             // keys sort the same way every run.
                             return ca != cb ? ca < cb : a.rgb < b.rgb;
                         });
        std::int64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        std::int64_t running = 0;
        // The split lands at the first colour where the running weight reaches half the total, and
        // it always leaves at least one colour on each side. Example: counts 5, 1, 1, 1 total 8;
        // after the first, 2 × 5 ≥ 8, so the box splits into {5} and {1, 1, 1}.
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (2 * running >= total)
                break;
        }
        boxes[static_cast<std::size_t>(chosen)] = {box.begin, split};
        boxes.push_back({split, box.end});
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        std::int64_t r = 0, g = 0, b = 0, n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            r += qRed(colours[i].rgb) * colours[i].count;
            g += qGreen(colours[i].rgb) * colours[i].count;
            b += qBlue(colours[i].rgb) * colours[i].count;
            n += colours[i].count;
        }
        // Each entry is the pixel-weighted mean of its box, rounded: 10 pixels of red 100 and 30
        // of red 200 give (7000 + 20) / 40 = 175.
        palette.push_back(qRgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                               static_cast<int>((b + n / 2) / n)));
    }
    return palette;
}

// Uses squared RGB distance and ignores alpha. The strict comparison returns the lowest index
// among equally near entries, and the start value exceeds the largest possible distance, 3 × 255²
// = 195075.
int nearest(const std::vector<QRgb>& palette, QRgb c)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c);
        const int dg = qGreen(palette[i]) - qGreen(c);
        const int db = qBlue(palette[i]) - qBlue(c);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Variable-width codes packed least significant bit first, as GIF's LZW stream wants them.
class BitWriter {
public:
    // Codes are at most 12 bits and fewer than 8 bits stay pending after each call, so the 32-bit
    // buffer never holds more than 19 bits.
    void put(int code, int width)
    {
        pending_ |= static_cast<std::uint32_t>(code) << pendingBits_;
        pendingBits_ += width;
        while (pendingBits_ >= 8) {
            bytes_.append(static_cast<char>(pending_ & 0xffu));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }
    QByteArray finish()
    {
        if (pendingBits_ > 0)
            bytes_.append(static_cast<char>(pending_ & 0xffu));
        pending_ = 0;
        pendingBits_ = 0;
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

QByteArray lzwCompress(const QImage& image)
{
    constexpr int kMinCodeSize = 8;
    // With 8-bit indices, 256 is the clear code, 257 the end code, and new strings start at 258.
    constexpr int kClear = 1 << kMinCodeSize;
    constexpr int kEnd = kClear + 1;
    constexpr int kMaxCodes = 4096; // codes are at most 12 bits wide
    // child[prefix * 256 + byte] is the code for prefix followed by byte, or -1.
    std::vector<std::int16_t> child(static_cast<std::size_t>(kMaxCodes) * 256);
    int codeSize = kMinCodeSize + 1;
    int nextCode = kEnd + 1;
    auto reset = [&] {
        std::fill(child.begin(), child.end(), std::int16_t{-1});
        codeSize = kMinCodeSize + 1;
        nextCode = kEnd + 1;
    };
    reset();
    BitWriter out;
    out.put(kClear, codeSize);
    int prefix = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int k = row[x];
            if (prefix < 0) {
                prefix = k;
                continue;
            }
            const std::size_t slot =
                static_cast<std::size_t>(prefix) * 256 + static_cast<std::size_t>(k);
            if (child[slot] >= 0) {
                prefix = child[slot];
                continue;
            }
            // Emit the longest known string and record prefix+k as the next code. At 9 bits,
            // assigning 512 makes nextCode 513 > 512, so later codes are 10 bits wide.
            out.put(prefix, codeSize);
            child[slot] = static_cast<std::int16_t>(nextCode++);
            // The decoder adds its entry one code later than we do, so it widens its codes
            // once its table passes 2^codeSize entries; that is when ours passes it by one.
            if (nextCode > (1 << codeSize) && codeSize < 12)
                ++codeSize;
            // Once all 4096 codes are taken, a 12-bit clear code tells the decoder to drop its
            // table too; ours restarts at 9 bits and code 258.
            if (nextCode == kMaxCodes) {
                out.put(kClear, codeSize);
                reset();
            }
            prefix = k;
        }
    }
    // Any non-empty image leaves a pending string to flush; an empty image writes only the clear
    // and end codes.
    if (prefix >= 0) {
        out.put(prefix, codeSize);
        // Reading that last code, the decoder adds one more entry, which may widen the end code.
        if (nextCode + 1 > (1 << codeSize) && codeSize < 12)
            ++codeSize;
    }
    out.put(kEnd, codeSize);
    return out.finish();
}

// Little-endian, as both GIF and ICO store their numbers; only the low 16 bits of `value` are
// written.
void putU16(QByteArray& out, unsigned value)
{
    out.append(static_cast<char>(value & 0xffu));
    out.append(static_cast<char>((value >> 8) & 0xffu));
}

void putU32(QByteArray& out, std::uint32_t value)
{
    putU16(out, value & 0xffffu);
    putU16(out, value >> 16);
}

void requireIndexed(const QImage& image)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() > 256 || image.isNull())
        throw std::invalid_argument("expected an Indexed8 image of at most 256 colours");
}

// One ICO image: BITMAPINFOHEADER, palette, bottom-up 8-bit pixels, bottom-up 1-bit AND mask.
QByteArray icoImage(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    // Rows of both the pixels and the mask are padded to four bytes: width 20 gives a pixel stride
    // of 20 and a mask stride of (3 + 3) / 4 × 4 = 4.
    const int pixelStride = (w + 3) / 4 * 4;
    const int maskStride = ((w + 7) / 8 + 3) / 4 * 4;
    QByteArray out;
    putU32(out, 40);
    putU32(out, static_cast<std::uint32_t>(w));
    putU32(out, static_cast<std::uint32_t>(2 * h)); // pixels and mask stacked
    putU16(out, 1);                                 // planes
    putU16(out, 8);                                 // bits per pixel
    putU32(out, 0);                                 // uncompressed
    // Size of the pixel and mask data; for a 20×20 image this is (20 + 4) × 20 = 480 bytes.
    putU32(out, static_cast<std::uint32_t>((pixelStride + maskStride) * h));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0); // all 256 palette entries used
    putU32(out, 0);
    const QList<QRgb> table = image.colorTable();
    // The palette is always 256 four-byte entries in blue, green, red, reserved order, padded with
    // black past the colour table.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
    // Indices beyond the table count as opaque; alpha below 128 counts as transparent.
    auto transparent = [&](int index) {
        return index < table.size() && qAlpha(table[index]) < 128;
    };
    // Transparent pixels are written as index 0 and hidden by their mask bit. Rows go bottom to
    // top.
    for (int y = h - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        QByteArray line(pixelStride, '\0');
        for (int x = 0; x < w; ++x)
            line[x] = transparent(row[x]) ? '\0' : static_cast<char>(row[x]);
        out.append(line);
    }
    for (int y = h - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        QByteArray line(maskStride, '\0');
        // The mask's most significant bit is the leftmost pixel, so x = 9 sets 0x40 in byte 1.
        for (int x = 0; x < w; ++x) {
            if (transparent(row[x]))
                line[x / 8] = static_cast<char>(line[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(line);
    }
    return out;
}

} // namespace

QImage toIndexed8(const QImage& image)
{
    // Converting to RGB32 and forcing the top byte to 0xff drops alpha, so colours that differ
    // only in transparency share one palette entry.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, std::int64_t> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[row[x] | 0xff000000u];
    }
    std::vector<ColourCount> colours;
    // std::map iterates in colour order, so an exact palette comes out in the same order every
    // run.
    for (const auto& [c, n] : counts)
        colours.push_back({c, n});
    std::vector<QRgb> palette;
    if (colours.size() <= 256) {
        for (const ColourCount& c : colours)
            palette.push_back(c.rgb);
    } else {
        palette = medianCut(colours);
    }
    std::unordered_map<QRgb, int> index;
    // Each distinct colour is matched only once; with an exact palette every colour finds itself
    // at distance 0.
    for (const ColourCount& c : colours)
        index[c.rgb] = nearest(palette, c.rgb);
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = static_cast<uchar>(index.at(src[x] | 0xff000000u));
    }
    return out;
}

QByteArray encodeGif(const QImage& image)
{
    requireIndexed(image);
    if (image.width() > 0xffff || image.height() > 0xffff)
        throw std::invalid_argument("GIF images are at most 65535 pixels a side");
    QByteArray out("GIF89a");
    putU16(out, static_cast<unsigned>(image.width()));
    putU16(out, static_cast<unsigned>(image.height()));
    out.append(static_cast<char>(0xf7)); // global palette of 2^(7+1) entries, 8 bits a channel
    out.append('\0');                    // background colour index
    out.append('\0');                    // square pixels
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    out.append(',');
    putU16(out, 0);
    putU16(out, 0);
    putU16(out, static_cast<unsigned>(image.width()));
    putU16(out, static_cast<unsigned>(image.height()));
    out.append('\0'); // no local palette, not interlaced
    out.append(static_cast<char>(8));
    const QByteArray data = lzwCompress(image);
    // Data goes in sub-blocks of at most 255 bytes, each led by its length, so 600 bytes become
    // blocks of 255, 255 and 90.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        out.append(static_cast<char>(n));
        out.append(data.mid(at, n));
    }
    out.append('\0');
    out.append(';');
    return out;
}

QByteArray encodeIco(const std::vector<QImage>& images)
{
    QByteArray header;
    putU16(header, 0);
    putU16(header, 1); // icon, not cursor
    putU16(header, static_cast<unsigned>(images.size()));
    std::vector<QByteArray> bodies;
    for (const QImage& image : images) {
        requireIndexed(image);
        if (image.width() > 256 || image.height() > 256)
            throw std::invalid_argument("ICO images are at most 256x256");
        bodies.push_back(icoImage(image));
    }
    // Bodies follow a 6-byte header and 16 bytes of directory per image, so with two images the
    // first body starts at byte 38.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        header.append(static_cast<char>(images[i].width() & 0xff)); // 256 is written as 0
        header.append(static_cast<char>(images[i].height() & 0xff));
        header.append('\0'); // 0 means 256 palette entries
        header.append('\0');
        putU16(header, 1);
        putU16(header, 8);
        // Each entry records its body size and start, and the offset advances by that size so the
        // bodies sit back to back in order.
        putU32(header, static_cast<std::uint32_t>(bodies[i].size()));
        putU32(header, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        header.append(body);
    return header;
}

} // namespace codecs
