/*
 * Writes a design's arrangement as a SPICE netlist. Each public Netlist overload fills a Plan with
 * the conditions, the driver's kind and each kind of string's figures. A Writer then appends to
 * one string, in order: the heading, the nominal .param lines, the circuit, an ngspice .control
 * block and commented LTspice steps. The corners come from kCorners, which gives the supply's end
 * and the end each role's parts sit at; CornerParams turns that into an ordered list of
 * assignments that has the same names at every corner, so the .param, alterparam and table lines
 * line up. A switch-mode driver skips the Writer and gets NotSimulated's comment-only file holding
 * the supply alone.
 */
#include "netlist.h"

#include "numeric/readable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace spice_netlist {

namespace {

using array_design::CcrPart;
using array_design::Conditions;
using array_design::RegulatorPart;

// A regulator holds its reference across the sense resistor by a pass current of this many
// amperes per volt of error: at the 5 A an LM338 gives, 0.5 mV off 1.25 V, 0.04 %.
constexpr double kTransconductance = 1e4;
// The LEDs' near-ideal diode: a forward drop of about 45 uV at 20 mA and a nanoampere backwards.
constexpr std::string_view kDiodeModel = ".model ledideal d(is=1e-9 n=1e-4)";
// String currents printed per line of the .control block.
constexpr int kProbesPerPrint = 8;

// A figure as SPICE reads it, exactly: the shortest text that gives back the same double.
std::string Number(double value)
{
    // 32 characters hold the shortest round-trip text of any double, whose longest form runs to
    // about two dozen characters, such as "-1.2345678901234567e-308".
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    // to_chars writes no terminator, so the text runs up to written.ptr: 0.05 gives "0.05".
    return std::string(text.data(), written.ptr);
}

// A current as readable text with its unit, for the comment lines; Number is used wherever SPICE
// reads the figure.
std::string Amperes(double amperes)
{
    return numeric::FormatReadable(amperes, numeric::Unit::Ampere);
}

// "1 LED", "3 LEDs".
std::string Leds(int count)
{
    return std::to_string(count) + (count == 1 ? " LED" : " LEDs");
}

// The same for a voltage.
std::string Volts(double volts)
{
    return numeric::FormatReadable(volts, numeric::Unit::Volt);
}

// Which parameters a string reads: the first full string, the other full strings, the short
// string. Each has its own, so that a corner puts one string at its end and the rest at the
// opposite one.
enum class Role : char { First = 'a', Other = 'o', Short = 's' };
// The roles in the order by which taken_, CornerPlan::roles and CornerParams' ledVolts are
// indexed.
constexpr std::array kRoles{Role::First, Role::Other, Role::Short};

// A parameter of a role: "fa", "ko", "vrs".
std::string Param(std::string_view name, Role role)
{
    // The role's letter is appended to the name: Param("vr", Role::Short) gives "vrs".
    return std::string(name) + static_cast<char>(role);
}

// Where a corner puts a role's parts: the typical values, the end that gives the most current
// or the one that gives the least.
enum class End { Nominal, Most, Least };

// The figures of one end, as the designer takes them.
struct EndFigures {
    double ledVolts = 0;
    double ohmsFactor = 1;     // the resistor's, or the sense resistor's, share of its value
    double referenceVolts = 0; // a regulator's
    double adjustAmperes = 0;  // a regulator's ADJ current; none counted at the least
    double ccrAmperes = 0;     // a CCR's
};

// What sets each string's current: the driver's kind, told apart by a visit with a case for
// each kind.
// The kinds the netlist simulates; a switch-mode string is written as not simulated
// (NotSimulated).
using Drive = std::variant<array_design::SeriesResistor, RegulatorPart, CcrPart>;
using array_design::Overload;
using array_design::SeriesResistor;

// The figures of an end for a string whose LEDs take ledVolts there (Figures::ledVolts).
EndFigures FiguresAt(End end, const Conditions& c, const Drive& drive,
                     const std::array<double, 3>& ledVolts)
{
    // t is the resistors' tolerance as a fraction: at 0.05 the Most end scales a resistor to 0.95
    // of its value and the Least end to 1.05, since less resistance passes more current.
    const double t = c.tolerance;
    EndFigures f;
    // ledVolts is in End's order (nominal, most, least), so the enum's value indexes it directly.
    f.ledVolts = ledVolts[static_cast<std::size_t>(end)];
    switch (end) {
    case End::Nominal:
        break;
    case End::Most:
        f.ohmsFactor = 1 - t;
        break;
    case End::Least:
        f.ohmsFactor = 1 + t;
        break;
    }
    // Only the driver's own figures are set here; a series resistor has none beyond ohmsFactor.
    std::visit(Overload{
                   [](const SeriesResistor&) {},
                   [&f, end](const RegulatorPart& p) {
                       // A regulator's highest reference drives the most current through its sense
                       // resistor, and its lowest the least.
                       f.referenceVolts = end == End::Nominal ? p.referenceVolts
                                          : end == End::Most  ? p.referenceVoltsHigh
                                                              : p.referenceVoltsLow;
                       // At the Least end no ADJ current is counted, so the LEDs get only what the
                       // sense resistor sets.
                       f.adjustAmperes = end == End::Nominal ? p.adjustAmperes
                                         : end == End::Most  ? p.adjustAmperesMax
                                                             : 0;
                   },
                   [&f, &c, end](const CcrPart& p) {
                       const double tol = p.tolerance;
                       // The CCR's current is the conditions' current scaled by its tolerance: 20
                       // mA at a tol of 0.1 gives 22 mA at Most and 18 mA at Least.
                       f.ccrAmperes = c.amperes * (end == End::Nominal ? 1
                                                   : end == End::Most  ? 1 + tol
                                                                       : 1 - tol);
                   },
               },
               drive);
    return f;
}

// One corner: the supply's end and, for each role, the end its parts are put at.
struct CornerPlan {
    Corner corner;
    End supply;               // Most: the high end; Least: the low end
    std::array<End, 3> roles; // in kRoles' order
};

// Nominal must stay first and the two short-string corners last: Parameters writes kCorners[0] as
// the .param defaults, and Corners() keeps only the first three when there is no short string.
constexpr std::array kCorners{
    CornerPlan{Corner::Nominal, End::Nominal, {End::Nominal, End::Nominal, End::Nominal}},
    CornerPlan{Corner::FullHighest, End::Most, {End::Most, End::Least, End::Least}},
    CornerPlan{Corner::FullLowest, End::Least, {End::Least, End::Most, End::Most}},
    CornerPlan{Corner::ShortHighest, End::Most, {End::Least, End::Least, End::Most}},
    CornerPlan{Corner::ShortLowest, End::Least, {End::Most, End::Most, End::Least}},
};

double SupplyAt(End end, const Conditions& c)
{
    return end == End::Nominal ? c.supplyVolts
           : end == End::Most  ? c.supplyVoltsHigh
                               : c.supplyVoltsLow;
}

// One parameter's name and value.
struct Assignment {
    std::string name;
    double value = 0;
};

// Every parameter at a corner, the supply's first, of the roles some string takes.
std::vector<Assignment> CornerParams(const CornerPlan& plan, const Conditions& c,
                                     const Drive& drive, const std::array<bool, 3>& taken,
                                     const std::array<std::array<double, 3>, 3>& ledVolts)
{
    // vs always leads, so params[0] is the supply and Parameters can write it on its own .param
    // line.
    std::vector<Assignment> params{{"vs", SupplyAt(plan.supply, c)}};
    for (std::size_t i = 0; i < kRoles.size(); ++i) {
        // A role no string takes gets no parameters: a single full string with no short string
        // writes no fo, ko, fs or ks.
        if (!taken[i])
            continue;
        const Role role = kRoles[i];
        // Each role's parts sit at the end the plan gives that role, and its LED voltage comes
        // from that role's own column of ledVolts.
        const EndFigures f = FiguresAt(plan.roles[i], c, drive, ledVolts[i]);
        params.push_back({Param("f", role), f.ledVolts});
        std::visit(Overload{
                       [&](const SeriesResistor&) {
                           params.push_back({Param("k", role), f.ohmsFactor});
                       },
                       [&](const RegulatorPart&) {
                           params.push_back({Param("k", role), f.ohmsFactor});
                           params.push_back({Param("vr", role), f.referenceVolts});
                           params.push_back({Param("ia", role), f.adjustAmperes});
                       },
                       [&](const CcrPart&) {
                           // A CCR has no resistor, so it gets no k parameter, only its current.
                           params.push_back({Param("ic", role), f.ccrAmperes});
                       },
                   },
                   drive);
    }
    // For a regulator with two full strings and a short one, the list is vs, fa, ka, vra, iaa, fo,
    // ko, vro, iao, fs, ks, vrs, ias, with the same names in the same order at every corner.
    return params;
}

// One string as the netlist writes it.
struct StringOut {
    std::string id; // "1", "2", ..., "s": in its elements' and nodes' names
    Role role;
    int leds = 0;
    double ohms = 0; // the resistor, or the regulator's sense resistor
};

// The figures of one kind of string, for the heading.
struct Figures {
    int leds = 0;
    double ohms = 0;
    // These three currents are only printed in the heading; the circuit takes leds, ohms and
    // ledVolts.
    double amperes = 0;
    double amperesLowest = 0;
    double amperesHighest = 0;
    // One LED's forward voltage at each end, as the designer takes it with the LEDs' heat, in
    // End's order: nominal, most current, least current.
    std::array<double, 3> ledVolts{};
};

// conditions must point at conditions that outlive the Writer, which dereferences the pointer in
// its constructor and keeps a reference to it.
struct Plan {
    const Conditions* conditions = nullptr;
    // A default-constructed variant holds a SeriesResistor, so the resistor netlists never set it.
    Drive drive;
    std::string drivenBy; // "a resistor", for the title
    std::string note;     // under the title, when not empty
    int fullStrings = 0;
    Figures full;
    std::optional<Figures> shortString;
};

// Appends the netlist's sections to out_ in one pass; it keeps references to the Plan and its
// Conditions, so both must outlive it.
class Writer {
public:
    // taken_: the first full string always exists, the Other role exists only from a second full
    // string, and the Short role only with a short string.
    explicit Writer(const Plan& plan)
        : plan_(plan)
        , c_(*plan.conditions)
        , taken_{true, plan.fullStrings > 1, plan.shortString.has_value()}
    {
    }

    // The order matters: Alternative's instructions point at the .param lines and the .control
    // block above it, and .end must close the file.
    std::string Netlist()
    {
        Heading();
        Parameters();
        Circuit();
        Control();
        Alternative();
        out_ += ".end\n";
        // out_ is moved into the result, so each Writer yields one netlist.
        return std::move(out_);
    }

private:
    void Line(std::string_view text)
    {
        out_ += text;
        out_ += '\n';
    }

    // What sets a string's current besides its driver: its resistor, or a regulator's sense
    // resistor; nothing for a CCR.
    std::string PartText(double ohms) const
    {
        // Only the heading uses this text: a resistor of 0 ohms reads as no resistor, and a CCR
        // adds nothing.
        return std::visit(Overload{
                              [ohms](const SeriesResistor&) {
                                  return ohms == 0 ? std::string(", no resistor")
                                                   : ", " + Number(ohms) + " ohm";
                              },
                              [ohms](const RegulatorPart&) {
                                  return ", " + Number(ohms) + " ohm sense resistor";
                              },
                              [](const CcrPart&) { return std::string(); },
                          },
                          plan_.drive);
    }

    void FiguresLine(std::string_view which, const Figures& f)
    {
        // For example "*   each full string (3 LEDs, 150 ohm): nominal ..., lowest ..., highest
        // ...".
        Line("*   " + std::string(which) + " (" + Leds(f.leds) + PartText(f.ohms) + "): nominal " +
             Amperes(f.amperes) + ", lowest " + Amperes(f.amperesLowest) + ", highest " +
             Amperes(f.amperesHighest));
    }

    void Heading()
    {
        const int m = plan_.fullStrings;
        // The title counts all the LEDs, then the full strings and their length, and the short
        // string's length when there is one: "* matriq: 10 LEDs in 3 strings of 3 and one of 1,
        // each on a resistor".
        std::string title = "* matriq: " + Leds(c_.leds) + " in " + std::to_string(m) +
                            (m == 1 ? " string" : " strings") + " of " +
                            std::to_string(plan_.full.leds);
        if (plan_.shortString)
            title += " and one of " + std::to_string(plan_.shortString->leds);
        Line(title + ", each on " + plan_.drivenBy);
        // The note, set only for a low-side switch, goes on its own comment line under the title.
        if (!plan_.note.empty())
            Line("* " + plan_.note);
        Line("*");
        Line("* Supply: " + Volts(c_.supplyVolts) + " nominal, " + Volts(c_.supplyVoltsLow) +
             " to " + Volts(c_.supplyVoltsHigh) + ", internal resistance " +
             Number(c_.internalOhms) + " ohm.");
        Line("* LEDs: " + Volts(c_.ledVolts) + " typical, " + Volts(c_.ledVoltsLow) + " to " +
             Volts(c_.ledVoltsHigh) +
             ". Resistors: " + std::string(standard_values::Name(c_.series)) +
             " series, tolerance " + Number(c_.tolerance * 100) + " %.");
        // The temperature line is written only when the LEDs both heat (degC/W above zero) and
        // shift with heat (mV/degC not zero).
        if (c_.ledCelsiusPerWatt > 0 && c_.ledMillivoltsPerCelsius != 0)
            Line("* Ambient " + Number(c_.ambientLow) + " to " + Number(c_.ambientHigh) +
                 " degC: each corner's LED voltage is at its junction's temperature, " +
                 Number(c_.ledMillivoltsPerCelsius) + " mV/degC, " + Number(c_.ledCelsiusPerWatt) +
                 " degC/W.");
        // The driver's own figures; a series resistor adds no line.
        std::visit(Overload{
                       [](const SeriesResistor&) {},
                       [this](const RegulatorPart& p) {
                           Line("* Regulators: reference " + Volts(p.referenceVoltsLow) + " to " +
                                Volts(p.referenceVoltsHigh) + " (" + Volts(p.referenceVolts) +
                                " typical) from OUT to ADJ, ADJ current up to");
                           Line("* " + Amperes(p.adjustAmperesMax) + " (" +
                                Amperes(p.adjustAmperes) + " typical, none at the least), " +
                                Volts(p.headroomVolts) + " from IN to OUT to regulate.");
                       },
                       [this](const CcrPart& p) {
                           Line("* CCRs: " + Amperes(c_.amperes) + " +- " +
                                Number(p.tolerance * 100) + " % from " + Volts(p.voltsMin) +
                                " to " + Volts(p.voltsMax) + " across them;");
                           Line("* below " + Volts(p.voltsMin) +
                                ", their current falls in proportion to their voltage.");
                       },
                   },
                   plan_.drive);
        Line("* The designer's currents, per string:");
        // One line per kind of string, full strings first; all full strings share one line.
        FiguresLine(plan_.fullStrings == 1 ? "the full string" : "each full string", plan_.full);
        if (plan_.shortString)
            FiguresLine("the short string", *plan_.shortString);
        Line("*");
        Line("* A string's LEDs are one ideal drop of their voltage (vl) behind a near-ideal "
             "diode (d),");
        Line("* so that a string without headroom carries nothing. To simulate real LEDs, "
             "replace a");
        Line("* string's d and vl lines by its LEDs in series, one diode of your LED's model "
             "each:");
        Line("*   d1_1 n1 n1_1 myled, d1_2 n1_1 n1_2 myled, ..., the last one's cathode at 0,");
        Line("* and add \".model myled d(is=... n=... rs=...)\" fitted to the LED's datasheet "
             "curve.");
        Line("*");
    }

    // Writes the nominal corner's values as the .param defaults that ngspice's first op runs at
    // and that later alterparam lines change.
    void Parameters()
    {
        Line("* The parameters, at the nominal corner: vs the supply; then, for the first full "
             "string (a),");
        const std::string first =
            "* the other full strings (o) and the short string (s): f one LED's voltage";
        std::visit(Overload{
                       [&](const SeriesResistor&) {
                           Line(first + ", k the share of its");
                           Line("* value a resistor has.");
                       },
                       [&](const RegulatorPart&) {
                           Line(first + ", k the share of its");
                           Line("* value a sense resistor has, vr the reference and ia the ADJ "
                                "current.");
                       },
                       [&](const CcrPart&) { Line(first + ", ic the CCR's current."); },
                   },
                   plan_.drive);
        // kCorners[0] is the Nominal corner.
        const std::vector<Assignment> params = ParamsAt(kCorners[0]);
        // vs goes on its own line and the rest on a second: these are the two .param lines the
        // LTspice instructions tell the reader to delete.
        Line(".param " + params[0].name + "=" + Number(params[0].value));
        std::string line = ".param";
        for (std::size_t i = 1; i < params.size(); ++i)
            line += " " + params[i].name + "=" + Number(params[i].value);
        Line(line);
        // The model that every string's d element names.
        Line(kDiodeModel);
        Line("");
    }

    void Circuit()
    {
        // With an internal resistance the source sits at node sup and rint joins it to in, where
        // every string starts; without one the source is at in itself.
        if (c_.internalOhms > 0) {
            Line("vsup sup 0 {vs}");
            Line("rint sup in " + Number(c_.internalOhms));
        } else {
            Line("vsup in 0 {vs}");
        }
        // Full strings are numbered from 1, the first taking role a and the rest role o; the short
        // string's id is "s", so the probe names match ProbeOfFull and kProbeOfShort.
        for (int i = 1; i <= plan_.fullStrings; ++i)
            String({std::to_string(i), i == 1 ? Role::First : Role::Other, plan_.full.leds,
                    plan_.full.ohms});
        if (plan_.shortString)
            String({"s", Role::Short, plan_.shortString->leds, plan_.shortString->ohms});
        Line("");
    }

    // A string's elements; its LEDs from node n<id> to 0, through vl<id>.
    void String(const StringOut& s)
    {
        const std::string& id = s.id;
        // The diode runs from n<id> to l<id>, then vl<id> runs from l<id> to ground at leds times
        // one LED's voltage, e.g. "d2 n2 l2 ledideal" and "vl2 l2 0 {4*fo}"; vl<id> carries the
        // whole string's current, so it is the probe.
        const std::string leds = "d" + id + " n" + id + " l" + id + " ledideal\nvl" + id + " l" +
                                 id + " 0 {" + std::to_string(s.leds) + "*" + Param("f", s.role) +
                                 "}";
        std::visit(
            Overload{
                [&](const SeriesResistor&) {
                    if (s.ohms > 0) {
                        Line("* " + Leds(s.leds) + " on " + Number(s.ohms) + " ohm");
                        // From in to n<id>, scaled by the role's k at each corner, e.g. "r1 in n1
                        // {150*ka}".
                        Line("r" + id + " in n" + id + " {" + Number(s.ohms) + "*" +
                             Param("k", s.role) + "}");
                    } else {
                        Line("* " + Leds(s.leds) +
                             " with no resistor: the internal resistance alone holds the current");
                        // With no resistor, a zero-volt source ties in to n<id>, keeping the node
                        // names the LED lines use.
                        Line("v" + id + " in n" + id + " 0");
                    }
                },
                [&](const RegulatorPart& p) {
                    // IN at the supply, OUT through the sense resistor to ADJ, the LEDs from
                    // ADJ: the pass current holds the reference across the resistor while
                    // IN - OUT keeps the headroom, and the ADJ current flows from IN through
                    // the LEDs while IN is above them (reaching it over the CCR's least ramp),
                    // none when the supply cannot light them.
                    Line("* " + Leds(s.leds) + " on a regulator, " + Number(s.ohms) +
                         " ohm from OUT to ADJ");
                    // With a transconductance of 1e4, a 1 mV shortfall in the sense voltage asks
                    // for 10 A, so the headroom term of the min() is what limits the current when
                    // the supply is low.
                    Line("bu" + id + " in o" + id + " i=max(0," + Number(kTransconductance) +
                         "*min(" + Param("vr", s.role) + "-v(o" + id + ",n" + id + "),v(in,o" + id +
                         ")-" + Number(p.headroomVolts) + "))");
                    // The sense resistor from OUT to ADJ is scaled by k like a series resistor, so
                    // a corner moves the current by the resistor's tolerance as well as by the
                    // reference.
                    Line("r" + id + " o" + id + " n" + id + " {" + Number(s.ohms) + "*" +
                         Param("k", s.role) + "}");
                    // The ADJ current scales from 0, when IN equals ADJ, up to its full value at
                    // kLeastCcrRampVolts above ADJ, and is 0 while IN is below ADJ.
                    Line("ba" + id + " in n" + id + " i=" + Param("ia", s.role) +
                         "*max(0,min(1,v(in,n" + id + ")/" +
                         Number(array_design::kLeastCcrRampVolts) + "))");
                },
                [&](const CcrPart& p) {
                    Line("* " + Leds(s.leds) + " on a CCR");
                    // ic times the CCR's voltage over its ramp voltage, clamped to 0..1: with ic
                    // at 20 mA and a 2 V ramp, 1 V across it gives 10 mA. The ramp is voltsMin,
                    // but never less than kLeastCcrRampVolts.
                    Line("bc" + id + " in n" + id + " i=" + Param("ic", s.role) +
                         "*max(0,min(1,v(in,n" + id + ")/" +
                         Number(std::max(p.voltsMin, array_design::kLeastCcrRampVolts)) + "))");
                },
            },
            plan_.drive);
        // The LED lines follow the driver's lines, so each string's block ends with its probe.
        Line(leds);
    }

    // Probe names in the order the strings are written: vl1 to vlM, then vls.
    std::vector<std::string> Probes() const
    {
        std::vector<std::string> probes;
        for (int i = 1; i <= plan_.fullStrings; ++i)
            probes.push_back(ProbeOfFull(i));
        if (plan_.shortString)
            probes.emplace_back(kProbeOfShort);
        return probes;
    }

    std::vector<CornerPlan> Corners() const
    {
        // Without a short string, only Nominal, FullHighest and FullLowest run.
        std::vector<CornerPlan> corners(kCorners.begin(), kCorners.begin() + 3);
        if (plan_.shortString)
            corners.insert(corners.end(), kCorners.begin() + 3, kCorners.end());
        return corners;
    }

    void Control()
    {
        Line("* ngspice runs each corner in turn and prints every string's current:");
        Line("* the nominal corner, then for the first full string (all full strings are "
             "alike)");
        Line("* and the short string their highest and lowest, every other string at the "
             "opposite end.");
        Line(".control");
        // ngspice prints the currents to ten digits.
        Line("set numdgt=10");
        const std::vector<std::string> probes = Probes();
        for (const CornerPlan& plan : Corners()) {
            // The nominal corner runs on the .param defaults. Every other corner alters every
            // parameter, vs included, so nothing carries over from the corner before.
            if (plan.corner != Corner::Nominal) {
                for (const Assignment& a : ParamsAt(plan))
                    Line("alterparam " + a.name + "=" + Number(a.value));
                // reset makes ngspice take the altered parameters before the next op.
                Line("reset");
            }
            Line("op");
            Line("echo corner " + std::string(CornerName(plan.corner)));
            // Probes go kProbesPerPrint to a print line: ten strings give one line of 8 and one of
            // 2.
            for (std::size_t i = 0; i < probes.size(); i += kProbesPerPrint) {
                std::string line = "print";
                for (std::size_t j = i; j < std::min(probes.size(), i + kProbesPerPrint); ++j)
                    line += " i(" + probes[j] + ")";
                Line(line);
            }
        }
        Line(".endc");
        Line("");
    }

    // The same corners for LTspice, as .step over a table of each parameter.
    void Alternative()
    {
        // Corner k in the table is the k-th corner the .control block runs: 3 corners without a
        // short string, or 5 with one.
        const std::vector<CornerPlan> corners = Corners();
        Line("* LTspice runs no .control block. There, step the same corners (1 to " +
             std::to_string(corners.size()) + ", in the order above):");
        Line("* delete the two .param lines and the lines from .control to .endc above, and "
             "remove");
        Line("* the * before each line below.");
        // Every LTspice line starts with a *, so ngspice reads none of it.
        Line("*.step param corner 1 " + std::to_string(corners.size()) + " 1");
        std::vector<std::vector<Assignment>> at;
        for (const CornerPlan& plan : corners)
            at.push_back(ParamsAt(plan));
        // Every corner's list has the same names in the same order, so index p names one parameter
        // across all corners, e.g. "*.param vs=table(corner,1,12,2,13.2,3,10.8)".
        for (std::size_t p = 0; p < at.front().size(); ++p) {
            std::string line = "*.param " + at.front()[p].name + "=table(corner";
            for (std::size_t k = 0; k < at.size(); ++k)
                line += "," + std::to_string(k + 1) + "," + Number(at[k][p].value);
            Line(line + ")");
        }
        Line("*.op");
    }

    std::vector<Assignment> ParamsAt(const CornerPlan& plan) const
    {
        // Without a short string, the full strings' voltages fill the short role's column;
        // CornerParams then skips that role, since taken_ is false for it.
        const std::array<double, 3> shortVolts =
            plan_.shortString ? plan_.shortString->ledVolts : plan_.full.ledVolts;
        return CornerParams(plan, c_, plan_.drive, taken_,
                            {plan_.full.ledVolts, plan_.full.ledVolts, shortVolts});
    }

    // References into the Plan the caller built and into its Conditions.
    const Plan& plan_;
    const Conditions& c_;
    std::array<bool, 3> taken_; // whether some string takes each role, in kRoles' order
    std::string out_;
};

// A constant-current string: its LEDs at the typical voltage at the nominal end, and at
// their ends as its driver takes them (StringCommon::ledVoltsMost and ledVoltsLeast).
Figures FiguresOf(const Conditions& c, const array_design::StringCommon& s, double ohms)
{
    // ohms is passed in: the sense resistor from SenseOhms, or 0 for a CCR.
    return {s.leds,           ohms,
            s.amperes,        s.amperesLowest,
            s.amperesHighest, {c.ledVolts, s.ledVoltsMost, s.ledVoltsLeast}};
}

Figures FiguresOf(const array_design::LedString& s)
{
    // A resistor string carries its own ohms and LED voltages; ledVoltsHighest fills the Most slot
    // and ledVoltsLowest the Least slot.
    return {s.leds,          s.ohms,           s.amperes,
            s.amperesLowest, s.amperesHighest, {s.ledVolts, s.ledVoltsHighest, s.ledVoltsLowest}};
}

// The result is 0 where the string has no sense resistor (a resistor string or a CCR), and
// otherwise the regulator's or switch-mode design's sense resistor.
double SenseOhms(const array_design::StringFigures& s)
{
    return std::visit(
        Overload{
            [](const array_design::LedString&) { return 0.0; },
            [](const array_design::RegulatorFigures& f) { return f.senseOhms; },
            [](const array_design::CcrFigures&) { return 0.0; },
            [](const array_design::SwitchModeFigures& f) { return f.design.senseOhms; },
        },
        s.part);
}

// A switch-mode arrangement: its figures as the designer works them out, and plainly that its
// strings are not simulated; the supply alone, so that the file still reads as a circuit.
std::string NotSimulated(const Conditions& c, const switch_mode::Part& part,
                         const array_design::DriverArrangement& a,
                         const array_design::StringFigures& full,
                         const std::optional<array_design::StringFigures>& shortString)
{
    // Only the Buck topology is titled buck; any other is titled boost.
    const bool buck = part.topology == switch_mode::Topology::Buck;
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + "\n"; };
    const int m = a.fullStrings;
    std::string title = "* matriq: " + Leds(c.leds) + " in " + std::to_string(m) +
                        (m == 1 ? " string" : " strings") + " of " + std::to_string(full.leds);
    if (shortString)
        title += " and one of " + std::to_string(shortString->leds);
    line(title + ", each on its own " + std::string(part.displayName) +
         (buck ? " buck" : " boost") + " LED driver");
    line("*");
    line("* NOT SIMULATED: a switch-mode string is not simulated here. Its converter switches at");
    line("* hundreds of kilohertz and needs its IC's own model; no averaged model stands in for");
    line("* it. The designer's figures, per string:");
    const auto figures = [&](std::string_view which, const array_design::StringFigures& s) {
        // A string whose figures are not switch-mode ones prints 0 ohm for its sense resistor.
        const auto* f = std::get_if<array_design::SwitchModeFigures>(&s.part);
        line("*   " + std::string(which) + " (" + Leds(s.leds) + ", " +
             Number(f ? f->design.senseOhms : 0) + " ohm sense resistor): nominal " +
             Amperes(s.amperes) + ", lowest " + Amperes(s.amperesLowest) + ", highest " +
             Amperes(s.amperesHighest) + "; from the supply " + Amperes(s.supplyAmperes));
    };
    figures(m == 1 ? "the full string" : "each full string", full);
    if (shortString)
        figures("the short string", *shortString);
    line("*");
    line("* Supply: " + Volts(c.supplyVolts) + " nominal, " + Volts(c.supplyVoltsLow) + " to " +
         Volts(c.supplyVoltsHigh) + ", internal resistance " + Number(c.internalOhms) + " ohm.");
    // The supply at its nominal voltage as a plain number, with no parameters and no internal
    // resistance.
    line("vsup in 0 " + Number(c.supplyVolts));
    // A 1 megohm load across the supply, so that the source has something to drive.
    line("rload in 0 1meg");
    line(".end");
    return out;
}

} // namespace

std::string_view CornerName(Corner corner)
{
    switch (corner) {
    case Corner::Nominal:
        return "nominal";
    case Corner::FullHighest:
        return "full-highest";
    case Corner::FullLowest:
        return "full-lowest";
    case Corner::ShortHighest:
        return "short-highest";
    case Corner::ShortLowest:
        return "short-lowest";
    }
    // A value outside the enum gives an empty name.
    return {};
}

std::string ProbeOfFull(int string)
{
    // ProbeOfFull(3) is "vl3"; nothing checks that the string exists.
    return "vl" + std::to_string(string);
}

std::string Netlist(const Conditions& conditions, const array_design::Arrangement& arrangement)
{
    // A resistor arrangement: drive keeps its default SeriesResistor and no note is set.
    Plan plan;
    plan.conditions = &conditions;
    plan.drivenBy = "a resistor";
    plan.fullStrings = arrangement.fullStrings;
    plan.full = FiguresOf(arrangement.full);
    if (arrangement.shortString)
        plan.shortString = FiguresOf(*arrangement.shortString);
    return Writer(plan).Netlist();
}

std::string Netlist(const array_design::SwitchProposal& proposal)
{
    // Takes the first of the design's arrangements.
    return Netlist(proposal, proposal.design.arrangements.front());
}

std::string Netlist(const array_design::SwitchProposal& proposal,
                    const array_design::Arrangement& arrangement)
{
    const Conditions& conditions = proposal.design.conditions;
    Plan plan;
    plan.conditions = &conditions;
    plan.drivenBy = "a resistor";
    plan.fullStrings = arrangement.fullStrings;
    plan.full = FiguresOf(arrangement.full);
    if (arrangement.shortString)
        plan.shortString = FiguresOf(*arrangement.shortString);
    std::string part(proposal.part->name);
    // Only ASCII lowercase letters are raised: "abc-1x" gives "ABC-1X".
    std::transform(part.begin(), part.end(), part.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    // The note only reports the switch in the heading; the strings' figures come from the
    // arrangement as the designer worked it out.
    plan.note = IsNpn(*proposal.part)
                    ? "Through the " + part + " low-side switch: its saturation voltage, " +
                          Volts(proposal.saturationVolts) + ", taken off the " +
                          Volts(proposal.railVolts) + " rail."
                    : "Through the " + part + " low-side switch: its on-resistance, " +
                          Number(proposal.onOhms) + " ohm, in the internal resistance.";
    return Writer(plan).Netlist();
}

std::string Netlist(const Conditions& conditions, const array_design::CurrentSource& source,
                    const array_design::DriverArrangement& arrangement,
                    const array_design::StringFigures& full,
                    const std::optional<array_design::StringFigures>& shortString)
{
    Plan plan;
    plan.conditions = &conditions;
    // Set only for a buck or a boost, whose part pointer it takes.
    const switch_mode::Part* switchMode = nullptr;
    std::visit(Overload{
                   [&plan](const RegulatorPart& part) {
                       plan.drive = part;
                       plan.drivenBy = "an LM317-family regulator as a current source";
                   },
                   [&plan](const CcrPart& part) {
                       plan.drive = part;
                       plan.drivenBy = "a constant-current regulator (CCR)";
                   },
                   [&switchMode](const array_design::BuckPart& part) { switchMode = part.part; },
                   [&switchMode](const array_design::BoostPart& part) { switchMode = part.part; },
               },
               source);
    // A switch-mode source returns before any Writer exists, so its strings get no elements or
    // corners.
    if (switchMode)
        return NotSimulated(conditions, *switchMode, arrangement, full, shortString);
    plan.fullStrings = arrangement.fullStrings;
    // Each kind of string's sense resistor goes into Figures::ohms, where the regulator's elements
    // take it.
    plan.full = FiguresOf(conditions, full, SenseOhms(full));
    if (shortString)
        plan.shortString = FiguresOf(conditions, *shortString, SenseOhms(*shortString));
    return Writer(plan).Netlist();
}

} // namespace spice_netlist
