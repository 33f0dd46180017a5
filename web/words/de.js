// SPDX-License-Identifier: MIT
// The page's words in German: as en.js, text for text.
export default {
  question: 'Frage {question} von 3',
  pile: 'Stapel {pile}',
  pileAnswered: 'Stapel {pile}, gewählt',

  helpQuestion:
    '{question}: Welcher Stapel hat deine Zahl? Tippe ihn an, oder schreib 1, 2 oder 3 und drück Enter.',
  helpClosing:
    'Zum Beenden drück Fertig, oder schreib eine Zahl oder einen Buchstaben und drück Enter.',
  over: 'Der Trick ist vorbei. Spiel noch mal für eine neue Tabelle.',
  overClosing:
    'Der Trick ist vorbei. Spiel noch mal für eine neue Tabelle, oder schau, wo deine Zahl war.',

  ignoredQuestion: 'Das zählt nicht: nur 1, 2 oder 3, der Stapel deiner Zahl.',
  ignoredClosing: 'Eine leere Zeile beendet nichts: Schreib einen Buchstaben, oder drück Fertig.',
  tooSoon: 'Noch nicht: Such deine Zahl in der neuen Tabelle, dann tippe ihren Stapel an.',

  spokenQuestion: '{question}. {piles}',
  spokenPile: 'Stapel {pile}: {numbers}.',
  spokenClosing: 'Ein Elefant mit deiner Zahl, {number}. Ist das deine Zahl?',

  longEcho: '{start} … {end} ({length})',
  characters: { one: '{count} Zeichen', other: '{count} Zeichen' },

  comma: ', ',
  semicolon: '; ',

  ordinals: ['ersten', 'zweiten', 'dritten'],
  caption: 'Bei der {ordinal} Frage hast du Stapel {pile} gewählt',
  says: 'Der Trick hat {named} genannt. Die Zahl war in jedem Stapel, den du gewählt hast: {where}.',
  saysWhere: 'Stapel {pile} bei der {ordinal} Frage',
  mineYes: 'Ja: {named} ist die Zahl, die der Trick genannt hat.',
  mineMissed: 'Darum: {where}.',
  mineWhere:
    'Bei der {ordinal} Frage war deine Zahl, {mine}, in Stapel {pile}, aber du hast Stapel {answered} gewählt',
  mineNone: 'Deine Zahl ist eine von 1 bis 27, in den Tabellen oben.',

  noWebAssembly: 'er hat kein WebAssembly',
  failed:
    'Der Trick kann in diesem Browser nicht starten ({why}). Nimm einen anderen Browser, oder einen neueren.',

  titles: [
    'Schritt 1: die erste Tabelle',
    'Schritt 2: die zweite Tabelle',
    'Schritt 3: die dritte Tabelle',
    'Warum es immer klappt',
  ],
  steps: {
    you: [
      'Du hast Stapel {pile} gewählt: Deine Zahl ist eine von diesen 9.',
      'Von diesen 9 bleiben die 3 in Stapel {pile}, dem Stapel, den du gewählt hast.',
      'Von diesen 3 ist die in Stapel {pile}, dem Stapel, den du gewählt hast, deine Zahl: {number}.',
    ],
    trick: [
      'Du hast Stapel {pile} gewählt: Der Trick hat diese 9 behalten.',
      'Von diesen 9 bleiben die 3 in Stapel {pile}, dem Stapel, den du gewählt hast.',
      'Von diesen 3 ist die in Stapel {pile}, dem Stapel, den du gewählt hast, die Zahl, die der Trick genannt hat: {number}.',
    ],
    me: [
      'Ich habe Stapel {pile} gewählt: Meine Zahl ist eine von diesen 9.',
      'Von diesen 9 bleiben die 3 in Stapel {pile}, dem Stapel, den ich gewählt habe.',
      'Von diesen 3 ist die in Stapel {pile}, dem Stapel, den ich gewählt habe, meine Zahl: {number}.',
    ],
  },
  missed: 'Deine Zahl war {mine}: {where}. Darum ist der Trick von da an anderen Zahlen gefolgt.',
  missedWhere:
    'Bei der {ordinal} Frage war sie in Stapel {pile}, aber du hast Stapel {answered} gewählt',
  missedNone:
    'Bei einer Antwort hast du einen Stapel ohne deine Zahl gewählt, darum ist der Trick von da ' +
    'an anderen Zahlen gefolgt. Sag „Wo war meine Zahl?“ deine Zahl, dann siehst du, welche ' +
    'Antwort es war.',
  why: [
    'Bei jeder Antwort nimmt das Programm den gewählten Stapel auf und teilt ihn zuerst aus: ' +
      'Seine 9 Zahlen kommen in die oberen drei Reihen, 3 in jeden Stapel. Vor der nächsten ' +
      'Tabelle mischt es die Zahlen in jedem Stapel: Sie scheinen überall zu stehen, aber keine ' +
      'Zahl verlässt ihren Stapel. (Es kann auch ganze Stapel tauschen: Die 9 bleiben 3 in jedem ' +
      'Stapel.) So behält jede Antwort ein Drittel der möglichen Zahlen: 27 → 9 → 3 → 1.',
    'Für Ältere: Wo eine Zahl im aufgenommenen Stapel steht (Reihe 1 bis 9), bestimmt ihre Reihe ' +
      'nach dem Austeilen: Die Reihen 1 bis 3 kommen in Reihe 1, 4 bis 6 in Reihe 2, 7 bis 9 in ' +
      'Reihe 3. Die Reihe wird durch 3 geteilt und aufgerundet, also bringen zwei Runden jede ' +
      'Reihe in Reihe 1. Schreib die Reihen im Dreiersystem mit zwei Ziffern, 00 bis 22: Jede ' +
      'Runde streicht eine Ziffer.',
  ],
  exampleCaption:
    'Ein Beispiel, nicht dein Spiel: Stapel 2 hatte 10 bis 18 und wird zuerst ausgeteilt',
  exampleSays:
    'Du wählst Stapel 2. Das Programm teilt Stapel 2 zuerst aus: 10, 11 und 12 kommen in Reihe ' +
    '1, 13, 14 und 15 in Reihe 2, 16, 17 und 18 in Reihe 3. Also kommt 14 in Reihe 2 von Stapel ' +
    '2, und das Mischen schiebt sie in Stapel 2 nach oben oder unten, nie hinaus.',

  thinking: 'Ich denke mir eine Zahl…',
  turnCaption: 'Bei der {ordinal} Frage habe ich Stapel {pile} gewählt',
  turnYes: 'Ja! Ich habe mir {number} gedacht. Du hast sie gefunden, wie ein echter Zauberer.',
  turnNo: 'Nicht {guess}: Ich habe mir {number} gedacht. So findest du sie.',
  turnNone: 'Meine Zahl ist eine von 1 bis 27, in den Tabellen oben.',

  sheetTitle: 'Sei der Zauberer: Finde meine Zahlen',
  sheetIntro:
    'Bei jedem Rätsel habe ich mir eine Zahl von 1 bis 27 gedacht und dreimal ehrlich ' +
    'geantwortet. Schau dir die Stapel an, die ich gewählt habe, und schreib meine Zahl ins Kästchen.',
  sheetPuzzle: 'Rätsel {puzzle}',
  sheetBox: 'Meine Zahl:',
  sheetAnswers: 'Lösungen, Rätsel für Rätsel',

  verdictYes: 'Tadaa! Die Stapel lügen nie. Spiel noch mal und denk dir eine andere Zahl.',
  verdictNo:
    'Dann hat eine Antwort einen anderen Stapel gewählt: Das passiert! ' +
    'Unten siehst du, wo deine Zahl war und welche Antwort danebenlag.',

  board: ['Der Klasse zeigen', 'Klassenansicht verlassen'],

  sound: ['Ton: aus', 'Ton: an'],
  noVoice: 'Dieser Browser hat keine deutsche Stimme, darum bleibt die Seite still.',
  sayQuestion: '{question}. Welcher Stapel hat deine Zahl?',
  sayReveal: 'Deine Zahl ist {number}!',

  page: {
    title: 'Der Stapeltrick',
    loading: 'Lädt…',
    language: 'Sprache',
    pile1: 'Stapel 1',
    pile2: 'Stapel 2',
    pile3: 'Stapel 3',
    typeIt: 'Oder schreib sie',
    isThisYours: 'Ist das deine Zahl?',
    yes: 'Ja',
    no: 'Nein',
    finish: 'Fertig',
    again: 'Noch mal spielen',
    howDidIKnow: 'Woher wusste ich das?',
    whereWasMine: 'Wo war meine Zahl?',
    yourTurn: 'Du bist dran',
    printSheet: 'Arbeitsblatt drucken',
    howToPlay: 'So wird gespielt',
    how1: 'Denk dir eine Zahl aus der Tabelle und verrate sie nicht.',
    how2: 'Tippe deine Zahl an. Die Zahlen wandern: Tippe sie wieder an, dreimal insgesamt.',
    how3: 'Dann nennt die Seite deine Zahl.',
    notMine: 'Nicht meine Zahl? Tippe deine in einer Tabelle an, oder schreib sie',
    showMe: 'Zeig es mir',
    back: 'Zurück',
    next: 'Weiter',
    beTheMagician: 'Du bist dran: Sei der Zauberer',
    turnIntro:
      'Ich habe mir eine Zahl von 1 bis 27 gedacht und dreimal ehrlich geantwortet. Welche Zahl war es? Tippe sie in einer Tabelle an, oder schreib sie.',
    myNumberIs: 'Meine Zahl ist',
    isItThisOne: 'Ist es diese?',
    anotherPuzzle: 'Noch ein Rätsel',
    licence: 'Lizenz',
    screenLabel: 'Der Bildschirm des Tricks',
    answerLabel: 'Antwort',
    forTeachers: 'Für Lehrkräfte: das Handbuch des Programms, und wie der Trick funktioniert',
    teachers1:
      'Ein Kind spielt, indem es dreimal die Zahl in der Tabelle antippt, oder den Knopf ihres Stapels. Um den Trick der Klasse zu zeigen, drücken Sie „Der Klasse zeigen“: Vollbild, wo der Browser es erlaubt, und auf jeden Fall groß; Esc oder derselbe Knopf beendet es. Lassen Sie die Klasse spielen, bevor Sie es erklären.',
    teachers2:
      'Dann, bei der Auflösung, drücken Sie „Woher wusste ich das?“: Die Seite erklärt genau dieses Spiel Schritt für Schritt, mit seinen drei Tabellen und Antworten, und warum es immer klappt. An der Tafel zeigt sie einen Schritt nach dem anderen, mit Weiter und Zurück. Drucken Sie die Seite, während die Erklärung offen ist, dann steht sie auf einem Blatt: die drei Tabellen, die gewählten Stapel grau und die möglichen Zahlen markiert.',
    teachers3:
      'Dann dürfen die Kinder Zauberer sein: Bei „Du bist dran“ denkt sich die Seite eine Zahl und antwortet dreimal; ein Kind findet die Zahl an der einen Stelle, die alle drei gewählten Stapel teilen, und tippt sie an. „Arbeitsblatt drucken“ druckt drei verschiedene Rätsel auf ein Blatt, für die Klasse zum Lösen auf Papier, mit den Lösungen auf einem zweiten Blatt für Sie.',
    teachers4:
      'Die Seite spricht Englisch, Spanisch, Französisch, Deutsch, Italienisch, Portugiesisch, Arabisch, Hindi und Chinesisch: Sie startet in der Sprache des Browsers, und die Liste Sprache wechselt sofort, auch mitten im Spiel. Schalten Sie den Ton ein, dann werden jede Frage und die Zahl vorgelesen. Für eine bestimmte Sprache hängen Sie ?lang= und ihren Code an die Adresse der Seite: ?lang=de für Deutsch. Das Handbuch unten ist auf Englisch.',
    copyOf: 'Diese Seite ist eine Kopie von pile_trick {version} und kommt mit ihrer Lizenz:',
  },
};
