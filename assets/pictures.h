#pragma once

#include <array>

// The pictures embedded by the `assets` library through Qt's resource system. Window code names
// them by these constants; the generator draws exactly the entries of kAll, and the tests load
// every entry back through Qt's image readers.
namespace pictures {

// The family's icons: the calculators share one, the burst of light their windows show;
// matriq has its own. Every size of an icon is a picture of its own.
enum class Icon {
    None, // not an icon
    Calculators,
    Matriq,
};

struct Picture {
    const char* path;   // Qt resource path, e.g. ":/pictures/splash.jpg"
    const char* format; // as QImageReader::format() names it: "jpeg", "gif", "png" or "ico"
    int width;          // pixels; for the .ico, its largest image
    int height;
    Icon icon = Icon::None; // the icon the picture is a size of
};

inline constexpr char kSplash[] = ":/pictures/splash.jpg";
inline constexpr char kLogoBanner[] = ":/pictures/logo_banner.jpg";
inline constexpr char kBlueLed[] = ":/pictures/blue_led.jpg";
inline constexpr char kLedClusters[] = ":/pictures/led_clusters.jpg";
inline constexpr char kAssortedLeds[] = ":/pictures/assorted_leds.jpg";
inline constexpr char kLedWordStrips[] = ":/pictures/led_word_strips.jpg";
inline constexpr char kLedWord[] = ":/pictures/led_word.jpg";
inline constexpr char kRgbStrips[] = ":/pictures/rgb_strips.jpg";
inline constexpr char kDiagramOneLed[] = ":/pictures/diagram_one_led.jpg";
inline constexpr char kDiagramSeries[] = ":/pictures/diagram_series.jpg";
inline constexpr char kDiagramParallel[] = ":/pictures/diagram_parallel.jpg";
inline constexpr char kMail[] = ":/pictures/mail.gif";
// Window icon for Windows-style consumers: 32x32 and 16x16, both 256 colours.
inline constexpr char kIconIco[] = ":/pictures/icon.ico";
inline constexpr char kIcon16[] = ":/pictures/icon_16.png";
inline constexpr char kIcon32[] = ":/pictures/icon_32.png";
inline constexpr char kIcon48[] = ":/pictures/icon_48.png";
inline constexpr char kIcon64[] = ":/pictures/icon_64.png";
inline constexpr char kIcon128[] = ":/pictures/icon_128.png";
inline constexpr char kIcon256[] = ":/pictures/icon_256.png";
inline constexpr char kMatriqIcon16[] = ":/pictures/matriq_icon_16.png";
inline constexpr char kMatriqIcon32[] = ":/pictures/matriq_icon_32.png";
inline constexpr char kMatriqIcon48[] = ":/pictures/matriq_icon_48.png";
inline constexpr char kMatriqIcon64[] = ":/pictures/matriq_icon_64.png";
inline constexpr char kMatriqIcon128[] = ":/pictures/matriq_icon_128.png";
inline constexpr char kMatriqIcon256[] = ":/pictures/matriq_icon_256.png";

inline constexpr std::array<Picture, 25> kAll = {{
    {kSplash, "jpeg", 490, 366},
    {kLogoBanner, "jpeg", 300, 86},
    {kBlueLed, "jpeg", 100, 75},
    {kLedClusters, "jpeg", 80, 80},
    {kAssortedLeds, "jpeg", 100, 75},
    {kLedWordStrips, "jpeg", 100, 75},
    {kLedWord, "jpeg", 100, 75},
    {kRgbStrips, "jpeg", 100, 75},
    {kDiagramOneLed, "jpeg", 154, 102},
    {kDiagramSeries, "jpeg", 154, 102},
    {kDiagramParallel, "jpeg", 154, 102},
    {kMail, "gif", 30, 34},
    {kIconIco, "ico", 32, 32, Icon::Calculators},
    {kIcon16, "png", 16, 16, Icon::Calculators},
    {kIcon32, "png", 32, 32, Icon::Calculators},
    {kIcon48, "png", 48, 48, Icon::Calculators},
    {kIcon64, "png", 64, 64, Icon::Calculators},
    {kIcon128, "png", 128, 128, Icon::Calculators},
    {kIcon256, "png", 256, 256, Icon::Calculators},
    {kMatriqIcon16, "png", 16, 16, Icon::Matriq},
    {kMatriqIcon32, "png", 32, 32, Icon::Matriq},
    {kMatriqIcon48, "png", 48, 48, Icon::Matriq},
    {kMatriqIcon64, "png", 64, 64, Icon::Matriq},
    {kMatriqIcon128, "png", 128, 128, Icon::Matriq},
    {kMatriqIcon256, "png", 256, 256, Icon::Matriq},
}};

} // namespace pictures
