<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>HallOfFamePage</name>
    <message>
        <source>Please enter your name.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>Your name may have at most 30 characters.</source>
        <translation>名前は30文字までです。</translation>
    </message>
    <message>
        <source>Your name may not contain control characters.</source>
        <translation>名前に制御文字は使えません。</translation>
    </message>
    <message>
        <source>Your name may not contain characters that change the direction of text.</source>
        <translation>名前に文字の向きを変える文字は使えません。</translation>
    </message>
    <message>
        <source>Your name must have at least one visible character.</source>
        <translation>名前には見える文字を1文字以上入れてください。</translation>
    </message>
    <message>
        <source>A score code has 13 or 14 letters.</source>
        <translation>スコアコードは13文字か14文字です。</translation>
    </message>
    <message>
        <source>This is not a valid score code; please check that you typed it exactly.</source>
        <translation>有効なスコアコードではありません。正確に入力したか確かめてください。</translation>
    </message>
    <message>
        <source>This score code does not add up; please check that you typed it exactly.</source>
        <translation>このスコアコードは検査に合いません。正確に入力したか確かめてください。</translation>
    </message>
    <message>
        <source>This is not a score code of Veltrane.</source>
        <translation>Veltrane のスコアコードではありません。</translation>
    </message>
    <message>
        <source>This is not a valid score code.</source>
        <translation>有効なスコアコードではありません。</translation>
    </message>
    <message>
        <source>The date in this score code lies in the future.</source>
        <translation>このスコアコードの日付は未来の日付です。</translation>
    </message>
    <message>
        <source>Too many entries from your address; please wait a minute and try again.</source>
        <translation>あなたのアドレスからの登録が多すぎます。1分待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>This score code has already been entered.</source>
        <translation>このスコアコードはすでに登録されています。</translation>
    </message>
    <message>
        <source>The hall of fame cannot take entries right now; please try again later.</source>
        <translation>殿堂は現在登録を受け付けられません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Please send your entry with the form on this page.</source>
        <translation>このページのフォームから登録してください。</translation>
    </message>
    <message>
        <source>The boards cannot be read right now; please try again later.</source>
        <translation>現在ランキングを読み込めません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>歴代</translation>
    </message>
    <message>
        <source>Veltrane Hall of Fame</source>
        <translation>Veltrane 殿堂</translation>
    </message>
    <message>
        <source>The fastest wins at Beginner, Intermediate and Expert.</source>
        <translation>初級・中級・上級の最速クリア。</translation>
    </message>
    <message>
        <source>Enter your score code</source>
        <translation>スコアコードを登録</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Score code</source>
        <translation>スコアコード</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the form&apos;s name and score code.</extracomment>
        <translation>登録</translation>
    </message>
    <message>
        <source>A fast win gives you a score code in the game; it is also on your clipboard. Each code can be entered once.</source>
        <translation>速いクリアをすると、ゲーム内でスコアコードがもらえます。コードはクリップボードにもコピーされています。各コードは一度だけ登録できます。</translation>
    </message>
    <message>
        <source>Leaderboards</source>
        <translation>ランキング</translation>
    </message>
    <message>
        <source>NF wins only</source>
        <extracomment>NF (no flags): a win without a flag placed by the player; the abbreviation is the players&apos; own in every language.</extracomment>
        <translation>NF クリアのみ</translation>
    </message>
    <message>
        <source>Verified wins</source>
        <translation>検証済みのクリア</translation>
    </message>
    <message>
        <source>Games the hall of fame played again move by move. NF: won without placing a flag.</source>
        <translation>殿堂が一手ずつ再生して確かめたゲームです。NF：旗を一本も立てずにクリア。</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>A column: NF for a win without flags, else empty.</extracomment>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>A column and its links: the game as a RAW video file to watch in a replay viewer.</extracomment>
        <translation>リプレイ</translation>
    </message>
    <message>
        <source>No verified wins yet.</source>
        <translation>検証済みのクリアはまだありません。</translation>
    </message>
    <message>
        <source>Unverified entries</source>
        <translation>未検証の登録</translation>
    </message>
    <message>
        <source>Entered with a score code alone; these games were not played again.</source>
        <translation>スコアコードだけで登録されたもので、ゲームの再生による確認はしていません。</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>登録はまだありません。</translation>
    </message>
    <message>
        <source>Boards of the day</source>
        <translation>今日の盤面</translation>
    </message>
    <message>
        <source>Winners of the last seven days</source>
        <translation>過去7日間の勝者</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>No board of the day has been won in the last seven days.</source>
        <translation>過去7日間、今日の盤面をクリアした人はいません。</translation>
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
        <translation>初級</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>上級</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to the hall of fame, %1: %n seconds at %2 on %3, rank %4 of all time.</source>
        <extracomment>%1 the player&apos;s name, %n the seconds, %2 the level, %3 the date, %4 the rank.</extracomment>
        <translation>
            <numerusform>殿堂へようこそ、%1 さん：%2 で %n 秒（%3）、歴代 %4 位です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Today, %1 (UTC), every player gets the same board at each level, one that can be cleared without guessing. Play it in the game with %2.</source>
        <extracomment>%1 today&apos;s date; %2 the game&apos;s menu item, Tools &gt; Board of the day.</extracomment>
        <translation>本日 %1（UTC）は、どのレベルでも全プレイヤーに同じ盤面が配られます。推測なしで解ける盤面です。ゲームの %2 から遊べます。</translation>
    </message>
    <message>
        <source>Tools &gt; Board of the day</source>
        <extracomment>The game&apos;s menu and menu item, as the game names them in this language.</extracomment>
        <translation>ツール &gt; 今日の盤面</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year: %1 the month&apos;s name, %2 the year (&quot;December 2026&quot;).</extracomment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>Your name could not be read; please type it again.</source>
        <translation>名前を読み取れませんでした。もう一度入力してください。</translation>
    </message>
</context>
</TS>
