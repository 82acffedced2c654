#!/usr/bin/env bash
# Plays tiptoe in a window on a display of its own, from the main menu to the first brush stroke, and prints its log.
# Nothing here depends on the machine's speed: each gesture is repeated until the log shows its effect.
# Usage: in-window.sh EMPTY_FOLDER WIDTH HEIGHT PLAY_X PLAY_Y
set -euo pipefail
folder=$1 width=$2 height=$3 play_x=$4 play_y=$5
log=$folder/log
longest=900

touch "$log"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; cat "$log"' EXIT

mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset 3>"$folder/display" &
read -r display <"$folder/display"
export DISPLAY=:$display SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

tiptoe --size "${width}x${height}" --profile "$folder" --verbose >"$log" 2>&1 &
game=$!

until_logged() {
    local pattern=$1
    shift
    until grep -q "$pattern" "$log"; do
        if ! kill -0 "$game" || ((SECONDS > longest)); then
            echo "The game never logged \"$pattern\"."
            exit 1
        fi
        "$@"
        sleep 0.3
    done
}

stroke() {
    xdotool mousemove $((width * 2 / 5)) $((height / 2)) mousedown 1 sleep 0.3 \
        mousemove $((width * 3 / 5)) $((height / 2)) sleep 0.3 mouseup 1
}

until_logged 'scene Scenes/MainMenu' true
# There is no window manager to give the window the keyboard.
xdotool search --sync --onlyvisible --pid "$game" windowfocus
until_logged 'scene Scenes/Intro' xdotool mousemove "$play_x" "$play_y" click 1
until_logged 'scene Scenes/Day' xdotool key e
until_logged 'Percent texture [0.]*[1-9]' stroke

# The game takes this as a request to quit, and must end well.
kill "$game"
wait "$game"
