#!/usr/bin/env bash
# The benchmark reports its worst frame and its late frames, the pacing of its pictures apart from the frame's work,
# and the same peak memory as the system counts for the whole process, to within half a MiB. The arguments run the
# playtest program: its path, after an emulator and the emulator's options where the program is built for another
# machine.
set -euo pipefail
playtest=("$@")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}
figure() { grep -o "\"$1\":[0-9.]*" <<<"$report" | cut -d: -f2; }

# Without the picture the process is a quarter the size, and the system's count used to run 1.7 MiB ahead.
# Under an emulator a picture of 1280x720 takes seconds to draw, also those of the start-up, and so smaller pictures
# and a few frames show what is checked here.
emulated=()
(($# > 1)) && emulated=(--size 640x480 --frames 10)

for mode in --draw --no-draw; do
    flags=(--monsters 10 "${emulated[@]}")
    [[ $mode == --no-draw ]] && flags+=(--no-draw)
    /usr/bin/time -f '%M' -o "$out/peak_kib" "${playtest[@]}" bench "${flags[@]}" >"$out/report" 2>"$out/log"
    report=$(tail -n 1 "$out/report")
    echo "$mode: $report"
    keys=(frame_ms_p99 frame_ms_max frames_over_25ms frame_cpu_ms peak_rss_mib)
    # Only pictures are paced.
    [[ $mode == --draw ]] && keys+=(pacing_ms_p50 pacing_ms_p99 pacing_ms_max)
    for key in "${keys[@]}"; do
        [[ -n $(figure "$key") ]] || fail "$mode: the report has no $key"
    done
    if [[ $mode == --draw && -n $(figure pacing_ms_p50) ]]; then
        # A frame's work leaves out the wait to show its picture, which the pacing holds: pictures come a period
        # (16.7 ms) apart, or later.
        awk -v pace="$(figure pacing_ms_p50)" -v p99="$(figure pacing_ms_p99)" -v max="$(figure pacing_ms_max)" \
            'BEGIN { exit !(pace >= 16 && p99 <= max) }' ||
            fail "$mode: its pictures are not paced a period apart"
    fi
    [[ -n $(figure peak_rss_mib) ]] || continue
    awk -v p99="$(figure frame_ms_p99)" -v max="$(figure frame_ms_max)" -v late="$(figure frames_over_25ms)" \
        'BEGIN { exit !(p99 <= max && (late > 0) == (max > 25)) }' ||
        fail "$mode: the worst frame and the count of late frames disagree with the percentile"
    system=$(awk '{ printf "%.2f", $1 / 1024 }' "$out/peak_kib")
    awk -v ours="$(figure peak_rss_mib)" -v theirs="$system" 'BEGIN { d = ours - theirs; exit !(d <= 0.5 && d >= -0.5) }' ||
        fail "$mode: the peak memory is $(figure peak_rss_mib) MiB, the system counted $system MiB"
done
exit "$failed"
