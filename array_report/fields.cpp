#include "fields.h"

namespace array_report {

std::optional<Field> FieldAtFault(array_design::Status status, const array_design::Request& request,
                                  std::optional<Field> typedIn)
{
    using array_design::Status;
    switch (status) {
    case Status::LedCountNotWhole:
    case Status::LedCountOutOfRange:
        return Field::Leds;
    case Status::SupplyNotPositive:
        // With the nominal above 0, the low end was typed.
        return request.supplyVolts > 0 ? Field::SupplyLow : Field::Supply;
    case Status::SupplyRangeReversed:
        return Field::SupplyLow;
    case Status::SupplyRangeWrong:
        return array_design::SupplyRangeOf(request).low <= request.supplyVolts ? Field::SupplyHigh
                                                                               : Field::SupplyLow;
    case Status::LedVoltsNotPositive:
        return request.ledVolts > 0 ? Field::LedLow : Field::LedVolts;
    case Status::LedRangeReversed:
        return Field::LedLow;
    case Status::LedRangeWrong:
        return array_design::LedRangeOf(request).low <= request.ledVolts ? Field::LedHigh
                                                                         : Field::LedLow;
    case Status::CurrentNotPositive:
        return Field::Milliamps;
    case Status::MaxCurrentBelowWanted:
        // A current raised past the maximum is the current's fault, a maximum lowered below
        // the current the maximum's.
        return typedIn == Field::Milliamps ? Field::Milliamps : Field::MaxMilliamps;
    case Status::SupplyLimitNotPositive:
        return Field::SupplyLimit;
    case Status::CapacityNotPositive:
        return Field::Capacity;
    case Status::InternalOhmsNegative:
        return Field::InternalOhms;
    // The ambient, the LEDs' thermal figures and the PWM are refused where they are read, as
    // the window's and the command line's own boxes and options.
    case Status::AmbientWrong:
    case Status::LedHeatWrong:
    case Status::DutyWrong:
    case Status::Ok:
    case Status::NotFinite:
    case Status::TooSmall:
    case Status::SupplyTooLow:
    case Status::NoStandardResistor:
    case Status::FiguresOutOfRange:
        break;
    }
    return std::nullopt;
}

} // namespace array_report
