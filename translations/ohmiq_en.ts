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
    <name>Windows</name>
    <message>
        <source>Diagrama de Conexión Básico para 1 LED</source>
        <translation>Basic Wiring Diagram for 1 LED</translation>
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
</context>
</TS>
