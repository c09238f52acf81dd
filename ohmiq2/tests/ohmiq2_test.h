#pragma once

#include "ohmiq2/form1.h"
#include "test_support/program_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A window test on the three-panel program, with a few moves that many tests make.
class Ohmiq2Test : public ProgramTest {
    Q_OBJECT
public:
    explicit Ohmiq2Test(bool showMainWindow = true)
        : ProgramTest(ohmiq2::Profile(), ohmiq2::MakeForm1, showMainWindow)
    {
    }

protected:
    ohmiq2::Form1& form1() { return static_cast<ohmiq2::Form1&>(form()); }
    QLineEdit* box(const char* name) { return find<QLineEdit>(&form(), name); }
    QPushButton* button(const char* name) { return find<QPushButton>(&form(), name); }

    // Types the entries of the one-LED panel and presses its button.
    void calculateOneLed(const QString& supply, const QString& led, const QString& current)
    {
        ProgramFixture::typeInto(box("Text1"), supply);
        ProgramFixture::typeInto(box("Text2"), led);
        ProgramFixture::typeInto(box("Text3"), current);
        ProgramFixture::click(button("Command1"));
    }
};
