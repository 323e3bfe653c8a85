<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HallOfFamePage</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Your name may have at most 30 characters.</source>
        <translation>Votre nom ne peut pas dépasser 30 caractères.</translation>
    </message>
    <message>
        <source>Your name may not contain control characters.</source>
        <translation>Votre nom ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>Your name may not contain characters that change the direction of text.</source>
        <translation>Votre nom ne peut pas contenir de caractères qui changent le sens du texte.</translation>
    </message>
    <message>
        <source>Your name must have at least one visible character.</source>
        <translation>Votre nom doit comporter au moins un caractère visible.</translation>
    </message>
    <message>
        <source>A score code has 13 or 14 letters.</source>
        <translation>Un code de score compte 13 ou 14 lettres.</translation>
    </message>
    <message>
        <source>This is not a valid score code; please check that you typed it exactly.</source>
        <translation>Ce n’est pas un code de score valide ; vérifiez que vous l’avez saisi exactement.</translation>
    </message>
    <message>
        <source>This score code does not add up; please check that you typed it exactly.</source>
        <translation>Ce code de score ne tombe pas juste ; vérifiez que vous l’avez saisi exactement.</translation>
    </message>
    <message>
        <source>This is not a score code of Veltrane.</source>
        <translation>Ce n’est pas un code de score de Veltrane.</translation>
    </message>
    <message>
        <source>This is not a valid score code.</source>
        <translation>Ce n’est pas un code de score valide.</translation>
    </message>
    <message>
        <source>The date in this score code lies in the future.</source>
        <translation>La date de ce code de score est dans le futur.</translation>
    </message>
    <message>
        <source>Too many entries from your address; please wait a minute and try again.</source>
        <translation>Trop d’inscriptions depuis votre adresse ; attendez une minute et réessayez.</translation>
    </message>
    <message>
        <source>This score code has already been entered.</source>
        <translation>Ce code de score a déjà été saisi.</translation>
    </message>
    <message>
        <source>The hall of fame cannot take entries right now; please try again later.</source>
        <translation>Le Panthéon ne peut pas accepter d’inscription pour le moment ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>Please send your entry with the form on this page.</source>
        <translation>Veuillez envoyer votre inscription avec le formulaire de cette page.</translation>
    </message>
    <message>
        <source>The boards cannot be read right now; please try again later.</source>
        <translation>Les classements ne peuvent pas être lus pour le moment ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>Veltrane Hall of Fame</source>
        <translation>Panthéon de Veltrane</translation>
    </message>
    <message>
        <source>The fastest wins at Beginner, Intermediate and Expert.</source>
        <translation>Les victoires les plus rapides en Débutant, Intermédiaire et Expert.</translation>
    </message>
    <message>
        <source>Enter your score code</source>
        <translation>Saisissez votre code de score</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Score code</source>
        <translation>Code de score</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that sends the form&apos;s name and score code.</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>A fast win gives you a score code in the game; it is also on your clipboard. Each code can be entered once.</source>
        <translation>Une victoire rapide vous donne un code de score dans le jeu ; il est aussi dans votre presse-papiers. Chaque code ne peut être saisi qu’une fois.</translation>
    </message>
    <message>
        <source>Leaderboards</source>
        <translation>Classements</translation>
    </message>
    <message>
        <source>NF wins only</source>
        <extracomment>NF (no flags): a win without a flag placed by the player; the abbreviation is the players&apos; own in every language.</extracomment>
        <translation>Victoires NF seulement</translation>
    </message>
    <message>
        <source>Verified wins</source>
        <translation>Victoires vérifiées</translation>
    </message>
    <message>
        <source>Games the hall of fame played again move by move. NF: won without placing a flag.</source>
        <translation>Parties que le Panthéon a rejouées coup par coup. NF : gagnée sans poser de drapeau.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>A column: NF for a win without flags, else empty.</extracomment>
        <translation>Style</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>A column and its links: the game as a RAW video file to watch in a replay viewer.</extracomment>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>No verified wins yet.</source>
        <translation>Pas encore de victoire vérifiée.</translation>
    </message>
    <message>
        <source>Unverified entries</source>
        <translation>Inscriptions non vérifiées</translation>
    </message>
    <message>
        <source>Entered with a score code alone; these games were not played again.</source>
        <translation>Saisies avec un code de score seul ; ces parties n’ont pas été rejouées.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Pas encore d’inscription.</translation>
    </message>
    <message>
        <source>Boards of the day</source>
        <translation>Grilles du jour</translation>
    </message>
    <message>
        <source>Winners of the last seven days</source>
        <translation>Vainqueurs des sept derniers jours</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>No board of the day has been won in the last seven days.</source>
        <translation>Aucune grille du jour n’a été gagnée ces sept derniers jours.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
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
    <message numerus="yes">
        <source>Welcome to the hall of fame, %1: %n seconds at %2 on %3, rank %4 of all time.</source>
        <extracomment>%1 the player&apos;s name, %n the seconds, %2 the level, %3 the date, %4 the rank.</extracomment>
        <translation>
            <numerusform>Bienvenue au Panthéon, %1 : %n seconde en %2 le %3, rang %4 de tous les temps.</numerusform>
            <numerusform>Bienvenue au Panthéon, %1 : %n secondes en %2 le %3, rang %4 de tous les temps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today, %1 (UTC), every player gets the same board at each level, one that can be cleared without guessing. Play it in the game with %2.</source>
        <extracomment>%1 today&apos;s date; %2 the game&apos;s menu item, Tools &gt; Board of the day.</extracomment>
        <translation>Aujourd’hui, %1 (UTC), chaque joueur reçoit la même grille à chaque niveau, une grille qui se résout sans deviner. Jouez-la dans le jeu avec %2.</translation>
    </message>
    <message>
        <source>Tools &gt; Board of the day</source>
        <extracomment>The game&apos;s menu and menu item, as the game names them in this language.</extracomment>
        <translation>Outils &gt; Grille du jour</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year: %1 the month&apos;s name, %2 the year (&quot;December 2026&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Your name could not be read; please type it again.</source>
        <translation>Votre nom n’a pas pu être lu ; veuillez le saisir à nouveau.</translation>
    </message>
</context>
</TS>
