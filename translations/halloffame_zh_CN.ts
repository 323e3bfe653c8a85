<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HallOfFamePage</name>
    <message>
        <source>Please enter your name.</source>
        <translation>请输入你的名字。</translation>
    </message>
    <message>
        <source>Your name may have at most 30 characters.</source>
        <translation>名字最多 30 个字符。</translation>
    </message>
    <message>
        <source>Your name may not contain control characters.</source>
        <translation>名字不能包含控制字符。</translation>
    </message>
    <message>
        <source>Your name may not contain characters that change the direction of text.</source>
        <translation>名字不能包含改变文字方向的字符。</translation>
    </message>
    <message>
        <source>Your name must have at least one visible character.</source>
        <translation>名字至少要有一个可见字符。</translation>
    </message>
    <message>
        <source>A score code has 13 or 14 letters.</source>
        <translation>成绩码由 13 或 14 个字母组成。</translation>
    </message>
    <message>
        <source>This is not a valid score code; please check that you typed it exactly.</source>
        <translation>这不是有效的成绩码，请检查是否输入无误。</translation>
    </message>
    <message>
        <source>This score code does not add up; please check that you typed it exactly.</source>
        <translation>这个成绩码校验不通过，请检查是否输入无误。</translation>
    </message>
    <message>
        <source>This is not a score code of Veltrane.</source>
        <translation>这不是 Veltrane 的成绩码。</translation>
    </message>
    <message>
        <source>This is not a valid score code.</source>
        <translation>这不是有效的成绩码。</translation>
    </message>
    <message>
        <source>The date in this score code lies in the future.</source>
        <translation>这个成绩码中的日期在未来。</translation>
    </message>
    <message>
        <source>Too many entries from your address; please wait a minute and try again.</source>
        <translation>来自你的地址的提交太多，请等一分钟后再试。</translation>
    </message>
    <message>
        <source>This score code has already been entered.</source>
        <translation>这个成绩码已经提交过了。</translation>
    </message>
    <message>
        <source>The hall of fame cannot take entries right now; please try again later.</source>
        <translation>名人堂暂时无法接受提交，请稍后再试。</translation>
    </message>
    <message>
        <source>Please send your entry with the form on this page.</source>
        <translation>请使用本页的表单提交。</translation>
    </message>
    <message>
        <source>The boards cannot be read right now; please try again later.</source>
        <translation>暂时无法读取排行榜，请稍后再试。</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>历史总榜</translation>
    </message>
    <message>
        <source>Veltrane Hall of Fame</source>
        <translation>Veltrane 名人堂</translation>
    </message>
    <message>
        <source>The fastest wins at Beginner, Intermediate and Expert.</source>
        <translation>初级、中级和高级的最快胜局。</translation>
    </message>
    <message>
        <source>Enter your score code</source>
        <translation>提交你的成绩码</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Score code</source>
        <translation>成绩码</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the form&apos;s name and score code.</extracomment>
        <translation>提交</translation>
    </message>
    <message>
        <source>A fast win gives you a score code in the game; it is also on your clipboard. Each code can be entered once.</source>
        <translation>快速获胜后，游戏会给你一个成绩码，它也已复制到剪贴板。每个成绩码只能提交一次。</translation>
    </message>
    <message>
        <source>Leaderboards</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>NF wins only</source>
        <extracomment>NF (no flags): a win without a flag placed by the player; the abbreviation is the players&apos; own in every language.</extracomment>
        <translation>仅 NF 胜局</translation>
    </message>
    <message>
        <source>Verified wins</source>
        <translation>已验证的胜局</translation>
    </message>
    <message>
        <source>Games the hall of fame played again move by move. NF: won without placing a flag.</source>
        <translation>名人堂逐步重放验证过的对局。NF：不插旗获胜。</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>排名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>A column: NF for a win without flags, else empty.</extracomment>
        <translation>风格</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>A column and its links: the game as a RAW video file to watch in a replay viewer.</extracomment>
        <translation>录像</translation>
    </message>
    <message>
        <source>No verified wins yet.</source>
        <translation>还没有已验证的胜局。</translation>
    </message>
    <message>
        <source>Unverified entries</source>
        <translation>未验证的记录</translation>
    </message>
    <message>
        <source>Entered with a score code alone; these games were not played again.</source>
        <translation>仅凭成绩码提交，这些对局没有经过重放验证。</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>还没有记录。</translation>
    </message>
    <message>
        <source>Boards of the day</source>
        <translation>每日局面</translation>
    </message>
    <message>
        <source>Winners of the last seven days</source>
        <translation>最近七天的获胜者</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>No board of the day has been won in the last seven days.</source>
        <translation>最近七天里，每日局面无人获胜。</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
    </message>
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
    <message numerus="yes">
        <source>Welcome to the hall of fame, %1: %n seconds at %2 on %3, rank %4 of all time.</source>
        <extracomment>%1 the player&apos;s name, %n the seconds, %2 the level, %3 the date, %4 the rank.</extracomment>
        <translation>
            <numerusform>欢迎进入名人堂，%1：%2 %n 秒（%3），历史排名第 %4。</numerusform>
        </translation>
    </message>
    <message>
        <source>Today, %1 (UTC), every player gets the same board at each level, one that can be cleared without guessing. Play it in the game with %2.</source>
        <extracomment>%1 today&apos;s date; %2 the game&apos;s menu item, Tools &gt; Board of the day.</extracomment>
        <translation>今天（%1，UTC），每个级别的所有玩家都会拿到同一个雷区，无需猜测即可完成。在游戏中通过 %2 来玩。</translation>
    </message>
    <message>
        <source>Tools &gt; Board of the day</source>
        <extracomment>The game&apos;s menu and menu item, as the game names them in this language.</extracomment>
        <translation>工具 &gt; 每日局面</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year: %1 the month&apos;s name, %2 the year (&quot;December 2026&quot;).</extracomment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>Your name could not be read; please type it again.</source>
        <translation>无法读取你的名字，请重新输入。</translation>
    </message>
</context>
</TS>
