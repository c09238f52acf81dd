#include "remembered.h"

#include "array_supplies/low_side_switch.h"

#include <QSettings>

namespace array_window {

namespace {

// The settings' keys, one a box.
QString Key(Box box)
{
    switch (box) {
    case Box::Leds:
        return QStringLiteral("Entradas/LEDs");
    case Box::Supply:
        return QStringLiteral("Entradas/FuenteNominal");
    case Box::SupplyLow:
        return QStringLiteral("Entradas/FuenteMinima");
    case Box::SupplyHigh:
        return QStringLiteral("Entradas/FuenteMaxima");
    case Box::LedVolts:
        return QStringLiteral("Entradas/LedTipica");
    case Box::LedLow:
        return QStringLiteral("Entradas/LedMinima");
    case Box::LedHigh:
        return QStringLiteral("Entradas/LedMaxima");
    case Box::Milliamps:
        return QStringLiteral("Entradas/Corriente");
    case Box::MaxMilliamps:
        return QStringLiteral("Entradas/CorrienteMaxima");
    case Box::SupplyLimit:
        return QStringLiteral("Entradas/FuenteLimite");
    case Box::Capacity:
        return QStringLiteral("Entradas/FuenteCapacidad");
    case Box::InternalOhms:
        return QStringLiteral("Entradas/FuenteResistenciaInterna");
    }
    return {};
}

QString Key(DriverBox box)
{
    switch (box) {
    case DriverBox::CcrTolerance:
        return QStringLiteral("Entradas/CcrTolerancia");
    case DriverBox::CcrVoltsMin:
        return QStringLiteral("Entradas/CcrTensionMinima");
    case DriverBox::CcrVoltsMax:
        return QStringLiteral("Entradas/CcrTensionMaxima");
    case DriverBox::CcrWatts:
        return QStringLiteral("Entradas/CcrPotencia");
    case DriverBox::Ambient:
        return QStringLiteral("Entradas/Ambiente");
    }
    return {};
}

const QString kDriverKey = QStringLiteral("Entradas/Excitacion");
const QString kSupplyKey = QStringLiteral("Entradas/Fuente");
const QString kLedKey = QStringLiteral("Entradas/LED");
const QString kSeriesKey = QStringLiteral("Entradas/Serie");
const QString kSupplyFilledKey = QStringLiteral("Entradas/FuenteRellenada");
const QString kLedFilledKey = QStringLiteral("Entradas/LEDRellenado");
const QString kSwitchKey = QStringLiteral("Entradas/Interruptor");

// Longer than anyone types into a number box: such a value is not ours.
constexpr qsizetype kLongestText = 1000;

std::optional<QString> StoredText(const QSettings& settings, const QString& key)
{
    const QVariant stored = settings.value(key);
    if (stored.typeId() != QMetaType::QString || stored.toString().size() > kLongestText)
        return std::nullopt;
    return stored.toString();
}

template <typename Named> bool IsPreset(const QString& name, Named named)
{
    return name == QLatin1String(kOwnValues) || named(name.toStdString()) != nullptr;
}

} // namespace

Choices DefaultChoices()
{
    Choices c;
    c.texts[Box::Leds] = QStringLiteral("20");
    c.supplyPreset = QStringLiteral("regulated");
    FillSupply(c.texts, *array_design::SupplyPresetNamed("regulated"), QStringLiteral("12"));
    c.ledPreset = QStringLiteral("red");
    FillLed(c.texts, *array_design::LedPresetNamed("red"));
    c.series = array_design::Series::E24;
    c.driver = QStringLiteral("resistor");
    c.driverTexts[DriverBox::CcrTolerance] = QStringLiteral("10");
    c.driverTexts[DriverBox::CcrVoltsMin] = QStringLiteral("2");
    c.driverTexts[DriverBox::CcrVoltsMax] = QStringLiteral("40");
    c.driverTexts[DriverBox::CcrWatts] = QStringLiteral("1");
    c.driverTexts[DriverBox::Ambient] = AmbientText(array_design::kIndoorAmbient);
    c.filledBy = {c.supplyPreset, c.ledPreset};
    c.switchPart = QString::fromLatin1(kAutomaticSwitch);
    return c;
}

Choices RememberedChoices()
{
    const QSettings settings;
    Choices c = DefaultChoices();
    for (Box box : kAllBoxes)
        if (const std::optional<QString> text = StoredText(settings, Key(box)))
            c.texts[box] = *text;
    if (const std::optional<QString> name = StoredText(settings, kSupplyKey);
        name && IsPreset(*name, array_design::SupplyPresetNamed))
        c.supplyPreset = *name;
    // A limit box with no text of its own stored (settings kept before the limits had boxes, or
    // a damaged value) takes the known supply's figure, as when the supply is chosen.
    if (const array_design::SupplyPreset* preset =
            array_design::SupplyPresetNamed(c.supplyPreset.toStdString())) {
        Texts filled = c.texts;
        FillLimits(filled, *preset);
        for (Box box : {Box::SupplyLimit, Box::Capacity, Box::InternalOhms})
            if (!StoredText(settings, Key(box)))
                c.texts[box] = filled[box];
    }
    if (const std::optional<QString> name = StoredText(settings, kLedKey);
        name && IsPreset(*name, array_design::LedPresetNamed))
        c.ledPreset = *name;
    if (const std::optional<QString> name = StoredText(settings, kSeriesKey))
        if (const auto series = standard_values::SeriesNamed(name->toStdString()))
            c.series = *series;
    if (const std::optional<QString> name = StoredText(settings, kDriverKey);
        name && (array_design::DriverPresetNamed(name->toStdString()) ||
                 name->toStdString() == array_design::kCustomCcrName))
        c.driver = *name;
    for (DriverBox box : kDriverBoxes)
        if (const std::optional<QString> text = StoredText(settings, Key(box)))
            c.driverTexts[box] = *text;
    const std::optional<QString> supplyFilled = StoredText(settings, kSupplyFilledKey);
    c.filledBy.supply = supplyFilled && IsPreset(*supplyFilled, array_design::SupplyPresetNamed)
                            ? *supplyFilled
                            : c.supplyPreset;
    const std::optional<QString> ledFilled = StoredText(settings, kLedFilledKey);
    c.filledBy.led =
        ledFilled && IsPreset(*ledFilled, array_design::LedPresetNamed) ? *ledFilled : c.ledPreset;
    if (const std::optional<QString> name = StoredText(settings, kSwitchKey);
        name && array_design::SwitchPresetNamed(name->toStdString()))
        c.switchPart = *name;
    return c;
}

void Remember(const Choices& c)
{
    QSettings settings;
    for (Box box : kAllBoxes)
        settings.setValue(Key(box), c.texts[box]);
    settings.setValue(kSupplyKey, c.supplyPreset);
    settings.setValue(kLedKey, c.ledPreset);
    const std::string_view series = standard_values::Name(c.series);
    settings.setValue(kSeriesKey, QString::fromLatin1(series.data(), qsizetype(series.size())));
    settings.setValue(kDriverKey, c.driver);
    for (DriverBox box : kDriverBoxes)
        settings.setValue(Key(box), c.driverTexts[box]);
    settings.setValue(kSupplyFilledKey, c.filledBy.supply);
    settings.setValue(kLedFilledKey, c.filledBy.led);
    settings.setValue(kSwitchKey, c.switchPart);
}

} // namespace array_window
