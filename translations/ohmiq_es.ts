<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ArrayTexts</name>
    <message numerus="yes">
        <source>%n LEDs</source>
        <translation>
            <numerusform>%n LED</numerusform>
            <numerusform>%n LEDs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Otros %n largos de cadena quedan fuera: necesitarían una resistencia de más de %1.</source>
        <translation>
            <numerusform>Otro largo de cadena queda fuera: necesitaría una resistencia de más de %1.</numerusform>
            <numerusform>Otros %n largos de cadena quedan fuera: necesitarían una resistencia de más de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Otros %n largos de cadena quedan fuera: sus cifras quedan fuera de lo que se puede calcular.</source>
        <translation>
            <numerusform>Otro largo de cadena queda fuera: sus cifras quedan fuera de lo que se puede calcular.</numerusform>
            <numerusform>Otros %n largos de cadena quedan fuera: sus cifras quedan fuera de lo que se puede calcular.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Otros %n largos de cadena quedan fuera: %1.</source>
        <extracomment>%n string lengths left out, and why in a few words (%1).</extracomment>
        <translation>
            <numerusform>Otro largo de cadena queda fuera: %1.</numerusform>
            <numerusform>Otros %n largos de cadena quedan fuera: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArrayWords</name>
    <message numerus="yes">
        <source>%n cadenas de %1</source>
        <translation>
            <numerusform>%n cadena de %1</numerusform>
            <numerusform>%n cadenas de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Con el interruptor las cadenas cuelgan de esa fuente, no de la patilla, y esa fuente admite %n disposiciones.</source>
        <extracomment>With the switch the strings take their current from the rail, not from the pin: how many arrangements that supply allows.</extracomment>
        <translation>
            <numerusform>Con el interruptor las cadenas cuelgan de esa fuente, no de la patilla, y esa fuente admite %n disposición.</numerusform>
            <numerusform>Con el interruptor las cadenas cuelgan de esa fuente, no de la patilla, y esa fuente admite %n disposiciones.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatriqCommandLine</name>
    <message numerus="yes">
        <source>Disposiciones posibles: %n, de la mejor a la peor.</source>
        <translation>
            <numerusform>Una sola disposición posible.</numerusform>
            <numerusform>Disposiciones posibles: %n, de la mejor a la peor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… y %n más; --csv las lista todas.</source>
        <translation>
            <numerusform>… y %n más; --csv las lista todas.</numerusform>
            <numerusform>… y %n más; --csv las lista todas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatriqWindow</name>
    <message numerus="yes">
        <source>%n disposiciones posibles, la mejor primero.</source>
        <translation>
            <numerusform>Una sola disposición posible.</numerusform>
            <numerusform>%n disposiciones posibles, la mejor primero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tras ellas, %n a través del interruptor.</source>
        <extracomment>The rows of the table after the request&apos;s: the LEDs through the low-side switch.</extracomment>
        <translation>
            <numerusform>Tras ellas, %n a través del interruptor.</numerusform>
            <numerusform>Tras ellas, %n a través del interruptor.</numerusform>
        </translation>
    </message>
</context>
</TS>
