<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>HallOfFamePage</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Introduce tu nombre.</translation>
    </message>
    <message>
        <source>Your name may have at most 30 characters.</source>
        <translation>Tu nombre puede tener como máximo 30 caracteres.</translation>
    </message>
    <message>
        <source>Your name may not contain control characters.</source>
        <translation>Tu nombre no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>Your name may not contain characters that change the direction of text.</source>
        <translation>Tu nombre no puede contener caracteres que cambien la dirección del texto.</translation>
    </message>
    <message>
        <source>Your name must have at least one visible character.</source>
        <translation>Tu nombre debe tener al menos un carácter visible.</translation>
    </message>
    <message>
        <source>A score code has 13 or 14 letters.</source>
        <translation>Un código de puntuación tiene 13 o 14 letras.</translation>
    </message>
    <message>
        <source>This is not a valid score code; please check that you typed it exactly.</source>
        <translation>Este no es un código de puntuación válido; comprueba que lo has escrito exactamente.</translation>
    </message>
    <message>
        <source>This score code does not add up; please check that you typed it exactly.</source>
        <translation>Este código de puntuación no cuadra; comprueba que lo has escrito exactamente.</translation>
    </message>
    <message>
        <source>This is not a score code of Veltrane.</source>
        <translation>Este no es un código de puntuación de Veltrane.</translation>
    </message>
    <message>
        <source>This is not a valid score code.</source>
        <translation>Este no es un código de puntuación válido.</translation>
    </message>
    <message>
        <source>The date in this score code lies in the future.</source>
        <translation>La fecha de este código de puntuación está en el futuro.</translation>
    </message>
    <message>
        <source>Too many entries from your address; please wait a minute and try again.</source>
        <translation>Demasiadas entradas desde tu dirección; espera un minuto y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>This score code has already been entered.</source>
        <translation>Este código de puntuación ya se ha introducido.</translation>
    </message>
    <message>
        <source>The hall of fame cannot take entries right now; please try again later.</source>
        <translation>El salón de la fama no puede aceptar entradas ahora mismo; vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Please send your entry with the form on this page.</source>
        <translation>Envía tu entrada con el formulario de esta página.</translation>
    </message>
    <message>
        <source>The boards cannot be read right now; please try again later.</source>
        <translation>Las clasificaciones no se pueden leer ahora mismo; vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>De todos los tiempos</translation>
    </message>
    <message>
        <source>Veltrane Hall of Fame</source>
        <translation>Salón de la fama de Veltrane</translation>
    </message>
    <message>
        <source>The fastest wins at Beginner, Intermediate and Expert.</source>
        <translation>Las victorias más rápidas en Principiante, Intermedio y Experto.</translation>
    </message>
    <message>
        <source>Enter your score code</source>
        <translation>Introduce tu código de puntuación</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Score code</source>
        <translation>Código de puntuación</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the form&apos;s name and score code.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>A fast win gives you a score code in the game; it is also on your clipboard. Each code can be entered once.</source>
        <translation>Una victoria rápida te da un código de puntuación en el juego; también queda en tu portapapeles. Cada código se puede introducir una sola vez.</translation>
    </message>
    <message>
        <source>Leaderboards</source>
        <translation>Clasificaciones</translation>
    </message>
    <message>
        <source>NF wins only</source>
        <extracomment>NF (no flags): a win without a flag placed by the player; the abbreviation is the players&apos; own in every language.</extracomment>
        <translation>Solo victorias NF</translation>
    </message>
    <message>
        <source>Verified wins</source>
        <translation>Victorias verificadas</translation>
    </message>
    <message>
        <source>Games the hall of fame played again move by move. NF: won without placing a flag.</source>
        <translation>Partidas que el salón de la fama ha vuelto a jugar jugada a jugada. NF: ganada sin poner ninguna bandera.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>A column: NF for a win without flags, else empty.</extracomment>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>A column and its links: the game as a RAW video file to watch in a replay viewer.</extracomment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>No verified wins yet.</source>
        <translation>Aún no hay victorias verificadas.</translation>
    </message>
    <message>
        <source>Unverified entries</source>
        <translation>Entradas sin verificar</translation>
    </message>
    <message>
        <source>Entered with a score code alone; these games were not played again.</source>
        <translation>Introducidas solo con un código de puntuación; estas partidas no se han vuelto a jugar.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Aún no hay entradas.</translation>
    </message>
    <message>
        <source>Boards of the day</source>
        <translation>Tableros del día</translation>
    </message>
    <message>
        <source>Winners of the last seven days</source>
        <translation>Ganadores de los últimos siete días</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>No board of the day has been won in the last seven days.</source>
        <translation>Nadie ha ganado un tablero del día en los últimos siete días.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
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
    <message numerus="yes">
        <source>Welcome to the hall of fame, %1: %n seconds at %2 on %3, rank %4 of all time.</source>
        <extracomment>%1 the player&apos;s name, %n the seconds, %2 the level, %3 the date, %4 the rank.</extracomment>
        <translation>
            <numerusform>Te damos la bienvenida al salón de la fama, %1: %n segundo en %2 el %3, puesto %4 de todos los tiempos.</numerusform>
            <numerusform>Te damos la bienvenida al salón de la fama, %1: %n segundos en %2 el %3, puesto %4 de todos los tiempos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today, %1 (UTC), every player gets the same board at each level, one that can be cleared without guessing. Play it in the game with %2.</source>
        <extracomment>%1 today&apos;s date; %2 the game&apos;s menu item, Tools &gt; Board of the day.</extracomment>
        <translation>Hoy, %1 (UTC), todos los jugadores reciben el mismo tablero en cada nivel, uno que se puede despejar sin adivinar. Juégalo en el juego con %2.</translation>
    </message>
    <message>
        <source>Tools &gt; Board of the day</source>
        <extracomment>The game&apos;s menu and menu item, as the game names them in this language.</extracomment>
        <translation>Herramientas &gt; Tablero del día</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year: %1 the month&apos;s name, %2 the year (&quot;December 2026&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Your name could not be read; please type it again.</source>
        <translation>No se ha podido leer tu nombre; escríbelo de nuevo.</translation>
    </message>
</context>
</TS>
