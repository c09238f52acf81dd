// The yardstick for the calculators' start-up: the least a Qt Widgets program does to put one
// window on screen. One plain window of the splash window's size, shown at once, built with the
// same compiler, flags and Qt as the calculators, so that whatever they take beyond it is
// their own doing.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(491, 364); // pixels, as the splash window
    window.show();
    return application.exec();
}
