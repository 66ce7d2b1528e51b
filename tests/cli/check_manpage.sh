#!/usr/bin/env bash
# The manual page and the bash completion of plexafold-cli against its --help, so that neither
# drifts from the program: every command, option and exit status the help names is in the page
# (and every option of the page in the help), and the completion offers every command and option;
# then the completion is run as bash runs it.
# Usage: check_manpage.sh PLEXAFOLD_CLI MANUAL_PAGE COMPLETION
set -euo pipefail
cli=$1
page=$2
completion=$(realpath "$3")
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

help=$(QT_QPA_PLATFORM=offscreen "$cli" --help)
# The page as man shows it, on one long line per paragraph.
text=$(LC_ALL=C.UTF-8 MANWIDTH=400 man -l "$page" 2>/dev/null | col -b)
section() { # the text of a section of the page, from its heading to the next
    awk -v name="$1" '/^[A-Z][A-Z ]+$/ { shown = ($0 == name); next } shown' <<<"$text"
}

commands=$(awk '/^Commands:/ { on = 1; next } /^[^ ]/ { on = 0 } on && /^  [a-z]+ / { print $1 }' \
    <<<"$help" | sort -u)
[ -n "$commands" ] || fail "no commands found in --help"
synopsis=$(section SYNOPSIS)
listed=$(section COMMANDS)
for command in $commands; do
    grep -q "plexafold-cli $command\b" <<<"$synopsis" || fail "SYNOPSIS lacks $command"
    grep -qE "^ *$command\b" <<<"$listed" || fail "COMMANDS lacks $command"
done

help_options=$(grep -oE '(^|[ [])--?[a-z][a-z-]*' <<<"$help" | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
page_options=$(grep -oE -- '(^|[ [|])--[a-z][a-z-]*' <<<"$text" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
options=$(section OPTIONS)
for option in $help_options; do
    grep -qE -- "(^|[ ,])$option\b" <<<"$options" || fail "OPTIONS lacks $option"
done
for option in $page_options; do
    grep -qxF -- "$option" <<<"$help_options" || fail "the page names $option, which --help does not"
done
# Values the help gives an option, such as --side both.
for value in $(grep -oE -- '--side [a-z|]+' <<<"$help" | cut -d' ' -f2 | tr '|' ' '); do
    grep -qE -- "--side .*\b$value\b" <<<"$options" || fail "OPTIONS lacks --side $value"
done

statuses=$(awk '/^Exit status:/ { on = 1 } on' <<<"$help" | grep -oE '\b[0-9]+ (on|when)\b' \
    | cut -d' ' -f1 | sort -u)
[ -n "$statuses" ] || fail "no exit statuses found in --help"
exits=$(section "EXIT STATUS")
for status in $statuses; do
    grep -qE "^ *$status( |$)" <<<"$exits" || fail "EXIT STATUS lacks $status"
done

for word in $commands $help_options; do
    grep -qE -- "(^|[ \"])$word([ \"]|$)" "$completion" || fail "the completion lacks $word"
done

# The completion as bash runs it, with bash-completion's helpers.
if [ -f /usr/share/bash-completion/bash_completion ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    touch "$work/leaflet.brc" "$work/notes.txt"
    complete_line() { # prints the completions of a command line whose last word is being typed
        (cd "$work" && bash --norc -c '
            source /usr/share/bash-completion/bash_completion
            source "$1"
            read -r -a COMP_WORDS <<<"$2"
            [[ $2 == *" " ]] && COMP_WORDS+=("")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
            COMP_LINE=$2
            COMP_POINT=${#COMP_LINE}
            _plexafold_cli plexafold-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
            printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" "$1")
    }
    [ "$(complete_line 'plexafold-cli ex')" = export ] || fail "completion of 'ex'"
    [ "$(complete_line 'plexafold-cli c')" = check ] || fail "completion of 'c'"
    [ "$(complete_line 'plexafold-cli export leaflet.brc out.pdf --side ' | tr '\n' ' ')" \
        = "both inside outside " ] || fail "completion of --side's values"
    [ "$(complete_line 'plexafold-cli export leaflet.brc out.pdf --j')" = --jpeg-quality ] \
        || fail "completion of --j"
    [ "$(complete_line 'plexafold-cli info ')" = leaflet.brc ] || fail "completion of a project"
else
    fail "bash-completion is not installed"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "plexafold-cli's page and completion name its $(wc -w <<<"$commands") commands," \
    "$(wc -w <<<"$help_options") options and $(wc -w <<<"$statuses") exit statuses"
