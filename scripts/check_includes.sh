#!/usr/bin/env bash
# Fails, with one line per offence, when a file of src/ includes a layer it may not use (see
# scripts/layers.txt): a layer above its own, a layer kept for others, or system headers another layer owns.
# Checks the tree it sits in, or the one given.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
mapfile -t files < <(find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | LC_ALL=C sort)
[ ${#files[@]} -gt 0 ] || { echo "check_includes: no sources under src/" >&2; exit 1; }

awk '
# "a/./b/../c" -> "a/c"; an escape above the root keeps its "..".
function normalise(path,    parts, n, i, out, depth) {
    n = split(path, parts, "/")
    depth = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == ".." && depth > 0 && stack[depth] != "..") { depth--; continue }
        stack[++depth] = parts[i]
    }
    out = ""
    for (i = 1; i <= depth; i++) out = out (i > 1 ? "/" : "") stack[i]
    return out
}
function dirOf(path) { return sub(/\/[^\/]*$/, "", path) ? path : "." }
function exists(path,    line, status) { status = (getline line < path); close(path); return status >= 0 }
function report(text) { print FILENAME ":" FNR ": " text; offences++ }

FILENAME == layersFile {
    sub(/#.*/, "")
    if (NF == 0) next
    layers++
    name[layers] = $1
    indexOfFolder[$2] = layers
    for (f = 3; f <= NF; f++) {
        if ($f ~ /^only:/) { users = substr($f, 6); gsub(",", " ", users); onlyFor[layers] = " " users " " }
        else if ($f ~ /^owns:/) owner[substr($f, 6)] = layers
        else if ($f ~ /^build:(desktop|web)$/) continue # which build compiles it: the rule holds in both
        else { print layersFile ":" FNR ": unknown mark " $f; offences++ }
    }
    next
}

FNR == 1 {
    mine = indexOfFolder[dirOf(FILENAME)]
    if (!mine) { print FILENAME ": in no layer folder of " layersFile; offences++; nextfile }
}

/^[ \t]*#[ \t]*include[ \t]*"/ {
    header = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", header)
    sub(/".*/, "", header)
    # An include names a file of src/ or, failing that, one next to the including file.
    path = normalise("src/" header)
    if (!exists(path)) path = normalise(dirOf(FILENAME) "/" header)
    if (!exists(path)) { report("includes \"" header "\", which is no file of src/"); next }
    theirs = indexOfFolder[dirOf(path)]
    if (!theirs) { report("includes \"" header "\", which is in no layer folder"); next }
    if (theirs > mine)
        report(name[mine] " includes \"" header "\" of " name[theirs] ", a layer above it")
    else if (theirs != mine && (theirs in onlyFor) && index(onlyFor[theirs], " " name[mine] " ") == 0)
        report(name[mine] " includes \"" header "\" of " name[theirs] ", which only" onlyFor[theirs] "may use")
    next
}
/^[ \t]*#[ \t]*include[ \t]*</ {
    header = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*</, "", header)
    sub(/>.*/, "", header)
    for (prefix in owner)
        if (index(header, prefix) == 1 && owner[prefix] != mine)
            report(name[mine] " includes <" header ">, which only " name[owner[prefix]] " may include")
}

END {
    if (offences) { print offences " offence" (offences > 1 ? "s" : "") " against the layers of " layersFile; exit 1 }
}
' layersFile=scripts/layers.txt scripts/layers.txt "${files[@]}"
