<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>every row of the position must hold the same number of blocks, at least one</source>
        <translation>局面的每一行必须有相同数量的方块，且至少有一个</translation>
    </message>
    <message>
        <source>unknown block &apos;%1&apos; in the position: # covered, F flagged, 0-8 a number</source>
        <extracomment>#, F and 0-8 are typed as they are.</extracomment>
        <translation>局面中有未知的方块“%1”：# 表示未打开，F 表示插旗，0-8 表示数字</translation>
    </message>
    <message>
        <source>the position is 1 to %1 blocks each way</source>
        <translation>局面的宽和高都必须在 1 到 %1 个方块之间</translation>
    </message>
    <message>
        <source>--analyse, --mines and the position are all needed</source>
        <translation>--analyse、--mines 和局面都必须给出</translation>
    </message>
    <message>
        <source>POSITION: rows joined by /, # covered, F flagged, 0-8 a number</source>
        <extracomment>POSITION is the synopsis&apos; word; #, F and 0-8 are typed as they are.</extracomment>
        <translation>POSITION：用 / 连接的各行，# 表示未打开，F 表示插旗，0-8 表示数字</translation>
    </message>
    <message>
        <source>part of the field was too large to search in full: some blocks may be certain without being called so, and their chances are estimates</source>
        <translation>雷区有一部分太大，无法完整搜索：有些方块可能已经确定却没有标明，它们的概率也只是估计值</translation>
    </message>
</context>
<context>
    <name>BoardId</name>
    <message>
        <source>its layout is damaged</source>
        <translation>它的布局已损坏</translation>
    </message>
    <message>
        <source>it has too many parts</source>
        <translation>它包含的部分太多</translation>
    </message>
    <message>
        <source>it is not a board id of this game</source>
        <translation>它不是本游戏的局面 ID</translation>
    </message>
    <message>
        <source>its size is not a width and a height of %1 to %2</source>
        <translation>它的大小不是 %1 到 %2 之间的宽度和高度</translation>
    </message>
    <message>
        <source>its mine count is not one the game deals at this size (%1 to %2)</source>
        <translation>它的雷数不是游戏在这个大小下会布置的数目（%1 到 %2）</translation>
    </message>
    <message>
        <source>its check does not match: a character is wrong or missing</source>
        <translation>它的校验不符：有字符错误或缺失</translation>
    </message>
    <message>
        <source>its layout does not hold its mine count</source>
        <translation>它的布局与它的雷数不符</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>未知参数“%1”</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --mines, typed as it is.</extracomment>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--mines takes a whole number of mines</source>
        <translation>--mines 需要一个表示雷数的整数</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is the command&apos;s synopsis, its options as they must be typed.</extracomment>
        <translation>用法：%1</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>ExportReplay</name>
    <message>
        <source>game %1 has a duration of %2 ms, which this program never writes</source>
        <translation>对局 %1 的时长为 %2 毫秒，本程序从不会写下这样的值</translation>
    </message>
    <message>
        <source>game %1 has a 3BV of %2 of %3, which this program never writes</source>
        <translation>对局 %1 的 3BV 为 %2（共 %3），本程序从不会写下这样的值</translation>
    </message>
    <message>
        <source>game %1 has no readable board</source>
        <translation>对局 %1 没有可读取的局面</translation>
    </message>
    <message>
        <source>game %1 has no readable moves (%2)</source>
        <translation>对局 %1 没有可读取的操作（%2）</translation>
    </message>
    <message>
        <source>game %1 has no readable recording of its gestures (%2)</source>
        <translation>对局 %1 没有可读取的动作记录（%2）</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <translation>无法读取历史：%1</translation>
    </message>
    <message>
        <source>the history holds no game</source>
        <translation>历史中没有任何对局</translation>
    </message>
    <message>
        <source>no game with the id %1 in the history</source>
        <translation>历史中没有 ID 为 %1 的对局</translation>
    </message>
    <message>
        <source>usage: veltrane --export-replay ID|last FILE</source>
        <translation>用法：veltrane --export-replay ID|last FILE</translation>
    </message>
</context>
<context>
    <name>FieldAccess</name>
    <message>
        <source>%3, row %1, column %2</source>
        <translation>%3，第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>第 %1 行，第 %2 列，%3</translation>
    </message>
    <message numerus="yes">
        <source>%n flagged</source>
        <translation>
            <numerusform>%n 个插旗</numerusform>
        </translation>
    </message>
    <message>
        <source>1 question mark</source>
        <translation>1 个问号</translation>
    </message>
    <message numerus="yes">
        <source>%n question marks</source>
        <translation>
            <numerusform>%n 个问号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n covered</source>
        <translation>
            <numerusform>%n 个未打开</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n 个已打开</numerusform>
        </translation>
    </message>
    <message>
        <source>no covered blocks around</source>
        <translation>周围没有未打开的方块</translation>
    </message>
    <message>
        <source>%1 around</source>
        <translation>周围 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>已插旗</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>问号</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>插错的旗子</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>未打开</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>雷</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>爆炸的雷</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>雷区</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>--generate takes a count from 1 to %1</source>
        <translation>--generate 需要 1 到 %1 之间的数量</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, e.g. 30x16</source>
        <translation>--size 需要 WIDTHxHEIGHT 格式的值，例如 30x16</translation>
    </message>
    <message>
        <source>--first takes COLUMN,ROW, e.g. 4,7</source>
        <translation>--first 需要 COLUMN,ROW 格式的值，例如 4,7</translation>
    </message>
    <message>
        <source>--time-limit takes seconds per board, more than 0 and at most 86400</source>
        <translation>--time-limit 需要每个局面的秒数，大于 0 且不超过 86400</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed 需要 0 到 18446744073709551615 之间的整数</translation>
    </message>
    <message>
        <source>--generate, --size and --mines are all needed</source>
        <translation>--generate、--size 和 --mines 都必须给出</translation>
    </message>
    <message>
        <source>the field is %1 to %2 blocks each way</source>
        <translation>雷区的宽和高都必须在 %1 到 %2 个方块之间</translation>
    </message>
    <message>
        <source>the first click lies off the field</source>
        <translation>第一次点击的位置不在雷区内</translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit outside the first click&apos;s 3 x 3 square</source>
        <translation>
            <numerusform>雷太多：在第一次点击的 3 x 3 方格之外最多只能容纳 %n 颗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit</source>
        <translation>
            <numerusform>雷太多：最多只能容纳 %n 颗</numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>种子 %1</translation>
    </message>
    <message>
        <source>board %1 of %2 (first click %3,%4) not made: no no-guess board found within %5 seconds</source>
        <extracomment>%5 is the time limit in seconds as it was given, perhaps a fraction (0.5).</extracomment>
        <translation>局面 %1/%2（第一次点击 %3,%4）未能生成：在 %5 秒内没有找到无猜局面</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards not made</source>
        <extracomment>%1 of the %n boards asked for could not be made.</extracomment>
        <translation>
            <numerusform>%n 个局面中有 %1 个未能生成</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>unknown event &apos;%1&apos;</source>
        <translation>未知事件“%1”</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is not &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</source>
        <translation>事件“%1”不符合 &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt; 格式</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid block</source>
        <translation>事件“%1”没有有效的方块</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid time</source>
        <translation>事件“%1”没有有效的时间</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is earlier than the one before it</source>
        <translation>事件“%1”早于它前面的事件</translation>
    </message>
    <message>
        <source>not a gesture recording of version 1</source>
        <translation>不是版本 1 的动作记录</translation>
    </message>
    <message>
        <source>no valid block size</source>
        <translation>没有有效的方块大小</translation>
    </message>
</context>
<context>
    <name>HighscoresDialog</name>
    <message>
        <source>Beginner</source>
        <translation>初级</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>The %1 at column %2, row %3 has no mine around it, so column %4, row %5 is safe.</source>
        <translation>第 %2 列、第 %3 行的 %1 周围已没有更多的雷，所以第 %4 列、第 %5 行是安全的。</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 touches only one covered block, so column %4, row %5 is a mine.</source>
        <translation>第 %2 列、第 %3 行的 %1 只挨着一个未打开的方块，所以第 %4 列、第 %5 行是雷。</translation>
    </message>
    <message numerus="yes">
        <source>The %1 at column %2, row %3 touches only %n covered blocks, all of them mines, so column %4, row %5 is a mine.</source>
        <translation>
            <numerusform>第 %2 列、第 %3 行的 %1 只挨着 %n 个未打开的方块，它们全都是雷，所以第 %4 列、第 %5 行是雷。</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is a mine.</source>
        <translation>第 %2 列、第 %3 行的 %1 和第 %5 列、第 %6 行的 %4 共同证明第 %7 列、第 %8 行是雷。</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is safe.</source>
        <translation>第 %2 列、第 %3 行的 %1 和第 %5 列、第 %6 行的 %4 共同证明第 %7 列、第 %8 行是安全的。</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is a mine.</source>
        <translation>雷区这一部分周围的数字共同证明第 %1 列、第 %2 行是雷。</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is safe.</source>
        <translation>雷区这一部分周围的数字共同证明第 %1 列、第 %2 行是安全的。</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is a mine.</source>
        <translation>只能由剩余雷数来决定：雷区上还剩 1 颗雷，所以第 %1 列、第 %2 行是雷。</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is safe.</source>
        <translation>只能由剩余雷数来决定：雷区上还剩 1 颗雷，所以第 %1 列、第 %2 行是安全的。</translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is a mine.</source>
        <translation>
            <numerusform>只能由剩余雷数来决定：雷区上还剩 %n 颗雷，所以第 %1 列、第 %2 行是雷。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is safe.</source>
        <translation>
            <numerusform>只能由剩余雷数来决定：雷区上还剩 %n 颗雷，所以第 %1 列、第 %2 行是安全的。</numerusform>
        </translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 has no mine around it, so it is safe.</source>
        <translation>第 %1 列、第 %2 行的旗子插错了：第 %4 列、第 %5 行的 %3 周围已没有更多的雷，所以那里是安全的。</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 and the %6 at column %7, row %8 together prove that it is safe.</source>
        <translation>第 %1 列、第 %2 行的旗子插错了：第 %4 列、第 %5 行的 %3 和第 %7 列、第 %8 行的 %6 共同证明那里是安全的。</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the numbers around this part of the field together prove that it is safe.</source>
        <translation>第 %1 列、第 %2 行的旗子插错了：雷区这一部分周围的数字共同证明那里是安全的。</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with 1 mine on the field it is safe.</source>
        <translation>第 %1 列、第 %2 行的旗子插错了：只能由剩余雷数来决定，雷区上还剩 1 颗雷，那里是安全的。</translation>
    </message>
    <message numerus="yes">
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with %n mines on the field it is safe.</source>
        <translation>
            <numerusform>第 %1 列、第 %2 行的旗子插错了：只能由剩余雷数来决定，雷区上还剩 %n 颗雷，那里是安全的。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a less than 1 % chance of a mine.</source>
        <translation>什么都无法证明：最佳猜测是第 %1 列、第 %2 行，有雷的概率小于 1%。</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a more than 99 % chance of a mine.</source>
        <translation>什么都无法证明：最佳猜测是第 %1 列、第 %2 行，有雷的概率大于 99%。</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with an %3 % chance of a mine.</source>
        <extracomment>The same sentence as the one with &quot;a %3 %&quot;; English says &quot;an&quot; before 8, 11, 18, 80..89.</extracomment>
        <translation>什么都无法证明：最佳猜测是第 %1 列、第 %2 行，有雷的概率为 %3%。</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a %3 % chance of a mine.</source>
        <translation>什么都无法证明：最佳猜测是第 %1 列、第 %2 行，有雷的概率为 %3%。</translation>
    </message>
    <message>
        <source>Nothing is left to open or flag.</source>
        <translation>已经没有可以打开或插旗的方块了。</translation>
    </message>
    <message>
        <source>No layout of mines fits these numbers, so nothing can be proven.</source>
        <translation>没有任何布雷方式符合这些数字，因此什么都无法证明。</translation>
    </message>
    <message>
        <source>Open a block first.</source>
        <translation>请先打开一个方块。</translation>
    </message>
    <message>
        <source>This game is over: there is nothing to hint.</source>
        <translation>本局已经结束：没有可以提示的了。</translation>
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
        <translation>初级</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>获胜</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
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
        <translation>启动游戏，或把正在运行的游戏窗口调到前台</translation>
    </message>
    <message>
        <source>print N boards, one a line: WxH:X,Y:BOARD</source>
        <translation>输出 N 个局面，每行一个：WxH:X,Y:BOARD</translation>
    </message>
    <message>
        <source>print the hint and every block&apos;s chance of a mine;
POSITION: rows joined by /, # covered, F flagged, 0-8</source>
        <translation>输出提示和每个方块有雷的概率；
POSITION：用 / 连接的各行，# 表示未打开，F 表示插旗，0-8 表示数字</translation>
    </message>
    <message>
        <source>write a game of the history as a RAW video file</source>
        <translation>把历史中的一局写成 RAW 视频文件</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>显示本说明</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>显示版本号</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Starts the first line of --help; the lines below are indented as far as it is long</extracomment>
        <translation>用法：</translation>
    </message>
</context>
<context>
    <name>MovesText</name>
    <message>
        <source>a space between moves expected at character %1</source>
        <translation>第 %1 个字符处应为两步之间的空格</translation>
    </message>
    <message>
        <source>a time earlier than the move before at character %1</source>
        <translation>第 %1 个字符处的时间早于上一步</translation>
    </message>
    <message>
        <source>a leading zero at character %1</source>
        <translation>第 %1 个字符处有前导零</translation>
    </message>
    <message>
        <source>a number too large at character %1</source>
        <translation>第 %1 个字符处的数字太大</translation>
    </message>
    <message>
        <source>a number expected at character %1</source>
        <translation>第 %1 个字符处应为数字</translation>
    </message>
    <message>
        <source>a number out of range at character %1</source>
        <translation>第 %1 个字符处的数字超出范围</translation>
    </message>
    <message>
        <source>a comma expected at character %1</source>
        <translation>第 %1 个字符处应为逗号</translation>
    </message>
    <message>
        <source>a move expected at character %1</source>
        <translation>第 %1 个字符处应为一步操作</translation>
    </message>
    <message>
        <source>an unknown kind of move at character %1</source>
        <translation>第 %1 个字符处的操作种类未知</translation>
    </message>
    <message>
        <source>&apos;@&apos; and the time expected at character %1</source>
        <translation>第 %1 个字符处应为“@”和时间</translation>
    </message>
</context>
<context>
    <name>veltrane::BlockSizeDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
</context>
<context>
    <name>veltrane::BoardIdDialog</name>
    <message>
        <source>Play board id</source>
        <translation>按局面 ID 开局</translation>
    </message>
    <message>
        <source>Board id:</source>
        <translation>局面 ID：</translation>
    </message>
    <message>
        <source>Type or paste a board id.</source>
        <translation>输入或粘贴局面 ID。</translation>
    </message>
</context>
<context>
    <name>veltrane::CustomSizeDialog</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>雷数：</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>雷数</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>veltrane::FieldView</name>
    <message>
        <source>Mines left</source>
        <translation>剩余雷数</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
</context>
<context>
    <name>veltrane::GameHistory</name>
    <message>
        <source>SQLite gave no reason</source>
        <translation>SQLite 没有给出原因</translation>
    </message>
    <message>
        <source>SQLite error %1</source>
        <translation>SQLite 错误 %1</translation>
    </message>
    <message>
        <source>the file is not a game history or is damaged: %1</source>
        <translation>该文件不是对局历史，或者已经损坏：%1</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be created, so new games are not recorded.</source>
        <translation>无法创建历史文件夹 %1，因此新的对局不会被记录。</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) and cannot be moved aside, so new games are not recorded.</source>
        <translation>历史文件 %1 无法使用（%2），也无法移到一旁，因此新的对局不会被记录。</translation>
    </message>
    <message>
        <source>A fresh history file %1 cannot be started (%2), so new games are not recorded.</source>
        <translation>无法新建历史文件 %1（%2），因此新的对局不会被记录。</translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation>那里有一个同名的文件夹</translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n bytes, too few for a database</source>
        <translation>
            <numerusform>它只有 %n 字节，不足以构成数据库</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>它不是 SQLite 数据库</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>它的文件头已损坏</translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes, not a whole number of pages)</source>
        <translation>它不完整（%1 字节，不是整数个页面）</translation>
    </message>
    <message>
        <source>it holds another program&apos;s tables, not a game history</source>
        <translation>它包含的是其他程序的表，而不是对局历史</translation>
    </message>
    <message>
        <source>its tables are not those of a game history: the column games.%1 is missing</source>
        <translation>它的表不是对局历史的表：缺少 games.%1 列</translation>
    </message>
    <message>
        <source>The history file %1 cannot be opened (%2), so new games are not recorded.</source>
        <translation>无法打开历史文件 %1（%2），因此新的对局不会被记录。</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing</source>
        <translation>缺少 Qt 的 SQLite 驱动</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Veltrane</source>
        <translation>该历史由更新版本的 Veltrane 写入</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Veltrane, so new games are not recorded in it.</source>
        <translation>历史文件 %1 由更新版本的 Veltrane 写入，因此新的对局不会记录在其中。</translation>
    </message>
    <message>
        <source>The player&apos;s name could not be written to the history file %1 (%2).</source>
        <translation>无法把玩家的名字写入历史文件 %1（%2）。</translation>
    </message>
    <message>
        <source>The hall of fame&apos;s answer could not be written to the history file %1 (%2).</source>
        <translation>无法把名人堂的回应写入历史文件 %1（%2）。</translation>
    </message>
    <message>
        <source>The history is busy; 1 game is waiting to be written.</source>
        <translation>历史正忙；有 1 局正在等待写入。</translation>
    </message>
    <message numerus="yes">
        <source>The history is busy; %n games are waiting to be written.</source>
        <translation>
            <numerusform>历史正忙；有 %n 局正在等待写入。</numerusform>
        </translation>
    </message>
    <message>
        <source>The last game could not be written to the history file %1 (%2).</source>
        <translation>无法把上一局写入历史文件 %1（%2）。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the game history: %1</source>
        <translation>无法读取对局历史：%1</translation>
    </message>
    <message>
        <source>the game history is not open</source>
        <translation>对局历史没有打开</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>历史没有打开</translation>
    </message>
    <message>
        <source>The game history is not open.</source>
        <translation>对局历史没有打开。</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameAddressDialog</name>
    <message>
        <source>Hall of fame address</source>
        <translation>名人堂地址</translation>
    </message>
    <message>
        <source>The address where you enter your score codes (http or https).
Leave it empty for the game&apos;s own:
%1</source>
        <translation>输入成绩码的网址（http 或 https）。
留空则使用游戏自带的名人堂：
%1</translation>
    </message>
    <message>
        <source>The hall of fame address must be a whole http or https address, such as http://192.168.1.20:8080/, or empty for the game&apos;s own.</source>
        <translation>名人堂地址必须是完整的 http 或 https 地址，例如 http://192.168.1.20:8080/，或者留空以使用游戏自带的名人堂。</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameClient</name>
    <message>
        <source>the answer did not come from a hall of fame</source>
        <translation>回应并非来自名人堂</translation>
    </message>
    <message>
        <source>The board of the day cannot be fetched: %1.</source>
        <translation>无法获取每日局面：%1。</translation>
    </message>
    <message>
        <source>it could not read the game</source>
        <translation>它无法读取该对局</translation>
    </message>
    <message>
        <source>it already has this game, or a game on its board</source>
        <translation>它已经有这一局，或者已有同一局面上的对局</translation>
    </message>
    <message>
        <source>the game is too large</source>
        <translation>对局太大</translation>
    </message>
    <message>
        <source>it did not take the game&apos;s form</source>
        <translation>它不接受该对局的格式</translation>
    </message>
    <message>
        <source>it is not a valid win</source>
        <translation>这不是有效的胜局</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP 状态 %1</translation>
    </message>
    <message>
        <source>the hall of fame did not answer within 1 second</source>
        <translation>名人堂在 1 秒内没有回应</translation>
    </message>
    <message numerus="yes">
        <source>the hall of fame did not answer within %n seconds</source>
        <translation>
            <numerusform>名人堂在 %n 秒内没有回应</numerusform>
        </translation>
    </message>
    <message>
        <source>the hall of fame refused the connection</source>
        <translation>名人堂拒绝了连接</translation>
    </message>
    <message>
        <source>the hall of fame&apos;s host was not found (is the network up?)</source>
        <translation>找不到名人堂的主机（网络是否已连接？）</translation>
    </message>
    <message>
        <source>the hall of fame closed the connection without answering</source>
        <translation>名人堂没有回应就关闭了连接</translation>
    </message>
    <message>
        <source>there is no network</source>
        <translation>没有网络</translation>
    </message>
    <message>
        <source>the secure connection to the hall of fame failed</source>
        <translation>与名人堂的安全连接失败</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1, at rank %2.</source>
        <translation>名人堂已接受这一局：登记编号 #%1，名次第 %2。</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1.</source>
        <translation>名人堂已接受这一局：登记编号 #%1。</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame is taking too many games; try again in a minute.</source>
        <translation>对局未发送：名人堂正在接收的对局太多，请一分钟后再试。</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame had a fault (HTTP status %1).</source>
        <translation>对局未发送：名人堂出现故障（HTTP 状态 %1）。</translation>
    </message>
    <message>
        <source>The hall of fame refused this game: %1</source>
        <translation>名人堂拒绝了这一局：%1</translation>
    </message>
    <message>
        <source>The game was not sent: the answer did not come from a hall of fame.</source>
        <translation>对局未发送：回应并非来自名人堂。</translation>
    </message>
    <message>
        <source>the hall of fame is busy; try again in a minute</source>
        <translation>名人堂正忙，请一分钟后再试</translation>
    </message>
    <message>
        <source>the hall of fame answered with HTTP status %1</source>
        <translation>名人堂的回应为 HTTP 状态 %1</translation>
    </message>
    <message>
        <source>its board does not fit the level</source>
        <translation>它的局面与级别不符</translation>
    </message>
    <message>
        <source>The game was not sent: %1.</source>
        <translation>对局未发送：%1。</translation>
    </message>
</context>
<context>
    <name>veltrane::HelpWindow</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Veltrane 帮助</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The file is too large to be a help file.</source>
        <translation>该文件太大，不可能是帮助文件。</translation>
    </message>
    <message>
        <source>The help file could not be opened.

%1
%2</source>
        <extracomment>%1 the file&apos;s place, %2 the reason</extracomment>
        <translation>无法打开帮助文件。

%1
%2</translation>
    </message>
</context>
<context>
    <name>veltrane::HighscoresDialog</name>
    <message>
        <source>No entry</source>
        <translation>无记录</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>英雄榜</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Beginner highscores, All those of all three levels.</source>
        <translation>确定吗？选“是”清除初级的英雄榜，选“全部”清除全部三个级别的英雄榜。</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Intermediate highscores, All those of all three levels.</source>
        <translation>确定吗？选“是”清除中级的英雄榜，选“全部”清除全部三个级别的英雄榜。</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Expert highscores, All those of all three levels.</source>
        <translation>确定吗？选“是”清除高级的英雄榜，选“全部”清除全部三个级别的英雄榜。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全部(&amp;A)</translation>
    </message>
</context>
<context>
    <name>veltrane::MainWindow</name>
    <message>
        <source>&amp;Accessibility</source>
        <translation>无障碍(&amp;A)</translation>
    </message>
    <message>
        <source>Row and column &amp;before the block</source>
        <translation>在方块之前报出行号和列号(&amp;B)</translation>
    </message>
    <message>
        <source>Row and column &amp;after the block</source>
        <translation>在方块之后报出行号和列号(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No row and column</source>
        <translation>不报出行号和列号(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>图块(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>经典(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>高对比度(&amp;H)</translation>
    </message>
    <message>
        <source>No number with covered blocks around</source>
        <translation>没有周围仍有未打开方块的数字</translation>
    </message>
    <message>
        <source>No covered block</source>
        <translation>没有未打开的方块</translation>
    </message>
    <message>
        <source>Game lost after 1 second</source>
        <translation>本局失败，用时 1 秒</translation>
    </message>
    <message numerus="yes">
        <source>Game lost after %n seconds</source>
        <translation>
            <numerusform>本局失败，用时 %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Game won in 1 second</source>
        <translation>本局获胜，用时 1 秒</translation>
    </message>
    <message numerus="yes">
        <source>Game won in %n seconds</source>
        <translation>
            <numerusform>本局获胜，用时 %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mine left</source>
        <translation>剩余 1 颗雷</translation>
    </message>
    <message numerus="yes">
        <source>%n mines left</source>
        <translation>
            <numerusform>剩余 %n 颗雷</numerusform>
        </translation>
    </message>
    <message>
        <source>1 covered block</source>
        <translation>1 个未打开的方块</translation>
    </message>
    <message numerus="yes">
        <source>%n covered blocks</source>
        <translation>
            <numerusform>%n 个未打开的方块</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: %1, %2</source>
        <extracomment>%1 the mines left, %2 the covered blocks</extracomment>
        <translation>尚未开始：%1，%2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 the mines left, %2 the seconds played, %3 the covered blocks</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>Opened 1 block</source>
        <translation>打开了 1 个方块</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n blocks</source>
        <translation>
            <numerusform>打开了 %n 个方块</numerusform>
        </translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>已插旗</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>已标上问号</translation>
    </message>
    <message>
        <source>Flag removed</source>
        <translation>已取下旗子</translation>
    </message>
    <message>
        <source>Question mark removed</source>
        <translation>已取消问号</translation>
    </message>
    <message>
        <source>Game lost</source>
        <translation>本局失败</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Send to the hall of &amp;fame...</source>
        <translation>发送到名人堂(&amp;F)...</translation>
    </message>
    <message>
        <source>Board of the &amp;day</source>
        <translation>每日局面(&amp;D)</translation>
    </message>
    <message>
        <source>Send this game to the hall of fame?</source>
        <translation>要把这一局发送到名人堂吗？</translation>
    </message>
    <message>
        <source>This game cannot be sent: it is not in the history yet.</source>
        <translation>无法发送这一局：它还不在历史中。</translation>
    </message>
    <message>
        <source>This game is already in the hall of fame.</source>
        <translation>这一局已经在名人堂中了。</translation>
    </message>
    <message>
        <source>Send to the hall of fame</source>
        <translation>发送到名人堂</translation>
    </message>
    <message>
        <source>Your name in the hall of fame:</source>
        <translation>你在名人堂中的名字：</translation>
    </message>
    <message>
        <source>Sending the game to the hall of fame...</source>
        <translation>正在把对局发送到名人堂...</translation>
    </message>
    <message>
        <source>The game stays in the history; Tools &gt; Replays... can send it again.</source>
        <translation>这一局仍保留在历史中，可以通过“工具 &gt; 录像...”重新发送。</translation>
    </message>
    <message>
        <source>Fetching the board of the day...</source>
        <translation>正在获取每日局面...</translation>
    </message>
    <message>
        <source>This is the board of the day for %1. The block in column %2, row %3 (counted from the top left) holds no mine: open it first.</source>
        <extracomment>%1 the day&apos;s date (2027-01-04), %2 and %3 counted from 1</extracomment>
        <translation>这是 %1 的每日局面。第 %2 列、第 %3 行（从左上角起算）的方块没有雷：请先打开它。</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>窗口失去焦点时暂停</translation>
    </message>
    <message>
        <source>No no-guess board of this size was found in time, so this game is a classic deal.</source>
        <translation>没能及时找到这个大小的无猜局面，因此本局按经典局面进行。</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>初级(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>中级(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>高级(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>自定义(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>标记 (?)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>设置(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Highscores...</source>
        <translation>英雄榜(&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>统计(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Hall of fame address...</source>
        <translation>名人堂地址(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;No-guess boards</source>
        <translation>无猜局面(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>帮助(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>This game: a classic deal; the next: a no-guess board</source>
        <translation>本局：经典局面；下一局：无猜局面</translation>
    </message>
    <message>
        <source>This game: a classic deal</source>
        <translation>本局：经典局面</translation>
    </message>
    <message>
        <source>This game: a no-guess board</source>
        <translation>本局：无猜局面</translation>
    </message>
    <message>
        <source>This game: a no-guess board; the next: a classic deal</source>
        <translation>本局：无猜局面；下一局：经典局面</translation>
    </message>
    <message>
        <source>This game: a board played again (no ten-best entry)</source>
        <translation>本局：重玩的局面（不计入英雄榜）</translation>
    </message>
    <message>
        <source>This game: the board of the day (no ten-best entry)</source>
        <translation>本局：每日局面（不计入英雄榜）</translation>
    </message>
    <message>
        <source>This game: assisted by the solver (no ten-best entry)</source>
        <translation>本局：有求解器辅助（不计入英雄榜）</translation>
    </message>
    <message>
        <source>New game
%1</source>
        <extracomment>The face button&apos;s tool tip; %1 how the game in play was dealt</extracomment>
        <translation>新游戏
%1</translation>
    </message>
    <message>
        <source>Veltrane
A mine-clearing puzzle game

Version %1
Released %2</source>
        <extracomment>%1 the version number, %2 the release date (2026-12-14)</extracomment>
        <translation>Veltrane
一款扫雷解谜游戏

版本 %1
发布于 %2</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>录像(&amp;R)...</translation>
    </message>
    <message>
        <source>Play &amp;board id...</source>
        <translation>按局面 ID 开局(&amp;B)...</translation>
    </message>
    <message>
        <source>This board id cannot be played: %1.</source>
        <extracomment>%1 why, a clause such as &quot;its layout is damaged&quot;</extracomment>
        <translation>无法使用这个局面 ID 开局：%1。</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>提示(&amp;I)</translation>
    </message>
    <message>
        <source>Show &amp;chances</source>
        <translation>显示概率(&amp;C)</translation>
    </message>
</context>
<context>
    <name>veltrane::NameDialog</name>
    <message>
        <source>Highscore</source>
        <translation>英雄榜</translation>
    </message>
    <message>
        <source>Congratulations, you got a highscore!</source>
        <translation>恭喜，你登上了英雄榜！</translation>
    </message>
    <message>
        <source>Seconds per Bomb:</source>
        <translation>每颗雷用时（秒）：</translation>
    </message>
    <message>
        <source>Average number of seconds spent on every bomb</source>
        <translation>平均每颗雷所用的秒数</translation>
    </message>
    <message>
        <source>Squares per Second:</source>
        <translation>每秒方块数：</translation>
    </message>
    <message>
        <source>Average number of cleared squares per second</source>
        <translation>平均每秒清除的方块数</translation>
    </message>
    <message>
        <source>Your score code is:</source>
        <translation>你的成绩码是：</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>请输入你的名字：</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message numerus="yes">
        <source>You made it in %n seconds!</source>
        <translation>
            <numerusform>你用 %n 秒完成了！</numerusform>
        </translation>
    </message>
    <message>
        <source>The score code you got will let you participate
in the Veltrane Hall of Fame on the Internet.

Remember your score code and go to this URL and
enter it together with your name: </source>
        <translation>凭你获得的成绩码，可以参加互联网上的
Veltrane 名人堂。

请记住你的成绩码，访问下面的网址，
连同你的名字一起输入：</translation>
    </message>
    <message>
        <source>The code is also copied to the clipboard, you
may paste it in another application (CTRL-V).</source>
        <translation>成绩码也已复制到剪贴板，你可以
把它粘贴到其他应用程序中（CTRL-V）。</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayList</name>
    <message>
        <source>no-guess</source>
        <translation>无猜</translation>
    </message>
    <message>
        <source>replayed</source>
        <translation>重玩</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每日</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>the game is no longer in the history</source>
        <translation>该对局已不在历史中</translation>
    </message>
    <message>
        <source>Accepted #%1</source>
        <translation>已接受 #%1</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>被拒绝</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>所有级别</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>所有结果</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>名人堂</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>观看(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Play this board again</source>
        <translation>重玩此局面(&amp;P)</translation>
    </message>
    <message>
        <source>Copy board &amp;id</source>
        <translation>复制局面 ID(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Send...</source>
        <translation>发送(&amp;S)...</translation>
    </message>
    <message>
        <source>Sends the game to the hall of fame: a classic win at a fixed level, or a board of the day, not yet accepted there</source>
        <translation>把对局发送到名人堂：固定级别的经典胜局，或者每日局面，且尚未被名人堂接受</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>无法读取历史：%1</translation>
    </message>
    <message>
        <source>its board cannot be read</source>
        <translation>无法读取它的局面</translation>
    </message>
    <message>
        <source>This game cannot be watched: %1.</source>
        <translation>无法观看这一局：%1。</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>录像：%1，%2</translation>
    </message>
    <message>
        <source>Export replay</source>
        <translation>导出录像</translation>
    </message>
    <message>
        <source>RAW video files (*.rawvf);;All files (*)</source>
        <translation>RAW 视频文件 (*.rawvf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The replay was not exported: %1.</source>
        <translation>录像未导出：%1。</translation>
    </message>
    <message>
        <source>The board of this game cannot be read.</source>
        <translation>无法读取这一局的局面。</translation>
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
        <translation>后退一步（左方向键）</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>播放或暂停 (Space)</translation>
    </message>
    <message>
        <source>One move forward (Right)</source>
        <translation>前进一步（右方向键）</translation>
    </message>
    <message>
        <source>%1x</source>
        <comment>a replay&apos;s speed</comment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <translation>时间 %1 秒</translation>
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
        <translation>第一步之前。</translation>
    </message>
    <message>
        <source>Move %1 of %2: the first opening, safe by the rules.</source>
        <translation>第 %1/%2 步：第一次打开，按规则是安全的。</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: a proven mine flagged.</source>
        <translation>第 %1/%2 步：确定：给已被证明的雷插了旗。</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: proven safe.</source>
        <translation>第 %1/%2 步：确定：已被证明安全。</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.</source>
        <translation>第 %1/%2 步：猜测，有雷的概率为 %3，是雷区上最低的。</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, not the lowest on the field.</source>
        <translation>第 %1/%2 步：猜测，有雷的概率为 %3，不是雷区上最低的。</translation>
    </message>
    <message>
        <source>Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was proven.</source>
        <translation>第 %1/%2 步：可避免的猜测，有雷的概率为 %3，而当时已有方块被证明安全。</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven safe block flagged.</source>
        <translation>第 %1/%2 步：失误：给已被证明安全的方块插了旗。</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven mine opened.</source>
        <translation>第 %1/%2 步：失误：打开了已被证明的雷。</translation>
    </message>
    <message>
        <source>Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).</source>
        <translation>第 %1/%2 步：插了一面数字未能证明的旗子（有雷的概率为 %3）。</translation>
    </message>
    <message>
        <source>Move %1 of %2: nothing opened or flagged.</source>
        <translation>第 %1/%2 步：没有打开方块，也没有插旗。</translation>
    </message>
    <message>
        <source>Guesses: %1</source>
        <translation>猜测：%1</translation>
    </message>
    <message>
        <source>Avoidable guesses: %1</source>
        <translation>可避免的猜测：%1</translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <translation>失误：%1</translation>
    </message>
    <message>
        <source>Effective clicks: %1 of %2</source>
        <translation>有效点击：%1 / %2</translation>
    </message>
    <message>
        <source>Correctness: %1</source>
        <translation>正确率：%1</translation>
    </message>
    <message>
        <source>Throughput: %1</source>
        <translation>吞吐率：%1</translation>
    </message>
    <message>
        <source>RQP: %1</source>
        <translation>RQP：%1</translation>
    </message>
    <message>
        <source>NF: yes</source>
        <translation>NF：是</translation>
    </message>
    <message>
        <source>NF: no</source>
        <translation>NF：否</translation>
    </message>
</context>
<context>
    <name>veltrane::StatisticsWindow</name>
    <message>
        <source>No-guess</source>
        <translation>无猜</translation>
    </message>
    <message>
        <source>Replayed</source>
        <translation>重玩</translation>
    </message>
    <message>
        <source>Board of the day</source>
        <translation>每日局面</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>已玩局数：</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>获胜局数：</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>胜率：</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>当前连胜：</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>最佳连胜：</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>最佳时间：</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>平均时间：</translation>
    </message>
    <message>
        <source>Best 3BV/s:</source>
        <translation>最佳 3BV/s：</translation>
    </message>
    <message>
        <source>Average 3BV/s:</source>
        <translation>平均 3BV/s：</translation>
    </message>
    <message>
        <source>Average IOE:</source>
        <translation>平均 IOE：</translation>
    </message>
    <message>
        <source>No-flag wins:</source>
        <translation>盲扫胜局：</translation>
    </message>
    <message>
        <source>Wins needing no guess:</source>
        <translation>无需猜测的胜局：</translation>
    </message>
    <message>
        <source>Average Correctness:</source>
        <translation>平均正确率：</translation>
    </message>
    <message>
        <source>Average Throughput:</source>
        <translation>平均吞吐率：</translation>
    </message>
    <message>
        <source>Best RQP:</source>
        <translation>最佳 RQP：</translation>
    </message>
    <message>
        <source>Average RQP:</source>
        <translation>平均 RQP：</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>结果：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>3BV done:</source>
        <translation>已完成 3BV：</translation>
    </message>
    <message>
        <source>3BV/s:</source>
        <translation>3BV/s：</translation>
    </message>
    <message>
        <source>IOE:</source>
        <translation>IOE：</translation>
    </message>
    <message>
        <source>Clicks:</source>
        <translation>点击数：</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>导出历史</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>模式(&amp;M)：</translation>
    </message>
    <message>
        <source>No-&amp;flag games only</source>
        <translation>仅限盲扫对局(&amp;F)</translation>
    </message>
    <message>
        <source>Count only the games in which you placed no flag (their wins are NF)</source>
        <translation>只统计你没有插过旗子的对局（其中的胜局为 NF）</translation>
    </message>
    <message>
        <source>Width x height / mines, the most played first</source>
        <translation>宽 x 高 / 雷数，玩得最多的排在最前</translation>
    </message>
    <message>
        <source>Time per win</source>
        <translation>每个胜局的时间</translation>
    </message>
    <message>
        <source>3BV/s per win</source>
        <translation>每个胜局的 3BV/s</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>图表(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Export History as CSV...</source>
        <translation>将历史导出为 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Reset Level...</source>
        <translation>重置级别(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>全部对局</translation>
    </message>
    <message>
        <source>Wins analysed</source>
        <translation>已分析的胜局</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>上一局</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a statistics page: its mode, level and custom size</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a statistics page: its mode and level</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The game history cannot be read (%1).</source>
        <translation>无法读取对局历史（%1）。</translation>
    </message>
    <message>
        <source>No games at this level yet. Each game you finish or leave here will be counted.</source>
        <translation>这个级别还没有对局。你在这里完成或放弃的每一局都会被统计。</translation>
    </message>
    <message>
        <source>No wins at this level yet. Each win will be drawn here.</source>
        <translation>这个级别还没有胜局。每个胜局都会画在这里。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>3BV done of the board&apos;s 3BV</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>The history was not exported.

%1</source>
        <translation>历史未导出。

%1</translation>
    </message>
    <message>
        <source>Reset the statistics of %1?

Its one game leaves the statistics but stays in the history for replays. The ten best times are kept.</source>
        <translation>要重置“%1”的统计吗？

其中的 1 局会从统计中移除，但仍保留在历史中以供观看录像。十个最佳时间会保留。</translation>
    </message>
    <message numerus="yes">
        <source>Reset the statistics of %1?

Its %n games leave the statistics but stay in the history for replays. The ten best times are kept.</source>
        <translation>
            <numerusform>要重置“%1”的统计吗？

其中的 %n 局会从统计中移除，但仍保留在历史中以供观看录像。十个最佳时间会保留。</numerusform>
        </translation>
    </message>
    <message>
        <source>The statistics were not reset.

%1</source>
        <translation>统计未重置。

%1</translation>
    </message>
</context>
<context>
    <name>veltrane::WinsChart</name>
    <message>
        <source>Win</source>
        <translation>胜局</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n wins</source>
        <translation>
            <numerusform>%n 个胜局的平均值</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
</TS>
