<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>HallOfFamePage</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Digite seu nome.</translation>
    </message>
    <message>
        <source>Your name may have at most 30 characters.</source>
        <translation>Seu nome pode ter no máximo 30 caracteres.</translation>
    </message>
    <message>
        <source>Your name may not contain control characters.</source>
        <translation>Seu nome não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>Your name may not contain characters that change the direction of text.</source>
        <translation>Seu nome não pode conter caracteres que mudam a direção do texto.</translation>
    </message>
    <message>
        <source>Your name must have at least one visible character.</source>
        <translation>Seu nome precisa ter pelo menos um caractere visível.</translation>
    </message>
    <message>
        <source>A score code has 13 or 14 letters.</source>
        <translation>Um código de pontuação tem 13 ou 14 letras.</translation>
    </message>
    <message>
        <source>This is not a valid score code; please check that you typed it exactly.</source>
        <translation>Este não é um código de pontuação válido; confira se você o digitou exatamente.</translation>
    </message>
    <message>
        <source>This score code does not add up; please check that you typed it exactly.</source>
        <translation>Este código de pontuação não confere; confira se você o digitou exatamente.</translation>
    </message>
    <message>
        <source>This is not a score code of Veltrane.</source>
        <translation>Este não é um código de pontuação do Veltrane.</translation>
    </message>
    <message>
        <source>This is not a valid score code.</source>
        <translation>Este não é um código de pontuação válido.</translation>
    </message>
    <message>
        <source>The date in this score code lies in the future.</source>
        <translation>A data deste código de pontuação está no futuro.</translation>
    </message>
    <message>
        <source>Too many entries from your address; please wait a minute and try again.</source>
        <translation>Registros demais a partir do seu endereço; espere um minuto e tente de novo.</translation>
    </message>
    <message>
        <source>This score code has already been entered.</source>
        <translation>Este código de pontuação já foi enviado.</translation>
    </message>
    <message>
        <source>The hall of fame cannot take entries right now; please try again later.</source>
        <translation>O Hall da Fama não pode aceitar registros agora; tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>Please send your entry with the form on this page.</source>
        <translation>Envie seu registro pelo formulário desta página.</translation>
    </message>
    <message>
        <source>The boards cannot be read right now; please try again later.</source>
        <translation>As classificações não podem ser lidas agora; tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>De todos os tempos</translation>
    </message>
    <message>
        <source>Veltrane Hall of Fame</source>
        <translation>Hall da Fama do Veltrane</translation>
    </message>
    <message>
        <source>The fastest wins at Beginner, Intermediate and Expert.</source>
        <translation>As vitórias mais rápidas no Iniciante, no Intermediário e no Avançado.</translation>
    </message>
    <message>
        <source>Enter your score code</source>
        <translation>Envie seu código de pontuação</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Score code</source>
        <translation>Código de pontuação</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the form&apos;s name and score code.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>A fast win gives you a score code in the game; it is also on your clipboard. Each code can be entered once.</source>
        <translation>Uma vitória rápida dá a você um código de pontuação no jogo; ele também fica na sua área de transferência. Cada código pode ser enviado uma única vez.</translation>
    </message>
    <message>
        <source>Leaderboards</source>
        <translation>Classificações</translation>
    </message>
    <message>
        <source>NF wins only</source>
        <extracomment>NF (no flags): a win without a flag placed by the player; the abbreviation is the players&apos; own in every language.</extracomment>
        <translation>Só vitórias NF</translation>
    </message>
    <message>
        <source>Verified wins</source>
        <translation>Vitórias verificadas</translation>
    </message>
    <message>
        <source>Games the hall of fame played again move by move. NF: won without placing a flag.</source>
        <translation>Partidas que o Hall da Fama jogou de novo, lance a lance. NF: vencida sem colocar nenhuma bandeira.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>A column: NF for a win without flags, else empty.</extracomment>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>A column and its links: the game as a RAW video file to watch in a replay viewer.</extracomment>
        <translation>Replay</translation>
    </message>
    <message>
        <source>No verified wins yet.</source>
        <translation>Ainda não há vitórias verificadas.</translation>
    </message>
    <message>
        <source>Unverified entries</source>
        <translation>Registros não verificados</translation>
    </message>
    <message>
        <source>Entered with a score code alone; these games were not played again.</source>
        <translation>Enviados só com um código de pontuação; estas partidas não foram jogadas de novo.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Ainda não há registros.</translation>
    </message>
    <message>
        <source>Boards of the day</source>
        <translation>Tabuleiros do dia</translation>
    </message>
    <message>
        <source>Winners of the last seven days</source>
        <translation>Vencedores dos últimos sete dias</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>No board of the day has been won in the last seven days.</source>
        <translation>Ninguém venceu um tabuleiro do dia nos últimos sete dias.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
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
    <message numerus="yes">
        <source>Welcome to the hall of fame, %1: %n seconds at %2 on %3, rank %4 of all time.</source>
        <extracomment>%1 the player&apos;s name, %n the seconds, %2 the level, %3 the date, %4 the rank.</extracomment>
        <translation>
            <numerusform>Boas-vindas ao Hall da Fama, %1: %n segundo no %2 em %3, posição %4 de todos os tempos.</numerusform>
            <numerusform>Boas-vindas ao Hall da Fama, %1: %n segundos no %2 em %3, posição %4 de todos os tempos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today, %1 (UTC), every player gets the same board at each level, one that can be cleared without guessing. Play it in the game with %2.</source>
        <extracomment>%1 today&apos;s date; %2 the game&apos;s menu item, Tools &gt; Board of the day.</extracomment>
        <translation>Hoje, %1 (UTC), todos os jogadores recebem o mesmo tabuleiro em cada nível, um que pode ser resolvido sem chutar. Jogue-o no jogo em %2.</translation>
    </message>
    <message>
        <source>Tools &gt; Board of the day</source>
        <extracomment>The game&apos;s menu and menu item, as the game names them in this language.</extracomment>
        <translation>Ferramentas &gt; Tabuleiro do dia</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year: %1 the month&apos;s name, %2 the year (&quot;December 2026&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Your name could not be read; please type it again.</source>
        <translation>Não foi possível ler seu nome; digite-o de novo.</translation>
    </message>
</context>
</TS>
