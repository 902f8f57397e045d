#!/usr/bin/env bash
# Whole-process figures of pelk-analyzer, each a ratio measured in this one run as the median of paired,
# interleaved runs (RUNS pairs, default 21):
#   - the frequency window's shot against the same 35-bar chart drawn by gnuplot and by matplotlib;
#   - a headless start to the main window's finished shot against a C++ program that only prints a line;
#   - start-up, export and import over 10,000 draws against 618, and every window's paint (paint_bench);
#   - the peak memory of every run of the program;
#   - the desktop face's start to its first frame under Xvfb against a bare SDL2 program showing one frame.
# Installs Debian's gnuplot-nox, python3-matplotlib, libbenchmark-dev and xvfb when they are missing (with sudo
# when not root).
#
#     bash bench/compare-peers.sh
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
runs=${RUNS:-21}

# --- The peers -------------------------------------------------------------------------------------------
missing=()
command -v gnuplot >/dev/null || missing+=(gnuplot-nox)
/usr/bin/python3 -c 'import matplotlib' 2>/dev/null || missing+=(python3-matplotlib)
# The benchmarks' library and the X server of the desktop figure, which the program's own build lacks.
dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed" ||
    missing+=(libbenchmark-dev)
command -v Xvfb >/dev/null || missing+=(xvfb)
if ((${#missing[@]})); then
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        { "${as_root[@]}" apt-get update -qq &&
              "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; }
fi

# --- The program and the measuring tools, as the README builds them ------------------------------------
# The benchmarks also where the README's run command left them out of this build folder.
cmake -S . -B build -DPELK_BENCHMARKS=ON >/dev/null
cmake --build build -j "$(nproc)" --target pelk-analyzer run_measured print_line_baseline print_line_own_runtime save_only_baseline paint_bench \
    bare_sdl_window first_frame_exit >/dev/null
program=$PWD/build/src/pelk-analyzer
run_measured=$PWD/build/bench/run_measured
baseline=$PWD/build/bench/print_line_baseline
own_runtime_baseline=$PWD/build/bench/print_line_own_runtime
save_only=$PWD/build/bench/save_only_baseline
bare_sdl=$PWD/build/bench/bare_sdl_window
first_frame_exit=$PWD/build/bench/libfirst_frame_exit.so

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Writing back what the build just wrote would run beside the first measurements.
sync
python3 "$repo/tools/make_long_history.py" 618 h618.csv
python3 "$repo/tools/make_long_history.py" 10000 h10000.csv
cp h618.csv data618.csv
cp h10000.csv data10000.csv
# The counts of the frequency window at 208 draws, from the program itself.
"$program" --stats --json | /usr/bin/python3 -c '
import json, sys
window = next(w for w in json.load(sys.stdin)["windows"] if w["draws"] == 208)
for number, count in enumerate(window["counts"], start=1):
    print(number, count)' >counts.dat
printf 'button 1000\nshot f.png\n' >frequency.script
printf 'shot m.png\n' >main.script
cp "$repo/bench/peers/bars.gp" "$repo/bench/peers/bars.py" .

# --- Measuring -------------------------------------------------------------------------------------------
# measure NAME [--stdin FILE] -- COMMAND...: one run in a folder of its own, its "seconds KiB" appended to
# NAME.runs. Each run writes its files new in that folder, and starts on a file system with nothing left
# to write: on ext4, replacing a file written a moment before waits for its blocks to be allocated, and a
# flush of the program's own file also writes out whatever else is pending (the new folder, the pictures of
# earlier runs), which would time the file system's work for others rather than the program.
runs_made=0
measure() {
    local name=$1
    shift
    runs_made=$((runs_made + 1))
    mkdir "run$runs_made"
    sync -f "run$runs_made"
    (cd "run$runs_made" && "$run_measured" "$@") | cut -d' ' -f1,2 >>"$name.runs"
}

# pair A B: RUNS runs of each of the two commands set in the arrays named A and B, interleaved, the first
# of each pair alternating so that neither always runs on a warmer machine.
pair() {
    local -n first=$1 second=$2
    measure "$1" "${first[@]}" && measure "$2" "${second[@]}" # warm both
    : >"$1.runs" && : >"$2.runs"
    for ((i = 0; i < runs; i++)); do
        if ((i % 2)); then
            measure "$2" "${second[@]}" && measure "$1" "${first[@]}"
        else
            measure "$1" "${first[@]}" && measure "$2" "${second[@]}"
        fi
    done
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
median_ms() { cut -d' ' -f1 "$1.runs" | median | awk '{ printf "%.2f", $1 * 1000 }'; }
# The median over the pairs of the second's time divided by the first's.
paired_ratio() { paste -d' ' "$1.runs" "$2.runs" | awk '{ print $3 / $1 }' | median; }

results=()
# figure TEXT A B [TARGET-TEXT CHECK]: prints and keeps one line; CHECK is an awk condition on the ratio r.
# Without a target the line is only there to read the others by.
figure() {
    local ratio target=""
    ratio=$(paired_ratio "$2" "$3")
    if (($# == 5)); then
        target="; target $4: $(awk -v r="$ratio" "BEGIN { print ($5) ? \"met\" : \"NOT MET\" }")"
    fi
    results+=("$(printf '  %-58s %8.2f   (%s ms vs %s ms%s)' "$1" "$ratio" "$(median_ms "$2")" "$(median_ms "$3")" \
        "$target")")
}

echo "Measuring on $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'):"
echo "$runs paired runs each"

freq_shot=(--stdin "$work/frequency.script" -- "$program" --headless --script - --data "$work/data618.csv")
gnuplot_bars=(-- gnuplot -c "$work/bars.gp" "$work/counts.dat" g.png)
matplotlib_bars=(-- /usr/bin/python3 "$work/bars.py" "$work/counts.dat" p.png)
pair freq_shot gnuplot_bars
cp freq_shot.runs freq_shot_g.runs
pair freq_shot matplotlib_bars
figure "frequency-window shot: times faster than gnuplot" freq_shot_g gnuplot_bars ">= 10" "r >= 10"
figure "frequency-window shot: times faster than matplotlib" freq_shot matplotlib_bars ">= 100" "r >= 100"

main_shot=(--stdin "$work/main.script" -- "$program" --headless --script - --data "$work/data618.csv")
print_line=(-- "$baseline")
pair print_line main_shot
figure "headless start to the main window's shot / printing a line" print_line main_shot "<= 4" "r <= 4"
# The program carries its own C++ runtime; so does this baseline.
print_line_own_runtime=(-- "$own_runtime_baseline")
pair print_line_own_runtime main_shot
figure "the same / printing a line, with its own C++ runtime" print_line_own_runtime main_shot "<= 4" "r <= 4"

start618=(--stdin "$work/main.script" -- "$program" --headless --script - --data "$work/data618.csv")
start10000=(--stdin "$work/main.script" -- "$program" --headless --script - --data "$work/data10000.csv")
pair start618 start10000
figure "start-up at 10,000 draws / at 618" start618 start10000 "<= 1.5" "r <= 1.5"

export618=(-- "$program" --data "$work/data618.csv" --export out618.csv)
export10000=(-- "$program" --data "$work/data10000.csv" --export out10000.csv)
pair export618 export10000
figure "export at 10,000 draws / at 618" export618 export10000 "<= 1.5" "r <= 1.5"
for written in run*/out10000.csv; do
    cmp -s "$written" h10000.csv || { echo "the export did not keep the history's bytes" >&2; exit 1; }
done

# The disk's share: the same files copied by a program that does nothing but save them as the program does.
save_only618=(-- "$save_only" "$work/h618.csv" out618.csv)
save_only10000=(-- "$save_only" "$work/h10000.csv" out10000.csv)
pair save_only618 save_only10000
figure "  the disk's share: only saving the file, 10,000 / 618" save_only618 save_only10000

import618=(-- "$program" --data imported618.csv --import "$work/h618.csv")
import10000=(-- "$program" --data imported10000.csv --import "$work/h10000.csv")
pair import618 import10000
figure "import at 10,000 draws / at 618" import618 import10000 "<= 1.5" "r <= 1.5"
for written in run*/imported10000.csv; do
    cmp -s "$written" h10000.csv || { echo "the import did not keep the history's bytes" >&2; exit 1; }
done

# The desktop face on a display of its own: each program ends right after its first frame is presented
# (bench/FirstFrameExit, preloaded into both). The program runs on a scratch home, whose lock no other copy
# holds. The server never resets, which it would do as each run leaves, under the next run's start.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>display.txt 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for ((i = 0; i < 100; i++)); do [[ -s display.txt ]] && break; sleep 0.05; done
export DISPLAY=:$(cat display.txt)
mkdir home
desktop_first_frame=(-- env HOME="$work/home" LD_PRELOAD="$first_frame_exit" "$program" --data "$work/data618.csv")
bare_sdl_first_frame=(-- env LD_PRELOAD="$first_frame_exit" "$bare_sdl")
pair bare_sdl_first_frame desktop_first_frame
figure "desktop start to first frame / a bare SDL2 program's" bare_sdl_first_frame desktop_first_frame \
    "<= 1.2" "r <= 1.2"

echo
echo "Paired ratios:"
printf '%s\n' "${results[@]}"

echo
echo "Peak memory (ru_maxrss), target <= 12 MB for every run of the program:"
program_peak=$(cat freq_shot_g.runs freq_shot.runs main_shot.runs start*.runs export*.runs import*.runs |
    cut -d' ' -f2 | sort -n | tail -1)
awk -v k="$program_peak" 'BEGIN { printf "  %-58s %8.1f MB   (%s)\n", "pelk-analyzer, largest of its headless runs", k / 1024, (k <= 12288) ? "met" : "NOT MET" }'
for peer in gnuplot_bars matplotlib_bars print_line desktop_first_frame bare_sdl_first_frame; do
    awk -v name="$peer" '{ if ($2 > m) m = $2 } END { printf "  %-58s %8.1f MB\n", name, m / 1024 }' "$peer.runs"
done

echo
echo "Paint over 10,000 draws / over 618, every window (target <= 1.1):"
"$repo/build/bench/paint_bench" h618.csv h10000.csv
