#!/usr/bin/env bash
# The style check of a change: clang-format, with the repository's
# .clang-format, over the lines the change touches (git clang-format), the
# change being what HEAD adds to the commit before it (or to the commit named
# as the first argument). Lines the change does not touch are not judged.
# Without that history (not a git clone, a shallow clone of one commit, the
# first commit) the check is skipped with a note. Fails, showing the diff,
# when a touched line is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

anterior="${1:-HEAD~1}"
pular() {
  echo "format: skipped: $1"
  exit 0
}
git rev-parse --git-dir >/dev/null 2>&1 || pular "not a git clone"
git rev-parse -q --verify "$anterior^{commit}" >/dev/null 2>&1 || pular "no $anterior in this clone (shallow, or the first commit)"
base="$(git merge-base "$anterior" HEAD 2>/dev/null)" || pular "no merge base of $anterior and HEAD"

formatador=""
for f in clang-format-14 clang-format; do
  if command -v "$f" >/dev/null 2>&1; then
    formatador="$(command -v "$f")"
    break
  fi
done
[ -n "$formatador" ] || pular "clang-format is not installed"
git clang-format -h >/dev/null 2>&1 || pular "git clang-format is not installed"

diferenca="$(git clang-format --binary "$formatador" --diff "$base" HEAD -- '*.cpp' '*.h' 2>&1)" || true
if grep -q '^diff --git' <<<"$diferenca"; then
  echo "format: lines touched since $(git rev-parse --short "$base") are not formatted:"
  echo "$diferenca"
  exit 1
fi
echo "format: the lines touched since $(git rev-parse --short "$base") are formatted"
