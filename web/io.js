// SPDX-License-Identifier: MIT
// Standard input and output, from and to the page.  In a browser a read
// cannot block, so the program's read of descriptor 0 sleeps (Asyncify
// unwinds it) until the page hands it what was typed, or the end of
// input; whatever is already waiting, lines typed ahead among them, is
// taken at once, without sleeping.  The page gives two functions:
//   Module.readInput(room, give): give(bytes), called once, hands the read
//     at most room bytes and wakes the program; give(null) is the end of
//     input.  The page may call it before readInput returns.
//   Module.writeOutput(fd, bytes): the bytes the program wrote, exactly.
// And, where the page gives it, the clock the program reads:
//   Module.seconds(): the second it is, for a run of the page's own that
//     must deal afresh within one of the browser's (a puzzle).
mergeInto(LibraryManager.library, {
  fd_read__deps: ['$Asyncify'],
  fd_read: function (fd, iov, iovcnt, pnum) {
    if (fd !== 0) {
      return 8; // EBADF
    }
    var room = 0;
    for (var i = 0; i < iovcnt; i++) {
      room += HEAPU32[(iov + i * 8 + 4) >> 2];
    }
    return Asyncify.handleSleep(function (wakeUp) {
      Module['readInput'](room, function (bytes) {
        var taken = 0;
        for (var i = 0; i < iovcnt && bytes && taken < bytes.length; i++) {
          var address = HEAPU32[(iov + i * 8) >> 2];
          var n = Math.min(HEAPU32[(iov + i * 8 + 4) >> 2], bytes.length - taken);
          HEAPU8.set(bytes.subarray(taken, taken + n), address);
          taken += n;
        }
        HEAPU32[pnum >> 2] = taken;
        wakeUp(0);
      });
    });
  },

  time__sig: 'ii',
  time: function (ptr) {
    var seconds = Module['seconds'] ? Module['seconds']() : (Date.now() / 1000) | 0;
    if (ptr) {
      HEAP32[ptr >> 2] = seconds;
    }
    return seconds;
  },

  fd_write: function (fd, iov, iovcnt, pnum) {
    if (fd !== 1 && fd !== 2) {
      return 8; // EBADF
    }
    var written = 0;
    for (var i = 0; i < iovcnt; i++) {
      var address = HEAPU32[(iov + i * 8) >> 2];
      var length = HEAPU32[(iov + i * 8 + 4) >> 2];
      Module['writeOutput'](fd, HEAPU8.slice(address, address + length));
      written += length;
    }
    HEAPU32[pnum >> 2] = written;
    return 0;
  },
});
