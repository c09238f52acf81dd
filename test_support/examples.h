#pragma once

// Results whose "Valores comerciales" report was checked by hand in commercial_values_test,
// and which the window tests of the programs compare with: what Copiar gives (under the C
// locale) and the tooltip's summary.

// The one-LED panel, the same in ohmiq2 and ohmiq1: 12 V, 2 V and 20 mA give 500 ohm.
inline constexpr char kOneLedExampleClipboard[] =
    "Concepto\tValor\tUnidad\tDetalle\n"
    "Panel\t\t\tPanel de 1 LED: 12 V, LED de 2 V, 20 mA\n"
    "Serie\tE24\t\t±5 %\n"
    "Calculada\t500\tΩ\t500 Ω\n"
    "Inferior\t470\tΩ\tamarillo, violeta, marrón, dorado\n"
    "Inferior: corriente\t21.28\tmA\t\n"
    "Inferior: disipación máxima\t0.224\tW\tcon la tolerancia de ±5 %\n"
    "Inferior: potencia nominal\t0.5\tW\t1/2 W\n"
    "Superior\t510\tΩ\tverde, marrón, marrón, dorado\n"
    "Recomendada\t510\tΩ\tSuperior\n"
    "Disipación máxima\t0.2064\tW\tcon la tolerancia de ±5 %\n"
    "Potencia nominal\t0.5\tW\t1/2 W\n"
    "Corriente\t19.61\tmA\t\n"
    "Corriente mínima\t18.67\tmA\tcon la tolerancia de ±5 %\n"
    "Corriente máxima\t20.64\tmA\tcon la tolerancia de ±5 %\n"
    "Eficiencia\t16.67\t%\t\n"
    "Potencia del LED\t0.03922\tW\t\n"
    "Potencia de la fuente\t0.2353\tW\t\n"
    "Consejo\t\t\tSe recomienda el valor superior: deja la corriente en lo pedido o por "
    "debajo.\n";
inline constexpr char kOneLedExampleSummary[] =
    "Comercial E24: 510 Ω · 1/2 W — doble clic para más";

// ampiq1: 9 V, a 3.2 V LED and 270 ohm, a value of E12 and so of E24.
inline constexpr char kCurrentExampleClipboard[] =
    "Concepto\tValor\tUnidad\tDetalle\n"
    "Panel\t\t\t9 V, LED de 3.2 V, resistencia de 270 Ω\n"
    "Serie\tE24\t\t±5 %\n"
    "Resistencia\t270\tΩ\tE12; rojo, violeta, marrón, dorado\n"
    "Disipación máxima\t0.1312\tW\tcon la tolerancia de ±5 %\n"
    "Potencia nominal\t0.5\tW\t1/2 W\n"
    "Corriente\t21.48\tmA\t\n"
    "Corriente mínima\t20.46\tmA\tcon la tolerancia de ±5 %\n"
    "Corriente máxima\t22.61\tmA\tcon la tolerancia de ±5 %\n"
    "Eficiencia\t35.56\t%\t\n"
    "Potencia del LED\t0.06874\tW\t\n"
    "Potencia de la fuente\t0.1933\tW\t\n"
    "Consejo\t\t\tLa resistencia ingresada es un valor de la serie E24.\n";
inline constexpr char kCurrentExampleSummary[] =
    "Comercial E24: 270 Ω · 1/2 W — doble clic para más";
