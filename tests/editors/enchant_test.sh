#!/bin/sh
# The Enchant provider through the real broker: Enchant's own programs and a C program on
# its interface. Enchant loads providers only from its own module directory, so the test
# runs in a mount namespace of its own where a directory with the built module is mounted
# over that one; skipped (77) where Enchant or the namespace is not to be had.
#
# usage: enchant_test.sh MODULE MODULE_DIR GEO_INI ZELVORIN BROKER_TEST
set -u
module=$1 module_dir=$2 ini=$3 zelvorin=$4 broker_test=$5

if [ -z "${ZELVORIN_ENCHANT_INSIDE:-}" ]; then
  command -v enchant-2 > /dev/null || { echo "enchant-2 is not installed"; exit 77; }
  [ -d "$module_dir" ] || { echo "Enchant has no module directory $module_dir"; exit 77; }
  if unshare --mount --map-root-user true 2> /dev/null; then
    namespace="--mount --map-root-user"
  elif unshare --mount true 2> /dev/null; then
    namespace="--mount"
  else
    echo "no mount namespace can be made here"
    exit 77
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/modules" "$work/home" "$work/config"
  # The other providers stay, so that the ordering decides.
  cp "$module_dir"/*.so "$work/modules/" 2> /dev/null
  cp "$module" "$work/modules/"
  printf 'ka:zelvorin,hunspell,aspell\nka_GE:zelvorin,hunspell,aspell\n' \
    > "$work/config/enchant.ordering"
  # shellcheck disable=SC2086
  ZELVORIN_ENCHANT_INSIDE="$work" unshare $namespace sh "$0" "$@"
  exit $?
fi

work=$ZELVORIN_ENCHANT_INSIDE
mount --bind "$work/modules" "$module_dir" || { echo "cannot mount over $module_dir"; exit 77; }
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
export ENCHANT_CONFIG_DIR="$work/config" ZELVORIN2_INI="$ini"
failures=0
expect() {
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    printf '  got:      %s\n  expected: %s\n' "$2" "$3"
    failures=$((failures + 1))
  fi
}

expect "enchant-lsmod-2 lists the provider" \
  "$(enchant-lsmod-2 -list-dicts | grep zelvorin | sort | tr '\n' ' ')" \
  "ka (zelvorin) ka_GE (zelvorin) "
expect "enchant-2 -d ka -l lists the misspelt words" \
  "$(printf 'საქართველო მდებარეობს კავკასიაში ლამზი\nკომპიუტრი მაგიდაზე დევს\n' |
    enchant-2 -d ka -l | tr '\n' ' ')" \
  "ლამზი კომპიუტრი "
# The correct word, then the misspelt one at its offset with the likeliest suggestion.
expect "enchant-2 -d ka_GE -a answers as ispell" \
  "$(printf 'საქართველო ლამზი\n' | enchant-2 -d ka_GE -a | sed -n '2p;3p' |
    sed 's/^\(& [^ ]*\) [0-9]* \([0-9]*\): \([^,]*\).*/\1 \2: \3/' | tr '\n' '|')" \
  "*|& ლამზი 11: ლამაზი|"

"$broker_test"
failures=$((failures + $?))

# The provider's personal dictionary is the tool's own.
expect "the word Enchant added is known to zelvorin" \
  "$(echo ჟჟჟაბი | "$zelvorin" -l)" ""
echo "$failures failed"
[ "$failures" -eq 0 ]
