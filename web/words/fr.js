// SPDX-License-Identifier: MIT
// The page's words in French: as en.js, text for text.
export default {
  question: 'Question {question} sur 3',
  pile: 'Tas {pile}',
  pileAnswered: 'Tas {pile}, choisi',

  helpQuestion:
    '{question} : quel tas contient ton nombre ? Touche-le, ou tape 1, 2 ou 3 puis Entrée.',
  helpClosing: 'Pour finir, appuie sur Terminer, ou tape un nombre ou une lettre, puis Entrée.',
  over: 'Le tour est fini. Rejoue pour avoir un nouveau tableau.',
  overClosing:
    'Le tour est fini. Rejoue pour avoir un nouveau tableau, ou regarde où était ton nombre.',

  ignoredQuestion: 'Ça ne compte pas : seulement 1, 2 ou 3, le tas de ton nombre.',
  ignoredClosing: 'Une ligne vide ne termine pas : tape une lettre, ou appuie sur Terminer.',
  tooSoon: 'Pas encore : cherche ton nombre dans le nouveau tableau, puis touche son tas.',

  spokenQuestion: '{question}. {piles}',
  spokenPile: 'Tas {pile} : {numbers}.',
  spokenClosing: 'Un éléphant avec ton nombre, {number}. Est-ce ton nombre ?',

  longEcho: '{start} … {end} ({length})',
  characters: {
    one: '{count} caractère',
    many: '{count} de caractères',
    other: '{count} caractères',
  },

  comma: ', ',
  semicolon: ' ; ',

  ordinals: ['première', 'deuxième', 'troisième'],
  caption: 'La {ordinal} question : tu as choisi le tas {pile}',
  says: 'Le tour a trouvé {named}. Il était dans chaque tas que tu as choisi : {where}.',
  saysWhere: 'le tas {pile} à la {ordinal} question',
  mineYes: 'Oui : {named} est le nombre que le tour a trouvé.',
  mineMissed: 'Voilà pourquoi : {where}.',
  mineWhere:
    'à la {ordinal} question, ton nombre, {mine}, était dans le tas {pile}, mais tu as choisi le tas {answered}',
  mineNone: 'Ton nombre est un des nombres de 1 à 27, dans les tableaux au-dessus.',

  noWebAssembly: 'il n’a pas WebAssembly',
  failed:
    'Le tour ne peut pas démarrer dans ce navigateur ({why}). Essaie un autre navigateur, ou un plus récent.',

  titles: [
    'Étape 1 : le premier tableau',
    'Étape 2 : le deuxième tableau',
    'Étape 3 : le troisième tableau',
    'Pourquoi ça marche toujours',
  ],
  steps: {
    you: [
      'Tu as choisi le tas {pile} : ton nombre est un de ces 9.',
      'De ces 9, il reste les 3 du tas {pile}, le tas que tu as choisi.',
      'De ces 3, celui du tas {pile}, le tas que tu as choisi, est ton nombre : {number}.',
    ],
    trick: [
      'Tu as choisi le tas {pile} : le tour a gardé ces 9.',
      'De ces 9, il reste les 3 du tas {pile}, le tas que tu as choisi.',
      'De ces 3, celui du tas {pile}, le tas que tu as choisi, est le nombre que le tour a trouvé : {number}.',
    ],
    me: [
      'J’ai choisi le tas {pile} : mon nombre est un de ces 9.',
      'De ces 9, il reste les 3 du tas {pile}, le tas que j’ai choisi.',
      'De ces 3, celui du tas {pile}, le tas que j’ai choisi, est mon nombre : {number}.',
    ],
  },
  missed:
    'Ton nombre était {mine} : {where}. Alors le tour a suivi d’autres nombres à partir de là.',
  missedWhere:
    'à la {ordinal} question, il était dans le tas {pile}, mais tu as choisi le tas {answered}',
  missedNone:
    'Une de tes réponses a choisi un tas sans ton nombre, alors le tour a suivi d’autres nombres ' +
    'à partir de là. Donne ton nombre à « Où était mon nombre ? » pour voir quelle réponse c’était.',
  why: [
    'À chaque réponse, le programme ramasse le tas que tu as choisi et le distribue en premier : ' +
      'ses 9 nombres vont dans les trois lignes du haut, 3 dans chaque tas. Puis, avant le ' +
      'tableau suivant, il mélange les nombres à l’intérieur de chaque tas : ils semblent être ' +
      'n’importe où, mais aucun nombre ne quitte son tas. (Il peut aussi échanger des tas ' +
      'entiers : les 9 restent 3 dans chaque tas.) Ainsi, chaque réponse garde un tiers des ' +
      'nombres possibles : 27 → 9 → 3 → 1.',
    'Pour les plus grands : la place d’un nombre dans le tas ramassé (ligne 1 à 9) décide de sa ' +
      'ligne après la distribution : les lignes 1 à 3 vont à la ligne 1, 4 à 6 à la ligne 2, ' +
      '7 à 9 à la ligne 3. On divise la ligne par 3 en arrondissant au-dessus, donc deux ' +
      'distributions amènent n’importe quelle ligne à la ligne 1. Écris les lignes en base 3 ' +
      'avec deux chiffres, de 00 à 22 : chaque distribution enlève un chiffre.',
  ],
  exampleCaption:
    'Un exemple, pas ta partie : le tas 2 avait 10 à 18, et il est distribué en premier',
  exampleSays:
    'Tu choisis le tas 2. Le programme distribue le tas 2 en premier : 10, 11 et 12 vont à la ' +
    'ligne 1, 13, 14 et 15 à la ligne 2, 16, 17 et 18 à la ligne 3. Donc 14 va à la ligne 2 du ' +
    'tas 2, et le mélange le fait monter ou descendre dans le tas 2, sans jamais le sortir.',

  thinking: 'Je pense à un nombre…',
  turnCaption: 'La {ordinal} question : j’ai choisi le tas {pile}',
  turnYes: 'Oui ! J’ai pensé à {number}. Tu l’as trouvé, comme un vrai magicien.',
  turnNo: 'Pas {guess} : j’ai pensé à {number}. Voici comment le trouver.',
  turnNone: 'Mon nombre est un des nombres de 1 à 27, dans les tableaux au-dessus.',

  sheetTitle: 'Sois le magicien : trouve mes nombres',
  sheetIntro:
    'Pour chaque énigme, j’ai pensé à un nombre de 1 à 27 et j’ai répondu trois fois, sans ' +
    'tricher. Regarde les tas que j’ai choisis, et écris mon nombre dans la case.',
  sheetPuzzle: 'Énigme {puzzle}',
  sheetBox: 'Mon nombre :',
  sheetAnswers: 'Réponses, énigme par énigme',

  verdictYes: 'Et voilà ! Les tas ne mentent jamais. Rejoue, et pense à un autre nombre.',
  verdictNo:
    'Alors une réponse a choisi un autre tas : ça arrive ! ' +
    'En dessous, tu vois où était ton nombre, et quelle réponse s’est trompée.',

  board: ['Montrer à la classe', 'Quitter la vue classe'],

  sound: ['Son : coupé', 'Son : activé'],
  noVoice: 'Ce navigateur n’a pas de voix en français, alors la page reste muette.',
  sayQuestion: '{question}. Quel tas contient ton nombre ?',
  sayReveal: 'Ton nombre est {number} !',

  page: {
    title: 'Le tour des tas',
    loading: 'Chargement…',
    language: 'Langue',
    pile1: 'Tas 1',
    pile2: 'Tas 2',
    pile3: 'Tas 3',
    typeIt: 'Ou tape-le',
    isThisYours: 'Est-ce ton nombre ?',
    yes: 'Oui',
    no: 'Non',
    finish: 'Terminer',
    again: 'Rejouer',
    howDidIKnow: 'Comment j’ai deviné ?',
    whereWasMine: 'Où était mon nombre ?',
    yourTurn: 'À toi',
    printSheet: 'Imprimer une fiche',
    howToPlay: 'Comment jouer',
    how1: 'Pense à un nombre du tableau, et garde-le secret.',
    how2: 'Touche ton nombre. Les nombres bougent : touche-le encore, trois fois en tout.',
    how3: 'Ensuite, la page dit ton nombre.',
    notMine: 'Ce n’est pas mon nombre ? Touche le tien dans un tableau, ou tape-le',
    showMe: 'Montre-moi',
    back: 'Retour',
    next: 'Suivant',
    beTheMagician: 'À toi : sois le magicien',
    turnIntro:
      'J’ai pensé à un nombre de 1 à 27 et j’ai répondu trois fois, sans tricher. À quel nombre ai-je pensé ? Touche-le dans un tableau, ou tape-le.',
    myNumberIs: 'Mon nombre est',
    isItThisOne: 'C’est celui-là ?',
    anotherPuzzle: 'Une autre énigme',
    licence: 'Licence',
    screenLabel: 'L’écran du tour',
    answerLabel: 'Réponse',
    forTeachers: 'Pour les enseignants : le manuel du programme, et comment marche le tour',
    teachers1:
      'Un enfant joue en touchant le nombre dans le tableau, ou le bouton de son tas, trois fois. Pour montrer le tour à la classe, appuyez sur « Montrer à la classe » : plein écran si le navigateur le permet, en grand dans tous les cas ; Échap, ou le même bouton, en sort. Laissez la classe jouer avant d’expliquer.',
    teachers2:
      'Puis, à la fin, appuyez sur « Comment j’ai deviné ? » : la page explique cette partie-là, étape par étape, avec ses trois tableaux et ses réponses, et pourquoi ça marche toujours. Au tableau, elle montre une étape à la fois, avec Suivant et Retour. Imprimez la page pendant l’explication pour l’avoir sur une feuille : les trois tableaux, les tas choisis grisés et les nombres possibles surlignés.',
    teachers3:
      'Ensuite, laissez les élèves être le magicien : avec « À toi », la page pense à un nombre et répond trois fois ; l’élève trouve le nombre à la seule place commune aux trois tas choisis, et le touche. « Imprimer une fiche » imprime trois énigmes différentes sur une page, à résoudre sur papier, avec les réponses sur une deuxième page pour vous.',
    teachers4:
      'La page parle anglais, espagnol, français, allemand, italien, portugais, arabe, hindi et chinois : elle démarre dans la langue du navigateur, et la liste Langue la change tout de suite, même en pleine partie. Activez le son pour entendre chaque question et le nombre à voix haute. Pour l’ouvrir dans une langue, ajoutez ?lang= et son code à l’adresse de la page : ?lang=fr pour le français. Le manuel ci-dessous est en anglais.',
    copyOf: 'Cette page est une copie de pile_trick {version}, avec sa licence :',
  },
};
