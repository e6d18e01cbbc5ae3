#!/usr/bin/env bash
# tools/check-layers on the tree as it is, and on copies of it with one fault each: every fault
# must be found and named by its file.
#   check_layers_test.sh <part> <source dir>
set -eu
part=$1 src=$2
check=$src/tools/check-layers

if [ "$part" = TreePointsDown ]; then
  exec "$check" "$src"
fi

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
(cd "$src" && tar cf - --exclude=./build --exclude=./build-fuzz --exclude=./.git .) | (cd "$copy" && tar xf -)

case $part in
  UpwardInclude)
    sed -i '0,/^#include/s|^#include|#include "workbench/workbench.h"\n&|' "$copy/render/band.h"
    expect='render/band.h:.*workbench/workbench.h: render does not stand above workbench' ;;
  SidewaysInclude)
    sed -i '0,/^#include/s|^#include|#include "colours/colour.h"\n&|' "$copy/snippets/snippets.h"
    expect='snippets/snippets.h:.*snippets does not stand above colours' ;;
  QtWhereNoQt)
    sed -i '0,/^#include/s|^#include|#include <QWidget>\n&|' "$copy/project/project.h"
    expect='project/project.h:.*<QWidget>, but project is without Qt' ;;
  UpwardLink)
    sed -i 's#tintara_gdi tintara_runtime tintara_pictures#tintara_gdi tintara_runtime tintara_pictures tintara_toolkit#' "$copy/render/CMakeLists.txt"
    expect='render/CMakeLists.txt: links tintara_toolkit: render does not stand above platform/toolkit/qt' ;;
  FolderWithoutAPlace)
    mkdir "$copy/gadgets" && echo '#pragma once' >"$copy/gadgets/gadget.h"
    expect='gadgets: a folder of sources that has no place' ;;
  *) echo "no part $part"; exit 2 ;;
esac

if out=$("$check" "$copy"); then
  echo "the fault was not found:"; echo "$out"; exit 1
fi
echo "$out"
echo "$out" | grep -q -- "$expect" || { echo "expected a line matching: $expect"; exit 1; }
