// SPDX-License-Identifier: MIT
// The page's words in Portuguese (as Brazil's schools write it): as
// en.js, text for text.
export default {
  question: 'Pergunta {question} de 3',
  pile: 'Monte {pile}',
  pileAnswered: 'Monte {pile}, escolhido',

  helpQuestion:
    '{question}: qual monte tem o seu número? Toque nele, ou digite 1, 2 ou 3 e aperte Enter.',
  helpClosing: 'Para terminar, aperte Terminar, ou digite um número ou uma letra e aperte Enter.',
  over: 'O truque acabou. Jogue de novo para ver uma tabela nova.',
  overClosing:
    'O truque acabou. Jogue de novo para ver uma tabela nova, ou veja onde estava o seu número.',

  ignoredQuestion: 'Isso não vale: só 1, 2 ou 3, o monte do seu número.',
  ignoredClosing: 'Uma linha vazia não termina: digite uma letra, ou aperte Terminar.',
  tooSoon: 'Ainda não: procure o seu número na tabela nova e depois toque no monte dele.',

  spokenQuestion: '{question}. {piles}',
  spokenPile: 'Monte {pile}: {numbers}.',
  spokenClosing: 'Um elefante com o seu número, {number}. Este é o seu número?',

  longEcho: '{start} … {end} ({length})',
  characters: {
    one: '{count} caractere',
    many: '{count} de caracteres',
    other: '{count} caracteres',
  },

  comma: ', ',
  semicolon: '; ',

  ordinals: ['primeira', 'segunda', 'terceira'],
  caption: 'Na {ordinal} pergunta, você escolheu o monte {pile}',
  says: 'O truque disse {named}. Ele estava em cada monte que você escolheu: {where}.',
  saysWhere: 'o monte {pile} na {ordinal} pergunta',
  mineYes: 'Sim: {named} é o número que o truque disse.',
  mineMissed: 'Por isso: {where}.',
  mineWhere:
    'na {ordinal} pergunta, o seu número, {mine}, estava no monte {pile}, mas você escolheu o monte {answered}',
  mineNone: 'O seu número é um de 1 a 27, nas tabelas acima.',

  noWebAssembly: 'ele não tem WebAssembly',
  failed:
    'O truque não pode começar neste navegador ({why}). Tente outro navegador, ou um mais novo.',

  titles: [
    'Passo 1: a primeira tabela',
    'Passo 2: a segunda tabela',
    'Passo 3: a terceira tabela',
    'Por que sempre funciona',
  ],
  steps: {
    you: [
      'Você escolheu o monte {pile}: o seu número é um destes 9.',
      'Desses 9, sobram os 3 do monte {pile}, o que você escolheu.',
      'Desses 3, o do monte {pile}, o que você escolheu, é o seu número: {number}.',
    ],
    trick: [
      'Você escolheu o monte {pile}: o truque ficou com estes 9.',
      'Desses 9, sobram os 3 do monte {pile}, o que você escolheu.',
      'Desses 3, o do monte {pile}, o que você escolheu, é o número que o truque disse: {number}.',
    ],
    me: [
      'Eu escolhi o monte {pile}: o meu número é um destes 9.',
      'Desses 9, sobram os 3 do monte {pile}, o que eu escolhi.',
      'Desses 3, o do monte {pile}, o que eu escolhi, é o meu número: {number}.',
    ],
  },
  missed:
    'O seu número era {mine}: {where}. Por isso o truque seguiu outros números dali em diante.',
  missedWhere:
    'na {ordinal} pergunta, ele estava no monte {pile}, mas você escolheu o monte {answered}',
  missedNone:
    'Uma das suas respostas escolheu um monte sem o seu número, e o truque seguiu outros números ' +
    'dali em diante. Diga o seu número em “Onde estava o meu número?” para ver qual resposta foi.',
  why: [
    'A cada resposta, o programa pega o monte que você escolheu e distribui ele primeiro: os seus ' +
      '9 números vão para as três linhas de cima, 3 em cada monte. Depois, antes da próxima ' +
      'tabela, ele embaralha os números dentro de cada monte: parecem estar em qualquer lugar, ' +
      'mas nenhum número sai do seu monte. (Ele também pode trocar montes inteiros de lugar: os 9 ' +
      'continuam 3 em cada monte.) Assim, cada resposta guarda um terço dos números possíveis: ' +
      '27 → 9 → 3 → 1.',
    'Para os maiores: o lugar de um número no monte recolhido (linha 1 a 9) decide a sua linha ' +
      'depois da distribuição: as linhas 1 a 3 vão para a linha 1, 4 a 6 para a linha 2, 7 a 9 ' +
      'para a linha 3. É a linha dividida por 3, arredondando para cima, então duas distribuições ' +
      'levam qualquer linha para a linha 1. Escreva as linhas na base 3 com dois algarismos, de 00 ' +
      'a 22: cada distribuição tira um algarismo.',
  ],
  exampleCaption: 'Um exemplo, não o seu jogo: o monte 2 tinha de 10 a 18 e é distribuído primeiro',
  exampleSays:
    'Você escolhe o monte 2. O programa distribui o monte 2 primeiro: 10, 11 e 12 vão para a ' +
    'linha 1, 13, 14 e 15 para a linha 2, 16, 17 e 18 para a linha 3. Então o 14 vai para a ' +
    'linha 2 do monte 2, e o embaralhamento move ele para cima ou para baixo no monte 2, nunca para fora.',

  thinking: 'Estou pensando em um número…',
  turnCaption: 'Na {ordinal} pergunta, eu escolhi o monte {pile}',
  turnYes: 'Sim! Eu pensei no {number}. Você achou, como um mágico de verdade.',
  turnNo: 'Não é o {guess}: eu pensei no {number}. Veja como achar.',
  turnNone: 'O meu número é um de 1 a 27, nas tabelas acima.',

  sheetTitle: 'Seja o mágico: ache os meus números',
  sheetIntro:
    'Em cada desafio, eu pensei em um número de 1 a 27 e respondi três vezes, sem mentir. ' +
    'Olhe os montes que eu escolhi e escreva o meu número no quadrinho.',
  sheetPuzzle: 'Desafio {puzzle}',
  sheetBox: 'Meu número:',
  sheetAnswers: 'Respostas, desafio por desafio',

  verdictYes: 'Tcharam! Os montes nunca mentem. Jogue de novo e pense em outro número.',
  verdictNo:
    'Então uma resposta escolheu outro monte: isso acontece! ' +
    'Abaixo você vê onde estava o seu número e qual resposta errou.',

  board: ['Mostrar para a turma', 'Sair da tela da turma'],

  sound: ['Som: desligado', 'Som: ligado'],
  noVoice: 'Este navegador não tem voz em português, então a página fica em silêncio.',
  sayQuestion: '{question}. Qual monte tem o seu número?',
  sayReveal: 'O seu número é {number}!',

  page: {
    title: 'O truque dos montes',
    loading: 'Carregando…',
    language: 'Idioma',
    pile1: 'Monte 1',
    pile2: 'Monte 2',
    pile3: 'Monte 3',
    typeIt: 'Ou digite',
    isThisYours: 'Este é o seu número?',
    yes: 'Sim',
    no: 'Não',
    finish: 'Terminar',
    again: 'Jogar de novo',
    howDidIKnow: 'Como eu adivinhei?',
    whereWasMine: 'Onde estava o meu número?',
    yourTurn: 'Sua vez',
    printSheet: 'Imprimir uma folha',
    howToPlay: 'Como jogar',
    how1: 'Pense em um número da tabela e guarde segredo.',
    how2: 'Toque no seu número. Os números mudam de lugar: toque nele de novo, três vezes ao todo.',
    how3: 'Depois a página diz o seu número.',
    notMine: 'Não é o meu número? Toque no seu em uma tabela, ou digite',
    showMe: 'Mostre',
    back: 'Voltar',
    next: 'Próximo',
    beTheMagician: 'Sua vez: seja o mágico',
    turnIntro:
      'Eu pensei em um número de 1 a 27 e respondi três vezes, sem mentir. Em que número eu pensei? Toque nele em uma tabela, ou digite.',
    myNumberIs: 'Meu número é',
    isItThisOne: 'É este?',
    anotherPuzzle: 'Outro desafio',
    licence: 'Licença',
    screenLabel: 'A tela do truque',
    answerLabel: 'Resposta',
    forTeachers: 'Para professores: o manual do programa, e como o truque funciona',
    teachers1:
      'A criança joga tocando no número na tabela, ou no botão do monte dele, três vezes. Para mostrar o truque à turma, aperte “Mostrar para a turma”: tela cheia quando o navegador deixa, e grande de qualquer jeito; Esc, ou o mesmo botão, sai dela. Deixe a turma jogar antes de explicar.',
    teachers2:
      'Depois, no fim, aperte “Como eu adivinhei?”: a página explica aquele mesmo jogo, passo a passo, com as suas três tabelas e respostas, e por que sempre funciona. No quadro, ela mostra um passo de cada vez, com Próximo e Voltar. Imprima a página com a explicação aberta para ter tudo em uma folha: as três tabelas, os montes escolhidos sombreados e os números possíveis marcados.',
    teachers3:
      'Depois deixe os alunos serem o mágico: em “Sua vez”, a página pensa em um número e responde três vezes; o aluno acha o número no único lugar que os três montes escolhidos têm em comum, e toca nele. “Imprimir uma folha” imprime três desafios diferentes em uma folha, para resolver no papel, com as respostas em uma segunda folha para você.',
    teachers4:
      'A página fala inglês, espanhol, francês, alemão, italiano, português, árabe, híndi e chinês: ela começa no idioma do navegador, e a lista Idioma troca na hora, mesmo no meio do jogo. Ligue o som para ouvir em voz alta cada pergunta e o número. Para abrir em um idioma, acrescente ?lang= e o código dele ao endereço da página: ?lang=pt para português. O manual abaixo está em inglês.',
    copyOf: 'Esta página é uma cópia do pile_trick {version} e vem com a sua licença:',
  },
};
