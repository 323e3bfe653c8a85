<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>every row of the position must hold the same number of blocks, at least one</source>
        <translation>chaque ligne de la position doit contenir le même nombre de cases, au moins une</translation>
    </message>
    <message>
        <source>unknown block &apos;%1&apos; in the position: # covered, F flagged, 0-8 a number</source>
        <extracomment>#, F and 0-8 are typed as they are.</extracomment>
        <translation>case «&#xa0;%1&#xa0;» inconnue dans la position&#xa0;: # couverte, F drapeau, 0-8 un chiffre</translation>
    </message>
    <message>
        <source>the position is 1 to %1 blocks each way</source>
        <translation>la position fait de 1 à %1 cases dans chaque sens</translation>
    </message>
    <message>
        <source>--analyse, --mines and the position are all needed</source>
        <translation>--analyse, --mines et la position sont tous nécessaires</translation>
    </message>
    <message>
        <source>POSITION: rows joined by /, # covered, F flagged, 0-8 a number</source>
        <extracomment>POSITION is the synopsis&apos; word; #, F and 0-8 are typed as they are.</extracomment>
        <translation>POSITION&#xa0;: lignes jointes par /, # couverte, F drapeau, 0-8 un chiffre</translation>
    </message>
    <message>
        <source>part of the field was too large to search in full: some blocks may be certain without being called so, and their chances are estimates</source>
        <translation>une partie du champ était trop grande pour être explorée entièrement&#xa0;: certaines cases peuvent être déterminées sans être annoncées comme telles, et leurs probabilités sont des estimations</translation>
    </message>
</context>
<context>
    <name>BoardId</name>
    <message>
        <source>its layout is damaged</source>
        <translation>sa disposition est endommagée</translation>
    </message>
    <message>
        <source>it has too many parts</source>
        <translation>il comporte trop de parties</translation>
    </message>
    <message>
        <source>it is not a board id of this game</source>
        <translation>ce n&apos;est pas un identifiant de grille de ce jeu</translation>
    </message>
    <message>
        <source>its size is not a width and a height of %1 to %2</source>
        <translation>sa taille n&apos;est pas une largeur et une hauteur de %1 à %2</translation>
    </message>
    <message>
        <source>its mine count is not one the game deals at this size (%1 to %2)</source>
        <translation>son nombre de mines n&apos;est pas l&apos;un de ceux que le jeu dispose à cette taille (%1 à %2)</translation>
    </message>
    <message>
        <source>its check does not match: a character is wrong or missing</source>
        <translation>son contrôle ne correspond pas&#xa0;: un caractère est erroné ou manquant</translation>
    </message>
    <message>
        <source>its layout does not hold its mine count</source>
        <translation>sa disposition ne contient pas son nombre de mines</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argument inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option such as --mines, typed as it is.</extracomment>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>--mines takes a whole number of mines</source>
        <translation>--mines attend un nombre entier de mines</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is the command&apos;s synopsis, its options as they must be typed.</extracomment>
        <translation>utilisation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>ExportReplay</name>
    <message>
        <source>game %1 has a duration of %2 ms, which this program never writes</source>
        <translation>la partie %1 a une durée de %2 ms, que ce programme n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>game %1 has a 3BV of %2 of %3, which this program never writes</source>
        <translation>la partie %1 a un 3BV de %2 sur %3, que ce programme n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>game %1 has no readable board</source>
        <translation>la partie %1 n&apos;a pas de grille lisible</translation>
    </message>
    <message>
        <source>game %1 has no readable moves (%2)</source>
        <translation>la partie %1 n&apos;a pas de coups lisibles (%2)</translation>
    </message>
    <message>
        <source>game %1 has no readable recording of its gestures (%2)</source>
        <translation>la partie %1 n&apos;a pas d&apos;enregistrement lisible de ses gestes (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <translation>impossible de lire l&apos;historique&#xa0;: %1</translation>
    </message>
    <message>
        <source>the history holds no game</source>
        <translation>l&apos;historique ne contient aucune partie</translation>
    </message>
    <message>
        <source>no game with the id %1 in the history</source>
        <translation>aucune partie avec l&apos;identifiant %1 dans l&apos;historique</translation>
    </message>
    <message>
        <source>usage: veltrane --export-replay ID|last FILE</source>
        <translation>utilisation&#xa0;: veltrane --export-replay ID|last FILE</translation>
    </message>
</context>
<context>
    <name>FieldAccess</name>
    <message>
        <source>%3, row %1, column %2</source>
        <translation>%3, ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>ligne %1, colonne %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n flagged</source>
        <translation>
            <numerusform>%n drapeau</numerusform>
            <numerusform>%n drapeaux</numerusform>
        </translation>
    </message>
    <message>
        <source>1 question mark</source>
        <translation>1 point d&apos;interrogation</translation>
    </message>
    <message numerus="yes">
        <source>%n question marks</source>
        <translation>
            <numerusform>%n point d&apos;interrogation</numerusform>
            <numerusform>%n points d&apos;interrogation</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n covered</source>
        <translation>
            <numerusform>%n couverte</numerusform>
            <numerusform>%n couvertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n découverte</numerusform>
            <numerusform>%n découvertes</numerusform>
        </translation>
    </message>
    <message>
        <source>no covered blocks around</source>
        <translation>aucune case couverte autour</translation>
    </message>
    <message>
        <source>%1 around</source>
        <translation>autour %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>drapeau</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>point d&apos;interrogation</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>drapeau erroné</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>couverte</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>mine explosée</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
</context>
<context>
    <name>GenerateCommand</name>
    <message>
        <source>--generate takes a count from 1 to %1</source>
        <translation>--generate attend un nombre de 1 à %1</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, e.g. 30x16</source>
        <translation>--size attend LARGEURxHAUTEUR, par ex. 30x16</translation>
    </message>
    <message>
        <source>--first takes COLUMN,ROW, e.g. 4,7</source>
        <translation>--first attend COLONNE,LIGNE, par ex. 4,7</translation>
    </message>
    <message>
        <source>--time-limit takes seconds per board, more than 0 and at most 86400</source>
        <translation>--time-limit attend des secondes par grille, plus de 0 et au plus 86400</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed attend un nombre entier de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>--generate, --size and --mines are all needed</source>
        <translation>--generate, --size et --mines sont tous nécessaires</translation>
    </message>
    <message>
        <source>the field is %1 to %2 blocks each way</source>
        <translation>le champ fait de %1 à %2 cases dans chaque sens</translation>
    </message>
    <message>
        <source>the first click lies off the field</source>
        <translation>le premier clic tombe hors du champ</translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit outside the first click&apos;s 3 x 3 square</source>
        <translation>
            <numerusform>trop de mines&#xa0;: au plus %n tient hors du carré 3 x 3 du premier clic</numerusform>
            <numerusform>trop de mines&#xa0;: au plus %n tiennent hors du carré 3 x 3 du premier clic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too many mines: at most %n fit</source>
        <translation>
            <numerusform>trop de mines&#xa0;: au plus %n tient</numerusform>
            <numerusform>trop de mines&#xa0;: au plus %n tiennent</numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>graine %1</translation>
    </message>
    <message>
        <source>board %1 of %2 (first click %3,%4) not made: no no-guess board found within %5 seconds</source>
        <extracomment>%5 is the time limit in seconds as it was given, perhaps a fraction (0.5).</extracomment>
        <translation>grille %1 sur %2 (premier clic %3,%4) non créée&#xa0;: aucune grille sans hasard trouvée en %5 secondes</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards not made</source>
        <extracomment>%1 of the %n boards asked for could not be made.</extracomment>
        <translation>
            <numerusform>grille non créée&#xa0;: %1 sur %n</numerusform>
            <numerusform>grilles non créées&#xa0;: %1 sur %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>unknown event &apos;%1&apos;</source>
        <translation>événement «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is not &lt;letter&gt;&lt;column&gt;,&lt;row&gt;@&lt;ms&gt;</source>
        <translation>l&apos;événement «&#xa0;%1&#xa0;» n&apos;est pas de la forme &lt;lettre&gt;&lt;colonne&gt;,&lt;ligne&gt;@&lt;ms&gt;</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid block</source>
        <translation>l&apos;événement «&#xa0;%1&#xa0;» n&apos;a pas de case valable</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; has no valid time</source>
        <translation>l&apos;événement «&#xa0;%1&#xa0;» n&apos;a pas d&apos;instant valable</translation>
    </message>
    <message>
        <source>event &apos;%1&apos; is earlier than the one before it</source>
        <translation>l&apos;événement «&#xa0;%1&#xa0;» est antérieur au précédent</translation>
    </message>
    <message>
        <source>not a gesture recording of version 1</source>
        <translation>ce n&apos;est pas un enregistrement de gestes de version 1</translation>
    </message>
    <message>
        <source>no valid block size</source>
        <translation>aucune taille de case valable</translation>
    </message>
</context>
<context>
    <name>HighscoresDialog</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>The %1 at column %2, row %3 has no mine around it, so column %4, row %5 is safe.</source>
        <translation>Le %1 en colonne %2, ligne %3 n&apos;a aucune mine autour de lui, donc la case en colonne %4, ligne %5 est sûre.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 touches only one covered block, so column %4, row %5 is a mine.</source>
        <translation>Le %1 en colonne %2, ligne %3 ne touche qu&apos;une seule case couverte, donc la case en colonne %4, ligne %5 est une mine.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 at column %2, row %3 touches only %n covered blocks, all of them mines, so column %4, row %5 is a mine.</source>
        <translation>
            <numerusform>Le %1 en colonne %2, ligne %3 ne touche que %n case couverte, qui est une mine, donc la case en colonne %4, ligne %5 est une mine.</numerusform>
            <numerusform>Le %1 en colonne %2, ligne %3 ne touche que %n cases couvertes, toutes des mines, donc la case en colonne %4, ligne %5 est une mine.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is a mine.</source>
        <translation>Le %1 en colonne %2, ligne %3 et le %4 en colonne %5, ligne %6 prouvent ensemble que la case en colonne %7, ligne %8 est une mine.</translation>
    </message>
    <message>
        <source>The %1 at column %2, row %3 and the %4 at column %5, row %6 together prove that column %7, row %8 is safe.</source>
        <translation>Le %1 en colonne %2, ligne %3 et le %4 en colonne %5, ligne %6 prouvent ensemble que la case en colonne %7, ligne %8 est sûre.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is a mine.</source>
        <translation>Les chiffres autour de cette partie du champ prouvent ensemble que la case en colonne %1, ligne %2 est une mine.</translation>
    </message>
    <message>
        <source>The numbers around this part of the field together prove that column %1, row %2 is safe.</source>
        <translation>Les chiffres autour de cette partie du champ prouvent ensemble que la case en colonne %1, ligne %2 est sûre.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is a mine.</source>
        <translation>Seules les mines restantes permettent de trancher&#xa0;: avec 1 mine sur le champ, la case en colonne %1, ligne %2 est une mine.</translation>
    </message>
    <message>
        <source>Only the mines left decide it: with 1 mine on the field, column %1, row %2 is safe.</source>
        <translation>Seules les mines restantes permettent de trancher&#xa0;: avec 1 mine sur le champ, la case en colonne %1, ligne %2 est sûre.</translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is a mine.</source>
        <translation>
            <numerusform>Seules les mines restantes permettent de trancher&#xa0;: avec %n mine sur le champ, la case en colonne %1, ligne %2 est une mine.</numerusform>
            <numerusform>Seules les mines restantes permettent de trancher&#xa0;: avec %n mines sur le champ, la case en colonne %1, ligne %2 est une mine.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the mines left decide it: with %n mines on the field, column %1, row %2 is safe.</source>
        <translation>
            <numerusform>Seules les mines restantes permettent de trancher&#xa0;: avec %n mine sur le champ, la case en colonne %1, ligne %2 est sûre.</numerusform>
            <numerusform>Seules les mines restantes permettent de trancher&#xa0;: avec %n mines sur le champ, la case en colonne %1, ligne %2 est sûre.</numerusform>
        </translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 has no mine around it, so it is safe.</source>
        <translation>Le drapeau en colonne %1, ligne %2 est erroné&#xa0;: le %3 en colonne %4, ligne %5 n&apos;a aucune mine autour de lui, donc cette case est sûre.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the %3 at column %4, row %5 and the %6 at column %7, row %8 together prove that it is safe.</source>
        <translation>Le drapeau en colonne %1, ligne %2 est erroné&#xa0;: le %3 en colonne %4, ligne %5 et le %6 en colonne %7, ligne %8 prouvent ensemble que cette case est sûre.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: the numbers around this part of the field together prove that it is safe.</source>
        <translation>Le drapeau en colonne %1, ligne %2 est erroné&#xa0;: les chiffres autour de cette partie du champ prouvent ensemble que cette case est sûre.</translation>
    </message>
    <message>
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with 1 mine on the field it is safe.</source>
        <translation>Le drapeau en colonne %1, ligne %2 est erroné&#xa0;: seules les mines restantes permettent de trancher, et avec 1 mine sur le champ, cette case est sûre.</translation>
    </message>
    <message numerus="yes">
        <source>The flag at column %1, row %2 is wrong: only the mines left decide it, and with %n mines on the field it is safe.</source>
        <translation>
            <numerusform>Le drapeau en colonne %1, ligne %2 est erroné&#xa0;: seules les mines restantes permettent de trancher, et avec %n mine sur le champ, cette case est sûre.</numerusform>
            <numerusform>Le drapeau en colonne %1, ligne %2 est erroné&#xa0;: seules les mines restantes permettent de trancher, et avec %n mines sur le champ, cette case est sûre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a less than 1 % chance of a mine.</source>
        <translation>Rien ne peut être prouvé&#xa0;: le meilleur pari est la case en colonne %1, ligne %2, avec une probabilité de mine inférieure à 1&#xa0;%.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a more than 99 % chance of a mine.</source>
        <translation>Rien ne peut être prouvé&#xa0;: le meilleur pari est la case en colonne %1, ligne %2, avec une probabilité de mine supérieure à 99&#xa0;%.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with an %3 % chance of a mine.</source>
        <extracomment>The same sentence as the one with &quot;a %3 %&quot;; English says &quot;an&quot; before 8, 11, 18, 80..89.</extracomment>
        <translation>Rien ne peut être prouvé&#xa0;: le meilleur pari est la case en colonne %1, ligne %2, avec une probabilité de mine de %3&#xa0;%.</translation>
    </message>
    <message>
        <source>Nothing can be proven: the best guess is column %1, row %2, with a %3 % chance of a mine.</source>
        <translation>Rien ne peut être prouvé&#xa0;: le meilleur pari est la case en colonne %1, ligne %2, avec une probabilité de mine de %3&#xa0;%.</translation>
    </message>
    <message>
        <source>Nothing is left to open or flag.</source>
        <translation>Il ne reste rien à découvrir ni à marquer d&apos;un drapeau.</translation>
    </message>
    <message>
        <source>No layout of mines fits these numbers, so nothing can be proven.</source>
        <translation>Aucune disposition des mines ne correspond à ces chiffres, donc rien ne peut être prouvé.</translation>
    </message>
    <message>
        <source>Open a block first.</source>
        <translation>Découvrez d&apos;abord une case.</translation>
    </message>
    <message>
        <source>This game is over: there is nothing to hint.</source>
        <translation>Cette partie est terminée&#xa0;: il n&apos;y a plus d&apos;indice à donner.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A block&apos;s chance of a mine over the field: %1 is 0 to 100, &quot;&lt;1&quot; or &quot;&gt;99&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>HistoryCaptions</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnée</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdue</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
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
        <translation>lancer le jeu, ou amener au premier plan la copie déjà ouverte</translation>
    </message>
    <message>
        <source>print N boards, one a line: WxH:X,Y:BOARD</source>
        <translation>afficher N grilles, une par ligne&#xa0;: WxH:X,Y:BOARD</translation>
    </message>
    <message>
        <source>print the hint and every block&apos;s chance of a mine;
POSITION: rows joined by /, # covered, F flagged, 0-8</source>
        <translation>afficher l&apos;indice et la probabilité de mine de chaque case&#xa0;;
POSITION&#xa0;: lignes jointes par /, # couverte, F drapeau, 0-8</translation>
    </message>
    <message>
        <source>write a game of the history as a RAW video file</source>
        <translation>écrire une partie de l&apos;historique sous forme de fichier vidéo RAW</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ce texte</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la version</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>Starts the first line of --help; the lines below are indented as far as it is long</extracomment>
        <translation>utilisation&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MovesText</name>
    <message>
        <source>a space between moves expected at character %1</source>
        <translation>espace attendu entre les coups au caractère %1</translation>
    </message>
    <message>
        <source>a time earlier than the move before at character %1</source>
        <translation>instant antérieur au coup précédent au caractère %1</translation>
    </message>
    <message>
        <source>a leading zero at character %1</source>
        <translation>zéro en tête au caractère %1</translation>
    </message>
    <message>
        <source>a number too large at character %1</source>
        <translation>nombre trop grand au caractère %1</translation>
    </message>
    <message>
        <source>a number expected at character %1</source>
        <translation>nombre attendu au caractère %1</translation>
    </message>
    <message>
        <source>a number out of range at character %1</source>
        <translation>nombre hors limites au caractère %1</translation>
    </message>
    <message>
        <source>a comma expected at character %1</source>
        <translation>virgule attendue au caractère %1</translation>
    </message>
    <message>
        <source>a move expected at character %1</source>
        <translation>coup attendu au caractère %1</translation>
    </message>
    <message>
        <source>an unknown kind of move at character %1</source>
        <translation>type de coup inconnu au caractère %1</translation>
    </message>
    <message>
        <source>&apos;@&apos; and the time expected at character %1</source>
        <translation>«&#xa0;@&#xa0;» et l&apos;instant attendus au caractère %1</translation>
    </message>
</context>
<context>
    <name>veltrane::BlockSizeDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>veltrane::BoardIdDialog</name>
    <message>
        <source>Play board id</source>
        <translation>Jouer un identifiant de grille</translation>
    </message>
    <message>
        <source>Board id:</source>
        <translation>Identifiant de grille&#xa0;:</translation>
    </message>
    <message>
        <source>Type or paste a board id.</source>
        <translation>Tapez ou collez un identifiant de grille.</translation>
    </message>
</context>
<context>
    <name>veltrane::CustomSizeDialog</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Mines&#xa0;:</translation>
    </message>
    <message>
        <source>Mines</source>
        <translation>Mines</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Mines restantes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>veltrane::GameHistory</name>
    <message>
        <source>SQLite gave no reason</source>
        <translation>SQLite n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>SQLite error %1</source>
        <translation>Erreur SQLite %1</translation>
    </message>
    <message>
        <source>the file is not a game history or is damaged: %1</source>
        <translation>le fichier n&apos;est pas un historique de parties ou est endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be created, so new games are not recorded.</source>
        <translation>Le dossier d&apos;historique %1 ne peut pas être créé&#xa0;; les nouvelles parties ne sont donc pas enregistrées.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) and cannot be moved aside, so new games are not recorded.</source>
        <translation>Le fichier d&apos;historique %1 est inutilisable (%2) et ne peut pas être mis de côté&#xa0;; les nouvelles parties ne sont donc pas enregistrées.</translation>
    </message>
    <message>
        <source>A fresh history file %1 cannot be started (%2), so new games are not recorded.</source>
        <translation>Impossible de créer un nouveau fichier d&apos;historique %1 (%2)&#xa0;; les nouvelles parties ne sont donc pas enregistrées.</translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation>un dossier occupe sa place</translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n bytes, too few for a database</source>
        <translation>
            <numerusform>il ne contient que %n octet, trop peu pour une base de données</numerusform>
            <numerusform>il ne contient que %n octets, trop peu pour une base de données</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>ce n&apos;est pas une base de données SQLite</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>son en-tête est endommagé</translation>
    </message>
    <message>
        <source>it is cut short (%1 bytes, not a whole number of pages)</source>
        <translation>il est tronqué (%1 octets, pas un nombre entier de pages)</translation>
    </message>
    <message>
        <source>it holds another program&apos;s tables, not a game history</source>
        <translation>il contient les tables d&apos;un autre programme, pas un historique de parties</translation>
    </message>
    <message>
        <source>its tables are not those of a game history: the column games.%1 is missing</source>
        <translation>ses tables ne sont pas celles d&apos;un historique de parties&#xa0;: la colonne games.%1 manque</translation>
    </message>
    <message>
        <source>The history file %1 cannot be opened (%2), so new games are not recorded.</source>
        <translation>Le fichier d&apos;historique %1 ne peut pas être ouvert (%2)&#xa0;; les nouvelles parties ne sont donc pas enregistrées.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing</source>
        <translation>le pilote SQLite de Qt est absent</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Veltrane</source>
        <translation>l&apos;historique a été écrit par une version plus récente de Veltrane</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Veltrane, so new games are not recorded in it.</source>
        <translation>Le fichier d&apos;historique %1 a été écrit par une version plus récente de Veltrane&#xa0;; les nouvelles parties n&apos;y sont donc pas enregistrées.</translation>
    </message>
    <message>
        <source>The player&apos;s name could not be written to the history file %1 (%2).</source>
        <translation>Le nom du joueur n&apos;a pas pu être écrit dans le fichier d&apos;historique %1 (%2).</translation>
    </message>
    <message>
        <source>The hall of fame&apos;s answer could not be written to the history file %1 (%2).</source>
        <translation>La réponse du panthéon n&apos;a pas pu être écrite dans le fichier d&apos;historique %1 (%2).</translation>
    </message>
    <message>
        <source>The history is busy; 1 game is waiting to be written.</source>
        <translation>L&apos;historique est occupé&#xa0;; 1 partie attend d&apos;être écrite.</translation>
    </message>
    <message numerus="yes">
        <source>The history is busy; %n games are waiting to be written.</source>
        <translation>
            <numerusform>L&apos;historique est occupé&#xa0;; %n partie attend d&apos;être écrite.</numerusform>
            <numerusform>L&apos;historique est occupé&#xa0;; %n parties attendent d&apos;être écrites.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last game could not be written to the history file %1 (%2).</source>
        <translation>La dernière partie n&apos;a pas pu être écrite dans le fichier d&apos;historique %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read the game history: %1</source>
        <translation>Impossible de lire l&apos;historique des parties&#xa0;: %1</translation>
    </message>
    <message>
        <source>the game history is not open</source>
        <translation>l&apos;historique des parties n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>l&apos;historique n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>The game history is not open.</source>
        <translation>L&apos;historique des parties n&apos;est pas ouvert.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameAddressDialog</name>
    <message>
        <source>Hall of fame address</source>
        <translation>Adresse du panthéon</translation>
    </message>
    <message>
        <source>The address where you enter your score codes (http or https).
Leave it empty for the game&apos;s own:
%1</source>
        <translation>L&apos;adresse où vous saisissez vos codes de score (http ou https).
Laissez-la vide pour celle du jeu&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The hall of fame address must be a whole http or https address, such as http://192.168.1.20:8080/, or empty for the game&apos;s own.</source>
        <translation>L&apos;adresse du panthéon doit être une adresse http ou https complète, comme http://192.168.1.20:8080/, ou rester vide pour celle du jeu.</translation>
    </message>
</context>
<context>
    <name>veltrane::HallOfFameClient</name>
    <message>
        <source>the answer did not come from a hall of fame</source>
        <translation>la réponse ne venait pas d&apos;un panthéon</translation>
    </message>
    <message>
        <source>The board of the day cannot be fetched: %1.</source>
        <translation>Impossible de récupérer la grille du jour&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it could not read the game</source>
        <translation>il n&apos;a pas pu lire la partie</translation>
    </message>
    <message>
        <source>it already has this game, or a game on its board</source>
        <translation>il a déjà cette partie, ou une partie sur sa grille</translation>
    </message>
    <message>
        <source>the game is too large</source>
        <translation>la partie est trop grande</translation>
    </message>
    <message>
        <source>it did not take the game&apos;s form</source>
        <translation>il n&apos;a pas accepté la forme de la partie</translation>
    </message>
    <message>
        <source>it is not a valid win</source>
        <translation>ce n&apos;est pas une victoire valable</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>statut HTTP %1</translation>
    </message>
    <message>
        <source>the hall of fame did not answer within 1 second</source>
        <translation>le panthéon n&apos;a pas répondu en 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>the hall of fame did not answer within %n seconds</source>
        <translation>
            <numerusform>le panthéon n&apos;a pas répondu en %n seconde</numerusform>
            <numerusform>le panthéon n&apos;a pas répondu en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>the hall of fame refused the connection</source>
        <translation>le panthéon a refusé la connexion</translation>
    </message>
    <message>
        <source>the hall of fame&apos;s host was not found (is the network up?)</source>
        <translation>l&apos;hôte du panthéon est introuvable (le réseau fonctionne-t-il&#xa0;?)</translation>
    </message>
    <message>
        <source>the hall of fame closed the connection without answering</source>
        <translation>le panthéon a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>there is no network</source>
        <translation>il n&apos;y a pas de réseau</translation>
    </message>
    <message>
        <source>the secure connection to the hall of fame failed</source>
        <translation>la connexion sécurisée au panthéon a échoué</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1, at rank %2.</source>
        <translation>Le panthéon a accepté cette partie sous le numéro %1, au rang %2.</translation>
    </message>
    <message>
        <source>The hall of fame accepted this game as entry #%1.</source>
        <translation>Le panthéon a accepté cette partie sous le numéro %1.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame is taking too many games; try again in a minute.</source>
        <translation>La partie n&apos;a pas été envoyée&#xa0;: le panthéon reçoit trop de parties&#xa0;; réessayez dans une minute.</translation>
    </message>
    <message>
        <source>The game was not sent: the hall of fame had a fault (HTTP status %1).</source>
        <translation>La partie n&apos;a pas été envoyée&#xa0;: le panthéon a rencontré une erreur (statut HTTP %1).</translation>
    </message>
    <message>
        <source>The hall of fame refused this game: %1</source>
        <translation>Le panthéon a refusé cette partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game was not sent: the answer did not come from a hall of fame.</source>
        <translation>La partie n&apos;a pas été envoyée&#xa0;: la réponse ne venait pas d&apos;un panthéon.</translation>
    </message>
    <message>
        <source>the hall of fame is busy; try again in a minute</source>
        <translation>le panthéon est occupé&#xa0;; réessayez dans une minute</translation>
    </message>
    <message>
        <source>the hall of fame answered with HTTP status %1</source>
        <translation>le panthéon a répondu avec le statut HTTP %1</translation>
    </message>
    <message>
        <source>its board does not fit the level</source>
        <translation>sa grille ne correspond pas au niveau</translation>
    </message>
    <message>
        <source>The game was not sent: %1.</source>
        <translation>La partie n&apos;a pas été envoyée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>veltrane::HelpWindow</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Aide de Veltrane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The file is too large to be a help file.</source>
        <translation>Le fichier est trop volumineux pour être un fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>The help file could not be opened.

%1
%2</source>
        <extracomment>%1 the file&apos;s place, %2 the reason</extracomment>
        <translation>Le fichier d&apos;aide n&apos;a pas pu être ouvert.

%1
%2</translation>
    </message>
</context>
<context>
    <name>veltrane::HighscoresDialog</name>
    <message>
        <source>No entry</source>
        <translation>Aucune entrée</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Beginner highscores, All those of all three levels.</source>
        <translation>Êtes-vous sûr&#xa0;? Oui efface les meilleurs temps du niveau Débutant, Tous ceux des trois niveaux.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Intermediate highscores, All those of all three levels.</source>
        <translation>Êtes-vous sûr&#xa0;? Oui efface les meilleurs temps du niveau Intermédiaire, Tous ceux des trois niveaux.</translation>
    </message>
    <message>
        <source>Are you sure? Yes clears the Expert highscores, All those of all three levels.</source>
        <translation>Êtes-vous sûr&#xa0;? Oui efface les meilleurs temps du niveau Expert, Tous ceux des trois niveaux.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
</context>
<context>
    <name>veltrane::MainWindow</name>
    <message>
        <source>&amp;Accessibility</source>
        <translation>A&amp;ccessibilité</translation>
    </message>
    <message>
        <source>Row and column &amp;before the block</source>
        <translation>Ligne et colonne &amp;avant la case</translation>
    </message>
    <message>
        <source>Row and column &amp;after the block</source>
        <translation>Ligne et colonne a&amp;près la case</translation>
    </message>
    <message>
        <source>&amp;No row and column</source>
        <translation>&amp;Sans ligne ni colonne</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>Apparen&amp;ce des cases</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Con&amp;traste élevé</translation>
    </message>
    <message>
        <source>No number with covered blocks around</source>
        <translation>Aucun chiffre avec des cases couvertes autour</translation>
    </message>
    <message>
        <source>No covered block</source>
        <translation>Aucune case couverte</translation>
    </message>
    <message>
        <source>Game lost after 1 second</source>
        <translation>Partie perdue après 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Game lost after %n seconds</source>
        <translation>
            <numerusform>Partie perdue après %n seconde</numerusform>
            <numerusform>Partie perdue après %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Game won in 1 second</source>
        <translation>Partie gagnée en 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Game won in %n seconds</source>
        <translation>
            <numerusform>Partie gagnée en %n seconde</numerusform>
            <numerusform>Partie gagnée en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 mine left</source>
        <translation>1 mine restante</translation>
    </message>
    <message numerus="yes">
        <source>%n mines left</source>
        <translation>
            <numerusform>%n mine restante</numerusform>
            <numerusform>%n mines restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 covered block</source>
        <translation>1 case couverte</translation>
    </message>
    <message numerus="yes">
        <source>%n covered blocks</source>
        <translation>
            <numerusform>%n case couverte</numerusform>
            <numerusform>%n cases couvertes</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: %1, %2</source>
        <extracomment>%1 the mines left, %2 the covered blocks</extracomment>
        <translation>Partie non commencée&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>%1 the mines left, %2 the seconds played, %3 the covered blocks</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Opened 1 block</source>
        <translation>1 case découverte</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n blocks</source>
        <translation>
            <numerusform>%n case découverte</numerusform>
            <numerusform>%n cases découvertes</numerusform>
        </translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Drapeau posé</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Point d&apos;interrogation</translation>
    </message>
    <message>
        <source>Flag removed</source>
        <translation>Drapeau retiré</translation>
    </message>
    <message>
        <source>Question mark removed</source>
        <translation>Point d&apos;interrogation retiré</translation>
    </message>
    <message>
        <source>Game lost</source>
        <translation>Partie perdue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send to the hall of &amp;fame...</source>
        <translation>&amp;Envoyer au panthéon...</translation>
    </message>
    <message>
        <source>Board of the &amp;day</source>
        <translation>&amp;Grille du jour</translation>
    </message>
    <message>
        <source>Send this game to the hall of fame?</source>
        <translation>Envoyer cette partie au panthéon&#xa0;?</translation>
    </message>
    <message>
        <source>This game cannot be sent: it is not in the history yet.</source>
        <translation>Impossible d&apos;envoyer cette partie&#xa0;: elle n&apos;est pas encore dans l&apos;historique.</translation>
    </message>
    <message>
        <source>This game is already in the hall of fame.</source>
        <translation>Cette partie est déjà au panthéon.</translation>
    </message>
    <message>
        <source>Send to the hall of fame</source>
        <translation>Envoyer au panthéon</translation>
    </message>
    <message>
        <source>Your name in the hall of fame:</source>
        <translation>Votre nom au panthéon&#xa0;:</translation>
    </message>
    <message>
        <source>Sending the game to the hall of fame...</source>
        <translation>Envoi de la partie au panthéon...</translation>
    </message>
    <message>
        <source>The game stays in the history; Tools &gt; Replays... can send it again.</source>
        <translation>La partie reste dans l&apos;historique&#xa0;; Outils &gt; Rediffusions... permet de l&apos;envoyer de nouveau.</translation>
    </message>
    <message>
        <source>Fetching the board of the day...</source>
        <translation>Récupération de la grille du jour...</translation>
    </message>
    <message>
        <source>This is the board of the day for %1. The block in column %2, row %3 (counted from the top left) holds no mine: open it first.</source>
        <extracomment>%1 the day&apos;s date (2027-01-04), %2 and %3 counted from 1</extracomment>
        <translation>Voici la grille du jour du %1. La case en colonne %2, ligne %3 (comptées depuis le coin supérieur gauche) ne cache aucune mine&#xa0;: découvrez-la en premier.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Pause quand la fenêtre perd le focus</translation>
    </message>
    <message>
        <source>No no-guess board of this size was found in time, so this game is a classic deal.</source>
        <translation>Aucune grille sans hasard de cette taille n&apos;a été trouvée à temps&#xa0;; cette partie se joue donc sur une grille classique.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermédiaire</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personnalisé...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Marques (?)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>P&amp;aramètres...</translation>
    </message>
    <message>
        <source>&amp;Highscores...</source>
        <translation>Meilleurs &amp;temps...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>&amp;Hall of fame address...</source>
        <translation>&amp;Adresse du panthéon...</translation>
    </message>
    <message>
        <source>&amp;No-guess boards</source>
        <translation>Grilles sans &amp;hasard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>This game: a classic deal; the next: a no-guess board</source>
        <translation>Cette partie&#xa0;: grille classique&#xa0;; la suivante&#xa0;: grille sans hasard</translation>
    </message>
    <message>
        <source>This game: a classic deal</source>
        <translation>Cette partie&#xa0;: grille classique</translation>
    </message>
    <message>
        <source>This game: a no-guess board</source>
        <translation>Cette partie&#xa0;: grille sans hasard</translation>
    </message>
    <message>
        <source>This game: a no-guess board; the next: a classic deal</source>
        <translation>Cette partie&#xa0;: grille sans hasard&#xa0;; la suivante&#xa0;: grille classique</translation>
    </message>
    <message>
        <source>This game: a board played again (no ten-best entry)</source>
        <translation>Cette partie&#xa0;: grille rejouée (hors meilleurs temps)</translation>
    </message>
    <message>
        <source>This game: the board of the day (no ten-best entry)</source>
        <translation>Cette partie&#xa0;: grille du jour (hors meilleurs temps)</translation>
    </message>
    <message>
        <source>This game: assisted by the solver (no ten-best entry)</source>
        <translation>Cette partie&#xa0;: assistée par le solveur (hors meilleurs temps)</translation>
    </message>
    <message>
        <source>New game
%1</source>
        <extracomment>The face button&apos;s tool tip; %1 how the game in play was dealt</extracomment>
        <translation>Nouvelle partie
%1</translation>
    </message>
    <message>
        <source>Veltrane
A mine-clearing puzzle game

Version %1
Released %2</source>
        <extracomment>%1 the version number, %2 the release date (2026-12-14)</extracomment>
        <translation>Veltrane
Un jeu de réflexion où l&apos;on déblaie un champ de mines

Version %1
Publiée le %2</translation>
    </message>
    <message>
        <source>&amp;Replays...</source>
        <translation>&amp;Rediffusions...</translation>
    </message>
    <message>
        <source>Play &amp;board id...</source>
        <translation>&amp;Jouer un identifiant de grille...</translation>
    </message>
    <message>
        <source>This board id cannot be played: %1.</source>
        <extracomment>%1 why, a clause such as &quot;its layout is damaged&quot;</extracomment>
        <translation>Cet identifiant de grille ne peut pas être joué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show &amp;chances</source>
        <translation>Afficher &amp;les probabilités</translation>
    </message>
</context>
<context>
    <name>veltrane::NameDialog</name>
    <message>
        <source>Highscore</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Congratulations, you got a highscore!</source>
        <translation>Félicitations, nouveau meilleur temps&#xa0;!</translation>
    </message>
    <message>
        <source>Seconds per Bomb:</source>
        <translation>Secondes par mine&#xa0;:</translation>
    </message>
    <message>
        <source>Average number of seconds spent on every bomb</source>
        <translation>Nombre moyen de secondes passées sur chaque mine</translation>
    </message>
    <message>
        <source>Squares per Second:</source>
        <translation>Cases par seconde&#xa0;:</translation>
    </message>
    <message>
        <source>Average number of cleared squares per second</source>
        <translation>Nombre moyen de cases déblayées par seconde</translation>
    </message>
    <message>
        <source>Your score code is:</source>
        <translation>Votre code de score&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Veuillez saisir votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>You made it in %n seconds!</source>
        <translation>
            <numerusform>Vous avez réussi en %n seconde&#xa0;!</numerusform>
            <numerusform>Vous avez réussi en %n secondes&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>The score code you got will let you participate
in the Veltrane Hall of Fame on the Internet.

Remember your score code and go to this URL and
enter it together with your name: </source>
        <translation>Le code de score obtenu vous permet de participer
au panthéon de Veltrane sur Internet.

Notez votre code de score, allez à cette adresse
et saisissez-le avec votre nom&#xa0;: </translation>
    </message>
    <message>
        <source>The code is also copied to the clipboard, you
may paste it in another application (CTRL-V).</source>
        <translation>Le code est aussi copié dans le presse-papiers&#xa0;; vous
pouvez le coller dans une autre application (CTRL-V).</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayList</name>
    <message>
        <source>no-guess</source>
        <translation>sans hasard</translation>
    </message>
    <message>
        <source>replayed</source>
        <translation>rejouée</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>grille du jour</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>assistée</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>classique</translation>
    </message>
    <message>
        <source>the game is no longer in the history</source>
        <translation>la partie n&apos;est plus dans l&apos;historique</translation>
    </message>
    <message>
        <source>Accepted #%1</source>
        <translation>Acceptée nº&#xa0;%1</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Refusée</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Rediffusions</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Panthéon</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Play this board again</source>
        <translation>Re&amp;jouer cette grille</translation>
    </message>
    <message>
        <source>Copy board &amp;id</source>
        <translation>Copier l&apos;&amp;identifiant de la grille</translation>
    </message>
    <message>
        <source>&amp;Send...</source>
        <translation>&amp;Envoyer...</translation>
    </message>
    <message>
        <source>Sends the game to the hall of fame: a classic win at a fixed level, or a board of the day, not yet accepted there</source>
        <translation>Envoie la partie au panthéon&#xa0;: une victoire classique à un niveau fixe, ou une grille du jour, qui n&apos;y a pas encore été acceptée</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Impossible de lire l&apos;historique&#xa0;: %1</translation>
    </message>
    <message>
        <source>its board cannot be read</source>
        <translation>sa grille est illisible</translation>
    </message>
    <message>
        <source>This game cannot be watched: %1.</source>
        <translation>Impossible de regarder cette partie&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Replay: %1, %2</source>
        <translation>Rediffusion&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Export replay</source>
        <translation>Exporter la rediffusion</translation>
    </message>
    <message>
        <source>RAW video files (*.rawvf);;All files (*)</source>
        <translation>Fichiers vidéo RAW (*.rawvf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The replay was not exported: %1.</source>
        <translation>La rediffusion n&apos;a pas été exportée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The board of this game cannot be read.</source>
        <translation>La grille de cette partie est illisible.</translation>
    </message>
</context>
<context>
    <name>veltrane::ReplayWindow</name>
    <message>
        <source>%1 %</source>
        <comment>a chance of a mine</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>One move back (Left)</source>
        <translation>Un coup en arrière (Gauche)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Lecture ou pause (Space)</translation>
    </message>
    <message>
        <source>One move forward (Right)</source>
        <translation>Un coup en avant (Droite)</translation>
    </message>
    <message>
        <source>%1x</source>
        <comment>a replay&apos;s speed</comment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <translation>Temps %1&#xa0;s</translation>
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
        <translation>Avant le premier coup.</translation>
    </message>
    <message>
        <source>Move %1 of %2: the first opening, safe by the rules.</source>
        <translation>Coup %1 sur %2&#xa0;: première case découverte, sûre d&apos;après les règles.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: a proven mine flagged.</source>
        <translation>Coup %1 sur %2&#xa0;: sûr&#xa0;: drapeau sur une mine prouvée.</translation>
    </message>
    <message>
        <source>Move %1 of %2: certain: proven safe.</source>
        <translation>Coup %1 sur %2&#xa0;: sûr&#xa0;: case prouvée sûre.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.</source>
        <translation>Coup %1 sur %2&#xa0;: pari, probabilité de mine de %3, la plus faible du champ.</translation>
    </message>
    <message>
        <source>Move %1 of %2: guess, %3 chance of a mine, not the lowest on the field.</source>
        <translation>Coup %1 sur %2&#xa0;: pari, probabilité de mine de %3, pas la plus faible du champ.</translation>
    </message>
    <message>
        <source>Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was proven.</source>
        <translation>Coup %1 sur %2&#xa0;: pari évitable, probabilité de mine de %3 alors qu&apos;une case sûre était prouvée.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven safe block flagged.</source>
        <translation>Coup %1 sur %2&#xa0;: erreur&#xa0;: drapeau sur une case prouvée sûre.</translation>
    </message>
    <message>
        <source>Move %1 of %2: mistake: a proven mine opened.</source>
        <translation>Coup %1 sur %2&#xa0;: erreur&#xa0;: mine prouvée découverte.</translation>
    </message>
    <message>
        <source>Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).</source>
        <translation>Coup %1 sur %2&#xa0;: drapeau que les chiffres ne prouvaient pas (probabilité de mine de %3).</translation>
    </message>
    <message>
        <source>Move %1 of %2: nothing opened or flagged.</source>
        <translation>Coup %1 sur %2&#xa0;: aucune case découverte ni drapeau posé.</translation>
    </message>
    <message>
        <source>Guesses: %1</source>
        <translation>Paris&#xa0;: %1</translation>
    </message>
    <message>
        <source>Avoidable guesses: %1</source>
        <translation>Paris évitables&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <translation>Erreurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Effective clicks: %1 of %2</source>
        <translation>Clics utiles&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Correctness: %1</source>
        <translation>Justesse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Throughput: %1</source>
        <translation>Rendement&#xa0;: %1</translation>
    </message>
    <message>
        <source>RQP: %1</source>
        <translation>RQP&#xa0;: %1</translation>
    </message>
    <message>
        <source>NF: yes</source>
        <translation>NF&#xa0;: oui</translation>
    </message>
    <message>
        <source>NF: no</source>
        <translation>NF&#xa0;: non</translation>
    </message>
</context>
<context>
    <name>veltrane::StatisticsWindow</name>
    <message>
        <source>No-guess</source>
        <translation>Sans hasard</translation>
    </message>
    <message>
        <source>Replayed</source>
        <translation>Rejouée</translation>
    </message>
    <message>
        <source>Board of the day</source>
        <translation>Grille du jour</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Assistée</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Parties jouées&#xa0;:</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Parties gagnées&#xa0;:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Taux de victoire&#xa0;:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Série de victoires en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Meilleure série de victoires&#xa0;:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Meilleur temps&#xa0;:</translation>
    </message>
    <message>
        <source>Average time:</source>
        <translation>Temps moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Best 3BV/s:</source>
        <translation>Meilleur 3BV/s&#xa0;:</translation>
    </message>
    <message>
        <source>Average 3BV/s:</source>
        <translation>3BV/s moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Average IOE:</source>
        <translation>IOE moyen&#xa0;:</translation>
    </message>
    <message>
        <source>No-flag wins:</source>
        <translation>Victoires sans drapeau&#xa0;:</translation>
    </message>
    <message>
        <source>Wins needing no guess:</source>
        <translation>Victoires sans aucun pari&#xa0;:</translation>
    </message>
    <message>
        <source>Average Correctness:</source>
        <translation>Justesse moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Average Throughput:</source>
        <translation>Rendement moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Best RQP:</source>
        <translation>Meilleur RQP&#xa0;:</translation>
    </message>
    <message>
        <source>Average RQP:</source>
        <translation>RQP moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>3BV done:</source>
        <translation>3BV réalisé&#xa0;:</translation>
    </message>
    <message>
        <source>3BV/s:</source>
        <translation>3BV/s&#xa0;:</translation>
    </message>
    <message>
        <source>IOE:</source>
        <translation>IOE&#xa0;:</translation>
    </message>
    <message>
        <source>Clicks:</source>
        <translation>Clics&#xa0;:</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Mode&#xa0;:</translation>
    </message>
    <message>
        <source>No-&amp;flag games only</source>
        <translation>Parties sans &amp;drapeau uniquement</translation>
    </message>
    <message>
        <source>Count only the games in which you placed no flag (their wins are NF)</source>
        <translation>Ne compter que les parties où vous n&apos;avez posé aucun drapeau (leurs victoires sont NF)</translation>
    </message>
    <message>
        <source>Width x height / mines, the most played first</source>
        <translation>Largeur × hauteur / mines, la plus jouée en premier</translation>
    </message>
    <message>
        <source>Time per win</source>
        <translation>Temps par victoire</translation>
    </message>
    <message>
        <source>3BV/s per win</source>
        <translation>3BV/s par victoire</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Graphique&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Export History as CSV...</source>
        <translation>&amp;Exporter l&apos;historique en CSV...</translation>
    </message>
    <message>
        <source>&amp;Reset Level...</source>
        <translation>&amp;Réinitialiser le niveau...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>Wins analysed</source>
        <translation>Victoires analysées</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a statistics page: its mode, level and custom size</comment>
        <translation>%1 – %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a statistics page: its mode and level</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The game history cannot be read (%1).</source>
        <translation>Impossible de lire l&apos;historique des parties (%1).</translation>
    </message>
    <message>
        <source>No games at this level yet. Each game you finish or leave here will be counted.</source>
        <translation>Aucune partie à ce niveau pour l&apos;instant. Chaque partie que vous terminez ou abandonnez ici sera comptée.</translation>
    </message>
    <message>
        <source>No wins at this level yet. Each win will be drawn here.</source>
        <translation>Aucune victoire à ce niveau pour l&apos;instant. Chaque victoire sera tracée ici.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>3BV done of the board&apos;s 3BV</comment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>The history was not exported.

%1</source>
        <translation>L&apos;historique n&apos;a pas été exporté.

%1</translation>
    </message>
    <message>
        <source>Reset the statistics of %1?

Its one game leaves the statistics but stays in the history for replays. The ten best times are kept.</source>
        <translation>Réinitialiser les statistiques «&#xa0;%1&#xa0;»&#xa0;?

Son unique partie quitte les statistiques mais reste dans l&apos;historique pour les rediffusions. Les dix meilleurs temps sont conservés.</translation>
    </message>
    <message numerus="yes">
        <source>Reset the statistics of %1?

Its %n games leave the statistics but stay in the history for replays. The ten best times are kept.</source>
        <translation>
            <numerusform>Réinitialiser les statistiques «&#xa0;%1&#xa0;»&#xa0;?

%n partie quitte les statistiques mais reste dans l&apos;historique pour les rediffusions. Les dix meilleurs temps sont conservés.</numerusform>
            <numerusform>Réinitialiser les statistiques «&#xa0;%1&#xa0;»&#xa0;?

Ses %n parties quittent les statistiques mais restent dans l&apos;historique pour les rediffusions. Les dix meilleurs temps sont conservés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The statistics were not reset.

%1</source>
        <translation>Les statistiques n&apos;ont pas été réinitialisées.

%1</translation>
    </message>
</context>
<context>
    <name>veltrane::WinsChart</name>
    <message>
        <source>Win</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n wins</source>
        <translation>
            <numerusform>Moyenne sur %n victoire</numerusform>
            <numerusform>Moyenne sur %n victoires</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
</context>
</TS>
