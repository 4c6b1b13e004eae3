#!/usr/bin/env bash
# Runs a QtTest program on every function and row except those CTest runs apart:
#   run_other_rows.sh PROGRAM APART...     APART: "function" or "function:row"
# The program lists its own functions and rows (-datatags), so a row added later runs
# here unless it is named apart, and a name apart that the program does not have is an
# error: no row runs twice and none is lost. The exit status is the program's.
# (A shell script: it starts in a few milliseconds, where Python takes most of a second.)
set -euo pipefail
if (($# < 2)); then
    echo "usage: run_other_rows.sh PROGRAM APART..." >&2
    exit 2
fi
program=$1
shift
declare -A apart=() split=() known=() chosen=()
for name in "$@"; do
    apart[$name]=1
    [[ $name == *:* ]] && split[${name%%:*}]=1
done

# Listing is no test run: a sanitized build is not asked for its leaks here.
listing=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" -datatags)
selection=()
while IFS= read -r line; do
    # "Class function" or "Class function row tag"; a tag may hold spaces.
    rest=${line#* }
    [[ $rest == "$line" ]] && continue
    function=${rest%% *}
    known[$function]=1
    if [[ $rest == *" "* ]]; then
        row="$function:${rest#* }"
        known[$row]=1
    else
        row=""
    fi
    [[ -n ${apart[$function]:-} ]] && continue
    if [[ -z ${split[$function]:-} ]]; then
        [[ -n ${chosen[$function]:-} ]] || selection+=("$function")
        chosen[$function]=1
    elif [[ -n $row && -z ${apart[$row]:-} ]]; then
        selection+=("$row")
    fi
done <<<"$listing"

for name in "$@"; do
    if [[ -z ${known[$name]:-} ]]; then
        echo "$program has no $name" >&2
        exit 1
    fi
    if [[ $name == *:* && -n ${apart[${name%%:*}]:-} ]]; then
        echo "$program: $name would run twice, with its function" >&2
        exit 1
    fi
done
if ((${#selection[@]} == 0)); then
    echo "$program: every row is run apart, none is left to run here" >&2
    exit 1
fi
exec "$program" "${selection[@]}"
