<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>every row of the position must hold the same number of blocks, at least one</source>
        <translation>todas las filas de la posición deben tener el mismo número de casillas, al menos una</translation>
    </message>
    <message>
        <source>unknown block &apos;%1&apos; in the position: # covered, F flagged, 0-8 a number</source>
        <extracomment>#, F and 0-8 are typed as they are.</extracomment>
        <translation>casilla desconocida «%1» en la posición: # cubierta, F con bandera, 0-8 un número</translation>
    </message>
    <message>
        <source>the position is 1 to %1 blocks each way</source>
        <translation>la posición mide de 1 a %1 casillas en cada sentido</translation>
    </message>
    <message>
        <source>--analyse, --mines and the position are all needed</source>
        <translation>hacen falta --analyse, --mines y la posición</translation>
    </message>
    <message>
        <source>POSITION: rows joined by /, # covered, F flagged, 0-8 a number</source>
        <extracomment>POSITION is the synopsis&apos; word; #, F and 0-8 are typed as they are.</extracomment>
        <translation>POSITION: filas unidas por /, # cubierta, F con bandera, 0-8 un número</translation>
    </message>
    <message>
        <source>part of the field was too large to search in full: some blocks may be certain without being called so, and their chances are estimates</source>
        <translation>una parte del campo era demasiado grande para examinarla entera: algunas casillas pueden ser seguras sin que se indique, y sus probabilidades son estimaciones</translation>
    </message>
</context>
<context>
    <name>BoardId</name>
    <message>
        <source>its layout is damaged</source>
        <translation>su disposición está dañada</translation>
    </message>
    <message>
        <source>it has too many parts</source>
        <translation>tiene demasiadas partes</translation>
    </message>
    <message>
        <source>it is not a board id of this game</source>
        <translation>no es un ID de tablero de este juego</translation>
    </message>
    <message>
        <source>its size is not a width and a height of %1 to %2</source>
        <translation>su tamaño no es un ancho y un alto de %1 a %2</translation>
    </message>
    <message>
        <source>its mine count is not one the game deals at this size (%1 to %2)</source>
        <translation>su número de minas no es uno de los que el juego reparte en este tamaño (de %1 a %2)</translation>
    </message>
    <message>
        <source>its check does not match: a character is wrong or missing</source>
        <translation>su comprobación no coincide: falta un carácter o hay uno erróneo</translation>
    </message>
    <message>
        <source>its layout does not hold its mine count</source>
        <translation>su disposición no contiene su número de minas</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argumento desconocido «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --mines, typed as it is.</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--mines takes a whole number of mines</source>
        <translation>--mines admite un número entero de minas</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is the command&apos;s synopsis, its options as they must be typed.</extracomment>
        <translation>uso: %1</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>ExportReplay</name>
    <message>
        <source>game %1 has a duration of %2 ms, which this program never writes</source>
        <translation>la partida %1 tiene una duración de %2 ms, que este programa nunca escribe</translation>
    </message>
    <message>
        <source>game %1 has a 3BV of %2 of %3, which this program never writes</source>
        <translation>la partida %1 tiene un 3BV de %2 de %3, que este programa nunca escribe</translation>
    </message>
    <message>
        <source>game %1 has no readable board</source>
        <translation>la partida %1 no tiene un tablero legible</translation>
    </message>
    <message>
        <source>game %1 has no readable moves (%2)</source>
        <translation>la partida %1 no tiene jugadas legibles (%2)</translation>
    </message>
    <message>
        <source>game %1 has no readable recording of its gestures (%2)</source>
        <translation>la partida %1 no tiene una grabación legible de sus gestos (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <translation>no se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>the history holds no game</source>
        <translation>el historial no contiene ninguna partida</translation>
    </message>
    <message>
        <source>no game with the id %1 in the history</source>
        <translation>no hay ninguna partida con el ID %1 en el historial</translation>
    </message>
    <message>
        <source>usage: veltrane --export-replay ID|last FILE</source>
        <translation>uso: veltrane --export-replay ID|last FILE</translation>
    </message>
</context>
<context>
    <name>FieldAccess</name>
    <message>
        <source>%3, row %1, column %2</source>
        <translation>%3, fila %1, columna %2</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>fila %1, columna %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n flagged</source>
        <translation>
            <numerusform>%n con bandera</numerusform>
            <numerusform>%n con bandera</numerusform>
        </translation>
    </message>
    <message>
        <source>1 question mark</source>
        <translation>1 signo de interrogación</translation>
    </message>
    <message numerus="yes">
        <source>%n question marks</source>
        <translation>
            <numerusform>%n signo de interrogación</numerusform>
            <numerusform>%n signos de interrogación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n covered</source>
        <translation>
            <numerusform>%n cubierta</numerusform>
            <numerusform>%n cubiertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n descubierta</numerusform>
            <numerusform>%n descubiertas</numerusform>
        </translation>
    </message>
    <message>
        <source>no covered blocks around</source>
        <translation>ninguna casilla cubierta alrededor</translation>
    </message>
    <message>
        <source>%1 around</source>
        <translation>alrededor %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>con bandera</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>bandera errónea</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>cubierta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>mina estallada</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>--generate takes a count from 1 to %1</source>
        <translation>--generate admite una cantidad de 1 a %1</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, e.g. 30x16</source>
        <translation>--size admite ANCHOxALTO, p. ej. 30x16</translation>
    </message>
    <message>
        <source>--first takes COLUMN,ROW, e.g. 4,7</source>
        <translation>--first admite COLUMNA,FILA, p. ej. 4,7</translation>
    </message>
    <message>
        <source>--time-limit takes seconds per board, more than 0 and at most 86400</source>
        <translation>--time-limit admite segundos por tablero, más de 0 y como máximo 86400</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed admite un número entero de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>--generate, --size and --mines are all needed</source>
        <translation>hacen falta --generate, --size y --mines</translation>
    </message>
    <message>
        <source>the field is %1 to %2 blocks each way</source>
        <translation>el campo mide de %1 a %2 casillas en cada sentido</translation>
    </message>
    <message>
        <source>the first click lies off the field</source>
        <translation>el primer clic cae fuera del campo</translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit outside the first click&apos;s 3 x 3 square</source>
        <translation>
            <numerusform>demasiadas minas: como máximo cabe %n fuera del cuadrado de 3 x 3 del primer clic</numerusform>
            <numerusform>demasiadas minas: como máximo caben %n fuera del cuadrado de 3 x 3 del primer clic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit</source>
        <translation>
            <numerusform>demasiadas minas: como máximo cabe %n</numerusform>
            <numerusform>demasiadas minas: como máximo caben %n</numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>semilla %1</translation>
    </message>
    <message>
        <source>board %1 of %2 (first click %3,%4) not made: no no-guess board found within %5 seconds</source>
        <extracomment>%5 is the time limit in seconds as it was given, perhaps a fraction (0.5).</extracomment>
        <translation>tablero %1 de %2 (primer clic %3,%4) no creado: no se encontró ningún tablero sin adivinar en %5 segundos</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards not made</source>
        <extracomment>%1 of the %n boards asked for could not be made.</extracomment>
        <translation>
            <numerusform>%1 de %n tablero no creado</numerusform>
            <numerusform>%1 de %n tableros no creados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>unknown event &apos;%1&apos;</source>
        <translation>evento desconocido «%1»</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is not &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</source>
        <translation>el evento «%1» no tiene la forma &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid block</source>
        <translation>el evento «%1» no tiene una casilla válida</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid time</source>
        <translation>el evento «%1» no tiene un tiempo válido</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is earlier than the one before it</source>
        <translation>el evento «%1» es anterior al que lo precede</translation>
    </message>
    <message>
        <source>not a gesture recording of version 1</source>
        <translation>no es una grabación de gestos de la versión 1</translation>
    </message>
    <message>
        <source>no valid block size</source>
        <translation>ningún tamaño de casilla válido</translation>
    </message>
</context>
<context>
    <name>HighscoresDialog</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>The %1 at column %2, row %3 has no mine around it, so column %4, row %5 is safe.</source>
        <translation>El %1 de la columna %2, fila %3 no tiene ninguna mina alrededor, así que la casilla de la columna %4, fila %5 es segura.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 touches only one covered block, so column %4, row %5 is a mine.</source>
        <translation>El %1 de la columna %2, fila %3 solo toca una casilla cubierta, así que la casilla de la columna %4, fila %5 es una mina.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 at column %2, row %3 touches only %n covered blocks, all of them mines, so column %4, row %5 is a mine.</source>
        <translation>
            <numerusform>El %1 de la columna %2, fila %3 solo toca %n casilla cubierta, que es una mina, así que la casilla de la columna %4, fila %5 es una mina.</numerusform>
            <numerusform>El %1 de la columna %2, fila %3 solo toca %n casillas cubiertas, todas ellas minas, así que la casilla de la columna %4, fila %5 es una mina.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is a mine.</source>
        <translation>El %1 de la columna %2, fila %3 y el %4 de la columna %5, fila %6 demuestran juntos que la casilla de la columna %7, fila %8 es una mina.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is safe.</source>
        <translation>El %1 de la columna %2, fila %3 y el %4 de la columna %5, fila %6 demuestran juntos que la casilla de la columna %7, fila %8 es segura.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is a mine.</source>
        <translation>Los números de esta parte del campo demuestran juntos que la casilla de la columna %1, fila %2 es una mina.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is safe.</source>
        <translation>Los números de esta parte del campo demuestran juntos que la casilla de la columna %1, fila %2 es segura.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is a mine.</source>
        <translation>Solo lo deciden las minas que quedan: con 1 mina en el campo, la casilla de la columna %1, fila %2 es una mina.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is safe.</source>
        <translation>Solo lo deciden las minas que quedan: con 1 mina en el campo, la casilla de la columna %1, fila %2 es segura.</translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is a mine.</source>
        <translation>
            <numerusform>Solo lo deciden las minas que quedan: con %n mina en el campo, la casilla de la columna %1, fila %2 es una mina.</numerusform>
            <numerusform>Solo lo deciden las minas que quedan: con %n minas en el campo, la casilla de la columna %1, fila %2 es una mina.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is safe.</source>
        <translation>
            <numerusform>Solo lo deciden las minas que quedan: con %n mina en el campo, la casilla de la columna %1, fila %2 es segura.</numerusform>
            <numerusform>Solo lo deciden las minas que quedan: con %n minas en el campo, la casilla de la columna %1, fila %2 es segura.</numerusform>
        </translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 has no mine around it, so it is safe.</source>
        <translation>La bandera de la columna %1, fila %2 es errónea: el %3 de la columna %4, fila %5 no tiene ninguna mina alrededor, así que esa casilla es segura.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 and the %6 at column %7, row %8 together prove that it is safe.</source>
        <translation>La bandera de la columna %1, fila %2 es errónea: el %3 de la columna %4, fila %5 y el %6 de la columna %7, fila %8 demuestran juntos que esa casilla es segura.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the numbers around this part of the field together prove that it is safe.</source>
        <translation>La bandera de la columna %1, fila %2 es errónea: los números de esta parte del campo demuestran juntos que esa casilla es segura.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with 1 mine on the field it is safe.</source>
        <translation>La bandera de la columna %1, fila %2 es errónea: solo lo deciden las minas que quedan, y con 1 mina en el campo esa casilla es segura.</translation>
    </message>
    <message numerus="yes">
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with %n mines on the field it is safe.</source>
        <translation>
            <numerusform>La bandera de la columna %1, fila %2 es errónea: solo lo deciden las minas que quedan, y con %n mina en el campo esa casilla es segura.</numerusform>
            <numerusform>La bandera de la columna %1, fila %2 es errónea: solo lo deciden las minas que quedan, y con %n minas en el campo esa casilla es segura.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a less than 1 % chance of a mine.</source>
        <translation>No se puede demostrar nada: la mejor conjetura es la casilla de la columna %1, fila %2, con menos de un 1 % de probabilidad de mina.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a more than 99 % chance of a mine.</source>
        <translation>No se puede demostrar nada: la mejor conjetura es la casilla de la columna %1, fila %2, con más de un 99 % de probabilidad de mina.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with an %3 % chance of a mine.</source>
        <extracomment>The same sentence as the one with &quot;a %3 %&quot;; English says &quot;an&quot; before 8, 11, 18, 80..89.</extracomment>
        <translation>No se puede demostrar nada: la mejor conjetura es la casilla de la columna %1, fila %2, con un %3 % de probabilidad de mina.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a %3 % chance of a mine.</source>
        <translation>No se puede demostrar nada: la mejor conjetura es la casilla de la columna %1, fila %2, con un %3 % de probabilidad de mina.</translation>
    </message>
    <message>
        <source>Nothing is left to open or flag.</source>
        <translation>No queda nada que descubrir ni que marcar con bandera.</translation>
    </message>
    <message>
        <source>No layout of mines fits these numbers, so nothing can be proven.</source>
        <translation>Ninguna disposición de minas encaja con estos números, así que no se puede demostrar nada.</translation>
    </message>
    <message>
        <source>Open a block first.</source>
        <translation>Descubre primero una casilla.</translation>
    </message>
    <message>
        <source>This game is over: there is nothing to hint.</source>
        <translation>Esta partida ha terminado: no hay nada que indicar.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A block&apos;s chance of a mine over the field: %1 is 0 to 100, &quot;&lt;1&quot; or &quot;&gt;99&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>HistoryCaptions</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganada</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonada</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 x %2 / %3</source>
        <translation>%1 x %2 / %3</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>start the game, or bring the running copy to the front</source>
        <translation>inicia el juego o trae al frente la copia que está en marcha</translation>
    </message>
    <message>
        <source>print N boards, one a line: WxH:X,Y:BOARD</source>
        <translation>imprime N tableros, uno por línea: WxH:X,Y:BOARD</translation>
    </message>
    <message>
        <source>print the hint and every block&apos;s chance of a mine;
POSITION: rows joined by /, # covered, F flagged, 0-8</source>
        <translation>imprime la pista y la probabilidad de mina de cada casilla;
POSITION: filas unidas por /, # cubierta, F con bandera, 0-8</translation>
    </message>
    <message>
        <source>write a game of the history as a RAW video file</source>
        <translation>escribe una partida del historial como archivo de vídeo RAW</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versión</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Starts the first line of --help; the lines below are indented as far as it is long</extracomment>
        <translation>uso:</translation>
    </message>
</context>
<context>
    <name>MovesText</name>
    <message>
        <source>a space between moves expected at character %1</source>
        <translation>se esperaba un espacio entre jugadas en el carácter %1</translation>
    </message>
    <message>
        <source>a time earlier than the move before at character %1</source>
        <translation>un tiempo anterior al de la jugada precedente en el carácter %1</translation>
    </message>
    <message>
        <source>a leading zero at character %1</source>
        <translation>un cero a la izquierda en el carácter %1</translation>
    </message>
    <message>
        <source>a number too large at character %1</source>
        <translation>un número demasiado grande en el carácter %1</translation>
    </message>
    <message>
        <source>a number expected at character %1</source>
        <translation>se esperaba un número en el carácter %1</translation>
    </message>
    <message>
        <source>a number out of range at character %1</source>
        <translation>un número fuera del intervalo en el carácter %1</translation>
    </message>
    <message>
        <source>a comma expected at character %1</source>
        <translation>se esperaba una coma en el carácter %1</translation>
    </message>
    <message>
        <source>a move expected at character %1</source>
        <translation>se esperaba una jugada en el carácter %1</translation>
    </message>
    <message>
        <source>an unknown kind of move at character %1</source>
        <translation>un tipo de jugada desconocido en el carácter %1</translation>
    </message>
    <message>
        <source>&apos;@&apos; and the time expected at character %1</source>
        <translation>se esperaba «@» y el tiempo en el carácter %1</translation>
    </message>
</context>
<context>
    <name>veltrane::BlockSizeDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>veltrane::BoardIdDialog</name>
    <message>
        <source>Play board id</source>
        <translation>Jugar ID de tablero</translation>
    </message>
    <message>
        <source>Board id:</source>
        <translation>ID del tablero:</translation>
    </message>
    <message>
        <source>Type or paste a board id.</source>
        <translation>Escribe o pega un ID de tablero.</translation>
    </message>
</context>
<context>
    <name>veltrane::CustomSizeDialog</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Minas:</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>Minas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>veltrane::FieldView</name>
    <message>
        <source>Mines left</source>
        <translation>Minas restantes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>veltrane::GameHistory</name>
    <message>
        <source>SQLite gave no reason</source>
        <translation>SQLite no dio ningún motivo</translation>
    </message>
    <message>
        <source>SQLite error %1</source>
        <translation>error de SQLite %1</translation>
    </message>
    <message>
        <source>the file is not a game history or is damaged: %1</source>
        <translation>el archivo no es un historial de partidas o está dañado: %1</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be created, so new games are not recorded.</source>
        <translation>No se puede crear la carpeta del historial %1, así que las partidas nuevas no se registran.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) and cannot be moved aside, so new games are not recorded.</source>
        <translation>No se puede usar el archivo del historial %1 (%2) ni apartarlo, así que las partidas nuevas no se registran.</translation>
    </message>
    <message>
        <source>A fresh history file %1 cannot be started (%2), so new games are not recorded.</source>
        <translation>No se puede empezar un archivo del historial nuevo %1 (%2), así que las partidas nuevas no se registran.</translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation>hay una carpeta en su lugar</translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n bytes, too few for a database</source>
        <translation>
            <numerusform>solo contiene %n byte, demasiado poco para una base de datos</numerusform>
            <numerusform>solo contiene %n bytes, demasiado pocos para una base de datos</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>no es una base de datos SQLite</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>su cabecera está dañada</translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes, not a whole number of pages)</source>
        <translation>está cortado (%1 bytes, que no son un número entero de páginas)</translation>
    </message>
    <message>
        <source>it holds another program&apos;s tables, not a game history</source>
        <translation>contiene las tablas de otro programa, no un historial de partidas</translation>
    </message>
    <message>
        <source>its tables are not those of a game history: the column games.%1 is missing</source>
        <translation>sus tablas no son las de un historial de partidas: falta la columna games.%1</translation>
    </message>
    <message>
        <source>The history file %1 cannot be opened (%2), so new games are not recorded.</source>
        <translation>No se puede abrir el archivo del historial %1 (%2), así que las partidas nuevas no se registran.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing</source>
        <translation>falta el controlador de SQLite de Qt</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Veltrane</source>
        <translation>el historial lo escribió una versión más reciente de Veltrane</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Veltrane, so new games are not recorded in it.</source>
        <translation>El archivo del historial %1 lo escribió una versión más reciente de Veltrane, así que las partidas nuevas no se registran en él.</translation>
    </message>
    <message>
        <source>The player&apos;s name could not be written to the history file %1 (%2).</source>
        <translation>No se ha podido escribir el nombre del jugador en el archivo del historial %1 (%2).</translation>
    </message>
    <message>
        <source>The hall of fame&apos;s answer could not be written to the history file %1 (%2).</source>
        <translation>No se ha podido escribir la respuesta del salón de la fama en el archivo del historial %1 (%2).</translation>
    </message>
    <message>
        <source>The history is busy; 1 game is waiting to be written.</source>
        <translation>El historial está ocupado; 1 partida espera a escribirse.</translation>
    </message>
    <message numerus="yes">
        <source>The history is busy; %n games are waiting to be written.</source>
        <translation>
            <numerusform>El historial está ocupado; %n partida espera a escribirse.</numerusform>
            <numerusform>El historial está ocupado; %n partidas esperan a escribirse.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last game could not be written to the history file %1 (%2).</source>
        <translation>No se ha podido escribir la última partida en el archivo del historial %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the game history: %1</source>
        <translation>No se puede leer el historial de partidas: %1</translation>
    </message>
    <message>
        <source>the game history is not open</source>
        <translation>el historial de partidas no está abierto</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>el historial no está abierto</translation>
    </message>
    <message>
        <source>The game history is not open.</source>
        <translation>El historial de partidas no está abierto.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameAddressDialog</name>
    <message>
        <source>Hall of fame address</source>
        <translation>Dirección del salón de la fama</translation>
    </message>
    <message>
        <source>The address where you enter your score codes (http or https).
Leave it empty for the game&apos;s own:
%1</source>
        <translation>La dirección donde introduces tus códigos de puntuación (http o https).
Déjala vacía para usar la del propio juego:
%1</translation>
    </message>
    <message>
        <source>The hall of fame address must be a whole http or https address, such as http://192.168.1.20:8080/, or empty for the game&apos;s own.</source>
        <translation>La dirección del salón de la fama debe ser una dirección http o https completa, como http://192.168.1.20:8080/, o quedar vacía para usar la del propio juego.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameClient</name>
    <message>
        <source>the answer did not come from a hall of fame</source>
        <translation>la respuesta no vino de un salón de la fama</translation>
    </message>
    <message>
        <source>The board of the day cannot be fetched: %1.</source>
        <translation>No se puede descargar el tablero del día: %1.</translation>
    </message>
    <message>
        <source>it could not read the game</source>
        <translation>no pudo leer la partida</translation>
    </message>
    <message>
        <source>it already has this game, or a game on its board</source>
        <translation>ya tiene esta partida, o una partida en su tablero</translation>
    </message>
    <message>
        <source>the game is too large</source>
        <translation>la partida es demasiado grande</translation>
    </message>
    <message>
        <source>it did not take the game&apos;s form</source>
        <translation>no aceptó el formato de la partida</translation>
    </message>
    <message>
        <source>it is not a valid win</source>
        <translation>no es una victoria válida</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>estado HTTP %1</translation>
    </message>
    <message>
        <source>the hall of fame did not answer within 1 second</source>
        <translation>el salón de la fama no respondió en 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>the hall of fame did not answer within %n seconds</source>
        <translation>
            <numerusform>el salón de la fama no respondió en %n segundo</numerusform>
            <numerusform>el salón de la fama no respondió en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>the hall of fame refused the connection</source>
        <translation>el salón de la fama rechazó la conexión</translation>
    </message>
    <message>
        <source>the hall of fame&apos;s host was not found (is the network up?)</source>
        <translation>no se encontró el servidor del salón de la fama (¿funciona la red?)</translation>
    </message>
    <message>
        <source>the hall of fame closed the connection without answering</source>
        <translation>el salón de la fama cerró la conexión sin responder</translation>
    </message>
    <message>
        <source>there is no network</source>
        <translation>no hay red</translation>
    </message>
    <message>
        <source>the secure connection to the hall of fame failed</source>
        <translation>falló la conexión segura con el salón de la fama</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1, at rank %2.</source>
        <translation>El salón de la fama ha aceptado esta partida como entrada n.º %1, en el puesto %2.</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1.</source>
        <translation>El salón de la fama ha aceptado esta partida como entrada n.º %1.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame is taking too many games; try again in a minute.</source>
        <translation>La partida no se ha enviado: el salón de la fama está recibiendo demasiadas partidas; vuelve a intentarlo dentro de un minuto.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame had a fault (HTTP status %1).</source>
        <translation>La partida no se ha enviado: el salón de la fama ha tenido un fallo (estado HTTP %1).</translation>
    </message>
    <message>
        <source>The hall of fame refused this game: %1</source>
        <translation>El salón de la fama ha rechazado esta partida: %1</translation>
    </message>
    <message>
        <source>The game was not sent: the answer did not come from a hall of fame.</source>
        <translation>La partida no se ha enviado: la respuesta no vino de un salón de la fama.</translation>
    </message>
    <message>
        <source>the hall of fame is busy; try again in a minute</source>
        <translation>el salón de la fama está ocupado; vuelve a intentarlo dentro de un minuto</translation>
    </message>
    <message>
        <source>the hall of fame answered with HTTP status %1</source>
        <translation>el salón de la fama respondió con el estado HTTP %1</translation>
    </message>
    <message>
        <source>its board does not fit the level</source>
        <translation>su tablero no corresponde al nivel</translation>
    </message>
    <message>
        <source>The game was not sent: %1.</source>
        <translation>La partida no se ha enviado: %1.</translation>
    </message>
</context>
<context>
    <name>veltrane::HelpWindow</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Ayuda de Veltrane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The file is too large to be a help file.</source>
        <translation>El archivo es demasiado grande para ser un archivo de ayuda.</translation>
    </message>
    <message>
        <source>The help file could not be opened.

%1
%2</source>
        <extracomment>%1 the file&apos;s place, %2 the reason</extracomment>
        <translation>No se ha podido abrir el archivo de ayuda.

%1
%2</translation>
    </message>
</context>
<context>
    <name>veltrane::HighscoresDialog</name>
    <message>
        <source>No entry</source>
        <translation>Sin registro</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Beginner highscores, All those of all three levels.</source>
        <translation>¿Seguro? Sí borra los mejores tiempos de Principiante; Todos, los de los tres niveles.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Intermediate highscores, All those of all three levels.</source>
        <translation>¿Seguro? Sí borra los mejores tiempos de Intermedio; Todos, los de los tres niveles.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Expert highscores, All those of all three levels.</source>
        <translation>¿Seguro? Sí borra los mejores tiempos de Experto; Todos, los de los tres niveles.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
</context>
<context>
    <name>veltrane::MainWindow</name>
    <message>
        <source>&amp;Accessibility</source>
        <translation>&amp;Accesibilidad</translation>
    </message>
    <message>
        <source>Row and column &amp;before the block</source>
        <translation>Fila y columna &amp;antes de la casilla</translation>
    </message>
    <message>
        <source>Row and column &amp;after the block</source>
        <translation>Fila y columna &amp;después de la casilla</translation>
    </message>
    <message>
        <source>&amp;No row and column</source>
        <translation>&amp;Sin fila ni columna</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>Estilo de &amp;casillas</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>No number with covered blocks around</source>
        <translation>Ningún número con casillas cubiertas alrededor</translation>
    </message>
    <message>
        <source>No covered block</source>
        <translation>Ninguna casilla cubierta</translation>
    </message>
    <message>
        <source>Game lost after 1 second</source>
        <translation>Partida perdida tras 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Game lost after %n seconds</source>
        <translation>
            <numerusform>Partida perdida tras %n segundo</numerusform>
            <numerusform>Partida perdida tras %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Game won in 1 second</source>
        <translation>Partida ganada en 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Game won in %n seconds</source>
        <translation>
            <numerusform>Partida ganada en %n segundo</numerusform>
            <numerusform>Partida ganada en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mine left</source>
        <translation>1 mina restante</translation>
    </message>
    <message numerus="yes">
        <source>%n mines left</source>
        <translation>
            <numerusform>%n mina restante</numerusform>
            <numerusform>%n minas restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 covered block</source>
        <translation>1 casilla cubierta</translation>
    </message>
    <message numerus="yes">
        <source>%n covered blocks</source>
        <translation>
            <numerusform>%n casilla cubierta</numerusform>
            <numerusform>%n casillas cubiertas</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: %1, %2</source>
        <extracomment>%1 the mines left, %2 the covered blocks</extracomment>
        <translation>Sin empezar: %1, %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 the mines left, %2 the seconds played, %3 the covered blocks</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Opened 1 block</source>
        <translation>1 casilla descubierta</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n blocks</source>
        <translation>
            <numerusform>%n casilla descubierta</numerusform>
            <numerusform>%n casillas descubiertas</numerusform>
        </translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Bandera colocada</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Signo de interrogación</translation>
    </message>
    <message>
        <source>Flag removed</source>
        <translation>Bandera quitada</translation>
    </message>
    <message>
        <source>Question mark removed</source>
        <translation>Signo de interrogación quitado</translation>
    </message>
    <message>
        <source>Game lost</source>
        <translation>Partida perdida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send to the hall of &amp;fame...</source>
        <translation>E&amp;nviar al salón de la fama...</translation>
    </message>
    <message>
        <source>Board of the &amp;day</source>
        <translation>&amp;Tablero del día</translation>
    </message>
    <message>
        <source>Send this game to the hall of fame?</source>
        <translation>¿Enviar esta partida al salón de la fama?</translation>
    </message>
    <message>
        <source>This game cannot be sent: it is not in the history yet.</source>
        <translation>Esta partida no se puede enviar: aún no está en el historial.</translation>
    </message>
    <message>
        <source>This game is already in the hall of fame.</source>
        <translation>Esta partida ya está en el salón de la fama.</translation>
    </message>
    <message>
        <source>Send to the hall of fame</source>
        <translation>Enviar al salón de la fama</translation>
    </message>
    <message>
        <source>Your name in the hall of fame:</source>
        <translation>Tu nombre en el salón de la fama:</translation>
    </message>
    <message>
        <source>Sending the game to the hall of fame...</source>
        <translation>Enviando la partida al salón de la fama...</translation>
    </message>
    <message>
        <source>The game stays in the history; Tools &gt; Replays... can send it again.</source>
        <translation>La partida sigue en el historial; Herramientas &gt; Repeticiones... permite volver a enviarla.</translation>
    </message>
    <message>
        <source>Fetching the board of the day...</source>
        <translation>Descargando el tablero del día...</translation>
    </message>
    <message>
        <source>This is the board of the day for %1. The block in column %2, row %3 (counted from the top left) holds no mine: open it first.</source>
        <extracomment>%1 the day&apos;s date (2027-01-04), %2 and %3 counted from 1</extracomment>
        <translation>Este es el tablero del día del %1. La casilla de la columna %2, fila %3 (contadas desde arriba a la izquierda) no tiene ninguna mina: descúbrela primero.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Pausar cuando la ventana pierda el foco</translation>
    </message>
    <message>
        <source>No no-guess board of this size was found in time, so this game is a classic deal.</source>
        <translation>No se encontró a tiempo ningún tablero sin adivinar de este tamaño, así que esta partida tiene un tablero clásico.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuevo juego</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermedio</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Pe&amp;rsonalizado...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Marcas (?)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>&amp;Highscores...</source>
        <translation>Mejores &amp;tiempos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;Hall of fame address...</source>
        <translation>&amp;Dirección del salón de la fama...</translation>
    </message>
    <message>
        <source>&amp;No-guess boards</source>
        <translation>Tableros &amp;sin adivinar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>A&amp;yuda...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>This game: a classic deal; the next: a no-guess board</source>
        <translation>Esta partida: tablero clásico; la siguiente: tablero sin adivinar</translation>
    </message>
    <message>
        <source>This game: a classic deal</source>
        <translation>Esta partida: tablero clásico</translation>
    </message>
    <message>
        <source>This game: a no-guess board</source>
        <translation>Esta partida: tablero sin adivinar</translation>
    </message>
    <message>
        <source>This game: a no-guess board; the next: a classic deal</source>
        <translation>Esta partida: tablero sin adivinar; la siguiente: tablero clásico</translation>
    </message>
    <message>
        <source>This game: a board played again (no ten-best entry)</source>
        <translation>Esta partida: un tablero jugado de nuevo (no entra en los mejores tiempos)</translation>
    </message>
    <message>
        <source>This game: the board of the day (no ten-best entry)</source>
        <translation>Esta partida: el tablero del día (no entra en los mejores tiempos)</translation>
    </message>
    <message>
        <source>This game: assisted by the solver (no ten-best entry)</source>
        <translation>Esta partida: asistida por el solucionador (no entra en los mejores tiempos)</translation>
    </message>
    <message>
        <source>New game
%1</source>
        <extracomment>The face button&apos;s tool tip; %1 how the game in play was dealt</extracomment>
        <translation>Partida nueva
%1</translation>
    </message>
    <message>
        <source>Veltrane
A mine-clearing puzzle game

Version %1
Released %2</source>
        <extracomment>%1 the version number, %2 the release date (2026-12-14)</extracomment>
        <translation>Veltrane
Un juego de lógica para despejar minas

Versión %1
Publicada el %2</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>&amp;Repeticiones...</translation>
    </message>
    <message>
        <source>Play &amp;board id...</source>
        <translation>&amp;Jugar ID de tablero...</translation>
    </message>
    <message>
        <source>This board id cannot be played: %1.</source>
        <extracomment>%1 why, a clause such as &quot;its layout is damaged&quot;</extracomment>
        <translation>Este ID de tablero no se puede jugar: %1.</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>Show &amp;chances</source>
        <translation>&amp;Mostrar probabilidades</translation>
    </message>
</context>
<context>
    <name>veltrane::NameDialog</name>
    <message>
        <source>Highscore</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Congratulations, you got a highscore!</source>
        <translation>¡Enhorabuena, has entrado en los mejores tiempos!</translation>
    </message>
    <message>
        <source>Seconds per Bomb:</source>
        <translation>Segundos por bomba:</translation>
    </message>
    <message>
        <source>Average number of seconds spent on every bomb</source>
        <translation>Promedio de segundos dedicados a cada bomba</translation>
    </message>
    <message>
        <source>Squares per Second:</source>
        <translation>Casillas por segundo:</translation>
    </message>
    <message>
        <source>Average number of cleared squares per second</source>
        <translation>Promedio de casillas despejadas por segundo</translation>
    </message>
    <message>
        <source>Your score code is:</source>
        <translation>Tu código de puntuación es:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>You made it in %n seconds!</source>
        <translation>
            <numerusform>¡Lo has conseguido en %n segundo!</numerusform>
            <numerusform>¡Lo has conseguido en %n segundos!</numerusform>
        </translation>
    </message>
    <message>
        <source>The score code you got will let you participate
in the Veltrane Hall of Fame on the Internet.

Remember your score code and go to this URL and
enter it together with your name: </source>
        <translation>El código de puntuación que has obtenido te permite participar
en el salón de la fama de Veltrane en Internet.

Apunta tu código de puntuación, ve a esta dirección e
introdúcelo junto con tu nombre: </translation>
    </message>
    <message>
        <source>The code is also copied to the clipboard, you
may paste it in another application (CTRL-V).</source>
        <translation>El código también se ha copiado en el portapapeles;
puedes pegarlo en otra aplicación (CTRL-V).</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayList</name>
    <message>
        <source>no-guess</source>
        <translation>sin adivinar</translation>
    </message>
    <message>
        <source>replayed</source>
        <translation>rejugado</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>del día</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>asistido</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>clásico</translation>
    </message>
    <message>
        <source>the game is no longer in the history</source>
        <translation>la partida ya no está en el historial</translation>
    </message>
    <message>
        <source>Accepted #%1</source>
        <translation>Aceptada n.º %1</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>No enviada</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos los niveles</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Todos los resultados</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Play this board again</source>
        <translation>&amp;Jugar de nuevo este tablero</translation>
    </message>
    <message>
        <source>Copy board &amp;id</source>
        <translation>Copiar &amp;ID del tablero</translation>
    </message>
    <message>
        <source>&amp;Send...</source>
        <translation>E&amp;nviar...</translation>
    </message>
    <message>
        <source>Sends the game to the hall of fame: a classic win at a fixed level, or a board of the day, not yet accepted there</source>
        <translation>Envía la partida al salón de la fama: una victoria clásica en un nivel fijo, o un tablero del día, que aún no se haya aceptado allí</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>its board cannot be read</source>
        <translation>no se puede leer su tablero</translation>
    </message>
    <message>
        <source>This game cannot be watched: %1.</source>
        <translation>Esta partida no se puede ver: %1.</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>Repetición: %1, %2</translation>
    </message>
    <message>
        <source>Export replay</source>
        <translation>Exportar repetición</translation>
    </message>
    <message>
        <source>RAW video files (*.rawvf);;All files (*)</source>
        <translation>Archivos de vídeo RAW (*.rawvf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The replay was not exported: %1.</source>
        <translation>La repetición no se ha exportado: %1.</translation>
    </message>
    <message>
        <source>The board of this game cannot be read.</source>
        <translation>No se puede leer el tablero de esta partida.</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayWindow</name>
    <message>
        <source>%1 %</source>
        <comment>a chance of a mine</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>One move back (Left)</source>
        <translation>Una jugada atrás (flecha izquierda)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Reproducir o pausar (Space)</translation>
    </message>
    <message>
        <source>One move forward (Right)</source>
        <translation>Una jugada adelante (flecha derecha)</translation>
    </message>
    <message>
        <source>%1x</source>
        <comment>a replay&apos;s speed</comment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <translation>Tiempo %1 s</translation>
    </message>
    <message>
        <source>3BV/s %1</source>
        <translation>3BV/s %1</translation>
    </message>
    <message>
        <source>3BV/s -</source>
        <translation>3BV/s -</translation>
    </message>
    <message>
        <source>Before the first move.</source>
        <translation>Antes de la primera jugada.</translation>
    </message>
    <message>
        <source>Move %1 of %2: the first opening, safe by the rules.</source>
        <translation>Jugada %1 de %2: la primera casilla descubierta, segura por las reglas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: a proven mine flagged.</source>
        <translation>Jugada %1 de %2: segura: bandera en una mina demostrada.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: proven safe.</source>
        <translation>Jugada %1 de %2: segura: casilla demostrada como segura.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.</source>
        <translation>Jugada %1 de %2: conjetura, %3 de probabilidad de mina, la más baja del campo.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, not the lowest on the field.</source>
        <translation>Jugada %1 de %2: conjetura, %3 de probabilidad de mina, no la más baja del campo.</translation>
    </message>
    <message>
        <source>Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was proven.</source>
        <translation>Jugada %1 de %2: conjetura evitable, %3 de probabilidad de mina cuando había una casilla segura demostrada.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven safe block flagged.</source>
        <translation>Jugada %1 de %2: error: bandera en una casilla demostrada como segura.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven mine opened.</source>
        <translation>Jugada %1 de %2: error: se descubrió una mina demostrada.</translation>
    </message>
    <message>
        <source>Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).</source>
        <translation>Jugada %1 de %2: una bandera que los números no demostraban (%3 de probabilidad de mina).</translation>
    </message>
    <message>
        <source>Move %1 of %2: nothing opened or flagged.</source>
        <translation>Jugada %1 de %2: no se descubrió ni se marcó nada.</translation>
    </message>
    <message>
        <source>Guesses: %1</source>
        <translation>Conjeturas: %1</translation>
    </message>
    <message>
        <source>Avoidable guesses: %1</source>
        <translation>Conjeturas evitables: %1</translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <translation>Errores: %1</translation>
    </message>
    <message>
        <source>Effective clicks: %1 of %2</source>
        <translation>Clics efectivos: %1 de %2</translation>
    </message>
    <message>
        <source>Correctness: %1</source>
        <translation>Corrección: %1</translation>
    </message>
    <message>
        <source>Throughput: %1</source>
        <translation>Rendimiento: %1</translation>
    </message>
    <message>
        <source>RQP: %1</source>
        <translation>RQP: %1</translation>
    </message>
    <message>
        <source>NF: yes</source>
        <translation>NF: sí</translation>
    </message>
    <message>
        <source>NF: no</source>
        <translation>NF: no</translation>
    </message>
</context>
<context>
    <name>veltrane::StatisticsWindow</name>
    <message>
        <source>No-guess</source>
        <translation>Sin adivinar</translation>
    </message>
    <message>
        <source>Replayed</source>
        <translation>Rejugado</translation>
    </message>
    <message>
        <source>Board of the day</source>
        <translation>Tablero del día</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Asistido</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Partidas jugadas:</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Partidas ganadas:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Porcentaje de victorias:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Racha de victorias actual:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Mejor racha de victorias:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Mejor tiempo:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Tiempo medio:</translation>
    </message>
    <message>
        <source>Best 3BV/s:</source>
        <translation>Mejor 3BV/s:</translation>
    </message>
    <message>
        <source>Average 3BV/s:</source>
        <translation>3BV/s medio:</translation>
    </message>
    <message>
        <source>Average IOE:</source>
        <translation>IOE medio:</translation>
    </message>
    <message>
        <source>No-flag wins:</source>
        <translation>Victorias sin banderas:</translation>
    </message>
    <message>
        <source>Wins needing no guess:</source>
        <translation>Victorias sin conjeturas:</translation>
    </message>
    <message>
        <source>Average Correctness:</source>
        <translation>Corrección media:</translation>
    </message>
    <message>
        <source>Average Throughput:</source>
        <translation>Rendimiento medio:</translation>
    </message>
    <message>
        <source>Best RQP:</source>
        <translation>Mejor RQP:</translation>
    </message>
    <message>
        <source>Average RQP:</source>
        <translation>RQP medio:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>3BV done:</source>
        <translation>3BV hechos:</translation>
    </message>
    <message>
        <source>3BV/s:</source>
        <translation>3BV/s:</translation>
    </message>
    <message>
        <source>IOE:</source>
        <translation>IOE:</translation>
    </message>
    <message>
        <source>Clicks:</source>
        <translation>Clics:</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>No-&amp;flag games only</source>
        <translation>Solo partidas sin &amp;banderas</translation>
    </message>
    <message>
        <source>Count only the games in which you placed no flag (their wins are NF)</source>
        <translation>Contar solo las partidas en las que no pusiste ninguna bandera (sus victorias son NF)</translation>
    </message>
    <message>
        <source>Width x height / mines, the most played first</source>
        <translation>Ancho x alto / minas, el más jugado primero</translation>
    </message>
    <message>
        <source>Time per win</source>
        <translation>Tiempo por victoria</translation>
    </message>
    <message>
        <source>3BV/s per win</source>
        <translation>3BV/s por victoria</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Gráfico:</translation>
    </message>
    <message>
        <source>&amp;Export History as CSV...</source>
        <translation>&amp;Exportar historial como CSV...</translation>
    </message>
    <message>
        <source>&amp;Reset Level...</source>
        <translation>&amp;Restablecer nivel...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todas las partidas</translation>
    </message>
    <message>
        <source>Wins analysed</source>
        <translation>Victorias analizadas</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a statistics page: its mode, level and custom size</comment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a statistics page: its mode and level</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The game history cannot be read (%1).</source>
        <translation>No se puede leer el historial de partidas (%1).</translation>
    </message>
    <message>
        <source>No games at this level yet. Each game you finish or leave here will be counted.</source>
        <translation>Aún no hay partidas en este nivel. Aquí se contará cada partida que termines o abandones.</translation>
    </message>
    <message>
        <source>No wins at this level yet. Each win will be drawn here.</source>
        <translation>Aún no hay victorias en este nivel. Aquí se dibujará cada victoria.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>3BV done of the board&apos;s 3BV</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The history was not exported.

%1</source>
        <translation>El historial no se ha exportado.

%1</translation>
    </message>
    <message>
        <source>Reset the statistics of %1?

Its one game leaves the statistics but stays in the history for replays. The ten best times are kept.</source>
        <translation>¿Restablecer las estadísticas de %1?

Su única partida sale de las estadísticas, pero sigue en el historial para las repeticiones. Los diez mejores tiempos se conservan.</translation>
    </message>
    <message numerus="yes">
        <source>Reset the statistics of %1?

Its %n games leave the statistics but stay in the history for replays. The ten best times are kept.</source>
        <translation>
            <numerusform>¿Restablecer las estadísticas de %1?

Su %n partida sale de las estadísticas, pero sigue en el historial para las repeticiones. Los diez mejores tiempos se conservan.</numerusform>
            <numerusform>¿Restablecer las estadísticas de %1?

Sus %n partidas salen de las estadísticas, pero siguen en el historial para las repeticiones. Los diez mejores tiempos se conservan.</numerusform>
        </translation>
    </message>
    <message>
        <source>The statistics were not reset.

%1</source>
        <translation>Las estadísticas no se han restablecido.

%1</translation>
    </message>
</context>
<context>
    <name>veltrane::WinsChart</name>
    <message>
        <source>Win</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n wins</source>
        <translation>
            <numerusform>Media de %n victoria</numerusform>
            <numerusform>Media de %n victorias</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
</context>
</TS>
