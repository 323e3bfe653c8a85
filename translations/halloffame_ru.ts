<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>HallOfFamePage</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Введите своё имя.</translation>
    </message>
    <message>
        <source>Your name may have at most 30 characters.</source>
        <translation>Имя может содержать не более 30 символов.</translation>
    </message>
    <message>
        <source>Your name may not contain control characters.</source>
        <translation>Имя не может содержать управляющие символы.</translation>
    </message>
    <message>
        <source>Your name may not contain characters that change the direction of text.</source>
        <translation>Имя не может содержать символы, меняющие направление текста.</translation>
    </message>
    <message>
        <source>Your name must have at least one visible character.</source>
        <translation>Имя должно содержать хотя бы один видимый символ.</translation>
    </message>
    <message>
        <source>A score code has 13 or 14 letters.</source>
        <translation>Код результата состоит из 13 или 14 букв.</translation>
    </message>
    <message>
        <source>This is not a valid score code; please check that you typed it exactly.</source>
        <translation>Это неверный код результата; проверьте, что он введён точно.</translation>
    </message>
    <message>
        <source>This score code does not add up; please check that you typed it exactly.</source>
        <translation>Этот код результата не сходится; проверьте, что он введён точно.</translation>
    </message>
    <message>
        <source>This is not a score code of Veltrane.</source>
        <translation>Это не код результата Veltrane.</translation>
    </message>
    <message>
        <source>This is not a valid score code.</source>
        <translation>Это неверный код результата.</translation>
    </message>
    <message>
        <source>The date in this score code lies in the future.</source>
        <translation>Дата в этом коде результата — в будущем.</translation>
    </message>
    <message>
        <source>Too many entries from your address; please wait a minute and try again.</source>
        <translation>Слишком много записей с вашего адреса; подождите минуту и попробуйте снова.</translation>
    </message>
    <message>
        <source>This score code has already been entered.</source>
        <translation>Этот код результата уже введён.</translation>
    </message>
    <message>
        <source>The hall of fame cannot take entries right now; please try again later.</source>
        <translation>Зал славы сейчас не может принимать записи; попробуйте позже.</translation>
    </message>
    <message>
        <source>Please send your entry with the form on this page.</source>
        <translation>Отправьте запись с помощью формы на этой странице.</translation>
    </message>
    <message>
        <source>The boards cannot be read right now; please try again later.</source>
        <translation>Таблицы рекордов сейчас недоступны; попробуйте позже.</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>Veltrane Hall of Fame</source>
        <translation>Зал славы Veltrane</translation>
    </message>
    <message>
        <source>The fastest wins at Beginner, Intermediate and Expert.</source>
        <translation>Самые быстрые победы на уровнях «Новичок», «Любитель» и «Профессионал».</translation>
    </message>
    <message>
        <source>Enter your score code</source>
        <translation>Введите код результата</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Score code</source>
        <translation>Код результата</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the form&apos;s name and score code.</extracomment>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>A fast win gives you a score code in the game; it is also on your clipboard. Each code can be entered once.</source>
        <translation>За быструю победу игра выдаёт код результата; он также скопирован в буфер обмена. Каждый код можно ввести только один раз.</translation>
    </message>
    <message>
        <source>Leaderboards</source>
        <translation>Таблицы рекордов</translation>
    </message>
    <message>
        <source>NF wins only</source>
        <extracomment>NF (no flags): a win without a flag placed by the player; the abbreviation is the players&apos; own in every language.</extracomment>
        <translation>Только победы NF</translation>
    </message>
    <message>
        <source>Verified wins</source>
        <translation>Проверенные победы</translation>
    </message>
    <message>
        <source>Games the hall of fame played again move by move. NF: won without placing a flag.</source>
        <translation>Игры, которые Зал славы переиграл ход за ходом. NF: победа без единого флажка.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>A column: NF for a win without flags, else empty.</extracomment>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>A column and its links: the game as a RAW video file to watch in a replay viewer.</extracomment>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>No verified wins yet.</source>
        <translation>Проверенных побед пока нет.</translation>
    </message>
    <message>
        <source>Unverified entries</source>
        <translation>Непроверенные записи</translation>
    </message>
    <message>
        <source>Entered with a score code alone; these games were not played again.</source>
        <translation>Введены только по коду результата; эти игры не переигрывались.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Записей пока нет.</translation>
    </message>
    <message>
        <source>Boards of the day</source>
        <translation>Поля дня</translation>
    </message>
    <message>
        <source>Winners of the last seven days</source>
        <translation>Победители за последние семь дней</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>No board of the day has been won in the last seven days.</source>
        <translation>За последние семь дней ни одно поле дня не было пройдено.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Профессионал</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to the hall of fame, %1: %n seconds at %2 on %3, rank %4 of all time.</source>
        <extracomment>%1 the player&apos;s name, %n the seconds, %2 the level, %3 the date, %4 the rank.</extracomment>
        <translation>
            <numerusform>Добро пожаловать в Зал славы, %1: %n секунда на уровне «%2» %3, %4-е место за всё время.</numerusform>
            <numerusform>Добро пожаловать в Зал славы, %1: %n секунды на уровне «%2» %3, %4-е место за всё время.</numerusform>
            <numerusform>Добро пожаловать в Зал славы, %1: %n секунд на уровне «%2» %3, %4-е место за всё время.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today, %1 (UTC), every player gets the same board at each level, one that can be cleared without guessing. Play it in the game with %2.</source>
        <extracomment>%1 today&apos;s date; %2 the game&apos;s menu item, Tools &gt; Board of the day.</extracomment>
        <translation>Сегодня, %1 (UTC), все игроки получают на каждом уровне одно и то же поле, которое можно пройти без угадывания. Сыграйте его в игре: %2.</translation>
    </message>
    <message>
        <source>Tools &gt; Board of the day</source>
        <extracomment>The game&apos;s menu and menu item, as the game names them in this language.</extracomment>
        <translation>Сервис &gt; Поле дня</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year: %1 the month&apos;s name, %2 the year (&quot;December 2026&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Your name could not be read; please type it again.</source>
        <translation>Не удалось прочитать имя; введите его ещё раз.</translation>
    </message>
</context>
</TS>
