<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>every row of the position must hold the same number of blocks, at least one</source>
        <translation>każdy wiersz pozycji musi mieć tyle samo pól, co najmniej jedno</translation>
    </message>
    <message>
        <source>unknown block &apos;%1&apos; in the position: # covered, F flagged, 0-8 a number</source>
        <extracomment>#, F and 0-8 are typed as they are.</extracomment>
        <translation>nieznane pole &apos;%1&apos; w pozycji: # zakryte, F z flagą, 0-8 liczba</translation>
    </message>
    <message>
        <source>the position is 1 to %1 blocks each way</source>
        <translation>pozycja ma od 1 do %1 pól w każdym kierunku</translation>
    </message>
    <message>
        <source>--analyse, --mines and the position are all needed</source>
        <translation>potrzebne są wszystkie: --analyse, --mines i pozycja</translation>
    </message>
    <message>
        <source>POSITION: rows joined by /, # covered, F flagged, 0-8 a number</source>
        <extracomment>POSITION is the synopsis&apos; word; #, F and 0-8 are typed as they are.</extracomment>
        <translation>POSITION: wiersze połączone znakiem /, # zakryte, F z flagą, 0-8 liczba</translation>
    </message>
    <message>
        <source>part of the field was too large to search in full: some blocks may be certain without being called so, and their chances are estimates</source>
        <translation>część planszy była za duża, by przeszukać ją w całości: niektóre pola mogą być pewne, choć nie zostały tak wskazane, a ich szanse są szacunkowe</translation>
    </message>
</context>
<context>
    <name>BoardId</name>
    <message>
        <source>its layout is damaged</source>
        <translation>układ min jest uszkodzony</translation>
    </message>
    <message>
        <source>it has too many parts</source>
        <translation>identyfikator ma za dużo części</translation>
    </message>
    <message>
        <source>it is not a board id of this game</source>
        <translation>to nie jest identyfikator planszy tej gry</translation>
    </message>
    <message>
        <source>its size is not a width and a height of %1 to %2</source>
        <translation>szerokość lub wysokość nie mieści się w zakresie od %1 do %2</translation>
    </message>
    <message>
        <source>its mine count is not one the game deals at this size (%1 to %2)</source>
        <translation>gra nie rozkłada takiej liczby min przy tym rozmiarze (od %1 do %2)</translation>
    </message>
    <message>
        <source>its check does not match: a character is wrong or missing</source>
        <translation>suma kontrolna się nie zgadza: któryś znak jest błędny lub go brakuje</translation>
    </message>
    <message>
        <source>its layout does not hold its mine count</source>
        <translation>układ nie zawiera podanej liczby min</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>nieznany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --mines, typed as it is.</extracomment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>--mines takes a whole number of mines</source>
        <translation>--mines przyjmuje całkowitą liczbę min</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is the command&apos;s synopsis, its options as they must be typed.</extracomment>
        <translation>użycie: %1</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
</context>
<context>
    <name>ExportReplay</name>
    <message>
        <source>game %1 has a duration of %2 ms, which this program never writes</source>
        <translation>gra %1 trwa %2 ms, czego ten program nigdy nie zapisuje</translation>
    </message>
    <message>
        <source>game %1 has a 3BV of %2 of %3, which this program never writes</source>
        <translation>gra %1 ma 3BV %2 z %3, czego ten program nigdy nie zapisuje</translation>
    </message>
    <message>
        <source>game %1 has no readable board</source>
        <translation>gra %1 nie ma czytelnej planszy</translation>
    </message>
    <message>
        <source>game %1 has no readable moves (%2)</source>
        <translation>gra %1 nie ma czytelnych ruchów (%2)</translation>
    </message>
    <message>
        <source>game %1 has no readable recording of its gestures (%2)</source>
        <translation>gra %1 nie ma czytelnego zapisu gestów (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <translation>nie można odczytać historii: %1</translation>
    </message>
    <message>
        <source>the history holds no game</source>
        <translation>historia nie zawiera żadnej gry</translation>
    </message>
    <message>
        <source>no game with the id %1 in the history</source>
        <translation>w historii nie ma gry o identyfikatorze %1</translation>
    </message>
    <message>
        <source>usage: veltrane --export-replay ID|last FILE</source>
        <translation>użycie: veltrane --export-replay ID|last PLIK</translation>
    </message>
</context>
<context>
    <name>FieldAccess</name>
    <message>
        <source>%3, row %1, column %2</source>
        <translation>%3, wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>wiersz %1, kolumna %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n flagged</source>
        <translation>
            <numerusform>%n z flagą</numerusform>
            <numerusform>%n z flagą</numerusform>
            <numerusform>%n z flagą</numerusform>
        </translation>
    </message>
    <message>
        <source>1 question mark</source>
        <translation>1 znak zapytania</translation>
    </message>
    <message numerus="yes">
        <source>%n question marks</source>
        <translation>
            <numerusform>%n znak zapytania</numerusform>
            <numerusform>%n znaki zapytania</numerusform>
            <numerusform>%n znaków zapytania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n covered</source>
        <translation>
            <numerusform>%n zakryte</numerusform>
            <numerusform>%n zakryte</numerusform>
            <numerusform>%n zakrytych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n odkryte</numerusform>
            <numerusform>%n odkryte</numerusform>
            <numerusform>%n odkrytych</numerusform>
        </translation>
    </message>
    <message>
        <source>no covered blocks around</source>
        <translation>wokół brak zakrytych pól</translation>
    </message>
    <message>
        <source>%1 around</source>
        <translation>wokół %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>oznaczone flagą</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>znak zapytania</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>błędna flaga</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryte</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>wybuchła mina</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>--generate takes a count from 1 to %1</source>
        <translation>--generate przyjmuje liczbę od 1 do %1</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, e.g. 30x16</source>
        <translation>--size przyjmuje SZEROKOŚĆxWYSOKOŚĆ, np. 30x16</translation>
    </message>
    <message>
        <source>--first takes COLUMN,ROW, e.g. 4,7</source>
        <translation>--first przyjmuje KOLUMNA,WIERSZ, np. 4,7</translation>
    </message>
    <message>
        <source>--time-limit takes seconds per board, more than 0 and at most 86400</source>
        <translation>--time-limit przyjmuje liczbę sekund na planszę, większą od 0 i najwyżej 86400</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed przyjmuje liczbę całkowitą od 0 do 18446744073709551615</translation>
    </message>
    <message>
        <source>--generate, --size and --mines are all needed</source>
        <translation>potrzebne są wszystkie: --generate, --size i --mines</translation>
    </message>
    <message>
        <source>the field is %1 to %2 blocks each way</source>
        <translation>plansza ma od %1 do %2 pól w każdym kierunku</translation>
    </message>
    <message>
        <source>the first click lies off the field</source>
        <translation>pierwsze kliknięcie leży poza planszą</translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit outside the first click&apos;s 3 x 3 square</source>
        <translation>
            <numerusform>za dużo min: poza kwadratem 3 x 3 wokół pierwszego kliknięcia mieści się najwyżej %n mina</numerusform>
            <numerusform>za dużo min: poza kwadratem 3 x 3 wokół pierwszego kliknięcia mieszczą się najwyżej %n miny</numerusform>
            <numerusform>za dużo min: poza kwadratem 3 x 3 wokół pierwszego kliknięcia mieści się najwyżej %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit</source>
        <translation>
            <numerusform>za dużo min: mieści się najwyżej %n mina</numerusform>
            <numerusform>za dużo min: mieszczą się najwyżej %n miny</numerusform>
            <numerusform>za dużo min: mieści się najwyżej %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>ziarno %1</translation>
    </message>
    <message>
        <source>board %1 of %2 (first click %3,%4) not made: no no-guess board found within %5 seconds</source>
        <extracomment>%5 is the time limit in seconds as it was given, perhaps a fraction (0.5).</extracomment>
        <translation>plansza %1 z %2 (pierwsze kliknięcie %3,%4) nie powstała: w ciągu %5 s nie znaleziono planszy bez zgadywania</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards not made</source>
        <extracomment>%1 of the %n boards asked for could not be made.</extracomment>
        <translation>
            <numerusform>nie utworzono %1 z %n planszy</numerusform>
            <numerusform>nie utworzono %1 z %n plansz</numerusform>
            <numerusform>nie utworzono %1 z %n plansz</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>unknown event &apos;%1&apos;</source>
        <translation>nieznane zdarzenie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is not &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</source>
        <translation>zdarzenie &apos;%1&apos; nie ma postaci &lt;litera&gt;&lt;kolumna&gt;,&lt;wiersz&gt;@&lt;ms&gt;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid block</source>
        <translation>zdarzenie &apos;%1&apos; nie ma prawidłowego pola</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid time</source>
        <translation>zdarzenie &apos;%1&apos; nie ma prawidłowego czasu</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is earlier than the one before it</source>
        <translation>zdarzenie &apos;%1&apos; jest wcześniejsze niż poprzednie</translation>
    </message>
    <message>
        <source>not a gesture recording of version 1</source>
        <translation>to nie jest zapis gestów w wersji 1</translation>
    </message>
    <message>
        <source>no valid block size</source>
        <translation>brak prawidłowego rozmiaru pola</translation>
    </message>
</context>
<context>
    <name>HighscoresDialog</name>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>The %1 at column %2, row %3 has no mine around it, so column %4, row %5 is safe.</source>
        <translation>Liczba %1 w kolumnie %2, wierszu %3 nie ma wokół siebie min, więc pole w kolumnie %4, wierszu %5 jest bezpieczne.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 touches only one covered block, so column %4, row %5 is a mine.</source>
        <translation>Liczba %1 w kolumnie %2, wierszu %3 styka się tylko z jednym zakrytym polem, więc w kolumnie %4, wierszu %5 jest mina.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 at column %2, row %3 touches only %n covered blocks, all of them mines, so column %4, row %5 is a mine.</source>
        <translation>
            <numerusform>Liczba %1 w kolumnie %2, wierszu %3 styka się tylko z %n zakrytym polem, które kryje minę, więc w kolumnie %4, wierszu %5 jest mina.</numerusform>
            <numerusform>Liczba %1 w kolumnie %2, wierszu %3 styka się tylko z %n zakrytymi polami, a wszystkie kryją miny, więc w kolumnie %4, wierszu %5 jest mina.</numerusform>
            <numerusform>Liczba %1 w kolumnie %2, wierszu %3 styka się tylko z %n zakrytymi polami, a wszystkie kryją miny, więc w kolumnie %4, wierszu %5 jest mina.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is a mine.</source>
        <translation>Liczba %1 w kolumnie %2, wierszu %3 i liczba %4 w kolumnie %5, wierszu %6 razem dowodzą, że w kolumnie %7, wierszu %8 jest mina.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is safe.</source>
        <translation>Liczba %1 w kolumnie %2, wierszu %3 i liczba %4 w kolumnie %5, wierszu %6 razem dowodzą, że pole w kolumnie %7, wierszu %8 jest bezpieczne.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is a mine.</source>
        <translation>Liczby wokół tej części planszy razem dowodzą, że w kolumnie %1, wierszu %2 jest mina.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is safe.</source>
        <translation>Liczby wokół tej części planszy razem dowodzą, że pole w kolumnie %1, wierszu %2 jest bezpieczne.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is a mine.</source>
        <translation>Rozstrzyga tylko liczba pozostałych min: przy 1 minie na planszy w kolumnie %1, wierszu %2 jest mina.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is safe.</source>
        <translation>Rozstrzyga tylko liczba pozostałych min: przy 1 minie na planszy pole w kolumnie %1, wierszu %2 jest bezpieczne.</translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is a mine.</source>
        <translation>
            <numerusform>Rozstrzyga tylko liczba pozostałych min: przy %n minie na planszy w kolumnie %1, wierszu %2 jest mina.</numerusform>
            <numerusform>Rozstrzyga tylko liczba pozostałych min: przy %n minach na planszy w kolumnie %1, wierszu %2 jest mina.</numerusform>
            <numerusform>Rozstrzyga tylko liczba pozostałych min: przy %n minach na planszy w kolumnie %1, wierszu %2 jest mina.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is safe.</source>
        <translation>
            <numerusform>Rozstrzyga tylko liczba pozostałych min: przy %n minie na planszy pole w kolumnie %1, wierszu %2 jest bezpieczne.</numerusform>
            <numerusform>Rozstrzyga tylko liczba pozostałych min: przy %n minach na planszy pole w kolumnie %1, wierszu %2 jest bezpieczne.</numerusform>
            <numerusform>Rozstrzyga tylko liczba pozostałych min: przy %n minach na planszy pole w kolumnie %1, wierszu %2 jest bezpieczne.</numerusform>
        </translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 has no mine around it, so it is safe.</source>
        <translation>Flaga w kolumnie %1, wierszu %2 jest błędna: liczba %3 w kolumnie %4, wierszu %5 nie ma wokół siebie min, więc to pole jest bezpieczne.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 and the %6 at column %7, row %8 together prove that it is safe.</source>
        <translation>Flaga w kolumnie %1, wierszu %2 jest błędna: liczba %3 w kolumnie %4, wierszu %5 i liczba %6 w kolumnie %7, wierszu %8 razem dowodzą, że to pole jest bezpieczne.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the numbers around this part of the field together prove that it is safe.</source>
        <translation>Flaga w kolumnie %1, wierszu %2 jest błędna: liczby wokół tej części planszy razem dowodzą, że to pole jest bezpieczne.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with 1 mine on the field it is safe.</source>
        <translation>Flaga w kolumnie %1, wierszu %2 jest błędna: rozstrzyga tylko liczba pozostałych min, a przy 1 minie na planszy to pole jest bezpieczne.</translation>
    </message>
    <message numerus="yes">
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with %n mines on the field it is safe.</source>
        <translation>
            <numerusform>Flaga w kolumnie %1, wierszu %2 jest błędna: rozstrzyga tylko liczba pozostałych min, a przy %n minie na planszy to pole jest bezpieczne.</numerusform>
            <numerusform>Flaga w kolumnie %1, wierszu %2 jest błędna: rozstrzyga tylko liczba pozostałych min, a przy %n minach na planszy to pole jest bezpieczne.</numerusform>
            <numerusform>Flaga w kolumnie %1, wierszu %2 jest błędna: rozstrzyga tylko liczba pozostałych min, a przy %n minach na planszy to pole jest bezpieczne.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a less than 1 % chance of a mine.</source>
        <translation>Niczego nie da się dowieść: najlepiej zgadywać pole w kolumnie %1, wierszu %2, z szansą miny poniżej 1%.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a more than 99 % chance of a mine.</source>
        <translation>Niczego nie da się dowieść: najlepiej zgadywać pole w kolumnie %1, wierszu %2, z szansą miny powyżej 99%.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with an %3 % chance of a mine.</source>
        <extracomment>The same sentence as the one with &quot;a %3 %&quot;; English says &quot;an&quot; before 8, 11, 18, 80..89.</extracomment>
        <translation>Niczego nie da się dowieść: najlepiej zgadywać pole w kolumnie %1, wierszu %2, z szansą miny %3%.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a %3 % chance of a mine.</source>
        <translation>Niczego nie da się dowieść: najlepiej zgadywać pole w kolumnie %1, wierszu %2, z szansą miny %3%.</translation>
    </message>
    <message>
        <source>Nothing is left to open or flag.</source>
        <translation>Nie zostało nic do odkrycia ani do oznaczenia flagą.</translation>
    </message>
    <message>
        <source>No layout of mines fits these numbers, so nothing can be proven.</source>
        <translation>Żaden układ min nie pasuje do tych liczb, więc niczego nie da się dowieść.</translation>
    </message>
    <message>
        <source>Open a block first.</source>
        <translation>Najpierw odkryj jakieś pole.</translation>
    </message>
    <message>
        <source>This game is over: there is nothing to hint.</source>
        <translation>Ta gra jest skończona: nie ma czego podpowiadać.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A block&apos;s chance of a mine over the field: %1 is 0 to 100, &quot;&lt;1&quot; or &quot;&gt;99&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>HistoryCaptions</name>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Przegrana</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Porzucona</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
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
        <translation>uruchom grę albo przywołaj na wierzch działającą kopię</translation>
    </message>
    <message>
        <source>print N boards, one a line: WxH:X,Y:BOARD</source>
        <translation>wypisz N plansz, po jednej w wierszu: WxH:X,Y:BOARD</translation>
    </message>
    <message>
        <source>print the hint and every block&apos;s chance of a mine;
POSITION: rows joined by /, # covered, F flagged, 0-8</source>
        <translation>wypisz podpowiedź i szansę miny na każdym polu;
POSITION: wiersze połączone znakiem /, # zakryte, F z flagą, 0-8</translation>
    </message>
    <message>
        <source>write a game of the history as a RAW video file</source>
        <translation>zapisz grę z historii jako plik wideo RAW</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ten tekst</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Starts the first line of --help; the lines below are indented as far as it is long</extracomment>
        <translation>użycie:</translation>
    </message>
</context>
<context>
    <name>MovesText</name>
    <message>
        <source>a space between moves expected at character %1</source>
        <translation>oczekiwano spacji między ruchami na pozycji %1</translation>
    </message>
    <message>
        <source>a time earlier than the move before at character %1</source>
        <translation>czas wcześniejszy niż w poprzednim ruchu na pozycji %1</translation>
    </message>
    <message>
        <source>a leading zero at character %1</source>
        <translation>zero na początku liczby na pozycji %1</translation>
    </message>
    <message>
        <source>a number too large at character %1</source>
        <translation>za duża liczba na pozycji %1</translation>
    </message>
    <message>
        <source>a number expected at character %1</source>
        <translation>oczekiwano liczby na pozycji %1</translation>
    </message>
    <message>
        <source>a number out of range at character %1</source>
        <translation>liczba spoza zakresu na pozycji %1</translation>
    </message>
    <message>
        <source>a comma expected at character %1</source>
        <translation>oczekiwano przecinka na pozycji %1</translation>
    </message>
    <message>
        <source>a move expected at character %1</source>
        <translation>oczekiwano ruchu na pozycji %1</translation>
    </message>
    <message>
        <source>an unknown kind of move at character %1</source>
        <translation>nieznany rodzaj ruchu na pozycji %1</translation>
    </message>
    <message>
        <source>&apos;@&apos; and the time expected at character %1</source>
        <translation>oczekiwano &apos;@&apos; i czasu na pozycji %1</translation>
    </message>
</context>
<context>
    <name>veltrane::BlockSizeDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>veltrane::BoardIdDialog</name>
    <message>
        <source>Play board id</source>
        <translation>Zagraj planszę o identyfikatorze</translation>
    </message>
    <message>
        <source>Board id:</source>
        <translation>Identyfikator planszy:</translation>
    </message>
    <message>
        <source>Type or paste a board id.</source>
        <translation>Wpisz lub wklej identyfikator planszy.</translation>
    </message>
</context>
<context>
    <name>veltrane::CustomSizeDialog</name>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Miny:</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>Miny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Pozostałe miny</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>veltrane::GameHistory</name>
    <message>
        <source>SQLite gave no reason</source>
        <translation>SQLite nie podał przyczyny</translation>
    </message>
    <message>
        <source>SQLite error %1</source>
        <translation>błąd SQLite %1</translation>
    </message>
    <message>
        <source>the file is not a game history or is damaged: %1</source>
        <translation>plik nie jest historią gier albo jest uszkodzony: %1</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be created, so new games are not recorded.</source>
        <translation>Nie można utworzyć folderu historii %1, więc nowe gry nie są zapisywane.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) and cannot be moved aside, so new games are not recorded.</source>
        <translation>Nie można użyć pliku historii %1 (%2) ani przenieść go w inne miejsce, więc nowe gry nie są zapisywane.</translation>
    </message>
    <message>
        <source>A fresh history file %1 cannot be started (%2), so new games are not recorded.</source>
        <translation>Nie można założyć nowego pliku historii %1 (%2), więc nowe gry nie są zapisywane.</translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation>w jego miejscu jest folder</translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n bytes, too few for a database</source>
        <translation>
            <numerusform>ma tylko %n bajt, za mało na bazę danych</numerusform>
            <numerusform>ma tylko %n bajty, za mało na bazę danych</numerusform>
            <numerusform>ma tylko %n bajtów, za mało na bazę danych</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>nie jest bazą danych SQLite</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>jego nagłówek jest uszkodzony</translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes, not a whole number of pages)</source>
        <translation>jest ucięty (%1 B, a nie całkowita liczba stron)</translation>
    </message>
    <message>
        <source>it holds another program&apos;s tables, not a game history</source>
        <translation>zawiera tabele innego programu, a nie historię gier</translation>
    </message>
    <message>
        <source>its tables are not those of a game history: the column games.%1 is missing</source>
        <translation>jego tabele nie są tabelami historii gier: brakuje kolumny games.%1</translation>
    </message>
    <message>
        <source>The history file %1 cannot be opened (%2), so new games are not recorded.</source>
        <translation>Nie można otworzyć pliku historii %1 (%2), więc nowe gry nie są zapisywane.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing</source>
        <translation>brakuje sterownika SQLite dla Qt</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Veltrane</source>
        <translation>historię zapisała nowsza wersja Veltrane</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Veltrane, so new games are not recorded in it.</source>
        <translation>Plik historii %1 został zapisany przez nowszą wersję Veltrane, więc nowe gry nie są w nim zapisywane.</translation>
    </message>
    <message>
        <source>The player&apos;s name could not be written to the history file %1 (%2).</source>
        <translation>Nie udało się zapisać imienia gracza w pliku historii %1 (%2).</translation>
    </message>
    <message>
        <source>The hall of fame&apos;s answer could not be written to the history file %1 (%2).</source>
        <translation>Nie udało się zapisać odpowiedzi galerii sław w pliku historii %1 (%2).</translation>
    </message>
    <message>
        <source>The history is busy; 1 game is waiting to be written.</source>
        <translation>Historia jest zajęta; 1 gra czeka na zapisanie.</translation>
    </message>
    <message numerus="yes">
        <source>The history is busy; %n games are waiting to be written.</source>
        <translation>
            <numerusform>Historia jest zajęta; %n gra czeka na zapisanie.</numerusform>
            <numerusform>Historia jest zajęta; %n gry czekają na zapisanie.</numerusform>
            <numerusform>Historia jest zajęta; %n gier czeka na zapisanie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last game could not be written to the history file %1 (%2).</source>
        <translation>Nie udało się zapisać ostatniej gry w pliku historii %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the game history: %1</source>
        <translation>Nie można odczytać historii gier: %1</translation>
    </message>
    <message>
        <source>the game history is not open</source>
        <translation>historia gier nie jest otwarta</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>historia nie jest otwarta</translation>
    </message>
    <message>
        <source>The game history is not open.</source>
        <translation>Historia gier nie jest otwarta.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameAddressDialog</name>
    <message>
        <source>Hall of fame address</source>
        <translation>Adres galerii sław</translation>
    </message>
    <message>
        <source>The address where you enter your score codes (http or https).
Leave it empty for the game&apos;s own:
%1</source>
        <translation>Adres, pod którym wpisujesz kody wyników (http lub https).
Zostaw puste, aby używać galerii sław gry:
%1</translation>
    </message>
    <message>
        <source>The hall of fame address must be a whole http or https address, such as http://192.168.1.20:8080/, or empty for the game&apos;s own.</source>
        <translation>Adres galerii sław musi być pełnym adresem http lub https, np. http://192.168.1.20:8080/, albo pusty dla galerii sław gry.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameClient</name>
    <message>
        <source>the answer did not come from a hall of fame</source>
        <translation>odpowiedź nie pochodziła z galerii sław</translation>
    </message>
    <message>
        <source>The board of the day cannot be fetched: %1.</source>
        <translation>Nie można pobrać planszy dnia: %1.</translation>
    </message>
    <message>
        <source>it could not read the game</source>
        <translation>nie mogła odczytać gry</translation>
    </message>
    <message>
        <source>it already has this game, or a game on its board</source>
        <translation>ma już tę grę albo grę na tej samej planszy</translation>
    </message>
    <message>
        <source>the game is too large</source>
        <translation>gra jest za duża</translation>
    </message>
    <message>
        <source>it did not take the game&apos;s form</source>
        <translation>nie przyjęła formularza z grą</translation>
    </message>
    <message>
        <source>it is not a valid win</source>
        <translation>to nie jest prawidłowa wygrana</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>status HTTP %1</translation>
    </message>
    <message>
        <source>the hall of fame did not answer within 1 second</source>
        <translation>galeria sław nie odpowiedziała w ciągu 1 sekundy</translation>
    </message>
    <message numerus="yes">
        <source>the hall of fame did not answer within %n seconds</source>
        <translation>
            <numerusform>galeria sław nie odpowiedziała w ciągu %n sekundy</numerusform>
            <numerusform>galeria sław nie odpowiedziała w ciągu %n sekund</numerusform>
            <numerusform>galeria sław nie odpowiedziała w ciągu %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>the hall of fame refused the connection</source>
        <translation>galeria sław odrzuciła połączenie</translation>
    </message>
    <message>
        <source>the hall of fame&apos;s host was not found (is the network up?)</source>
        <translation>nie znaleziono serwera galerii sław (czy sieć działa?)</translation>
    </message>
    <message>
        <source>the hall of fame closed the connection without answering</source>
        <translation>galeria sław zamknęła połączenie bez odpowiedzi</translation>
    </message>
    <message>
        <source>there is no network</source>
        <translation>brak sieci</translation>
    </message>
    <message>
        <source>the secure connection to the hall of fame failed</source>
        <translation>nie udało się nawiązać bezpiecznego połączenia z galerią sław</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1, at rank %2.</source>
        <translation>Galeria sław przyjęła tę grę jako wpis nr %1, na miejscu %2.</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1.</source>
        <translation>Galeria sław przyjęła tę grę jako wpis nr %1.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame is taking too many games; try again in a minute.</source>
        <translation>Nie wysłano gry: galeria sław przyjmuje za dużo gier; spróbuj ponownie za minutę.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame had a fault (HTTP status %1).</source>
        <translation>Nie wysłano gry: w galerii sław wystąpił błąd (status HTTP %1).</translation>
    </message>
    <message>
        <source>The hall of fame refused this game: %1</source>
        <translation>Galeria sław odrzuciła tę grę: %1</translation>
    </message>
    <message>
        <source>The game was not sent: the answer did not come from a hall of fame.</source>
        <translation>Nie wysłano gry: odpowiedź nie pochodziła z galerii sław.</translation>
    </message>
    <message>
        <source>the hall of fame is busy; try again in a minute</source>
        <translation>galeria sław jest zajęta; spróbuj ponownie za minutę</translation>
    </message>
    <message>
        <source>the hall of fame answered with HTTP status %1</source>
        <translation>galeria sław odpowiedziała statusem HTTP %1</translation>
    </message>
    <message>
        <source>its board does not fit the level</source>
        <translation>plansza gry nie pasuje do poziomu</translation>
    </message>
    <message>
        <source>The game was not sent: %1.</source>
        <translation>Nie wysłano gry: %1.</translation>
    </message>
</context>
<context>
    <name>veltrane::HelpWindow</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Pomoc gry Veltrane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The file is too large to be a help file.</source>
        <translation>Plik jest za duży, by mógł być plikiem pomocy.</translation>
    </message>
    <message>
        <source>The help file could not be opened.

%1
%2</source>
        <extracomment>%1 the file&apos;s place, %2 the reason</extracomment>
        <translation>Nie udało się otworzyć pliku pomocy.

%1
%2</translation>
    </message>
</context>
<context>
    <name>veltrane::HighscoresDialog</name>
    <message>
        <source>No entry</source>
        <translation>Brak wpisu</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Beginner highscores, All those of all three levels.</source>
        <translation>Na pewno? Tak czyści najlepsze wyniki poziomu Początkujący, Wszystkie – wyniki wszystkich trzech poziomów.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Intermediate highscores, All those of all three levels.</source>
        <translation>Na pewno? Tak czyści najlepsze wyniki poziomu Zaawansowany, Wszystkie – wyniki wszystkich trzech poziomów.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Expert highscores, All those of all three levels.</source>
        <translation>Na pewno? Tak czyści najlepsze wyniki poziomu Ekspert, Wszystkie – wyniki wszystkich trzech poziomów.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Wszystkie</translation>
    </message>
</context>
<context>
    <name>veltrane::MainWindow</name>
    <message>
        <source>&amp;Accessibility</source>
        <translation>&amp;Ułatwienia dostępu</translation>
    </message>
    <message>
        <source>Row and column &amp;before the block</source>
        <translation>Wiersz i kolumna &amp;przed polem</translation>
    </message>
    <message>
        <source>Row and column &amp;after the block</source>
        <translation>Wiersz i kolumna p&amp;o polu</translation>
    </message>
    <message>
        <source>&amp;No row and column</source>
        <translation>&amp;Bez wiersza i kolumny</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>&amp;Kafelki</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasyczne</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Wysoki kontrast</translation>
    </message>
    <message>
        <source>No number with covered blocks around</source>
        <translation>Brak liczby z zakrytymi polami wokół</translation>
    </message>
    <message>
        <source>No covered block</source>
        <translation>Brak zakrytych pól</translation>
    </message>
    <message>
        <source>Game lost after 1 second</source>
        <translation>Gra przegrana po 1 sekundzie</translation>
    </message>
    <message numerus="yes">
        <source>Game lost after %n seconds</source>
        <translation>
            <numerusform>Gra przegrana po %n sekundzie</numerusform>
            <numerusform>Gra przegrana po %n sekundach</numerusform>
            <numerusform>Gra przegrana po %n sekundach</numerusform>
        </translation>
    </message>
    <message>
        <source>Game won in 1 second</source>
        <translation>Gra wygrana w 1 sekundę</translation>
    </message>
    <message numerus="yes">
        <source>Game won in %n seconds</source>
        <translation>
            <numerusform>Gra wygrana w %n sekundę</numerusform>
            <numerusform>Gra wygrana w %n sekundy</numerusform>
            <numerusform>Gra wygrana w %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mine left</source>
        <translation>pozostała 1 mina</translation>
    </message>
    <message numerus="yes">
        <source>%n mines left</source>
        <translation>
            <numerusform>pozostała %n mina</numerusform>
            <numerusform>pozostały %n miny</numerusform>
            <numerusform>pozostało %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>1 covered block</source>
        <translation>1 zakryte pole</translation>
    </message>
    <message numerus="yes">
        <source>%n covered blocks</source>
        <translation>
            <numerusform>%n zakryte pole</numerusform>
            <numerusform>%n zakryte pola</numerusform>
            <numerusform>%n zakrytych pól</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: %1, %2</source>
        <extracomment>%1 the mines left, %2 the covered blocks</extracomment>
        <translation>Gra nierozpoczęta: %1, %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekunda</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 the mines left, %2 the seconds played, %3 the covered blocks</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Opened 1 block</source>
        <translation>Odkryto 1 pole</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n blocks</source>
        <translation>
            <numerusform>Odkryto %n pole</numerusform>
            <numerusform>Odkryto %n pola</numerusform>
            <numerusform>Odkryto %n pól</numerusform>
        </translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Postawiono flagę</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Postawiono znak zapytania</translation>
    </message>
    <message>
        <source>Flag removed</source>
        <translation>Zdjęto flagę</translation>
    </message>
    <message>
        <source>Question mark removed</source>
        <translation>Usunięto znak zapytania</translation>
    </message>
    <message>
        <source>Game lost</source>
        <translation>Gra przegrana</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Send to the hall of &amp;fame...</source>
        <translation>&amp;Wyślij do galerii sław...</translation>
    </message>
    <message>
        <source>Board of the &amp;day</source>
        <translation>Plansza d&amp;nia</translation>
    </message>
    <message>
        <source>Send this game to the hall of fame?</source>
        <translation>Wysłać tę grę do galerii sław?</translation>
    </message>
    <message>
        <source>This game cannot be sent: it is not in the history yet.</source>
        <translation>Nie można wysłać tej gry: nie ma jej jeszcze w historii.</translation>
    </message>
    <message>
        <source>This game is already in the hall of fame.</source>
        <translation>Ta gra jest już w galerii sław.</translation>
    </message>
    <message>
        <source>Send to the hall of fame</source>
        <translation>Wyślij do galerii sław</translation>
    </message>
    <message>
        <source>Your name in the hall of fame:</source>
        <translation>Twoje imię w galerii sław:</translation>
    </message>
    <message>
        <source>Sending the game to the hall of fame...</source>
        <translation>Wysyłanie gry do galerii sław...</translation>
    </message>
    <message>
        <source>The game stays in the history; Tools &gt; Replays... can send it again.</source>
        <translation>Gra zostaje w historii; można ją wysłać ponownie w Narzędzia &gt; Powtórki...</translation>
    </message>
    <message>
        <source>Fetching the board of the day...</source>
        <translation>Pobieranie planszy dnia...</translation>
    </message>
    <message>
        <source>This is the board of the day for %1. The block in column %2, row %3 (counted from the top left) holds no mine: open it first.</source>
        <extracomment>%1 the day&apos;s date (2027-01-04), %2 and %3 counted from 1</extracomment>
        <translation>To plansza dnia na %1. Pole w kolumnie %2, wierszu %3 (licząc od lewego górnego rogu) nie kryje miny: odkryj je najpierw.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Pauza, gdy okno traci fokus</translation>
    </message>
    <message>
        <source>No no-guess board of this size was found in time, so this game is a classic deal.</source>
        <translation>Nie znaleziono na czas planszy bez zgadywania o tym rozmiarze, więc ta gra toczy się na klasycznej planszy.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Początkujący</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Zaawansowany</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Ekspert</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Nie&amp;standardowy...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>Zn&amp;aczniki (?)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>&amp;Highscores...</source>
        <translation>Naj&amp;lepsze wyniki...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statystyki...</translation>
    </message>
    <message>
        <source>&amp;Hall of fame address...</source>
        <translation>&amp;Adres galerii sław...</translation>
    </message>
    <message>
        <source>&amp;No-guess boards</source>
        <translation>Plansze bez &amp;zgadywania</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Pomoc...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>This game: a classic deal; the next: a no-guess board</source>
        <translation>Ta gra: klasyczna plansza; następna: plansza bez zgadywania</translation>
    </message>
    <message>
        <source>This game: a classic deal</source>
        <translation>Ta gra: klasyczna plansza</translation>
    </message>
    <message>
        <source>This game: a no-guess board</source>
        <translation>Ta gra: plansza bez zgadywania</translation>
    </message>
    <message>
        <source>This game: a no-guess board; the next: a classic deal</source>
        <translation>Ta gra: plansza bez zgadywania; następna: klasyczna plansza</translation>
    </message>
    <message>
        <source>This game: a board played again (no ten-best entry)</source>
        <translation>Ta gra: plansza rozegrana ponownie (bez wpisu do najlepszych wyników)</translation>
    </message>
    <message>
        <source>This game: the board of the day (no ten-best entry)</source>
        <translation>Ta gra: plansza dnia (bez wpisu do najlepszych wyników)</translation>
    </message>
    <message>
        <source>This game: assisted by the solver (no ten-best entry)</source>
        <translation>Ta gra: ze wsparciem programu (bez wpisu do najlepszych wyników)</translation>
    </message>
    <message>
        <source>New game
%1</source>
        <extracomment>The face button&apos;s tool tip; %1 how the game in play was dealt</extracomment>
        <translation>Nowa gra
%1</translation>
    </message>
    <message>
        <source>Veltrane
A mine-clearing puzzle game

Version %1
Released %2</source>
        <extracomment>%1 the version number, %2 the release date (2026-12-14)</extracomment>
        <translation>Veltrane
Gra logiczna o rozminowywaniu pola

Wersja %1
Data wydania: %2</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>Powtó&amp;rki...</translation>
    </message>
    <message>
        <source>Play &amp;board id...</source>
        <translation>Zagraj planszę o &amp;identyfikatorze...</translation>
    </message>
    <message>
        <source>This board id cannot be played: %1.</source>
        <extracomment>%1 why, a clause such as &quot;its layout is damaged&quot;</extracomment>
        <translation>Nie można rozegrać planszy o tym identyfikatorze: %1.</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>Show &amp;chances</source>
        <translation>P&amp;okaż szanse</translation>
    </message>
</context>
<context>
    <name>veltrane::NameDialog</name>
    <message>
        <source>Highscore</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <source>Congratulations, you got a highscore!</source>
        <translation>Gratulacje, trafiasz do najlepszych wyników!</translation>
    </message>
    <message>
        <source>Seconds per Bomb:</source>
        <translation>Sekundy na bombę:</translation>
    </message>
    <message>
        <source>Average number of seconds spent on every bomb</source>
        <translation>Średnia liczba sekund na każdą bombę</translation>
    </message>
    <message>
        <source>Squares per Second:</source>
        <translation>Pola na sekundę:</translation>
    </message>
    <message>
        <source>Average number of cleared squares per second</source>
        <translation>Średnia liczba odkrytych pól na sekundę</translation>
    </message>
    <message>
        <source>Your score code is:</source>
        <translation>Twój kod wyniku:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Wpisz swoje imię:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>You made it in %n seconds!</source>
        <translation>
            <numerusform>Udało ci się w %n sekundę!</numerusform>
            <numerusform>Udało ci się w %n sekundy!</numerusform>
            <numerusform>Udało ci się w %n sekund!</numerusform>
        </translation>
    </message>
    <message>
        <source>The score code you got will let you participate
in the Veltrane Hall of Fame on the Internet.

Remember your score code and go to this URL and
enter it together with your name: </source>
        <translation>Otrzymany kod wyniku pozwoli ci wziąć udział
w internetowej galerii sław Veltrane.

Zapamiętaj kod wyniku, wejdź pod ten adres
i wpisz go razem ze swoim imieniem: </translation>
    </message>
    <message>
        <source>The code is also copied to the clipboard, you
may paste it in another application (CTRL-V).</source>
        <translation>Kod został też skopiowany do schowka, możesz
go wkleić w innym programie (CTRL-V).</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayList</name>
    <message>
        <source>no-guess</source>
        <translation>bez zgadywania</translation>
    </message>
    <message>
        <source>replayed</source>
        <translation>powtórzona</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>plansza dnia</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>ze wsparciem</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klasyczna</translation>
    </message>
    <message>
        <source>the game is no longer in the history</source>
        <translation>gry nie ma już w historii</translation>
    </message>
    <message>
        <source>Accepted #%1</source>
        <translation>Przyjęto, nr %1</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Odrzucono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nie wysłano</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Powtórki</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Wszystkie poziomy</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Wszystkie wyniki</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Galeria sław</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Obejrzyj</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Play this board again</source>
        <translation>&amp;Zagraj tę planszę ponownie</translation>
    </message>
    <message>
        <source>Copy board &amp;id</source>
        <translation>Kopiuj &amp;identyfikator planszy</translation>
    </message>
    <message>
        <source>&amp;Send...</source>
        <translation>&amp;Wyślij...</translation>
    </message>
    <message>
        <source>Sends the game to the hall of fame: a classic win at a fixed level, or a board of the day, not yet accepted there</source>
        <translation>Wysyła grę do galerii sław: klasyczną wygraną na stałym poziomie albo planszę dnia, jeszcze tam nieprzyjętą</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Nie można odczytać historii: %1</translation>
    </message>
    <message>
        <source>its board cannot be read</source>
        <translation>nie można odczytać jej planszy</translation>
    </message>
    <message>
        <source>This game cannot be watched: %1.</source>
        <translation>Nie można obejrzeć tej gry: %1.</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>Powtórka: %1, %2</translation>
    </message>
    <message>
        <source>Export replay</source>
        <translation>Eksportuj powtórkę</translation>
    </message>
    <message>
        <source>RAW video files (*.rawvf);;All files (*)</source>
        <translation>Pliki wideo RAW (*.rawvf);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The replay was not exported: %1.</source>
        <translation>Nie wyeksportowano powtórki: %1.</translation>
    </message>
    <message>
        <source>The board of this game cannot be read.</source>
        <translation>Nie można odczytać planszy tej gry.</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayWindow</name>
    <message>
        <source>%1 %</source>
        <comment>a chance of a mine</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>One move back (Left)</source>
        <translation>Jeden ruch wstecz (strzałka w lewo)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Odtwórz lub wstrzymaj (Space)</translation>
    </message>
    <message>
        <source>One move forward (Right)</source>
        <translation>Jeden ruch naprzód (strzałka w prawo)</translation>
    </message>
    <message>
        <source>%1x</source>
        <comment>a replay&apos;s speed</comment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <translation>Czas %1 s</translation>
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
        <translation>Przed pierwszym ruchem.</translation>
    </message>
    <message>
        <source>Move %1 of %2: the first opening, safe by the rules.</source>
        <translation>Ruch %1 z %2: pierwsze odkrycie, bezpieczne z zasady.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: a proven mine flagged.</source>
        <translation>Ruch %1 z %2: pewny: flaga na dowiedzionej minie.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: proven safe.</source>
        <translation>Ruch %1 z %2: pewny: pole na pewno bezpieczne.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.</source>
        <translation>Ruch %1 z %2: zgadywanie, szansa miny %3, najmniejsza na planszy.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, not the lowest on the field.</source>
        <translation>Ruch %1 z %2: zgadywanie, szansa miny %3, nie najmniejsza na planszy.</translation>
    </message>
    <message>
        <source>Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was proven.</source>
        <translation>Ruch %1 z %2: zbędne zgadywanie, szansa miny %3, choć było pole na pewno bezpieczne.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven safe block flagged.</source>
        <translation>Ruch %1 z %2: błąd: flaga na polu na pewno bezpiecznym.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven mine opened.</source>
        <translation>Ruch %1 z %2: błąd: odkryto pewną minę.</translation>
    </message>
    <message>
        <source>Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).</source>
        <translation>Ruch %1 z %2: flaga, której liczby nie dowiodły (szansa miny %3).</translation>
    </message>
    <message>
        <source>Move %1 of %2: nothing opened or flagged.</source>
        <translation>Ruch %1 z %2: niczego nie odkryto ani nie oznaczono.</translation>
    </message>
    <message>
        <source>Guesses: %1</source>
        <translation>Zgadywania: %1</translation>
    </message>
    <message>
        <source>Avoidable guesses: %1</source>
        <translation>Zbędne zgadywania: %1</translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <translation>Błędy: %1</translation>
    </message>
    <message>
        <source>Effective clicks: %1 of %2</source>
        <translation>Skuteczne kliknięcia: %1 z %2</translation>
    </message>
    <message>
        <source>Correctness: %1</source>
        <translation>Poprawność: %1</translation>
    </message>
    <message>
        <source>Throughput: %1</source>
        <translation>Przepustowość: %1</translation>
    </message>
    <message>
        <source>RQP: %1</source>
        <translation>RQP: %1</translation>
    </message>
    <message>
        <source>NF: yes</source>
        <translation>NF: tak</translation>
    </message>
    <message>
        <source>NF: no</source>
        <translation>NF: nie</translation>
    </message>
</context>
<context>
    <name>veltrane::StatisticsWindow</name>
    <message>
        <source>No-guess</source>
        <translation>Bez zgadywania</translation>
    </message>
    <message>
        <source>Replayed</source>
        <translation>Powtórzone</translation>
    </message>
    <message>
        <source>Board of the day</source>
        <translation>Plansza dnia</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Ze wsparciem</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Rozegrane gry:</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Wygrane gry:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Odsetek wygranych:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Obecna seria wygranych:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Najdłuższa seria wygranych:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Najlepszy czas:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Średni czas:</translation>
    </message>
    <message>
        <source>Best 3BV/s:</source>
        <translation>Najlepsze 3BV/s:</translation>
    </message>
    <message>
        <source>Average 3BV/s:</source>
        <translation>Średnie 3BV/s:</translation>
    </message>
    <message>
        <source>Average IOE:</source>
        <translation>Średnie IOE:</translation>
    </message>
    <message>
        <source>No-flag wins:</source>
        <translation>Wygrane bez flag:</translation>
    </message>
    <message>
        <source>Wins needing no guess:</source>
        <translation>Wygrane bez zgadywania:</translation>
    </message>
    <message>
        <source>Average Correctness:</source>
        <translation>Średnia poprawność:</translation>
    </message>
    <message>
        <source>Average Throughput:</source>
        <translation>Średnia przepustowość:</translation>
    </message>
    <message>
        <source>Best RQP:</source>
        <translation>Najlepsze RQP:</translation>
    </message>
    <message>
        <source>Average RQP:</source>
        <translation>Średnie RQP:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>3BV done:</source>
        <translation>Wykonane 3BV:</translation>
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
        <translation>Kliknięcia:</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Eksportuj historię</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Tryb:</translation>
    </message>
    <message>
        <source>No-&amp;flag games only</source>
        <translation>Tylko gry bez &amp;flag</translation>
    </message>
    <message>
        <source>Count only the games in which you placed no flag (their wins are NF)</source>
        <translation>Licz tylko gry, w których nie postawiono żadnej flagi (ich wygrane to NF)</translation>
    </message>
    <message>
        <source>Width x height / mines, the most played first</source>
        <translation>Szerokość × wysokość / miny, od najczęściej granych</translation>
    </message>
    <message>
        <source>Time per win</source>
        <translation>Czas każdej wygranej</translation>
    </message>
    <message>
        <source>3BV/s per win</source>
        <translation>3BV/s każdej wygranej</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Wykres:</translation>
    </message>
    <message>
        <source>&amp;Export History as CSV...</source>
        <translation>&amp;Eksportuj historię do CSV...</translation>
    </message>
    <message>
        <source>&amp;Reset Level...</source>
        <translation>Wy&amp;zeruj poziom...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Wszystkie gry</translation>
    </message>
    <message>
        <source>Wins analysed</source>
        <translation>Analiza wygranych</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Ostatnia gra</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a statistics page: its mode, level and custom size</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a statistics page: its mode and level</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The game history cannot be read (%1).</source>
        <translation>Nie można odczytać historii gier (%1).</translation>
    </message>
    <message>
        <source>No games at this level yet. Each game you finish or leave here will be counted.</source>
        <translation>Na tym poziomie nie ma jeszcze gier. Każda gra, którą ukończysz lub porzucisz, zostanie tu policzona.</translation>
    </message>
    <message>
        <source>No wins at this level yet. Each win will be drawn here.</source>
        <translation>Na tym poziomie nie ma jeszcze wygranych. Każda wygrana pojawi się tu na wykresie.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>3BV done of the board&apos;s 3BV</comment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>The history was not exported.

%1</source>
        <translation>Nie wyeksportowano historii.

%1</translation>
    </message>
    <message>
        <source>Reset the statistics of %1?

Its one game leaves the statistics but stays in the history for replays. The ten best times are kept.</source>
        <translation>Wyzerować statystyki: %1?

Jedyna gra z tej strony zniknie ze statystyk, ale zostanie w historii na potrzeby powtórek. Dziesięć najlepszych czasów zostaje zachowanych.</translation>
    </message>
    <message numerus="yes">
        <source>Reset the statistics of %1?

Its %n games leave the statistics but stay in the history for replays. The ten best times are kept.</source>
        <translation>
            <numerusform>Wyzerować statystyki: %1?

%n gra z tej strony zniknie ze statystyk, ale zostanie w historii na potrzeby powtórek. Dziesięć najlepszych czasów zostaje zachowanych.</numerusform>
            <numerusform>Wyzerować statystyki: %1?

%n gry z tej strony znikną ze statystyk, ale zostaną w historii na potrzeby powtórek. Dziesięć najlepszych czasów zostaje zachowanych.</numerusform>
            <numerusform>Wyzerować statystyki: %1?

%n gier z tej strony zniknie ze statystyk, ale zostanie w historii na potrzeby powtórek. Dziesięć najlepszych czasów zostaje zachowanych.</numerusform>
        </translation>
    </message>
    <message>
        <source>The statistics were not reset.

%1</source>
        <translation>Nie wyzerowano statystyk.

%1</translation>
    </message>
</context>
<context>
    <name>veltrane::WinsChart</name>
    <message>
        <source>Win</source>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n wins</source>
        <translation>
            <numerusform>Średnia z %n wygranej</numerusform>
            <numerusform>Średnia z %n wygranych</numerusform>
            <numerusform>Średnia z %n wygranych</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
</context>
</TS>
