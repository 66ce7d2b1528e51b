#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format makes of it under the
# top-level .clang-format, and names the files. Run by `tools/dev.sh test`; to mend a file:
#   clang-format -i path/to/file.cpp
# Debian 12's clang-format (14) is the reference: other versions break some lines differently.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
format="${CLANG_FORMAT:-clang-format}"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi

differing=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    "$format" --style=file "$file" | cmp -s - "$file" || differing+=("$file")
done
if [ ${#differing[@]} -ne 0 ]; then
    echo "clang-format ($("$format" --version)) would change:" >&2
    printf '  %s\n' "${differing[@]}" >&2
    exit 1
fi
echo "clang-format: ${#files[@]} files clean"
