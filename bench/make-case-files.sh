#!/bin/sh
# Makes anew the folder FOLDER of files that varnek-bench's test cases read,
# from a readable project file PROJECT and one that is no project file BAD:
#   link-loop          a symbolic link to itself
#   denied/folder      a folder nobody may read, beside denied/reference.csv, a file nobody may read
#   denied.rcp         a copy of PROJECT nobody may read
#   nested/a/.../t     20 folders, one in the other
#   names/             PROJECT named "new<newline>line<tab>tab\.rcp" and BAD named "bad<newline>name.rcp"
#   deep/              PROJECT under 17 folders of 250-character names: past the longest path
set -eu
folder=$1 project=$2 bad=$3
if [ -d "$folder" ]; then chmod -R u+rwx "$folder"; fi
rm -rf "$folder"
mkdir -p "$folder/denied/folder" "$folder/nested/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t" "$folder/names" "$folder/deep"
ln -s link-loop "$folder/link-loop"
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
