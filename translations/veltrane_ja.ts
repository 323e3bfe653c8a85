<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>every row of the position must hold the same number of blocks, at least one</source>
        <translation>局面のどの行も、同じ数のマスを 1 つ以上含む必要があります</translation>
    </message>
    <message>
        <source>unknown block &apos;%1&apos; in the position: # covered, F flagged, 0-8 a number</source>
        <extracomment>#, F and 0-8 are typed as they are.</extracomment>
        <translation>局面に不明なマス &apos;%1&apos; があります: # は未開封、F は旗、0-8 は数字</translation>
    </message>
    <message>
        <source>the position is 1 to %1 blocks each way</source>
        <translation>局面は縦横それぞれ 1～%1 マスです</translation>
    </message>
    <message>
        <source>--analyse, --mines and the position are all needed</source>
        <translation>--analyse、--mines と局面がすべて必要です</translation>
    </message>
    <message>
        <source>POSITION: rows joined by /, # covered, F flagged, 0-8 a number</source>
        <extracomment>POSITION is the synopsis&apos; word; #, F and 0-8 are typed as they are.</extracomment>
        <translation>POSITION: 行を / でつなぐ。# は未開封、F は旗、0-8 は数字</translation>
    </message>
    <message>
        <source>part of the field was too large to search in full: some blocks may be certain without being called so, and their chances are estimates</source>
        <translation>フィールドの一部が大きすぎて完全には探索できませんでした: 確定しているのにそう示されないマスがあるかもしれず、確率は推定値です</translation>
    </message>
</context>
<context>
    <name>BoardId</name>
    <message>
        <source>its layout is damaged</source>
        <translation>配置が壊れています</translation>
    </message>
    <message>
        <source>it has too many parts</source>
        <translation>部分が多すぎます</translation>
    </message>
    <message>
        <source>it is not a board id of this game</source>
        <translation>このゲームの盤面 ID ではありません</translation>
    </message>
    <message>
        <source>its size is not a width and a height of %1 to %2</source>
        <translation>サイズが %1～%2 の幅と高さになっていません</translation>
    </message>
    <message>
        <source>its mine count is not one the game deals at this size (%1 to %2)</source>
        <translation>地雷の数が、このサイズでゲームが配置する数 (%1～%2) ではありません</translation>
    </message>
    <message>
        <source>its check does not match: a character is wrong or missing</source>
        <translation>チェックが一致しません: 文字が間違っているか、欠けています</translation>
    </message>
    <message>
        <source>its layout does not hold its mine count</source>
        <translation>配置が地雷の数と合っていません</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>不明な引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --mines, typed as it is.</extracomment>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>--mines takes a whole number of mines</source>
        <translation>--mines には地雷の数を整数で指定します</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is the command&apos;s synopsis, its options as they must be typed.</extracomment>
        <translation>使い方: %1</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>ExportReplay</name>
    <message>
        <source>game %1 has a duration of %2 ms, which this program never writes</source>
        <translation>ゲーム %1 の長さは %2 ミリ秒ですが、このプログラムがそのような値を書き込むことはありません</translation>
    </message>
    <message>
        <source>game %1 has a 3BV of %2 of %3, which this program never writes</source>
        <translation>ゲーム %1 の 3BV は %3 中 %2 ですが、このプログラムがそのような値を書き込むことはありません</translation>
    </message>
    <message>
        <source>game %1 has no readable board</source>
        <translation>ゲーム %1 には読み取れる盤面がありません</translation>
    </message>
    <message>
        <source>game %1 has no readable moves (%2)</source>
        <translation>ゲーム %1 には読み取れる手がありません (%2)</translation>
    </message>
    <message>
        <source>game %1 has no readable recording of its gestures (%2)</source>
        <translation>ゲーム %1 にはマウス操作の読み取れる記録がありません (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <translation>履歴を読み取れません: %1</translation>
    </message>
    <message>
        <source>the history holds no game</source>
        <translation>履歴にゲームがありません</translation>
    </message>
    <message>
        <source>no game with the id %1 in the history</source>
        <translation>ID %1 のゲームは履歴にありません</translation>
    </message>
    <message>
        <source>usage: veltrane --export-replay ID|last FILE</source>
        <translation>使い方: veltrane --export-replay ID|last FILE</translation>
    </message>
</context>
<context>
    <name>FieldAccess</name>
    <message>
        <source>%3, row %1, column %2</source>
        <translation>%3、%1 行 %2 列</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>%1 行 %2 列、%3</translation>
    </message>
    <message numerus="yes">
        <source>%n flagged</source>
        <translation>
            <numerusform>旗 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>1 question mark</source>
        <translation>クエスチョンマーク 1</translation>
    </message>
    <message numerus="yes">
        <source>%n question marks</source>
        <translation>
            <numerusform>クエスチョンマーク %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n covered</source>
        <translation>
            <numerusform>未開封 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>開封済み %n</numerusform>
        </translation>
    </message>
    <message>
        <source>no covered blocks around</source>
        <translation>周囲に未開封のマスなし</translation>
    </message>
    <message>
        <source>%1 around</source>
        <translation>周囲に%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>旗</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>クエスチョンマーク</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>間違った旗</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>未開封</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>地雷</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>爆発した地雷</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>--generate takes a count from 1 to %1</source>
        <translation>--generate には 1～%1 の数を指定します</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, e.g. 30x16</source>
        <translation>--size には WIDTHxHEIGHT を指定します (例: 30x16)</translation>
    </message>
    <message>
        <source>--first takes COLUMN,ROW, e.g. 4,7</source>
        <translation>--first には COLUMN,ROW を指定します (例: 4,7)</translation>
    </message>
    <message>
        <source>--time-limit takes seconds per board, more than 0 and at most 86400</source>
        <translation>--time-limit には盤面 1 つあたりの秒数を、0 より大きく 86400 以下で指定します</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed には 0～18446744073709551615 の整数を指定します</translation>
    </message>
    <message>
        <source>--generate, --size and --mines are all needed</source>
        <translation>--generate、--size、--mines がすべて必要です</translation>
    </message>
    <message>
        <source>the field is %1 to %2 blocks each way</source>
        <translation>フィールドは縦横それぞれ %1～%2 マスです</translation>
    </message>
    <message>
        <source>the first click lies off the field</source>
        <translation>最初のクリックがフィールドの外にあります</translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit outside the first click&apos;s 3 x 3 square</source>
        <translation>
            <numerusform>地雷が多すぎます: 最初のクリックの 3 x 3 の範囲の外に置けるのは最大 %n 個です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit</source>
        <translation>
            <numerusform>地雷が多すぎます: 置けるのは最大 %n 個です</numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>シード %1</translation>
    </message>
    <message>
        <source>board %1 of %2 (first click %3,%4) not made: no no-guess board found within %5 seconds</source>
        <extracomment>%5 is the time limit in seconds as it was given, perhaps a fraction (0.5).</extracomment>
        <translation>盤面 %1/%2 (最初のクリック %3,%4) を作成できませんでした: %5 秒以内に推測不要の盤面が見つかりませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards not made</source>
        <extracomment>%1 of the %n boards asked for could not be made.</extracomment>
        <translation>
            <numerusform>%n 個の盤面のうち %1 個を作成できませんでした</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>unknown event &apos;%1&apos;</source>
        <translation>不明なイベント &apos;%1&apos;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is not &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</source>
        <translation>イベント &apos;%1&apos; が &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt; の形式ではありません</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid block</source>
        <translation>イベント &apos;%1&apos; に有効なマスがありません</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid time</source>
        <translation>イベント &apos;%1&apos; に有効な時刻がありません</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is earlier than the one before it</source>
        <translation>イベント &apos;%1&apos; の時刻が前のイベントより前です</translation>
    </message>
    <message>
        <source>not a gesture recording of version 1</source>
        <translation>バージョン 1 のマウス操作の記録ではありません</translation>
    </message>
    <message>
        <source>no valid block size</source>
        <translation>有効なマスのサイズがありません</translation>
    </message>
</context>
<context>
    <name>HighscoresDialog</name>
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
</context>
<context>
    <name>HintText</name>
    <message>
        <source>The %1 at column %2, row %3 has no mine around it, so column %4, row %5 is safe.</source>
        <translation>%2 列 %3 行の %1 の周りには地雷がないので、%4 列 %5 行は安全です。</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 touches only one covered block, so column %4, row %5 is a mine.</source>
        <translation>%2 列 %3 行の %1 に接する未開封のマスは 1 つだけなので、%4 列 %5 行は地雷です。</translation>
    </message>
    <message numerus="yes">
        <source>The %1 at column %2, row %3 touches only %n covered blocks, all of them mines, so column %4, row %5 is a mine.</source>
        <translation>
            <numerusform>%2 列 %3 行の %1 に接する未開封のマスは %n 個だけで、すべて地雷なので、%4 列 %5 行は地雷です。</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is a mine.</source>
        <translation>%2 列 %3 行の %1 と %5 列 %6 行の %4 を合わせると、%7 列 %8 行が地雷だと証明できます。</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is safe.</source>
        <translation>%2 列 %3 行の %1 と %5 列 %6 行の %4 を合わせると、%7 列 %8 行が安全だと証明できます。</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is a mine.</source>
        <translation>フィールドのこの部分の周りの数字を合わせると、%1 列 %2 行が地雷だと証明できます。</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is safe.</source>
        <translation>フィールドのこの部分の周りの数字を合わせると、%1 列 %2 行が安全だと証明できます。</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is a mine.</source>
        <translation>残りの地雷の数だけで決まります: フィールドの地雷は残り 1 個なので、%1 列 %2 行は地雷です。</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is safe.</source>
        <translation>残りの地雷の数だけで決まります: フィールドの地雷は残り 1 個なので、%1 列 %2 行は安全です。</translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is a mine.</source>
        <translation>
            <numerusform>残りの地雷の数だけで決まります: フィールドの地雷は残り %n 個なので、%1 列 %2 行は地雷です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is safe.</source>
        <translation>
            <numerusform>残りの地雷の数だけで決まります: フィールドの地雷は残り %n 個なので、%1 列 %2 行は安全です。</numerusform>
        </translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 has no mine around it, so it is safe.</source>
        <translation>%1 列 %2 行の旗は間違っています: %4 列 %5 行の %3 の周りには地雷がないので、そこは安全です。</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 and the %6 at column %7, row %8 together prove that it is safe.</source>
        <translation>%1 列 %2 行の旗は間違っています: %4 列 %5 行の %3 と %7 列 %8 行の %6 を合わせると、そこが安全だと証明できます。</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the numbers around this part of the field together prove that it is safe.</source>
        <translation>%1 列 %2 行の旗は間違っています: フィールドのこの部分の周りの数字を合わせると、そこが安全だと証明できます。</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with 1 mine on the field it is safe.</source>
        <translation>%1 列 %2 行の旗は間違っています: 残りの地雷の数だけで決まり、フィールドの地雷は残り 1 個なので、そこは安全です。</translation>
    </message>
    <message numerus="yes">
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with %n mines on the field it is safe.</source>
        <translation>
            <numerusform>%1 列 %2 行の旗は間違っています: 残りの地雷の数だけで決まり、フィールドの地雷は残り %n 個なので、そこは安全です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a less than 1 % chance of a mine.</source>
        <translation>何も証明できません: 最善の推測は %1 列 %2 行で、地雷がある確率は 1% 未満です。</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a more than 99 % chance of a mine.</source>
        <translation>何も証明できません: 最善の推測は %1 列 %2 行で、地雷がある確率は 99% を超えます。</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with an %3 % chance of a mine.</source>
        <extracomment>The same sentence as the one with &quot;a %3 %&quot;; English says &quot;an&quot; before 8, 11, 18, 80..89.</extracomment>
        <translation>何も証明できません: 最善の推測は %1 列 %2 行で、地雷がある確率は %3% です。</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a %3 % chance of a mine.</source>
        <translation>何も証明できません: 最善の推測は %1 列 %2 行で、地雷がある確率は %3% です。</translation>
    </message>
    <message>
        <source>Nothing is left to open or flag.</source>
        <translation>開けるマスも、旗を立てるマスも残っていません。</translation>
    </message>
    <message>
        <source>No layout of mines fits these numbers, so nothing can be proven.</source>
        <translation>この数字に合う地雷の配置がないので、何も証明できません。</translation>
    </message>
    <message>
        <source>Open a block first.</source>
        <translation>まずマスを 1 つ開けてください。</translation>
    </message>
    <message>
        <source>This game is over: there is nothing to hint.</source>
        <translation>このゲームは終わっています: ヒントはありません。</translation>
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
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>中断</translation>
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
        <translation>ゲームを起動するか、実行中のゲームを前面に出す</translation>
    </message>
    <message>
        <source>print N boards, one a line: WxH:X,Y:BOARD</source>
        <translation>盤面を N 個、1 行に 1 つずつ出力する: WxH:X,Y:BOARD</translation>
    </message>
    <message>
        <source>print the hint and every block&apos;s chance of a mine;
POSITION: rows joined by /, # covered, F flagged, 0-8</source>
        <translation>ヒントと、各マスに地雷がある確率を出力する
POSITION: / で区切った行。# 未開封、F 旗、0-8 数字</translation>
    </message>
    <message>
        <source>write a game of the history as a RAW video file</source>
        <translation>履歴のゲームを RAW ビデオファイルとして書き出す</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>この説明</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Starts the first line of --help; the lines below are indented as far as it is long</extracomment>
        <translation>使い方:</translation>
    </message>
</context>
<context>
    <name>MovesText</name>
    <message>
        <source>a space between moves expected at character %1</source>
        <translation>%1 文字目: 手と手の間に空白が必要です</translation>
    </message>
    <message>
        <source>a time earlier than the move before at character %1</source>
        <translation>%1 文字目: 前の手より前の時刻です</translation>
    </message>
    <message>
        <source>a leading zero at character %1</source>
        <translation>%1 文字目: 先頭にゼロがあります</translation>
    </message>
    <message>
        <source>a number too large at character %1</source>
        <translation>%1 文字目: 数が大きすぎます</translation>
    </message>
    <message>
        <source>a number expected at character %1</source>
        <translation>%1 文字目: 数が必要です</translation>
    </message>
    <message>
        <source>a number out of range at character %1</source>
        <translation>%1 文字目: 数が範囲外です</translation>
    </message>
    <message>
        <source>a comma expected at character %1</source>
        <translation>%1 文字目: カンマが必要です</translation>
    </message>
    <message>
        <source>a move expected at character %1</source>
        <translation>%1 文字目: 手が必要です</translation>
    </message>
    <message>
        <source>an unknown kind of move at character %1</source>
        <translation>%1 文字目: 不明な種類の手です</translation>
    </message>
    <message>
        <source>&apos;@&apos; and the time expected at character %1</source>
        <translation>%1 文字目: &apos;@&apos; と時刻が必要です</translation>
    </message>
</context>
<context>
    <name>veltrane::BlockSizeDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; は有効な整数ではありません</translation>
    </message>
</context>
<context>
    <name>veltrane::BoardIdDialog</name>
    <message>
        <source>Play board id</source>
        <translation>盤面 ID でプレイ</translation>
    </message>
    <message>
        <source>Board id:</source>
        <translation>盤面 ID:</translation>
    </message>
    <message>
        <source>Type or paste a board id.</source>
        <translation>盤面 ID を入力するか、貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>veltrane::CustomSizeDialog</name>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>地雷:</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>地雷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>残りの地雷</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
</context>
<context>
    <name>veltrane::GameHistory</name>
    <message>
        <source>SQLite gave no reason</source>
        <translation>SQLite から理由が示されませんでした</translation>
    </message>
    <message>
        <source>SQLite error %1</source>
        <translation>SQLite エラー %1</translation>
    </message>
    <message>
        <source>the file is not a game history or is damaged: %1</source>
        <translation>ファイルがゲーム履歴ではないか、壊れています: %1</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be created, so new games are not recorded.</source>
        <translation>履歴フォルダー %1 を作成できないため、新しいゲームは記録されません。</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) and cannot be moved aside, so new games are not recorded.</source>
        <translation>履歴ファイル %1 は使用できず (%2)、別の場所に移すこともできないため、新しいゲームは記録されません。</translation>
    </message>
    <message>
        <source>A fresh history file %1 cannot be started (%2), so new games are not recorded.</source>
        <translation>新しい履歴ファイル %1 を開始できないため (%2)、新しいゲームは記録されません。</translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation>その場所にフォルダーがあります</translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n bytes, too few for a database</source>
        <translation>
            <numerusform>%n バイトしかなく、データベースとしては小さすぎます</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>SQLite データベースではありません</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>ヘッダーが壊れています</translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes, not a whole number of pages)</source>
        <translation>途中で切れています (%1 バイトで、ページの整数倍ではありません)</translation>
    </message>
    <message>
        <source>it holds another program&apos;s tables, not a game history</source>
        <translation>ゲーム履歴ではなく、別のプログラムのテーブルが入っています</translation>
    </message>
    <message>
        <source>its tables are not those of a game history: the column games.%1 is missing</source>
        <translation>テーブルがゲーム履歴のものではありません: 列 games.%1 がありません</translation>
    </message>
    <message>
        <source>The history file %1 cannot be opened (%2), so new games are not recorded.</source>
        <translation>履歴ファイル %1 を開けないため (%2)、新しいゲームは記録されません。</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing</source>
        <translation>Qt の SQLite ドライバーがありません</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Veltrane</source>
        <translation>履歴は新しいバージョンの Veltrane で書き込まれています</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Veltrane, so new games are not recorded in it.</source>
        <translation>履歴ファイル %1 は新しいバージョンの Veltrane で書き込まれているため、新しいゲームはそこに記録されません。</translation>
    </message>
    <message>
        <source>The player&apos;s name could not be written to the history file %1 (%2).</source>
        <translation>プレイヤーの名前を履歴ファイル %1 に書き込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>The hall of fame&apos;s answer could not be written to the history file %1 (%2).</source>
        <translation>殿堂からの応答を履歴ファイル %1 に書き込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>The history is busy; 1 game is waiting to be written.</source>
        <translation>履歴は使用中です。1 ゲームが書き込みを待っています。</translation>
    </message>
    <message numerus="yes">
        <source>The history is busy; %n games are waiting to be written.</source>
        <translation>
            <numerusform>履歴は使用中です。%n ゲームが書き込みを待っています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The last game could not be written to the history file %1 (%2).</source>
        <translation>直前のゲームを履歴ファイル %1 に書き込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot read the game history: %1</source>
        <translation>ゲーム履歴を読み取れません: %1</translation>
    </message>
    <message>
        <source>the game history is not open</source>
        <translation>ゲーム履歴が開かれていません</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>履歴が開かれていません</translation>
    </message>
    <message>
        <source>The game history is not open.</source>
        <translation>ゲーム履歴が開かれていません。</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameAddressDialog</name>
    <message>
        <source>Hall of fame address</source>
        <translation>殿堂のアドレス</translation>
    </message>
    <message>
        <source>The address where you enter your score codes (http or https).
Leave it empty for the game&apos;s own:
%1</source>
        <translation>スコアコードを入力するアドレス (http または https) です。
ゲーム標準の殿堂を使うには、空にしてください:
%1</translation>
    </message>
    <message>
        <source>The hall of fame address must be a whole http or https address, such as http://192.168.1.20:8080/, or empty for the game&apos;s own.</source>
        <translation>殿堂のアドレスは、http://192.168.1.20:8080/ のような完全な http または https のアドレスにするか、ゲーム標準の殿堂を使う場合は空にしてください。</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameClient</name>
    <message>
        <source>the answer did not come from a hall of fame</source>
        <translation>応答が殿堂からのものではありませんでした</translation>
    </message>
    <message>
        <source>The board of the day cannot be fetched: %1.</source>
        <translation>今日の盤面を取得できません: %1。</translation>
    </message>
    <message>
        <source>it could not read the game</source>
        <translation>ゲームを読み取れませんでした</translation>
    </message>
    <message>
        <source>it already has this game, or a game on its board</source>
        <translation>このゲーム、またはこの盤面のゲームがすでに登録されています</translation>
    </message>
    <message>
        <source>the game is too large</source>
        <translation>ゲームが大きすぎます</translation>
    </message>
    <message>
        <source>it did not take the game&apos;s form</source>
        <translation>ゲームの形式を受け付けませんでした</translation>
    </message>
    <message>
        <source>it is not a valid win</source>
        <translation>有効な勝利ではありません</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP ステータス %1</translation>
    </message>
    <message>
        <source>the hall of fame did not answer within 1 second</source>
        <translation>殿堂から 1 秒以内に応答がありませんでした</translation>
    </message>
    <message numerus="yes">
        <source>the hall of fame did not answer within %n seconds</source>
        <translation>
            <numerusform>殿堂から %n 秒以内に応答がありませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>the hall of fame refused the connection</source>
        <translation>殿堂に接続を拒否されました</translation>
    </message>
    <message>
        <source>the hall of fame&apos;s host was not found (is the network up?)</source>
        <translation>殿堂のホストが見つかりませんでした (ネットワークにつながっていますか？)</translation>
    </message>
    <message>
        <source>the hall of fame closed the connection without answering</source>
        <translation>殿堂が応答せずに接続を閉じました</translation>
    </message>
    <message>
        <source>there is no network</source>
        <translation>ネットワークに接続されていません</translation>
    </message>
    <message>
        <source>the secure connection to the hall of fame failed</source>
        <translation>殿堂との安全な接続に失敗しました</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1, at rank %2.</source>
        <translation>殿堂はこのゲームを登録番号 #%1、%2 位として受理しました。</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1.</source>
        <translation>殿堂はこのゲームを登録番号 #%1 として受理しました。</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame is taking too many games; try again in a minute.</source>
        <translation>ゲームは送信されませんでした: 殿堂に送られているゲームが多すぎます。1 分後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame had a fault (HTTP status %1).</source>
        <translation>ゲームは送信されませんでした: 殿堂で障害が発生しました (HTTP ステータス %1)。</translation>
    </message>
    <message>
        <source>The hall of fame refused this game: %1</source>
        <translation>殿堂はこのゲームを拒否しました: %1</translation>
    </message>
    <message>
        <source>The game was not sent: the answer did not come from a hall of fame.</source>
        <translation>ゲームは送信されませんでした: 応答が殿堂からのものではありませんでした。</translation>
    </message>
    <message>
        <source>the hall of fame is busy; try again in a minute</source>
        <translation>殿堂が混み合っています。1 分後にもう一度お試しください</translation>
    </message>
    <message>
        <source>the hall of fame answered with HTTP status %1</source>
        <translation>殿堂が HTTP ステータス %1 を返しました</translation>
    </message>
    <message>
        <source>its board does not fit the level</source>
        <translation>盤面がレベルに合っていません</translation>
    </message>
    <message>
        <source>The game was not sent: %1.</source>
        <translation>ゲームは送信されませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>veltrane::HelpWindow</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Veltrane ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The file is too large to be a help file.</source>
        <translation>ヘルプファイルとしては大きすぎるファイルです。</translation>
    </message>
    <message>
        <source>The help file could not be opened.

%1
%2</source>
        <extracomment>%1 the file&apos;s place, %2 the reason</extracomment>
        <translation>ヘルプファイルを開けませんでした。

%1
%2</translation>
    </message>
</context>
<context>
    <name>veltrane::HighscoresDialog</name>
    <message>
        <source>No entry</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Beginner highscores, All those of all three levels.</source>
        <translation>よろしいですか？「はい」で初級のハイスコアを、「すべて」で 3 つのレベルすべてのハイスコアを消去します。</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Intermediate highscores, All those of all three levels.</source>
        <translation>よろしいですか？「はい」で中級のハイスコアを、「すべて」で 3 つのレベルすべてのハイスコアを消去します。</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Expert highscores, All those of all three levels.</source>
        <translation>よろしいですか？「はい」で上級のハイスコアを、「すべて」で 3 つのレベルすべてのハイスコアを消去します。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
</context>
<context>
    <name>veltrane::MainWindow</name>
    <message>
        <source>&amp;Accessibility</source>
        <translation>アクセシビリティ(&amp;A)</translation>
    </message>
    <message>
        <source>Row and column &amp;before the block</source>
        <translation>行と列をマスの前に読む(&amp;B)</translation>
    </message>
    <message>
        <source>Row and column &amp;after the block</source>
        <translation>行と列をマスの後に読む(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No row and column</source>
        <translation>行と列を読まない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>タイル(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>クラシック(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>ハイコントラスト(&amp;H)</translation>
    </message>
    <message>
        <source>No number with covered blocks around</source>
        <translation>周りに未開封のマスがある数字はありません</translation>
    </message>
    <message>
        <source>No covered block</source>
        <translation>未開封のマスはありません</translation>
    </message>
    <message>
        <source>Game lost after 1 second</source>
        <translation>1 秒でゲームに負けました</translation>
    </message>
    <message numerus="yes">
        <source>Game lost after %n seconds</source>
        <translation>
            <numerusform>%n 秒でゲームに負けました</numerusform>
        </translation>
    </message>
    <message>
        <source>Game won in 1 second</source>
        <translation>1 秒でゲームに勝ちました</translation>
    </message>
    <message numerus="yes">
        <source>Game won in %n seconds</source>
        <translation>
            <numerusform>%n 秒でゲームに勝ちました</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mine left</source>
        <translation>残りの地雷 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n mines left</source>
        <translation>
            <numerusform>残りの地雷 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>1 covered block</source>
        <translation>未開封のマス 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n covered blocks</source>
        <translation>
            <numerusform>未開封のマス %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: %1, %2</source>
        <extracomment>%1 the mines left, %2 the covered blocks</extracomment>
        <translation>まだ始まっていません: %1、%2</translation>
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
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>Opened 1 block</source>
        <translation>1 マスを開けました</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n blocks</source>
        <translation>
            <numerusform>%n マスを開けました</numerusform>
        </translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>旗を立てました</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>クエスチョンマークを付けました</translation>
    </message>
    <message>
        <source>Flag removed</source>
        <translation>旗を外しました</translation>
    </message>
    <message>
        <source>Question mark removed</source>
        <translation>クエスチョンマークを外しました</translation>
    </message>
    <message>
        <source>Game lost</source>
        <translation>ゲームに負けました</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Send to the hall of &amp;fame...</source>
        <translation>殿堂に送信(&amp;F)...</translation>
    </message>
    <message>
        <source>Board of the &amp;day</source>
        <translation>今日の盤面(&amp;D)</translation>
    </message>
    <message>
        <source>Send this game to the hall of fame?</source>
        <translation>このゲームを殿堂に送信しますか？</translation>
    </message>
    <message>
        <source>This game cannot be sent: it is not in the history yet.</source>
        <translation>このゲームはまだ履歴にないため、送信できません。</translation>
    </message>
    <message>
        <source>This game is already in the hall of fame.</source>
        <translation>このゲームはすでに殿堂に登録されています。</translation>
    </message>
    <message>
        <source>Send to the hall of fame</source>
        <translation>殿堂に送信</translation>
    </message>
    <message>
        <source>Your name in the hall of fame:</source>
        <translation>殿堂に載せる名前:</translation>
    </message>
    <message>
        <source>Sending the game to the hall of fame...</source>
        <translation>ゲームを殿堂に送信しています...</translation>
    </message>
    <message>
        <source>The game stays in the history; Tools &gt; Replays... can send it again.</source>
        <translation>ゲームは履歴に残っています。ツール &gt; リプレイ... から送り直せます。</translation>
    </message>
    <message>
        <source>Fetching the board of the day...</source>
        <translation>今日の盤面を取得しています...</translation>
    </message>
    <message>
        <source>This is the board of the day for %1. The block in column %2, row %3 (counted from the top left) holds no mine: open it first.</source>
        <extracomment>%1 the day&apos;s date (2027-01-04), %2 and %3 counted from 1</extracomment>
        <translation>これは %1 の今日の盤面です。左上から数えて %2 列 %3 行のマスには地雷がありません。まずそこを開けてください。</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>ウィンドウがフォーカスを失ったら一時停止</translation>
    </message>
    <message>
        <source>No no-guess board of this size was found in time, so this game is a classic deal.</source>
        <translation>このサイズの推測不要の盤面が時間内に見つからなかったため、このゲームは通常の盤面です。</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>初級(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>中級(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>上級(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>カスタム(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>マーク (?)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Highscores...</source>
        <translation>ハイスコア(&amp;H)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>統計(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Hall of fame address...</source>
        <translation>殿堂のアドレス(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;No-guess boards</source>
        <translation>推測不要の盤面(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>ヘルプ(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>This game: a classic deal; the next: a no-guess board</source>
        <translation>このゲーム: 通常の盤面、次のゲーム: 推測不要の盤面</translation>
    </message>
    <message>
        <source>This game: a classic deal</source>
        <translation>このゲーム: 通常の盤面</translation>
    </message>
    <message>
        <source>This game: a no-guess board</source>
        <translation>このゲーム: 推測不要の盤面</translation>
    </message>
    <message>
        <source>This game: a no-guess board; the next: a classic deal</source>
        <translation>このゲーム: 推測不要の盤面、次のゲーム: 通常の盤面</translation>
    </message>
    <message>
        <source>This game: a board played again (no ten-best entry)</source>
        <translation>このゲーム: もう一度プレイした盤面 (ハイスコア対象外)</translation>
    </message>
    <message>
        <source>This game: the board of the day (no ten-best entry)</source>
        <translation>このゲーム: 今日の盤面 (ハイスコア対象外)</translation>
    </message>
    <message>
        <source>This game: assisted by the solver (no ten-best entry)</source>
        <translation>このゲーム: ソルバーのアシスト付き (ハイスコア対象外)</translation>
    </message>
    <message>
        <source>New game
%1</source>
        <extracomment>The face button&apos;s tool tip; %1 how the game in play was dealt</extracomment>
        <translation>新しいゲーム
%1</translation>
    </message>
    <message>
        <source>Veltrane
A mine-clearing puzzle game

Version %1
Released %2</source>
        <extracomment>%1 the version number, %2 the release date (2026-12-14)</extracomment>
        <translation>Veltrane
地雷除去パズルゲーム

バージョン %1
リリース日 %2</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>リプレイ(&amp;R)...</translation>
    </message>
    <message>
        <source>Play &amp;board id...</source>
        <translation>盤面 ID でプレイ(&amp;B)...</translation>
    </message>
    <message>
        <source>This board id cannot be played: %1.</source>
        <extracomment>%1 why, a clause such as &quot;its layout is damaged&quot;</extracomment>
        <translation>この盤面 ID はプレイできません: %1。</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>ヒント(&amp;I)</translation>
    </message>
    <message>
        <source>Show &amp;chances</source>
        <translation>確率を表示(&amp;C)</translation>
    </message>
</context>
<context>
    <name>veltrane::NameDialog</name>
    <message>
        <source>Highscore</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Congratulations, you got a highscore!</source>
        <translation>おめでとうございます！ハイスコアを達成しました！</translation>
    </message>
    <message>
        <source>Seconds per Bomb:</source>
        <translation>地雷 1 個あたりの秒数:</translation>
    </message>
    <message>
        <source>Average number of seconds spent on every bomb</source>
        <translation>地雷 1 個あたりにかかった平均秒数</translation>
    </message>
    <message>
        <source>Squares per Second:</source>
        <translation>1 秒あたりのマス数:</translation>
    </message>
    <message>
        <source>Average number of cleared squares per second</source>
        <translation>1 秒あたりに開けたマスの平均数</translation>
    </message>
    <message>
        <source>Your score code is:</source>
        <translation>あなたのスコアコード:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>名前を入力してください:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>You made it in %n seconds!</source>
        <translation>
            <numerusform>%n 秒でクリアしました！</numerusform>
        </translation>
    </message>
    <message>
        <source>The score code you got will let you participate
in the Veltrane Hall of Fame on the Internet.

Remember your score code and go to this URL and
enter it together with your name: </source>
        <translation>このスコアコードを使うと、インターネット上の
Veltrane 殿堂に参加できます。

スコアコードを控えて次の URL にアクセスし、
名前と一緒に入力してください: </translation>
    </message>
    <message>
        <source>The code is also copied to the clipboard, you
may paste it in another application (CTRL-V).</source>
        <translation>コードはクリップボードにもコピーされているので、
ほかのアプリケーションに貼り付けられます (CTRL-V)。</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayList</name>
    <message>
        <source>no-guess</source>
        <translation>推測不要</translation>
    </message>
    <message>
        <source>replayed</source>
        <translation>再プレイ</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>今日の盤面</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>アシスト付き</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>the game is no longer in the history</source>
        <translation>ゲームはもう履歴にありません</translation>
    </message>
    <message>
        <source>Accepted #%1</source>
        <translation>受理 #%1</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>リプレイ</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>すべてのレベル</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>すべての結果</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>殿堂</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>見る(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Play this board again</source>
        <translation>この盤面をもう一度プレイ(&amp;P)</translation>
    </message>
    <message>
        <source>Copy board &amp;id</source>
        <translation>盤面 ID をコピー(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Send...</source>
        <translation>送信(&amp;S)...</translation>
    </message>
    <message>
        <source>Sends the game to the hall of fame: a classic win at a fixed level, or a board of the day, not yet accepted there</source>
        <translation>ゲームを殿堂に送信します (固定レベルでのクラシックの勝利、または今日の盤面のゲームで、まだ受理されていないもの)</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>履歴を読み取れません: %1</translation>
    </message>
    <message>
        <source>its board cannot be read</source>
        <translation>盤面を読み取れません</translation>
    </message>
    <message>
        <source>This game cannot be watched: %1.</source>
        <translation>このゲームは再生できません: %1。</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>リプレイ: %1、%2</translation>
    </message>
    <message>
        <source>Export replay</source>
        <translation>リプレイのエクスポート</translation>
    </message>
    <message>
        <source>RAW video files (*.rawvf);;All files (*)</source>
        <translation>RAW ビデオファイル (*.rawvf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The replay was not exported: %1.</source>
        <translation>リプレイはエクスポートされませんでした: %1。</translation>
    </message>
    <message>
        <source>The board of this game cannot be read.</source>
        <translation>このゲームの盤面を読み取れません。</translation>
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
        <translation>1 手戻る (←キー)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>再生または一時停止 (Space)</translation>
    </message>
    <message>
        <source>One move forward (Right)</source>
        <translation>1 手進む (→キー)</translation>
    </message>
    <message>
        <source>%1x</source>
        <comment>a replay&apos;s speed</comment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <translation>タイム %1 秒</translation>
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
        <translation>最初の手の前です。</translation>
    </message>
    <message>
        <source>Move %1 of %2: the first opening, safe by the rules.</source>
        <translation>%1/%2 手目: 最初に開けた手 (ルールにより安全)。</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: a proven mine flagged.</source>
        <translation>%1/%2 手目: 確定: 証明済みの地雷に旗を立てた。</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: proven safe.</source>
        <translation>%1/%2 手目: 確定: 安全だと証明済み。</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.</source>
        <translation>%1/%2 手目: 推測、地雷の確率 %3、フィールドで最も低い確率。</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, not the lowest on the field.</source>
        <translation>%1/%2 手目: 推測、地雷の確率 %3、フィールドで最も低い確率ではない。</translation>
    </message>
    <message>
        <source>Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was proven.</source>
        <translation>%1/%2 手目: 避けられた推測、安全なマスが証明済みなのに地雷の確率 %3。</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven safe block flagged.</source>
        <translation>%1/%2 手目: ミス: 安全だと証明済みのマスに旗を立てた。</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven mine opened.</source>
        <translation>%1/%2 手目: ミス: 証明済みの地雷を開けた。</translation>
    </message>
    <message>
        <source>Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).</source>
        <translation>%1/%2 手目: 数字から証明されていない旗 (地雷の確率 %3)。</translation>
    </message>
    <message>
        <source>Move %1 of %2: nothing opened or flagged.</source>
        <translation>%1/%2 手目: 何も開けず、旗も立てなかった。</translation>
    </message>
    <message>
        <source>Guesses: %1</source>
        <translation>推測: %1</translation>
    </message>
    <message>
        <source>Avoidable guesses: %1</source>
        <translation>避けられた推測: %1</translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <translation>ミス: %1</translation>
    </message>
    <message>
        <source>Effective clicks: %1 of %2</source>
        <translation>有効クリック: %1/%2</translation>
    </message>
    <message>
        <source>Correctness: %1</source>
        <translation>正確さ: %1</translation>
    </message>
    <message>
        <source>Throughput: %1</source>
        <translation>スループット: %1</translation>
    </message>
    <message>
        <source>RQP: %1</source>
        <translation>RQP: %1</translation>
    </message>
    <message>
        <source>NF: yes</source>
        <translation>NF: はい</translation>
    </message>
    <message>
        <source>NF: no</source>
        <translation>NF: いいえ</translation>
    </message>
</context>
<context>
    <name>veltrane::StatisticsWindow</name>
    <message>
        <source>No-guess</source>
        <translation>推測不要</translation>
    </message>
    <message>
        <source>Replayed</source>
        <translation>再プレイ</translation>
    </message>
    <message>
        <source>Board of the day</source>
        <translation>今日の盤面</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>アシスト付き</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>プレイ数:</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>勝利数:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>勝率:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>現在の連勝:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>最高連勝:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>最短タイム:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>平均タイム:</translation>
    </message>
    <message>
        <source>Best 3BV/s:</source>
        <translation>最高 3BV/s:</translation>
    </message>
    <message>
        <source>Average 3BV/s:</source>
        <translation>平均 3BV/s:</translation>
    </message>
    <message>
        <source>Average IOE:</source>
        <translation>平均 IOE:</translation>
    </message>
    <message>
        <source>No-flag wins:</source>
        <translation>ノーフラグ勝利:</translation>
    </message>
    <message>
        <source>Wins needing no guess:</source>
        <translation>推測不要だった勝利:</translation>
    </message>
    <message>
        <source>Average Correctness:</source>
        <translation>平均正確さ:</translation>
    </message>
    <message>
        <source>Average Throughput:</source>
        <translation>平均スループット:</translation>
    </message>
    <message>
        <source>Best RQP:</source>
        <translation>最高 RQP:</translation>
    </message>
    <message>
        <source>Average RQP:</source>
        <translation>平均 RQP:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>結果:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>タイム:</translation>
    </message>
    <message>
        <source>3BV done:</source>
        <translation>達成 3BV:</translation>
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
        <translation>クリック数:</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>履歴のエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>モード(&amp;M):</translation>
    </message>
    <message>
        <source>No-&amp;flag games only</source>
        <translation>ノーフラグのゲームのみ(&amp;F)</translation>
    </message>
    <message>
        <source>Count only the games in which you placed no flag (their wins are NF)</source>
        <translation>旗を 1 本も立てなかったゲームだけを数えます (その勝利は NF です)</translation>
    </message>
    <message>
        <source>Width x height / mines, the most played first</source>
        <translation>幅 x 高さ / 地雷、プレイ回数の多い順</translation>
    </message>
    <message>
        <source>Time per win</source>
        <translation>勝利ごとのタイム</translation>
    </message>
    <message>
        <source>3BV/s per win</source>
        <translation>勝利ごとの 3BV/s</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>グラフ(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Export History as CSV...</source>
        <translation>履歴を CSV でエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Reset Level...</source>
        <translation>レベルをリセット(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>すべてのゲーム</translation>
    </message>
    <message>
        <source>Wins analysed</source>
        <translation>分析済みの勝利</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>直前のゲーム</translation>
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
        <translation>ゲーム履歴を読み取れません (%1)。</translation>
    </message>
    <message>
        <source>No games at this level yet. Each game you finish or leave here will be counted.</source>
        <translation>このレベルのゲームはまだありません。最後まで遊んだゲームも途中でやめたゲームも、すべてここに数えられます。</translation>
    </message>
    <message>
        <source>No wins at this level yet. Each win will be drawn here.</source>
        <translation>このレベルの勝利はまだありません。勝つたびに、ここに描かれます。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>3BV done of the board&apos;s 3BV</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>The history was not exported.

%1</source>
        <translation>履歴はエクスポートされませんでした。

%1</translation>
    </message>
    <message>
        <source>Reset the statistics of %1?

Its one game leaves the statistics but stays in the history for replays. The ten best times are kept.</source>
        <translation>%1 の統計をリセットしますか？

このレベルの 1 ゲームは統計から外れますが、リプレイ用に履歴に残ります。上位 10 位のタイムはそのまま残ります。</translation>
    </message>
    <message numerus="yes">
        <source>Reset the statistics of %1?

Its %n games leave the statistics but stay in the history for replays. The ten best times are kept.</source>
        <translation>
            <numerusform>%1 の統計をリセットしますか？

このレベルの %n ゲームは統計から外れますが、リプレイ用に履歴に残ります。上位 10 位のタイムはそのまま残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>The statistics were not reset.

%1</source>
        <translation>統計はリセットされませんでした。

%1</translation>
    </message>
</context>
<context>
    <name>veltrane::WinsChart</name>
    <message>
        <source>Win</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイム</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n wins</source>
        <translation>
            <numerusform>直近 %n 勝の平均</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
</TS>
