<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>every row of the position must hold the same number of blocks, at least one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown block &apos;%1&apos; in the position: # covered, F flagged, 0-8 a number</source>
        <extracomment>#, F and 0-8 are typed as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the position is 1 to %1 blocks each way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--analyse, --mines and the position are all needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSITION: rows joined by /, # covered, F flagged, 0-8 a number</source>
        <extracomment>POSITION is the synopsis&apos; word; #, F and 0-8 are typed as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>part of the field was too large to search in full: some blocks may be certain without being called so, and their chances are estimates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardId</name>
    <message>
        <source>its layout is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has too many parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a board id of this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its size is not a width and a height of %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its mine count is not one the game deals at this size (%1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its check does not match: a character is wrong or missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its layout does not hold its mine count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --mines, typed as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--mines takes a whole number of mines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is the command&apos;s synopsis, its options as they must be typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportReplay</name>
    <message>
        <source>game %1 has a duration of %2 ms, which this program never writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game %1 has a 3BV of %2 of %3, which this program never writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game %1 has no readable board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game %1 has no readable moves (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game %1 has no readable recording of its gestures (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history holds no game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no game with the id %1 in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: veltrane --export-replay ID|last FILE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldAccess</name>
    <message>
        <source>%3, row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n flagged</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question marks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n covered</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no covered blocks around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>covered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>--generate takes a count from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, e.g. 30x16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--first takes COLUMN,ROW, e.g. 4,7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--time-limit takes seconds per board, more than 0 and at most 86400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--generate, --size and --mines are all needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field is %1 to %2 blocks each way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first click lies off the field</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit outside the first click&apos;s 3 x 3 square</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>board %1 of %2 (first click %3,%4) not made: no no-guess board found within %5 seconds</source>
        <extracomment>%5 is the time limit in seconds as it was given, perhaps a fraction (0.5).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards not made</source>
        <extracomment>%1 of the %n boards asked for could not be made.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>unknown event &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is not &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is earlier than the one before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a gesture recording of version 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no valid block size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighscoresDialog</name>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>The %1 at column %2, row %3 has no mine around it, so column %4, row %5 is safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 touches only one covered block, so column %4, row %5 is a mine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %1 at column %2, row %3 touches only %n covered blocks, all of them mines, so column %4, row %5 is a mine.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is a mine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is a mine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is a mine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is a mine.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is safe.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 has no mine around it, so it is safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 and the %6 at column %7, row %8 together prove that it is safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the numbers around this part of the field together prove that it is safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with 1 mine on the field it is safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with %n mines on the field it is safe.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a less than 1 % chance of a mine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a more than 99 % chance of a mine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with an %3 % chance of a mine.</source>
        <extracomment>The same sentence as the one with &quot;a %3 %&quot;; English says &quot;an&quot; before 8, 11, 18, 80..89.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a %3 % chance of a mine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is left to open or flag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No layout of mines fits these numbers, so nothing can be proven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a block first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is over: there is nothing to hint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A block&apos;s chance of a mine over the field: %1 is 0 to 100, &quot;&lt;1&quot; or &quot;&gt;99&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryCaptions</name>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 / %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>start the game, or bring the running copy to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print N boards, one a line: WxH:X,Y:BOARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the hint and every block&apos;s chance of a mine;
POSITION: rows joined by /, # covered, F flagged, 0-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a game of the history as a RAW video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Starts the first line of --help; the lines below are indented as far as it is long</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovesText</name>
    <message>
        <source>a space between moves expected at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a time earlier than the move before at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a leading zero at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number too large at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number expected at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number out of range at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comma expected at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a move expected at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown kind of move at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;@&apos; and the time expected at character %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::BlockSizeDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::BoardIdDialog</name>
    <message>
        <source>Play board id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or paste a board id.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::CustomSizeDialog</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::FieldView</name>
    <message>
        <source>Mines left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::GameHistory</name>
    <message>
        <source>SQLite gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not a game history or is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history folder %1 cannot be created, so new games are not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) and cannot be moved aside, so new games are not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fresh history file %1 cannot be started (%2), so new games are not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n bytes, too few for a database</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes, not a whole number of pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds another program&apos;s tables, not a game history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its tables are not those of a game history: the column games.%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file %1 cannot be opened (%2), so new games are not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history was written by a newer version of Veltrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Veltrane, so new games are not recorded in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player&apos;s name could not be written to the history file %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hall of fame&apos;s answer could not be written to the history file %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history is busy; 1 game is waiting to be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The history is busy; %n games are waiting to be written.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The last game could not be written to the history file %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the game history: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game history is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameAddressDialog</name>
    <message>
        <source>Hall of fame address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address where you enter your score codes (http or https).
Leave it empty for the game&apos;s own:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hall of fame address must be a whole http or https address, such as http://192.168.1.20:8080/, or empty for the game&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameClient</name>
    <message>
        <source>the answer did not come from a hall of fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board of the day cannot be fetched: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not read the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it already has this game, or a game on its board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not take the game&apos;s form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a valid win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hall of fame did not answer within 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the hall of fame did not answer within %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the hall of fame refused the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hall of fame&apos;s host was not found (is the network up?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hall of fame closed the connection without answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the secure connection to the hall of fame failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1, at rank %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame is taking too many games; try again in a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame had a fault (HTTP status %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hall of fame refused this game: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not sent: the answer did not come from a hall of fame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hall of fame is busy; try again in a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hall of fame answered with HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its board does not fit the level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not sent: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::HelpWindow</name>
    <message>
        <source>Veltrane Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a help file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file could not be opened.

%1
%2</source>
        <extracomment>%1 the file&apos;s place, %2 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::HighscoresDialog</name>
    <message>
        <source>No entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Beginner highscores, All those of all three levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Intermediate highscores, All those of all three levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Expert highscores, All those of all three levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::MainWindow</name>
    <message>
        <source>&amp;Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row and column &amp;before the block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row and column &amp;after the block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No row and column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No number with covered blocks around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No covered block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game lost after 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Game lost after %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Game won in 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Game won in %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 mine left</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n mines left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 covered block</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n covered blocks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: %1, %2</source>
        <extracomment>%1 the mines left, %2 the covered blocks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 the mines left, %2 the seconds played, %3 the covered blocks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened 1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Opened %n blocks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question mark removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to the hall of &amp;fame...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board of the &amp;day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send this game to the hall of fame?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game cannot be sent: it is not in the history yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is already in the hall of fame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to the hall of fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name in the hall of fame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the game to the hall of fame...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game stays in the history; Tools &gt; Replays... can send it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching the board of the day...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the board of the day for %1. The block in column %2, row %3 (counted from the top left) holds no mine: open it first.</source>
        <extracomment>%1 the day&apos;s date (2027-01-04), %2 and %3 counted from 1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No no-guess board of this size was found in time, so this game is a classic deal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highscores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hall of fame address...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No-guess boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game: a classic deal; the next: a no-guess board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game: a classic deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game: a no-guess board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game: a no-guess board; the next: a classic deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game: a board played again (no ten-best entry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game: the board of the day (no ten-best entry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game: assisted by the solver (no ten-best entry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game
%1</source>
        <extracomment>The face button&apos;s tool tip; %1 how the game in play was dealt</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane
A mine-clearing puzzle game

Version %1
Released %2</source>
        <extracomment>%1 the version number, %2 the release date (2026-12-14)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;board id...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This board id cannot be played: %1.</source>
        <extracomment>%1 why, a clause such as &quot;its layout is damaged&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;chances</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::NameDialog</name>
    <message>
        <source>Highscore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations, you got a highscore!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds per Bomb:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average number of seconds spent on every bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squares per Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average number of cleared squares per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score code is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You made it in %n seconds!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The score code you got will let you participate
in the Veltrane Hall of Fame on the Internet.

Remember your score code and go to this URL and
enter it together with your name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code is also copied to the clipboard, you
may paste it in another application (CTRL-V).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayList</name>
    <message>
        <source>no-guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assisted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game is no longer in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play this board again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy board &amp;id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the game to the hall of fame: a classic win at a fixed level, or a board of the day, not yet accepted there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its board cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game cannot be watched: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW video files (*.rawvf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The replay was not exported: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board of this game cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayWindow</name>
    <message>
        <source>%1 %</source>
        <comment>a chance of a mine</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One move back (Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One move forward (Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x</source>
        <comment>a replay&apos;s speed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3BV/s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3BV/s -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before the first move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: the first opening, safe by the rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: a proven mine flagged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: proven safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, not the lowest on the field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was proven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven safe block flagged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven mine opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2: nothing opened or flagged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guesses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoidable guesses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective clicks: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correctness: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throughput: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RQP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NF: yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NF: no</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::StatisticsWindow</name>
    <message>
        <source>No-guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best 3BV/s:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average 3BV/s:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average IOE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No-flag wins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins needing no guess:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Correctness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Throughput:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best RQP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average RQP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3BV done:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3BV/s:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No-&amp;flag games only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count only the games in which you placed no flag (their wins are NF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width x height / mines, the most played first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time per win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3BV/s per win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export History as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Level...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins analysed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a statistics page: its mode, level and custom size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a statistics page: its mode and level</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history cannot be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games at this level yet. Each game you finish or leave here will be counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wins at this level yet. Each win will be drawn here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>3BV done of the board&apos;s 3BV</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history was not exported.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the statistics of %1?

Its one game leaves the statistics but stays in the history for replays. The ten best times are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Reset the statistics of %1?

Its %n games leave the statistics but stay in the history for replays. The ten best times are kept.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The statistics were not reset.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::WinsChart</name>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Average of %n wins</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
