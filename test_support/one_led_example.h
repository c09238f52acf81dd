#pragma once

// The one-LED panel is the same in ohmiq2 and ohmiq1: 12 V, 2 V and 20 mA give 500 ohm, and
// in E24 this report (what Copiar gives) and this tooltip summary. Checked by hand in
// commercial_values_test, which the window tests of both programs compare with.
inline constexpr char kOneLedExampleClipboard[] =
    "Serie\tE24\t±5 %\n"
    "Calculada\t500\t500 Ω\n"
    "Inferior\t470\t470 Ω\tamarillo, violeta, marrón, dorado\t21.28 mA\t0.213 W\t1/2 W\n"
    "Superior\t510\t510 Ω\tverde, marrón, marrón, dorado\t19.61 mA\t0.196 W\t1/2 W\n"
    "Recomendada\t510\t510 Ω\t1/2 W\n"
    "Potencia nominal\t1/2 W\t0.196 W\n"
    "Corriente\t19.61 mA\t18.67 mA\t20.64 mA\n"
    "Eficiencia\t16.7 %\t0.0392 W\t0.235 W\n";
inline constexpr char kOneLedExampleSummary[] =
    "Comercial E24: 510 Ω · 1/2 W — doble clic para más";
