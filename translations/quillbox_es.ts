<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClassModel</name>
    <message>
        <source>No count</source>
        <translation>Sin número</translation>
    </message>
    <message>
        <source>Not a count</source>
        <translation>No es un número</translation>
    </message>
    <message>
        <source>Half points are off</source>
        <translation>Medios puntos desactivado</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>More than the total</source>
        <translation>Más que el total</translation>
    </message>
    <message>
        <source>This student has no count of wrong answers.</source>
        <translation>Este alumno no tiene número de respuestas incorrectas.</translation>
    </message>
    <message>
        <source>The number of wrong answers must be a whole number (with Half Points on, a half such as 2.5), and nothing else.</source>
        <translation>El número de respuestas incorrectas debe ser un número entero (con Medios puntos activado, un medio como 2,5), y nada más.</translation>
    </message>
    <message>
        <source>A half, but Half Points is off in the grade calculator&apos;s Options menu.</source>
        <translation>Un medio punto, pero Medios puntos está desactivado en el menú Opciones de la calculadora de notas.</translation>
    </message>
    <message>
        <source>The number of wrong answers cannot be negative.</source>
        <translation>El número de respuestas incorrectas no puede ser negativo.</translation>
    </message>
    <message>
        <source>More wrong answers than the test has problems.</source>
        <translation>Más respuestas incorrectas que problemas tiene el examen.</translation>
    </message>
</context>
<context>
    <name>ClassPrinting</name>
    <message>
        <source>Letter Grades</source>
        <translation>Notas en letra</translation>
    </message>
    <message>
        <source>Save the Class as PDF</source>
        <translation>Guardar la clase como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La clase</translation>
    </message>
    <message>
        <source>%1 Class Grades - %2</source>
        <translation>%1 Notas de la clase - %2</translation>
    </message>
</context>
<context>
    <name>ClassSummary</name>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>todavía ninguno</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Cannot be graded</source>
        <translation>No se pueden calificar</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Más alto</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Más bajo</translation>
    </message>
    <message>
        <source>No letter</source>
        <translation>Sin letra</translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>There was nothing to paste.</source>
        <translation>No había nada que pegar.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Rows pasted: %1.</source>
        <translation>Filas pegadas: %1.</translation>
    </message>
    <message>
        <source>The first line, %1, was taken for the columns&apos; headings.</source>
        <translation>La primera línea, %1, se ha tomado por los encabezados de las columnas.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrado</translation>
    </message>
</context>
<context>
    <name>ClassText</name>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letra</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Please enter a number from 1 to 99.</source>
        <translation>Escriba un número del 1 al 99.</translation>
    </message>
    <message>
        <source>Please stop the timer first</source>
        <translation>Detenga primero el temporizador</translation>
    </message>
    <message>
        <source>Enter a number from 1 to 99 or use the scrollbar</source>
        <translation>Escriba un número del 1 al 99 o use la barra de desplazamiento</translation>
    </message>
    <message>
        <source>Please set the timer first</source>
        <translation>Primero ajuste el temporizador</translation>
    </message>
    <message>
        <source>Your Time Is Up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
</context>
<context>
    <name>DigitsMenu</name>
    <message>
        <source>+1 Minute</source>
        <translation>+1 minuto</translation>
    </message>
    <message>
        <source>-1 Minute</source>
        <translation>-1 minuto</translation>
    </message>
    <message>
        <source>Recent Times</source>
        <translation>Tiempos recientes</translation>
    </message>
    <message>
        <source>Projector Mode</source>
        <translation>Modo proyector</translation>
    </message>
    <message>
        <source>Warning Color...</source>
        <translation>Color de aviso...</translation>
    </message>
    <message>
        <source>Count On Past the End</source>
        <translation>Seguir contando tras el final</translation>
    </message>
    <message>
        <source>Time at a Glance</source>
        <translation>Tiempo de un vistazo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ring Round the Screen</source>
        <translation>Anillo alrededor de la pantalla</translation>
    </message>
    <message>
        <source>Bar Under the Digits</source>
        <translation>Barra bajo las cifras</translation>
    </message>
</context>
<context>
    <name>GradeCardPrinting</name>
    <message>
        <source>Please enter the total number of problems and click on the &apos;Grade List&apos; button then click on the &apos;Print&apos; button.</source>
        <translation>Escriba el número total de problemas, pulse el botón &apos;Lista de notas&apos; y después el botón &apos;Imprimir&apos;.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Grade Card – %n problem(s)</source>
        <translation>
            <numerusform>Tabla de notas de %1 – %n problema</numerusform>
            <numerusform>Tabla de notas de %1 – %n problemas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Grade Card – %2 problems</source>
        <translation>Tabla de notas de %1 – %2 problemas</translation>
    </message>
    <message>
        <source>%1 Grade Card</source>
        <translation>Tabla de notas de %1</translation>
    </message>
</context>
<context>
    <name>GradeListCommands</name>
    <message>
        <source>Save Grade List as CSV</source>
        <translation>Guardar la lista de notas como CSV</translation>
    </message>
    <message>
        <source>Grade List.csv</source>
        <translation>Lista de notas.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Grade Card as PDF</source>
        <translation>Guardar la tabla de notas como PDF</translation>
    </message>
    <message>
        <source>Grade Card.pdf</source>
        <translation>Tabla de notas.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All Rows</source>
        <translation>Copiar todas las filas</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Guardar como CSV...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>The grade list</source>
        <translation>la lista de notas</translation>
    </message>
    <message>
        <source>The grade card</source>
        <translation>la tabla de notas</translation>
    </message>
</context>
<context>
    <name>GradeOptions</name>
    <message>
        <source>Half Points</source>
        <translation>Medios puntos</translation>
    </message>
    <message>
        <source>Grades with Decimals</source>
        <translation>Notas con decimales</translation>
    </message>
    <message>
        <source>Row for 0 Wrong</source>
        <translation>Fila para 0 errores</translation>
    </message>
</context>
<context>
    <name>GradeScale</name>
    <message>
        <source>Please make sure your grade parameters do not overlap each other.</source>
        <translation>Compruebe que los límites de las notas no se solapen entre sí.</translation>
    </message>
    <message>
        <source>Please make sure there are no point gaps larger than 1 between the second grade parameter on one line and the first grade parameter on a previous line.</source>
        <translation>Compruebe que no quede un salto de más de 1 punto entre el segundo límite de una línea y el primer límite de la línea anterior.</translation>
    </message>
    <message>
        <source>Please enter a number from -32768 to 32767 in both grade parameter boxes of line %1.</source>
        <translation>Escriba un número del -32768 al 32767 en las dos casillas de límites de la línea %1.</translation>
    </message>
</context>
<context>
    <name>Grading</name>
    <message>
        <source>Please enter the total number of problems and click on the &apos;Grade List&apos; button</source>
        <translation>Escriba el número total de problemas y pulse el botón &apos;Lista de notas&apos;</translation>
    </message>
    <message>
        <source>Please enter a number less than 1,000</source>
        <translation>Escriba un número menor que 1000</translation>
    </message>
    <message>
        <source>Please enter a smaller number of wrong answers.</source>
        <translation>Escriba un número menor de respuestas incorrectas.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quillbox Help</source>
        <translation>Ayuda de Quillbox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened: %2.</source>
        <translation>No se puede abrir el archivo de ayuda %1: %2.</translation>
    </message>
</context>
<context>
    <name>LetterChart</name>
    <message>
        <source>Letter grades of the class</source>
        <translation>Notas en letra de la clase</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PackageTexts</name>
    <message>
        <source>Quillbox</source>
        <translation>Quillbox</translation>
    </message>
    <message>
        <source>Grade Calculator and Classroom Timer</source>
        <translation>Calculadora de notas y temporizador para el aula</translation>
    </message>
    <message>
        <source>Work out test grades and run a countdown the whole class can read</source>
        <translation>Calcule las notas de un examen y use una cuenta atrás que toda la clase puede leer</translation>
    </message>
    <message>
        <source>grades;grading;percentage;timer;countdown;classroom;teacher;</source>
        <translation>notas;calificaciones;porcentaje;temporizador;cuenta atrás;aula;docente;profesor;</translation>
    </message>
    <message>
        <source>Classroom Timer</source>
        <translation>Temporizador para el aula</translation>
    </message>
    <message>
        <source>Grade Calculator</source>
        <translation>Calculadora de notas</translation>
    </message>
    <message>
        <source>Grade calculator and classroom countdown for teachers</source>
        <translation>Calculadora de notas y cuenta atrás para el aula, para docentes</translation>
    </message>
    <message>
        <source>Quillbox is a small program for classroom teachers. It opens on a launcher with two tools.</source>
        <translation>Quillbox es un pequeño programa para docentes. Se abre en una ventana de inicio con dos herramientas.</translation>
    </message>
    <message>
        <source>Markwell 3.0 is a grade calculator. Type how many problems a test has and it lists, for every number of wrong answers, the percentage and the letter grade from your own grading scale. Type one student&apos;s number of wrong answers to see that grade in large figures, and print a grade card to pin up or hand out.</source>
        <translation>Markwell 3.0 es una calculadora de notas. Escriba cuántos problemas tiene un examen y obtendrá, para cada número de errores, el porcentaje y la nota en letra según su propia escala. Escriba el número de errores de un alumno para ver su nota en cifras grandes, e imprima una tabla de notas para colgarla o repartirla.</translation>
    </message>
    <message>
        <source>Vaduridev Odedo is a countdown for class activities. Set it in minutes or seconds; very large digits let the whole room read it, it can tick each second, and a buzzer of your choice sounds when the time is up.</source>
        <translation>Vaduridev Odedo es una cuenta atrás para las actividades de clase. Se ajusta en minutos o en segundos; sus números muy grandes se leen desde toda el aula, puede hacer tictac cada segundo y, cuando se acaba el tiempo, suena el sonido final que usted elija.</translation>
    </message>
    <message>
        <source>Your grading scale, colors and buzzer are kept between lessons. From a desktop shortcut you can open the timer already set and running, or the grade calculator with a test&apos;s total listed.</source>
        <translation>Su escala de notas, sus colores y su sonido final se guardan de una clase a otra. Desde un acceso directo del escritorio puede abrir el temporizador ya ajustado y en marcha, o la calculadora de notas con la lista de un examen.</translation>
    </message>
</context>
<context>
    <name>PrintListView</name>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>gPrintListView() failed with the following error:-<byte value="xd"/>
<byte value="xd"/>
Error Number: %1<byte value="xd"/>
Description:%2</source>
        <translation>gPrintListView() falló con el siguiente error:-<byte value="xd"/>
<byte value="xd"/>
Número de error: %1<byte value="xd"/>
Descripción:%2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer.</source>
        <translation>No hay ninguna impresora predeterminada.</translation>
    </message>
    <message>
        <source>The printer %1 could not start the document.</source>
        <translation>La impresora %1 no pudo empezar el documento.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>La impresora no pudo terminar el documento.</translation>
    </message>
</context>
<context>
    <name>RecentTimes</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>%1 could not be saved to %2:
%3

Nothing on disk was changed, and what is on screen is kept.</source>
        <translation>No se pudo guardar %1 en %2:
%3

No se cambió nada en el disco, y lo que se ve en pantalla se conserva.</translation>
    </message>
    <message>
        <source>%1 could not be saved to %2:
%3

Nothing on disk was changed. Quillbox ends without it.</source>
        <translation>No se pudo guardar %1 en %2:
%3

No se cambió nada en el disco. Quillbox termina sin guardarlo.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 could not be read, so %2 is using its usual %3.</source>
        <translation>No se pudo leer el archivo de configuración %1, así que %2 usa sus valores habituales de %3.</translation>
    </message>
    <message>
        <source>
A copy of the file was kept as %1.</source>
        <translation>
Se guardó una copia del archivo como %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read back, so %2 keeps the %3 it had.</source>
        <translation>No se pudo volver a leer el archivo de configuración %1, así que %2 sigue usando los valores de %3 que tenía.</translation>
    </message>
    <message>
        <source>
A copy of the beginning of the file was kept as %1.</source>
        <translation>
Se guardó una copia del principio del archivo como %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>The grade settings</source>
        <translation>la configuración de las notas</translation>
    </message>
    <message>
        <source>letter grades and background color</source>
        <translation>notas en letra y color de fondo</translation>
    </message>
    <message>
        <source>The timer settings</source>
        <translation>la configuración del temporizador</translation>
    </message>
    <message>
        <source>color, buzzer and sound settings</source>
        <translation>color, sonido final y tictac</translation>
    </message>
    <message>
        <source>The warning color</source>
        <translation>el color de aviso</translation>
    </message>
    <message>
        <source>warning color settings</source>
        <translation>color de aviso</translation>
    </message>
    <message>
        <source>The grading options</source>
        <translation>las opciones de calificación</translation>
    </message>
    <message>
        <source>grading options</source>
        <translation>opciones de calificación</translation>
    </message>
    <message>
        <source>The recent times</source>
        <translation>los tiempos recientes</translation>
    </message>
    <message>
        <source>recent times</source>
        <translation>tiempos recientes</translation>
    </message>
    <message>
        <source>The display options</source>
        <translation>las opciones de presentación</translation>
    </message>
    <message>
        <source>display options</source>
        <translation>opciones de presentación</translation>
    </message>
</context>
<context>
    <name>TeachingTimer</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Brightling Rotaboard - Classroom Management Software</source>
        <translation>Brightling Rotaboard - Gestión del aula</translation>
    </message>
    <message>
        <source>Spellwick Solitaire - Spelling Game </source>
        <translation>Spellwick Solitaire - Juego de ortografía </translation>
    </message>
    <message>
        <source>Brightling Sumdeck Flashcards</source>
        <translation>Tarjetas de cálculo Brightling Sumdeck</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Change Background Color</source>
        <translation>Cambiar el color de fondo</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Choose Buzzer</source>
        <translation>Elegir el sonido final</translation>
    </message>
    <message>
        <source>Minutes or seconds to count down</source>
        <translation>Minutos o segundos de la cuenta atrás</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>A countdown is running</source>
        <translation>Hay una cuenta atrás en marcha</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Past the end: %1 %2</source>
        <translation>Pasado el final: %1 %2</translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <translation>Tiempo restante: %1 %2</translation>
    </message>
    <message>
        <source>%1 - Easy Grading Software</source>
        <translation>%1 - Calificar es fácil</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning Color</source>
        <translation>Color de aviso</translation>
    </message>
    <message>
        <source>Show the last seconds in a warning color</source>
        <translation>Mostrar los últimos segundos en un color de aviso</translation>
    </message>
    <message>
        <source>Warning color</source>
        <translation>Color de aviso</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Los últimos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message numerus="yes">
        <source> second(s)</source>
        <translation>
            <numerusform> segundo</numerusform>
            <numerusform> segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>%1
(This copy of Quillbox has no web address for this page.)</source>
        <translation>%1
(Esta copia de Quillbox no tiene la dirección web de esta página.)</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Corvane Website</source>
        <translation>Sitio web de Corvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Warning: this program is protected by copyright law.
Copying, selling or passing on Markwell 3.0, or any part of it,
without the written permission of Corvane is not allowed.
Anyone who copies or distributes it without permission may be
prosecuted and held liable for damages to the full extent of the law.
</source>
        <translation>Advertencia: este programa está protegido por la ley de derechos de autor.
No está permitido copiar, vender ni ceder Markwell 3.0, ni ninguna
parte de él, sin el permiso por escrito de Corvane.
Quien lo copie o lo distribuya sin permiso puede ser procesado
y responder por los daños en toda la medida que permita la ley.
</translation>
    </message>
    <message>
        <source>Markwell banner</source>
        <translation>Banda de Markwell</translation>
    </message>
    <message>
        <source>The Markwell banner along the left edge of the window</source>
        <translation>La banda de Markwell a lo largo del borde izquierdo de la ventana</translation>
    </message>
    <message>
        <source>Copyright warning</source>
        <translation>Aviso de derechos de autor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Made for teachers by Corvane</source>
        <translation>Hecho para docentes por Corvane</translation>
    </message>
    <message>
        <source>Proprietary software. Copyright © 2026 Corvane. All rights reserved.</source>
        <translation>Software privativo. Copyright © 2026 Corvane. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>frmCard</name>
    <message>
        <source>Grade Card</source>
        <translation>Tabla de notas</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Letter Grade</source>
        <translation>Nota en letra</translation>
    </message>
    <message>
        <source>Grade card</source>
        <translation>Tabla de notas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Grade List</source>
        <translation>Imprimir la lista de notas</translation>
    </message>
    <message>
        <source>Markwell Help</source>
        <translation>Ayuda de Markwell</translation>
    </message>
</context>
<context>
    <name>frmClass</name>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt)</source>
        <translation>Archivos CSV (*.csv);;Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Total Number of Problems</source>
        <translation>Número total de problemas</translation>
    </message>
    <message>
        <source>(the grade calculator&apos;s total)</source>
        <translation>(el total de la calculadora de notas)</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>Letter Grades</source>
        <translation>Notas en letra</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All Rows</source>
        <translation>Copiar todas las filas</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <translation>Eliminar filas</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Clase nueva</translation>
    </message>
    <message>
        <source>%1[*] - Grade a Class</source>
        <translation>%1[*] - Calificar una clase</translation>
    </message>
    <message>
        <source>The class %1 has changes that are not saved. Save them?</source>
        <translation>La clase %1 tiene cambios sin guardar. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Open a Class</source>
        <translation>Abrir una clase</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>It is too large to be a class.</source>
        <translation>Es demasiado grande para ser una clase.</translation>
    </message>
    <message>
        <source>The class %1 could not be opened.
%2</source>
        <translation>No se ha podido abrir la clase %1.
%2</translation>
    </message>
    <message>
        <source>Students read: %1.</source>
        <translation>Alumnos leídos: %1.</translation>
    </message>
    <message>
        <source>Class.csv</source>
        <translation>Clase.csv</translation>
    </message>
    <message>
        <source>Save the Class</source>
        <translation>Guardar la clase</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La clase</translation>
    </message>
</context>
<context>
    <name>frmLetterGrade</name>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Line %1, lowest percentage</source>
        <translation>Línea %1, porcentaje mínimo</translation>
    </message>
    <message>
        <source>Line %1, highest percentage</source>
        <translation>Línea %1, porcentaje máximo</translation>
    </message>
    <message>
        <source>Line %1, letter grade</source>
        <translation>Línea %1, nota en letra</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The letter grade on line %1 is too long. Please use at most %2 characters.</source>
        <translation>La nota en letra de la línea %1 es demasiado larga. Use como máximo %2 caracteres.</translation>
    </message>
    <message>
        <source>The letter grade on line %1 cannot be kept in the settings file. Please leave out double quotes and characters outside the Western European alphabet.</source>
        <translation>La nota en letra de la línea %1 no se puede guardar en el archivo de configuración. No use comillas dobles ni caracteres que no sean del alfabeto de Europa occidental.</translation>
    </message>
    <message>
        <source>Letter Grade Parameters</source>
        <translation>Escala de letras</translation>
    </message>
</context>
<context>
    <name>frmMake</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear Grade List</source>
        <translation>Borrar la lista de notas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Grade List</source>
        <translation>Imprimir la lista de notas</translation>
    </message>
    <message>
        <source>Grade Card</source>
        <translation>Tabla de notas</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Letter Grade Parameters</source>
        <translation>Escala de notas en letra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Background Options</source>
        <translation>Opciones de fondo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Markwell Help</source>
        <translation>Ayuda de Markwell</translation>
    </message>
    <message>
        <source>Enter Total Number of Problems</source>
        <translation>Total de problemas</translation>
    </message>
    <message>
        <source>Grade List</source>
        <translation>Lista de notas</translation>
    </message>
    <message>
        <source>WRG</source>
        <translation>ERR</translation>
    </message>
    <message>
        <source>GRD</source>
        <translation>%</translation>
    </message>
    <message>
        <source>LTR</source>
        <translation>LET</translation>
    </message>
    <message>
        <source>Grade list</source>
        <translation>Lista de notas</translation>
    </message>
    <message>
        <source>Enter Number of Wrong Answers</source>
        <translation>Número de errores</translation>
    </message>
    <message>
        <source>Single Grade</source>
        <translation>Nota individual</translation>
    </message>
    <message>
        <source>Number of Wrong Answers</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Letter Grade</source>
        <translation>Nota en letra</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Letter Parameters</source>
        <translation>Escala de letras</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Grade a Class...</source>
        <translation>Calificar una clase...</translation>
    </message>
</context>
<context>
    <name>frmMenu</name>
    <message>
        <source>Quillbox Help</source>
        <translation>Ayuda de Quillbox</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>A clock beside the button of the classroom timer</source>
        <translation>Un reloj junto al botón del temporizador de clase</translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation>Marca de verificación</translation>
    </message>
    <message>
        <source>A check mark beside the button of the grade calculator</source>
        <translation>Una marca de verificación junto al botón de la calculadora de notas</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>%1 gratuito</translation>
    </message>
    <message>
        <source>%1 - Easy Grading Software</source>
        <translation>%1 - Calificar es fácil</translation>
    </message>
</context>
<context>
    <name>frmSound</name>
    <message>
        <source>Select Buzzer Sound</source>
        <translation>Elegir el sonido final</translation>
    </message>
    <message>
        <source>Tic Toc Sound</source>
        <translation>Sonido tictac</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>Blip</source>
        <translation>Blip</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pitido</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Gota</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
