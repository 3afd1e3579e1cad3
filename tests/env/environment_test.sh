#!/usr/bin/env bash
# The program in a hostile environment: no sound files, empty or corrupt ones, a folder in a sound
# file's place, no audio device, a sound server that goes away while a sound plays. Each time it must
# start, show every window, end through the exit item and print nothing. With a sound server, each
# sound file in turn is made bad in seven ways while the studio's slide show is started twice: the
# program must still end within a few seconds. Under strace, a whole run writes no file outside the
# temporary folder and opens no socket but the display's and the sound server's.
#   environment_test.sh VISIT_WINDOWS_EXECUTABLE SOUNDS_DIR
set -uo pipefail
visit=$1
sounds=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER QT_QPA_PLATFORM
failures=0

# A display of our own.
display=:$(( (RANDOM % 400) + 100 ))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

# Runs the program from a folder laid out by the given step (a command, given the folder as its last
# word), within BOUND seconds; what it prints must be nothing.
run() {
    local name=$1 lay=$2; shift 2
    local dir=$work/$name
    mkdir -p "$dir" && cp "$visit" "$dir/reshlan"
    $lay "$dir"
    local err=$work/$name.err
    timeout "${BOUND:-60}" "$@" "$dir/reshlan" ${RUN_ARGS:-} > "$work/$name.out" 2> "$err"
    local code=$?
    if [ "$code" -eq 124 ]; then
        echo "FAIL $name: the program did not end within ${BOUND:-60} s"; failures=$((failures + 1)); return
    fi
    if [ "$code" -ne 0 ]; then
        echo "FAIL $name: the program did not end well (exit $code)"; cat "$err"; failures=$((failures + 1)); return
    fi
    if [ -s "$err" ] || [ -s "$work/$name.out" ]; then
        echo "FAIL $name: the program printed:"; cat "$work/$name.out" "$err" | head -20; failures=$((failures + 1)); return
    fi
    echo "ok   $name"
}

with_sounds() { cp "$sounds/2.dll" "$sounds/1.DLL" "$1/"; }
no_sounds() { :; }
empty_sounds() { : > "$1/2.dll"; : > "$1/1.DLL"; }
corrupt_sounds() { head -c 3000 /dev/urandom > "$1/2.dll"; printf 'RIFF\x10\x00\x00\x00WAVEfmt ' > "$1/1.DLL"; }
folder_sounds() { mkdir "$1/2.dll" "$1/1.DLL"; }
# Both sounds good but FILE, which is KIND: the bad one comes before or after a good one.
bad_sound() {
    local kind=$1 file=$2 dir=$3
    with_sounds "$dir" && rm "$dir/$file"
    case $kind in
        missing) ;;
        empty) : > "$dir/$file" ;;
        one-byte) printf 'R' > "$dir/$file" ;;
        bare-header) head -c 44 "$sounds/$file" > "$dir/$file" ;;
        cut-short) head -c 5000 "$sounds/$file" > "$dir/$file" ;;  # its header announces the whole sound
        random) LC_ALL=C awk 'BEGIN { srand(19); for (i = 0; i < 3000; i++) printf "%c", int(rand() * 256) }' \
            > "$dir/$file" ;;
        folder) mkdir "$dir/$file" ;;
    esac
}

# No sound server at all: no audio device.
run no-device-with-sounds with_sounds
run no-sound-files no_sounds
run empty-sound-files empty_sounds
run corrupt-sound-files corrupt_sounds
run folders-for-sound-files folder_sounds

if command -v pulseaudio > /dev/null; then
    start_pulse() {
        pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
            -L "module-native-protocol-unix" -L "module-null-sink" > "$work/pulse.log" 2>&1 &
        pulse=$!
        for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
    }
    start_pulse
    run sound-server-with-sounds with_sounds
    run sound-server-corrupt-files corrupt_sounds
    # The bound leaves room for a sanitizer build, which starts several times slower; a sound that holds
    # the program up holds it for good.
    for file in 2.dll 1.DLL; do
        for kind in missing empty one-byte bare-header cut-short random folder; do
            BOUND=10 RUN_ARGS=--slide-show run "slide-show-$kind-$file" "bad_sound $kind $file"
        done
    done
    # The server goes away while the music plays.
    ( sleep 1.5; kill -9 "$pulse" ) &
    disown "$pulse" 2> /dev/null
    RUN_ARGS=--play-music run sound-server-lost with_sounds
    wait "$pulse" 2> /dev/null
    start_pulse

    # Under strace: what the program writes and which sockets it opens.
    if command -v strace > /dev/null; then
        trace=$work/trace
        # A leak checker cannot work under a tracer: in a sanitizer build it stays out of this run.
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
            run traced with_sounds strace -f -qq -o "$trace" -e trace=openat,creat,socket,connect,mkdir,rename,unlink
        bad_files=$(grep -E 'openat\(.*(O_WRONLY|O_RDWR|O_CREAT)' "$trace" | grep -v ' = -1 ' |
            grep -oE '"[^"]*"' | tr -d '"' | grep -vE "^($work|/tmp/|/dev/|/proc/|/run/user/)" | sort -u)
        bad_sockets=$(grep -E 'socket\(' "$trace" | grep -v ' = -1 ' | grep -vE 'AF_(UNIX|LOCAL)|AF_NETLINK' | sort -u)
        connects=$(grep -E 'connect\(' "$trace" | grep -v ' = -1 ' | grep -oE 'sun_path=(@)?"[^"]*"' | sort -u)
        bad_connects=$(echo "$connects" | grep -vE "X11-unix/X${display#:}|pulse/native|^$" || true)
        if [ -n "$bad_files$bad_sockets$bad_connects" ]; then
            echo "FAIL strace: the program wrote or connected where it should not:"
            echo "$bad_files"; echo "$bad_sockets"; echo "$bad_connects"
            failures=$((failures + 1))
        else
            echo "ok   strace: no file written outside the temporary folder; sockets: $(echo $connects)"
        fi
    fi
    kill "$pulse" 2> /dev/null
fi

if [ "$failures" -eq 0 ]; then echo "environment: all runs passed"; else echo "environment: $failures failed"; fi
[ "$failures" -eq 0 ]
