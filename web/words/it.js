// SPDX-License-Identifier: MIT
// The page's words in Italian: as en.js, text for text.
export default {
  question: 'Domanda {question} di 3',
  pile: 'Mucchio {pile}',
  pileAnswered: 'Mucchio {pile}, scelto',

  helpQuestion:
    '{question}: quale mucchio ha il tuo numero? Toccalo, o scrivi 1, 2 o 3 e premi Invio.',
  helpClosing: 'Per finire, premi Fine, o scrivi un numero o una lettera e premi Invio.',
  over: 'Il trucco è finito. Gioca ancora per una tabella nuova.',
  overClosing:
    'Il trucco è finito. Gioca ancora per una tabella nuova, o guarda dov’era il tuo numero.',

  ignoredQuestion: 'Non vale: solo 1, 2 o 3, il mucchio del tuo numero.',
  ignoredClosing: 'Una riga vuota non fa finire: scrivi una lettera, o premi Fine.',
  tooSoon: 'Non ancora: cerca il tuo numero nella tabella nuova, poi tocca il suo mucchio.',

  spokenQuestion: '{question}. {piles}',
  spokenPile: 'Mucchio {pile}: {numbers}.',
  spokenClosing: 'Un elefante con il tuo numero, {number}. È il tuo numero?',

  longEcho: '{start} … {end} ({length})',
  characters: {
    one: '{count} carattere',
    many: '{count} di caratteri',
    other: '{count} caratteri',
  },

  comma: ', ',
  semicolon: '; ',

  ordinals: ['prima', 'seconda', 'terza'],
  caption: 'La {ordinal} domanda: hai scelto il mucchio {pile}',
  says: 'Il trucco ha detto {named}. Era in ogni mucchio che hai scelto: {where}.',
  saysWhere: 'il mucchio {pile} alla {ordinal} domanda',
  mineYes: 'Sì: {named} è il numero che ha detto il trucco.',
  mineMissed: 'Ecco perché: {where}.',
  mineWhere:
    'alla {ordinal} domanda il tuo numero, {mine}, era nel mucchio {pile}, ma hai scelto il mucchio {answered}',
  mineNone: 'Il tuo numero è uno da 1 a 27, nelle tabelle qui sopra.',

  noWebAssembly: 'non ha WebAssembly',
  failed:
    'Il trucco non può partire in questo browser ({why}). Prova un altro browser, o uno più nuovo.',

  titles: [
    'Passo 1: la prima tabella',
    'Passo 2: la seconda tabella',
    'Passo 3: la terza tabella',
    'Perché funziona sempre',
  ],
  steps: {
    you: [
      'Hai scelto il mucchio {pile}: il tuo numero è uno di questi 9.',
      'Di questi 9 restano i 3 del mucchio {pile}, quello che hai scelto.',
      'Di questi 3, quello del mucchio {pile}, quello che hai scelto, è il tuo numero: {number}.',
    ],
    trick: [
      'Hai scelto il mucchio {pile}: il trucco ha tenuto questi 9.',
      'Di questi 9 restano i 3 del mucchio {pile}, quello che hai scelto.',
      'Di questi 3, quello del mucchio {pile}, quello che hai scelto, è il numero che ha detto il trucco: {number}.',
    ],
    me: [
      'Ho scelto il mucchio {pile}: il mio numero è uno di questi 9.',
      'Di questi 9 restano i 3 del mucchio {pile}, quello che ho scelto.',
      'Di questi 3, quello del mucchio {pile}, quello che ho scelto, è il mio numero: {number}.',
    ],
  },
  missed: 'Il tuo numero era {mine}: {where}. Così il trucco ha seguito altri numeri da lì in poi.',
  missedWhere: 'alla {ordinal} domanda era nel mucchio {pile}, ma hai scelto il mucchio {answered}',
  missedNone:
    'Una tua risposta ha scelto un mucchio senza il tuo numero, così il trucco ha seguito altri ' +
    'numeri da lì in poi. Scrivi il tuo numero in «Dov’era il mio numero?» per vedere quale risposta era.',
  why: [
    'A ogni risposta il programma raccoglie il mucchio che hai scelto e lo distribuisce per primo: ' +
      'i suoi 9 numeri vanno nelle tre righe in alto, 3 in ogni mucchio. Poi, prima della tabella ' +
      'seguente, mescola i numeri dentro ogni mucchio: sembrano stare ovunque, ma nessun numero ' +
      'esce dal suo mucchio. (Può anche scambiare mucchi interi: i 9 restano 3 in ogni mucchio.) ' +
      'Così ogni risposta tiene un terzo dei numeri possibili: 27 → 9 → 3 → 1.',
    'Per i più grandi: il posto di un numero nel mucchio raccolto (riga da 1 a 9) decide la sua ' +
      'riga dopo la distribuzione: le righe da 1 a 3 vanno alla riga 1, da 4 a 6 alla riga 2, da ' +
      '7 a 9 alla riga 3. La riga si divide per 3 arrotondando per eccesso, quindi due ' +
      'distribuzioni portano ogni riga alla riga 1. Scrivi le righe in base 3 con due cifre, da ' +
      '00 a 22: ogni distribuzione toglie una cifra.',
  ],
  exampleCaption:
    'Un esempio, non la tua partita: il mucchio 2 aveva da 10 a 18 ed è distribuito per primo',
  exampleSays:
    'Scegli il mucchio 2. Il programma distribuisce per primo il mucchio 2: 10, 11 e 12 vanno ' +
    'alla riga 1, 13, 14 e 15 alla riga 2, 16, 17 e 18 alla riga 3. Quindi il 14 va alla riga 2 ' +
    'del mucchio 2, e il miscuglio lo sposta su o giù nel mucchio 2, mai fuori.',

  thinking: 'Sto pensando a un numero…',
  turnCaption: 'La {ordinal} domanda: ho scelto il mucchio {pile}',
  turnYes: 'Sì! Ho pensato a {number}. L’hai trovato, come un vero mago.',
  turnNo: 'Non {guess}: ho pensato a {number}. Ecco come trovarlo.',
  turnNone: 'Il mio numero è uno da 1 a 27, nelle tabelle qui sopra.',

  sheetTitle: 'Fai il mago: trova i miei numeri',
  sheetIntro:
    'Per ogni indovinello ho pensato a un numero da 1 a 27 e ho risposto tre volte, senza ' +
    'imbrogliare. Guarda i mucchi che ho scelto e scrivi il mio numero nel riquadro.',
  sheetPuzzle: 'Indovinello {puzzle}',
  sheetBox: 'Il mio numero:',
  sheetAnswers: 'Soluzioni, indovinello per indovinello',

  verdictYes: 'Tadà! I mucchi non mentono mai. Gioca ancora e pensa a un altro numero.',
  verdictNo:
    'Allora una risposta ha scelto un altro mucchio: può succedere! ' +
    'Qui sotto vedi dov’era il tuo numero e quale risposta ha sbagliato.',

  board: ['Mostra alla classe', 'Esci dalla vista per la classe'],

  sound: ['Audio: spento', 'Audio: acceso'],
  noVoice: 'Questo browser non ha una voce italiana, quindi la pagina resta muta.',
  sayQuestion: '{question}. Quale mucchio ha il tuo numero?',
  sayReveal: 'Il tuo numero è {number}!',

  page: {
    title: 'Il trucco dei mucchi',
    loading: 'Caricamento…',
    language: 'Lingua',
    pile1: 'Mucchio 1',
    pile2: 'Mucchio 2',
    pile3: 'Mucchio 3',
    typeIt: 'Oppure scrivilo',
    isThisYours: 'È il tuo numero?',
    yes: 'Sì',
    no: 'No',
    finish: 'Fine',
    again: 'Gioca ancora',
    howDidIKnow: 'Come ho fatto?',
    whereWasMine: 'Dov’era il mio numero?',
    yourTurn: 'Tocca a te',
    printSheet: 'Stampa una scheda',
    howToPlay: 'Come si gioca',
    how1: 'Pensa a un numero della tabella e tienilo segreto.',
    how2: 'Tocca il tuo numero. I numeri si spostano: toccalo ancora, tre volte in tutto.',
    how3: 'Poi la pagina dice il tuo numero.',
    notMine: 'Non è il mio numero? Tocca il tuo in una tabella, o scrivilo',
    showMe: 'Fammi vedere',
    back: 'Indietro',
    next: 'Avanti',
    beTheMagician: 'Tocca a te: fai il mago',
    turnIntro:
      'Ho pensato a un numero da 1 a 27 e ho risposto tre volte, senza imbrogliare. A quale numero ho pensato? Toccalo in una tabella, o scrivilo.',
    myNumberIs: 'Il mio numero è',
    isItThisOne: 'È questo?',
    anotherPuzzle: 'Un altro indovinello',
    licence: 'Licenza',
    screenLabel: 'Lo schermo del trucco',
    answerLabel: 'Risposta',
    forTeachers: 'Per gli insegnanti: il manuale del programma, e come funziona il trucco',
    teachers1:
      'Un bambino gioca toccando il numero nella tabella, o il pulsante del suo mucchio, tre volte. Per mostrare il trucco alla classe, premete «Mostra alla classe»: schermo intero dove il browser lo permette, e in grande comunque; Esc, o lo stesso pulsante, lo chiude. Lasciate giocare la classe prima di spiegare.',
    teachers2:
      'Poi, alla fine, premete «Come ho fatto?»: la pagina spiega proprio quella partita, passo per passo, con le sue tre tabelle e risposte, e perché funziona sempre. Alla lavagna mostra un passo alla volta, con Avanti e Indietro. Stampate la pagina con la spiegazione aperta per averla su un foglio: le tre tabelle, i mucchi scelti in grigio e i numeri possibili evidenziati.',
    teachers3:
      'Poi lasciate che gli alunni facciano il mago: con «Tocca a te» la pagina pensa a un numero e risponde tre volte; l’alunno trova il numero nell’unico posto comune ai tre mucchi scelti, e lo tocca. «Stampa una scheda» stampa tre indovinelli diversi su un foglio, da risolvere su carta, con le soluzioni su un secondo foglio per voi.',
    teachers4:
      'La pagina parla inglese, spagnolo, francese, tedesco, italiano, portoghese, arabo, hindi e cinese: parte nella lingua del browser, e l’elenco Lingua la cambia subito, anche a metà partita. Accendete l’audio per sentire ad alta voce ogni domanda e il numero. Per aprirla in una lingua, aggiungete ?lang= e il suo codice all’indirizzo della pagina: ?lang=it per l’italiano. Il manuale qui sotto è in inglese.',
    copyOf: 'Questa pagina è una copia di pile_trick {version}, con la sua licenza:',
  },
};
