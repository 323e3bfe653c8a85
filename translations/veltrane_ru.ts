<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>every row of the position must hold the same number of blocks, at least one</source>
        <translation>во всех строках позиции должно быть одинаковое число клеток, не меньше одной</translation>
    </message>
    <message>
        <source>unknown block &apos;%1&apos; in the position: # covered, F flagged, 0-8 a number</source>
        <extracomment>#, F and 0-8 are typed as they are.</extracomment>
        <translation>неизвестная клетка «%1» в позиции: # — закрытая, F — с флажком, 0-8 — число</translation>
    </message>
    <message>
        <source>the position is 1 to %1 blocks each way</source>
        <translation>позиция должна быть от 1 до %1 клеток в каждую сторону</translation>
    </message>
    <message>
        <source>--analyse, --mines and the position are all needed</source>
        <translation>нужны все три: --analyse, --mines и позиция</translation>
    </message>
    <message>
        <source>POSITION: rows joined by /, # covered, F flagged, 0-8 a number</source>
        <extracomment>POSITION is the synopsis&apos; word; #, F and 0-8 are typed as they are.</extracomment>
        <translation>POSITION: строки через /, # — закрытая, F — с флажком, 0-8 — число</translation>
    </message>
    <message>
        <source>part of the field was too large to search in full: some blocks may be certain without being called so, and their chances are estimates</source>
        <translation>часть поля слишком велика для полного перебора: некоторые клетки могут быть определены наверняка, но не названы такими, а их вероятности — оценки</translation>
    </message>
</context>
<context>
    <name>BoardId</name>
    <message>
        <source>its layout is damaged</source>
        <translation>расстановка мин в нём повреждена</translation>
    </message>
    <message>
        <source>it has too many parts</source>
        <translation>в нём слишком много частей</translation>
    </message>
    <message>
        <source>it is not a board id of this game</source>
        <translation>это не код поля этой игры</translation>
    </message>
    <message>
        <source>its size is not a width and a height of %1 to %2</source>
        <translation>размер в нём — не ширина и высота от %1 до %2</translation>
    </message>
    <message>
        <source>its mine count is not one the game deals at this size (%1 to %2)</source>
        <translation>число мин в нём не подходит для поля такого размера (от %1 до %2)</translation>
    </message>
    <message>
        <source>its check does not match: a character is wrong or missing</source>
        <translation>контрольная часть не сходится: какой-то знак неверен или пропущен</translation>
    </message>
    <message>
        <source>its layout does not hold its mine count</source>
        <translation>расстановка мин в нём не совпадает с его числом мин</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>неизвестный аргумент «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --mines, typed as it is.</extracomment>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>--mines takes a whole number of mines</source>
        <translation>--mines принимает целое число мин</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is the command&apos;s synopsis, its options as they must be typed.</extracomment>
        <translation>использование: %1</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>ExportReplay</name>
    <message>
        <source>game %1 has a duration of %2 ms, which this program never writes</source>
        <translation>у игры %1 длительность %2 мс, а такую эта программа никогда не записывает</translation>
    </message>
    <message>
        <source>game %1 has a 3BV of %2 of %3, which this program never writes</source>
        <translation>у игры %1 3BV равен %2 из %3, а такое эта программа никогда не записывает</translation>
    </message>
    <message>
        <source>game %1 has no readable board</source>
        <translation>у игры %1 нет читаемого поля</translation>
    </message>
    <message>
        <source>game %1 has no readable moves (%2)</source>
        <translation>у игры %1 нет читаемых ходов (%2)</translation>
    </message>
    <message>
        <source>game %1 has no readable recording of its gestures (%2)</source>
        <translation>у игры %1 нет читаемой записи действий мыши (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <translation>не удаётся прочитать историю: %1</translation>
    </message>
    <message>
        <source>the history holds no game</source>
        <translation>в истории нет ни одной игры</translation>
    </message>
    <message>
        <source>no game with the id %1 in the history</source>
        <translation>в истории нет игры с номером %1</translation>
    </message>
    <message>
        <source>usage: veltrane --export-replay ID|last FILE</source>
        <translation>использование: veltrane --export-replay ID|last FILE</translation>
    </message>
</context>
<context>
    <name>FieldAccess</name>
    <message>
        <source>%3, row %1, column %2</source>
        <translation>%3, строка %1, столбец %2</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>строка %1, столбец %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n flagged</source>
        <translation>
            <numerusform>%n с флажком</numerusform>
            <numerusform>%n с флажком</numerusform>
            <numerusform>%n с флажком</numerusform>
        </translation>
    </message>
    <message>
        <source>1 question mark</source>
        <translation>1 вопросительный знак</translation>
    </message>
    <message numerus="yes">
        <source>%n question marks</source>
        <translation>
            <numerusform>%n вопросительный знак</numerusform>
            <numerusform>%n вопросительных знака</numerusform>
            <numerusform>%n вопросительных знаков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n covered</source>
        <translation>
            <numerusform>%n закрытая</numerusform>
            <numerusform>%n закрытых</numerusform>
            <numerusform>%n закрытых</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n открытая</numerusform>
            <numerusform>%n открытых</numerusform>
            <numerusform>%n открытых</numerusform>
        </translation>
    </message>
    <message>
        <source>no covered blocks around</source>
        <translation>вокруг нет закрытых клеток</translation>
    </message>
    <message>
        <source>%1 around</source>
        <translation>вокруг %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>с флажком</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>вопросительный знак</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>неверный флажок</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрыта</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пуста</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>мина</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>взорванная мина</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>--generate takes a count from 1 to %1</source>
        <translation>--generate принимает количество от 1 до %1</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, e.g. 30x16</source>
        <translation>--size принимает ШИРИНАxВЫСОТА, например 30x16</translation>
    </message>
    <message>
        <source>--first takes COLUMN,ROW, e.g. 4,7</source>
        <translation>--first принимает СТОЛБЕЦ,СТРОКА, например 4,7</translation>
    </message>
    <message>
        <source>--time-limit takes seconds per board, more than 0 and at most 86400</source>
        <translation>--time-limit принимает число секунд на поле, больше 0 и не больше 86400</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed принимает целое число от 0 до 18446744073709551615</translation>
    </message>
    <message>
        <source>--generate, --size and --mines are all needed</source>
        <translation>нужны все три: --generate, --size и --mines</translation>
    </message>
    <message>
        <source>the field is %1 to %2 blocks each way</source>
        <translation>поле должно быть от %1 до %2 клеток в каждую сторону</translation>
    </message>
    <message>
        <source>the first click lies off the field</source>
        <translation>первый щелчок лежит за пределами поля</translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit outside the first click&apos;s 3 x 3 square</source>
        <translation>
            <numerusform>слишком много мин: вне квадрата 3 x 3 вокруг первого щелчка помещается не больше %n мины</numerusform>
            <numerusform>слишком много мин: вне квадрата 3 x 3 вокруг первого щелчка помещается не больше %n мин</numerusform>
            <numerusform>слишком много мин: вне квадрата 3 x 3 вокруг первого щелчка помещается не больше %n мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit</source>
        <translation>
            <numerusform>слишком много мин: помещается не больше %n мины</numerusform>
            <numerusform>слишком много мин: помещается не больше %n мин</numerusform>
            <numerusform>слишком много мин: помещается не больше %n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>зерно %1</translation>
    </message>
    <message>
        <source>board %1 of %2 (first click %3,%4) not made: no no-guess board found within %5 seconds</source>
        <extracomment>%5 is the time limit in seconds as it was given, perhaps a fraction (0.5).</extracomment>
        <translation>поле %1 из %2 (первый щелчок %3,%4) не создано: поле без угадывания не найдено за %5 с</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards not made</source>
        <extracomment>%1 of the %n boards asked for could not be made.</extracomment>
        <translation>
            <numerusform>не создано %1 из %n поля</numerusform>
            <numerusform>не создано %1 из %n полей</numerusform>
            <numerusform>не создано %1 из %n полей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>unknown event &apos;%1&apos;</source>
        <translation>неизвестное событие «%1»</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is not &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</source>
        <translation>событие «%1» не имеет вида &lt;буква&gt;&lt;столбец&gt;,&lt;строка&gt;@&lt;мс&gt;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid block</source>
        <translation>в событии «%1» нет допустимой клетки</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid time</source>
        <translation>в событии «%1» нет допустимого времени</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is earlier than the one before it</source>
        <translation>событие «%1» раньше предыдущего</translation>
    </message>
    <message>
        <source>not a gesture recording of version 1</source>
        <translation>это не запись действий мыши версии 1</translation>
    </message>
    <message>
        <source>no valid block size</source>
        <translation>нет допустимого размера клеток</translation>
    </message>
</context>
<context>
    <name>HighscoresDialog</name>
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
</context>
<context>
    <name>HintText</name>
    <message>
        <source>The %1 at column %2, row %3 has no mine around it, so column %4, row %5 is safe.</source>
        <translation>Вокруг числа %1 в столбце %2, строке %3 не осталось мин, поэтому клетка в столбце %4, строке %5 безопасна.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 touches only one covered block, so column %4, row %5 is a mine.</source>
        <translation>Число %1 в столбце %2, строке %3 касается только одной закрытой клетки, поэтому в столбце %4, строке %5 мина.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 at column %2, row %3 touches only %n covered blocks, all of them mines, so column %4, row %5 is a mine.</source>
        <translation>
            <numerusform>Рядом с числом %1 в столбце %2, строке %3 всего %n закрытая клетка, и она заминирована, поэтому в столбце %4, строке %5 мина.</numerusform>
            <numerusform>Рядом с числом %1 в столбце %2, строке %3 всего %n закрытые клетки, и все они заминированы, поэтому в столбце %4, строке %5 мина.</numerusform>
            <numerusform>Рядом с числом %1 в столбце %2, строке %3 всего %n закрытых клеток, и все они заминированы, поэтому в столбце %4, строке %5 мина.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is a mine.</source>
        <translation>Числа %1 в столбце %2, строке %3 и %4 в столбце %5, строке %6 вместе доказывают, что в столбце %7, строке %8 мина.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is safe.</source>
        <translation>Числа %1 в столбце %2, строке %3 и %4 в столбце %5, строке %6 вместе доказывают, что клетка в столбце %7, строке %8 безопасна.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is a mine.</source>
        <translation>Числа вокруг этой части поля вместе доказывают, что в столбце %1, строке %2 мина.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is safe.</source>
        <translation>Числа вокруг этой части поля вместе доказывают, что клетка в столбце %1, строке %2 безопасна.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is a mine.</source>
        <translation>Решают только оставшиеся мины: при 1 мине на поле в столбце %1, строке %2 мина.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is safe.</source>
        <translation>Решают только оставшиеся мины: при 1 мине на поле клетка в столбце %1, строке %2 безопасна.</translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is a mine.</source>
        <translation>
            <numerusform>Решают только оставшиеся мины: при %n мине на поле в столбце %1, строке %2 мина.</numerusform>
            <numerusform>Решают только оставшиеся мины: при %n минах на поле в столбце %1, строке %2 мина.</numerusform>
            <numerusform>Решают только оставшиеся мины: при %n минах на поле в столбце %1, строке %2 мина.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is safe.</source>
        <translation>
            <numerusform>Решают только оставшиеся мины: при %n мине на поле клетка в столбце %1, строке %2 безопасна.</numerusform>
            <numerusform>Решают только оставшиеся мины: при %n минах на поле клетка в столбце %1, строке %2 безопасна.</numerusform>
            <numerusform>Решают только оставшиеся мины: при %n минах на поле клетка в столбце %1, строке %2 безопасна.</numerusform>
        </translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 has no mine around it, so it is safe.</source>
        <translation>Флажок в столбце %1, строке %2 стоит неверно: вокруг числа %3 в столбце %4, строке %5 не осталось мин, значит, эта клетка безопасна.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 and the %6 at column %7, row %8 together prove that it is safe.</source>
        <translation>Флажок в столбце %1, строке %2 стоит неверно: числа %3 в столбце %4, строке %5 и %6 в столбце %7, строке %8 вместе доказывают, что эта клетка безопасна.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the numbers around this part of the field together prove that it is safe.</source>
        <translation>Флажок в столбце %1, строке %2 стоит неверно: числа вокруг этой части поля вместе доказывают, что эта клетка безопасна.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with 1 mine on the field it is safe.</source>
        <translation>Флажок в столбце %1, строке %2 стоит неверно: решают только оставшиеся мины, и при 1 мине на поле эта клетка безопасна.</translation>
    </message>
    <message numerus="yes">
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with %n mines on the field it is safe.</source>
        <translation>
            <numerusform>Флажок в столбце %1, строке %2 стоит неверно: решают только оставшиеся мины, и при %n мине на поле эта клетка безопасна.</numerusform>
            <numerusform>Флажок в столбце %1, строке %2 стоит неверно: решают только оставшиеся мины, и при %n минах на поле эта клетка безопасна.</numerusform>
            <numerusform>Флажок в столбце %1, строке %2 стоит неверно: решают только оставшиеся мины, и при %n минах на поле эта клетка безопасна.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a less than 1 % chance of a mine.</source>
        <translation>Доказать ничего нельзя: лучший вариант — столбец %1, строка %2, вероятность мины меньше 1 %.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a more than 99 % chance of a mine.</source>
        <translation>Доказать ничего нельзя: лучший вариант — столбец %1, строка %2, вероятность мины больше 99 %.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with an %3 % chance of a mine.</source>
        <extracomment>The same sentence as the one with &quot;a %3 %&quot;; English says &quot;an&quot; before 8, 11, 18, 80..89.</extracomment>
        <translation>Доказать ничего нельзя: лучший вариант — столбец %1, строка %2, вероятность мины %3 %.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a %3 % chance of a mine.</source>
        <translation>Доказать ничего нельзя: лучший вариант — столбец %1, строка %2, вероятность мины %3 %.</translation>
    </message>
    <message>
        <source>Nothing is left to open or flag.</source>
        <translation>Больше нечего открывать или отмечать флажком.</translation>
    </message>
    <message>
        <source>No layout of mines fits these numbers, so nothing can be proven.</source>
        <translation>Ни одна расстановка мин не согласуется с этими числами, поэтому доказать ничего нельзя.</translation>
    </message>
    <message>
        <source>Open a block first.</source>
        <translation>Сначала откройте клетку.</translation>
    </message>
    <message>
        <source>This game is over: there is nothing to hint.</source>
        <translation>Игра окончена: подсказывать нечего.</translation>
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
    <message>
        <source>Custom</source>
        <translation>Особые</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Выиграна</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Проиграна</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Брошена</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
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
        <translation>запустить игру или вывести на передний план уже запущенную</translation>
    </message>
    <message>
        <source>print N boards, one a line: WxH:X,Y:BOARD</source>
        <translation>вывести N полей, по одному в строке: WxH:X,Y:BOARD</translation>
    </message>
    <message>
        <source>print the hint and every block&apos;s chance of a mine;
POSITION: rows joined by /, # covered, F flagged, 0-8</source>
        <translation>вывести подсказку и вероятность мины для каждой клетки;
POSITION: строки через /, # — закрытая, F — с флажком, 0-8</translation>
    </message>
    <message>
        <source>write a game of the history as a RAW video file</source>
        <translation>записать игру из истории в видеофайл RAW</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>этот текст</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>версия программы</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Starts the first line of --help; the lines below are indented as far as it is long</extracomment>
        <translation>использование:</translation>
    </message>
</context>
<context>
    <name>MovesText</name>
    <message>
        <source>a space between moves expected at character %1</source>
        <translation>ожидается пробел между ходами (символ %1)</translation>
    </message>
    <message>
        <source>a time earlier than the move before at character %1</source>
        <translation>время раньше, чем у предыдущего хода (символ %1)</translation>
    </message>
    <message>
        <source>a leading zero at character %1</source>
        <translation>ведущий ноль (символ %1)</translation>
    </message>
    <message>
        <source>a number too large at character %1</source>
        <translation>слишком большое число (символ %1)</translation>
    </message>
    <message>
        <source>a number expected at character %1</source>
        <translation>ожидается число (символ %1)</translation>
    </message>
    <message>
        <source>a number out of range at character %1</source>
        <translation>число вне допустимого диапазона (символ %1)</translation>
    </message>
    <message>
        <source>a comma expected at character %1</source>
        <translation>ожидается запятая (символ %1)</translation>
    </message>
    <message>
        <source>a move expected at character %1</source>
        <translation>ожидается ход (символ %1)</translation>
    </message>
    <message>
        <source>an unknown kind of move at character %1</source>
        <translation>неизвестный вид хода (символ %1)</translation>
    </message>
    <message>
        <source>&apos;@&apos; and the time expected at character %1</source>
        <translation>ожидаются «@» и время (символ %1)</translation>
    </message>
</context>
<context>
    <name>veltrane::BlockSizeDialog</name>
    <message>
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
</context>
<context>
    <name>veltrane::BoardIdDialog</name>
    <message>
        <source>Play board id</source>
        <translation>Играть по коду поля</translation>
    </message>
    <message>
        <source>Board id:</source>
        <translation>Код поля:</translation>
    </message>
    <message>
        <source>Type or paste a board id.</source>
        <translation>Введите или вставьте код поля.</translation>
    </message>
</context>
<context>
    <name>veltrane::CustomSizeDialog</name>
    <message>
        <source>Custom</source>
        <translation>Особое поле</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Мины:</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>Мины</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Осталось мин</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>veltrane::GameHistory</name>
    <message>
        <source>SQLite gave no reason</source>
        <translation>SQLite не сообщил причину</translation>
    </message>
    <message>
        <source>SQLite error %1</source>
        <translation>ошибка SQLite %1</translation>
    </message>
    <message>
        <source>the file is not a game history or is damaged: %1</source>
        <translation>файл не является историей игр или повреждён: %1</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be created, so new games are not recorded.</source>
        <translation>Не удаётся создать папку истории %1, поэтому новые игры не записываются.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) and cannot be moved aside, so new games are not recorded.</source>
        <translation>Файл истории %1 нельзя использовать (%2), а переименовать его не удаётся, поэтому новые игры не записываются.</translation>
    </message>
    <message>
        <source>A fresh history file %1 cannot be started (%2), so new games are not recorded.</source>
        <translation>Не удаётся начать новый файл истории %1 (%2), поэтому новые игры не записываются.</translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation>на его месте папка</translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n bytes, too few for a database</source>
        <translation>
            <numerusform>в нём всего %n байт, слишком мало для базы данных</numerusform>
            <numerusform>в нём всего %n байта, слишком мало для базы данных</numerusform>
            <numerusform>в нём всего %n байт, слишком мало для базы данных</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>это не база данных SQLite</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>его заголовок повреждён</translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes, not a whole number of pages)</source>
        <translation>он обрезан (размер в байтах — %1, не целое число страниц)</translation>
    </message>
    <message>
        <source>it holds another program&apos;s tables, not a game history</source>
        <translation>в нём таблицы другой программы, а не история игр</translation>
    </message>
    <message>
        <source>its tables are not those of a game history: the column games.%1 is missing</source>
        <translation>его таблицы не похожи на таблицы истории игр: нет столбца games.%1</translation>
    </message>
    <message>
        <source>The history file %1 cannot be opened (%2), so new games are not recorded.</source>
        <translation>Не удаётся открыть файл истории %1 (%2), поэтому новые игры не записываются.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing</source>
        <translation>нет драйвера SQLite для Qt</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Veltrane</source>
        <translation>история записана более новой версией Veltrane</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Veltrane, so new games are not recorded in it.</source>
        <translation>Файл истории %1 записан более новой версией Veltrane, поэтому новые игры в него не записываются.</translation>
    </message>
    <message>
        <source>The player&apos;s name could not be written to the history file %1 (%2).</source>
        <translation>Не удалось записать имя игрока в файл истории %1 (%2).</translation>
    </message>
    <message>
        <source>The hall of fame&apos;s answer could not be written to the history file %1 (%2).</source>
        <translation>Не удалось записать ответ зала славы в файл истории %1 (%2).</translation>
    </message>
    <message>
        <source>The history is busy; 1 game is waiting to be written.</source>
        <translation>История занята; 1 игра ждёт записи.</translation>
    </message>
    <message numerus="yes">
        <source>The history is busy; %n games are waiting to be written.</source>
        <translation>
            <numerusform>История занята; %n игра ждёт записи.</numerusform>
            <numerusform>История занята; %n игры ждут записи.</numerusform>
            <numerusform>История занята; %n игр ждут записи.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last game could not be written to the history file %1 (%2).</source>
        <translation>Не удалось записать последнюю игру в файл истории %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the game history: %1</source>
        <translation>Не удаётся прочитать историю игр: %1</translation>
    </message>
    <message>
        <source>the game history is not open</source>
        <translation>история игр не открыта</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>история не открыта</translation>
    </message>
    <message>
        <source>The game history is not open.</source>
        <translation>История игр не открыта.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameAddressDialog</name>
    <message>
        <source>Hall of fame address</source>
        <translation>Адрес зала славы</translation>
    </message>
    <message>
        <source>The address where you enter your score codes (http or https).
Leave it empty for the game&apos;s own:
%1</source>
        <translation>Адрес, по которому вы вводите коды результатов (http или https).
Оставьте строку пустой, чтобы использовать зал славы самой игры:
%1</translation>
    </message>
    <message>
        <source>The hall of fame address must be a whole http or https address, such as http://192.168.1.20:8080/, or empty for the game&apos;s own.</source>
        <translation>Адрес зала славы должен быть полным адресом http или https, например http://192.168.1.20:8080/, или пустым — для зала славы самой игры.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameClient</name>
    <message>
        <source>the answer did not come from a hall of fame</source>
        <translation>ответ пришёл не от зала славы</translation>
    </message>
    <message>
        <source>The board of the day cannot be fetched: %1.</source>
        <translation>Не удалось загрузить поле дня: %1.</translation>
    </message>
    <message>
        <source>it could not read the game</source>
        <translation>он не смог прочитать игру</translation>
    </message>
    <message>
        <source>it already has this game, or a game on its board</source>
        <translation>в нём уже есть эта игра или игра на её поле</translation>
    </message>
    <message>
        <source>the game is too large</source>
        <translation>игра слишком велика</translation>
    </message>
    <message>
        <source>it did not take the game&apos;s form</source>
        <translation>он не принял игру в таком виде</translation>
    </message>
    <message>
        <source>it is not a valid win</source>
        <translation>это не засчитываемая победа</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>код ответа HTTP %1</translation>
    </message>
    <message>
        <source>the hall of fame did not answer within 1 second</source>
        <translation>зал славы не ответил за 1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>the hall of fame did not answer within %n seconds</source>
        <translation>
            <numerusform>зал славы не ответил за %n секунду</numerusform>
            <numerusform>зал славы не ответил за %n секунды</numerusform>
            <numerusform>зал славы не ответил за %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>the hall of fame refused the connection</source>
        <translation>зал славы отказал в соединении</translation>
    </message>
    <message>
        <source>the hall of fame&apos;s host was not found (is the network up?)</source>
        <translation>сервер зала славы не найден (есть ли подключение к сети?)</translation>
    </message>
    <message>
        <source>the hall of fame closed the connection without answering</source>
        <translation>зал славы закрыл соединение, не ответив</translation>
    </message>
    <message>
        <source>there is no network</source>
        <translation>нет сети</translation>
    </message>
    <message>
        <source>the secure connection to the hall of fame failed</source>
        <translation>не удалось установить защищённое соединение с залом славы</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1, at rank %2.</source>
        <translation>Зал славы принял эту игру под номером %1, место — %2.</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1.</source>
        <translation>Зал славы принял эту игру под номером %1.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame is taking too many games; try again in a minute.</source>
        <translation>Игра не отправлена: зал славы сейчас принимает слишком много игр; попробуйте через минуту.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame had a fault (HTTP status %1).</source>
        <translation>Игра не отправлена: в зале славы произошёл сбой (код ответа HTTP %1).</translation>
    </message>
    <message>
        <source>The hall of fame refused this game: %1</source>
        <translation>Зал славы отклонил эту игру: %1</translation>
    </message>
    <message>
        <source>The game was not sent: the answer did not come from a hall of fame.</source>
        <translation>Игра не отправлена: ответ пришёл не от зала славы.</translation>
    </message>
    <message>
        <source>the hall of fame is busy; try again in a minute</source>
        <translation>зал славы занят; попробуйте через минуту</translation>
    </message>
    <message>
        <source>the hall of fame answered with HTTP status %1</source>
        <translation>зал славы ответил кодом HTTP %1</translation>
    </message>
    <message>
        <source>its board does not fit the level</source>
        <translation>её поле не соответствует уровню</translation>
    </message>
    <message>
        <source>The game was not sent: %1.</source>
        <translation>Игра не отправлена: %1.</translation>
    </message>
</context>
<context>
    <name>veltrane::HelpWindow</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Справка Veltrane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The file is too large to be a help file.</source>
        <translation>Файл слишком велик для файла справки.</translation>
    </message>
    <message>
        <source>The help file could not be opened.

%1
%2</source>
        <extracomment>%1 the file&apos;s place, %2 the reason</extracomment>
        <translation>Не удалось открыть файл справки.

%1
%2</translation>
    </message>
</context>
<context>
    <name>veltrane::HighscoresDialog</name>
    <message>
        <source>No entry</source>
        <translation>Нет записи</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Beginner highscores, All those of all three levels.</source>
        <translation>Вы уверены? «Да» очищает рекорды уровня Новичок, «Все» — рекорды всех трёх уровней.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Intermediate highscores, All those of all three levels.</source>
        <translation>Вы уверены? «Да» очищает рекорды уровня Любитель, «Все» — рекорды всех трёх уровней.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Expert highscores, All those of all three levels.</source>
        <translation>Вы уверены? «Да» очищает рекорды уровня Профессионал, «Все» — рекорды всех трёх уровней.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Все</translation>
    </message>
</context>
<context>
    <name>veltrane::MainWindow</name>
    <message>
        <source>&amp;Accessibility</source>
        <translation>Спе&amp;циальные возможности</translation>
    </message>
    <message>
        <source>Row and column &amp;before the block</source>
        <translation>Строка и столбец в &amp;начале</translation>
    </message>
    <message>
        <source>Row and column &amp;after the block</source>
        <translation>Строка и столбец в &amp;конце</translation>
    </message>
    <message>
        <source>&amp;No row and column</source>
        <translation>&amp;Без строки и столбца</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>Вид &amp;клеток</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Классический</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Высокий контраст</translation>
    </message>
    <message>
        <source>No number with covered blocks around</source>
        <translation>Нет чисел, рядом с которыми есть закрытые клетки</translation>
    </message>
    <message>
        <source>No covered block</source>
        <translation>Нет закрытых клеток</translation>
    </message>
    <message>
        <source>Game lost after 1 second</source>
        <translation>Игра проиграна через 1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>Game lost after %n seconds</source>
        <translation>
            <numerusform>Игра проиграна через %n секунду</numerusform>
            <numerusform>Игра проиграна через %n секунды</numerusform>
            <numerusform>Игра проиграна через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Game won in 1 second</source>
        <translation>Игра выиграна за 1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>Game won in %n seconds</source>
        <translation>
            <numerusform>Игра выиграна за %n секунду</numerusform>
            <numerusform>Игра выиграна за %n секунды</numerusform>
            <numerusform>Игра выиграна за %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mine left</source>
        <translation>осталась 1 мина</translation>
    </message>
    <message numerus="yes">
        <source>%n mines left</source>
        <translation>
            <numerusform>осталась %n мина</numerusform>
            <numerusform>осталось %n мины</numerusform>
            <numerusform>осталось %n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>1 covered block</source>
        <translation>1 закрытая клетка</translation>
    </message>
    <message numerus="yes">
        <source>%n covered blocks</source>
        <translation>
            <numerusform>%n закрытая клетка</numerusform>
            <numerusform>%n закрытые клетки</numerusform>
            <numerusform>%n закрытых клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: %1, %2</source>
        <extracomment>%1 the mines left, %2 the covered blocks</extracomment>
        <translation>Игра не начата: %1, %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 the mines left, %2 the seconds played, %3 the covered blocks</extracomment>
        <translation>%1, время %2, %3</translation>
    </message>
    <message>
        <source>Opened 1 block</source>
        <translation>Открыта 1 клетка</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n blocks</source>
        <translation>
            <numerusform>Открыта %n клетка</numerusform>
            <numerusform>Открыто %n клетки</numerusform>
            <numerusform>Открыто %n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Флажок поставлен</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Вопросительный знак</translation>
    </message>
    <message>
        <source>Flag removed</source>
        <translation>Флажок снят</translation>
    </message>
    <message>
        <source>Question mark removed</source>
        <translation>Вопросительный знак снят</translation>
    </message>
    <message>
        <source>Game lost</source>
        <translation>Игра проиграна</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Send to the hall of &amp;fame...</source>
        <translation>&amp;Отправить в зал славы...</translation>
    </message>
    <message>
        <source>Board of the &amp;day</source>
        <translation>Поле &amp;дня</translation>
    </message>
    <message>
        <source>Send this game to the hall of fame?</source>
        <translation>Отправить эту игру в зал славы?</translation>
    </message>
    <message>
        <source>This game cannot be sent: it is not in the history yet.</source>
        <translation>Эту игру нельзя отправить: её ещё нет в истории.</translation>
    </message>
    <message>
        <source>This game is already in the hall of fame.</source>
        <translation>Эта игра уже есть в зале славы.</translation>
    </message>
    <message>
        <source>Send to the hall of fame</source>
        <translation>Отправить в зал славы</translation>
    </message>
    <message>
        <source>Your name in the hall of fame:</source>
        <translation>Ваше имя в зале славы:</translation>
    </message>
    <message>
        <source>Sending the game to the hall of fame...</source>
        <translation>Игра отправляется в зал славы...</translation>
    </message>
    <message>
        <source>The game stays in the history; Tools &gt; Replays... can send it again.</source>
        <translation>Игра остаётся в истории; её можно отправить снова через Сервис &gt; Записи игр...</translation>
    </message>
    <message>
        <source>Fetching the board of the day...</source>
        <translation>Загрузка поля дня...</translation>
    </message>
    <message>
        <source>This is the board of the day for %1. The block in column %2, row %3 (counted from the top left) holds no mine: open it first.</source>
        <extracomment>%1 the day&apos;s date (2027-01-04), %2 and %3 counted from 1</extracomment>
        <translation>Это поле дня на %1. В клетке в столбце %2, строке %3 (считая от левого верхнего угла) нет мины: откройте её первой.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Па&amp;уза</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Пауза при потере фокуса окном</translation>
    </message>
    <message>
        <source>No no-guess board of this size was found in time, so this game is a classic deal.</source>
        <translation>Поле без угадывания такого размера не нашлось вовремя, поэтому в этой игре классическая расстановка мин.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>Нови&amp;чок</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Любитель</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Профессионал</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Особые...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Метки (?)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>П&amp;араметры...</translation>
    </message>
    <message>
        <source>&amp;Highscores...</source>
        <translation>&amp;Рекорды...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Статистика...</translation>
    </message>
    <message>
        <source>&amp;Hall of fame address...</source>
        <translation>&amp;Адрес зала славы...</translation>
    </message>
    <message>
        <source>&amp;No-guess boards</source>
        <translation>Поля &amp;без угадывания</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Справка...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>This game: a classic deal; the next: a no-guess board</source>
        <translation>Эта игра: классическая расстановка; следующая: поле без угадывания</translation>
    </message>
    <message>
        <source>This game: a classic deal</source>
        <translation>Эта игра: классическая расстановка</translation>
    </message>
    <message>
        <source>This game: a no-guess board</source>
        <translation>Эта игра: поле без угадывания</translation>
    </message>
    <message>
        <source>This game: a no-guess board; the next: a classic deal</source>
        <translation>Эта игра: поле без угадывания; следующая: классическая расстановка</translation>
    </message>
    <message>
        <source>This game: a board played again (no ten-best entry)</source>
        <translation>Эта игра: повторно сыгранное поле (не попадает в рекорды)</translation>
    </message>
    <message>
        <source>This game: the board of the day (no ten-best entry)</source>
        <translation>Эта игра: поле дня (не попадает в рекорды)</translation>
    </message>
    <message>
        <source>This game: assisted by the solver (no ten-best entry)</source>
        <translation>Эта игра: с помощью программы (не попадает в рекорды)</translation>
    </message>
    <message>
        <source>New game
%1</source>
        <extracomment>The face button&apos;s tool tip; %1 how the game in play was dealt</extracomment>
        <translation>Новая игра
%1</translation>
    </message>
    <message>
        <source>Veltrane
A mine-clearing puzzle game

Version %1
Released %2</source>
        <extracomment>%1 the version number, %2 the release date (2026-12-14)</extracomment>
        <translation>Veltrane
Головоломка о разминировании поля

Версия %1
Дата выпуска: %2</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>&amp;Записи игр...</translation>
    </message>
    <message>
        <source>Play &amp;board id...</source>
        <translation>&amp;Играть по коду поля...</translation>
    </message>
    <message>
        <source>This board id cannot be played: %1.</source>
        <extracomment>%1 why, a clause such as &quot;its layout is damaged&quot;</extracomment>
        <translation>По этому коду поля нельзя сыграть: %1.</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>Show &amp;chances</source>
        <translation>Показать &amp;вероятности</translation>
    </message>
</context>
<context>
    <name>veltrane::NameDialog</name>
    <message>
        <source>Highscore</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Congratulations, you got a highscore!</source>
        <translation>Поздравляем, вы установили рекорд!</translation>
    </message>
    <message>
        <source>Seconds per Bomb:</source>
        <translation>Секунд на бомбу:</translation>
    </message>
    <message>
        <source>Average number of seconds spent on every bomb</source>
        <translation>Среднее число секунд, потраченных на каждую бомбу</translation>
    </message>
    <message>
        <source>Squares per Second:</source>
        <translation>Клеток в секунду:</translation>
    </message>
    <message>
        <source>Average number of cleared squares per second</source>
        <translation>Среднее число открытых клеток в секунду</translation>
    </message>
    <message>
        <source>Your score code is:</source>
        <translation>Ваш код результата:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Введите ваше имя:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>You made it in %n seconds!</source>
        <translation>
            <numerusform>Вы справились за %n секунду!</numerusform>
            <numerusform>Вы справились за %n секунды!</numerusform>
            <numerusform>Вы справились за %n секунд!</numerusform>
        </translation>
    </message>
    <message>
        <source>The score code you got will let you participate
in the Veltrane Hall of Fame on the Internet.

Remember your score code and go to this URL and
enter it together with your name: </source>
        <translation>Полученный код результата позволит вам участвовать
в зале славы Veltrane в Интернете.

Запомните код результата, перейдите по этому адресу
и введите его вместе со своим именем: </translation>
    </message>
    <message>
        <source>The code is also copied to the clipboard, you
may paste it in another application (CTRL-V).</source>
        <translation>Код также скопирован в буфер обмена, его можно
вставить в другую программу (CTRL-V).</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayList</name>
    <message>
        <source>no-guess</source>
        <translation>без угадывания</translation>
    </message>
    <message>
        <source>replayed</source>
        <translation>переигранная</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>поле дня</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>с помощью</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>классическая</translation>
    </message>
    <message>
        <source>the game is no longer in the history</source>
        <translation>игры больше нет в истории</translation>
    </message>
    <message>
        <source>Accepted #%1</source>
        <translation>Принята, №%1</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Отклонена</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Не отправлена</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Записи игр</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Все уровни</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Все результаты</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Зал славы</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Смотреть</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Play this board again</source>
        <translation>Сыграть это &amp;поле снова</translation>
    </message>
    <message>
        <source>Copy board &amp;id</source>
        <translation>Копировать &amp;код поля</translation>
    </message>
    <message>
        <source>&amp;Send...</source>
        <translation>&amp;Отправить...</translation>
    </message>
    <message>
        <source>Sends the game to the hall of fame: a classic win at a fixed level, or a board of the day, not yet accepted there</source>
        <translation>Отправляет игру в зал славы: классическую победу на постоянном уровне или поле дня, ещё не принятые там</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Не удаётся прочитать историю: %1</translation>
    </message>
    <message>
        <source>its board cannot be read</source>
        <translation>не удаётся прочитать её поле</translation>
    </message>
    <message>
        <source>This game cannot be watched: %1.</source>
        <translation>Эту игру нельзя посмотреть: %1.</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>Запись игры: %1, %2</translation>
    </message>
    <message>
        <source>Export replay</source>
        <translation>Экспорт записи игры</translation>
    </message>
    <message>
        <source>RAW video files (*.rawvf);;All files (*)</source>
        <translation>Видеофайлы RAW (*.rawvf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The replay was not exported: %1.</source>
        <translation>Запись игры не экспортирована: %1.</translation>
    </message>
    <message>
        <source>The board of this game cannot be read.</source>
        <translation>Не удаётся прочитать поле этой игры.</translation>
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
        <translation>Ход назад (стрелка влево)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Воспроизвести или приостановить (Space)</translation>
    </message>
    <message>
        <source>One move forward (Right)</source>
        <translation>Ход вперёд (стрелка вправо)</translation>
    </message>
    <message>
        <source>%1x</source>
        <comment>a replay&apos;s speed</comment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <translation>Время: %1 с</translation>
    </message>
    <message>
        <source>3BV/s %1</source>
        <translation>3BV/s: %1</translation>
    </message>
    <message>
        <source>3BV/s -</source>
        <translation>3BV/s: –</translation>
    </message>
    <message>
        <source>Before the first move.</source>
        <translation>До первого хода.</translation>
    </message>
    <message>
        <source>Move %1 of %2: the first opening, safe by the rules.</source>
        <translation>Ход %1 из %2: первое открытие, безопасное по правилам.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: a proven mine flagged.</source>
        <translation>Ход %1 из %2: наверняка: флажок на доказанной мине.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: proven safe.</source>
        <translation>Ход %1 из %2: наверняка: доказанно безопасная клетка.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.</source>
        <translation>Ход %1 из %2: угадывание, вероятность мины %3, наименьшая на поле.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, not the lowest on the field.</source>
        <translation>Ход %1 из %2: угадывание, вероятность мины %3, не наименьшая на поле.</translation>
    </message>
    <message>
        <source>Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was proven.</source>
        <translation>Ход %1 из %2: лишнее угадывание, вероятность мины %3, хотя безопасная клетка была доказана.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven safe block flagged.</source>
        <translation>Ход %1 из %2: ошибка: флажок на доказанно безопасной клетке.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven mine opened.</source>
        <translation>Ход %1 из %2: ошибка: открыта доказанная мина.</translation>
    </message>
    <message>
        <source>Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).</source>
        <translation>Ход %1 из %2: флажок, не доказанный числами (вероятность мины %3).</translation>
    </message>
    <message>
        <source>Move %1 of %2: nothing opened or flagged.</source>
        <translation>Ход %1 из %2: ничего не открыто и не отмечено.</translation>
    </message>
    <message>
        <source>Guesses: %1</source>
        <translation>Угадывания: %1</translation>
    </message>
    <message>
        <source>Avoidable guesses: %1</source>
        <translation>Лишние угадывания: %1</translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <translation>Ошибки: %1</translation>
    </message>
    <message>
        <source>Effective clicks: %1 of %2</source>
        <translation>Полезные щелчки: %1 из %2</translation>
    </message>
    <message>
        <source>Correctness: %1</source>
        <translation>Корректность: %1</translation>
    </message>
    <message>
        <source>Throughput: %1</source>
        <translation>Результативность: %1</translation>
    </message>
    <message>
        <source>RQP: %1</source>
        <translation>RQP: %1</translation>
    </message>
    <message>
        <source>NF: yes</source>
        <translation>NF: да</translation>
    </message>
    <message>
        <source>NF: no</source>
        <translation>NF: нет</translation>
    </message>
</context>
<context>
    <name>veltrane::StatisticsWindow</name>
    <message>
        <source>No-guess</source>
        <translation>Без угадывания</translation>
    </message>
    <message>
        <source>Replayed</source>
        <translation>Переигранные</translation>
    </message>
    <message>
        <source>Board of the day</source>
        <translation>Поле дня</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>С помощью</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Сыграно игр:</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Выиграно игр:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Доля побед:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Текущая серия побед:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Лучшая серия побед:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Лучшее время:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Среднее время:</translation>
    </message>
    <message>
        <source>Best 3BV/s:</source>
        <translation>Лучший 3BV/s:</translation>
    </message>
    <message>
        <source>Average 3BV/s:</source>
        <translation>Средний 3BV/s:</translation>
    </message>
    <message>
        <source>Average IOE:</source>
        <translation>Средний IOE:</translation>
    </message>
    <message>
        <source>No-flag wins:</source>
        <translation>Победы без флажков:</translation>
    </message>
    <message>
        <source>Wins needing no guess:</source>
        <translation>Победы без угадывания:</translation>
    </message>
    <message>
        <source>Average Correctness:</source>
        <translation>Средняя корректность:</translation>
    </message>
    <message>
        <source>Average Throughput:</source>
        <translation>Средняя результативность:</translation>
    </message>
    <message>
        <source>Best RQP:</source>
        <translation>Лучший RQP:</translation>
    </message>
    <message>
        <source>Average RQP:</source>
        <translation>Средний RQP:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>3BV done:</source>
        <translation>Сделано 3BV:</translation>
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
        <translation>Щелчки:</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Экспорт истории</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Режим:</translation>
    </message>
    <message>
        <source>No-&amp;flag games only</source>
        <translation>Только игры без &amp;флажков</translation>
    </message>
    <message>
        <source>Count only the games in which you placed no flag (their wins are NF)</source>
        <translation>Учитывать только игры, в которых вы не поставили ни одного флажка (их победы — NF)</translation>
    </message>
    <message>
        <source>Width x height / mines, the most played first</source>
        <translation>Ширина × высота / мины, самые частые первыми</translation>
    </message>
    <message>
        <source>Time per win</source>
        <translation>Время каждой победы</translation>
    </message>
    <message>
        <source>3BV/s per win</source>
        <translation>3BV/s каждой победы</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;График:</translation>
    </message>
    <message>
        <source>&amp;Export History as CSV...</source>
        <translation>&amp;Экспорт истории в CSV...</translation>
    </message>
    <message>
        <source>&amp;Reset Level...</source>
        <translation>&amp;Сбросить уровень...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Все игры</translation>
    </message>
    <message>
        <source>Wins analysed</source>
        <translation>Анализ побед</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Последняя игра</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a statistics page: its mode, level and custom size</comment>
        <translation>%2 %3 (%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a statistics page: its mode and level</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>The game history cannot be read (%1).</source>
        <translation>Не удаётся прочитать историю игр (%1).</translation>
    </message>
    <message>
        <source>No games at this level yet. Each game you finish or leave here will be counted.</source>
        <translation>На этом уровне ещё нет игр. Здесь будет учтена каждая игра, которую вы закончите или бросите.</translation>
    </message>
    <message>
        <source>No wins at this level yet. Each win will be drawn here.</source>
        <translation>На этом уровне ещё нет побед. Здесь будет показана каждая победа.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>3BV done of the board&apos;s 3BV</comment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>The history was not exported.

%1</source>
        <translation>История не экспортирована.

%1</translation>
    </message>
    <message>
        <source>Reset the statistics of %1?

Its one game leaves the statistics but stays in the history for replays. The ten best times are kept.</source>
        <translation>Сбросить статистику «%1»?

Из статистики уйдёт её единственная игра, но она останется в истории для записей игр. Десять лучших времён сохранятся.</translation>
    </message>
    <message numerus="yes">
        <source>Reset the statistics of %1?

Its %n games leave the statistics but stay in the history for replays. The ten best times are kept.</source>
        <translation>
            <numerusform>Сбросить статистику «%1»?

Из статистики уйдёт %n игра, но она останется в истории для записей игр. Десять лучших времён сохранятся.</numerusform>
            <numerusform>Сбросить статистику «%1»?

Из статистики уйдут %n игры, но они останутся в истории для записей игр. Десять лучших времён сохранятся.</numerusform>
            <numerusform>Сбросить статистику «%1»?

Из статистики уйдут %n игр, но они останутся в истории для записей игр. Десять лучших времён сохранятся.</numerusform>
        </translation>
    </message>
    <message>
        <source>The statistics were not reset.

%1</source>
        <translation>Статистика не сброшена.

%1</translation>
    </message>
</context>
<context>
    <name>veltrane::WinsChart</name>
    <message>
        <source>Win</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n wins</source>
        <translation>
            <numerusform>Среднее по %n победе</numerusform>
            <numerusform>Среднее по %n победам</numerusform>
            <numerusform>Среднее по %n победам</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
</context>
</TS>
