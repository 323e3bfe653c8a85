<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>HallOfFamePage</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Wpisz swoje imię.</translation>
    </message>
    <message>
        <source>Your name may have at most 30 characters.</source>
        <translation>Imię może mieć najwyżej 30 znaków.</translation>
    </message>
    <message>
        <source>Your name may not contain control characters.</source>
        <translation>Imię nie może zawierać znaków sterujących.</translation>
    </message>
    <message>
        <source>Your name may not contain characters that change the direction of text.</source>
        <translation>Imię nie może zawierać znaków zmieniających kierunek tekstu.</translation>
    </message>
    <message>
        <source>Your name must have at least one visible character.</source>
        <translation>Imię musi mieć co najmniej jeden widoczny znak.</translation>
    </message>
    <message>
        <source>A score code has 13 or 14 letters.</source>
        <translation>Kod wyniku ma 13 lub 14 liter.</translation>
    </message>
    <message>
        <source>This is not a valid score code; please check that you typed it exactly.</source>
        <translation>To nie jest prawidłowy kod wyniku; sprawdź, czy został wpisany dokładnie.</translation>
    </message>
    <message>
        <source>This score code does not add up; please check that you typed it exactly.</source>
        <translation>Ten kod wyniku się nie zgadza; sprawdź, czy został wpisany dokładnie.</translation>
    </message>
    <message>
        <source>This is not a score code of Veltrane.</source>
        <translation>To nie jest kod wyniku z Veltrane.</translation>
    </message>
    <message>
        <source>This is not a valid score code.</source>
        <translation>To nie jest prawidłowy kod wyniku.</translation>
    </message>
    <message>
        <source>The date in this score code lies in the future.</source>
        <translation>Data w tym kodzie wyniku jest z przyszłości.</translation>
    </message>
    <message>
        <source>Too many entries from your address; please wait a minute and try again.</source>
        <translation>Zbyt wiele wpisów z Twojego adresu; odczekaj minutę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This score code has already been entered.</source>
        <translation>Ten kod wyniku został już wpisany.</translation>
    </message>
    <message>
        <source>The hall of fame cannot take entries right now; please try again later.</source>
        <translation>Galeria sław nie może teraz przyjmować wpisów; spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Please send your entry with the form on this page.</source>
        <translation>Wyślij swój wpis formularzem na tej stronie.</translation>
    </message>
    <message>
        <source>The boards cannot be read right now; please try again later.</source>
        <translation>Nie można teraz odczytać rankingów; spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Wszech czasów</translation>
    </message>
    <message>
        <source>Veltrane Hall of Fame</source>
        <translation>Galeria sław Veltrane</translation>
    </message>
    <message>
        <source>The fastest wins at Beginner, Intermediate and Expert.</source>
        <translation>Najszybsze wygrane na poziomach Początkujący, Zaawansowany i Ekspert.</translation>
    </message>
    <message>
        <source>Enter your score code</source>
        <translation>Wpisz swój kod wyniku</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Score code</source>
        <translation>Kod wyniku</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the form&apos;s name and score code.</extracomment>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>A fast win gives you a score code in the game; it is also on your clipboard. Each code can be entered once.</source>
        <translation>Szybka wygrana daje w grze kod wyniku; jest on też w schowku. Każdy kod można wpisać tylko raz.</translation>
    </message>
    <message>
        <source>Leaderboards</source>
        <translation>Rankingi</translation>
    </message>
    <message>
        <source>NF wins only</source>
        <extracomment>NF (no flags): a win without a flag placed by the player; the abbreviation is the players&apos; own in every language.</extracomment>
        <translation>Tylko wygrane NF</translation>
    </message>
    <message>
        <source>Verified wins</source>
        <translation>Zweryfikowane wygrane</translation>
    </message>
    <message>
        <source>Games the hall of fame played again move by move. NF: won without placing a flag.</source>
        <translation>Gry, które galeria sław rozegrała ponownie ruch po ruchu. NF: wygrana bez stawiania flagi.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>A column: NF for a win without flags, else empty.</extracomment>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>A column and its links: the game as a RAW video file to watch in a replay viewer.</extracomment>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>No verified wins yet.</source>
        <translation>Nie ma jeszcze zweryfikowanych wygranych.</translation>
    </message>
    <message>
        <source>Unverified entries</source>
        <translation>Niezweryfikowane wpisy</translation>
    </message>
    <message>
        <source>Entered with a score code alone; these games were not played again.</source>
        <translation>Wpisane samym kodem wyniku; tych gier nie rozegrano ponownie.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Nie ma jeszcze wpisów.</translation>
    </message>
    <message>
        <source>Boards of the day</source>
        <translation>Plansze dnia</translation>
    </message>
    <message>
        <source>Winners of the last seven days</source>
        <translation>Zwycięzcy ostatnich siedmiu dni</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>No board of the day has been won in the last seven days.</source>
        <translation>W ostatnich siedmiu dniach nikt nie wygrał planszy dnia.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Kwiecień</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Lipiec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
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
    <message numerus="yes">
        <source>Welcome to the hall of fame, %1: %n seconds at %2 on %3, rank %4 of all time.</source>
        <extracomment>%1 the player&apos;s name, %n the seconds, %2 the level, %3 the date, %4 the rank.</extracomment>
        <translation>
            <numerusform>Witaj w galerii sław, %1: %n sekunda na poziomie %2 dnia %3, miejsce %4 wszech czasów.</numerusform>
            <numerusform>Witaj w galerii sław, %1: %n sekundy na poziomie %2 dnia %3, miejsce %4 wszech czasów.</numerusform>
            <numerusform>Witaj w galerii sław, %1: %n sekund na poziomie %2 dnia %3, miejsce %4 wszech czasów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today, %1 (UTC), every player gets the same board at each level, one that can be cleared without guessing. Play it in the game with %2.</source>
        <extracomment>%1 today&apos;s date; %2 the game&apos;s menu item, Tools &gt; Board of the day.</extracomment>
        <translation>Dziś, %1 (UTC), każdy gracz dostaje na każdym poziomie tę samą planszę, którą da się rozwiązać bez zgadywania. Zagraj w nią w grze, wybierając %2.</translation>
    </message>
    <message>
        <source>Tools &gt; Board of the day</source>
        <extracomment>The game&apos;s menu and menu item, as the game names them in this language.</extracomment>
        <translation>Narzędzia &gt; Plansza dnia</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year: %1 the month&apos;s name, %2 the year (&quot;December 2026&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Your name could not be read; please type it again.</source>
        <translation>Nie udało się odczytać imienia; wpisz je ponownie.</translation>
    </message>
</context>
</TS>
