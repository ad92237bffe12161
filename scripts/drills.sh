#!/usr/bin/env bash
# Breaks the running game on purpose and checks that it holds: kills at random moments and just after a boss's fall,
# kills early in a start that cannot play the file's own saved game, a full disk, a read-only
# data directory, a damaged preference file, a second copy, a start that fails in front of a display, a few hundred
# edited saves, the window resized, minimised and closed in a battle, SIGTERM, and a long run of the monkey under the
# sanitizers. Each drill says what held; the exit status is non-zero if anything did not.
#
#   scripts/drills.sh [--kills N] [--falls N] [--early N] [--monkey-frames N] [--seeds N] [DRILL...]
#
# Drills: kills fall early full readonly damaged second box saves window monkey (all unless named). The mounts need root;
# without it a limit on file sizes stands in for the full disk and permissions for the read-only directory.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

kills=200
falls=20
early=12
monkey_frames=1000000
seeds=4
drills=()
while (($#)); do
    case $1 in
    --kills) kills=$2 && shift ;;
    --falls) falls=$2 && shift ;;
    --early) early=$2 && shift ;;
    --monkey-frames) monkey_frames=$2 && shift ;;
    --seeds) seeds=$2 && shift ;;
    kills | fall | early | full | readonly | damaged | second | box | saves | window | monkey) drills+=("$1") ;;
    *) fail "unknown drill or option: $1" ;;
    esac
    shift
done
((${#drills[@]})) || drills=(kills fall early full readonly damaged second box saves window monkey)

playtest=$PWD/build/release/quoril-playtest
game=$PWD/build/release/quoril
work=$(mktemp -d /tmp/quoril-drills-XXXXXX)
mounts=()
started=()
cleanup() {
    local pid point
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
    for point in "${mounts[@]}"; do umount "$point" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
held() { printf '    held: %s\n' "$*"; }
failed() {
    printf '    FAILED: %s\n' "$*"
    ((++failures))
}
# check CONDITION... -- TEXT: says whether the condition held.
check() {
    local condition=() text
    while [[ $1 != -- ]]; do condition+=("$1") && shift; done
    shift
    text=$*
    if "${condition[@]}"; then held "$text"; else failed "$text"; fi
}

# The bot of the playtest plays the warrior's campaign on a directory: campaign DIR [OPTION...]. In the background the
# drills start the program itself instead, so that $! is its process and not a shell's.
campaign() {
    local dir=$1
    shift
    "$playtest" campaign --job warrior --data-dir "$dir" "$@"
}

# How many stages the saved game in DIR holds, as the game reads it; from a copy, so that DIR stays as it is.
saved_stages() {
    local copy=$work/reading
    rm -rf "$copy" && cp -r "$1" "$copy" && rm -f "$copy"/preferences.json.damaged-*
    campaign "$copy" --stages 0 2>/dev/null | tail -1 | sed -n 's/.*"stages_cleared":\([0-9]*\).*/\1/p'
}

# Whether a start on a copy of DIR shows the pop-up that says TERM's text of the shipped English texts, as the playtest
# reads the screen: tells DIR TERM.
tells() {
    local copy=$work/telling text
    text=$(jq -r --arg term "$2" '.[$term]' content/Texts/en/Scenes.data.json)
    rm -rf "$copy" && cp -r "$1" "$copy"
    printf 'wait 4\nexpect %s\n' "$text" | "$playtest" script - --data-dir "$copy" --language en 2>/dev/null |
        tail -1 | grep -q '"errors":0'
}

# The number in "The saved game has N stages cleared" of a run's output, if it came so far.
starting_stages() { sed -n 's/^The saved game has \([0-9]*\) stages.*/\1/p' "$1" | head -1; }

# The highest stage that a run's rows show won and saved; a stage counts as won from the line that says its boss fell.
won_stages() {
    awk -F'|' '/^\| [0-9]/ && $7 !~ /lost|unsaved/ { if ($2 + 0 > most) most = $2 + 0 }
        /^The boss of stage [0-9]+ has fallen\.$/ { split($0, word, " "); if (word[5] + 0 > most) most = word[5] + 0 }
        END { print most + 0 }' "$1"
}

seconds_since() { echo $((SECONDS - $1)); }

# A saved game of three stages for the drills that need one.
base=$work/base
prepare_base() {
    [[ -e $base/preferences.json ]] && return
    campaign "$base" --stages 3 >"$work/base.txt" 2>&1 || fail "the saved game for the drills could not be made: $(tail -3 "$work/base.txt")"
}

drill_kills() {
    say "Kills: $kills times kill -9 at a random moment of the campaign, then start again"
    local dir=$work/kills/save round=1 won=0 unstarted=0 damaged=0 midwrite=0 finished=0 i out pid rc start last_won
    local begin=$SECONDS
    mkdir -p "$work/kills"
    for ((i = 1; i <= kills; i++)); do
        out=$work/kills/run-$i.txt
        "$playtest" campaign --job warrior --data-dir "$dir" --seed "$i" >"$out" 2>&1 &
        pid=$!
        # Mostly in play, now and then during start-up.
        sleep "$((RANDOM % 3)).$((RANDOM % 1000))"
        kill -KILL "$pid" 2>/dev/null
        { wait "$pid"; } 2>/dev/null
        rc=$?
        start=$(starting_stages "$out")
        if [[ -z $start ]]; then
            ((++unstarted))
        elif ((start < won)); then
            failed "run $i started with $start stages cleared, though $won had been saved"
        fi
        if ((rc != 137 && rc != 0)); then
            failed "run $i ended by itself ($rc): $(tail -2 "$out" | tr '\n' ' ')"
        fi
        if grep -q 'is damaged' "$dir/quoril.log" 2>/dev/null; then ((++damaged)); fi
        # A temporary file left behind: the kill came while the save was being written.
        if [[ $dir/preferences.json.tmp -nt $out ]]; then ((++midwrite)); fi
        last_won=$(won_stages "$out")
        ((last_won > won)) && won=$last_won
        if ((rc == 0)); then
            # The whole campaign is won; the next round starts from a new save.
            ((++finished))
            mv "$dir" "$work/kills/round-$((round++))"
            won=0
        fi
    done
    local last=$work/kills/last.txt
    if campaign "$dir" --stages "$((won + 1))" >"$last" 2>&1 && (($(starting_stages "$last") >= won)); then
        held "after $kills kills the game goes on from $(starting_stages "$last") stages cleared and wins another"
    else
        failed "the last start did not go on: $(tail -2 "$last" | tr '\n' ' ')"
    fi
    echo "    $((kills - unstarted)) runs showed their saved game before the kill, $unstarted were killed before that"
    echo "    $midwrite kills came while the save was being written"
    echo "    whole campaigns won: $finished; the last round reached stage $won"
    echo "    a damaged file and the backup were needed $damaged times; $(find "$work/kills" -name 'preferences.json.damaged-*' | wc -l) files set aside"
    echo "    took $(seconds_since "$begin") s"
}

drill_fall() {
    say "A fall: $falls times kill -9 at a moment of the slow motion, the victory or the result after a boss falls"
    prepare_base
    local dir=$work/fall/save kept=0 i out stage start after begin=$SECONDS
    mkdir -p "$work/fall"
    for ((i = 1; i <= falls; i++)); do
        rm -rf "$dir" && cp -r "$base" "$dir"
        out=$work/fall/run-$i.txt
        # From the fall: 2 s of slow motion, 6 s of victory, then the result; the moments spread over all of them.
        after=$(awk -v i="$i" -v n="$falls" 'BEGIN { printf "%.2f", (i - 1) * 12 / n }')
        "$playtest" campaign --job warrior --data-dir "$dir" --seed "$i" --kill-after-fall "$after" >"$out" 2>&1 &
        { wait "$!"; } 2>/dev/null
        stage=$(sed -n 's/^The boss of stage \([0-9]*\) has fallen\.$/\1/p' "$out" | head -1)
        if [[ -z $stage ]]; then
            failed "run $i saw no boss fall: $(tail -2 "$out" | tr '\n' ' ')"
            continue
        fi
        start=$(saved_stages "$dir")
        if ((start >= stage)); then
            ((++kept))
        else
            failed "run $i was killed $after s after the boss of stage $stage fell, and the next start has ${start:-no} stages cleared"
        fi
    done
    check test "$kept" = "$falls" -- "$kept of $falls starts after a kill in the victory found the stage cleared"
    echo "    took $(seconds_since "$begin") s"
}

drill_full() {
    say "A full disk"
    prepare_base
    local dir=$work/full/save out=$work/full/run.txt log=$work/full/stderr.txt begin=$SECONDS saved
    local limit=
    mkdir -p "$dir"
    if ((EUID == 0)) && mount -t tmpfs -o size=2m quoril-drill "$dir" 2>/dev/null; then
        mounts+=("$dir")
        cp "$base"/* "$dir"
        # Fills what is left, so that the next write of the save fails for want of space.
        dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null
        echo "    a 2 MiB file system, filled"
    else
        cp "$base"/* "$dir"
        limit=16
        echo "    no mount here: a limit of $limit KiB on file sizes stands in"
    fi
    saved=$(saved_stages "$base")
    (
        [[ -z $limit ]] || ulimit -S -f "$limit"
        exec "$playtest" campaign --job warrior --data-dir "$dir" --stages $((saved + 2)) >"$out" 2>"$log"
    ) &
    local pid=$!
    started+=("$pid")
    # Space comes back once a battle has been won on the full disk.
    local waited=0
    until grep -q '^| [0-9].*unsaved' "$out" 2>/dev/null || ((waited++ > 600)) || ! kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    check grep -q '^| [0-9].*unsaved' "$out" -- "the game played on while nothing could be saved"
    check grep -q 'cannot be written.*keeps trying' "$log" -- "it said so: $(grep -m1 'cannot be written' "$log")"
    check test "$(saved_stages "$dir")" = "$saved" -- "the save of $saved stages stayed whole meanwhile"
    rm -f "$dir/filler"
    [[ -z $limit ]] || prlimit --pid "$pid" --fsize=unlimited
    wait "$pid"
    check test "$(saved_stages "$dir")" = $((saved + 2)) -- "once there was space again, what was won meanwhile reached the disk"
    check grep -q 'being written again' "$log" -- "it said so: $(grep -m1 'written again' "$log")"
    echo "    took $(seconds_since "$begin") s"
}

drill_readonly() {
    say "A read-only data directory"
    prepare_base
    local dir=$work/readonly/save view=$work/readonly/view out=$work/readonly/out.txt begin=$SECONDS before after
    mkdir -p "$dir" "$view"
    cp "$base"/* "$dir"
    before=$(cd "$dir" && sha256sum ./* | sha256sum)
    # What the system says stands in the way, in English and in Russian.
    local as=() cause="permission denied" russian="нет прав доступа"
    if ((EUID == 0)) && mount --bind "$dir" "$view" 2>/dev/null && mount -o remount,bind,ro "$view"; then
        mounts+=("$view")
        cause="read-only file system" russian="только для чтения"
        echo "    a read-only mount"
    elif ((EUID == 0)); then
        # Root writes whatever the permissions say, so another user tries.
        chmod 755 "$work" "$work/readonly" && view=$dir
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        if ! "${as[@]}" test -x "$playtest" -a -r "$dir/preferences.json"; then
            echo "    skipped: no mount here, and the user nobody cannot reach the programs"
            return
        fi
        echo "    no mount here: the user nobody tries the directory of root"
    else
        chmod -R a-w "$dir" && view=$dir
        echo "    the directory and its files without write permission"
    fi
    "${as[@]}" "$playtest" campaign --job warrior --stages 5 --data-dir "$view" >"$out" 2>&1
    check test $? -ne 0 -- "the playtest refused to start"
    check grep -q 'cannot be written.*--data-dir' "$out" -- "it said why: $(grep -m1 'cannot be written' "$out")"
    SDL_VIDEODRIVER=offscreen timeout 30 "${as[@]}" "$game" --data-dir "$view" >"$out" 2>&1
    check test $? -ne 0 -- "the game refused to start"
    check grep -q "cannot be written: .*$cause.*--data-dir" "$out" -- "it said why: $(grep -m1 'cannot be written' "$out")"
    SDL_VIDEODRIVER=offscreen timeout 30 "${as[@]}" "$game" --data-dir "$view" --language ru >"$out" 2>&1
    check grep -q "$russian.*--data-dir" "$out" -- "in Russian too: $(grep -m1 'error' "$out")"
    chmod -R u+w "$dir"
    after=$(cd "$dir" && sha256sum ./* | sha256sum)
    check test "$before" = "$after" -- "nothing in the directory changed"
    echo "    took $(seconds_since "$begin") s"
}

drill_damaged() {
    say "A preference file cut short or garbled"
    prepare_base
    local begin=$SECONDS full fallback size case dir out
    full=$(saved_stages "$base")
    # The backup is one write older than the file: that write is all that a damaged file may cost.
    rm -rf "$work/backup-only" && cp -r "$base" "$work/backup-only"
    mv "$work/backup-only/preferences.json.bak" "$work/backup-only/preferences.json"
    fallback=$(saved_stages "$work/backup-only")
    size=$(stat -c %s "$base/preferences.json")
    echo "    the file holds $full stages in $size bytes, its backup $fallback"
    for case in "cut:0" "cut:1" "cut:$((size / 3))" "cut:$((size / 2))" "cut:$((size - 2))" "zeros:$((size / 2))" \
        "noise:$((size / 4))" "noise:0"; do
        dir=$work/damaged/${case/:/-}
        mkdir -p "$dir" && cp "$base"/* "$dir"
        local at=${case#*:}
        case ${case%%:*} in
        cut) truncate -s "$at" "$dir/preferences.json" ;;
        zeros) dd if=/dev/zero of="$dir/preferences.json" bs=1 seek="$at" count=512 conv=notrunc 2>/dev/null ;;
        noise) head -c 512 /dev/urandom | dd of="$dir/preferences.json" bs=1 seek="$at" conv=notrunc 2>/dev/null ;;
        esac
        cp "$dir/preferences.json" "$work/damaged/copy"
        out=$dir/out.txt
        campaign "$dir" --stages 0 >"$out" 2>&1
        local rc=$? got
        got=$(sed -n 's/.*"stages_cleared":\([0-9]*\).*/\1/p' "$out")
        if ((rc == 0)) && [[ $got == "$full" || $got == "$fallback" ]] &&
            { [[ ! -e $dir/preferences.json.damaged-1 ]] || cmp -s "$dir/preferences.json.damaged-1" "$work/damaged/copy"; }; then
            held "${case/:/ at }: started with $got stages$([[ -e $dir/preferences.json.damaged-1 ]] && echo ', the damaged file kept aside')"
        else
            failed "${case/:/ at }: exit $rc with ${got:-no} stages: $(grep -m2 -E 'error|warning' "$out" | tr '\n' ' ')"
        fi
        campaign "$dir" --stages 0 >"$out" 2>&1
        check test $? -eq 0 -a "$(sed -n 's/.*"stages_cleared":\([0-9]*\).*/\1/p' "$out")" = "$got" -- \
            "${case/:/ at }: the next start found the same"
    done
    echo "    took $(seconds_since "$begin") s"
}

drill_second() {
    say "A second copy on the same directory"
    prepare_base
    local dir=$work/second/save out=$work/second/first.txt begin=$SECONDS saved waited=0 won
    mkdir -p "$dir" && cp "$base"/* "$dir"
    saved=$(saved_stages "$dir")
    "$playtest" campaign --job warrior --data-dir "$dir" >"$out" 2>&1 &
    local pid=$!
    started+=("$pid")
    until [[ -n $(starting_stages "$out") ]] || ((waited++ > 300)); do sleep 0.1; done
    campaign "$dir" --stages 0 >"$work/second/playtest.txt" 2>&1
    check test $? -ne 0 -- "a second playtest refused: $(grep -m1 'Another copy' "$work/second/playtest.txt")"
    SDL_VIDEODRIVER=offscreen timeout 30 "$game" --data-dir "$dir" >"$work/second/game.txt" 2>&1
    check test $? -eq 1 -- "a second game refused: $(grep -m1 'Another copy' "$work/second/game.txt")"
    # The first plays on until it has won and saved a stage more.
    waited=0
    until (($(won_stages "$out") > saved)) || ((waited++ > 600)) || ! kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    won=$(won_stages "$out")
    check kill -KILL "$pid" -- "the first copy played on"
    wait "$pid" 2>/dev/null
    check test "$(saved_stages "$dir")" -ge "$won" -a "$won" -gt "$saved" -- "and kept what it won: stage $won"
    echo "    took $(seconds_since "$begin") s"
}

# The progress in a preference file, a line for each part: gold, the inventory, and each hero's level, experience and
# number of cleared stages. Nothing for what is no file.
progress() {
    [[ -f $1 ]] && jq -r '.SavesData | fromjson | "gold \(.Gold)", "slots \([.SavedInventorySlots[]? | "\(.ItemDataIndex)x\(.Count)"])",
        (.HeroesInfo[] | "hero\(.m_JobT).level \(.m_Lv)", "hero\(.m_JobT).exp \(.m_Exp)",
            "hero\(.m_JobT).clears \([.m_StageClearInfoList[] | select(.m_bNClear or .m_bTClear)] | length)")' \
        "$1" 2>/dev/null
}

# The parts of the progress that the member at a path holds, so that an edit of it may change them: reached PATH. The
# heroes' records come in the order of their jobs.
reached() {
    local hero=${1:14:1}
    case $1 in
    '["Gold"]') echo gold ;;
    '["SavedInventorySlots"'*) echo slots ;;
    '["HeroesInfo"]') echo hero ;;
    '["HeroesInfo",'?']') echo "hero$hero." ;;
    '["HeroesInfo",'?',"m_Exp"]') echo "hero$hero.exp hero$hero.level" ;;
    '["HeroesInfo",'?',"m_StageClearInfoList"'*) echo "hero$hero.clears" ;;
    esac
}

# Whether the progress of the file after a start holds each part of the expected one that the edit did not reach:
# kept AFTER EXPECTED [PART...]
kept() {
    local after=$'\n'$1$'\n' expected=$2 name value part
    shift 2
    while read -r name value; do
        for part; do [[ $name == "$part"* ]] && continue 2; done
        [[ $after == *$'\n'"$name $value"$'\n'* ]] || return 1
    done <<<"$expected"
}

# Cuts the file in DIR short and starts the game on it once with no room to write: on a small file system, filled, or
# with a limit on file sizes where there is no mount. The start must end by itself. Then the room comes back.
start_on_full_disk() {
    local dir=$1 size=$2 files=$work/full-disk-files limit= rc
    rm -rf "$files" && mv "$dir" "$files" && mkdir -p "$dir"
    if ((EUID == 0)) && mount -t tmpfs -o size=1m quoril-saves "$dir" 2>/dev/null; then
        mounts+=("$dir")
    else
        limit=1
    fi
    cp "$files"/* "$dir" && truncate -s "$((size / 2))" "$dir/preferences.json"
    [[ -n $limit ]] || dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null
    (
        [[ -z $limit ]] || ulimit -S -f "$limit"
        exec timeout -k 5 10 "$playtest" campaign --job warrior --stages 0 --data-dir "$dir"
    ) >"$dir/full.txt" 2>&1
    rc=$?
    rm -f "$dir/filler"
    ((rc < 124)) || failed "file full-disk: the start on a full disk ended with $rc: $(tail -2 "$dir/full.txt" | tr '\n' ' ')"
}

drill_saves() {
    say "Saves: a few hundred edited saves, each started once"
    install_missing jq
    prepare_base
    local begin=$SECONDS cases=$work/saves dir name path value kind deep long
    deep=$(printf '%*s' 100000 '' | tr ' ' '[')$(printf '%*s' 100000 '' | tr ' ' ']')
    long=\"$(printf '%*s' 10000 '' | tr ' ' 'x')\"
    mkdir -p "$cases"
    # Each case is a directory with the files to start on and a line saying what the start must keep.
    prepare() {
        dir=$cases/$1 && mkdir -p "$dir" && cp "$base"/preferences.json* "$dir" && echo "$2" >"$dir/expect"
    }
    # A deep nesting is put in by hand: jq refuses to read it.
    nest() { local text && text=$(<"$1") && printf '%s' "${text/"$2"/$deep}" >"$1"; }
    # Every member, and the first element of every list, in turn replaced by each kind of value. One jq reads the save
    # once and writes a line for each case: its name, what it edits, and the edited preference file.
    jq -r --argjson long "$long" '. as $prefs | (.SavesData | fromjson) as $record
        | [$record | paths | select(all(.[]; type == "string" or . == 0))] | to_entries[] | .key as $n | .value as $path
        | ($record | getpath($path)) as $old
        | ($old | if type == "number" then true elif type == "array" then {} elif type == "object" then []
            elif type == "string" then 7 else 1 end) as $other
        | (["type", $other], ["null", null], ["huge", 1e300], ["negative", -1], ["long", $long],
            ["deep", "@@deep@@"]) as [$kind, $value]
        | "member-\($n)-\($kind)\tmember \($path | tojson) \($kind)\t\($prefs
            | .SavesData = ($record | setpath($path; $value) | tojson) | tojson)"' \
        "$base/preferences.json" >"$cases.txt"
    local expect
    while IFS=$'\t' read -r name expect; do prepare "$name" "$expect"; done < <(cut -f 1,2 "$cases.txt")
    awk -F '\t' -v cases="$cases" '{ file = cases "/" $1 "/preferences.json"; print $3 >file; close(file) }' \
        "$cases.txt"
    for dir in "$cases"/member-*-deep; do nest "$dir/preferences.json" '\"@@deep@@\"'; done
    # The preference that holds the record, replaced whole.
    for kind in removed number null object record long deep nan; do
        name=preference-$kind
        prepare "$name" "preference $kind"
        case $kind in
        removed) value='del(.SavesData)' ;;
        nan) value='(.SavesData, ."SavesData.lastGood") |= sub("\"Gold\":[0-9]+"; "\"Gold\":NaN")' ;;
        number) value='.SavesData = 5' ;;
        null) value='.SavesData = null' ;;
        object) value='.SavesData = {}' ;;
        record) value='.SavesData |= fromjson' ;;
        long) value=".SavesData = $long" ;;
        deep) value='.SavesData = "@@deep@@"' ;;
        esac
        jq -c "$value" "$base/preferences.json" >"$cases/$name/preferences.json"
        [[ $kind != deep ]] || nest "$cases/$name/preferences.json" '"@@deep@@"'
    done
    # The whole file cut, zeroed, a FIFO or missing; the backup may then stand in for it. A file cut short is also
    # started on first with no room to write, and then with room.
    local size
    size=$(stat -c %s "$base/preferences.json")
    for kind in cut-0 cut-1 "cut-$((size / 2))" "cut-$((size - 2))" zeroed fifo missing full-disk; do
        name=file-$kind
        prepare "$name" "file $kind"
        case $kind in
        cut-*) truncate -s "${kind#cut-}" "$cases/$name/preferences.json" ;;
        zeroed) head -c "$size" /dev/zero >"$cases/$name/preferences.json" ;;
        fifo) rm "$cases/$name/preferences.json" && mkfifo "$cases/$name/preferences.json" ;;
        missing) rm "$cases/$name/preferences.json" ;;
        full-disk) start_on_full_disk "$cases/$name" "$size" ;;
        esac
    done
    # The record as earlier builds and a battle's own rules may leave it: NAME|EDIT|PARTS, where the start may raise the
    # parts named and must keep the rest of the edited progress.
    local edit
    while IFS='|' read -r name edit kind; do
        prepare "record-$name" "record $name $kind"
        jq -c ".SavesData |= (fromjson | $edit | tojson)" "$base/preferences.json" >"$cases/record-$name/preferences.json"
        progress "$cases/record-$name/preferences.json" >"$cases/record-$name/edited"
    done <<'ROWS'
level-ahead|.HeroesInfo[0].m_Lv += 2|hero0.exp
ROWS

    # Two at a time; a start that takes 10 s hangs.
    # Only these starts are waited for: an earlier drill may have left its display running.
    local starts=()
    for dir in "$cases"/*/; do
        (
            timeout -k 5 10 "$playtest" campaign --job warrior --stages 0 --data-dir "$dir" >"$dir/out.txt" 2>&1
            echo $? >"$dir/rc"
            progress "$dir/preferences.json" >"$dir/after"
        ) &
        starts+=($!)
        if ((${#starts[@]} >= 2)); then
            wait "${starts[0]}"
            starts=("${starts[@]:1}")
        fi
    done
    wait "${starts[@]}"

    local expected backup held=0 total=0 rc after what
    expected=$(progress "$base/preferences.json")
    backup=$(progress "$base/preferences.json.bak")
    for dir in "$cases"/*/; do
        ((++total))
        rc=$(<"$dir/rc")
        read -r what path kind <"$dir/expect"
        after=$(<"$dir/after")
        local why=
        if ((rc == 124 || rc == 137)); then
            why="hung"
        elif ((rc > 128)); then
            why="died of signal $((rc - 128))"
        elif ((rc != 0)); then
            why="ended with $rc: $(grep -m2 -E 'error|rror:' "$dir/out.txt" | tr '\n' ' ' | cut -c1-200)"
        elif [[ $what == member ]] && ! kept "$after" "$expected" $(reached "$path"); then
            why="lost progress: $(diff <(echo "$expected") <(echo "$after") | grep '^>' | tr '\n' ' ' | cut -c1-200)"
        elif [[ $what == record ]] && ! kept "$after" "$(<"$dir/edited")" $kind; then
            why="lost progress: $(diff "$dir/edited" <(echo "$after") | grep '^>' | tr '\n' ' ' | cut -c1-200)"
        elif [[ $what != member && $what != record ]] && ! kept "$after" "$expected" && ! kept "$after" "$backup"; then
            why="lost progress: $(diff <(echo "$expected") <(echo "$after") | grep '^>' | tr '\n' ' ' | cut -c1-200)"
        fi
        if [[ -z $why ]]; then
            ((++held))
        else
            failed "$what $path $kind: $why"
        fi
    done
    check test "$held" = "$total" -- \
        "$held of $total starts on edited saves kept the progress of the save or of its last good copy"
    echo "    took $(seconds_since "$begin") s"
}

# The window: the real game under Xvfb, with a window manager, driven by xdotool.
display=
window=
start_display() {
    [[ -n $display ]] && return
    install_missing $(listed_packages scripts/drills-packages.txt)
    # Xvfb picks a free display and names it.
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display.txt" >"$work/xvfb.txt" 2>&1 &
    started+=("$!")
    local waited=0
    until [[ -s $work/display.txt ]] || ((waited++ > 100)); do sleep 0.1; done
    display=:$(head -1 "$work/display.txt")
    [[ $display != : ]] || fail "Xvfb did not start: $(tail -2 "$work/xvfb.txt")"
    DISPLAY=$display openbox >"$work/openbox.txt" 2>&1 &
    started+=("$!")
    sleep 1
}

x() { DISPLAY=$display xdotool "$@"; }

# The places of the buttons on the way to the first stage, as the playtest finds them at the same size.
declare -A place
find_places() {
    local copy=$work/route
    rm -rf "$copy" && cp -r "$1" "$copy"
    "$playtest" script - --data-dir "$copy" --size 1024x768 >"$work/route.txt" 2>&1 <<'EOF'
until 03_LobbyScene
wait 3
list
tap CastleUI/Battle
until 04_PushMap
wait 2
list
tap Chapter_1
wait 2
list
tap ChapterView/Stage1
wait 1
list
EOF
    local name path
    for name in CastleUI/Battle Chapter_1 ChapterView/Stage1 StageInfo/Frame/Body/Fight; do
        # The first place at which it showed; y counts from the top in the window.
        path=$(sed -En "s|^tap +(.*/)?$name +at ([0-9]+),([0-9]+)\$|\\2 \\3|p" "$work/route.txt" | head -1)
        [[ -n $path ]] && path="${path% *} $((768 - ${path#* }))"
        [[ -n $path ]] || fail "the way to the battle was not found: $name"
        place[$name]=$path
    done
}

click() {
    x mousemove --window "$window" ${place[$1]} sleep 0.2 mousedown 1 sleep 0.1 mouseup 1
    sleep "${2:-2}"
}

# Waits until the game's log shows the text: wait_log DIR TEXT SECONDS
wait_log() {
    local waited=0
    until grep -q "$2" "$1/quoril.log" 2>/dev/null; do
        ((waited++ < $3 * 10)) || return 1
        sleep 0.1
    done
}

# Starts the game in a window on DIR and walks into the first stage: into_battle DIR
game_pid=
into_battle() {
    local dir=$1
    DISPLAY=$display "$game" --data-dir "$dir" --size 1024x768 >"$dir/stdout.txt" 2>&1 &
    game_pid=$!
    started+=("$game_pid")
    window=$(x search --sync --onlyvisible --name '^Quoril$' | head -1)
    # The town comes a moment after the game has connected its services; nothing marks it in the log.
    wait_log "$dir" 'connected' 60 || return 1
    sleep 6
    click CastleUI/Battle 3
    wait_log "$dir" 'SCENE NAME 04_PushMap' 30 || return 1
    sleep 2
    click Chapter_1 3
    click ChapterView/Stage1 2
    click StageInfo/Frame/Body/Fight 1
    wait_log "$dir" 'SCENE NAME 05_GameScene' 60 || return 1
    sleep 5
    # The stage opens with a few lines of dialogue; each tap brings the next.
    local line
    for line in 1 2 3 4 5 6 7 8; do
        x mousemove --window "$window" 512 384 sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 1.5
    done
}

# Swings and runs for a while, as a player at the keyboard does.
fight() {
    local i
    for ((i = 0; i < $1; i++)); do
        x keydown d sleep 0.3 keyup d keydown j sleep 0.6 keyup j key $((i % 4 + 1)) sleep 0.2
    done
}

# Waits at most SECONDS for the game to end, and sets `ended` to its exit status: game_end SECONDS
ended=
game_end() {
    local waited=0
    while kill -0 "$game_pid" 2>/dev/null && ((waited++ < $1 * 10)); do sleep 0.1; done
    if kill -0 "$game_pid" 2>/dev/null; then
        kill -KILL "$game_pid"
        ended="still running after $1 s"
    fi
    wait "$game_pid"
    ended=${ended:-$?}
}

# The box in which the game says why it cannot start: its window id, once it shows. The game's own window has a class.
failure_box() { DISPLAY=$display xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Quoril": ().*/\1/p' | head -1; }

# Starts the game in front of the display, and checks that it says why it cannot start, in the terminal and in a
# box, and ends once the box is closed: refused TEXT GAME [OPTION...]
refused() {
    local text=$1 game=$2 out=$work/box/out.txt box= waited=0 pid
    shift 2
    DISPLAY=$display "$game" "$@" >"$out" 2>&1 &
    pid=$!
    started+=("$pid")
    until box=$(failure_box) && [[ -n $box ]] || ((waited++ > 200)) || ! kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    check test -n "$box" -- "$text: a box showed it: $(grep -m1 -E '^error' "$out")"
    [[ -n $box ]] && x windowactivate --sync "$box" key Return
    waited=0
    while kill -0 "$pid" 2>/dev/null && ((waited++ < 100)); do sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    check test $? -eq 1 -- "$text: closing the box ended the game"
}

drill_box() {
    say "A start that fails, in front of a display"
    prepare_base
    start_display
    local begin=$SECONDS dir=$work/box held install
    mkdir -p "$dir" && cp -r "$base" "$dir/taken"
    exec {held}>"$dir/taken/lock"
    flock -n "$held"
    refused "a second copy" "$game" --data-dir "$dir/taken"
    exec {held}>&-
    touch "$dir/file"
    refused "a data directory below a file" "$game" --data-dir "$dir/file/save"
    # An installed copy of the game, with a damaged content file.
    install=$dir/install
    mkdir -p "$install/bin" "$install/share/quoril"
    cp "$game" "$install/bin/" && cp -r content "$install/share/quoril/" && ln -s "$PWD/build/baked" "$install/share/quoril/"
    head -c 100000 /dev/zero | tr '\0' '[' >"$install/share/quoril/content/Scenes/00_InitScene.json"
    refused "a damaged content file" "$install/bin/quoril" --data-dir "$dir/taken"
    echo "    took $(seconds_since "$begin") s"
}

drill_window() {
    say "The window: resized, minimised and closed in a battle, and SIGTERM"
    prepare_base
    local begin=$SECONDS dir=$work/window/save saved cpu
    start_display
    mkdir -p "$dir" && cp "$base"/* "$dir"
    saved=$(saved_stages "$dir")
    find_places "$dir"
    if ! into_battle "$dir"; then
        failed "the battle did not begin in the window: $(tail -3 "$dir/quoril.log" | tr '\n' ' ')"
        return
    fi
    held "walked from the town into stage 1 with the mouse"
    fight 4
    # The warrior's skills log their effects.
    check grep -q 'OnSkillOn' "$dir/quoril.log" -- "the keys reached the hero: $(grep -c 'OnSkillOn' "$dir/quoril.log") skill effects"
    local size
    for size in "800 600" "1280 720" "640 900" "1024 768"; do
        x windowsize "$window" $size
        sleep 1
        fight 1
    done
    check kill -0 "$game_pid" -- "resized four times in the battle, fighting between"
    x windowsize "$window" 400 300
    sleep 1
    local shrunk
    shrunk=$(x getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
    check test "$shrunk" = 640x480 -- "asked to shrink to 400x300, the window stayed at $shrunk, where its letters can be read"
    x windowsize "$window" 1024 768
    sleep 1
    x windowminimize "$window"
    sleep 1
    cpu=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
    sleep 5
    cpu=$(($(awk '{ print $14 + $15 }' "/proc/$game_pid/stat") - cpu))
    check test "$cpu" -lt 150 -- "minimised for 5 s, it took $((cpu * 10)) ms of processor time"
    x windowactivate "$window" 2>/dev/null || x windowmap "$window"
    sleep 2
    fight 3
    check kill -0 "$game_pid" -- "restored, it fought on"
    check test -z "$(grep -m1 ' error ' "$dir/quoril.log")" -- "no error logged so far"
    # As a person closes a window: the window manager's key.
    x windowactivate --sync "$window" 2>/dev/null
    x key --clearmodifiers alt+F4
    ended= && game_end 10
    check test "$ended" = 0 -- "closed with Alt+F4 in the battle, it ended cleanly ($ended)"
    check test "$(saved_stages "$dir")" = "$saved" -- "the save holds its $saved stages"

    local state
    for state in shown minimised; do
        if ! into_battle "$dir"; then
            failed "the battle did not begin again: $(tail -3 "$dir/quoril.log" | tr '\n' ' ')"
            return
        fi
        fight 3
        [[ $state == shown ]] || { x windowminimize "$window" && sleep 2; }
        kill -TERM "$game_pid"
        ended= && game_end 10
        check test "$ended" = 0 -- "SIGTERM in the battle, $state, ended it cleanly ($ended)"
        check test -z "$(grep -m1 ' error ' "$dir/quoril.log")" -- "no error logged"
        check test "$(saved_stages "$dir")" = "$saved" -- "the save holds its $saved stages"
    done
    echo "    took $(seconds_since "$begin") s"
}

# A start that cannot play the file's own record plays its last good copy or the backup's; until that has reached the
# disk, the backup must stay. The game, in front of the display, is killed (now and then closed with SIGTERM) at a
# random moment of its first 6 s, then a start must find the progress, and must tell the player what the killed one had
# to tell, whether or not its pop-up had shown.
drill_early() {
    say "Early: $early kills in the first 6 s of a start on each kind of saved game that the file cannot give whole"
    install_missing jq
    prepare_base
    start_display
    local begin=$SECONDS full size kind dir i pid signal lost kept untold term newgame
    local nan='sub("\"Gold\":[0-9]+"; "\"Gold\":NaN")'
    full=$(saved_stages "$base")
    size=$(stat -c %s "$base/preferences.json")
    # What a start with nothing saved writes: no hero bought, no progress.
    printf 'until 02_Rolechoice\n' | "$playtest" script - --data-dir "$work/early-new" >"$work/early-new.txt" 2>&1
    newgame=$(jq -r '.SavesData' "$work/early-new/preferences.json")
    [[ $newgame == '{'* ]] || failed "a new game's record could not be made: $(tail -2 "$work/early-new.txt" | tr '\n' ' ')"
    for kind in both-unreadable new-game latest-unreadable cut missing; do
        lost=0
        untold=0
        kept=()
        term=save.damaged.restored
        [[ $kind != missing ]] || term=save.missing.restored
        for ((i = 1; i <= early; i++)); do
            dir=$work/early/$kind-$i
            mkdir -p "$dir" && cp "$base/preferences.json" "$dir/preferences.json.bak"
            case $kind in
            both-unreadable) jq "(.SavesData, .\"SavesData.lastGood\") |= $nan" "$base/preferences.json" ;;
            new-game) jq --arg new "$newgame" '.SavesData = $new | ."SavesData.lastGood" = $new' "$base/preferences.json" ;;
            latest-unreadable) jq ".SavesData |= $nan" "$base/preferences.json" ;;
            cut) head -c "$((size / 2))" "$base/preferences.json" ;;
            missing) ;;
            esac >"$dir/preferences.json"
            [[ $kind != missing ]] || rm "$dir/preferences.json"
            DISPLAY=$display "$game" --data-dir "$dir" >"$dir/out.txt" 2>&1 &
            pid=$!
            started+=("$pid")
            signal=$((i % 4 ? 9 : 15))
            sleep "$((RANDOM % 6)).$((RANDOM % 1000))"
            kill -s "$signal" "$pid" 2>/dev/null
            { wait "$pid"; } 2>/dev/null
            kept+=("$(saved_stages "$dir")")
            [[ ${kept[-1]} == "$full" ]] || ((++lost))
            # Nobody pressed OK, so whether or not the pop-up showed before the kill, the next start shows it.
            tells "$dir" "$term" || ((++untold))
        done
        check test "$lost" -eq 0 -- "$kind: after $early kills or closes, each next start found $full stages: ${kept[*]}"
        check test "$untold" -eq 0 -- "$kind: $((early - untold)) of $early next starts showed \"$term\""
    done
    echo "    took $(seconds_since "$begin") s"
}

drill_monkey() {
    local sanitized=$PWD/build/sanitize/quoril-playtest begin=$SECONDS seed jobs=() frames=$((monkey_frames / seeds))
    say "The monkey: $monkey_frames frames over $seeds seeds under the sanitizers, two at a time"
    build sanitize quoril-playtest
    for ((seed = 1; seed <= seeds; seed++)); do
        "$sanitized" monkey --frames "$frames" --seed "$seed" >"$work/monkey-$seed.txt" 2>&1 &
        jobs+=("$!")
        if ((${#jobs[@]} == 2 || seed == seeds)); then
            local pid
            for pid in "${jobs[@]}"; do wait "$pid"; done
            jobs=()
        fi
    done
    for ((seed = 1; seed <= seeds; seed++)); do
        local report
        report=$(tail -1 "$work/monkey-$seed.txt")
        if [[ $report == *'"errors":0'* ]] && ! grep -q 'Sanitizer' "$work/monkey-$seed.txt"; then
            held "seed $seed: $report"
        else
            failed "seed $seed: $(grep -m3 -E 'Sanitizer|error' "$work/monkey-$seed.txt" | tr '\n' ' ')"
        fi
    done
    echo "    took $(seconds_since "$begin") s"
}

# Never a stale program: an up-to-date build takes a moment.
build release quoril quoril-playtest baked
for drill in "${drills[@]}"; do "drill_$drill"; done
if ((failures)); then
    say "$failures checks failed"
    exit 1
fi
say "Every drill held"
