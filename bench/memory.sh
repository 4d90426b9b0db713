#!/bin/bash
# Resident memory of the game in its window: VmHWM (the peak) and the current split into
# anonymous and file-backed pages, read at 1, 3 and 10 s, then the largest mappings.
#   bench/memory.sh [--scene Showcase] [--binary build/app/jorvel] [--top 15]
# Without a display it starts itself under Xvfb at 1280x720. LP_NUM_THREADS=2 is set (as the
# other render benchmarks run) unless the caller sets it.
set -euo pipefail

scene=Showcase
binary=build/app/jorvel
top=15
while [ $# -gt 0 ]; do
    case "$1" in
        --scene) scene="$2"; shift 2 ;;
        --binary) binary="$2"; shift 2 ;;
        --top) top="$2"; shift 2 ;;
        *) echo "usage: $0 [--scene NAME] [--binary PATH] [--top N]" >&2; exit 2 ;;
    esac
done

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" --scene "$scene" --binary "$binary" --top "$top"
fi
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"

data=$(mktemp -d)
smaps=$(mktemp)
trap 'rm -rf "$data" "$smaps"' EXIT

# A fresh data folder, so saved preferences do not change what the scene starts with.
"$binary" --scene "$scene" --data-dir "$data" >/dev/null 2>&1 &
game=$!

report() {
    awk -v at="$1" '/^(VmHWM|VmRSS|RssAnon|RssFile):/ { line = line sprintf("  %s %6.1f MiB", $1, $2 / 1024) }
                    END { printf "%3s s%s\n", at, line }' "/proc/$game/status"
}

elapsed=0
for at in 1 3 10; do
    sleep $((at - elapsed))
    elapsed=$at
    if ! kill -0 "$game" 2>/dev/null; then
        echo "the game exited before ${at} s" >&2
        exit 1
    fi
    report "$at"
done
cp "/proc/$game/smaps" "$smaps"
kill "$game"
wait "$game" 2>/dev/null || true

echo "largest mappings at 10 s (resident MiB, of it anonymous):"
awk '/^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]" }
     /^Rss:/ { rss[name] += $2 }
     /^Anonymous:/ { anon[name] += $2 }
     END { for (n in rss) printf "%8.1f %8.1f  %s\n", rss[n] / 1024, anon[n] / 1024, n }' "$smaps" |
    sort -rn | head -n "$top"
