#!/usr/bin/env bash
# Checks the format, the include rules of docs/architecture.md and clang-tidy's findings. Usage: lint.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}

sources() { git ls-files --cached --others --exclude-standard -- "$@"; }

sources '*.h' '*.cpp' | xargs -P "$jobs" -n 50 clang-format --dry-run --Werror

broken=0
forbid() {
  local rule=$1 pattern=$2
  shift 2
  if git grep --untracked -nE "^#include [<\"]($pattern)" -- "$@"; then
    echo "^ $rule" >&2
    broken=1
  fi
}
back_ends='SDL|GLES|EGL|AL/|sqlite3|ft2build|freetype|fontconfig|recastnavigation|nlohmann'
forbid "the platform knows nothing of the game" '(core|data|sdk|battle|battle_ui|home|store|content|app)/' src/platform
forbid "back ends stay in the platform's .cpp files" "$back_ends" src ':!src/platform'
forbid "back ends stay in the platform's .cpp files" "$back_ends" 'src/*.h'
forbid "data, sdk and battle include no screen" 'battle_ui/|home/[a-z_]+\.h' src/data src/sdk src/battle
forbid "only the app includes content" 'content/' src ':!src/content' ':!src/app'
# GCC 12 warns inside <regex> under the sanitizers, which the warnings-as-errors build cannot take.
forbid "no <regex>: scan by hand" 'regex>' src tools tests bench
[ "$broken" -eq 0 ]

# Version 16, since the default one cannot read the standard library's ranges.
# Tests are left to the compiler's warnings: their macros cost clang-tidy minutes and tell it nothing.
sources '*.cpp' ':!tests' | xargs -P "$jobs" -n 4 clang-tidy-16 -p build/release --quiet 2>&1 |
  { grep -v 'warnings\? generated\.$' || true; }
