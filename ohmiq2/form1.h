#pragma once

#include "resistor/one_led_panel.h"
#include "resistor/resistor_calculation.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace ohmiq2 {

// The three-panel main window: one LED, LEDs in series, LEDs in parallel, each giving
// the series resistor and the power it dissipates.
class Form1 : public MainWindow {
    Q_OBJECT
public:
    explicit Form1(ProgramServices& program);

    void Command1_Click(); // one LED
    void Command2_Click(); // LEDs in series
    void Command3_Click(); // LEDs in parallel

    // The stored values of each panel: zero at creation, kept between clicks.
    const resistor::OneLedMembers& oneLed() const { return oneLed_.members(); }
    const resistor::SeriesMembers& series() const { return series_; }
    const resistor::ParallelMembers& parallel() const { return parallel_; }

protected:
    void wireEvents() override;

private:
    resistor::OneLedPanel oneLed_;
    resistor::SeriesMembers series_;
    resistor::ParallelMembers parallel_;
};

// The program's texts outside its main window, and how Program creates the main window.
ProgramProfile Profile();
std::unique_ptr<MainWindow> MakeForm1(ProgramServices& program);

} // namespace ohmiq2
