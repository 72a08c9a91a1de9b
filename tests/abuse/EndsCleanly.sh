#!/usr/bin/env bash
# The real program on an X server of its own, put in each state a player can leave it in, then
# ended from outside: its X server going away (a logout, a display server that crashed) and the
# signals that ask a program to end (SIGTERM, SIGHUP, SIGINT). Each time it must end by itself:
# no signal, no core, one line on standard error, and a non-zero status: below 128 when the display
# went, 128 + the signal's number for a signal.
#   EndsCleanly.sh PROGRAM REPORT_EXIT [CASE...]
# REPORT_EXIT is tests/abuse/ReportExit.cpp; a CASE is STATE:ENDING (idle:display); all by default.
set -euo pipefail
program=$1
report_exit=$2
shift 2
# shellcheck source=tools/install-missing.sh
source "$(dirname "$0")/../../tools/install-missing.sh"
install_missing ends_cleanly xvfb x11-utils xdotool imagemagick

work=$(mktemp -d)
xvfb=
trap 'if [ -n "$xvfb" ]; then kill -KILL "$xvfb" 2> /dev/null || true; fi; rm -rf "$work"' EXIT
# Qt warns at start when it has no runtime folder, and the line would count against the one.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

failures=0
fail() {
  echo "FAIL $case: $*" >&2
  failures=$((failures + 1))
}

# Waits up to 20 s for the command to succeed.
wait_for() {
  local _
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Shown windows whose title matches the pattern (xdotool ignores case).
visible_named() { xdotool search --onlyvisible --name "$1" 2> /dev/null; }
# An open menu: a shown window that the window manager may not place (override-redirect).
open_menu() {
  local id
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
    if xwininfo -id "$id" | grep -q 'Override Redirect State: yes' &&
       xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
menu_open() { open_menu > /dev/null; }
# The main window and a box with the same caption.
two_named_prismel() { [ "$(visible_named '^Prismel$' | wc -l)" -ge 2 ]; }
window_named() { [ -n "$(visible_named "$1")" ]; }
picture() { import -window "$main" rgb:- 2> /dev/null | md5sum; }
picture_differs_from() { [ "$(picture)" != "$1" ]; }

key() { xdotool key "$@"; }
click_at() { xdotool mousemove "$1" "$2" click 1; }

# Without a window manager the main window sits at the screen's top-left corner, and the menu
# titles at fixed places along its top.
OPTIONS_TITLE=(68 10)
LEFT_PORT_ROW_2=(20 140)

new_game() {
  local before
  before=$(picture)
  key ctrl+n
  wait_for picture_differs_from "$before" || fail "no game began after Ctrl+N"
}

# Options > item from the keyboard: there is no mnemonic for Options, so Alt+F and then right.
options_by_keys() {
  key alt+f
  wait_for menu_open || fail "the File menu did not open"
  key Right "$1"
}

# Options > the item at fraction (in hundredths) of the open menu's height, with the mouse.
options_by_mouse() {
  click_at "${OPTIONS_TITLE[@]}"
  wait_for menu_open || { fail "the Options menu did not open"; return; }
  local WIDTH HEIGHT X Y
  eval "$(xdotool getwindowgeometry --shell "$(open_menu)")"
  click_at $((X + WIDTH / 3)) $((Y + HEIGHT * $1 / 100))
}

hold_on_port() {
  new_game
  local before
  before=$(picture)
  xdotool mousemove "${LEFT_PORT_ROW_2[@]}" mousedown "$1"
  # The light shows at once while the button is down.
  wait_for picture_differs_from "$before" || fail "the press on the port showed nothing"
}

# Puts the program in state; fails the case when the state never shows.
enter() {
  case $1 in
    idle) ;;
    left_held) hold_on_port 1 ;;
    right_held) hold_on_port 3 ;;
    verdict)
      new_game
      key alt+f
      wait_for menu_open || fail "the File menu did not open"
      key d
      wait_for two_named_prismel || fail "no verdict box"
      ;;
    file_dialog)
      key ctrl+o
      wait_for window_named '^Open$' || fail "no file dialog"
      ;;
    board_size_keys)
      options_by_keys b
      wait_for window_named '^Row Column Dialog$' || fail "no board size dialog"
      ;;
    board_size_mouse)
      options_by_mouse 15
      wait_for window_named '^Row Column Dialog$' || fail "no board size dialog"
      ;;
    marbles_keys)
      options_by_keys m
      wait_for window_named '^Marble Setup Dialog$' || fail "no marble number dialog"
      ;;
    marbles_mouse)
      options_by_mouse 47
      wait_for window_named '^Marble Setup Dialog$' || fail "no marble number dialog"
      ;;
    about)
      key alt+h
      wait_for menu_open || fail "the Help menu did not open"
      key a
      wait_for window_named '^About Prismel$' || fail "no About box"
      ;;
    *) fail "no such state" ;;
  esac
}

ended() { [ -s "$work/report" ]; }
xvfb_gone() { ! kill -0 "$xvfb" 2> /dev/null; }

# One case: a fresh X server and program, the state, the ending, and the checks.
run_case() {
  local state=${case%%:*} ending=${case#*:} wrapper=() display pid
  rm -f "$work/report" "$work/pid" "$work/stderr" "$work/display"
  # Not a job of this shell's, which would report its death by SIGKILL on standard error.
  xvfb=$({ Xvfb -displayfd 4 -nolisten tcp -screen 0 1024x768x24 4> "$work/display" > /dev/null 2>&1 & }
         echo $!)
  wait_for test -s "$work/display" || { fail "Xvfb did not start"; return; }
  display=:$(cat "$work/display")
  # nohup: an ignored SIGHUP stays ignored, and SIGTERM then ends the program.
  [ "$ending" != nohup ] || wrapper=(nohup)
  DISPLAY=$display "$report_exit" "$work/pid" "${wrapper[@]}" "$program" \
    < /dev/null > "$work/report" 2> "$work/stderr" &
  local reporter=$!
  export DISPLAY=$display
  if wait_for window_named '^Prismel$'; then
    main=$(visible_named '^Prismel$' | head -1)
    pid=$(cat "$work/pid")
    # Keys go to the focused window, and without a window manager nothing focuses it.
    xdotool mousemove 160 200 windowfocus --sync "$main"
    enter "$state"
    case $ending in
      display) kill -TERM "$xvfb" ;;
      display_crash) kill -KILL "$xvfb" ;;
      SIGTERM | SIGHUP | SIGINT) kill -s "$ending" "$pid" ;;
      nohup) kill -s HUP "$pid" && kill -s TERM "$pid" ;;
      *) fail "no such ending" ;;
    esac
  else
    fail "no main window"
    pid=$(cat "$work/pid" 2> /dev/null || true)
  fi
  if ! wait_for ended; then
    fail "the program did not end"
    [ -z "$pid" ] || kill -KILL "$pid" 2> /dev/null || true
  fi
  wait "$reporter" || true
  kill -KILL "$xvfb" 2> /dev/null || true
  wait_for xvfb_gone || fail "Xvfb did not end"
  xvfb=

  local how expected lines
  how=$(cat "$work/report")
  case $ending in
    display | display_crash) expected='^exited ([1-9][0-9]?|1[01][0-9]|12[0-7])$' ;;
    SIGTERM | nohup) expected='^exited 143$' ;;
    SIGHUP) expected='^exited 129$' ;;
    SIGINT) expected='^exited 130$' ;;
  esac
  [[ $how =~ $expected ]] || fail "ended as \"$how\", not as /$expected/"
  lines=$(wc -l < "$work/stderr")
  [ "$lines" -eq 1 ] || fail "$lines lines on standard error, not one: $(head -c 2000 "$work/stderr")"
  case $ending in
    display | display_crash) grep -qx "prismel: the connection to the display broke" "$work/stderr" ||
      fail "standard error says \"$(head -c 200 "$work/stderr")\"" ;;
    SIGTERM | SIGHUP | SIGINT) grep -qx "prismel: ended by $ending" "$work/stderr" ||
      fail "standard error says \"$(head -c 200 "$work/stderr")\"" ;;
    nohup) grep -qx "prismel: ended by SIGTERM" "$work/stderr" ||
      fail "standard error says \"$(head -c 200 "$work/stderr")\"" ;;
  esac
  echo "$case: $how; standard error: $(head -c 200 "$work/stderr")"
}

states=(idle left_held right_held verdict file_dialog board_size_keys board_size_mouse
        marbles_keys marbles_mouse about)
cases=("$@")
if ((${#cases[@]} == 0)); then
  for state in "${states[@]}"; do
    cases+=("$state:display" "$state:display_crash" "$state:SIGTERM" "$state:SIGHUP")
  done
  cases+=(idle:SIGINT file_dialog:SIGINT idle:nohup)
fi
for case in "${cases[@]}"; do
  run_case
done
echo "${#cases[@]} cases, $failures failures"
((failures == 0))
