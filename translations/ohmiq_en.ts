<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>                       Acerca del Ampiq</source>
        <translation>                       About Ampiq</translation>
    </message>
    <message>
        <source>Ampiq Versión 1.0 </source>
        <translation>Ampiq Version 1.0 </translation>
    </message>
    <message>
        <source>Esta aplicación permite de forma rápida y sencilla el cálculo del valor de la corriente que pasa a través de un LED en función de los parámetros del sistema.</source>
        <translation>This application quickly and easily calculates the current that flows through an LED from the parameters of the system.</translation>
    </message>
    <message>
        <source>                    Acerca del Ohmiq</source>
        <translation>                    About Ohmiq</translation>
    </message>
    <message>
        <source>Ohmiq Versión 1.0 </source>
        <translation>Ohmiq Version 1.0 </translation>
    </message>
    <message>
        <source>Esta aplicación permite de forma rápida y sencilla el cálculo del valor de la resistencia necesaria para colocar en serie con un LED dependiendo de los parámetros del sistema.</source>
        <translation>This application quickly and easily calculates the value of the resistor to put in series with an LED, depending on the parameters of the system.</translation>
    </message>
    <message>
        <source>Ohmiq Versión 2.0 </source>
        <translation>Ohmiq Version 2.0 </translation>
    </message>
    <message>
        <source>Esta aplicación permite de forma rápida y sencilla el cálculo del valor de la resistencia necesaria para colocar en serie con uno o varios LEDs dependiendo de los parámetros del sistema.</source>
        <translation>This application quickly and easily calculates the value of the resistor to put in series with one or more LEDs, depending on the parameters of the system.</translation>
    </message>
</context>
<context>
    <name>ArrangementsModel</name>
    <message>
        <source>Puesto en la clasificación: la primera es la recomendada</source>
        <translation>Place in the ranking: the first is the recommended one</translation>
    </message>
    <message>
        <source>Resistencia de cada cadena, y la de la cadena corta</source>
        <translation>Resistor of each string, and that of the short string</translation>
    </message>
    <message>
        <source>Corriente por LED con la fuente y los LEDs en sus valores nominales</source>
        <translation>Current per LED with the supply and the LEDs at their nominal values</translation>
    </message>
    <message>
        <source>Corriente mínima y máxima por LED, con el rango de la fuente, la dispersión de los LEDs y la tolerancia de la resistencia</source>
        <translation>Lowest and highest current per LED, over the supply&apos;s range, the LEDs&apos; spread and the resistor&apos;s tolerance</translation>
    </message>
    <message>
        <source>Corriente que da la fuente</source>
        <translation>Current drawn from the supply</translation>
    </message>
    <message>
        <source>Potencia que da la fuente</source>
        <translation>Power drawn from the supply</translation>
    </message>
    <message>
        <source>Parte de la potencia de la fuente que llega a los LEDs</source>
        <translation>Share of the supply&apos;s power that reaches the LEDs</translation>
    </message>
    <message>
        <source>Número de cadenas × LEDs en serie en cada una, + 1 × los LEDs de la cadena corta</source>
        <translation>Number of strings × LEDs in series in each, + 1 × the LEDs of the short string</translation>
    </message>
    <message>
        <source>Potencia nominal de las resistencias que pedir: al menos el doble de lo que disipan</source>
        <translation>Power rating of the resistors to order: at least twice what they dissipate</translation>
    </message>
    <message>
        <source>Lo más que disipa cada resistencia: con la fuente en su tensión más alta, los LEDs en la más baja y la resistencia en el extremo bajo de su tolerancia</source>
        <translation>The most each resistor dissipates: with the supply at its highest voltage, the LEDs at their lowest and the resistor at the low end of its tolerance</translation>
    </message>
    <message>
        <source>Tenue: con la fuente baja la corriente cae a menos de la mitad; caliente: alguna resistencia pasa de lo que aguanta una sola de %1 y varias se reparten la carga; sin margen: alguna cadena puede no encender</source>
        <translation>Dim: with the supply low the current falls below half; hot: some resistor takes more than a single one of %1 can, and several share the load; no headroom: some string may not light</translation>
    </message>
    <message>
        <source>%1 · interruptor</source>
        <extracomment>A row of the table through the low-side switch: its arrangement %1.</extracomment>
        <translation>%1 · switch</translation>
    </message>
    <message>
        <source>%1, a través del interruptor</source>
        <translation>%1, through the switch</translation>
    </message>
    <message>
        <source>A través del interruptor %1: los LEDs toman su corriente de %2.</source>
        <extracomment>The tooltip of a row through the switch: the part %1 and the LEDs&apos; supply %2.</extracomment>
        <translation>Through the %1 switch: the LEDs take their current from %2.</translation>
    </message>
</context>
<context>
    <name>ArrayInputs</name>
    <message>
        <source>Número de LEDs</source>
        <translation>Number of LEDs</translation>
    </message>
    <message>
        <source>Tensión nominal de la fuente</source>
        <translation>Supply&apos;s nominal voltage</translation>
    </message>
    <message>
        <source>Tensión mínima de la fuente</source>
        <translation>Supply&apos;s lowest voltage</translation>
    </message>
    <message>
        <source>Tensión máxima de la fuente</source>
        <translation>Supply&apos;s highest voltage</translation>
    </message>
    <message>
        <source>Tensión típica del LED</source>
        <translation>LED&apos;s typical voltage</translation>
    </message>
    <message>
        <source>Tensión mínima del LED</source>
        <translation>LED&apos;s lowest voltage</translation>
    </message>
    <message>
        <source>Tensión máxima del LED</source>
        <translation>LED&apos;s highest voltage</translation>
    </message>
    <message>
        <source>Corriente del LED</source>
        <translation>LED current</translation>
    </message>
    <message>
        <source>Corriente máxima del LED</source>
        <translation>LED&apos;s maximum current</translation>
    </message>
    <message>
        <source>%1: escriba un número.</source>
        <translation>%1: type a number.</translation>
    </message>
    <message>
        <source>%1: %2 no es un número; escriba cifras, como 12 o 2.5.</source>
        <translation>%1: %2 is not a number; type digits, such as 12 or 2.5.</translation>
    </message>
    <message>
        <source>%1: el número es demasiado grande.</source>
        <translation>%1: the number is too large.</translation>
    </message>
    <message>
        <source>Algún número es demasiado grande para calcular con él.</source>
        <translation>A number is too large to calculate with.</translation>
    </message>
    <message>
        <source>El número de LEDs debe ser entero, de 1 a %1.</source>
        <translation>The number of LEDs must be a whole number from 1 to %1.</translation>
    </message>
    <message>
        <source>La tensión nominal de la fuente debe ser mayor que 0 V.</source>
        <translation>The supply&apos;s nominal voltage must be above 0 V.</translation>
    </message>
    <message>
        <source>La tensión mínima de la fuente debe ser mayor que 0 V.</source>
        <translation>The supply&apos;s lowest voltage must be above 0 V.</translation>
    </message>
    <message>
        <source>La tensión mínima de la fuente no puede pasar de la nominal (%1).</source>
        <translation>The supply&apos;s lowest voltage cannot be above the nominal (%1).</translation>
    </message>
    <message>
        <source>La tensión máxima de la fuente no puede ser menor que la nominal (%1).</source>
        <translation>The supply&apos;s highest voltage cannot be below the nominal (%1).</translation>
    </message>
    <message>
        <source>La tensión típica del LED debe ser mayor que 0 V.</source>
        <translation>The LED&apos;s typical voltage must be above 0 V.</translation>
    </message>
    <message>
        <source>La tensión mínima del LED debe ser mayor que 0 V.</source>
        <translation>The LED&apos;s lowest voltage must be above 0 V.</translation>
    </message>
    <message>
        <source>La tensión mínima del LED no puede pasar de la típica (%1).</source>
        <translation>The LED&apos;s lowest voltage cannot be above the typical (%1).</translation>
    </message>
    <message>
        <source>La tensión máxima del LED no puede ser menor que la típica (%1).</source>
        <translation>The LED&apos;s highest voltage cannot be below the typical (%1).</translation>
    </message>
    <message>
        <source>La corriente del LED debe ser mayor que 0 mA.</source>
        <translation>The LED current must be above 0 mA.</translation>
    </message>
    <message>
        <source>La corriente máxima del LED no puede ser menor que la corriente pedida (%1).</source>
        <translation>The LED&apos;s maximum current cannot be below the current asked for (%1).</translation>
    </message>
    <message>
        <source>%1: el número es tan pequeño que se leería como 0.</source>
        <translation>%1: the number is so small it would read as 0.</translation>
    </message>
    <message>
        <source>Algún número es tan pequeño que se leería como 0.</source>
        <translation>A number is so small it would read as 0.</translation>
    </message>
    <message>
        <source>La tensión mínima de la fuente (%1) es mayor que la máxima (%2): están al revés.</source>
        <translation>The supply&apos;s lowest voltage (%1) is above its highest (%2): they are the wrong way round.</translation>
    </message>
    <message>
        <source>La tensión mínima del LED (%1) es mayor que la máxima (%2): están al revés.</source>
        <translation>The LED&apos;s lowest voltage (%1) is above its highest (%2): they are the wrong way round.</translation>
    </message>
    <message>
        <source>La corriente del LED no puede pasar de la corriente máxima del LED (%1).</source>
        <translation>The LED current cannot be above the LED&apos;s maximum current (%1).</translation>
    </message>
    <message>
        <source>Tolerancia del regulador propio</source>
        <translation>Tolerance of your own regulator</translation>
    </message>
    <message>
        <source>Tensión mínima del regulador propio</source>
        <translation>Least voltage of your own regulator</translation>
    </message>
    <message>
        <source>Tensión máxima del regulador propio</source>
        <translation>Most voltage of your own regulator</translation>
    </message>
    <message>
        <source>Potencia máxima del regulador propio</source>
        <translation>Most power of your own regulator</translation>
    </message>
    <message>
        <source>Temperatura ambiente</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>La temperatura ambiente debe estar entre %1 y %2 °C.</source>
        <translation>The ambient temperature must be between %1 and %2 °C.</translation>
    </message>
    <message>
        <source>La tensión mínima del regulador propio no puede ser negativa.</source>
        <translation>The least voltage of your own regulator cannot be negative.</translation>
    </message>
    <message>
        <source>La tensión mínima del regulador propio debe ser menor que la máxima (%1).</source>
        <translation>The least voltage of your own regulator must be below its most (%1).</translation>
    </message>
    <message>
        <source>La tensión máxima del regulador propio debe ser mayor que la mínima (%1).</source>
        <translation>The most voltage of your own regulator must be above its least (%1).</translation>
    </message>
    <message>
        <source>La potencia máxima del regulador propio debe ser mayor que 0 W.</source>
        <translation>The most power of your own regulator must be above 0 W.</translation>
    </message>
    <message>
        <source>Límite de corriente de la fuente</source>
        <translation>Supply&apos;s current limit</translation>
    </message>
    <message>
        <source>Capacidad de la batería</source>
        <translation>Battery capacity</translation>
    </message>
    <message>
        <source>Resistencia interna de la fuente</source>
        <translation>Supply&apos;s internal resistance</translation>
    </message>
    <message>
        <source>El límite de corriente de la fuente debe ser mayor que 0 mA; vacío, no tiene límite.</source>
        <translation>The supply&apos;s current limit must be above 0 mA; empty, it has no limit.</translation>
    </message>
    <message>
        <source>La capacidad de la batería debe ser mayor que 0 mAh; vacía, no es una batería.</source>
        <translation>The battery&apos;s capacity must be above 0 mAh; empty, it is not a battery.</translation>
    </message>
    <message>
        <source>La resistencia interna de la fuente no puede ser negativa.</source>
        <translation>The supply&apos;s internal resistance cannot be negative.</translation>
    </message>
    <message>
        <source>La tolerancia del regulador propio debe estar entre 0 y %1 %.</source>
        <translation>The tolerance of your own regulator must be between 0 and %1 %.</translation>
    </message>
    <message>
        <source>%1: escriba una temperatura, o dos como -20:70.</source>
        <translation>%1: type one temperature, or two as in -20:70.</translation>
    </message>
    <message>
        <source>La temperatura ambiente más baja pasa de la más alta.</source>
        <translation>The lowest ambient temperature is above the highest.</translation>
    </message>
    <message>
        <source>Coeficiente de tensión del LED</source>
        <translation>LED voltage coefficient</translation>
    </message>
    <message>
        <source>Resistencia térmica del LED</source>
        <translation>LED thermal resistance</translation>
    </message>
    <message>
        <source>Temperatura máxima de la unión</source>
        <translation>Highest junction temperature</translation>
    </message>
    <message>
        <source>Codo de la reducción de corriente</source>
        <translation>Current derating knee</translation>
    </message>
    <message>
        <source>Temperatura de corriente nula</source>
        <translation>Zero-current temperature</translation>
    </message>
    <message>
        <source>Temperatura de los LED: %1.</source>
        <extracomment>%1 what is wrong with the figures: &quot;la resistencia térmica es negativa&quot;.</extracomment>
        <translation>LED temperature: %1.</translation>
    </message>
    <message>
        <source>Ciclo del PWM</source>
        <translation>PWM duty cycle</translation>
    </message>
    <message>
        <source>Frecuencia del PWM</source>
        <translation>PWM frequency</translation>
    </message>
    <message>
        <source>El ciclo del PWM debe pasar de 0 % y llegar como mucho a 100 %.</source>
        <translation>The PWM duty cycle must be above 0 % and at most 100 %.</translation>
    </message>
    <message>
        <source>La frecuencia del PWM debe ser mayor que 0 Hz.</source>
        <translation>The PWM frequency must be above 0 Hz.</translation>
    </message>
</context>
<context>
    <name>ArrayTexts</name>
    <message>
        <source>correcta</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>tenue</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>sin margen</source>
        <translation>no headroom</translation>
    </message>
    <message>
        <source>%1 × %2 LEDs, %3</source>
        <extracomment>The drawing&apos;s caption: %1 strings of %2 LEDs each, on a resistor of %3.</extracomment>
        <translation>%1 × %2 LEDs, %3</translation>
    </message>
    <message>
        <source>%1 × 1 LED, %2</source>
        <extracomment>The drawing&apos;s caption: %1 strings of one LED each, on a resistor of %2.</extracomment>
        <translation>%1 × 1 LED, %2</translation>
    </message>
    <message>
        <source>Alimentación: %1</source>
        <translation>Supply: %1</translation>
    </message>
    <message>
        <source>Alimentación: %1 (%2 a %3)</source>
        <extracomment>The supply&apos;s nominal voltage %1, and its range from %2 to %3.</extracomment>
        <translation>Supply: %1 (%2 to %3)</translation>
    </message>
    <message>
        <source>%1 más</source>
        <extracomment>Beside the mark of a long string: %1 LEDs not drawn.</extracomment>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Resistencia</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>Potencia nominal</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Corriente</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Corriente mín. a máx.</source>
        <translation>Current min. to max.</translation>
    </message>
    <message>
        <source>Corriente total</source>
        <translation>Supply current</translation>
    </message>
    <message>
        <source>Potencia total</source>
        <translation>Supply power</translation>
    </message>
    <message>
        <source>Eficiencia</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <extracomment>From the lowest current %1 to the highest %2.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>La alimentación (%1) no supera la tensión de un LED (%2): no se enciende ni un LED.</source>
        <translation>The supply (%1) does not exceed one LED&apos;s voltage (%2): not one LED lights.</translation>
    </message>
    <message>
        <source>Ninguna disposición sirve: sus cifras quedan fuera de lo que se puede calcular.</source>
        <translation>No arrangement will do: their figures are beyond what can be calculated.</translation>
    </message>
    <message>
        <source>Cadenas × LEDs</source>
        <extracomment>Strings × LEDs in each, as the drawing&apos;s caption counts them.</extracomment>
        <translation>Strings × LEDs</translation>
    </message>
    <message>
        <source>caliente</source>
        <extracomment>The note of an arrangement whose resistors must share a load beyond the largest rating: they run hot.</extracomment>
        <translation>hot</translation>
    </message>
    <message>
        <source>más de %1</source>
        <translation>over %1</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>%1 resistors of the largest rating %2 in parallel.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>A value the user typed, or a file&apos;s path, quoted in a message.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n LEDs</source>
        <translation>
            <numerusform>%n LED</numerusform>
            <numerusform>%n LEDs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 a %3)</source>
        <extracomment>A nominal voltage %1 and its range from %2 to %3.</extracomment>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>Disipación máx.</source>
        <extracomment>The most each resistor dissipates, which its rating was chosen for.</extracomment>
        <translation>Max. dissipation</translation>
    </message>
    <message>
        <source>Ninguna disposición sirve: todas necesitarían una resistencia de más de %1.</source>
        <translation>No arrangement will do: every one would need a resistor above %1.</translation>
    </message>
    <message numerus="yes">
        <source>Otros %n largos de cadena quedan fuera: necesitarían una resistencia de más de %1.</source>
        <translation>
            <numerusform>%n other string length is left out: it would need a resistor above %1.</numerusform>
            <numerusform>%n other string lengths are left out: they would need a resistor above %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Otros %n largos de cadena quedan fuera: sus cifras quedan fuera de lo que se puede calcular.</source>
        <translation>
            <numerusform>%n other string length is left out: its figures are beyond what can be calculated.</numerusform>
            <numerusform>%n other string lengths are left out: their figures are beyond what can be calculated.</numerusform>
        </translation>
    </message>
    <message>
        <source>resistencia de más de 10 MΩ</source>
        <translation>resistor above 10 MΩ</translation>
    </message>
    <message>
        <source>cifras incalculables</source>
        <translation>figures beyond calculation</translation>
    </message>
    <message>
        <source>corriente bajo la carga mínima</source>
        <translation>current below the minimum load</translation>
    </message>
    <message>
        <source>más corriente de la que da</source>
        <translation>more current than it gives</translation>
    </message>
    <message>
        <source>pasa la corriente máxima del LED</source>
        <translation>above the LED&apos;s maximum current</translation>
    </message>
    <message>
        <source>más tensión de la que aguanta</source>
        <translation>more voltage than it takes</translation>
    </message>
    <message>
        <source>más potencia de la que disipa</source>
        <translation>more power than it dissipates</translation>
    </message>
    <message>
        <source>necesita disipador y no lo admite</source>
        <translation>needs a heatsink it cannot take</translation>
    </message>
    <message>
        <source>disipador de menos de 2 °C/W</source>
        <translation>heatsink below 2 °C/W</translation>
    </message>
    <message>
        <source>ninguna cadena posible</source>
        <extracomment>No string length at all: the supply does not drive one LED.</extracomment>
        <translation>no string possible</translation>
    </message>
    <message numerus="yes">
        <source>Otros %n largos de cadena quedan fuera: %1.</source>
        <extracomment>%n string lengths left out, and why in a few words (%1).</extracomment>
        <translation>
            <numerusform>%n other string length is left out: %1.</numerusform>
            <numerusform>%n other string lengths are left out: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excitación</source>
        <extracomment>The column of the drivers compared: what sets each string&apos;s current.</extracomment>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Cadenas
× LEDs</source>
        <extracomment>Strings × LEDs in each, as Column::Arrangement; a title on two lines.</extracomment>
        <translation>Strings
× LEDs</translation>
    </message>
    <message>
        <source>Corriente
mín. – máx.</source>
        <extracomment>The lowest to the highest current; a title on two lines.</extracomment>
        <translation>Current
lowest – highest</translation>
    </message>
    <message>
        <source>Máx./mín.</source>
        <extracomment>The highest current over the lowest.</extracomment>
        <translation>Max./min.</translation>
    </message>
    <message>
        <source>Eficiencia
a fuente máx.</source>
        <extracomment>The efficiency with the supply at its highest voltage; a title on two lines.</extracomment>
        <translation>Efficiency
at highest supply</translation>
    </message>
    <message>
        <source>Disipación
por cadena</source>
        <extracomment>The most the dropping parts of one string dissipate; a title on two lines.</extracomment>
        <translation>Dissipation
per string</translation>
    </message>
    <message>
        <source>Disipación
total</source>
        <extracomment>A title on two lines.</extracomment>
        <translation>Dissipation
total</translation>
    </message>
    <message>
        <source>Disipador</source>
        <translation>Heatsink</translation>
    </message>
    <message>
        <source>Piezas
por cadena</source>
        <extracomment>A title on two lines.</extracomment>
        <translation>Parts
per string</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Recomendación: resistencias; su corriente varía a lo sumo %1 veces y es lo más sencillo.</source>
        <translation>Recommended: resistors; their current changes by at most %1 times, and they are the simplest.</translation>
    </message>
    <message>
        <source>excede la fuente</source>
        <extracomment>The note of an arrangement whose supply current at its highest passes the supply&apos;s limit.</extracomment>
        <translation>over the supply&apos;s limit</translation>
    </message>
    <message>
        <source>Interruptor: %1, desde %2</source>
        <extracomment>The drawing&apos;s caption through a low-side switch: the part %1 (a transistor&apos;s name), driven from the microcontroller&apos;s pin %2.</extracomment>
        <translation>Switch: %1, from %2</translation>
    </message>
    <message>
        <source>patilla</source>
        <extracomment>Beside a microcontroller&apos;s output pin in the drawing, when its name is not known.</extracomment>
        <translation>pin</translation>
    </message>
    <message>
        <source>da hasta %1</source>
        <translation>gives up to %1</translation>
    </message>
    <message>
        <source>%1 antes de que el dispositivo pida más</source>
        <extracomment>What a USB port gives before the device asks for more.</extracomment>
        <translation>%1 before the device asks for more</translation>
    </message>
    <message>
        <source>resistencia interna de %1</source>
        <translation>internal resistance %1</translation>
    </message>
    <message>
        <source>capacidad de %1 mAh</source>
        <translation>capacity %1 mAh</translation>
    </message>
    <message>
        <source>Fuente: %1.</source>
        <extracomment>The supply&apos;s limits, as a list: &quot;da hasta 20 mA, resistencia interna de 40 Ω&quot;.</extracomment>
        <translation>Supply: %1.</translation>
    </message>
    <message>
        <source>La mejor pide hasta %1: más de los %2 que un puerto USB da antes de que el dispositivo pida más; el dispositivo debe pedírselos.</source>
        <translation>The best draws up to %1: more than the %2 a USB port gives before the device asks for more; the device must ask for them.</translation>
    </message>
    <message>
        <source>La mejor no lleva resistencias: la resistencia interna de la fuente, %1, basta para sujetar su corriente.</source>
        <translation>The best needs no resistors: the supply&apos;s internal resistance, %1, holds its current alone.</translation>
    </message>
    <message>
        <source>Duración de la batería: %1 h a %2 (el %3 % de sus %4 mAh, lo que se aprovecha).</source>
        <extracomment>The run time %1 in hours at the best arrangement&apos;s nominal current %2; the usable share %3 (70) of the capacity %4 in mAh.</extracomment>
        <translation>Battery run time: %1 h at %2 (%3 % of its %4 mAh, the share that can be used).</translation>
    </message>
    <message>
        <source>%1, hasta %2</source>
        <translation>%1, up to %2</translation>
    </message>
    <message>
        <source>Resistencia de puerta: %1 desde la patilla, y %2 de la puerta a masa. R_DS(on) de %3 con %4 en la puerta, en serie con los LEDs.</source>
        <translation>Gate resistor: %1 from the pin, and %2 from the gate to ground. R_DS(on) %3 with %4 on the gate, in series with the LEDs.</translation>
    </message>
    <message>
        <source>Con el interruptor no hay ninguna disposición.</source>
        <translation>With the switch there is no arrangement.</translation>
    </message>
    <message>
        <source>El %1 no sirve: los LEDs piden hasta %2, más de lo que aguanta.</source>
        <translation>The %1 will not do: the LEDs draw up to %2, more than it takes.</translation>
    </message>
    <message>
        <source>El %1 no sirve: su hoja de datos no da R_DS(on) con los %2 de la patilla.</source>
        <translation>The %1 will not do: its datasheet gives no R_DS(on) at the pin&apos;s %2.</translation>
    </message>
    <message>
        <source>El %1 no sirve: su umbral de puerta, hasta %2, no queda holgadamente por debajo de los %3 de la patilla.</source>
        <translation>The %1 will not do: its gate threshold, up to %2, is not comfortably below the pin&apos;s %3.</translation>
    </message>
    <message>
        <source>La mejor excede la fuente: pide hasta %1, %2 más de los %3 que da.</source>
        <extracomment>The best arrangement&apos;s highest supply current %1, by how much %2 it passes the supply&apos;s limit %3.</extracomment>
        <translation>The best is over the supply&apos;s limit: it draws up to %1, %2 more than the %3 it gives.</translation>
    </message>
    <message>
        <source>La mejor no lleva resistencias, pero no luce como se pide: la resistencia interna de la fuente, %1, deja pasar solo %2 por cadena.</source>
        <extracomment>The supply&apos;s internal resistance %1 alone holds the current, which comes to %2 a string, far from what was asked.</extracomment>
        <translation>The best needs no resistors, but does not light as asked: the supply&apos;s internal resistance, %1, lets only %2 through each string.</translation>
    </message>
    <message>
        <source>Interruptor: la patilla mueve %1 y los LEDs toman su corriente de otra fuente (%2).</source>
        <extracomment>The low-side switch %1 (a transistor&apos;s name with its article, &quot;un 2N3904&quot;) and the LEDs&apos; own supply %2.</extracomment>
        <translation>Switch: the pin drives %1 and the LEDs take their current from another supply (%2).</translation>
    </message>
    <message>
        <source>Resistencia de base: %1 (corriente de base de %2 con la patilla baja, al menos un décimo de los %3 del colector; hasta %4). VCE(sat) de %5, restados a la tensión nominal y baja de los LEDs.</source>
        <extracomment>%1 the base resistor; %2 the base current with the pin at its low end, %3 the collector current, %4 the base current at its highest; %5 VCE(sat).</extracomment>
        <translation>Base resistor: %1 (base current %2 with the pin low, at least a tenth of the collector&apos;s %3; up to %4). VCE(sat) %5, taken off the LEDs&apos; nominal and low voltage.</translation>
    </message>
    <message>
        <source>Disipa hasta %1: con %2 °C de ambiente su unión llega a %3 °C, de los %4 °C que admite.</source>
        <extracomment>The switch&apos;s own dissipation %1; the ambient temperature %2, its junction&apos;s %3 and the highest its datasheet allows, %4, in degrees Celsius.</extracomment>
        <translation>It dissipates up to %1: in air of %2 °C its junction reaches %3 °C, of the %4 °C it allows.</translation>
    </message>
    <message>
        <source>El %1 no sirve: los LEDs piden hasta %2, más de los %3 hasta los que su hoja de datos da VCE(sat).</source>
        <extracomment>%2 the LEDs&apos; highest current; %3 the highest collector current the part&apos;s datasheet gives its saturation voltage at.</extracomment>
        <translation>The %1 will not do: the LEDs draw up to %2, more than the %3 up to which its datasheet gives VCE(sat).</translation>
    </message>
    <message>
        <source>El %1 no sirve: su base pide hasta %2 (un décimo de los %3 del colector, o más), más de los %4 que da la patilla.</source>
        <extracomment>%2 the base current at its highest, %3 the collector current, %4 the pin&apos;s limit.</extracomment>
        <translation>The %1 will not do: its base draws up to %2 (a tenth of the collector&apos;s %3, or more), more than the %4 the pin gives.</translation>
    </message>
    <message>
        <source>El %1 no sirve: disipa hasta %2, y con %3 °C de ambiente su unión llegaría a %4 °C, más de los %5 °C que admite.</source>
        <extracomment>%2 the switch&apos;s dissipation; %3 the ambient temperature, %4 its junction&apos;s and %5 the highest its datasheet allows, in degrees Celsius.</extracomment>
        <translation>The %1 will not do: it dissipates up to %2, and in air of %3 °C its junction would reach %4 °C, more than the %5 °C it allows.</translation>
    </message>
    <message>
        <source>Recomendación: %1, la excitación de corriente constante correcta de mayor eficiencia.</source>
        <translation>Recommended: %1, the sound constant-current driver of the highest efficiency.</translation>
    </message>
    <message>
        <source>Recomendación: resistencias, con cuidado: ninguna excitación de corriente constante da una disposición correcta, y su corriente varía más de %1 veces, así que el brillo cambia con la fuente y los LEDs.</source>
        <extracomment>No constant-current driver works; the resistor&apos;s current moves by more than %1 times over the worst case.</extracomment>
        <translation>Recommended: resistors, with care: no constant-current driver gives a sound arrangement, and their current varies more than %1 times, so the brightness changes with the supply and the LEDs.</translation>
    </message>
    <message>
        <source>Ninguna excitación da una disposición correcta; cada fila dice por qué.</source>
        <translation>No driver gives a sound arrangement; each row says why.</translation>
    </message>
    <message>
        <source>Corriente
mín–máx</source>
        <extracomment>The lowest to the highest current, on a terminal: two lines as narrow as the figures.</extracomment>
        <translation>Current
low–high</translation>
    </message>
    <message>
        <source>Máx./
mín.</source>
        <extracomment>The highest current over the lowest, on a terminal: two lines.</extracomment>
        <translation>Max./
min.</translation>
    </message>
    <message>
        <source>Efic.
nominal</source>
        <extracomment>The efficiency at the nominal supply, on a terminal: two lines.</extracomment>
        <translation>Eff.
nominal</translation>
    </message>
    <message>
        <source>Efic.
a Vmáx</source>
        <extracomment>The efficiency with the supply at its highest voltage, on a terminal: two lines.</extracomment>
        <translation>Eff.
at Vmax</translation>
    </message>
    <message>
        <source>W por
cadena</source>
        <extracomment>The most the dropping parts of one string dissipate, on a terminal: two lines.</extracomment>
        <translation>W per
string</translation>
    </message>
    <message>
        <source>W
total</source>
        <extracomment>What all strings&apos; dropping parts dissipate, on a terminal: two lines.</extracomment>
        <translation>W
total</translation>
    </message>
    <message>
        <source>Piezas
/cadena</source>
        <extracomment>The parts of one string, on a terminal: two lines.</extracomment>
        <translation>Parts
/string</translation>
    </message>
    <message>
        <source>resistencia de detección de menos de 0,01 Ω</source>
        <translation>sense resistor below 0.01 Ω</translation>
    </message>
    <message>
        <source>fuente bajo su tensión mínima de entrada</source>
        <translation>supply below its least input voltage</translation>
    </message>
    <message>
        <source>fuente sobre su tensión máxima de entrada</source>
        <translation>supply above its highest input voltage</translation>
    </message>
    <message>
        <source>cadena bajo la fuente: un elevador no reduce</source>
        <translation>string below the supply: a boost cannot step down</translation>
    </message>
    <message>
        <source>cadena sobre su tensión máxima de salida</source>
        <translation>string above its highest output voltage</translation>
    </message>
    <message>
        <source>ninguna bobina normalizada sirve</source>
        <translation>no standard inductor will do</translation>
    </message>
    <message>
        <source>la fuente mínima no cubre la cadena en su ciclo máximo</source>
        <translation>the lowest supply does not cover the string within its largest duty</translation>
    </message>
    <message>
        <source>pico de corriente sobre el límite de su interruptor</source>
        <translation>peak current above its switch&apos;s limit</translation>
    </message>
    <message>
        <source>su unión pasa de su temperatura máxima</source>
        <translation>its junction passes its highest temperature</translation>
    </message>
    <message>
        <source>LEDs calientes</source>
        <extracomment>The note of an arrangement whose LEDs pass their current derated by the ambient, or their junction&apos;s limit: the LEDs run hot.</extracomment>
        <translation>hot LEDs</translation>
    </message>
    <message>
        <source>Ambiente de %1 °C</source>
        <extracomment>The ambient&apos;s range, its low end %1 and its high end %2, in degrees Celsius.</extracomment>
        <translation>Ambient %1 °C</translation>
    </message>
    <message>
        <source>Ambiente de %1 a %2 °C</source>
        <translation>Ambient %1 to %2 °C</translation>
    </message>
    <message>
        <source>LEDs de %1 mV/°C, %2 °C/W, unión hasta %3 °C</source>
        <extracomment>The LED&apos;s forward voltage coefficient %1 (mV per degree), its thermal resistance %2 (degrees per watt) and its highest junction temperature %3.</extracomment>
        <translation>LEDs of %1 mV/°C, %2 °C/W, junction up to %3 °C</translation>
    </message>
    <message>
        <source> (las cifras de un LED %1)</source>
        <extracomment>Whose thermal figures are taken: &quot;(las cifras de un LED rojo)&quot;.</extracomment>
        <translation> (the figures of a %1 LED)</translation>
    </message>
    <message>
        <source>%1; %2; corriente máxima a %3 °C: %4.</source>
        <extracomment>%1 the ambient&apos;s high end, %2 the LED&apos;s largest current derated there.</extracomment>
        <translation>%1; %2; largest current at %3 °C: %4.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>todas las patillas PWM</source>
        <translation>every PWM pin</translation>
    </message>
    <message>
        <source>las patillas %1</source>
        <extracomment>The board&apos;s pins of one PWM timer: &quot;las patillas 3, 11&quot;.</extracomment>
        <translation>pins %1</translation>
    </message>
    <message>
        <source>PWM al %1 % a %2: cada LED lleva de media %3, con picos de %4; el calor de LEDs, resistencias y reguladores sigue a la media, y cada límite de corriente vale para el pico.</source>
        <extracomment>%1 the duty in per cent, %2 the frequency; %3 the average current per LED, %4 the peak.</extracomment>
        <translation>PWM at %1 % and %2: each LED carries %3 on average, in peaks of %4; the heat of LEDs, resistors and regulators follows the average, and every current limit holds for the peak.</translation>
    </message>
    <message>
        <source>La patilla hace el PWM moviendo el interruptor, que enciende y apaga todas las cadenas por su lado bajo.</source>
        <translation>The pin does the PWM through the switch, which turns every string on and off on its low side.</translation>
    </message>
    <message>
        <source>La patilla hace el PWM ella misma: enciende y apaga las cadenas.</source>
        <translation>The pin does the PWM itself: it turns the strings on and off.</translation>
    </message>
    <message>
        <source>Un transistor en el lado bajo de las cadenas, movido por la señal PWM, las enciende y apaga.</source>
        <translation>A transistor on the strings&apos; low side, driven by the PWM signal, turns them on and off.</translation>
    </message>
    <message>
        <source>El regulador como fuente de corriente no tiene entrada de control: el PWM solo con un transistor que abra su cadena, en su lado bajo.</source>
        <translation>The regulator as a current source has no control input: PWM only through a transistor that opens its string, on its low side.</translation>
    </message>
    <message>
        <source>Un transistor en el lado bajo de cada cadena con su regulador de corriente, movido por la señal PWM, la enciende y apaga.</source>
        <translation>A transistor on the low side of each string with its current regulator, driven by the PWM signal, turns it on and off.</translation>
    </message>
    <message>
        <source>Parpadeo: sin efecto observable (IEEE 1789-2015).</source>
        <translation>Flicker: no observable effect (IEEE 1789-2015).</translation>
    </message>
    <message>
        <source>Parpadeo: de bajo riesgo (IEEE 1789-2015), pero visible en cámara; sin efecto observable desde %1.</source>
        <extracomment>%1 the lowest frequency without observable effect.</extracomment>
        <translation>Flicker: low risk (IEEE 1789-2015), but visible on camera; no observable effect from %1.</translation>
    </message>
    <message>
        <source>Parpadeo: no es de bajo riesgo por IEEE 1789-2015; de bajo riesgo desde %1, sin efecto observable desde %2.</source>
        <extracomment>%1 the lowest low-risk frequency, %2 the lowest without observable effect.</extracomment>
        <translation>Flicker: not low risk by IEEE 1789-2015; low risk from %1, no observable effect from %2.</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <extracomment>A PWM timer&apos;s default: &quot;490 Hz en las patillas 9, 10&quot;.</extracomment>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>en %1, %2 da %3, pero cambia millis() y delay(): mejor otras patillas</source>
        <translation>on %1, %2 gives %3, but changes millis() and delay(): better other pins</translation>
    </message>
    <message>
        <source>en %1, %2 da %3</source>
        <translation>on %1, %2 gives %3</translation>
    </message>
    <message>
        <source>Por defecto, con %1, analogWrite da %2.</source>
        <extracomment>%1 the board or core, %2 its default PWM frequencies by pins.</extracomment>
        <translation>By default, with %1, analogWrite gives %2.</translation>
    </message>
    <message>
        <source>Para que no parpadee: %1.</source>
        <extracomment>What to change in the sketch for a frequency without observable flicker.</extracomment>
        <translation>For no flicker: %1.</translation>
    </message>
    <message>
        <source>la resistencia térmica es negativa</source>
        <translation>the thermal resistance is negative</translation>
    </message>
    <message>
        <source>el codo de la reducción no está por debajo de la temperatura en que llega a 0</source>
        <translation>the derating&apos;s knee is not below the temperature where it reaches 0</translation>
    </message>
    <message>
        <source>La señal PWM va a la patilla %1 de cada %2, sin transistor aparte: apaga la salida a %3 o menos y da toda la corriente desde %4.</source>
        <extracomment>%1 the control pin, %2 the part; %3 the pin&apos;s level at or below which the output is off, %4 the level from which it gives the full current.</extracomment>
        <translation>The PWM signal goes to the %1 pin of each %2, with no transistor of its own: at %3 or less it turns the output off, and from %4 it gives the full current.</translation>
    </message>
</context>
<context>
    <name>ArrayWords</name>
    <message>
        <source>sin código de colores</source>
        <translation>no colour code</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>con %1, LEDs de %2 y la resistencia en %3 (−%4)</source>
        <translation>with %1, LEDs of %2 and the resistor at %3 (−%4)</translation>
    </message>
    <message>
        <source>con %1, LEDs de %2 y la resistencia en %3 (+%4)</source>
        <translation>with %1, LEDs of %2 and the resistor at %3 (+%4)</translation>
    </message>
    <message>
        <source>con %1, LEDs de %2 y la resistencia a −%3</source>
        <translation>with %1, LEDs of %2 and the resistor at −%3</translation>
    </message>
    <message>
        <source>con %1, LEDs de %2 y la resistencia a +%3</source>
        <translation>with %1, LEDs of %2 and the resistor at +%3</translation>
    </message>
    <message>
        <source>%1 la corriente sube a %2, sin pasar del máximo de %3; %4 baja a %5.</source>
        <translation>%1 the current rises to %2, within the maximum of %3; %4 it falls to %5.</translation>
    </message>
    <message>
        <source>Atención: con la fuente en %1 y LEDs de hasta %2, una cadena de %3 puede necesitar %4, y la fuente no da más que eso: esas cadenas pueden quedar apagadas o casi.</source>
        <translation>Caution: with the supply at %1 and LEDs of up to %2, a string of %3 may need %4, and the supply gives no more than that: those strings may stay dark, or nearly.</translation>
    </message>
    <message>
        <source>Atención: en el extremo bajo la corriente cae a %1, menos de la mitad de los %2 pedidos: con la fuente baja los LEDs lucirán tenues.</source>
        <translation>Caution: at the low end the current falls to %1, less than half of the %2 asked for: with the supply low the LEDs will be dim.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>LED de %1</source>
        <translation>LED of %1</translation>
    </message>
    <message>
        <source>LED %1 (%2)</source>
        <translation>%1 LED (%2)</translation>
    </message>
    <message>
        <source>%1 y 1 cadena corta de %2</source>
        <translation>%1 and 1 short string of %2</translation>
    </message>
    <message>
        <source>Tenue: con la fuente baja la corriente cae a menos de la mitad de la pedida.</source>
        <translation>Dim: with the supply low the current falls below half of what was asked for.</translation>
    </message>
    <message>
        <source>Sin margen: con la fuente baja y LEDs de tensión alta, alguna cadena puede no encender.</source>
        <translation>No headroom: with the supply low and LEDs of high voltage, some string may not light.</translation>
    </message>
    <message>
        <source>%1 (%2, ±%3)</source>
        <translation>%1 (%2, ±%3)</translation>
    </message>
    <message>
        <source>con %1 y LEDs de %2 pasan %3</source>
        <translation>with %1 and LEDs of %2, %3 flow</translation>
    </message>
    <message>
        <source>La cadena de %1 lleva una resistencia de %2: %3.</source>
        <translation>The string of %1 has a resistor of %2: %3.</translation>
    </message>
    <message>
        <source>Cada una de las %1 cadenas de %2 lleva una resistencia de %3: %4.</source>
        <translation>Each of the %1 strings of %2 has a resistor of %3: %4.</translation>
    </message>
    <message>
        <source>La cadena corta de %1 lleva %2: con %3 y LEDs de %4 pasan %5.</source>
        <translation>The short string of %1 has %2: with %3 and LEDs of %4, %5 flow.</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>Fuente</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>Fuente mínima</source>
        <translation>Supply lowest</translation>
    </message>
    <message>
        <source>Fuente máxima</source>
        <translation>Supply highest</translation>
    </message>
    <message>
        <source>Tensión del LED</source>
        <translation>LED voltage</translation>
    </message>
    <message>
        <source>Tensión mínima del LED</source>
        <translation>LED lowest voltage</translation>
    </message>
    <message>
        <source>Tensión máxima del LED</source>
        <translation>LED highest voltage</translation>
    </message>
    <message>
        <source>Corriente pedida</source>
        <translation>Current asked for</translation>
    </message>
    <message>
        <source>por LED</source>
        <translation>per LED</translation>
    </message>
    <message>
        <source>Corriente máxima del LED</source>
        <translation>LED maximum current</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>%1, ±%2</source>
        <translation>%1, ±%2</translation>
    </message>
    <message>
        <source>Puesto</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Disposición</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>LEDs por cadena</source>
        <translation>LEDs per string</translation>
    </message>
    <message>
        <source>Cadenas</source>
        <translation>Strings</translation>
    </message>
    <message>
        <source>Resistencia</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>Potencia nominal</source>
        <translation>Power rating</translation>
    </message>
    <message>
        <source>LEDs de la cadena corta</source>
        <translation>LEDs in the short string</translation>
    </message>
    <message>
        <source>Resistencia de la cadena corta</source>
        <translation>Short string resistor</translation>
    </message>
    <message>
        <source>Potencia nominal de la cadena corta</source>
        <translation>Short string power rating</translation>
    </message>
    <message>
        <source>Corriente de la cadena corta</source>
        <translation>Short string current</translation>
    </message>
    <message>
        <source>Corriente</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Corriente mínima</source>
        <translation>Lowest current</translation>
    </message>
    <message>
        <source>Corriente máxima</source>
        <translation>Highest current</translation>
    </message>
    <message>
        <source>Corriente de la fuente</source>
        <translation>Supply current</translation>
    </message>
    <message>
        <source>Potencia de la fuente</source>
        <translation>Supply power</translation>
    </message>
    <message>
        <source>Eficiencia</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Pieza: %1</source>
        <translation>Component: %1</translation>
    </message>
    <message>
        <source>la resistencia de la cadena corta</source>
        <translation>the short string&apos;s resistor</translation>
    </message>
    <message>
        <source>la resistencia de cada cadena de %1</source>
        <translation>the resistor of each string of %1</translation>
    </message>
    <message>
        <source>Atención: %1 disiparía hasta %2, más de lo que aguanta una de %3: ponga en su lugar %4 resistencias de %3 en paralelo, de %5 cada una, que se calientan y necesitan un disipador.</source>
        <translation>Caution: %1 would dissipate up to %2, more than one of %3 can take: fit instead %4 resistors of %3 in parallel, of %5 each, which run hot and need a heatsink.</translation>
    </message>
    <message>
        <source>Atención: %1 disiparía hasta %2, más de lo que aguanta una de %3, y no hay resistencias comunes para esa carga: baje la tensión o la corriente.</source>
        <translation>Caution: %1 would dissipate up to %2, more than one of %3 can take, and there are no common resistors for that load: lower the voltage or the current.</translation>
    </message>
    <message>
        <source>%1 con %2</source>
        <extracomment>The current %1 the supply must give at its highest voltage %2 (at its lowest, for switch-mode drivers, which draw the most there).</extracomment>
        <translation>%1 at %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cadenas de %1</source>
        <translation>
            <numerusform>%n string of %1</numerusform>
            <numerusform>%n strings of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Caliente: la resistencia de una cadena disipa hasta %1, más de lo que aguanta una sola de %2: varias resistencias de %2 en paralelo se reparten el calor.</source>
        <translation>Hot: a string&apos;s resistor dissipates up to %1, more than a single one of %2 can take: several resistors of %2 in parallel share the heat.</translation>
    </message>
    <message>
        <source>¿Por qué es seg&amp;ura?</source>
        <translation>Why is it sa&amp;fe?</translation>
    </message>
    <message>
        <source>C&amp;uidado: luz tenue con la fuente baja</source>
        <translation>Watch out &amp;for: dim light with the supply low</translation>
    </message>
    <message>
        <source>C&amp;uidado: resistencias que se calientan</source>
        <translation>Watch out &amp;for: resistors that run hot</translation>
    </message>
    <message>
        <source>C&amp;uidado: cadenas que pueden no encender</source>
        <translation>Watch out &amp;for: strings that may not light</translation>
    </message>
    <message>
        <source>Disipación máxima</source>
        <translation>Highest dissipation</translation>
    </message>
    <message>
        <source>Disipación máxima de la cadena corta</source>
        <translation>Short string highest dissipation</translation>
    </message>
    <message>
        <source>Corriente máxima de la fuente</source>
        <translation>Highest supply current</translation>
    </message>
    <message>
        <source>con %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <source>capaz de dar %1</source>
        <translation>able to give %1</translation>
    </message>
    <message>
        <source>%1 °C/W</source>
        <extracomment>A heatsink&apos;s thermal resistance, in degrees Celsius per watt.</extracomment>
        <translation>%1 °C/W</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>La cadena corta de %1</source>
        <translation>The short string of %1</translation>
    </message>
    <message>
        <source>Cada cadena de %1</source>
        <translation>Each string of %1</translation>
    </message>
    <message>
        <source>Regula desde %1 de alimentación con los LEDs en %2, y la fuente no baja de %3.</source>
        <translation>It regulates from a supply of %1 with the LEDs at %2, and the supply does not fall below %3.</translation>
    </message>
    <message>
        <source>Sin margen: necesita %1 de alimentación para regular con los LEDs en %2, y la fuente puede bajar a %3; por debajo la corriente cae y la cadena puede no encender.</source>
        <translation>No headroom: it needs a supply of %1 to regulate with the LEDs at %2, and the supply may fall to %3; below that the current drops and the string may not light.</translation>
    </message>
    <message>
        <source>%1 lleva un %2 como fuente de corriente, con una resistencia de %3 (%4) entre OUT y ADJ: pasan %5, %6 entre %3 más %7 del pin ADJ.</source>
        <extracomment>%1 who (each string of 3 LEDs), %2 the regulator, %3 the sense resistor, %4 its series and tolerance, %5 the current, %6 the reference voltage, %7 the ADJ pin&apos;s current.</extracomment>
        <translation>%1 has an %2 as a current source, with a %3 resistor (%4) between OUT and ADJ: %5 flows, %6 across %3 plus %7 from the ADJ pin.</translation>
    </message>
    <message>
        <source>Con la referencia en %1 y la resistencia a +%2 la corriente baja a %3; con %4, la resistencia a −%2 y %5 del pin ADJ sube a %6, sin pasar del máximo de %7.</source>
        <translation>With the reference at %1 and the resistor at +%2 the current falls to %3; with %4, the resistor at −%2 and %5 from the ADJ pin it rises to %6, within the maximum of %7.</translation>
    </message>
    <message>
        <source>necesita un disipador de %1 como máximo</source>
        <translation>it needs a heatsink of at most %1</translation>
    </message>
    <message>
        <source>no necesita disipador</source>
        <translation>it needs no heatsink</translation>
    </message>
    <message>
        <source>Con la fuente en %1 el regulador cae hasta %2 y disipa hasta %3: con %4 de ambiente %5.</source>
        <translation>With the supply at %1 the regulator drops up to %2 and dissipates up to %3: at an ambient %4 %5.</translation>
    </message>
    <message>
        <source>%1 lleva un %2 de %3: por su tolerancia de ±%4 la corriente va de %5 a %6, sin pasar del máximo de %7.</source>
        <translation>%1 has a %3 %2: its tolerance of ±%4 keeps the current from %5 to %6, within the maximum of %7.</translation>
    </message>
    <message>
        <source>Con la fuente en %1 el regulador cae hasta %2 (aguanta %3) y disipa hasta %4 (aguanta %5).</source>
        <translation>With the supply at %1 the regulator drops up to %2 (it takes %3) and dissipates up to %4 (it takes %5).</translation>
    </message>
    <message>
        <source>disipador de %1 como máximo</source>
        <translation>heatsink of at most %1</translation>
    </message>
    <message>
        <source>resistencia de %1, %2</source>
        <translation>resistor of %1, %2</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 × %2 — %3</source>
        <translation>%1 × %2 — %3</translation>
    </message>
    <message>
        <source>Excitación</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Temperatura ambiente</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>cadena corta</source>
        <translation>short string</translation>
    </message>
    <message>
        <source>cada cadena de %1</source>
        <translation>each string of %1</translation>
    </message>
    <message>
        <source>Resistencia de ajuste</source>
        <translation>Sense resistor</translation>
    </message>
    <message>
        <source>Potencia nominal de la resistencia de ajuste</source>
        <translation>Sense resistor&apos;s rating</translation>
    </message>
    <message>
        <source>Disipación máxima del regulador</source>
        <translation>Regulator&apos;s highest dissipation</translation>
    </message>
    <message>
        <source>Disipador máximo</source>
        <translation>Heatsink at most</translation>
    </message>
    <message>
        <source>%1: no necesita</source>
        <translation>%1: none needed</translation>
    </message>
    <message>
        <source>Regula desde</source>
        <translation>Regulates from</translation>
    </message>
    <message>
        <source>Eficiencia con la fuente máxima</source>
        <translation>Efficiency at the highest supply</translation>
    </message>
    <message>
        <source>Disipación total</source>
        <translation>Total dissipation</translation>
    </message>
    <message>
        <source>Piezas por cadena</source>
        <translation>Parts per string</translation>
    </message>
    <message>
        <source>Excede la fuente: con la fuente alta pide hasta %1, más de los %2 que da.</source>
        <translation>Over the supply&apos;s limit: at the high supply it draws up to %1, more than the %2 it gives.</translation>
    </message>
    <message>
        <source>C&amp;uidado: pide más de lo que da la fuente</source>
        <translation>Watch out &amp;for: it draws more than the supply gives</translation>
    </message>
    <message>
        <source>Atención: con la fuente alta todas las cadenas piden hasta %1, más de los %2 que da la fuente: elija una disposición que no la exceda o una fuente mayor.</source>
        <translation>Caution: at the high supply all strings draw up to %1, more than the %2 the supply gives: choose an arrangement that stays within it, or a larger supply.</translation>
    </message>
    <message>
        <source>Límite de la fuente</source>
        <translation>Supply limit</translation>
    </message>
    <message>
        <source>Límite de la fuente antes de pedir más</source>
        <translation>Supply limit before asking for more</translation>
    </message>
    <message>
        <source>Capacidad de la batería</source>
        <translation>Battery capacity</translation>
    </message>
    <message>
        <source>Resistencia interna de la fuente</source>
        <translation>Supply internal resistance</translation>
    </message>
    <message>
        <source>Duración de la batería</source>
        <translation>Battery run time</translation>
    </message>
    <message>
        <source>el %1 % de la capacidad, con la corriente de la fuente</source>
        <translation>%1 % of the capacity, at the supply current</translation>
    </message>
    <message>
        <source>Los LEDs, de %1 (%2)</source>
        <extracomment>The supply the LEDs take their current from through the switch, named %1, of %2 volts.</extracomment>
        <translation>The LEDs, from %1 (%2)</translation>
    </message>
    <message>
        <source>Fuente de los LEDs</source>
        <translation>LEDs&apos; supply</translation>
    </message>
    <message>
        <source>%1, que los %2 de resistencia interna bajan a %3 con todas las cadenas</source>
        <extracomment>The supply&apos;s voltage %1 that its internal resistance %2 brings down to %3 at the strings, all of them drawing their current.</extracomment>
        <translation>%1, which the internal resistance of %2 brings down to %3 with all the strings on</translation>
    </message>
    <message>
        <source>%1 (la corta, %2)</source>
        <translation>%1 (the short one, %2)</translation>
    </message>
    <message numerus="yes">
        <source>Con el interruptor las cadenas cuelgan de esa fuente, no de la patilla, y esa fuente admite %n disposiciones.</source>
        <extracomment>With the switch the strings take their current from the rail, not from the pin: how many arrangements that supply allows.</extracomment>
        <translation>
            <numerusform>With the switch the strings hang from that supply, not from the pin, and that supply allows %n arrangement.</numerusform>
            <numerusform>With the switch the strings hang from that supply, not from the pin, and that supply allows %n arrangements.</numerusform>
        </translation>
    </message>
    <message>
        <source>Están en la tabla tras las de la patilla, marcadas «interruptor»; la mejor: %1 con %2; %3 por LED (de %4 a %5) y hasta %6 de esa fuente.</source>
        <extracomment>The rail&apos;s best arrangement %1, its resistors %2, its nominal current per LED %3, lowest %4 and highest %5, and what the rail must give at its highest, %6. The rail&apos;s arrangements are rows of the table after the pin&apos;s, marked as through the switch.</extracomment>
        <translation>They are in the table after the pin&apos;s, marked “switch”; the best: %1 on %2; %3 per LED (%4 to %5) and up to %6 from that supply.</translation>
    </message>
    <message>
        <source>Interruptor</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>%1 × %2, %3</source>
        <translation>%1 × %2, %3</translation>
    </message>
    <message>
        <source>fuente de %1</source>
        <translation>supply of %1</translation>
    </message>
    <message>
        <source>%1 (interruptor)</source>
        <translation>%1 (switch)</translation>
    </message>
    <message>
        <source>resistencia de %1 a la base</source>
        <translation>resistor of %1 to the base</translation>
    </message>
    <message>
        <source>resistencia de %1 a la puerta</source>
        <translation>resistor of %1 to the gate</translation>
    </message>
    <message>
        <source>resistencia de %1 de la puerta a masa</source>
        <translation>resistor of %1 from the gate to ground</translation>
    </message>
    <message>
        <source>Se atenúa por PWM en su pin %1: apagado en %2 o menos, corriente plena desde %3, sin pasar de %4</source>
        <extracomment>%1 the pin, %2 the level at or below which it is off, %3 the level from which a PWM pulse gives full current, %4 the most the pin takes.</extracomment>
        <translation>It dims by PWM on its %1 pin: off at %2 or less, full current from %3, no more than %4</translation>
    </message>
    <message>
        <source>; o con una tensión continua en el mismo pin, de %1 a %2 en proporción</source>
        <translation>; or by a DC level on the same pin, in proportion from %1 to %2</translation>
    </message>
    <message>
        <source>Con la tensión de referencia entre %1 y %2 y la resistencia a ±%3 la corriente va de %4 a %5, sin pasar del máximo de %6.</source>
        <translation>With the reference between %1 and %2 and the resistor at ±%3 the current runs from %4 to %5, within the maximum of %6.</translation>
    </message>
    <message>
        <source>Rinde un %1 con la fuente en %4, un %2 en %5 y un %3 en %6; de la fuente toma %7, su potencia entre su tensión.</source>
        <extracomment>%1 to %3 the efficiency at the supply&apos;s lowest, nominal and highest voltage, %4 to %6 those voltages, %7 the current it takes from the supply at the nominal voltage.</extracomment>
        <translation>It is %1 efficient with the supply at %4, %2 at %5 and %3 at %6; it takes %7 from the supply, its power over its voltage.</translation>
    </message>
    <message>
        <source>La bobina de %1 µH debe saturar en %2 o más (su pico llega a %3).</source>
        <extracomment>%1 the inductor, %2 its saturation current to order, %3 its highest peak current.</extracomment>
        <translation>The %1 µH inductor must saturate at %2 or more (its peak reaches %3).</translation>
    </message>
    <message>
        <source>El circuito integrado disipa hasta %1: su unión llega a %2 con %3 de ambiente (admite %4), sin disipador.</source>
        <extracomment>%1 the IC&apos;s dissipation at worst, %2 its junction, %3 the ambient, %4 its highest.</extracomment>
        <translation>The IC dissipates up to %1: its junction reaches %2 in %3 of ambient (it takes %4), with no heatsink.</translation>
    </message>
    <message>
        <source>bobina de %1 µH, saturación de %2 o más</source>
        <translation>%1 µH inductor, saturating at %2 or more</translation>
    </message>
    <message>
        <source>diodo Schottky %1 (%2, %3)</source>
        <translation>%1 Schottky diode (%2, %3)</translation>
    </message>
    <message>
        <source>condensador cerámico de %1 µF, %2 o más</source>
        <translation>%1 µF ceramic capacitor, %2 or more</translation>
    </message>
    <message>
        <source>Bobina</source>
        <translation>Inductor</translation>
    </message>
    <message>
        <source>Pico de corriente de la bobina</source>
        <translation>Inductor&apos;s peak current</translation>
    </message>
    <message>
        <source>Eficiencia con la fuente mínima</source>
        <translation>Efficiency at the lowest supply</translation>
    </message>
    <message>
        <source>Pérdidas máximas</source>
        <translation>Highest losses</translation>
    </message>
    <message>
        <source>Unión del circuito integrado</source>
        <translation>IC&apos;s junction</translation>
    </message>
    <message>
        <source>%1 lleva un %2 con una resistencia de %3 (%4) en serie: pasan %5, %6 entre %3.</source>
        <extracomment>%1 who (each string of 3 LEDs), %2 the part, %3 the sense resistor, %4 its series and tolerance, %5 the current, %6 the sense voltage.</extracomment>
        <translation>%1 has a %2 with a %3 resistor (%4) in series: %5 flow, %6 over %3.</translation>
    </message>
    <message>
        <source>%1 lleva un %2 con una resistencia de %3 (%4) de la cadena a masa: pasan %5, %6 entre %3.</source>
        <translation>%1 has a %2 with a %3 resistor (%4) from the string to ground: %5 flow, %6 over %3.</translation>
    </message>
    <message>
        <source>LEDs calientes: con %1 de ambiente el LED admite hasta %2, y la corriente sube a %3, %4 de más.</source>
        <extracomment>%1 the highest ambient; %2 the LED&apos;s largest current derated there; %3 the arrangement&apos;s highest current; %4 by how much it passes it.</extracomment>
        <translation>Hot LEDs: in air of %1 the LED takes up to %2, and the current rises to %3, %4 too much.</translation>
    </message>
    <message>
        <source>LEDs calientes: con %1 de ambiente la unión de los LEDs llega a %2, %3 más de los %4 que admite.</source>
        <extracomment>%1 the highest ambient; %2 the LEDs&apos; hottest junction; %3 by how much it passes %4, the highest the LED allows.</extracomment>
        <translation>Hot LEDs: in air of %1 the LEDs&apos; junction reaches %2, %3 above the %4 it allows.</translation>
    </message>
    <message>
        <source>C&amp;uidado: LEDs que se calientan</source>
        <translation>Watch out &amp;for: LEDs that run hot</translation>
    </message>
    <message>
        <source>Con la fuente en %1 pasan %2, y con la fuente en %3 hasta %4.</source>
        <extracomment>%1 and %3 the supply&apos;s nominal and highest voltage, %2 and %4 what the string passes there.</extracomment>
        <translation>With the supply at %1, %2 flows, and with the supply at %3 up to %4.</translation>
    </message>
    <message>
        <source>%1 lleva un %2 como fuente de corriente, con una resistencia de %3 (%4) entre OUT y ADJ: mientras regula pasan %5, %6 entre %3 más %7 del pin ADJ.</source>
        <extracomment>As the sentence before, for a string that may not regulate: %5 the current it sets while it regulates.</extracomment>
        <translation>%1 has an %2 as a current source, with a %3 resistor (%4) between OUT and ADJ: while it regulates %5 flows, %6 across %3 plus %7 from the ADJ pin.</translation>
    </message>
    <message>
        <source>condensador cerámico de %1 µF a la salida, %2 o más</source>
        <translation>%1 µF ceramic capacitor at the output, %2 or more</translation>
    </message>
    <message>
        <source>%1 (%2 de ambiente)</source>
        <extracomment>One LED&apos;s forward voltage %1 where the ambient is %2 (with &quot;°C&quot;).</extracomment>
        <translation>%1 (%2 ambient)</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>negro</source>
        <translation>black</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>red</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>blanco</source>
        <translation>white</translation>
    </message>
    <message>
        <source>dorado</source>
        <translation>gold</translation>
    </message>
    <message>
        <source>plateado</source>
        <translation>silver</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Calcula la corriente que pasa por un LED con una resistencia dada, y la potencia que toma de la fuente.</source>
        <translation>Computes the current through an LED with a given resistor, and the power drawn from the supply.</translation>
    </message>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Uso: %1 [opciones]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>También acepta las opciones estándar de Qt, como -platform, -display, -style y -reverse.</source>
        <translation>Also accepts Qt&apos;s standard options, such as -platform, -display, -style and -reverse.</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>argumento inesperado: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>Calcula la resistencia en serie para un LED y la potencia que disipa.</source>
        <translation>Computes the series resistor for one LED and the power it dissipates.</translation>
    </message>
    <message>
        <source>Calcula la resistencia en serie para un LED, para varios LEDs en serie y para varios LEDs en paralelo, y la potencia que disipa.</source>
        <translation>Computes the series resistor for one LED, for several LEDs in series and for several LEDs in parallel, and the power it dissipates.</translation>
    </message>
    <message>
        <source>%1: no hay una pantalla gráfica donde abrir la ventana. Inícielo desde el escritorio, o por SSH con ssh -X; --help funciona sin pantalla.</source>
        <translation>%1: there is no graphical display to open the window on. Start it from the desktop, or over SSH with ssh -X; --help works without a display.</translation>
    </message>
    <message>
        <source>Diseña la conexión de N LEDs a una fuente: cadenas de LEDs en serie, cada una con su resistencia o su regulador de corriente, seguras en todo el margen de la fuente, con la dispersión de los LEDs y la tolerancia de sus piezas.</source>
        <translation>Designs how to wire N LEDs to one supply: strings of LEDs in series, each on its own resistor or current regulator, safe over the supply&apos;s whole range, with the LEDs&apos; spread and their parts&apos; tolerances.</translation>
    </message>
</context>
<context>
    <name>CommercialValues</name>
    <message>
        <source>Las cifras de este circuito no son finitas: los valores guardados son demasiado grandes para calcularlas.</source>
        <translation>This circuit&apos;s figures are not finite: the stored values are too large to work them out.</translation>
    </message>
    <message>
        <source>Las cifras no se aplican: la tensión de alimentación o la del LED es negativa, o hay menos de 1 LED.</source>
        <translation>The figures do not apply: the supply or the LED voltage is negative, or there is less than 1 LED.</translation>
    </message>
    <message>
        <source>La alimentación no supera la tensión de los LEDs: no circula corriente y no hay resistencia que elegir.</source>
        <translation>The supply does not exceed the LEDs&apos; voltage: no current flows and there is no resistor to choose.</translation>
    </message>
    <message>
        <source>La resistencia no es un valor positivo y finito: no hay cifras que mostrar.</source>
        <translation>The resistor is not a positive, finite value: there are no figures to show.</translation>
    </message>
    <message>
        <source>Corriente por LED: %1</source>
        <translation>Current per LED: %1</translation>
    </message>
    <message>
        <source>Corriente: %1</source>
        <translation>Current: %1</translation>
    </message>
    <message>
        <source>Pedir de: %1</source>
        <translation>Order: %1</translation>
    </message>
    <message>
        <source>La resistencia ingresada no es un número finito: no hay valor comercial para ella.</source>
        <translation>The resistor entered is not a finite number: there is no standard value for it.</translation>
    </message>
    <message>
        <source>La resistencia calculada no es un número finito (Infinito): los valores guardados son demasiado grandes y no hay valor comercial para ella.</source>
        <translation>The calculated resistor is not a finite number (Infinite): the stored values are too large and there is no standard value for it.</translation>
    </message>
    <message>
        <source>La resistencia calculada es 0 Ω: la alimentación es igual a la tensión de los LEDs y no queda tensión para una resistencia.</source>
        <translation>The calculated resistor is 0 Ω: the supply equals the LEDs&apos; voltage and no voltage is left for a resistor.</translation>
    </message>
    <message>
        <source>La resistencia ingresada es negativa: no existe un valor comercial así.</source>
        <translation>The resistor entered is negative: no standard value is like that.</translation>
    </message>
    <message>
        <source>La resistencia calculada es negativa (la corriente pedida es negativa): no existe un valor comercial así.</source>
        <translation>The calculated resistor is negative (the current asked for is negative): no standard value is like that.</translation>
    </message>
    <message>
        <source>Las cifras de este circuito no son finitas: la tensión guardada es demasiado grande (Infinito) para calcularlas.</source>
        <translation>This circuit&apos;s figures are not finite: the stored voltage is too large (Infinite) to work them out.</translation>
    </message>
    <message>
        <source>%1 está por debajo de 0.1 Ω, el menor valor normalizado: no hay valor comercial para ella.</source>
        <translation>%1 is below 0.1 Ω, the smallest standard value: there is no standard value for it.</translation>
    </message>
    <message>
        <source>%1 está por encima de 10 MΩ, el mayor valor normalizado: no hay valor comercial para ella.</source>
        <translation>%1 is above 10 MΩ, the largest standard value: there is no standard value for it.</translation>
    </message>
    <message>
        <source>La resistencia no es un número: no hay valor comercial para ella.</source>
        <translation>The resistor is not a number: there is no standard value for it.</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Comercial %1: sin valor normalizado — doble clic para más</source>
        <translation>Standard %1: no standard value — double-click for more</translation>
    </message>
    <message>
        <source>%1 por LED (de %2 a %3 con la tolerancia de %4)</source>
        <translation>%1 per LED (%2 to %3 over the %4 tolerance)</translation>
    </message>
    <message>
        <source>%1 (de %2 a %3 con la tolerancia de %4)</source>
        <translation>%1 (%2 to %3 over the %4 tolerance)</translation>
    </message>
    <message>
        <source>%1 (los LEDs toman %2 de los %3 que da la fuente)</source>
        <translation>%1 (the LEDs take %2 of the %3 the supply gives)</translation>
    </message>
    <message>
        <source>Potencia nominal</source>
        <translation>Power rating</translation>
    </message>
    <message>
        <source>Corriente</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Eficiencia</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Calculada</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Normalizada · recomendada</source>
        <translation>Standard · recommended</translation>
    </message>
    <message>
        <source>Superior · recomendada</source>
        <translation>Higher · recommended</translation>
    </message>
    <message>
        <source>Inferior</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Higher</translation>
    </message>
    <message>
        <source>Recomendada</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>Comercial %1: %2 · %3 — doble clic para más</source>
        <translation>Standard %1: %2 · %3 — double-click for more</translation>
    </message>
    <message>
        <source>Se recomienda el valor superior: deja la corriente en lo pedido o por debajo.</source>
        <translation>The higher value is recommended: it keeps the current at or below what was asked.</translation>
    </message>
    <message>
        <source>Atención: los LEDs en paralelo con una sola resistencia no se reparten la corriente por igual; el de menor tensión se lleva más y puede quemarse.</source>
        <translation>Caution: LEDs in parallel on one resistor do not share the current evenly; the one with the lowest voltage takes more and may burn out.</translation>
    </message>
    <message>
        <source>Más seguro: una resistencia por LED, de %1 calculados; pida %2 de %3.</source>
        <translation>Safer: one resistor per LED, %1 calculated; order %2, %3.</translation>
    </message>
    <message>
        <source>Por LED</source>
        <translation>Per LED</translation>
    </message>
    <message>
        <source>Más seguro: una resistencia por LED, aunque para estos valores no hay un valor normalizado.</source>
        <translation>Safer: one resistor per LED, though there is no standard value for these values.</translation>
    </message>
    <message>
        <source>ninguna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Resistencia</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>La ingresada, en %1</source>
        <translation>The one entered, in %1</translation>
    </message>
    <message>
        <source>La resistencia ingresada es un valor de la serie %1.</source>
        <translation>The resistor entered is a value of the %1 series.</translation>
    </message>
    <message>
        <source>La resistencia ingresada no es un valor de la serie %1: los más cercanos son %2 y %3.</source>
        <translation>The resistor entered is not a value of the %1 series: the nearest are %2 and %3.</translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>El último cálculo de este panel no dio resultado: no hay valores comerciales que mostrar.</source>
        <translation>This panel&apos;s last calculation gave no result: there are no standard values to show.</translation>
    </message>
    <message>
        <source>%1 (el LED toma %2 de los %3 que da la fuente)</source>
        <translation>%1 (the LED takes %2 of the %3 the supply gives)</translation>
    </message>
    <message>
        <source>más de %1 (ver consejo)</source>
        <translation>more than %1 (see advice)</translation>
    </message>
    <message>
        <source>%1: corriente</source>
        <translation>%1: current</translation>
    </message>
    <message>
        <source>%1: potencia nominal</source>
        <translation>%1: power rating</translation>
    </message>
    <message>
        <source>Panel de 1 LED: %1, LED de %2, %3</source>
        <translation>1 LED panel: %1, %2 LED, %3</translation>
    </message>
    <message>
        <source>Panel de LEDs en serie: %1 LEDs, %2, %3 en total, %4</source>
        <translation>LEDs in series panel: %1 LEDs, %2, %3 in all, %4</translation>
    </message>
    <message>
        <source>Panel de LEDs en paralelo: %1 LEDs, %2, LED de %3, %4 en total</source>
        <translation>LEDs in parallel panel: %1 LEDs, %2, %3 LED, %4 in all</translation>
    </message>
    <message>
        <source>%1, LED de %2, resistencia de %3</source>
        <translation>%1, %2 LED, %3 resistor</translation>
    </message>
    <message>
        <source>La resistencia calculada es 0 Ω porque el número de LEDs es demasiado grande (Infinito): no hay valor comercial para ella.</source>
        <translation>The calculated resistor is 0 Ω because the number of LEDs is too large (Infinite): there is no standard value for it.</translation>
    </message>
    <message>
        <source>La resistencia calculada es 0 Ω porque la corriente pedida es demasiado grande: no hay valor comercial para ella.</source>
        <translation>The calculated resistor is 0 Ω because the current asked for is too large: there is no standard value for it.</translation>
    </message>
    <message>
        <source>por LED</source>
        <translation>per LED</translation>
    </message>
    <message>
        <source>con la tolerancia de %1</source>
        <translation>over the %1 tolerance</translation>
    </message>
    <message>
        <source>Corriente mínima</source>
        <translation>Lowest current</translation>
    </message>
    <message>
        <source>Corriente máxima</source>
        <translation>Highest current</translation>
    </message>
    <message>
        <source>Potencia del LED</source>
        <translation>LED power</translation>
    </message>
    <message>
        <source>Potencia de los LEDs</source>
        <translation>LEDs&apos; power</translation>
    </message>
    <message>
        <source>Potencia de la fuente</source>
        <translation>Supply power</translation>
    </message>
    <message>
        <source>Más de %1: no hay resistencias comunes para esa carga; baje la tensión o la corriente.</source>
        <translation>More than %1: no common resistors take that load; lower the voltage or the current.</translation>
    </message>
    <message>
        <source>Reparto</source>
        <translation>Shared by</translation>
    </message>
    <message>
        <source>resistencias de %1 en paralelo</source>
        <translation>%1 resistors in parallel</translation>
    </message>
    <message>
        <source>Reparto: cada una</source>
        <translation>Shared: each</translation>
    </message>
    <message>
        <source>Más de %1: reparta la carga entre %2 resistencias de %1 en paralelo, de %3 cada una, en lugar de una de %4.</source>
        <translation>More than %1: share the load among %2 resistors of %1 in parallel, %3 each, instead of one of %4.</translation>
    </message>
    <message>
        <source>%1 × %2 de %3 en paralelo</source>
        <translation>%1 × %2, %3, in parallel</translation>
    </message>
    <message>
        <source>calculada</source>
        <translation>calculated</translation>
    </message>
    <message>
        <source>Por LED: recomendada</source>
        <translation>Per LED: recommended</translation>
    </message>
    <message>
        <source>Por LED: potencia nominal</source>
        <translation>Per LED: power rating</translation>
    </message>
    <message>
        <source>El valor calculado es un valor de la serie %1: pida ese mismo, y la corriente queda en lo pedido.</source>
        <translation>The calculated value is a value of the %1 series: order that very value, and the current stays at what was asked.</translation>
    </message>
    <message>
        <source>Comercial %1: %2 — doble clic para más</source>
        <translation>Standard %1: %2 — double-click for more</translation>
    </message>
    <message>
        <source>%1, de la serie %2</source>
        <translation>%1, in the %2 series</translation>
    </message>
    <message>
        <source>%1, de ninguna serie normalizada</source>
        <translation>%1, in no standard series</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Consejo</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Disipa: hasta %1</source>
        <translation>Dissipates: up to %1</translation>
    </message>
    <message>
        <source>%1: disipación máxima</source>
        <translation>%1: highest dissipation</translation>
    </message>
    <message>
        <source>Disipación máxima</source>
        <translation>Highest dissipation</translation>
    </message>
</context>
<context>
    <name>CommercialValuesOffer</name>
    <message>
        <source>Doble clic o menú contextual: valores comerciales</source>
        <translation>Double-click or context menu: standard values</translation>
    </message>
    <message>
        <source>Valores comerciales…</source>
        <translation>Standard values…</translation>
    </message>
    <message>
        <source>Sin valores comerciales: el último cálculo no dio resultado</source>
        <translation>No standard values: the last calculation gave no result</translation>
    </message>
</context>
<context>
    <name>CommercialValuesWindow</name>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Corriente</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Eficiencia</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Consejo</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Copia todo el contenido como texto, una fila por línea y columnas separadas por tabuladores</source>
        <translation>Copies the whole content as text, one row a line, columns separated by tabs</translation>
    </message>
    <message>
        <source>Cierra esta ventana</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>Valores comerciales</source>
        <translation>Standard values</translation>
    </message>
    <message>
        <source>Serie de valores normalizados</source>
        <translation>Series of standard values</translation>
    </message>
    <message>
        <source>Resistencia de %1 con bandas %2</source>
        <translation>%1 resistor with bands %2</translation>
    </message>
</context>
<context>
    <name>ComparisonModel</name>
    <message>
        <source>%1, recomendado</source>
        <extracomment>A screen reader hears the recommended driver so.</extracomment>
        <translation>%1, recommended</translation>
    </message>
</context>
<context>
    <name>MatriqCommandLine</name>
    <message>
        <source>El número de LEDs, de 1 a %1.</source>
        <translation>The number of LEDs, from 1 to %1.</translation>
    </message>
    <message>
        <source>La tensión de la fuente, en voltios, o una fuente conocida: %1 (su tensión y su margen).</source>
        <translation>The supply&apos;s voltage, in volts, or a known supply: %1 (its voltage and its range).</translation>
    </message>
    <message>
        <source>Lo que la fuente puede dar en uso, en voltios, o «regulated»: la tensión de --supply ±5 %, como una fuente regulada. Sin él, la tensión de --supply o el margen de su fuente conocida.</source>
        <translation>What the supply may give in use, in volts, or “regulated”: the voltage of --supply ±5 %, as a regulated supply gives. Without it, the voltage of --supply or the range of its known supply.</translation>
    </message>
    <message>
        <source>Un LED conocido: %1. Da la tensión típica y su margen, la corriente típica y la máxima.</source>
        <translation>A known LED: %1. Gives the typical voltage and its range, the typical current and the maximum.</translation>
    </message>
    <message>
        <source>La tensión de trabajo de un LED, en voltios, en lugar de --led.</source>
        <translation>One LED&apos;s working voltage, in volts, instead of --led.</translation>
    </message>
    <message>
        <source>La dispersión de esa tensión entre los LEDs, en voltios.</source>
        <translation>The spread of that voltage among the LEDs, in volts.</translation>
    </message>
    <message>
        <source>La corriente que un LED no debe pasar nunca: la máxima del LED con --led, la de --current con --led-volts.</source>
        <translation>The current an LED must never exceed: the LED&apos;s maximum with --led, that of --current with --led-volts.</translation>
    </message>
    <message>
        <source>La serie de las resistencias: E12, E24, E48 o E96 (E24 si no se da).</source>
        <translation>The resistors&apos; series: E12, E24, E48 or E96 (E24 when not given).</translation>
    </message>
    <message>
        <source>Todas las disposiciones en CSV, para hojas de cálculo y scripts, con &apos;.&apos; decimal.</source>
        <translation>Every arrangement as CSV, for spreadsheets and scripts, with &apos;.&apos; decimals.</translation>
    </message>
    <message>
        <source>Guarda el dibujo de la mejor disposición en SVG.</source>
        <translation>Writes the drawing of the best arrangement as SVG.</translation>
    </message>
    <message>
        <source>Guarda el dibujo de la mejor disposición en PNG.</source>
        <translation>Writes the drawing of the best arrangement as PNG.</translation>
    </message>
    <message>
        <source>%1: %2 no es un número</source>
        <translation>%1: %2 is not a number</translation>
    </message>
    <message>
        <source>%1: %2 es demasiado grande</source>
        <translation>%1: %2 is too large</translation>
    </message>
    <message>
        <source>%1: %2 no es un margen MÍN:MÁX, como 11.5:14.4</source>
        <translation>%1: %2 is not a range MIN:MAX, such as 11.5:14.4</translation>
    </message>
    <message>
        <source>%1: %2 no da una tensión: escriba la tensión con --supply y añada --supply-range regulated</source>
        <translation>%1: %2 gives no voltage: give the voltage with --supply and add --supply-range regulated</translation>
    </message>
    <message>
        <source>%1: %2 no es un número ni una fuente conocida (%3)</source>
        <translation>%1: %2 is neither a number nor a known supply (%3)</translation>
    </message>
    <message>
        <source>%1: %2 no es un LED conocido (%3)</source>
        <translation>%1: %2 is not a known LED (%3)</translation>
    </message>
    <message>
        <source>%1: %2 no es una serie conocida (E12, E24, E48, E96)</source>
        <translation>%1: %2 is not a known series (E12, E24, E48, E96)</translation>
    </message>
    <message>
        <source>%1: %2 no es un número entero de 1 a %3</source>
        <translation>%1: %2 is not a whole number from 1 to %3</translation>
    </message>
    <message>
        <source>%1: %2 no es una tensión mayor que 0 V</source>
        <translation>%1: %2 is not a voltage above 0 V</translation>
    </message>
    <message>
        <source>%1: %2 no empieza por encima de 0 V</source>
        <translation>%1: %2 does not start above 0 V</translation>
    </message>
    <message>
        <source>%1: %2 no contiene la tensión nominal, %3</source>
        <translation>%1: %2 does not hold the nominal voltage, %3</translation>
    </message>
    <message>
        <source>%1: %2 no contiene la tensión del LED, %3</source>
        <translation>%1: %2 does not hold the LED&apos;s voltage, %3</translation>
    </message>
    <message>
        <source>%1: %2 no es una corriente mayor que 0 mA</source>
        <translation>%1: %2 is not a current above 0 mA</translation>
    </message>
    <message>
        <source>%1: %2 es menor que la corriente pedida, %3</source>
        <translation>%1: %2 is below the current asked for, %3</translation>
    </message>
    <message>
        <source>%1: %2 supera la corriente máxima del LED, %3</source>
        <translation>%1: %2 exceeds the LED&apos;s maximum current, %3</translation>
    </message>
    <message>
        <source>un número no es finito</source>
        <translation>a number is not finite</translation>
    </message>
    <message>
        <source>%1 (máx. %2)</source>
        <extracomment>The current wanted %1 and the largest one allowed %2.</extracomment>
        <translation>%1 (max. %2)</translation>
    </message>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>could not write %1: %2</translation>
    </message>
    <message>
        <source>Dibujo guardado en %1</source>
        <translation>Drawing written to %1</translation>
    </message>
    <message>
        <source>%1: falta su valor</source>
        <translation>%1: its value is missing</translation>
    </message>
    <message>
        <source>%1: no lleva valor</source>
        <translation>%1: takes no value</translation>
    </message>
    <message>
        <source>%1: se da más de una vez</source>
        <translation>%1: given more than once</translation>
    </message>
    <message>
        <source>%1: no se puede usar junto con %2</source>
        <translation>%1: cannot be used together with %2</translation>
    </message>
    <message>
        <source>falta la opción %1</source>
        <translation>the option %1 is missing</translation>
    </message>
    <message>
        <source>falta la opción --led o --led-volts</source>
        <translation>the option --led or --led-volts is missing</translation>
    </message>
    <message>
        <source>La corriente por LED, en miliamperios: la típica del LED con --led, %1 con --led-volts.</source>
        <translation>The current per LED, in milliamperes: the LED&apos;s typical one with --led, %1 with --led-volts.</translation>
    </message>
    <message>
        <source>Ejemplo: las disposiciones de 20 LEDs rojos en un coche, y las primeras líneas de la respuesta:</source>
        <translation>Example: the arrangements of 20 red LEDs in a car, and the first lines of the answer:</translation>
    </message>
    <message>
        <source>%1: %2 es tan pequeño que se leería como 0</source>
        <translation>%1: %2 is so small it would read as 0</translation>
    </message>
    <message>
        <source>%1: %2 está al revés: el mínimo pasa del máximo</source>
        <translation>%1: %2 is the wrong way round: the minimum is above the maximum</translation>
    </message>
    <message>
        <source>un número es tan pequeño que se leería como 0</source>
        <translation>a number is so small it would read as 0</translation>
    </message>
    <message numerus="yes">
        <source>Disposiciones posibles: %n, de la mejor a la peor.</source>
        <translation>
            <numerusform>Only one arrangement is possible.</numerusform>
            <numerusform>Possible arrangements: %n, best first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… y %n más; --csv las lista todas.</source>
        <translation>
            <numerusform>… and %n more; --csv lists them all.</numerusform>
            <numerusform>… and %n more; --csv lists them all.</numerusform>
        </translation>
    </message>
    <message>
        <source>$ %1 --leds 20 --supply car --led red
20 LEDs de 2 V (1.8 V a 2.2 V) a 20 mA (máx. 30 mA); alimentación de 12 V …
Disposiciones posibles: 5, de la mejor a la peor.
…</source>
        <extracomment>The help&apos;s example: the command, then the first lines it prints in this language, one to a line, cut short with &quot; …&quot; where longer than the help&apos;s 79 columns; a line of &quot;…&quot; alone stands for the rest. A test runs the command and compares.</extracomment>
        <translation>$ %1 --leds 20 --supply car --led red
20 LEDs of 2 V (1.8 V to 2.2 V) at 20 mA (max. 30 mA); supply 12 V …
Possible arrangements: 5, best first.
…</translation>
    </message>
    <message>
        <source>%1 de %2 a %3; alimentación de %4; serie %5.</source>
        <extracomment>The LEDs counted (&quot;20 LEDs&quot;), their voltage %2, current %3, the supply %4, the series %5.</extracomment>
        <translation>%1 of %2 at %3; supply %4; %5 series.</translation>
    </message>
    <message>
        <source>Temperatura ambiente: %1 °C.</source>
        <extracomment>The temperature around the regulators in the comparison.</extracomment>
        <translation>Ambient temperature: %1 °C.</translation>
    </message>
    <message>
        <source>%1: %2 no es una temperatura de %3 a %4 °C</source>
        <translation>%1: %2 is not a temperature from %3 to %4 °C</translation>
    </message>
    <message>
        <source>Lo que fija la corriente de cada cadena: %1 (resistor si no se da).</source>
        <translation>What sets each string&apos;s current: %1 (resistor if not given).</translation>
    </message>
    <message>
        <source>Un regulador de corriente propio: su tolerancia en %, la tensión mínima y máxima entre sus patas y la potencia que disipa.</source>
        <translation>A current regulator of your own: its tolerance in %, the least and most voltage across its terminals, and the power it dissipates.</translation>
    </message>
    <message>
        <source>%1: %2 no es TOLERANCIA:VMÍN:VMÁX:VATIOS, como 10:2:40:1</source>
        <translation>%1: %2 is not TOLERANCE:VMIN:VMAX:WATTS, such as 10:2:40:1</translation>
    </message>
    <message>
        <source>%1: %2: VMÍN debe ser al menos 0 y menor que VMÁX</source>
        <translation>%1: %2: VMIN must be at least 0 and below VMAX</translation>
    </message>
    <message>
        <source>%1: %2: la potencia no es mayor que 0 W</source>
        <translation>%1: %2: the power is not above 0 W</translation>
    </message>
    <message>
        <source>ninguna disposición con %1: %2</source>
        <translation>no arrangement with %1: %2</translation>
    </message>
    <message>
        <source>Longitudes de cadena descartadas: %1; la mayoría por: %2.</source>
        <extracomment>How many string lengths were left out %1, and the reason for most of them %2.</extracomment>
        <translation>String lengths left out: %1; most for: %2.</translation>
    </message>
    <message>
        <source>%1: %2 no es una excitación conocida (%3)</source>
        <translation>%1: %2 is not a known driver (%3)</translation>
    </message>
    <message>
        <source>Lo más que da la fuente, en miliamperios: la disposición que lo pase a su corriente más alta «excede la fuente» y va después de todas las demás. Las fuentes conocidas traen el suyo.</source>
        <translation>The most the supply gives, in milliamperes: an arrangement that passes it at its highest current is “over the supply&apos;s limit” and comes after all the others. The known supplies bring their own.</translation>
    </message>
    <message>
        <source>La capacidad de la batería, en mAh: da su duración a la corriente nominal, con el %1 % de ella, lo que se aprovecha.</source>
        <translation>The battery&apos;s capacity, in mAh: gives its run time at the nominal current, counting %1 % of it, the share that can be used.</translation>
    </message>
    <message>
        <source>La resistencia interna de la fuente, en ohmios, que comparten todas las cadenas: una pila de botón, la patilla de un microcontrolador.</source>
        <translation>The supply&apos;s internal resistance, in ohms, shared by all the strings: a coin cell&apos;s, a microcontroller pin&apos;s.</translation>
    </message>
    <message>
        <source>La fuente de la que los LEDs toman su corriente a través del interruptor: una tensión o una fuente conocida (la de la placa de la patilla si no se da).</source>
        <translation>The supply the LEDs take their current from through the switch: a voltage or a known supply (the pin&apos;s board&apos;s if not given).</translation>
    </message>
    <message>
        <source>%1: %2 no es un interruptor conocido (%3)</source>
        <translation>%1: %2 is not a known switch (%3)</translation>
    </message>
    <message>
        <source>%1: %2 no es una capacidad mayor que 0 mAh</source>
        <translation>%1: %2 is not a capacity above 0 mAh</translation>
    </message>
    <message>
        <source>%1: %2 es una resistencia negativa</source>
        <translation>%1: %2 is a negative resistance</translation>
    </message>
    <message>
        <source>ninguna</source>
        <extracomment>In the resistor&apos;s column: the supply&apos;s internal resistance alone holds the current.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>Con el interruptor:</source>
        <translation>With the switch:</translation>
    </message>
    <message>
        <source>Excitación: %1; temperatura ambiente: %2 °C.</source>
        <translation>Driver: %1; ambient temperature: %2 °C.</translation>
    </message>
    <message>
        <source>El interruptor que mueve la patilla cuando los LEDs excederían la fuente: %1 (auto, el primero que sirve, si no se da). Con él, se propone siempre.</source>
        <translation>The switch the pin drives when the LEDs would be over the supply&apos;s limit: %1 (auto, the first that does, if not given). When given, it is always proposed.</translation>
    </message>
    <message>
        <source>%1: la fuente no es la patilla de un microcontrolador conocido</source>
        <translation>%1: the supply is not a known microcontroller&apos;s pin</translation>
    </message>
    <message>
        <source>Guarda la mejor disposición como netlist SPICE para ngspice o LTspice, con las esquinas del peor caso que simular.</source>
        <translation>Writes the best arrangement as a SPICE netlist for ngspice or LTspice, with the worst-case corners to simulate.</translation>
    </message>
    <message>
        <source>Sin --csv, --svg, --png ni --spice muestra una tabla de las %1 mejores disposiciones. Los números admiten &apos;.&apos; o &apos;,&apos; decimal y exponente (1.2e1). Sin opciones abre la ventana.</source>
        <translation>Without --csv, --svg, --png or --spice it shows a table of the best %1 arrangements. Numbers take &apos;.&apos; or &apos;,&apos; as the decimal separator, and an exponent (1.2e1). Without options it opens the window.</translation>
    </message>
    <message>
        <source>Netlist SPICE guardado en %1</source>
        <translation>SPICE netlist written to %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>V|NOMBRE</source>
        <translation>V|NAME</translation>
    </message>
    <message>
        <source>MÍN:MÁX</source>
        <translation>MIN:MAX</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLOUR</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>SERIE</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>TOL:VMÍN:VMÁX:W</source>
        <translation>TOL:VMIN:VMAX:W</translation>
    </message>
    <message>
        <source>MAH</source>
        <translation>MAH</translation>
    </message>
    <message>
        <source>OHM</source>
        <translation>OHM</translation>
    </message>
    <message>
        <source>%1: %2: la tolerancia no está entre 0 y %3 %</source>
        <translation>%1: %2: the tolerance is not between 0 and %3 %</translation>
    </message>
    <message>
        <source>Compara la mejor disposición de cada excitación: resistencias, reguladores LM317L, LM317 y LM338, reguladores de corriente de ±15 % y ±5 %, reductores conmutados AL8860 y PT4115 y el elevador MT3608; y recomienda una.</source>
        <translation>Compares every driver&apos;s best arrangement: resistors, LM317L, LM317 and LM338 regulators, ±15 % and ±5 % current regulators, the AL8860 and PT4115 switch-mode bucks and the MT3608 boost; and recommends one.</translation>
    </message>
    <message>
        <source>Piezas de la mejor:</source>
        <translation>Parts of the best:</translation>
    </message>
    <message>
        <source>La temperatura alrededor de los LEDs, los reguladores y el interruptor, en °C, de %1 a %2; un valor solo vale por los dos extremos. Sin ella, %3 a %4 °C con --supply car, %5 a %6 °C con cualquier otra. La corriente más alta se toma con el extremo caliente, la más baja con el frío.</source>
        <translation>The temperature around the LEDs, the regulators and the switch, in °C, from %1 to %2; one value stands for both ends. Without it, %3 to %4 °C with --supply car, %5 to %6 °C with any other. The highest current is taken at the hot end, the lowest at the cold one.</translation>
    </message>
    <message>
        <source>MV/°C:°C/W:TJ:CODO:CERO</source>
        <translation>MV/°C:°C/W:TJ:KNEE:ZERO</translation>
    </message>
    <message>
        <source>Las cifras térmicas del LED: cuánto cambia su tensión por grado (mV/°C, negativa), su resistencia térmica de la unión al aire (°C/W), la temperatura más alta de su unión, y la reducción de su corriente máxima: plena hasta el codo, a 0 en CERO (°C); o «none», ninguna: la tensión tecleada a cualquier temperatura. Sin ella, las de --led, o con --led-volts las del LED conocido de tensión más cercana.</source>
        <translation>The LED&apos;s thermal figures: how much its voltage changes per degree (mV/°C, negative), its thermal resistance from junction to air (°C/W), its junction&apos;s highest temperature, and the derating of its largest current: full up to the knee, 0 at ZERO (°C); or “none”, no figures: the voltage typed at every temperature. Without it, those of --led, or with --led-volts those of the known LED nearest in voltage.</translation>
    </message>
    <message>
        <source>CICLO:HZ</source>
        <translation>DUTY:HZ</translation>
    </message>
    <message>
        <source>Atenúa con PWM: el ciclo de trabajo en % y la frecuencia en Hz. El calor sigue a la corriente media; dice cómo lo toma la excitación y el parpadeo por IEEE 1789-2015.</source>
        <translation>Dims by PWM: the duty cycle in % and the frequency in Hz. The heat follows the average current; says how the driver takes it and the flicker by IEEE 1789-2015.</translation>
    </message>
    <message>
        <source>%1: %2 no es MV/°C:°C/W:TJMÁX:CODO:CERO, como -2:500:110:50:110</source>
        <translation>%1: %2 is not MV/°C:°C/W:TJMAX:KNEE:ZERO, as in -2:500:110:50:110</translation>
    </message>
    <message>
        <source>%1: %2 no es CICLO:HZ, como 25:3000</source>
        <translation>%1: %2 is not DUTY:HZ, as in 25:3000</translation>
    </message>
    <message>
        <source>%1: %2: el ciclo no está entre 0 y 100 %</source>
        <translation>%1: %2: the duty is not between 0 and 100 %</translation>
    </message>
    <message>
        <source>%1: %2: la frecuencia no es mayor que 0 Hz</source>
        <translation>%1: %2: the frequency is not above 0 Hz</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>%3 what is wrong with the figures: &quot;la resistencia térmica es negativa&quot;.</extracomment>
        <translation>%1: %2: %3</translation>
    </message>
</context>
<context>
    <name>MatriqWindow</name>
    <message>
        <source>&amp;Guardar dibujo…</source>
        <translation>Sa&amp;ve drawing…</translation>
    </message>
    <message>
        <source>Co&amp;piar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Matriq, diseño de matrices de LEDs</source>
        <translation>Matriq, LED array design</translation>
    </message>
    <message>
        <source>&amp;Número de LEDs</source>
        <translation>&amp;Number of LEDs</translation>
    </message>
    <message>
        <source>N&amp;ominal (V)</source>
        <translation>N&amp;ominal (V)</translation>
    </message>
    <message>
        <source>Tensión nominal de la fuente, en voltios</source>
        <translation>The supply&apos;s nominal voltage, in volts</translation>
    </message>
    <message>
        <source>&amp;Mínima (V)</source>
        <translation>&amp;Lowest (V)</translation>
    </message>
    <message>
        <source>La menor tensión que puede dar la fuente, en voltios; vacía, la nominal</source>
        <translation>The lowest voltage the supply may give, in volts; empty, the nominal</translation>
    </message>
    <message>
        <source>Má&amp;xima (V)</source>
        <translation>&amp;Highest (V)</translation>
    </message>
    <message>
        <source>La mayor tensión que puede dar la fuente, en voltios; vacía, la nominal</source>
        <translation>The highest voltage the supply may give, in volts; empty, the nominal</translation>
    </message>
    <message>
        <source>&amp;Tensión típica (V)</source>
        <translation>&amp;Typical voltage (V)</translation>
    </message>
    <message>
        <source>Tensión de trabajo típica de un LED, en voltios</source>
        <translation>An LED&apos;s typical working voltage, in volts</translation>
    </message>
    <message>
        <source>Tensión mínim&amp;a (V)</source>
        <translation>Lo&amp;west voltage (V)</translation>
    </message>
    <message>
        <source>La menor tensión entre los LEDs, en voltios; vacía, la típica</source>
        <translation>The lowest voltage among the LEDs, in volts; empty, the typical</translation>
    </message>
    <message>
        <source>T&amp;ensión máxima (V)</source>
        <translation>H&amp;ighest voltage (V)</translation>
    </message>
    <message>
        <source>La mayor tensión entre los LEDs, en voltios; vacía, la típica</source>
        <translation>The highest voltage among the LEDs, in volts; empty, the typical</translation>
    </message>
    <message>
        <source>Co&amp;rriente (mA)</source>
        <translation>C&amp;urrent (mA)</translation>
    </message>
    <message>
        <source>Corriente deseada por LED, en miliamperios</source>
        <translation>The current wanted per LED, in milliamperes</translation>
    </message>
    <message>
        <source>&amp;Corriente máxima (mA)</source>
        <translation>Ma&amp;ximum current (mA)</translation>
    </message>
    <message>
        <source>La mayor corriente que aguanta un LED, en miliamperios; vacía, la deseada</source>
        <translation>The largest current an LED takes, in milliamperes; empty, the one wanted</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>Alimentación</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>Tipo de fuente</source>
        <translation>Kind of supply</translation>
    </message>
    <message>
        <source>Valores propios</source>
        <translation>Own values</translation>
    </message>
    <message>
        <source>&amp;Fuente</source>
        <translation>Ty&amp;pe</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Color del LED</source>
        <translation>LED colour</translation>
    </message>
    <message>
        <source>Un LED conocido llena sus tensiones y corrientes; «Valores propios» deja escribirlas</source>
        <translation>A known LED fills in its voltages and currents; “Own values” lets you type them</translation>
    </message>
    <message>
        <source>Co&amp;lor</source>
        <translation>Colou&amp;r</translation>
    </message>
    <message>
        <source>Serie de valores normalizados</source>
        <translation>Series of standard values</translation>
    </message>
    <message>
        <source>E12 ±10 %, E24 ±5 %, E48 ±2 %, E96 ±1 %: la tolerancia entra en el cálculo</source>
        <translation>E12 ±10 %, E24 ±5 %, E48 ±2 %, E96 ±1 %: the tolerance is part of the calculation</translation>
    </message>
    <message>
        <source>&amp;Serie</source>
        <translation>S&amp;eries</translation>
    </message>
    <message>
        <source>Estado del cálculo</source>
        <translation>State of the calculation</translation>
    </message>
    <message>
        <source>Disposiciones, la mejor primero</source>
        <translation>Arrangements, the best first</translation>
    </message>
    <message>
        <source>Una fila por disposición; la elegida se dibuja y se explica debajo</source>
        <translation>One row per arrangement; the chosen one is drawn and explained below</translation>
    </message>
    <message>
        <source>Dibujo de la disposición elegida</source>
        <translation>Drawing of the chosen arrangement</translation>
    </message>
    <message>
        <source>Guardar dibujo</source>
        <translation>Save drawing</translation>
    </message>
    <message>
        <source>Guarda el dibujo como SVG o PNG</source>
        <translation>Saves the drawing as SVG or PNG</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copia la lista de piezas y las cifras de la disposición elegida, una fila por línea y columnas separadas por tabuladores (también Ctrl+C)</source>
        <translation>Copies the parts list and the figures of the chosen arrangement, one row per line with the columns separated by tabs (also Ctrl+C)</translation>
    </message>
    <message>
        <source>Resultado de guardar el dibujo</source>
        <translation>Result of saving the drawing</translation>
    </message>
    <message>
        <source>Pie&amp;zas</source>
        <translation>Co&amp;mponents</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Dibujo SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>matriz.svg</source>
        <translation>array.svg</translation>
    </message>
    <message>
        <source>No hay dibujo que guardar: no hay ninguna disposición elegida.</source>
        <translation>There is no drawing to save: no arrangement is chosen.</translation>
    </message>
    <message>
        <source>Dibujo guardado en %1.</source>
        <translation>Drawing saved in %1.</translation>
    </message>
    <message>
        <source>No se pudo guardar el dibujo en %1: %2</source>
        <translation>The drawing could not be saved in %1: %2</translation>
    </message>
    <message>
        <source>No hay disposiciones que mostrar. %1</source>
        <translation>No arrangements to show. %1</translation>
    </message>
    <message>
        <source>Cuántos LEDs hay que conectar, de 1 a %1</source>
        <translation>How many LEDs to connect, from 1 to %1</translation>
    </message>
    <message numerus="yes">
        <source>%n disposiciones posibles, la mejor primero.</source>
        <translation>
            <numerusform>Only one arrangement is possible.</numerusform>
            <numerusform>%n possible arrangements, the best first.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excitación</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Excitación de cada cadena</source>
        <translation>Each string&apos;s driver</translation>
    </message>
    <message>
        <source>Exc&amp;itación</source>
        <translation>&amp;Driver</translation>
    </message>
    <message>
        <source>Tolerancia (%)</source>
        <translation>Tolerance (%)</translation>
    </message>
    <message>
        <source>Tolerancia de la corriente del regulador propio, en tanto por ciento, de 0 a 50</source>
        <translation>Tolerance of your own regulator&apos;s current, in per cent, from 0 to 50</translation>
    </message>
    <message>
        <source>Tensión mín. (&amp;V)</source>
        <translation>Least volta&amp;ge (V)</translation>
    </message>
    <message>
        <source>La menor tensión entre las patas del regulador propio con la que da su corriente, en voltios</source>
        <translation>The least voltage across your own regulator at which it gives its current, in volts</translation>
    </message>
    <message>
        <source>Tensión máx. (V)</source>
        <translation>Most voltage (V)</translation>
    </message>
    <message>
        <source>La mayor tensión que aguanta el regulador propio entre sus patas, en voltios</source>
        <translation>The most voltage your own regulator takes across it, in volts</translation>
    </message>
    <message>
        <source>Potencia máx. (&amp;W)</source>
        <translation>Pea&amp;k power (W)</translation>
    </message>
    <message>
        <source>La mayor potencia que disipa el regulador propio, en vatios</source>
        <translation>The most power your own regulator dissipates, in watts</translation>
    </message>
    <message>
        <source>Temperatura am&amp;biente (°C)</source>
        <translation>Am&amp;bient temperature (°C)</translation>
    </message>
    <message>
        <source>Comparación de excitaciones</source>
        <translation>Drivers compared</translation>
    </message>
    <message>
        <source>Una fila por excitación con su mejor disposición; la recomendada en negrita</source>
        <translation>One row per driver with its best arrangement; the recommended one in bold</translation>
    </message>
    <message>
        <source>Recomendación</source>
        <translation>Recommendation</translation>
    </message>
    <message>
        <source>Ninguna disposición con %1: %2.</source>
        <translation>No arrangement with %1: %2.</translation>
    </message>
    <message>
        <source>Límite (mA)</source>
        <translation>Limit (mA)</translation>
    </message>
    <message>
        <source>La mayor corriente que da la fuente, en miliamperios; vacía, sin límite</source>
        <translation>The most current the supply gives, in milliamperes; empty, no limit</translation>
    </message>
    <message>
        <source>Cap. (mA&amp;h)</source>
        <translation>Cap. (mA&amp;h)</translation>
    </message>
    <message>
        <source>La capacidad de la batería, en miliamperios hora, para su duración; vacía, no es una batería</source>
        <translation>The battery&apos;s capacity, in milliampere-hours, for its run time; empty, not a battery</translation>
    </message>
    <message>
        <source>R int. (Ω)</source>
        <translation>Int. R (Ω)</translation>
    </message>
    <message>
        <source>La resistencia interna de la fuente, en ohmios, en serie con todas las cadenas; vacía, 0 Ω</source>
        <translation>The supply&apos;s internal resistance, in ohms, in series with every string; empty, 0 Ω</translation>
    </message>
    <message>
        <source>Una fuente conocida llena sus tensiones, su límite, su capacidad y su resistencia interna; «Valores propios» deja escribirlos</source>
        <translation>A known supply fills in its voltages, its limit, its capacity and its internal resistance; “Own values” lets you type them</translation>
    </message>
    <message>
        <source>Lo que da la fuente</source>
        <translation>What the supply gives</translation>
    </message>
    <message>
        <source>Interruptor de la patilla</source>
        <translation>Switch on the pin</translation>
    </message>
    <message>
        <source>El transistor que mueve la patilla cuando los LEDs piden más de lo que da: «automático» toma el primer NPN que aguanta la corriente</source>
        <translation>The transistor the pin drives when the LEDs draw more than it gives: “automatic” takes the first NPN that carries the current</translation>
    </message>
    <message>
        <source>automático</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Interruptor</source>
        <translation>Switch</translation>
    </message>
    <message numerus="yes">
        <source>Tras ellas, %n a través del interruptor.</source>
        <extracomment>The rows of the table after the request&apos;s: the LEDs through the low-side switch.</extracomment>
        <translation>
            <numerusform>After them, %n through the switch.</numerusform>
            <numerusform>After them, %n through the switch.</numerusform>
        </translation>
    </message>
    <message>
        <source>Netlist SPICE (*.cir)</source>
        <translation>SPICE netlist (*.cir)</translation>
    </message>
    <message>
        <source>Netlist SPICE guardado en %1.</source>
        <translation>SPICE netlist saved in %1.</translation>
    </message>
    <message>
        <source>No se pudo guardar el netlist SPICE en %1: %2</source>
        <translation>The SPICE netlist could not be saved in %1: %2</translation>
    </message>
    <message>
        <source>&amp;Disposiciones</source>
        <translation>&amp;Arrangements</translation>
    </message>
    <message>
        <source>Lo que fija la corriente de cada cadena: una resistencia, un regulador LM317 como fuente de corriente, un regulador de corriente de dos patas o un circuito conmutado reductor o elevador con su bobina; «regulador de corriente propio» deja escribir sus cifras</source>
        <translation>What sets each string&apos;s current: a resistor, an LM317 regulator as a current source, a two-terminal current regulator, or a switch-mode buck or boost with its inductor; “your own current regulator” lets you type its figures</translation>
    </message>
    <message>
        <source>La temperatura del aire alrededor de los LEDs y los reguladores, en grados Celsius, de %1 a %2: una, o la más baja y la más alta, como -20:70</source>
        <translation>The temperature of the air around the LEDs and the regulators, in degrees Celsius, from %1 to %2: one, or the lowest and the highest, as in -20:70</translation>
    </message>
    <message>
        <source>Temperatura de los LED y PWM</source>
        <translation>LED temperature and PWM</translation>
    </message>
    <message>
        <source>Ábralo para escribir las cifras térmicas del LED y el PWM; cerrado, el LED tiene las cifras de su color, o del color de tensión más cercana, y no hay PWM</source>
        <translation>Open it to type the LED&apos;s thermal figures and the PWM; closed, the LED has the figures of its colour, or of the colour nearest in voltage, and there is no PWM</translation>
    </message>
    <message>
        <source>Coef. (mV/°C)</source>
        <translation>Coeff. (mV/°C)</translation>
    </message>
    <message>
        <source>Cuánto cambia la tensión del LED por grado de su unión, en milivoltios por grado Celsius; negativo: baja al calentarse</source>
        <translation>How much the LED&apos;s voltage changes per degree of its junction, in millivolts per degree Celsius; negative: it falls as it warms</translation>
    </message>
    <message>
        <source>R térmica (°C/W)</source>
        <translation>Thermal R (°C/W)</translation>
    </message>
    <message>
        <source>Resistencia térmica de la unión del LED al aire, en grados Celsius por vatio</source>
        <translation>Thermal resistance from the LED&apos;s junction to the air, in degrees Celsius per watt</translation>
    </message>
    <message>
        <source>Unión máx. (°C)</source>
        <translation>Max. junction (°C)</translation>
    </message>
    <message>
        <source>La mayor temperatura que aguanta la unión del LED, en grados Celsius</source>
        <translation>The highest temperature the LED&apos;s junction withstands, in degrees Celsius</translation>
    </message>
    <message>
        <source>Codo (°C)</source>
        <translation>Knee (°C)</translation>
    </message>
    <message>
        <source>La temperatura ambiente desde la que baja la corriente máxima del LED, en grados Celsius</source>
        <translation>The ambient temperature from which the LED&apos;s largest current falls, in degrees Celsius</translation>
    </message>
    <message>
        <source>Cero (°C)</source>
        <translation>Zero (°C)</translation>
    </message>
    <message>
        <source>La temperatura ambiente en que la corriente máxima del LED llega a 0, en grados Celsius</source>
        <translation>The ambient temperature at which the LED&apos;s largest current reaches 0, in degrees Celsius</translation>
    </message>
    <message>
        <source>Cifras del &amp;LED elegido</source>
        <translation>Chosen &amp;LED&apos;s figures</translation>
    </message>
    <message>
        <source>Cifras del LED elegido</source>
        <translation>Chosen LED&apos;s figures</translation>
    </message>
    <message>
        <source>Vuelve a las cifras térmicas del color elegido, o del de tensión más cercana</source>
        <translation>Goes back to the thermal figures of the chosen colour, or of the colour nearest in voltage</translation>
    </message>
    <message>
        <source>Ciclo PWM (%)</source>
        <translation>PWM duty (%)</translation>
    </message>
    <message>
        <source>La parte de cada periodo en que los LEDs se encienden, en tanto por ciento; vacía, sin PWM</source>
        <translation>The share of each period the LEDs are on, in per cent; empty, no PWM</translation>
    </message>
    <message>
        <source>Frec. PWM (Hz)</source>
        <translation>PWM freq. (Hz)</translation>
    </message>
    <message>
        <source>La frecuencia del PWM, en hercios; vacía, sin PWM</source>
        <translation>The PWM frequency, in hertz; empty, no PWM</translation>
    </message>
    <message>
        <source>El PWM y su parpadeo</source>
        <translation>The PWM and its flicker</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>fuente regulada (±5 %)</source>
        <translation>regulated supply (±5 %)</translation>
    </message>
    <message>
        <source>una celda de litio (3.7 V)</source>
        <translation>one lithium cell (3.7 V)</translation>
    </message>
    <message>
        <source>pila de 9 V</source>
        <translation>9 V battery</translation>
    </message>
    <message>
        <source>coche (12 V)</source>
        <translation>car (12 V)</translation>
    </message>
    <message>
        <source>infrarrojo (940 nm)</source>
        <translation>infrared (940 nm)</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>red</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>ultravioleta (400 nm)</source>
        <translation>ultraviolet (400 nm)</translation>
    </message>
    <message>
        <source>blanco</source>
        <translation>white</translation>
    </message>
    <message>
        <source>resistencia</source>
        <translation>resistor</translation>
    </message>
    <message>
        <source>LM317L (TO-92)</source>
        <translation>LM317L (TO-92)</translation>
    </message>
    <message>
        <source>LM317 (TO-220)</source>
        <translation>LM317 (TO-220)</translation>
    </message>
    <message>
        <source>LM338 (TO-220)</source>
        <translation>LM338 (TO-220)</translation>
    </message>
    <message>
        <source>regulador de corriente ±15 %</source>
        <translation>current regulator ±15 %</translation>
    </message>
    <message>
        <source>regulador de corriente ±5 %</source>
        <translation>current regulator ±5 %</translation>
    </message>
    <message>
        <source>regulador de corriente propio</source>
        <translation>current regulator of your own</translation>
    </message>
    <message>
        <source>pila de botón CR2032 (3 V)</source>
        <translation>CR2032 coin cell (3 V)</translation>
    </message>
    <message>
        <source>dos pilas AA (3 V)</source>
        <translation>two AA cells (3 V)</translation>
    </message>
    <message>
        <source>patilla de RP2040 (3.3 V)</source>
        <translation>RP2040 pin (3.3 V)</translation>
    </message>
    <message>
        <source>patilla de ESP32 (3.3 V)</source>
        <translation>ESP32 pin (3.3 V)</translation>
    </message>
    <message>
        <source>3.3 V de la Pico</source>
        <translation>the Pico&apos;s 3.3 V</translation>
    </message>
    <message>
        <source>3.3 V de placa ESP32</source>
        <translation>ESP32 board&apos;s 3.3 V</translation>
    </message>
    <message>
        <source>patilla de ATmega328P (5 V)</source>
        <translation>ATmega328P pin (5 V)</translation>
    </message>
    <message>
        <source>5 V del Arduino Uno</source>
        <translation>the Arduino Uno&apos;s 5 V</translation>
    </message>
    <message>
        <source>USB 2.0 (5 V, 500 mA)</source>
        <translation>USB 2.0 (5 V, 500 mA)</translation>
    </message>
    <message>
        <source>USB 3 (5 V, 900 mA)</source>
        <translation>USB 3 (5 V, 900 mA)</translation>
    </message>
    <message>
        <source>USB-C (5 V, 1.5 A)</source>
        <translation>USB-C (5 V, 1.5 A)</translation>
    </message>
    <message>
        <source>USB-C (5 V, 3 A)</source>
        <translation>USB-C (5 V, 3 A)</translation>
    </message>
    <message>
        <source>un 2N3904</source>
        <translation>a 2N3904</translation>
    </message>
    <message>
        <source>un 2N2222A</source>
        <translation>a 2N2222A</translation>
    </message>
    <message>
        <source>un BC337</source>
        <translation>a BC337</translation>
    </message>
    <message>
        <source>un 2N7000</source>
        <translation>a 2N7000</translation>
    </message>
    <message>
        <source>un IRLZ44N</source>
        <translation>an IRLZ44N</translation>
    </message>
    <message>
        <source>un AO3400A</source>
        <translation>an AO3400A</translation>
    </message>
    <message>
        <source>AL8860 (TSOT25), reductor</source>
        <translation>AL8860 (TSOT25), buck</translation>
    </message>
    <message>
        <source>AL8860 (MSOP-8EP), reductor</source>
        <translation>AL8860 (MSOP-8EP), buck</translation>
    </message>
    <message>
        <source>PT4115 (SOT89-5), reductor</source>
        <translation>PT4115 (SOT89-5), buck</translation>
    </message>
    <message>
        <source>MT3608 (SOT23-6), elevador</source>
        <translation>MT3608 (SOT23-6), boost</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Los valores ingresados se conservan: puede corregirlos y calcular de nuevo.</source>
        <translation>The values entered are kept: you can correct them and calculate again.</translation>
    </message>
    <message>
        <source>Error interno: %1</source>
        <translation>Internal error: %1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>No se pudo abrir el programa de correo del equipo.</source>
        <translation>Could not open this computer&apos;s mail program.</translation>
    </message>
    <message>
        <source>No se pudo abrir el navegador web del equipo.</source>
        <translation>Could not open this computer&apos;s web browser.</translation>
    </message>
    <message>
        <source>El navegador no admite la propiedad o el método «%1».</source>
        <translation>The browser does not support the property or method “%1”.</translation>
    </message>
    <message>
        <source>No se puede crear el componente «%1».</source>
        <translation>Cannot create the component “%1”.</translation>
    </message>
    <message>
        <source>No se encontró un navegador web ni un programa de correo en este equipo.</source>
        <translation>No web browser or mail program was found on this computer.</translation>
    </message>
    <message>
        <source>Hay un casillero vacío: escriba un número en él.</source>
        <translation>A box is empty: type a number in it.</translation>
    </message>
    <message>
        <source>No se puede leer «%1» como un número.</source>
        <translation>Cannot read “%1” as a number.</translation>
    </message>
    <message>
        <source>Una operación no tiene un resultado definido (por ejemplo, infinito menos infinito).</source>
        <translation>An operation has no defined result (for example, infinity minus infinity).</translation>
    </message>
    <message>
        <source>Se intentó dividir por cero.</source>
        <translation>A division by zero was attempted.</translation>
    </message>
    <message>
        <source>Un valor o un resultado es demasiado grande para calcularlo.</source>
        <translation>A value or a result is too large to calculate.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Concepto</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Detalle</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Diagrama de Conexión Básico para 1 LED</source>
        <translation>Basic Wiring Diagram
for 1 LED</translation>
    </message>
    <message>
        <source>Tensión de Alimentación</source>
        <translation>Supply Voltage</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Tensión de Trabajo del LED</source>
        <translation>LED Working Voltage</translation>
    </message>
    <message>
        <source>Resistencia</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Calcular Corriente</source>
        <translation>Calculate Current</translation>
    </message>
    <message>
        <source>Corriente aproximada que pasa por el LED</source>
        <translation>Approximate Current Through the LED</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Consumo en Potencia del Sistema</source>
        <translation>System Power Consumption</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>¿Dudas o Sugerencias? Haga Click Aquí</source>
        <translation>Questions or Suggestions? Click Here</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Calcula la corriente por el LED</source>
        <translation>Calculates the current through the LED</translation>
    </message>
    <message>
        <source>Diagrama de conexión para 1 LED</source>
        <translation>Wiring diagram for 1 LED</translation>
    </message>
    <message>
        <source>Abre la ventana Acerca de</source>
        <translation>Opens the About window</translation>
    </message>
    <message>
        <source>Foto de la palabra LED escrita con LEDs azules</source>
        <translation>Photo of the word LED written with blue LEDs</translation>
    </message>
    <message>
        <source>Foto de tiras de LEDs rojos, verdes y azules</source>
        <translation>Photo of red, green and blue LED strips</translation>
    </message>
    <message>
        <source>Logotipo de Brivana</source>
        <translation>Brivana logo</translation>
    </message>
    <message>
        <source>Abre la página web de Brivana</source>
        <translation>Opens Brivana&apos;s web page</translation>
    </message>
    <message>
        <source>Correo</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Escribe un correo a Brivana</source>
        <translation>Writes a mail to Brivana</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cierra esta ventana</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>Copyright © Brivana. Todos los derechos reservados.</source>
        <translation>Copyright © Brivana. All rights reserved.</translation>
    </message>
    <message>
        <source>La tensión de alimentación debe ser mayor que la tensión total de trabajo de los LEDs</source>
        <translation>The supply voltage must be greater than the total working voltage of the LEDs</translation>
    </message>
    <message>
        <source>Debe verificar si los valores ingresados son correctos </source>
        <translation>Please check whether the values entered are correct </translation>
    </message>
    <message>
        <source>Cierra este mensaje</source>
        <translation>Closes this message</translation>
    </message>
    <message>
        <source>        Valor Fuera de Rango</source>
        <translation>        Value Out of Range</translation>
    </message>
    <message>
        <source>                       Error</source>
        <translation>                       Error</translation>
    </message>
    <message>
        <source>Corriente que desea que pase por el LED</source>
        <translation>Current You Want Through the LED</translation>
    </message>
    <message>
        <source>Calcular Resistencia</source>
        <translation>Calculate Resistor</translation>
    </message>
    <message>
        <source>Resistencia (Aprox)</source>
        <translation>Resistor (Approx)</translation>
    </message>
    <message>
        <source>Consumo en Potencia</source>
        <translation>Power Consumption</translation>
    </message>
    <message>
        <source>Calcula la resistencia para 1 LED</source>
        <translation>Calculates the resistor for 1 LED</translation>
    </message>
    <message>
        <source>Foto de LEDs y componentes</source>
        <translation>Photo of LEDs and components</translation>
    </message>
    <message>
        <source>Diagrama de Conexión Básico Para Varios LEDs en Serie</source>
        <translation>Basic Wiring Diagram for Several LEDs in Series</translation>
    </message>
    <message>
        <source>Número de LEDs en Serie</source>
        <translation>Number of LEDs in Series</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>Tensión de Trabajo de Cada LED</source>
        <translation>Working Voltage of Each LED</translation>
    </message>
    <message>
        <source>Corriente que desea que pase por los LED</source>
        <translation>Current You Want Through the LEDs</translation>
    </message>
    <message>
        <source>Diagrama de Conexión Básico Para Varios LEDs en Paralelo</source>
        <translation>Basic Wiring Diagram for Several LEDs in Parallel</translation>
    </message>
    <message>
        <source>Número de LEDs en Paralelo</source>
        <translation>Number of LEDs in Parallel</translation>
    </message>
    <message>
        <source>Panel de 1 LED</source>
        <translation>1 LED panel</translation>
    </message>
    <message>
        <source>Panel de 1 LED, resultado</source>
        <translation>1 LED panel, result</translation>
    </message>
    <message>
        <source>Panel de LEDs en serie</source>
        <translation>LEDs in series panel</translation>
    </message>
    <message>
        <source>Panel de LEDs en serie, resultado</source>
        <translation>LEDs in series panel, result</translation>
    </message>
    <message>
        <source>Panel de LEDs en paralelo</source>
        <translation>LEDs in parallel panel</translation>
    </message>
    <message>
        <source>Panel de LEDs en paralelo, resultado</source>
        <translation>LEDs in parallel panel, result</translation>
    </message>
    <message>
        <source>Calcula la resistencia para varios LEDs en serie</source>
        <translation>Calculates the resistor for several LEDs in series</translation>
    </message>
    <message>
        <source>Calcula la resistencia para varios LEDs en paralelo</source>
        <translation>Calculates the resistor for several LEDs in parallel</translation>
    </message>
    <message>
        <source>Diagrama de conexión para LEDs en serie</source>
        <translation>Wiring diagram for LEDs in series</translation>
    </message>
    <message>
        <source>Diagrama de conexión para LEDs en paralelo</source>
        <translation>Wiring diagram for LEDs in parallel</translation>
    </message>
    <message>
        <source>Foto de un LED azul encendido</source>
        <translation>Photo of a lit blue LED</translation>
    </message>
    <message>
        <source>Foto de dos grupos de LEDs encendidos</source>
        <translation>Photo of two groups of lit LEDs</translation>
    </message>
    <message>
        <source>El número de LEDs debe ser entero y no puede ser negativo</source>
        <translation>The number of LEDs must be a whole number and cannot be negative</translation>
    </message>
    <message>
        <source>      Número de LEDs no Válido</source>
        <translation>      Invalid Number of LEDs</translation>
    </message>
</context>
</TS>
