#!/bin/sh
# Runs one of varnek-bench's test cases: the command given, with standard error
# joined to standard output, then "exit STATUS" on a line of its own, so that
# one pattern checks the words and the status. Root runs it without the
# capabilities that bypass file permissions, so that what a case made
# unreadable stays unreadable.
if [ "$(id -u)" = 0 ]; then
  set -- setpriv --bounding-set=-dac_override,-dac_read_search "$@"
fi
"$@" 2>&1
echo "exit $?"
