#include "splash_window.h"

#include "assets/pictures.h"
#include "forms/form_layout.h"

using namespace forms;

namespace {

// The picture is one pixel narrower and two taller than the window: a black strip shows
// at the right, and the bottom two rows are cut off.
// clang-format off
constexpr ControlRow kControls[] = {
    // name     index     kind            caption            left top width height tab     flags
    {"Image1", kNoIndex, Kind::ImageBox, pictures::kSplash, 0,   0,  7350, 5490,  kNoTab, NoFlags},
};
// clang-format on

} // namespace

SplashWindow::SplashWindow()
    : Form(QStringLiteral("frmSplash"), QString(), 7365, 5460, Frame::Bare)
{
    // No event of the splash window has a handler: it has no close button, and a close
    // forced from outside (Alt+F4) is ignored like every other input; the timer hides it.
    buildControls(*this, {kControls});
}
