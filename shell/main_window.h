#pragma once

#include "commercial_values/report.h"
#include "forms/form.h"
#include "forms/form_layout.h"
#include "links.h"
#include "numeric/click_outcome.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

class CommercialValuesOffer;
class ProgramServices;
class QTimer;

// What the three main windows share: the start-up with the splash, the end of the
// program when the window is closed, the links, the About window openers, the wiring of
// those events, and the handler of a calculate button. Each program's Form1 adds its
// layout, its calculations and the rest of its event wiring.
class MainWindow : public forms::Form {
    Q_OBJECT
public:
    ~MainWindow() override;

    // Builds the controls and wires the events, once. Creating some seventy widgets takes
    // longer than putting up the splash, so the program asks for it as soon as the splash
    // is on screen; showing the window does it at the latest.
    void ensureBuilt();
    void setVisible(bool visible) override;

    // Start-up and shutdown handlers.
    void Form_Load();
    void Timer1_Timer();
    void Form_Unload();

    // Link and About handlers, each wired to the pictures and labels that carry them.
    void WebLink_Click();   // OpenWebPage, held in the window's browser object reference
    void MailLink_Click();  // OpenMailLink, held in the same reference
    void AboutLink_Click(); // ShowAboutWindow

    // The browser object reference: the newest browser object a link click created.
    AutomationObject* browserObject() const { return browserObject_.get(); }
    void releaseBrowserObject() { browserObject_.reset(); }

    // The handler of a calculate button: under the handler guard, runs the calculation,
    // which reads its entry boxes with entry(), then shows what it did: the windows it
    // opened and the texts of the result box and the power box.
    void calculate(const std::function<ClickOutcome()>& calculation, const char* resultBox,
                   const char* powerBox);
    // The text of an entry box, as the calculation reads it.
    std::string entry(const char* name) const;

protected:
    MainWindow(ProgramServices& program, const QString& caption, int clientWidthTwips,
               int clientHeightTwips, const forms::Layout& layout);

    // The window's event wiring, made once its controls exist.
    virtual void wireEvents() = 0;
    // The part of the wiring that every main window has: the splash timer, the close from
    // the frame, the web link (Image1), the mail links (Image4 and Label3), and the
    // pictures that open the About window, which differ between the programs.
    void wireCommonEvents(std::initializer_list<const char*> aboutPictures);

    // Offers the "Valores comerciales" window from a panel's two result boxes; `stored`
    // reads the values the panel's click stored. Made once the boxes exist.
    void offerCommercialValues(const char* resultBox, const char* powerBox,
                               std::function<commercial::StoredValues()> stored);

    // The offer's requests: open the window for a panel, and let an open one follow it.
    void CommercialValues_Open(const QString& resultBox,
                               const std::optional<commercial::StoredValues>& values);
    void CommercialValues_Follow(const QString& resultBox,
                                 const std::optional<commercial::StoredValues>& values);

public:
    // The "Valores comerciales" window's series changed: the result boxes' tooltips follow.
    void CommercialValues_SeriesChosen();

private:
    // Opens the windows the calculation opened and writes the boxes it wrote, in the
    // order it did so; a run-time error that ended it goes on to the handler guard.
    void showOutcome(const ClickOutcome& outcome, const char* resultBox, const char* powerBox);

private:
    void writeResult(const char* name, const std::string& text);

    ProgramServices& program_;
    forms::Layout layout_;
    bool built_ = false;
    QTimer* Timer1_;
    BrowserHolder browserObject_;
    // A child of the window, so that tests and tools find it as "CommercialValuesOffer".
    CommercialValuesOffer* commercialValues_ = nullptr;
};
