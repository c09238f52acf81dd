#pragma once

#include <string_view>

// What to watch in an arrangement, the first thing its rank goes by. No Qt.
namespace array_design {

// What to watch in an arrangement, in order of severity: the enumerators' order is the
// ranking's. An arrangement that is several of these takes the last, so that its note is the
// fault a bigger supply cannot fix.
enum class Note {
    Ok,
    // The lowest current is below half the wanted one (exactly half is still ok): the LEDs
    // light, only dimly at the low end of the range.
    Dim,
    // Some string's resistor would dissipate more than the largest rating takes at half load:
    // it must be several resistors of the largest rating sharing the load (LedString::shared),
    // or cannot be ordered at all. Such an arrangement lights over the whole range, so it
    // ranks before one that may not, but after a dim one: it turns most of its power into
    // heat on heatsinks full of resistors, where a dim one is built from ordinary parts and
    // lights fully at the nominal supply.
    Hot,
    // The LEDs run hot: at the high end of the ambient, the highest current passes the LED's
    // largest current derated there, or some junction passes its limit. They light, but age
    // fast or fail early; ranked with the hot resistors, after them, as fewer or cooler LEDs
    // fix it where a hot resistor is only a bulkier part.
    HotLeds,
    // The supply's current at its highest passes the supply's limit: it may trip a port or
    // damage a pin. A bigger supply fixes it.
    OverLimit,
    // Some string may not light, or its driver may not regulate, at the low end of the
    // supply's range: no supply of this voltage fixes it.
    NoHeadroom,
};
// "ok", "dim", "hot", "hot-leds", "no-headroom", "over-limit".
std::string_view NoteName(Note note);

} // namespace array_design
