// SPDX-License-Identifier: MIT
// The page's words in Chinese (Simplified): as en.js, text for text.
export default {
  question: '第 {question} 题（共 3 题）',
  pile: '第 {pile} 堆',
  pileAnswered: '第 {pile} 堆（已选）',

  helpQuestion: '{question}：你的数在哪一堆？点它，或输入 1、2 或 3 再按回车。',
  helpClosing: '要结束，就按“结束”，或输入一个数或一个字母，再按回车。',
  over: '魔术结束了。再玩一次，看一张新表。',
  overClosing: '魔术结束了。再玩一次，看一张新表，或看看你的数在哪里。',

  ignoredQuestion: '这个不算：只能是 1、2 或 3，就是你的数所在的那一堆。',
  ignoredClosing: '空行不能结束：输入一个字母，或按“结束”。',
  tooSoon: '还没好：先在新表里找到你的数，再点它那一堆。',

  spokenQuestion: '{question}。{piles}',
  spokenPile: '第 {pile} 堆：{numbers}。',
  spokenClosing: '一头大象带来了你的数：{number}。这是你的数吗？',

  longEcho: '{start} … {end}（{length}）',
  characters: { other: '{count} 个字符' },

  comma: '、',
  semicolon: '；',

  ordinals: ['一', '二', '三'],
  caption: '第{ordinal}题：你选了第 {pile} 堆',
  says: '魔术说出了 {named}。它在你选的每一堆里：{where}。',
  saysWhere: '第{ordinal}题的第 {pile} 堆',
  mineYes: '对：{named} 就是魔术说出的数。',
  mineMissed: '原因是：{where}。',
  mineWhere: '第{ordinal}题时，你的数 {mine} 在第 {pile} 堆，可你选了第 {answered} 堆',
  mineNone: '你的数是 1 到 27 中的一个，就在上面的表里。',

  noWebAssembly: '它没有 WebAssembly',
  failed: '魔术无法在这个浏览器里开始（{why}）。试试别的浏览器，或更新的版本。',

  titles: ['第 1 步：第一张表', '第 2 步：第二张表', '第 3 步：第三张表', '为什么总能成功'],
  steps: {
    you: [
      '你选了第 {pile} 堆：你的数是这 9 个中的一个。',
      '这 9 个里，留下第 {pile} 堆（你选的那一堆）里的 3 个。',
      '这 3 个里，第 {pile} 堆（你选的那一堆）里的那个，就是你的数：{number}。',
    ],
    trick: [
      '你选了第 {pile} 堆：魔术留下了这 9 个。',
      '这 9 个里，留下第 {pile} 堆（你选的那一堆）里的 3 个。',
      '这 3 个里，第 {pile} 堆（你选的那一堆）里的那个，就是魔术说出的数：{number}。',
    ],
    me: [
      '我选了第 {pile} 堆：我的数是这 9 个中的一个。',
      '这 9 个里，留下第 {pile} 堆（我选的那一堆）里的 3 个。',
      '这 3 个里，第 {pile} 堆（我选的那一堆）里的那个，就是我的数：{number}。',
    ],
  },
  missed: '你的数是 {mine}：{where}。所以从那以后，魔术跟着别的数走了。',
  missedWhere: '第{ordinal}题时它在第 {pile} 堆，可你选了第 {answered} 堆',
  missedNone:
    '你有一次选的那一堆里没有你的数，所以从那以后，魔术跟着别的数走了。' +
    '在“我的数在哪里？”里写下你的数，就能看到是哪一次。',
  why: [
    '每次你回答后，程序把你选的那一堆拿起来，先发它：它的 9 个数去最上面三行，每堆 3 个。' +
      '然后在下一张表之前，它把每一堆里面的数打乱：它们好像在哪里都可能，但没有一个数会离开自己的那一堆。' +
      '（它也可能把整堆换位置：这 9 个仍然每堆 3 个。）所以每次回答都留下还可能的数的三分之一：27 → 9 → 3 → 1。',
    '给高年级同学：一个数在拿起的那一堆里的位置（第 1 到 9 行）决定它发牌后的行：' +
      '第 1 到 3 行去第 1 行，第 4 到 6 行去第 2 行，第 7 到 9 行去第 3 行。' +
      '也就是行数除以 3，向上取整，所以发两次就能把任何一行带到第 1 行。' +
      '用三进制两位数写行号，从 00 到 22：每发一次去掉一位。',
  ],
  exampleCaption: '一个例子，不是你这一局：第 2 堆是 10 到 18，先发这一堆',
  exampleSays:
    '你选第 2 堆。程序先发第 2 堆：10、11、12 去第 1 行，13、14、15 去第 2 行，16、17、18 去第 3 行。' +
    '所以 14 去第 2 堆的第 2 行，打乱时它只在第 2 堆里上下移动，从不出去。',

  thinking: '我在想一个数……',
  turnCaption: '第{ordinal}题：我选了第 {pile} 堆',
  turnYes: '对！我想的是 {number}。你找到了，像真正的魔术师一样。',
  turnNo: '不是 {guess}：我想的是 {number}。看看怎么找到它。',
  turnNone: '我的数是 1 到 27 中的一个，就在上面的表里。',

  sheetTitle: '当魔术师：找出我的数',
  sheetIntro:
    '每道谜题里，我想了一个 1 到 27 的数，并诚实地回答了三次。看看我选的那几堆，把我的数写在方框里。',
  sheetPuzzle: '谜题 {puzzle}',
  sheetBox: '我的数：',
  sheetAnswers: '答案，一题一个',

  verdictYes: '当当！这几堆从不说谎。再玩一次，想另一个数吧。',
  verdictNo: '那就是有一次选错了堆：这很正常！下面能看到你的数在哪里，是哪一次选错了。',

  board: ['给全班看', '退出全班视图'],

  sound: ['声音：关', '声音：开'],
  noVoice: '这个浏览器没有中文语音，所以页面不出声。',
  sayQuestion: '{question}。你的数在哪一堆？',
  sayReveal: '你的数是 {number}！',

  page: {
    title: '三堆数魔术',
    loading: '加载中……',
    language: '语言',
    pile1: '第 1 堆',
    pile2: '第 2 堆',
    pile3: '第 3 堆',
    typeIt: '或者输入',
    isThisYours: '这是你的数吗？',
    yes: '是',
    no: '不是',
    finish: '结束',
    again: '再玩一次',
    howDidIKnow: '我是怎么知道的？',
    whereWasMine: '我的数在哪里？',
    yourTurn: '轮到你',
    printSheet: '打印练习纸',
    howToPlay: '怎么玩',
    how1: '在表里想好一个数，不要说出来。',
    how2: '点你的数。数会移动：再点它，一共三次。',
    how3: '然后页面会说出你的数。',
    notMine: '不是我的数？在表里点你的数，或者输入',
    showMe: '给我看',
    back: '上一步',
    next: '下一步',
    beTheMagician: '轮到你：当魔术师',
    turnIntro:
      '我想了一个 1 到 27 的数，并诚实地回答了三次。我想的是哪个数？在表里点它，或者输入。',
    myNumberIs: '我的数是',
    isItThisOne: '是这个吗？',
    anotherPuzzle: '再来一题',
    licence: '许可证',
    screenLabel: '魔术的屏幕',
    answerLabel: '回答',
    forTeachers: '给老师：程序的说明书，以及魔术的原理',
    teachers1:
      '孩子在表里点那个数，或点它那一堆的按钮，一共三次。要给全班演示，请按“给全班看”：浏览器允许时全屏，无论如何都会放大；按 Esc 或同一个按钮退出。先让全班玩，再讲原理。',
    teachers2:
      '然后在揭晓时按“我是怎么知道的？”：页面用这一局自己的三张表和回答，一步一步讲解，并说明为什么总能成功。在黑板上一次显示一步，用“下一步”和“上一步”翻页。讲解打开时打印页面，就能印在一页上：三张表，选过的堆加了底色，还可能的数做了标记。',
    teachers3:
      '然后让学生当魔术师：按“轮到你”，页面想一个数并回答三次；学生在三次所选的堆共有的那个位置找到这个数，并点它。“打印练习纸”在一页上打印三道不同的谜题，供全班在纸上解答，答案在第二页上给您。',
    teachers4:
      '页面会说英语、西班牙语、法语、德语、意大利语、葡萄牙语、阿拉伯语、印地语和中文：它以浏览器的语言开始，“语言”列表可以马上切换，游戏中途也行。打开声音，就能听到每道题和那个数。要用某种语言打开，就在网址后加上 ?lang= 和语言代码：中文是 ?lang=zh。下面的说明书是英文的。',
    copyOf: '本页是 pile_trick {version} 的一份副本，附有它的许可证：',
  },
};
