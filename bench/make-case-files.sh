#!/bin/sh
# Makes anew the folder FOLDER of files that varnek-bench's test cases read,
# from a readable project file PROJECT and one that is no project file BAD:
#   link-loop          a symbolic link to itself
#   denied/folder      a folder nobody may read, beside denied/reference.csv, a file nobody may read
#   denied.rcp         a copy of PROJECT nobody may read
#   nested/a/.../t     20 folders, one in the other
#   names/             PROJECT named "new<newline>line<tab>tab\.rcp" and BAD named "bad<newline>name.rcp"
#   deep/              PROJECT under 17 folders of 250-character names: past the longest path
#   chain-N.rcp        N one-period activities one after the other (N = 20000, 300000)
#   comb-500.rcp       a chain of 500 whose i-th link also follows its own tooth, a successor of
#                      the dummy start: the layout's arcs pass 124 750 dummy nodes
set -eu
folder=$1 project=$2 bad=$3
if [ -d "$folder" ]; then chmod -R u+rwx "$folder"; fi
rm -rf "$folder"
mkdir -p "$folder/denied/folder" "$folder/nested/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t" "$folder/names" "$folder/deep"
ln -s link-loop "$folder/link-loop"
for n in 20000 300000; do
  awk -v N=$n 'BEGIN { print N + 2, 1; print 1; print 0, 0, 1, 2
                       for (i = 1; i <= N; i++) print 1, 1, 1, i + 2; print 0, 0, 0 }' > "$folder/chain-$n.rcp"
done
awk -v M=500 'BEGIN { n = 2 * M + 2; print n, 1; print 1; printf "0 0 %d", M
                      for (i = 1; i <= M; i++) printf " %d", M + 1 + i; print ""
                      for (i = 1; i < M; i++) print 1, 1, 1, i + 2; print 1, 1, 1, n
                      for (i = 1; i <= M; i++) print 1, 1, 1, i + 1; print 0, 0, 0 }' > "$folder/comb-500.rcp"
cp "$project" "$folder/denied/reference.csv"
cp "$project" "$folder/denied.rcp"
chmod 000 "$folder/denied/folder" "$folder/denied/reference.csv" "$folder/denied.rcp"
cp "$project" "$folder/names/$(printf 'new\nline\ttab\\.rcp')"
cp "$bad" "$folder/names/$(printf 'bad\nname.rcp')"
# Each level is made next to the tree and the tree moved into it, so that no
# command is given a path past the longest.
long=$(printf '%0250d' 0)
mkdir "$folder/deep/$long"
cp "$project" "$folder/deep/$long"
cd "$folder/deep"
for level in 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18; do
  mv "$long" nest
  mkdir "$long"
  mv nest "$long/$long"
done
