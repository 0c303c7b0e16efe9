#!/bin/sh
# Checks a compiled help file: it exists, it is a CHM, and it holds the
# default topic and every method topic named in the erase engine's table.
# usage: check_chm.sh Blanquet.chm methods.cpp
chm=$1
methods=$2
status=0

if [ ! -s "$chm" ]; then
  echo "missing or empty: $chm"
  exit 1
fi
if [ "$(head -c 4 "$chm")" != "ITSF" ]; then
  echo "not a CHM file: $chm"
  exit 1
fi

# The topics the erase dialog opens, as "::/name.htm" in the method table.
topics=$(grep -o '"::/[^"]*"' "$methods" | sed 's/^"::\///; s/"$//')
count=$(echo "$topics" | grep -c .)
if [ "$count" -ne 9 ]; then
  echo "expected 9 method topics in $methods, found $count"
  status=1
fi

# The CHM directory keeps every file name, with its leading "/", uncompressed.
for topic in whatiskestrelle_eraser.htm $topics; do
  if grep -a -q -F "/$topic" "$chm"; then
    echo "ok      $topic"
  else
    echo "MISSING $topic"
    status=1
  fi
done
exit $status
