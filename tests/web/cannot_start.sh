#!/bin/sh
# SPDX-License-Identifier: MIT
# A browser that cannot start, as Chromium cannot where it finds no
# sandbox: the web tests must pass on what it said.
echo "No usable sandbox! (a browser of the tests' own, which never starts)" >&2
exit 1
