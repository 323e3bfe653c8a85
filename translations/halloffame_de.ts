<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HallOfFamePage</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Your name may have at most 30 characters.</source>
        <translation>Ihr Name darf höchstens 30 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Your name may not contain control characters.</source>
        <translation>Ihr Name darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Your name may not contain characters that change the direction of text.</source>
        <translation>Ihr Name darf keine Zeichen enthalten, die die Schreibrichtung ändern.</translation>
    </message>
    <message>
        <source>Your name must have at least one visible character.</source>
        <translation>Ihr Name muss mindestens ein sichtbares Zeichen haben.</translation>
    </message>
    <message>
        <source>A score code has 13 or 14 letters.</source>
        <translation>Ein Ergebniscode hat 13 oder 14 Buchstaben.</translation>
    </message>
    <message>
        <source>This is not a valid score code; please check that you typed it exactly.</source>
        <translation>Das ist kein gültiger Ergebniscode; bitte prüfen Sie, ob Sie ihn genau abgetippt haben.</translation>
    </message>
    <message>
        <source>This score code does not add up; please check that you typed it exactly.</source>
        <translation>Dieser Ergebniscode geht nicht auf; bitte prüfen Sie, ob Sie ihn genau abgetippt haben.</translation>
    </message>
    <message>
        <source>This is not a score code of Veltrane.</source>
        <translation>Das ist kein Ergebniscode von Veltrane.</translation>
    </message>
    <message>
        <source>This is not a valid score code.</source>
        <translation>Das ist kein gültiger Ergebniscode.</translation>
    </message>
    <message>
        <source>The date in this score code lies in the future.</source>
        <translation>Das Datum in diesem Ergebniscode liegt in der Zukunft.</translation>
    </message>
    <message>
        <source>Too many entries from your address; please wait a minute and try again.</source>
        <translation>Zu viele Einträge von Ihrer Adresse; bitte warten Sie eine Minute und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>This score code has already been entered.</source>
        <translation>Dieser Ergebniscode wurde schon eingetragen.</translation>
    </message>
    <message>
        <source>The hall of fame cannot take entries right now; please try again later.</source>
        <translation>Die Ruhmeshalle kann gerade keine Einträge annehmen; bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Please send your entry with the form on this page.</source>
        <translation>Bitte senden Sie Ihren Eintrag mit dem Formular auf dieser Seite.</translation>
    </message>
    <message>
        <source>The boards cannot be read right now; please try again later.</source>
        <translation>Die Bestenlisten können gerade nicht gelesen werden; bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Aller Zeiten</translation>
    </message>
    <message>
        <source>Veltrane Hall of Fame</source>
        <translation>Veltrane-Ruhmeshalle</translation>
    </message>
    <message>
        <source>The fastest wins at Beginner, Intermediate and Expert.</source>
        <translation>Die schnellsten Siege auf den Stufen Anfänger, Fortgeschrittene und Profis.</translation>
    </message>
    <message>
        <source>Enter your score code</source>
        <translation>Ergebniscode eingeben</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Score code</source>
        <translation>Ergebniscode</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the form&apos;s name and score code.</extracomment>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>A fast win gives you a score code in the game; it is also on your clipboard. Each code can be entered once.</source>
        <translation>Ein schneller Sieg bringt Ihnen im Spiel einen Ergebniscode; er liegt auch in Ihrer Zwischenablage. Jeder Code kann einmal eingetragen werden.</translation>
    </message>
    <message>
        <source>Leaderboards</source>
        <translation>Bestenlisten</translation>
    </message>
    <message>
        <source>NF wins only</source>
        <extracomment>NF (no flags): a win without a flag placed by the player; the abbreviation is the players&apos; own in every language.</extracomment>
        <translation>Nur NF-Siege</translation>
    </message>
    <message>
        <source>Verified wins</source>
        <translation>Geprüfte Siege</translation>
    </message>
    <message>
        <source>Games the hall of fame played again move by move. NF: won without placing a flag.</source>
        <translation>Spiele, die die Ruhmeshalle Zug um Zug nachgespielt hat. NF: gewonnen, ohne eine Flagge zu setzen.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>A column: NF for a win without flags, else empty.</extracomment>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>A column and its links: the game as a RAW video file to watch in a replay viewer.</extracomment>
        <translation>Video</translation>
    </message>
    <message>
        <source>No verified wins yet.</source>
        <translation>Noch keine geprüften Siege.</translation>
    </message>
    <message>
        <source>Unverified entries</source>
        <translation>Ungeprüfte Einträge</translation>
    </message>
    <message>
        <source>Entered with a score code alone; these games were not played again.</source>
        <translation>Nur mit einem Ergebniscode eingetragen; diese Spiele wurden nicht nachgespielt.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Noch keine Einträge.</translation>
    </message>
    <message>
        <source>Boards of the day</source>
        <translation>Minenfelder des Tages</translation>
    </message>
    <message>
        <source>Winners of the last seven days</source>
        <translation>Sieger der letzten sieben Tage</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>No board of the day has been won in the last seven days.</source>
        <translation>In den letzten sieben Tagen wurde kein Minenfeld des Tages gewonnen.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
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
    <message numerus="yes">
        <source>Welcome to the hall of fame, %1: %n seconds at %2 on %3, rank %4 of all time.</source>
        <extracomment>%1 the player&apos;s name, %n the seconds, %2 the level, %3 the date, %4 the rank.</extracomment>
        <translation>
            <numerusform>Willkommen in der Ruhmeshalle, %1: %n Sekunde auf der Stufe %2 am %3, Platz %4 aller Zeiten.</numerusform>
            <numerusform>Willkommen in der Ruhmeshalle, %1: %n Sekunden auf der Stufe %2 am %3, Platz %4 aller Zeiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today, %1 (UTC), every player gets the same board at each level, one that can be cleared without guessing. Play it in the game with %2.</source>
        <extracomment>%1 today&apos;s date; %2 the game&apos;s menu item, Tools &gt; Board of the day.</extracomment>
        <translation>Heute, am %1 (UTC), bekommen alle Spieler auf jeder Stufe dasselbe Feld, eines, das sich ohne Raten lösen lässt. Spielen Sie es im Spiel mit %2.</translation>
    </message>
    <message>
        <source>Tools &gt; Board of the day</source>
        <extracomment>The game&apos;s menu and menu item, as the game names them in this language.</extracomment>
        <translation>Extras &gt; Minenfeld des Tages</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year: %1 the month&apos;s name, %2 the year (&quot;December 2026&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Your name could not be read; please type it again.</source>
        <translation>Ihr Name konnte nicht gelesen werden; bitte geben Sie ihn erneut ein.</translation>
    </message>
</context>
</TS>
