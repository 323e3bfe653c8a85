<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>every row of the position must hold the same number of blocks, at least one</source>
        <translation>jede Zeile der Stellung muss gleich viele Felder enthalten, mindestens eins</translation>
    </message>
    <message>
        <source>unknown block &apos;%1&apos; in the position: # covered, F flagged, 0-8 a number</source>
        <extracomment>#, F and 0-8 are typed as they are.</extracomment>
        <translation>unbekanntes Feld &apos;%1&apos; in der Stellung: # verdeckt, F mit Flagge, 0-8 eine Zahl</translation>
    </message>
    <message>
        <source>the position is 1 to %1 blocks each way</source>
        <translation>die Stellung ist in jeder Richtung 1 bis %1 Felder groß</translation>
    </message>
    <message>
        <source>--analyse, --mines and the position are all needed</source>
        <translation>--analyse, --mines und die Stellung werden alle benötigt</translation>
    </message>
    <message>
        <source>POSITION: rows joined by /, # covered, F flagged, 0-8 a number</source>
        <extracomment>POSITION is the synopsis&apos; word; #, F and 0-8 are typed as they are.</extracomment>
        <translation>POSITION: Zeilen durch / verbunden, # verdeckt, F mit Flagge, 0-8 eine Zahl</translation>
    </message>
    <message>
        <source>part of the field was too large to search in full: some blocks may be certain without being called so, and their chances are estimates</source>
        <translation>ein Teil des Spielfelds war zu groß für eine vollständige Suche: manche Felder sind womöglich sicher, ohne als solche genannt zu werden, und ihre Wahrscheinlichkeiten sind Schätzungen</translation>
    </message>
</context>
<context>
    <name>BoardId</name>
    <message>
        <source>its layout is damaged</source>
        <translation>ihre Verteilung ist beschädigt</translation>
    </message>
    <message>
        <source>it has too many parts</source>
        <translation>sie hat zu viele Teile</translation>
    </message>
    <message>
        <source>it is not a board id of this game</source>
        <translation>sie ist keine Minenfeld-ID dieses Spiels</translation>
    </message>
    <message>
        <source>its size is not a width and a height of %1 to %2</source>
        <translation>ihre Größe ist keine Breite und Höhe von %1 bis %2</translation>
    </message>
    <message>
        <source>its mine count is not one the game deals at this size (%1 to %2)</source>
        <translation>ihre Minenzahl kommt bei dieser Größe nicht vor (%1 bis %2)</translation>
    </message>
    <message>
        <source>its check does not match: a character is wrong or missing</source>
        <translation>ihre Prüfsumme stimmt nicht: Ein Zeichen ist falsch oder fehlt</translation>
    </message>
    <message>
        <source>its layout does not hold its mine count</source>
        <translation>ihre Verteilung passt nicht zu ihrer Minenzahl</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>unbekanntes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --mines, typed as it is.</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--mines takes a whole number of mines</source>
        <translation>--mines erwartet eine ganze Zahl von Minen</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is the command&apos;s synopsis, its options as they must be typed.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>ExportReplay</name>
    <message>
        <source>game %1 has a duration of %2 ms, which this program never writes</source>
        <translation>Spiel %1 hat eine Dauer von %2 ms, die dieses Programm nie schreibt</translation>
    </message>
    <message>
        <source>game %1 has a 3BV of %2 of %3, which this program never writes</source>
        <translation>Spiel %1 hat %2 von %3 3BV, was dieses Programm nie schreibt</translation>
    </message>
    <message>
        <source>game %1 has no readable board</source>
        <translation>Spiel %1 hat kein lesbares Minenfeld</translation>
    </message>
    <message>
        <source>game %1 has no readable moves (%2)</source>
        <translation>Spiel %1 hat keine lesbaren Züge (%2)</translation>
    </message>
    <message>
        <source>game %1 has no readable recording of its gestures (%2)</source>
        <translation>Spiel %1 hat keine lesbare Aufzeichnung seiner Gesten (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <translation>der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the history holds no game</source>
        <translation>der Verlauf enthält kein Spiel</translation>
    </message>
    <message>
        <source>no game with the id %1 in the history</source>
        <translation>kein Spiel mit der ID %1 im Verlauf</translation>
    </message>
    <message>
        <source>usage: veltrane --export-replay ID|last FILE</source>
        <translation>Aufruf: veltrane --export-replay ID|last FILE</translation>
    </message>
</context>
<context>
    <name>FieldAccess</name>
    <message>
        <source>%3, row %1, column %2</source>
        <translation>%3, Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>Zeile %1, Spalte %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n flagged</source>
        <translation>
            <numerusform>%n mit Flagge</numerusform>
            <numerusform>%n mit Flagge</numerusform>
        </translation>
    </message>
    <message>
        <source>1 question mark</source>
        <translation>1 Fragezeichen</translation>
    </message>
    <message numerus="yes">
        <source>%n question marks</source>
        <translation>
            <numerusform>%n Fragezeichen</numerusform>
            <numerusform>%n Fragezeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n covered</source>
        <translation>
            <numerusform>%n verdeckt</numerusform>
            <numerusform>%n verdeckt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n aufgedeckt</numerusform>
            <numerusform>%n aufgedeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>no covered blocks around</source>
        <translation>ringsum keine verdeckten Felder</translation>
    </message>
    <message>
        <source>%1 around</source>
        <translation>ringsum %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>mit Flagge</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>falsche Flagge</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>explodierte Mine</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>--generate takes a count from 1 to %1</source>
        <translation>--generate erwartet eine Anzahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, e.g. 30x16</source>
        <translation>--size erwartet WIDTHxHEIGHT, z. B. 30x16</translation>
    </message>
    <message>
        <source>--first takes COLUMN,ROW, e.g. 4,7</source>
        <translation>--first erwartet COLUMN,ROW, z. B. 4,7</translation>
    </message>
    <message>
        <source>--time-limit takes seconds per board, more than 0 and at most 86400</source>
        <translation>--time-limit erwartet Sekunden pro Minenfeld, mehr als 0 und höchstens 86400</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed erwartet eine ganze Zahl von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>--generate, --size and --mines are all needed</source>
        <translation>--generate, --size und --mines werden alle benötigt</translation>
    </message>
    <message>
        <source>the field is %1 to %2 blocks each way</source>
        <translation>das Spielfeld ist in jeder Richtung %1 bis %2 Felder groß</translation>
    </message>
    <message>
        <source>the first click lies off the field</source>
        <translation>der erste Klick liegt außerhalb des Spielfelds</translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit outside the first click&apos;s 3 x 3 square</source>
        <translation>
            <numerusform>zu viele Minen: Außerhalb des 3 x 3-Quadrats um den ersten Klick passt höchstens %n</numerusform>
            <numerusform>zu viele Minen: Außerhalb des 3 x 3-Quadrats um den ersten Klick passen höchstens %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit</source>
        <translation>
            <numerusform>zu viele Minen: Es passt höchstens %n</numerusform>
            <numerusform>zu viele Minen: Es passen höchstens %n</numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>Startwert %1</translation>
    </message>
    <message>
        <source>board %1 of %2 (first click %3,%4) not made: no no-guess board found within %5 seconds</source>
        <extracomment>%5 is the time limit in seconds as it was given, perhaps a fraction (0.5).</extracomment>
        <translation>Minenfeld %1 von %2 (erster Klick %3,%4) nicht erstellt: kein Minenfeld ohne Raten innerhalb von %5 Sekunden gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards not made</source>
        <extracomment>%1 of the %n boards asked for could not be made.</extracomment>
        <translation>
            <numerusform>%1 von %n Minenfeld nicht erstellt</numerusform>
            <numerusform>%1 von %n Minenfeldern nicht erstellt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>unknown event &apos;%1&apos;</source>
        <translation>unbekanntes Ereignis &apos;%1&apos;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is not &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</source>
        <translation>Ereignis &apos;%1&apos; hat nicht die Form &lt;Buchstabe&gt;&lt;Spalte&gt;,&lt;Zeile&gt;@&lt;ms&gt;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid block</source>
        <translation>Ereignis &apos;%1&apos; hat kein gültiges Feld</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid time</source>
        <translation>Ereignis &apos;%1&apos; hat keine gültige Zeit</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is earlier than the one before it</source>
        <translation>Ereignis &apos;%1&apos; liegt vor dem vorigen</translation>
    </message>
    <message>
        <source>not a gesture recording of version 1</source>
        <translation>keine Gestenaufzeichnung der Version 1</translation>
    </message>
    <message>
        <source>no valid block size</source>
        <translation>keine gültige Kachelgröße</translation>
    </message>
</context>
<context>
    <name>HighscoresDialog</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschrittene</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Profis</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>The %1 at column %2, row %3 has no mine around it, so column %4, row %5 is safe.</source>
        <translation>Die %1 in Spalte %2, Zeile %3 hat keine Mine ringsum, also ist Spalte %4, Zeile %5 sicher.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 touches only one covered block, so column %4, row %5 is a mine.</source>
        <translation>Die %1 in Spalte %2, Zeile %3 grenzt nur an ein verdecktes Feld, also ist Spalte %4, Zeile %5 eine Mine.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 at column %2, row %3 touches only %n covered blocks, all of them mines, so column %4, row %5 is a mine.</source>
        <translation>
            <numerusform>Die %1 in Spalte %2, Zeile %3 grenzt nur an %n verdecktes Feld, und es ist eine Mine, also ist Spalte %4, Zeile %5 eine Mine.</numerusform>
            <numerusform>Die %1 in Spalte %2, Zeile %3 grenzt nur an %n verdeckte Felder, alles Minen, also ist Spalte %4, Zeile %5 eine Mine.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is a mine.</source>
        <translation>Die %1 in Spalte %2, Zeile %3 und die %4 in Spalte %5, Zeile %6 beweisen zusammen, dass Spalte %7, Zeile %8 eine Mine ist.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is safe.</source>
        <translation>Die %1 in Spalte %2, Zeile %3 und die %4 in Spalte %5, Zeile %6 beweisen zusammen, dass Spalte %7, Zeile %8 sicher ist.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is a mine.</source>
        <translation>Die Zahlen rund um diesen Teil des Spielfelds beweisen zusammen, dass Spalte %1, Zeile %2 eine Mine ist.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is safe.</source>
        <translation>Die Zahlen rund um diesen Teil des Spielfelds beweisen zusammen, dass Spalte %1, Zeile %2 sicher ist.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is a mine.</source>
        <translation>Nur die übrigen Minen entscheiden es: Bei 1 Mine auf dem Spielfeld ist Spalte %1, Zeile %2 eine Mine.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is safe.</source>
        <translation>Nur die übrigen Minen entscheiden es: Bei 1 Mine auf dem Spielfeld ist Spalte %1, Zeile %2 sicher.</translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is a mine.</source>
        <translation>
            <numerusform>Nur die übrigen Minen entscheiden es: Bei %n Mine auf dem Spielfeld ist Spalte %1, Zeile %2 eine Mine.</numerusform>
            <numerusform>Nur die übrigen Minen entscheiden es: Bei %n Minen auf dem Spielfeld ist Spalte %1, Zeile %2 eine Mine.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is safe.</source>
        <translation>
            <numerusform>Nur die übrigen Minen entscheiden es: Bei %n Mine auf dem Spielfeld ist Spalte %1, Zeile %2 sicher.</numerusform>
            <numerusform>Nur die übrigen Minen entscheiden es: Bei %n Minen auf dem Spielfeld ist Spalte %1, Zeile %2 sicher.</numerusform>
        </translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 has no mine around it, so it is safe.</source>
        <translation>Die Flagge in Spalte %1, Zeile %2 ist falsch: Die %3 in Spalte %4, Zeile %5 hat keine Mine ringsum, also ist das Feld sicher.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 and the %6 at column %7, row %8 together prove that it is safe.</source>
        <translation>Die Flagge in Spalte %1, Zeile %2 ist falsch: Die %3 in Spalte %4, Zeile %5 und die %6 in Spalte %7, Zeile %8 beweisen zusammen, dass das Feld sicher ist.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the numbers around this part of the field together prove that it is safe.</source>
        <translation>Die Flagge in Spalte %1, Zeile %2 ist falsch: Die Zahlen rund um diesen Teil des Spielfelds beweisen zusammen, dass das Feld sicher ist.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with 1 mine on the field it is safe.</source>
        <translation>Die Flagge in Spalte %1, Zeile %2 ist falsch: Nur die übrigen Minen entscheiden es, und bei 1 Mine auf dem Spielfeld ist das Feld sicher.</translation>
    </message>
    <message numerus="yes">
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with %n mines on the field it is safe.</source>
        <translation>
            <numerusform>Die Flagge in Spalte %1, Zeile %2 ist falsch: Nur die übrigen Minen entscheiden es, und bei %n Mine auf dem Spielfeld ist das Feld sicher.</numerusform>
            <numerusform>Die Flagge in Spalte %1, Zeile %2 ist falsch: Nur die übrigen Minen entscheiden es, und bei %n Minen auf dem Spielfeld ist das Feld sicher.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a less than 1 % chance of a mine.</source>
        <translation>Nichts lässt sich beweisen: Der beste Rateversuch ist Spalte %1, Zeile %2, mit einer Minenwahrscheinlichkeit von weniger als 1 %.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a more than 99 % chance of a mine.</source>
        <translation>Nichts lässt sich beweisen: Der beste Rateversuch ist Spalte %1, Zeile %2, mit einer Minenwahrscheinlichkeit von mehr als 99 %.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with an %3 % chance of a mine.</source>
        <extracomment>The same sentence as the one with &quot;a %3 %&quot;; English says &quot;an&quot; before 8, 11, 18, 80..89.</extracomment>
        <translation>Nichts lässt sich beweisen: Der beste Rateversuch ist Spalte %1, Zeile %2, mit einer Minenwahrscheinlichkeit von %3 %.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a %3 % chance of a mine.</source>
        <translation>Nichts lässt sich beweisen: Der beste Rateversuch ist Spalte %1, Zeile %2, mit einer Minenwahrscheinlichkeit von %3 %.</translation>
    </message>
    <message>
        <source>Nothing is left to open or flag.</source>
        <translation>Es gibt nichts mehr aufzudecken oder zu markieren.</translation>
    </message>
    <message>
        <source>No layout of mines fits these numbers, so nothing can be proven.</source>
        <translation>Keine Verteilung der Minen passt zu diesen Zahlen, daher lässt sich nichts beweisen.</translation>
    </message>
    <message>
        <source>Open a block first.</source>
        <translation>Decken Sie zuerst ein Feld auf.</translation>
    </message>
    <message>
        <source>This game is over: there is nothing to hint.</source>
        <translation>Dieses Spiel ist vorbei: Es gibt keinen Tipp.</translation>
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
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschrittene</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Profis</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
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
        <translation>%1 × %2 / %3</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>start the game, or bring the running copy to the front</source>
        <translation>das Spiel starten oder das bereits laufende in den Vordergrund holen</translation>
    </message>
    <message>
        <source>print N boards, one a line: WxH:X,Y:BOARD</source>
        <translation>N Minenfelder ausgeben, eins pro Zeile: WxH:X,Y:BOARD</translation>
    </message>
    <message>
        <source>print the hint and every block&apos;s chance of a mine;
POSITION: rows joined by /, # covered, F flagged, 0-8</source>
        <translation>den Tipp und die Minenwahrscheinlichkeit jedes Feldes ausgeben;
POSITION: Zeilen durch / verbunden, # verdeckt, F mit Flagge, 0-8</translation>
    </message>
    <message>
        <source>write a game of the history as a RAW video file</source>
        <translation>ein Spiel aus dem Verlauf als RAW-Videodatei schreiben</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>dieser Text</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>die Version</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Starts the first line of --help; the lines below are indented as far as it is long</extracomment>
        <translation>Aufruf:</translation>
    </message>
</context>
<context>
    <name>MovesText</name>
    <message>
        <source>a space between moves expected at character %1</source>
        <translation>bei Zeichen %1: Leerzeichen zwischen Zügen erwartet</translation>
    </message>
    <message>
        <source>a time earlier than the move before at character %1</source>
        <translation>bei Zeichen %1: eine Zeit vor der des vorigen Zugs</translation>
    </message>
    <message>
        <source>a leading zero at character %1</source>
        <translation>bei Zeichen %1: eine führende Null</translation>
    </message>
    <message>
        <source>a number too large at character %1</source>
        <translation>bei Zeichen %1: eine zu große Zahl</translation>
    </message>
    <message>
        <source>a number expected at character %1</source>
        <translation>bei Zeichen %1: Zahl erwartet</translation>
    </message>
    <message>
        <source>a number out of range at character %1</source>
        <translation>bei Zeichen %1: Zahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>a comma expected at character %1</source>
        <translation>bei Zeichen %1: Komma erwartet</translation>
    </message>
    <message>
        <source>a move expected at character %1</source>
        <translation>bei Zeichen %1: Zug erwartet</translation>
    </message>
    <message>
        <source>an unknown kind of move at character %1</source>
        <translation>bei Zeichen %1: unbekannte Art von Zug</translation>
    </message>
    <message>
        <source>&apos;@&apos; and the time expected at character %1</source>
        <translation>bei Zeichen %1: &apos;@&apos; und die Zeit erwartet</translation>
    </message>
</context>
<context>
    <name>veltrane::BlockSizeDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>veltrane::BoardIdDialog</name>
    <message>
        <source>Play board id</source>
        <translation>Minenfeld-ID spielen</translation>
    </message>
    <message>
        <source>Board id:</source>
        <translation>Minenfeld-ID:</translation>
    </message>
    <message>
        <source>Type or paste a board id.</source>
        <translation>Geben Sie eine Minenfeld-ID ein oder fügen Sie sie ein.</translation>
    </message>
</context>
<context>
    <name>veltrane::CustomSizeDialog</name>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Minen:</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>Minen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>veltrane::FieldView</name>
    <message>
        <source>Mines left</source>
        <translation>Übrige Minen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>veltrane::GameHistory</name>
    <message>
        <source>SQLite gave no reason</source>
        <translation>SQLite nannte keinen Grund</translation>
    </message>
    <message>
        <source>SQLite error %1</source>
        <translation>SQLite-Fehler %1</translation>
    </message>
    <message>
        <source>the file is not a game history or is damaged: %1</source>
        <translation>die Datei ist kein Spielverlauf oder ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be created, so new games are not recorded.</source>
        <translation>Der Verlaufsordner %1 lässt sich nicht anlegen, daher werden neue Spiele nicht gespeichert.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) and cannot be moved aside, so new games are not recorded.</source>
        <translation>Die Verlaufsdatei %1 ist nicht verwendbar (%2) und lässt sich nicht beiseiteschieben, daher werden neue Spiele nicht gespeichert.</translation>
    </message>
    <message>
        <source>A fresh history file %1 cannot be started (%2), so new games are not recorded.</source>
        <translation>Eine neue Verlaufsdatei %1 lässt sich nicht anlegen (%2), daher werden neue Spiele nicht gespeichert.</translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n bytes, too few for a database</source>
        <translation>
            <numerusform>sie enthält nur %n Byte, zu wenig für eine Datenbank</numerusform>
            <numerusform>sie enthält nur %n Bytes, zu wenig für eine Datenbank</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>sie ist keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>ihr Dateikopf ist beschädigt</translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes, not a whole number of pages)</source>
        <translation>sie ist abgeschnitten (%1 Bytes, keine ganze Zahl von Seiten)</translation>
    </message>
    <message>
        <source>it holds another program&apos;s tables, not a game history</source>
        <translation>sie enthält die Tabellen eines anderen Programms, keinen Spielverlauf</translation>
    </message>
    <message>
        <source>its tables are not those of a game history: the column games.%1 is missing</source>
        <translation>ihre Tabellen sind nicht die eines Spielverlaufs: Die Spalte games.%1 fehlt</translation>
    </message>
    <message>
        <source>The history file %1 cannot be opened (%2), so new games are not recorded.</source>
        <translation>Die Verlaufsdatei %1 lässt sich nicht öffnen (%2), daher werden neue Spiele nicht gespeichert.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing</source>
        <translation>der SQLite-Treiber von Qt fehlt</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Veltrane</source>
        <translation>der Verlauf wurde von einer neueren Version von Veltrane geschrieben</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Veltrane, so new games are not recorded in it.</source>
        <translation>Die Verlaufsdatei %1 wurde von einer neueren Version von Veltrane geschrieben, daher werden neue Spiele nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>The player&apos;s name could not be written to the history file %1 (%2).</source>
        <translation>Der Name des Spielers konnte nicht in die Verlaufsdatei %1 geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The hall of fame&apos;s answer could not be written to the history file %1 (%2).</source>
        <translation>Die Antwort der Ruhmeshalle konnte nicht in die Verlaufsdatei %1 geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The history is busy; 1 game is waiting to be written.</source>
        <translation>Der Verlauf ist beschäftigt; 1 Spiel wartet darauf, geschrieben zu werden.</translation>
    </message>
    <message numerus="yes">
        <source>The history is busy; %n games are waiting to be written.</source>
        <translation>
            <numerusform>Der Verlauf ist beschäftigt; %n Spiel wartet darauf, geschrieben zu werden.</numerusform>
            <numerusform>Der Verlauf ist beschäftigt; %n Spiele warten darauf, geschrieben zu werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last game could not be written to the history file %1 (%2).</source>
        <translation>Das letzte Spiel konnte nicht in die Verlaufsdatei %1 geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the game history: %1</source>
        <translation>Der Spielverlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the game history is not open</source>
        <translation>der Spielverlauf ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>der Verlauf ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The game history is not open.</source>
        <translation>Der Spielverlauf ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameAddressDialog</name>
    <message>
        <source>Hall of fame address</source>
        <translation>Adresse der Ruhmeshalle</translation>
    </message>
    <message>
        <source>The address where you enter your score codes (http or https).
Leave it empty for the game&apos;s own:
%1</source>
        <translation>Die Adresse, unter der Sie Ihre Ergebniscodes eingeben (http oder https).
Leer lassen für die des Spiels:
%1</translation>
    </message>
    <message>
        <source>The hall of fame address must be a whole http or https address, such as http://192.168.1.20:8080/, or empty for the game&apos;s own.</source>
        <translation>Die Adresse der Ruhmeshalle muss eine vollständige http- oder https-Adresse sein, etwa http://192.168.1.20:8080/, oder leer für die des Spiels.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameClient</name>
    <message>
        <source>the answer did not come from a hall of fame</source>
        <translation>die Antwort kam nicht von einer Ruhmeshalle</translation>
    </message>
    <message>
        <source>The board of the day cannot be fetched: %1.</source>
        <translation>Das Minenfeld des Tages lässt sich nicht holen: %1.</translation>
    </message>
    <message>
        <source>it could not read the game</source>
        <translation>sie konnte das Spiel nicht lesen</translation>
    </message>
    <message>
        <source>it already has this game, or a game on its board</source>
        <translation>sie hat dieses Spiel oder ein Spiel auf seinem Minenfeld schon</translation>
    </message>
    <message>
        <source>the game is too large</source>
        <translation>das Spiel ist zu groß</translation>
    </message>
    <message>
        <source>it did not take the game&apos;s form</source>
        <translation>sie hat das Format des Spiels nicht angenommen</translation>
    </message>
    <message>
        <source>it is not a valid win</source>
        <translation>es ist kein gültiger Sieg</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>the hall of fame did not answer within 1 second</source>
        <translation>die Ruhmeshalle hat nicht innerhalb von 1 Sekunde geantwortet</translation>
    </message>
    <message numerus="yes">
        <source>the hall of fame did not answer within %n seconds</source>
        <translation>
            <numerusform>die Ruhmeshalle hat nicht innerhalb von %n Sekunde geantwortet</numerusform>
            <numerusform>die Ruhmeshalle hat nicht innerhalb von %n Sekunden geantwortet</numerusform>
        </translation>
    </message>
    <message>
        <source>the hall of fame refused the connection</source>
        <translation>die Ruhmeshalle hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the hall of fame&apos;s host was not found (is the network up?)</source>
        <translation>der Rechner der Ruhmeshalle wurde nicht gefunden (besteht eine Netzwerkverbindung?)</translation>
    </message>
    <message>
        <source>the hall of fame closed the connection without answering</source>
        <translation>die Ruhmeshalle hat die Verbindung ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>there is no network</source>
        <translation>es gibt kein Netzwerk</translation>
    </message>
    <message>
        <source>the secure connection to the hall of fame failed</source>
        <translation>die sichere Verbindung zur Ruhmeshalle ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1, at rank %2.</source>
        <translation>Die Ruhmeshalle hat dieses Spiel als Eintrag Nr. %1 auf Rang %2 angenommen.</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1.</source>
        <translation>Die Ruhmeshalle hat dieses Spiel als Eintrag Nr. %1 angenommen.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame is taking too many games; try again in a minute.</source>
        <translation>Das Spiel wurde nicht gesendet: Die Ruhmeshalle erhält gerade zu viele Spiele; versuchen Sie es in einer Minute erneut.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame had a fault (HTTP status %1).</source>
        <translation>Das Spiel wurde nicht gesendet: Die Ruhmeshalle hatte einen Fehler (HTTP-Status %1).</translation>
    </message>
    <message>
        <source>The hall of fame refused this game: %1</source>
        <translation>Die Ruhmeshalle hat dieses Spiel abgelehnt: %1</translation>
    </message>
    <message>
        <source>The game was not sent: the answer did not come from a hall of fame.</source>
        <translation>Das Spiel wurde nicht gesendet: Die Antwort kam nicht von einer Ruhmeshalle.</translation>
    </message>
    <message>
        <source>the hall of fame is busy; try again in a minute</source>
        <translation>die Ruhmeshalle ist ausgelastet; versuchen Sie es in einer Minute erneut</translation>
    </message>
    <message>
        <source>the hall of fame answered with HTTP status %1</source>
        <translation>die Ruhmeshalle antwortete mit HTTP-Status %1</translation>
    </message>
    <message>
        <source>its board does not fit the level</source>
        <translation>das gelieferte Minenfeld passt nicht zur Stufe</translation>
    </message>
    <message>
        <source>The game was not sent: %1.</source>
        <translation>Das Spiel wurde nicht gesendet: %1.</translation>
    </message>
</context>
<context>
    <name>veltrane::HelpWindow</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Veltrane-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The file is too large to be a help file.</source>
        <translation>Die Datei ist zu groß für eine Hilfedatei.</translation>
    </message>
    <message>
        <source>The help file could not be opened.

%1
%2</source>
        <extracomment>%1 the file&apos;s place, %2 the reason</extracomment>
        <translation>Die Hilfedatei konnte nicht geöffnet werden.

%1
%2</translation>
    </message>
</context>
<context>
    <name>veltrane::HighscoresDialog</name>
    <message>
        <source>No entry</source>
        <translation>Kein Eintrag</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Beginner highscores, All those of all three levels.</source>
        <translation>Sind Sie sicher? „Ja“ löscht die Bestzeiten der Stufe Anfänger, „Alle“ die aller drei Stufen.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Intermediate highscores, All those of all three levels.</source>
        <translation>Sind Sie sicher? „Ja“ löscht die Bestzeiten der Stufe Fortgeschrittene, „Alle“ die aller drei Stufen.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Expert highscores, All those of all three levels.</source>
        <translation>Sind Sie sicher? „Ja“ löscht die Bestzeiten der Stufe Profis, „Alle“ die aller drei Stufen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
</context>
<context>
    <name>veltrane::MainWindow</name>
    <message>
        <source>&amp;Accessibility</source>
        <translation>&amp;Barrierefreiheit</translation>
    </message>
    <message>
        <source>Row and column &amp;before the block</source>
        <translation>Zeile und Spalte &amp;vor dem Feld</translation>
    </message>
    <message>
        <source>Row and column &amp;after the block</source>
        <translation>Zeile und Spalte &amp;nach dem Feld</translation>
    </message>
    <message>
        <source>&amp;No row and column</source>
        <translation>&amp;Keine Zeile und Spalte</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>&amp;Kacheln</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>No number with covered blocks around</source>
        <translation>Keine Zahl mit verdeckten Feldern ringsum</translation>
    </message>
    <message>
        <source>No covered block</source>
        <translation>Kein verdecktes Feld</translation>
    </message>
    <message>
        <source>Game lost after 1 second</source>
        <translation>Spiel nach 1 Sekunde verloren</translation>
    </message>
    <message numerus="yes">
        <source>Game lost after %n seconds</source>
        <translation>
            <numerusform>Spiel nach %n Sekunde verloren</numerusform>
            <numerusform>Spiel nach %n Sekunden verloren</numerusform>
        </translation>
    </message>
    <message>
        <source>Game won in 1 second</source>
        <translation>Spiel in 1 Sekunde gewonnen</translation>
    </message>
    <message numerus="yes">
        <source>Game won in %n seconds</source>
        <translation>
            <numerusform>Spiel in %n Sekunde gewonnen</numerusform>
            <numerusform>Spiel in %n Sekunden gewonnen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mine left</source>
        <translation>1 Mine übrig</translation>
    </message>
    <message numerus="yes">
        <source>%n mines left</source>
        <translation>
            <numerusform>%n Mine übrig</numerusform>
            <numerusform>%n Minen übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>1 covered block</source>
        <translation>1 verdecktes Feld</translation>
    </message>
    <message numerus="yes">
        <source>%n covered blocks</source>
        <translation>
            <numerusform>%n verdecktes Feld</numerusform>
            <numerusform>%n verdeckte Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: %1, %2</source>
        <extracomment>%1 the mines left, %2 the covered blocks</extracomment>
        <translation>Nicht begonnen: %1, %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 the mines left, %2 the seconds played, %3 the covered blocks</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Opened 1 block</source>
        <translation>1 Feld aufgedeckt</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n blocks</source>
        <translation>
            <numerusform>%n Feld aufgedeckt</numerusform>
            <numerusform>%n Felder aufgedeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Flagge gesetzt</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Fragezeichen gesetzt</translation>
    </message>
    <message>
        <source>Flag removed</source>
        <translation>Flagge entfernt</translation>
    </message>
    <message>
        <source>Question mark removed</source>
        <translation>Fragezeichen entfernt</translation>
    </message>
    <message>
        <source>Game lost</source>
        <translation>Spiel verloren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send to the hall of &amp;fame...</source>
        <translation>An die Ruhmeshalle s&amp;enden...</translation>
    </message>
    <message>
        <source>Board of the &amp;day</source>
        <translation>Minenfeld des Ta&amp;ges</translation>
    </message>
    <message>
        <source>Send this game to the hall of fame?</source>
        <translation>Dieses Spiel an die Ruhmeshalle senden?</translation>
    </message>
    <message>
        <source>This game cannot be sent: it is not in the history yet.</source>
        <translation>Dieses Spiel lässt sich nicht senden: Es ist noch nicht im Verlauf.</translation>
    </message>
    <message>
        <source>This game is already in the hall of fame.</source>
        <translation>Dieses Spiel ist schon in der Ruhmeshalle.</translation>
    </message>
    <message>
        <source>Send to the hall of fame</source>
        <translation>An die Ruhmeshalle senden</translation>
    </message>
    <message>
        <source>Your name in the hall of fame:</source>
        <translation>Ihr Name in der Ruhmeshalle:</translation>
    </message>
    <message>
        <source>Sending the game to the hall of fame...</source>
        <translation>Das Spiel wird an die Ruhmeshalle gesendet...</translation>
    </message>
    <message>
        <source>The game stays in the history; Tools &gt; Replays... can send it again.</source>
        <translation>Das Spiel bleibt im Verlauf; mit Extras &gt; Aufzeichnungen... lässt es sich erneut senden.</translation>
    </message>
    <message>
        <source>Fetching the board of the day...</source>
        <translation>Das Minenfeld des Tages wird geholt...</translation>
    </message>
    <message>
        <source>This is the board of the day for %1. The block in column %2, row %3 (counted from the top left) holds no mine: open it first.</source>
        <extracomment>%1 the day&apos;s date (2027-01-04), %2 and %3 counted from 1</extracomment>
        <translation>Dies ist das Minenfeld des Tages vom %1. Das Feld in Spalte %2, Zeile %3 (von links oben gezählt) enthält keine Mine: Decken Sie es zuerst auf.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Pausieren, wenn das Fenster den Fokus verliert</translation>
    </message>
    <message>
        <source>No no-guess board of this size was found in time, so this game is a classic deal.</source>
        <translation>In dieser Größe fand sich nicht rechtzeitig ein Minenfeld ohne Raten, daher ist dieses Spiel klassisch verteilt.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Fortgeschrittene</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Profis</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Markierungen (?)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Highscores...</source>
        <translation>Best&amp;zeiten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Been&amp;den</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>&amp;Hall of fame address...</source>
        <translation>Adresse der &amp;Ruhmeshalle...</translation>
    </message>
    <message>
        <source>&amp;No-guess boards</source>
        <translation>Minenfelder &amp;ohne Raten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>This game: a classic deal; the next: a no-guess board</source>
        <translation>Dieses Spiel: klassisch verteilt; das nächste: ohne Raten</translation>
    </message>
    <message>
        <source>This game: a classic deal</source>
        <translation>Dieses Spiel: klassisch verteilt</translation>
    </message>
    <message>
        <source>This game: a no-guess board</source>
        <translation>Dieses Spiel: ohne Raten</translation>
    </message>
    <message>
        <source>This game: a no-guess board; the next: a classic deal</source>
        <translation>Dieses Spiel: ohne Raten; das nächste: klassisch verteilt</translation>
    </message>
    <message>
        <source>This game: a board played again (no ten-best entry)</source>
        <translation>Dieses Spiel: ein nachgespieltes Minenfeld (kein Bestzeiten-Eintrag)</translation>
    </message>
    <message>
        <source>This game: the board of the day (no ten-best entry)</source>
        <translation>Dieses Spiel: das Minenfeld des Tages (kein Bestzeiten-Eintrag)</translation>
    </message>
    <message>
        <source>This game: assisted by the solver (no ten-best entry)</source>
        <translation>Dieses Spiel: vom Löser unterstützt (kein Bestzeiten-Eintrag)</translation>
    </message>
    <message>
        <source>New game
%1</source>
        <extracomment>The face button&apos;s tool tip; %1 how the game in play was dealt</extracomment>
        <translation>Neues Spiel
%1</translation>
    </message>
    <message>
        <source>Veltrane
A mine-clearing puzzle game

Version %1
Released %2</source>
        <extracomment>%1 the version number, %2 the release date (2026-12-14)</extracomment>
        <translation>Veltrane
Ein Minenräum-Denkspiel

Version %1
Veröffentlicht: %2</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>&amp;Aufzeichnungen...</translation>
    </message>
    <message>
        <source>Play &amp;board id...</source>
        <translation>Minenfeld-&amp;ID spielen...</translation>
    </message>
    <message>
        <source>This board id cannot be played: %1.</source>
        <extracomment>%1 why, a clause such as &quot;its layout is damaged&quot;</extracomment>
        <translation>Diese Minenfeld-ID lässt sich nicht spielen: %1.</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show &amp;chances</source>
        <translation>&amp;Wahrscheinlichkeiten zeigen</translation>
    </message>
</context>
<context>
    <name>veltrane::NameDialog</name>
    <message>
        <source>Highscore</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Congratulations, you got a highscore!</source>
        <translation>Glückwunsch, Sie haben eine Bestzeit erzielt!</translation>
    </message>
    <message>
        <source>Seconds per Bomb:</source>
        <translation>Sekunden pro Mine:</translation>
    </message>
    <message>
        <source>Average number of seconds spent on every bomb</source>
        <translation>Durchschnittliche Sekunden für jede Mine</translation>
    </message>
    <message>
        <source>Squares per Second:</source>
        <translation>Felder pro Sekunde:</translation>
    </message>
    <message>
        <source>Average number of cleared squares per second</source>
        <translation>Durchschnittlich aufgedeckte Felder pro Sekunde</translation>
    </message>
    <message>
        <source>Your score code is:</source>
        <translation>Ihr Ergebniscode lautet:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>You made it in %n seconds!</source>
        <translation>
            <numerusform>Sie haben es in %n Sekunde geschafft!</numerusform>
            <numerusform>Sie haben es in %n Sekunden geschafft!</numerusform>
        </translation>
    </message>
    <message>
        <source>The score code you got will let you participate
in the Veltrane Hall of Fame on the Internet.

Remember your score code and go to this URL and
enter it together with your name: </source>
        <translation>Mit Ihrem Ergebniscode können Sie an der
Veltrane-Ruhmeshalle im Internet teilnehmen.

Merken Sie sich Ihren Ergebniscode, rufen Sie diese
Adresse auf und geben Sie ihn mit Ihrem Namen ein: </translation>
    </message>
    <message>
        <source>The code is also copied to the clipboard, you
may paste it in another application (CTRL-V).</source>
        <translation>Der Code liegt auch in der Zwischenablage; Sie
können ihn in ein anderes Programm einfügen (CTRL-V).</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayList</name>
    <message>
        <source>no-guess</source>
        <translation>ohne Raten</translation>
    </message>
    <message>
        <source>replayed</source>
        <translation>nachgespielt</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>Minenfeld des Tages</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>unterstützt</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klassisch</translation>
    </message>
    <message>
        <source>the game is no longer in the history</source>
        <translation>das Spiel ist nicht mehr im Verlauf</translation>
    </message>
    <message>
        <source>Accepted #%1</source>
        <translation>Angenommen (Nr. %1)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Stufen</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Alle Ergebnisse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Play this board again</source>
        <translation>Dieses Minenfeld erneut &amp;spielen</translation>
    </message>
    <message>
        <source>Copy board &amp;id</source>
        <translation>Minenfeld-&amp;ID kopieren</translation>
    </message>
    <message>
        <source>&amp;Send...</source>
        <translation>Sen&amp;den...</translation>
    </message>
    <message>
        <source>Sends the game to the hall of fame: a classic win at a fixed level, or a board of the day, not yet accepted there</source>
        <translation>Sendet das Spiel an die Ruhmeshalle: einen klassischen Sieg in einer festen Stufe oder ein Minenfeld des Tages, das dort noch nicht angenommen wurde</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its board cannot be read</source>
        <translation>sein Minenfeld lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>This game cannot be watched: %1.</source>
        <translation>Dieses Spiel lässt sich nicht ansehen: %1.</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>Aufzeichnung: %1, %2</translation>
    </message>
    <message>
        <source>Export replay</source>
        <translation>Aufzeichnung exportieren</translation>
    </message>
    <message>
        <source>RAW video files (*.rawvf);;All files (*)</source>
        <translation>RAW-Videodateien (*.rawvf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The replay was not exported: %1.</source>
        <translation>Die Aufzeichnung wurde nicht exportiert: %1.</translation>
    </message>
    <message>
        <source>The board of this game cannot be read.</source>
        <translation>Das Minenfeld dieses Spiels lässt sich nicht lesen.</translation>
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
        <translation>Ein Zug zurück (Pfeil links)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Space)</translation>
    </message>
    <message>
        <source>One move forward (Right)</source>
        <translation>Ein Zug vor (Pfeil rechts)</translation>
    </message>
    <message>
        <source>%1x</source>
        <comment>a replay&apos;s speed</comment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <translation>Zeit %1 s</translation>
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
        <translation>Vor dem ersten Zug.</translation>
    </message>
    <message>
        <source>Move %1 of %2: the first opening, safe by the rules.</source>
        <translation>Zug %1 von %2: das erste Aufdecken, nach den Regeln sicher.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: a proven mine flagged.</source>
        <translation>Zug %1 von %2: sicher: eine bewiesene Mine mit Flagge markiert.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: proven safe.</source>
        <translation>Zug %1 von %2: sicher: als sicher bewiesen.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.</source>
        <translation>Zug %1 von %2: geraten, %3 Minenwahrscheinlichkeit, die niedrigste auf dem Spielfeld.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, not the lowest on the field.</source>
        <translation>Zug %1 von %2: geraten, %3 Minenwahrscheinlichkeit, nicht die niedrigste auf dem Spielfeld.</translation>
    </message>
    <message>
        <source>Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was proven.</source>
        <translation>Zug %1 von %2: vermeidbar geraten, %3 Minenwahrscheinlichkeit, obwohl ein sicheres Feld bewiesen war.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven safe block flagged.</source>
        <translation>Zug %1 von %2: Fehler: ein als sicher bewiesenes Feld mit Flagge markiert.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven mine opened.</source>
        <translation>Zug %1 von %2: Fehler: eine bewiesene Mine aufgedeckt.</translation>
    </message>
    <message>
        <source>Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).</source>
        <translation>Zug %1 von %2: eine Flagge, die die Zahlen nicht bewiesen (%3 Minenwahrscheinlichkeit).</translation>
    </message>
    <message>
        <source>Move %1 of %2: nothing opened or flagged.</source>
        <translation>Zug %1 von %2: nichts aufgedeckt oder markiert.</translation>
    </message>
    <message>
        <source>Guesses: %1</source>
        <translation>Rateversuche: %1</translation>
    </message>
    <message>
        <source>Avoidable guesses: %1</source>
        <translation>Vermeidbare Rateversuche: %1</translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Effective clicks: %1 of %2</source>
        <translation>Wirksame Klicks: %1 von %2</translation>
    </message>
    <message>
        <source>Correctness: %1</source>
        <translation>Korrektheit: %1</translation>
    </message>
    <message>
        <source>Throughput: %1</source>
        <translation>Durchsatz: %1</translation>
    </message>
    <message>
        <source>RQP: %1</source>
        <translation>RQP: %1</translation>
    </message>
    <message>
        <source>NF: yes</source>
        <translation>NF: ja</translation>
    </message>
    <message>
        <source>NF: no</source>
        <translation>NF: nein</translation>
    </message>
</context>
<context>
    <name>veltrane::StatisticsWindow</name>
    <message>
        <source>No-guess</source>
        <translation>Ohne Raten</translation>
    </message>
    <message>
        <source>Replayed</source>
        <translation>Nachgespielt</translation>
    </message>
    <message>
        <source>Board of the day</source>
        <translation>Minenfeld des Tages</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Gewonnene Spiele:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Siegquote:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Aktuelle Siegesserie:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Beste Siegesserie:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Beste Zeit:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Durchschnittliche Zeit:</translation>
    </message>
    <message>
        <source>Best 3BV/s:</source>
        <translation>Beste 3BV/s:</translation>
    </message>
    <message>
        <source>Average 3BV/s:</source>
        <translation>Durchschnittliche 3BV/s:</translation>
    </message>
    <message>
        <source>Average IOE:</source>
        <translation>Durchschnittliche IOE:</translation>
    </message>
    <message>
        <source>No-flag wins:</source>
        <translation>Siege ohne Flaggen:</translation>
    </message>
    <message>
        <source>Wins needing no guess:</source>
        <translation>Siege ohne Raten:</translation>
    </message>
    <message>
        <source>Average Correctness:</source>
        <translation>Durchschnittliche Korrektheit:</translation>
    </message>
    <message>
        <source>Average Throughput:</source>
        <translation>Durchschnittlicher Durchsatz:</translation>
    </message>
    <message>
        <source>Best RQP:</source>
        <translation>Bester RQP:</translation>
    </message>
    <message>
        <source>Average RQP:</source>
        <translation>Durchschnittlicher RQP:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>3BV done:</source>
        <translation>3BV erledigt:</translation>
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
        <translation>Klicks:</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <source>No-&amp;flag games only</source>
        <translation>Nur Spiele ohne &amp;Flaggen</translation>
    </message>
    <message>
        <source>Count only the games in which you placed no flag (their wins are NF)</source>
        <translation>Nur die Spiele zählen, in denen Sie keine Flagge gesetzt haben (ihre Siege sind NF)</translation>
    </message>
    <message>
        <source>Width x height / mines, the most played first</source>
        <translation>Breite × Höhe / Minen, die meistgespielte zuerst</translation>
    </message>
    <message>
        <source>Time per win</source>
        <translation>Zeit je Sieg</translation>
    </message>
    <message>
        <source>3BV/s per win</source>
        <translation>3BV/s je Sieg</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Diagramm:</translation>
    </message>
    <message>
        <source>&amp;Export History as CSV...</source>
        <translation>Verlauf als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;Reset Level...</source>
        <translation>Stufe &amp;zurücksetzen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Wins analysed</source>
        <translation>Analysierte Siege</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a statistics page: its mode, level and custom size</comment>
        <translation>%1 – %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a statistics page: its mode and level</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The game history cannot be read (%1).</source>
        <translation>Der Spielverlauf kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>No games at this level yet. Each game you finish or leave here will be counted.</source>
        <translation>Noch keine Spiele in dieser Stufe. Jedes Spiel, das Sie beenden oder abbrechen, wird hier gezählt.</translation>
    </message>
    <message>
        <source>No wins at this level yet. Each win will be drawn here.</source>
        <translation>Noch keine Siege in dieser Stufe. Jeder Sieg wird hier eingezeichnet.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>3BV done of the board&apos;s 3BV</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The history was not exported.

%1</source>
        <translation>Der Verlauf wurde nicht exportiert.

%1</translation>
    </message>
    <message>
        <source>Reset the statistics of %1?

Its one game leaves the statistics but stays in the history for replays. The ten best times are kept.</source>
        <translation>Statistik für „%1“ zurücksetzen?

Das eine Spiel darin wird aus der Statistik genommen, bleibt aber für Aufzeichnungen im Verlauf. Die zehn besten Zeiten bleiben erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>Reset the statistics of %1?

Its %n games leave the statistics but stay in the history for replays. The ten best times are kept.</source>
        <translation>
            <numerusform>Statistik für „%1“ zurücksetzen?

Das %n Spiel darin wird aus der Statistik genommen, bleibt aber für Aufzeichnungen im Verlauf. Die zehn besten Zeiten bleiben erhalten.</numerusform>
            <numerusform>Statistik für „%1“ zurücksetzen?

Die %n Spiele darin werden aus der Statistik genommen, bleiben aber für Aufzeichnungen im Verlauf. Die zehn besten Zeiten bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The statistics were not reset.

%1</source>
        <translation>Die Statistik wurde nicht zurückgesetzt.

%1</translation>
    </message>
</context>
<context>
    <name>veltrane::WinsChart</name>
    <message>
        <source>Win</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n wins</source>
        <translation>
            <numerusform>Durchschnitt aus %n Sieg</numerusform>
            <numerusform>Durchschnitt aus %n Siegen</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
</TS>
