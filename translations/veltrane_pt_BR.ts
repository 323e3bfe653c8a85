<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>every row of the position must hold the same number of blocks, at least one</source>
        <translation>todas as linhas da posição devem ter o mesmo número de quadrados, pelo menos um</translation>
    </message>
    <message>
        <source>unknown block &apos;%1&apos; in the position: # covered, F flagged, 0-8 a number</source>
        <extracomment>#, F and 0-8 are typed as they are.</extracomment>
        <translation>quadrado desconhecido &apos;%1&apos; na posição: # fechado, F com bandeira, 0-8 um número</translation>
    </message>
    <message>
        <source>the position is 1 to %1 blocks each way</source>
        <translation>a posição tem de 1 a %1 quadrados em cada direção</translation>
    </message>
    <message>
        <source>--analyse, --mines and the position are all needed</source>
        <translation>--analyse, --mines e a posição são todos necessários</translation>
    </message>
    <message>
        <source>POSITION: rows joined by /, # covered, F flagged, 0-8 a number</source>
        <extracomment>POSITION is the synopsis&apos; word; #, F and 0-8 are typed as they are.</extracomment>
        <translation>POSITION: linhas unidas por /, # fechado, F com bandeira, 0-8 um número</translation>
    </message>
    <message>
        <source>part of the field was too large to search in full: some blocks may be certain without being called so, and their chances are estimates</source>
        <translation>parte do campo era grande demais para ser examinada por inteiro: alguns quadrados podem ser certos sem serem apontados como tal, e as chances deles são estimativas</translation>
    </message>
</context>
<context>
    <name>BoardId</name>
    <message>
        <source>its layout is damaged</source>
        <translation>sua disposição está danificada</translation>
    </message>
    <message>
        <source>it has too many parts</source>
        <translation>ele tem partes demais</translation>
    </message>
    <message>
        <source>it is not a board id of this game</source>
        <translation>não é um id de tabuleiro deste jogo</translation>
    </message>
    <message>
        <source>its size is not a width and a height of %1 to %2</source>
        <translation>seu tamanho não é uma largura e uma altura de %1 a %2</translation>
    </message>
    <message>
        <source>its mine count is not one the game deals at this size (%1 to %2)</source>
        <translation>seu número de minas não é um que o jogo distribui neste tamanho (%1 a %2)</translation>
    </message>
    <message>
        <source>its check does not match: a character is wrong or missing</source>
        <translation>sua verificação não confere: há um caractere errado ou faltando</translation>
    </message>
    <message>
        <source>its layout does not hold its mine count</source>
        <translation>sua disposição não contém o número de minas indicado</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argumento desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --mines, typed as it is.</extracomment>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>--mines takes a whole number of mines</source>
        <translation>--mines recebe um número inteiro de minas</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is the command&apos;s synopsis, its options as they must be typed.</extracomment>
        <translation>uso: %1</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
</context>
<context>
    <name>ExportReplay</name>
    <message>
        <source>game %1 has a duration of %2 ms, which this program never writes</source>
        <translation>a partida %1 tem uma duração de %2 ms, que este programa nunca grava</translation>
    </message>
    <message>
        <source>game %1 has a 3BV of %2 of %3, which this program never writes</source>
        <translation>a partida %1 tem um 3BV de %2 de %3, que este programa nunca grava</translation>
    </message>
    <message>
        <source>game %1 has no readable board</source>
        <translation>a partida %1 não tem um tabuleiro legível</translation>
    </message>
    <message>
        <source>game %1 has no readable moves (%2)</source>
        <translation>a partida %1 não tem jogadas legíveis (%2)</translation>
    </message>
    <message>
        <source>game %1 has no readable recording of its gestures (%2)</source>
        <translation>a partida %1 não tem uma gravação legível dos seus gestos (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <translation>não é possível ler o histórico: %1</translation>
    </message>
    <message>
        <source>the history holds no game</source>
        <translation>o histórico não contém nenhuma partida</translation>
    </message>
    <message>
        <source>no game with the id %1 in the history</source>
        <translation>nenhuma partida com o id %1 no histórico</translation>
    </message>
    <message>
        <source>usage: veltrane --export-replay ID|last FILE</source>
        <translation>uso: veltrane --export-replay ID|last FILE</translation>
    </message>
</context>
<context>
    <name>FieldAccess</name>
    <message>
        <source>%3, row %1, column %2</source>
        <translation>%3, linha %1, coluna %2</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>linha %1, coluna %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n flagged</source>
        <translation>
            <numerusform>%n com bandeira</numerusform>
            <numerusform>%n com bandeira</numerusform>
        </translation>
    </message>
    <message>
        <source>1 question mark</source>
        <translation>1 ponto de interrogação</translation>
    </message>
    <message numerus="yes">
        <source>%n question marks</source>
        <translation>
            <numerusform>%n pontos de interrogação</numerusform>
            <numerusform>%n pontos de interrogação</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n covered</source>
        <translation>
            <numerusform>%n fechado</numerusform>
            <numerusform>%n fechados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n aberto</numerusform>
            <numerusform>%n abertos</numerusform>
        </translation>
    </message>
    <message>
        <source>no covered blocks around</source>
        <translation>nenhum quadrado fechado em volta</translation>
    </message>
    <message>
        <source>%1 around</source>
        <translation>%1 em volta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>com bandeira</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>ponto de interrogação</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>bandeira errada</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>fechado</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>mina explodida</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>--generate takes a count from 1 to %1</source>
        <translation>--generate recebe uma quantidade de 1 a %1</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, e.g. 30x16</source>
        <translation>--size recebe LARGURAxALTURA, por exemplo 30x16</translation>
    </message>
    <message>
        <source>--first takes COLUMN,ROW, e.g. 4,7</source>
        <translation>--first recebe COLUNA,LINHA, por exemplo 4,7</translation>
    </message>
    <message>
        <source>--time-limit takes seconds per board, more than 0 and at most 86400</source>
        <translation>--time-limit recebe os segundos por tabuleiro, mais de 0 e no máximo 86400</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed recebe um número inteiro de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>--generate, --size and --mines are all needed</source>
        <translation>--generate, --size e --mines são todos necessários</translation>
    </message>
    <message>
        <source>the field is %1 to %2 blocks each way</source>
        <translation>o campo tem de %1 a %2 quadrados em cada direção</translation>
    </message>
    <message>
        <source>the first click lies off the field</source>
        <translation>o primeiro clique fica fora do campo</translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit outside the first click&apos;s 3 x 3 square</source>
        <translation>
            <numerusform>minas demais: no máximo %n cabe fora da área 3 x 3 do primeiro clique</numerusform>
            <numerusform>minas demais: no máximo %n cabem fora da área 3 x 3 do primeiro clique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit</source>
        <translation>
            <numerusform>minas demais: no máximo %n cabe</numerusform>
            <numerusform>minas demais: no máximo %n cabem</numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>semente %1</translation>
    </message>
    <message>
        <source>board %1 of %2 (first click %3,%4) not made: no no-guess board found within %5 seconds</source>
        <extracomment>%5 is the time limit in seconds as it was given, perhaps a fraction (0.5).</extracomment>
        <translation>tabuleiro %1 de %2 (primeiro clique %3,%4) não gerado: nenhum tabuleiro sem chute encontrado em %5 segundos</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards not made</source>
        <extracomment>%1 of the %n boards asked for could not be made.</extracomment>
        <translation>
            <numerusform>%1 de %n tabuleiro não foi gerado</numerusform>
            <numerusform>%1 de %n tabuleiros não foram gerados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>unknown event &apos;%1&apos;</source>
        <translation>evento desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is not &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</source>
        <translation>o evento &apos;%1&apos; não está no formato &lt;letra&gt;&lt;coluna&gt;,&lt;linha&gt;@&lt;ms&gt;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid block</source>
        <translation>o evento &apos;%1&apos; não tem um quadrado válido</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid time</source>
        <translation>o evento &apos;%1&apos; não tem um tempo válido</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is earlier than the one before it</source>
        <translation>o evento &apos;%1&apos; é anterior ao que vem antes dele</translation>
    </message>
    <message>
        <source>not a gesture recording of version 1</source>
        <translation>não é uma gravação de gestos da versão 1</translation>
    </message>
    <message>
        <source>no valid block size</source>
        <translation>nenhum tamanho de quadrado válido</translation>
    </message>
</context>
<context>
    <name>HighscoresDialog</name>
    <message>
        <source>Beginner</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediário</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Avançado</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>The %1 at column %2, row %3 has no mine around it, so column %4, row %5 is safe.</source>
        <translation>O %1 na coluna %2, linha %3 não tem mina em volta, então o quadrado na coluna %4, linha %5 é seguro.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 touches only one covered block, so column %4, row %5 is a mine.</source>
        <translation>O %1 na coluna %2, linha %3 só toca um quadrado fechado, então o quadrado na coluna %4, linha %5 é uma mina.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 at column %2, row %3 touches only %n covered blocks, all of them mines, so column %4, row %5 is a mine.</source>
        <translation>
            <numerusform>O %1 na coluna %2, linha %3 só toca %n quadrado fechado, que é uma mina, então o quadrado na coluna %4, linha %5 é uma mina.</numerusform>
            <numerusform>O %1 na coluna %2, linha %3 só toca %n quadrados fechados, todos minas, então o quadrado na coluna %4, linha %5 é uma mina.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is a mine.</source>
        <translation>O %1 na coluna %2, linha %3 e o %4 na coluna %5, linha %6 juntos provam que o quadrado na coluna %7, linha %8 é uma mina.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is safe.</source>
        <translation>O %1 na coluna %2, linha %3 e o %4 na coluna %5, linha %6 juntos provam que o quadrado na coluna %7, linha %8 é seguro.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is a mine.</source>
        <translation>Os números em volta desta parte do campo juntos provam que o quadrado na coluna %1, linha %2 é uma mina.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is safe.</source>
        <translation>Os números em volta desta parte do campo juntos provam que o quadrado na coluna %1, linha %2 é seguro.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is a mine.</source>
        <translation>Só as minas restantes decidem: com 1 mina no campo, o quadrado na coluna %1, linha %2 é uma mina.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is safe.</source>
        <translation>Só as minas restantes decidem: com 1 mina no campo, o quadrado na coluna %1, linha %2 é seguro.</translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is a mine.</source>
        <translation>
            <numerusform>Só as minas restantes decidem: com %n minas no campo, o quadrado na coluna %1, linha %2 é uma mina.</numerusform>
            <numerusform>Só as minas restantes decidem: com %n minas no campo, o quadrado na coluna %1, linha %2 é uma mina.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is safe.</source>
        <translation>
            <numerusform>Só as minas restantes decidem: com %n minas no campo, o quadrado na coluna %1, linha %2 é seguro.</numerusform>
            <numerusform>Só as minas restantes decidem: com %n minas no campo, o quadrado na coluna %1, linha %2 é seguro.</numerusform>
        </translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 has no mine around it, so it is safe.</source>
        <translation>A bandeira na coluna %1, linha %2 está errada: o %3 na coluna %4, linha %5 não tem mina em volta, então esse quadrado é seguro.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 and the %6 at column %7, row %8 together prove that it is safe.</source>
        <translation>A bandeira na coluna %1, linha %2 está errada: o %3 na coluna %4, linha %5 e o %6 na coluna %7, linha %8 juntos provam que esse quadrado é seguro.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the numbers around this part of the field together prove that it is safe.</source>
        <translation>A bandeira na coluna %1, linha %2 está errada: os números em volta desta parte do campo juntos provam que esse quadrado é seguro.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with 1 mine on the field it is safe.</source>
        <translation>A bandeira na coluna %1, linha %2 está errada: só as minas restantes decidem, e com 1 mina no campo esse quadrado é seguro.</translation>
    </message>
    <message numerus="yes">
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with %n mines on the field it is safe.</source>
        <translation>
            <numerusform>A bandeira na coluna %1, linha %2 está errada: só as minas restantes decidem, e com %n minas no campo esse quadrado é seguro.</numerusform>
            <numerusform>A bandeira na coluna %1, linha %2 está errada: só as minas restantes decidem, e com %n minas no campo esse quadrado é seguro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a less than 1 % chance of a mine.</source>
        <translation>Nada pode ser provado: o melhor chute é a coluna %1, linha %2, com menos de 1% de chance de haver uma mina.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a more than 99 % chance of a mine.</source>
        <translation>Nada pode ser provado: o melhor chute é a coluna %1, linha %2, com mais de 99% de chance de haver uma mina.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with an %3 % chance of a mine.</source>
        <extracomment>The same sentence as the one with &quot;a %3 %&quot;; English says &quot;an&quot; before 8, 11, 18, 80..89.</extracomment>
        <translation>Nada pode ser provado: o melhor chute é a coluna %1, linha %2, com %3% de chance de haver uma mina.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a %3 % chance of a mine.</source>
        <translation>Nada pode ser provado: o melhor chute é a coluna %1, linha %2, com %3% de chance de haver uma mina.</translation>
    </message>
    <message>
        <source>Nothing is left to open or flag.</source>
        <translation>Não resta nada para abrir ou marcar com bandeira.</translation>
    </message>
    <message>
        <source>No layout of mines fits these numbers, so nothing can be proven.</source>
        <translation>Nenhuma disposição de minas combina com estes números, então nada pode ser provado.</translation>
    </message>
    <message>
        <source>Open a block first.</source>
        <translation>Abra um quadrado primeiro.</translation>
    </message>
    <message>
        <source>This game is over: there is nothing to hint.</source>
        <translation>Esta partida terminou: não há dica a dar.</translation>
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
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediário</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganha</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonada</translation>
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
        <translation>%1 x %2 / %3</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>start the game, or bring the running copy to the front</source>
        <translation>inicia o jogo ou traz para a frente a cópia em execução</translation>
    </message>
    <message>
        <source>print N boards, one a line: WxH:X,Y:BOARD</source>
        <translation>imprime N tabuleiros, um por linha: WxH:X,Y:BOARD</translation>
    </message>
    <message>
        <source>print the hint and every block&apos;s chance of a mine;
POSITION: rows joined by /, # covered, F flagged, 0-8</source>
        <translation>imprime a dica e a chance de mina de cada quadrado;
POSITION: linhas unidas por /, # fechado, F com bandeira, 0-8</translation>
    </message>
    <message>
        <source>write a game of the history as a RAW video file</source>
        <translation>grava uma partida do histórico como arquivo de vídeo RAW</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>a versão</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Starts the first line of --help; the lines below are indented as far as it is long</extracomment>
        <translation>uso:</translation>
    </message>
</context>
<context>
    <name>MovesText</name>
    <message>
        <source>a space between moves expected at character %1</source>
        <translation>esperado um espaço entre as jogadas no caractere %1</translation>
    </message>
    <message>
        <source>a time earlier than the move before at character %1</source>
        <translation>um tempo anterior ao da jogada anterior no caractere %1</translation>
    </message>
    <message>
        <source>a leading zero at character %1</source>
        <translation>um zero à esquerda no caractere %1</translation>
    </message>
    <message>
        <source>a number too large at character %1</source>
        <translation>um número grande demais no caractere %1</translation>
    </message>
    <message>
        <source>a number expected at character %1</source>
        <translation>esperado um número no caractere %1</translation>
    </message>
    <message>
        <source>a number out of range at character %1</source>
        <translation>um número fora do intervalo no caractere %1</translation>
    </message>
    <message>
        <source>a comma expected at character %1</source>
        <translation>esperada uma vírgula no caractere %1</translation>
    </message>
    <message>
        <source>a move expected at character %1</source>
        <translation>esperada uma jogada no caractere %1</translation>
    </message>
    <message>
        <source>an unknown kind of move at character %1</source>
        <translation>um tipo de jogada desconhecido no caractere %1</translation>
    </message>
    <message>
        <source>&apos;@&apos; and the time expected at character %1</source>
        <translation>esperados &apos;@&apos; e o tempo no caractere %1</translation>
    </message>
</context>
<context>
    <name>veltrane::BlockSizeDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
</context>
<context>
    <name>veltrane::BoardIdDialog</name>
    <message>
        <source>Play board id</source>
        <translation>Jogar id de tabuleiro</translation>
    </message>
    <message>
        <source>Board id:</source>
        <translation>Id do tabuleiro:</translation>
    </message>
    <message>
        <source>Type or paste a board id.</source>
        <translation>Digite ou cole um id de tabuleiro.</translation>
    </message>
</context>
<context>
    <name>veltrane::CustomSizeDialog</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Minas:</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>Minas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Minas restantes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
</context>
<context>
    <name>veltrane::GameHistory</name>
    <message>
        <source>SQLite gave no reason</source>
        <translation>o SQLite não informou o motivo</translation>
    </message>
    <message>
        <source>SQLite error %1</source>
        <translation>erro do SQLite %1</translation>
    </message>
    <message>
        <source>the file is not a game history or is damaged: %1</source>
        <translation>o arquivo não é um histórico de partidas ou está danificado: %1</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be created, so new games are not recorded.</source>
        <translation>Não é possível criar a pasta do histórico %1, então as novas partidas não são registradas.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) and cannot be moved aside, so new games are not recorded.</source>
        <translation>Não é possível usar o arquivo de histórico %1 (%2) nem tirá-lo do caminho, então as novas partidas não são registradas.</translation>
    </message>
    <message>
        <source>A fresh history file %1 cannot be started (%2), so new games are not recorded.</source>
        <translation>Não é possível iniciar um novo arquivo de histórico %1 (%2), então as novas partidas não são registradas.</translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation>há uma pasta no lugar dele</translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n bytes, too few for a database</source>
        <translation>
            <numerusform>ele tem só %n byte, pouco demais para um banco de dados</numerusform>
            <numerusform>ele tem só %n bytes, pouco demais para um banco de dados</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>não é um banco de dados SQLite</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>seu cabeçalho está danificado</translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes, not a whole number of pages)</source>
        <translation>ele está truncado (%1 bytes, não um número inteiro de páginas)</translation>
    </message>
    <message>
        <source>it holds another program&apos;s tables, not a game history</source>
        <translation>ele contém tabelas de outro programa, não um histórico de partidas</translation>
    </message>
    <message>
        <source>its tables are not those of a game history: the column games.%1 is missing</source>
        <translation>suas tabelas não são as de um histórico de partidas: falta a coluna games.%1</translation>
    </message>
    <message>
        <source>The history file %1 cannot be opened (%2), so new games are not recorded.</source>
        <translation>Não é possível abrir o arquivo de histórico %1 (%2), então as novas partidas não são registradas.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing</source>
        <translation>falta o driver SQLite do Qt</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Veltrane</source>
        <translation>o histórico foi gravado por uma versão mais nova do Veltrane</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Veltrane, so new games are not recorded in it.</source>
        <translation>O arquivo de histórico %1 foi gravado por uma versão mais nova do Veltrane, então as novas partidas não são registradas nele.</translation>
    </message>
    <message>
        <source>The player&apos;s name could not be written to the history file %1 (%2).</source>
        <translation>Não foi possível gravar o nome do jogador no arquivo de histórico %1 (%2).</translation>
    </message>
    <message>
        <source>The hall of fame&apos;s answer could not be written to the history file %1 (%2).</source>
        <translation>Não foi possível gravar a resposta do hall da fama no arquivo de histórico %1 (%2).</translation>
    </message>
    <message>
        <source>The history is busy; 1 game is waiting to be written.</source>
        <translation>O histórico está ocupado; 1 partida aguarda para ser gravada.</translation>
    </message>
    <message numerus="yes">
        <source>The history is busy; %n games are waiting to be written.</source>
        <translation>
            <numerusform>O histórico está ocupado; %n partidas aguardam para ser gravadas.</numerusform>
            <numerusform>O histórico está ocupado; %n partidas aguardam para ser gravadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last game could not be written to the history file %1 (%2).</source>
        <translation>Não foi possível gravar a última partida no arquivo de histórico %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the game history: %1</source>
        <translation>Não é possível ler o histórico de partidas: %1</translation>
    </message>
    <message>
        <source>the game history is not open</source>
        <translation>o histórico de partidas não está aberto</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>o histórico não está aberto</translation>
    </message>
    <message>
        <source>The game history is not open.</source>
        <translation>O histórico de partidas não está aberto.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameAddressDialog</name>
    <message>
        <source>Hall of fame address</source>
        <translation>Endereço do hall da fama</translation>
    </message>
    <message>
        <source>The address where you enter your score codes (http or https).
Leave it empty for the game&apos;s own:
%1</source>
        <translation>O endereço onde você registra seus códigos de pontuação (http ou https).
Deixe vazio para usar o do próprio jogo:
%1</translation>
    </message>
    <message>
        <source>The hall of fame address must be a whole http or https address, such as http://192.168.1.20:8080/, or empty for the game&apos;s own.</source>
        <translation>O endereço do hall da fama deve ser um endereço http ou https completo, como http://192.168.1.20:8080/, ou vazio para usar o do próprio jogo.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameClient</name>
    <message>
        <source>the answer did not come from a hall of fame</source>
        <translation>a resposta não veio de um hall da fama</translation>
    </message>
    <message>
        <source>The board of the day cannot be fetched: %1.</source>
        <translation>Não é possível obter o tabuleiro do dia: %1.</translation>
    </message>
    <message>
        <source>it could not read the game</source>
        <translation>ele não conseguiu ler a partida</translation>
    </message>
    <message>
        <source>it already has this game, or a game on its board</source>
        <translation>ele já tem esta partida, ou uma partida no mesmo tabuleiro</translation>
    </message>
    <message>
        <source>the game is too large</source>
        <translation>a partida é grande demais</translation>
    </message>
    <message>
        <source>it did not take the game&apos;s form</source>
        <translation>ele não aceitou o formato da partida</translation>
    </message>
    <message>
        <source>it is not a valid win</source>
        <translation>não é uma vitória válida</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>status HTTP %1</translation>
    </message>
    <message>
        <source>the hall of fame did not answer within 1 second</source>
        <translation>o hall da fama não respondeu em 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>the hall of fame did not answer within %n seconds</source>
        <translation>
            <numerusform>o hall da fama não respondeu em %n segundos</numerusform>
            <numerusform>o hall da fama não respondeu em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>the hall of fame refused the connection</source>
        <translation>o hall da fama recusou a conexão</translation>
    </message>
    <message>
        <source>the hall of fame&apos;s host was not found (is the network up?)</source>
        <translation>o servidor do hall da fama não foi encontrado (a rede está ativa?)</translation>
    </message>
    <message>
        <source>the hall of fame closed the connection without answering</source>
        <translation>o hall da fama fechou a conexão sem responder</translation>
    </message>
    <message>
        <source>there is no network</source>
        <translation>não há rede</translation>
    </message>
    <message>
        <source>the secure connection to the hall of fame failed</source>
        <translation>a conexão segura com o hall da fama falhou</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1, at rank %2.</source>
        <translation>O hall da fama aceitou esta partida como inscrição nº %1, na colocação %2.</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1.</source>
        <translation>O hall da fama aceitou esta partida como inscrição nº %1.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame is taking too many games; try again in a minute.</source>
        <translation>A partida não foi enviada: o hall da fama está recebendo partidas demais; tente de novo daqui a um minuto.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame had a fault (HTTP status %1).</source>
        <translation>A partida não foi enviada: o hall da fama teve uma falha (status HTTP %1).</translation>
    </message>
    <message>
        <source>The hall of fame refused this game: %1</source>
        <translation>O hall da fama recusou esta partida: %1</translation>
    </message>
    <message>
        <source>The game was not sent: the answer did not come from a hall of fame.</source>
        <translation>A partida não foi enviada: a resposta não veio de um hall da fama.</translation>
    </message>
    <message>
        <source>the hall of fame is busy; try again in a minute</source>
        <translation>o hall da fama está ocupado; tente de novo daqui a um minuto</translation>
    </message>
    <message>
        <source>the hall of fame answered with HTTP status %1</source>
        <translation>o hall da fama respondeu com o status HTTP %1</translation>
    </message>
    <message>
        <source>its board does not fit the level</source>
        <translation>seu tabuleiro não corresponde ao nível</translation>
    </message>
    <message>
        <source>The game was not sent: %1.</source>
        <translation>A partida não foi enviada: %1.</translation>
    </message>
</context>
<context>
    <name>veltrane::HelpWindow</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Ajuda do Veltrane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sumário</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The file is too large to be a help file.</source>
        <translation>O arquivo é grande demais para ser um arquivo de ajuda.</translation>
    </message>
    <message>
        <source>The help file could not be opened.

%1
%2</source>
        <extracomment>%1 the file&apos;s place, %2 the reason</extracomment>
        <translation>Não foi possível abrir o arquivo de ajuda.

%1
%2</translation>
    </message>
</context>
<context>
    <name>veltrane::HighscoresDialog</name>
    <message>
        <source>No entry</source>
        <translation>Sem registro</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Beginner highscores, All those of all three levels.</source>
        <translation>Tem certeza? Sim apaga os recordes do Iniciante; Todos, os dos três níveis.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Intermediate highscores, All those of all three levels.</source>
        <translation>Tem certeza? Sim apaga os recordes do Intermediário; Todos, os dos três níveis.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Expert highscores, All those of all three levels.</source>
        <translation>Tem certeza? Sim apaga os recordes do Avançado; Todos, os dos três níveis.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
</context>
<context>
    <name>veltrane::MainWindow</name>
    <message>
        <source>&amp;Accessibility</source>
        <translation>&amp;Acessibilidade</translation>
    </message>
    <message>
        <source>Row and column &amp;before the block</source>
        <translation>Linha e coluna &amp;antes do quadrado</translation>
    </message>
    <message>
        <source>Row and column &amp;after the block</source>
        <translation>Linha e coluna &amp;depois do quadrado</translation>
    </message>
    <message>
        <source>&amp;No row and column</source>
        <translation>&amp;Sem linha e coluna</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>&amp;Quadrados</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássicos</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>No number with covered blocks around</source>
        <translation>Nenhum número com quadrados fechados em volta</translation>
    </message>
    <message>
        <source>No covered block</source>
        <translation>Nenhum quadrado fechado</translation>
    </message>
    <message>
        <source>Game lost after 1 second</source>
        <translation>Partida perdida após 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Game lost after %n seconds</source>
        <translation>
            <numerusform>Partida perdida após %n segundos</numerusform>
            <numerusform>Partida perdida após %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Game won in 1 second</source>
        <translation>Partida ganha em 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Game won in %n seconds</source>
        <translation>
            <numerusform>Partida ganha em %n segundos</numerusform>
            <numerusform>Partida ganha em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mine left</source>
        <translation>1 mina restante</translation>
    </message>
    <message numerus="yes">
        <source>%n mines left</source>
        <translation>
            <numerusform>%n minas restantes</numerusform>
            <numerusform>%n minas restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 covered block</source>
        <translation>1 quadrado fechado</translation>
    </message>
    <message numerus="yes">
        <source>%n covered blocks</source>
        <translation>
            <numerusform>%n quadrados fechados</numerusform>
            <numerusform>%n quadrados fechados</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: %1, %2</source>
        <extracomment>%1 the mines left, %2 the covered blocks</extracomment>
        <translation>Partida não iniciada: %1, %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundos</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 the mines left, %2 the seconds played, %3 the covered blocks</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Opened 1 block</source>
        <translation>1 quadrado aberto</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n blocks</source>
        <translation>
            <numerusform>%n quadrados abertos</numerusform>
            <numerusform>%n quadrados abertos</numerusform>
        </translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Bandeira posta</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Ponto de interrogação</translation>
    </message>
    <message>
        <source>Flag removed</source>
        <translation>Bandeira removida</translation>
    </message>
    <message>
        <source>Question mark removed</source>
        <translation>Ponto de interrogação removido</translation>
    </message>
    <message>
        <source>Game lost</source>
        <translation>Partida perdida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send to the hall of &amp;fame...</source>
        <translation>Enviar ao &amp;hall da fama...</translation>
    </message>
    <message>
        <source>Board of the &amp;day</source>
        <translation>&amp;Tabuleiro do dia</translation>
    </message>
    <message>
        <source>Send this game to the hall of fame?</source>
        <translation>Enviar esta partida ao hall da fama?</translation>
    </message>
    <message>
        <source>This game cannot be sent: it is not in the history yet.</source>
        <translation>Esta partida não pode ser enviada: ela ainda não está no histórico.</translation>
    </message>
    <message>
        <source>This game is already in the hall of fame.</source>
        <translation>Esta partida já está no hall da fama.</translation>
    </message>
    <message>
        <source>Send to the hall of fame</source>
        <translation>Enviar ao hall da fama</translation>
    </message>
    <message>
        <source>Your name in the hall of fame:</source>
        <translation>Seu nome no hall da fama:</translation>
    </message>
    <message>
        <source>Sending the game to the hall of fame...</source>
        <translation>Enviando a partida ao hall da fama...</translation>
    </message>
    <message>
        <source>The game stays in the history; Tools &gt; Replays... can send it again.</source>
        <translation>A partida continua no histórico; Ferramentas &gt; Replays... pode enviá-la de novo.</translation>
    </message>
    <message>
        <source>Fetching the board of the day...</source>
        <translation>Buscando o tabuleiro do dia...</translation>
    </message>
    <message>
        <source>This is the board of the day for %1. The block in column %2, row %3 (counted from the top left) holds no mine: open it first.</source>
        <extracomment>%1 the day&apos;s date (2027-01-04), %2 and %3 counted from 1</extracomment>
        <translation>Este é o tabuleiro do dia de %1. O quadrado na coluna %2, linha %3 (contadas a partir do canto superior esquerdo) não tem mina: abra-o primeiro.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Pausar quando a janela perder o foco</translation>
    </message>
    <message>
        <source>No no-guess board of this size was found in time, so this game is a classic deal.</source>
        <translation>Nenhum tabuleiro sem chute deste tamanho foi encontrado a tempo, então esta partida usa um tabuleiro clássico.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Iniciante</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>In&amp;termediário</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Avançado</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Marcas (?)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configurações...</translation>
    </message>
    <message>
        <source>&amp;Highscores...</source>
        <translation>&amp;Recordes...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estatísticas...</translation>
    </message>
    <message>
        <source>&amp;Hall of fame address...</source>
        <translation>E&amp;ndereço do hall da fama...</translation>
    </message>
    <message>
        <source>&amp;No-guess boards</source>
        <translation>Tabuleiros &amp;sem chute</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Ajuda...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>This game: a classic deal; the next: a no-guess board</source>
        <translation>Esta partida: tabuleiro clássico; a próxima: tabuleiro sem chute</translation>
    </message>
    <message>
        <source>This game: a classic deal</source>
        <translation>Esta partida: tabuleiro clássico</translation>
    </message>
    <message>
        <source>This game: a no-guess board</source>
        <translation>Esta partida: tabuleiro sem chute</translation>
    </message>
    <message>
        <source>This game: a no-guess board; the next: a classic deal</source>
        <translation>Esta partida: tabuleiro sem chute; a próxima: tabuleiro clássico</translation>
    </message>
    <message>
        <source>This game: a board played again (no ten-best entry)</source>
        <translation>Esta partida: tabuleiro jogado de novo (fora dos recordes)</translation>
    </message>
    <message>
        <source>This game: the board of the day (no ten-best entry)</source>
        <translation>Esta partida: o tabuleiro do dia (fora dos recordes)</translation>
    </message>
    <message>
        <source>This game: assisted by the solver (no ten-best entry)</source>
        <translation>Esta partida: assistida pelo solucionador (fora dos recordes)</translation>
    </message>
    <message>
        <source>New game
%1</source>
        <extracomment>The face button&apos;s tool tip; %1 how the game in play was dealt</extracomment>
        <translation>Novo jogo
%1</translation>
    </message>
    <message>
        <source>Veltrane
A mine-clearing puzzle game

Version %1
Released %2</source>
        <extracomment>%1 the version number, %2 the release date (2026-12-14)</extracomment>
        <translation>Veltrane
Um jogo de lógica para limpar campos minados

Versão %1
Lançada em %2</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>&amp;Replays...</translation>
    </message>
    <message>
        <source>Play &amp;board id...</source>
        <translation>&amp;Jogar id de tabuleiro...</translation>
    </message>
    <message>
        <source>This board id cannot be played: %1.</source>
        <extracomment>%1 why, a clause such as &quot;its layout is damaged&quot;</extracomment>
        <translation>Este id de tabuleiro não pode ser jogado: %1.</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Show &amp;chances</source>
        <translation>Mostrar &amp;chances</translation>
    </message>
</context>
<context>
    <name>veltrane::NameDialog</name>
    <message>
        <source>Highscore</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Congratulations, you got a highscore!</source>
        <translation>Parabéns, você fez um recorde!</translation>
    </message>
    <message>
        <source>Seconds per Bomb:</source>
        <translation>Segundos por mina:</translation>
    </message>
    <message>
        <source>Average number of seconds spent on every bomb</source>
        <translation>Média de segundos gastos em cada mina</translation>
    </message>
    <message>
        <source>Squares per Second:</source>
        <translation>Quadrados por segundo:</translation>
    </message>
    <message>
        <source>Average number of cleared squares per second</source>
        <translation>Média de quadrados limpos por segundo</translation>
    </message>
    <message>
        <source>Your score code is:</source>
        <translation>Seu código de pontuação é:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>You made it in %n seconds!</source>
        <translation>
            <numerusform>Você conseguiu em %n segundo!</numerusform>
            <numerusform>Você conseguiu em %n segundos!</numerusform>
        </translation>
    </message>
    <message>
        <source>The score code you got will let you participate
in the Veltrane Hall of Fame on the Internet.

Remember your score code and go to this URL and
enter it together with your name: </source>
        <translation>O código de pontuação que você recebeu permite participar
do Hall da Fama do Veltrane na Internet.

Guarde seu código de pontuação, acesse este endereço e
digite-o junto com seu nome: </translation>
    </message>
    <message>
        <source>The code is also copied to the clipboard, you
may paste it in another application (CTRL-V).</source>
        <translation>O código também foi copiado para a área de transferência;
você pode colá-lo em outro aplicativo (CTRL-V).</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayList</name>
    <message>
        <source>no-guess</source>
        <translation>sem chute</translation>
    </message>
    <message>
        <source>replayed</source>
        <translation>rejogado</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>diário</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>assistido</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>clássico</translation>
    </message>
    <message>
        <source>the game is no longer in the history</source>
        <translation>a partida não está mais no histórico</translation>
    </message>
    <message>
        <source>Accepted #%1</source>
        <translation>Aceita nº %1</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Recusada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Não enviada</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos os níveis</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Todos os resultados</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Hall da fama</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Assistir</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Play this board again</source>
        <translation>&amp;Jogar este tabuleiro de novo</translation>
    </message>
    <message>
        <source>Copy board &amp;id</source>
        <translation>Copiar &amp;id do tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Send...</source>
        <translation>E&amp;nviar...</translation>
    </message>
    <message>
        <source>Sends the game to the hall of fame: a classic win at a fixed level, or a board of the day, not yet accepted there</source>
        <translation>Envia a partida ao hall da fama: uma vitória clássica num nível fixo, ou um tabuleiro do dia, ainda não aceita lá</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Não é possível ler o histórico: %1</translation>
    </message>
    <message>
        <source>its board cannot be read</source>
        <translation>não é possível ler o tabuleiro dela</translation>
    </message>
    <message>
        <source>This game cannot be watched: %1.</source>
        <translation>Esta partida não pode ser assistida: %1.</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>Replay: %1, %2</translation>
    </message>
    <message>
        <source>Export replay</source>
        <translation>Exportar replay</translation>
    </message>
    <message>
        <source>RAW video files (*.rawvf);;All files (*)</source>
        <translation>Arquivos de vídeo RAW (*.rawvf);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The replay was not exported: %1.</source>
        <translation>O replay não foi exportado: %1.</translation>
    </message>
    <message>
        <source>The board of this game cannot be read.</source>
        <translation>Não é possível ler o tabuleiro desta partida.</translation>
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
        <translation>Uma jogada para trás (seta para a esquerda)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Reproduzir ou pausar (Space)</translation>
    </message>
    <message>
        <source>One move forward (Right)</source>
        <translation>Uma jogada para a frente (seta para a direita)</translation>
    </message>
    <message>
        <source>%1x</source>
        <comment>a replay&apos;s speed</comment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <translation>Tempo %1 s</translation>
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
        <translation>Antes da primeira jogada.</translation>
    </message>
    <message>
        <source>Move %1 of %2: the first opening, safe by the rules.</source>
        <translation>Jogada %1 de %2: a primeira abertura, segura pelas regras.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: a proven mine flagged.</source>
        <translation>Jogada %1 de %2: certeza: uma mina provada recebeu bandeira.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: proven safe.</source>
        <translation>Jogada %1 de %2: certeza: provado seguro.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.</source>
        <translation>Jogada %1 de %2: chute, %3 de chance de mina, a menor do campo.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, not the lowest on the field.</source>
        <translation>Jogada %1 de %2: chute, %3 de chance de mina, não a menor do campo.</translation>
    </message>
    <message>
        <source>Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was proven.</source>
        <translation>Jogada %1 de %2: chute evitável, %3 de chance de mina quando havia um quadrado provado seguro.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven safe block flagged.</source>
        <translation>Jogada %1 de %2: erro: um quadrado provado seguro recebeu bandeira.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven mine opened.</source>
        <translation>Jogada %1 de %2: erro: uma mina provada foi aberta.</translation>
    </message>
    <message>
        <source>Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).</source>
        <translation>Jogada %1 de %2: uma bandeira que os números não provavam (%3 de chance de mina).</translation>
    </message>
    <message>
        <source>Move %1 of %2: nothing opened or flagged.</source>
        <translation>Jogada %1 de %2: nada foi aberto nem recebeu bandeira.</translation>
    </message>
    <message>
        <source>Guesses: %1</source>
        <translation>Chutes: %1</translation>
    </message>
    <message>
        <source>Avoidable guesses: %1</source>
        <translation>Chutes evitáveis: %1</translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <translation>Erros: %1</translation>
    </message>
    <message>
        <source>Effective clicks: %1 of %2</source>
        <translation>Cliques efetivos: %1 de %2</translation>
    </message>
    <message>
        <source>Correctness: %1</source>
        <translation>Correção: %1</translation>
    </message>
    <message>
        <source>Throughput: %1</source>
        <translation>Rendimento: %1</translation>
    </message>
    <message>
        <source>RQP: %1</source>
        <translation>RQP: %1</translation>
    </message>
    <message>
        <source>NF: yes</source>
        <translation>NF: sim</translation>
    </message>
    <message>
        <source>NF: no</source>
        <translation>NF: não</translation>
    </message>
</context>
<context>
    <name>veltrane::StatisticsWindow</name>
    <message>
        <source>No-guess</source>
        <translation>Sem chute</translation>
    </message>
    <message>
        <source>Replayed</source>
        <translation>Rejogado</translation>
    </message>
    <message>
        <source>Board of the day</source>
        <translation>Tabuleiro do dia</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Assistido</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Partidas jogadas:</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Partidas ganhas:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Taxa de vitórias:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Sequência atual de vitórias:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Melhor sequência de vitórias:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Melhor tempo:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Tempo médio:</translation>
    </message>
    <message>
        <source>Best 3BV/s:</source>
        <translation>Melhor 3BV/s:</translation>
    </message>
    <message>
        <source>Average 3BV/s:</source>
        <translation>3BV/s médio:</translation>
    </message>
    <message>
        <source>Average IOE:</source>
        <translation>IOE médio:</translation>
    </message>
    <message>
        <source>No-flag wins:</source>
        <translation>Vitórias sem bandeira:</translation>
    </message>
    <message>
        <source>Wins needing no guess:</source>
        <translation>Vitórias sem nenhum chute:</translation>
    </message>
    <message>
        <source>Average Correctness:</source>
        <translation>Correção média:</translation>
    </message>
    <message>
        <source>Average Throughput:</source>
        <translation>Rendimento médio:</translation>
    </message>
    <message>
        <source>Best RQP:</source>
        <translation>Melhor RQP:</translation>
    </message>
    <message>
        <source>Average RQP:</source>
        <translation>RQP médio:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>3BV done:</source>
        <translation>3BV concluído:</translation>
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
        <translation>Cliques:</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar histórico</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>No-&amp;flag games only</source>
        <translation>Só partidas sem &amp;bandeira</translation>
    </message>
    <message>
        <source>Count only the games in which you placed no flag (their wins are NF)</source>
        <translation>Contar só as partidas em que você não pôs nenhuma bandeira (as vitórias delas são NF)</translation>
    </message>
    <message>
        <source>Width x height / mines, the most played first</source>
        <translation>Largura x altura / minas, os mais jogados primeiro</translation>
    </message>
    <message>
        <source>Time per win</source>
        <translation>Tempo por vitória</translation>
    </message>
    <message>
        <source>3BV/s per win</source>
        <translation>3BV/s por vitória</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Gráfico:</translation>
    </message>
    <message>
        <source>&amp;Export History as CSV...</source>
        <translation>&amp;Exportar histórico como CSV...</translation>
    </message>
    <message>
        <source>&amp;Reset Level...</source>
        <translation>&amp;Zerar nível...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todas as partidas</translation>
    </message>
    <message>
        <source>Wins analysed</source>
        <translation>Vitórias analisadas</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Última partida</translation>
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
        <translation>Não é possível ler o histórico de partidas (%1).</translation>
    </message>
    <message>
        <source>No games at this level yet. Each game you finish or leave here will be counted.</source>
        <translation>Nenhuma partida neste nível ainda. Cada partida que você terminar ou abandonar será contada aqui.</translation>
    </message>
    <message>
        <source>No wins at this level yet. Each win will be drawn here.</source>
        <translation>Nenhuma vitória neste nível ainda. Cada vitória será desenhada aqui.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>3BV done of the board&apos;s 3BV</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The history was not exported.

%1</source>
        <translation>O histórico não foi exportado.

%1</translation>
    </message>
    <message>
        <source>Reset the statistics of %1?

Its one game leaves the statistics but stays in the history for replays. The ten best times are kept.</source>
        <translation>Zerar as estatísticas de %1?

Sua única partida sai das estatísticas, mas fica no histórico para os replays. Os dez melhores tempos são mantidos.</translation>
    </message>
    <message numerus="yes">
        <source>Reset the statistics of %1?

Its %n games leave the statistics but stay in the history for replays. The ten best times are kept.</source>
        <translation>
            <numerusform>Zerar as estatísticas de %1?

Suas %n partidas saem das estatísticas, mas ficam no histórico para os replays. Os dez melhores tempos são mantidos.</numerusform>
            <numerusform>Zerar as estatísticas de %1?

Suas %n partidas saem das estatísticas, mas ficam no histórico para os replays. Os dez melhores tempos são mantidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The statistics were not reset.

%1</source>
        <translation>As estatísticas não foram zeradas.

%1</translation>
    </message>
</context>
<context>
    <name>veltrane::WinsChart</name>
    <message>
        <source>Win</source>
        <translation>Vitória</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n wins</source>
        <translation>
            <numerusform>Média de %n vitória</numerusform>
            <numerusform>Média de %n vitórias</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
</context>
</TS>
