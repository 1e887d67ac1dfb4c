#!/bin/sh
# A small tree with one edge of each kind the stack check refuses; the check fails and names each
# of them by file and line, and passes once they are mended.
# Arguments: the check, and a folder to build the tree in (emptied first).
set -eu
check=$1
tree=$2
rm -rf "$tree"
mkdir -p "$tree/src/platform" "$tree/src/model" "$tree/src/items/ports" "$tree/src/city" "$tree/src/map" \
  "$tree/src/gadgets" "$tree/app"
library() { printf 'bluegray_add_library(%s DEPS %s)\n' "$1" "$2" >"$tree/src/$1/CMakeLists.txt"; }
library platform ""
library model "bluegray_platform"
library items "bluegray_model"
library city "bluegray_model bluegray_items"
library map "bluegray_model bluegray_city"
library gadgets "bluegray_model"
printf 'add_executable(bluegray main.cpp)\ntarget_link_libraries(bluegray PRIVATE bluegray_map)\n' >"$tree/app/CMakeLists.txt"
printf '#include "items/ports/item_port.hpp"\n#include "items/ports/item_port.hpp"\n' >"$tree/src/platform/sound.cpp"
printf '// ports\n' >"$tree/src/items/ports/item_port.hpp"
printf '#include "items/item.hpp"\n' >"$tree/src/items/item.hpp"
printf '#include "model/state.hpp"\n#include "items/ports/item_port.hpp"\n#include "items/item.hpp"\n' >"$tree/src/city/city.cpp"
printf '#include <vector>\n#include "city/city.hpp"\n#include "city/ports/city_port.hpp"\n' >"$tree/src/map/map.cpp"
printf '#include "map/map.hpp"\n' >"$tree/app/main.cpp"

status=0
out=$("$check" "$tree" 2>&1) || status=$?
echo "$out"
[ "$status" -eq 1 ] || { echo "expected status 1, got $status"; exit 1; }
for expected in \
  'src/platform/sound.cpp:1: platform includes "items/ports/item_port.hpp" of items, which stands above it' \
  'src/platform/sound.cpp:2: platform includes' \
  'src/city/city.cpp:3: city includes "items/item.hpp", inside items but outside its ports/' \
  'src/map/map.cpp:2: map includes "city/city.hpp", inside city but outside its ports/' \
  'src/gadgets/CMakeLists.txt:1: the folder "gadgets" has no place in the order'; do
  case "$out" in *"$expected"*) ;; *) echo "missing: $expected"; exit 1 ;; esac
done
case "$out" in *"map/map.cpp:3"*) echo "a domain's ports/ were refused"; exit 1 ;; esac
case "$out" in *"app/main.cpp"*) echo "the executable's include was refused"; exit 1 ;; esac

# A link against the order, and an include of a library that is not linked.
library items "bluegray_model bluegray_city"
library city "bluegray_model"
printf '#include "city/ports/city_port.hpp"\n' >"$tree/src/items/item.hpp"
printf '#include "model/state.hpp"\n' >"$tree/src/platform/sound.cpp"
out=$("$check" "$tree" 2>&1) || true
echo "$out"
for expected in \
  'src/items/CMakeLists.txt:1: items links city, which stands above it in the order' \
  'src/city/city.cpp:2: city includes "items/ports/item_port.hpp" but does not link items' \
  'src/platform/sound.cpp:1: platform includes "model/state.hpp" of model, which stands above it'; do
  case "$out" in *"$expected"*) ;; *) echo "missing: $expected"; exit 1 ;; esac
done
printf '#include "items/ports/item_port.hpp"\n' >"$tree/src/model/state.cpp"
library model "bluegray_platform"
out=$("$check" "$tree" 2>&1) || true
case "$out" in *'src/model/state.cpp:1: model includes "items/ports/item_port.hpp" of items, which stands above it'*) ;;
  *) echo "missing the model's upward include"; echo "$out"; exit 1 ;; esac

# Mended: the check passes.
rm -rf "$tree/src/gadgets" "$tree/src/model/state.cpp"
library items "bluegray_model"
library city "bluegray_model bluegray_items"
printf '' >"$tree/src/platform/sound.cpp"
printf '// the item\n' >"$tree/src/items/item.hpp"
printf '#include "model/state.hpp"\n#include "items/ports/item_port.hpp"\n' >"$tree/src/city/city.cpp"
printf '#include "city/ports/city_port.hpp"\n' >"$tree/src/map/map.cpp"
"$check" "$tree"
