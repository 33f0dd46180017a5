// SPDX-License-Identifier: MIT
// The page's words in Spanish: as en.js, text for text.
export default {
  question: 'Pregunta {question} de 3',
  pile: 'Montón {pile}',
  pileAnswered: 'Montón {pile}, elegido',

  helpQuestion:
    '{question}: ¿qué montón tiene tu número? Tócalo, o escribe 1, 2 o 3 y pulsa Intro.',
  helpClosing: 'Para terminar, pulsa Terminar, o escribe un número o una letra y pulsa Intro.',
  over: 'El truco ha terminado. Juega otra vez para ver una tabla nueva.',
  overClosing:
    'El truco ha terminado. Juega otra vez para ver una tabla nueva, o mira dónde estaba tu número.',

  ignoredQuestion: 'Eso no vale: solo 1, 2 o 3, el montón de tu número.',
  ignoredClosing: 'Una línea vacía no termina: escribe una letra, o pulsa Terminar.',
  tooSoon: 'Todavía no: busca tu número en la tabla nueva y después toca su montón.',

  spokenQuestion: '{question}. {piles}',
  spokenPile: 'Montón {pile}: {numbers}.',
  spokenClosing: 'Un elefante con tu número, el {number}. ¿Es tu número?',

  longEcho: '{start} … {end} ({length})',
  characters: {
    one: '{count} carácter',
    many: '{count} de caracteres',
    other: '{count} caracteres',
  },

  comma: ', ',
  semicolon: '; ',

  ordinals: ['primera', 'segunda', 'tercera'],
  caption: 'La {ordinal} pregunta: elegiste el montón {pile}',
  says: 'El truco dijo {named}. Estaba en cada montón que elegiste: {where}.',
  saysWhere: 'el montón {pile} en la {ordinal} pregunta',
  mineYes: 'Sí: {named} es el número que dijo el truco.',
  mineMissed: 'Por eso: {where}.',
  mineWhere:
    'en la {ordinal} pregunta tu número, el {mine}, estaba en el montón {pile}, pero elegiste el montón {answered}',
  mineNone: 'Tu número es uno del 1 al 27, en las tablas de arriba.',

  noWebAssembly: 'no tiene WebAssembly',
  failed:
    'El truco no puede empezar en este navegador ({why}). Prueba otro navegador, o uno más nuevo.',

  titles: [
    'Paso 1: la primera tabla',
    'Paso 2: la segunda tabla',
    'Paso 3: la tercera tabla',
    'Por qué siempre funciona',
  ],
  steps: {
    you: [
      'Elegiste el montón {pile}: tu número es uno de estos 9.',
      'De esos 9, quedan los 3 del montón {pile}, el que elegiste.',
      'De esos 3, el del montón {pile}, el que elegiste, es tu número: el {number}.',
    ],
    trick: [
      'Elegiste el montón {pile}: el truco se quedó con estos 9.',
      'De esos 9, quedan los 3 del montón {pile}, el que elegiste.',
      'De esos 3, el del montón {pile}, el que elegiste, es el número que dijo el truco: el {number}.',
    ],
    me: [
      'Elegí el montón {pile}: mi número es uno de estos 9.',
      'De esos 9, quedan los 3 del montón {pile}, el que elegí.',
      'De esos 3, el del montón {pile}, el que elegí, es mi número: el {number}.',
    ],
  },
  missed: 'Tu número era el {mine}: {where}. Por eso el truco siguió a otros números desde ahí.',
  missedWhere:
    'en la {ordinal} pregunta estaba en el montón {pile}, pero elegiste el montón {answered}',
  missedNone:
    'Una de tus respuestas eligió un montón sin tu número, y el truco siguió a otros números ' +
    'desde ahí. Di tu número en «¿Dónde estaba mi número?» para ver qué respuesta fue.',
  why: [
    'Cada vez que eliges, el programa recoge el montón que elegiste y lo reparte primero: sus 9 ' +
      'números van a las tres filas de arriba, 3 en cada montón. Antes de la tabla siguiente, ' +
      'mezcla los números dentro de cada montón: parecen estar en cualquier sitio, pero ningún ' +
      'número sale de su montón. (También puede cambiar montones enteros de sitio: los 9 siguen ' +
      'siendo 3 en cada montón.) Así, cada respuesta deja un tercio de los números posibles: ' +
      '27 → 9 → 3 → 1.',
    'Para los mayores: el lugar de un número en el montón recogido (fila 1 a 9) decide su fila ' +
      'después del reparto: las filas 1 a 3 van a la fila 1, las 4 a 6 a la fila 2, las 7 a 9 ' +
      'a la fila 3. Es la fila dividida entre 3, redondeando hacia arriba, así que dos repartos ' +
      'llevan cualquier fila a la fila 1. Escribe las filas en base 3 con dos cifras, de 00 a ' +
      '22: cada reparto quita una cifra.',
  ],
  exampleCaption: 'Un ejemplo, no tu partida: el montón 2 tenía del 10 al 18 y se reparte primero',
  exampleSays:
    'Eliges el montón 2. El programa reparte primero el montón 2: 10, 11 y 12 van a la fila 1; ' +
    '13, 14 y 15 a la fila 2; 16, 17 y 18 a la fila 3. Así el 14 va a la fila 2 del montón 2, ' +
    'y la mezcla lo mueve arriba o abajo en el montón 2, nunca fuera.',

  thinking: 'Estoy pensando un número…',
  turnCaption: 'La {ordinal} pregunta: elegí el montón {pile}',
  turnYes: '¡Sí! Pensé el {number}. Lo encontraste, como un mago de verdad.',
  turnNo: 'El {guess} no: pensé el {number}. Así se encuentra.',
  turnNone: 'Mi número es uno del 1 al 27, en las tablas de arriba.',

  sheetTitle: 'Sé el mago: encuentra mis números',
  sheetIntro:
    'En cada adivinanza pensé un número del 1 al 27 y respondí tres veces, sin mentir. ' +
    'Mira los montones que elegí y escribe mi número en la casilla.',
  sheetPuzzle: 'Adivinanza {puzzle}',
  sheetBox: 'Mi número:',
  sheetAnswers: 'Soluciones, una por adivinanza',

  verdictYes: '¡Tachán! Los montones nunca mienten. Juega otra vez y piensa otro número.',
  verdictNo:
    'Entonces una respuesta eligió otro montón: ¡pasa a veces! ' +
    'Abajo ves dónde estaba tu número y qué respuesta falló.',

  board: ['Mostrar a la clase', 'Salir de la vista de clase'],

  sound: ['Sonido: no', 'Sonido: sí'],
  noVoice: 'Este navegador no tiene voz en español, así que la página no habla.',
  sayQuestion: '{question}. ¿Qué montón tiene tu número?',
  sayReveal: '¡Tu número es el {number}!',

  page: {
    title: 'El truco de los montones',
    loading: 'Cargando…',
    language: 'Idioma',
    pile1: 'Montón 1',
    pile2: 'Montón 2',
    pile3: 'Montón 3',
    typeIt: 'O escríbelo',
    isThisYours: '¿Es tu número?',
    yes: 'Sí',
    no: 'No',
    finish: 'Terminar',
    again: 'Jugar otra vez',
    howDidIKnow: '¿Cómo lo supe?',
    whereWasMine: '¿Dónde estaba mi número?',
    yourTurn: 'Te toca',
    printSheet: 'Imprimir una ficha',
    howToPlay: 'Cómo se juega',
    how1: 'Piensa un número de la tabla y no lo digas.',
    how2: 'Toca tu número. Los números se mueven: tócalo otra vez, tres veces en total.',
    how3: 'Después la página dice tu número.',
    notMine: '¿No es mi número? Toca el tuyo en una tabla, o escríbelo',
    showMe: 'Enséñamelo',
    back: 'Atrás',
    next: 'Siguiente',
    beTheMagician: 'Te toca: sé el mago',
    turnIntro:
      'Pensé un número del 1 al 27 y respondí tres veces, sin mentir. ¿Qué número pensé? Tócalo en una tabla, o escríbelo.',
    myNumberIs: 'Mi número es',
    isItThisOne: '¿Es este?',
    anotherPuzzle: 'Otra adivinanza',
    licence: 'Licencia',
    screenLabel: 'La pantalla del truco',
    answerLabel: 'Respuesta',
    forTeachers: 'Para el profesorado: el manual del programa y cómo funciona el truco',
    teachers1:
      'Un niño juega tocando el número en la tabla, o el botón de su montón, tres veces. Para enseñar el truco a la clase, pulsa «Mostrar a la clase»: pantalla completa si el navegador lo permite, y grande en todo caso; Esc, o el mismo botón, la cierra. Deja jugar a la clase antes de explicarlo.',
    teachers2:
      'Después, al final, pulsa «¿Cómo lo supe?»: la página explica esa misma partida, paso a paso, con sus tres tablas y respuestas, y por qué siempre funciona. En la pizarra muestra un paso cada vez, con Siguiente y Atrás. Imprime la página con la explicación abierta para tenerla en una hoja: las tres tablas, los montones elegidos sombreados y los números posibles marcados.',
    teachers3:
      'Luego deja que los alumnos sean el mago: con «Te toca», la página piensa un número y responde tres veces; el alumno busca el número en el único sitio que comparten los tres montones elegidos, y lo toca. «Imprimir una ficha» imprime tres adivinanzas distintas en una hoja, para resolver en papel, con las soluciones en otra hoja para ti.',
    teachers4:
      'La página habla inglés, español, francés, alemán, italiano, portugués, árabe, hindi y chino: empieza en el idioma del navegador, y la lista Idioma lo cambia al momento, también a mitad de partida. Activa el sonido para oír en voz alta cada pregunta y el número. Para abrirla en un idioma, añade ?lang= y su código a la dirección de la página: ?lang=es para español. El manual de abajo está en inglés.',
    copyOf: 'Esta página es una copia de pile_trick {version} y viene con su licencia:',
  },
};
