#!/usr/bin/env bash
# Smoke tests of the editor window on a virtual X server (24 bits per pixel, 8 for the depth check).
# usage: smoke.sh CASE RAVELO MAKE_TEST_DOCUMENT RAVELO_CLI
# Each case starts the real program with its test hook (--test-script / --test-log), which records
# message boxes and answers them instead of showing them, and checks the log and the files left.
# The hook runs each script line only once the program is at rest after the line before, and after
# "wait-file F" only once the input sent before F was made has been handled; so neither the scripts
# nor the shell wait for a fixed time: the shell waits for the lines the program logs (wait_for).
set -euo pipefail

case_name=$1
ravelo=$2
make_document=$3
cli=$4

if [ -z "${RAVELO_SMOKE_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }
  depth=24
  [ "$case_name" = colour-depth ] && depth=8
  # The toolkit's print dialog finds its printers over a session bus.
  bus=()
  if [ "$case_name" = print-to-file ]; then
    command -v dbus-run-session >/dev/null || { echo "dbus-run-session is not installed: skipped"; exit 77; }
    bus=(dbus-run-session --)
  fi
  exec env RAVELO_SMOKE_DISPLAY=1 "${bus[@]}" xvfb-run -a -s "-screen 0 1280x1024x$depth" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" \
  XDG_DATA_HOME="$work/data" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
settings="$XDG_CONFIG_HOME/Orvenda/Ravelo.ini"

fail() {
  echo "FAILED: $*"
  for log in "$work"/*.log; do [ -f "$log" ] && { echo "--- $log"; cat "$log"; }; done
  exit 1
}

# script NAME LINES...: writes a test script.
script() {
  local name=$1
  shift
  printf '%s\n' "$@" >"$work/$name"
}

# run NAME [ARGS...]: runs the program on script NAME, its log in NAME.log. A script line the hook
# did not understand, or a dialog the script left open, fails the test.
run() {
  local name=$1 status=0
  shift
  "$ravelo" --test-script "$work/$name" --test-log "$work/$name.log" "$@" || status=$?
  ! grep -qE '^(unknown|no-dialog|no-control|no-button|dialog-left-open)' "$work/$name.log" ||
    fail "the script of $name went wrong"
  return "$status"
}

# expect LOG LINE: the log holds exactly this line.
expect() { grep -qxF -- "$2" "$work/$1" || fail "$1 lacks: $2"; }
# reject LOG PREFIX: no line of the log begins with PREFIX.
reject() { ! awk -v p="$2" 'index($0, p) == 1 { found = 1 } END { exit !found }' "$work/$1" || fail "$1 must not hold: $2"; }

# setting SECTION KEY: the value stored in the settings file.
setting() {
  awk -v section="[$1]" -v key="$2" '
    /^\[/ { inside = ($0 == section); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$settings"
}
expect_setting() {
  local value
  value=$(setting "$1" "$2")
  [ "$value" = "$3" ] || fail "$1/$2 is '$value', not '$3'"
}

# patiently COMMAND...: runs the command every tenth of a second until it succeeds; false after half
# a minute, well within the test's time limit, so that a failure still shows the logs.
patiently() {
  for _ in $(seq 300); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
holds() { [ "$(grep -c -- "$2" "$work/$1")" -ge "$3" ]; }
# wait_for LOG PATTERN [COUNT]: waits until the log holds COUNT (1) lines matching the regular
# expression PATTERN.
wait_for() { patiently holds "$1" "$2" "${3:-1}" || fail "$1 never held ${3:-1} lines of: $2"; }
# wait_for_line LOG LINE: waits until the log holds exactly this line.
wait_for_line() { patiently grep -qxF -- "$2" "$work/$1" || fail "$1 never showed: $2"; }

# click LOG NAME: waits for the line the hook logged for control NAME, then clicks near its left end
# with real pointer input.
click() {
  local line
  wait_for "$1" "^window $2 "
  line=$(grep -m1 "^window $2 " "$work/$1")
  read -r _ _ x y _ height shown <<<"$line"
  [ "$shown" = shown ] || fail "$2 is not on the screen: $line"
  xdotool mousemove $((x + 12)) $((y + height / 2)) click 1
}
# centre LOG I: the screen point of the middle of object I's title rectangle, from the view's place
# and the rectangle the script logged last ("log-view", "log-rect I").
centre() {
  awk -v i="$2" '$1 == "view" && !seen { vx = $2; vy = $3; seen = 1 }
    $1 == "rect" && $2 == i { x = ($3 + $5) / 2; y = ($4 + $6) / 2 }
    END { printf "%d %d\n", vx + x, vy + y }' "$work/$1"
}
titles() { "$cli" dump "$1" | grep -o '"Title":"[^"]*"' | tr '\n' ' '; }
titles_are() { [ "$(titles "$1")" = "$2" ]; }
# expect_titles FILE TITLES: the saved document comes to hold these titles.
expect_titles() { patiently titles_are "$1" "$2" || fail "$1 holds the titles $(titles "$1"), not $2"; }

case "$case_name" in
  second-instance)
    script first "wait-file $work/second.done" "log-status" "quit"
    run first &
    first=$!
    wait_for_line first.log started
    status=0
    "$ravelo" --test-log "$work/second.log" || status=$?
    [ "$status" -ne 0 ] || fail "the second instance did not end with a failure status"
    expect second.log "message stop ok 既に起動しています"
    [ "$(wc -l <"$work/second.log")" -eq 1 ] || fail "the second instance did more than tell"
    [ ! -e "$settings" ] || fail "the second instance wrote settings"
    touch "$work/second.done"
    wait "$first" || fail "the first instance failed"
    expect first.log "status object Object 0"
    expect_setting SYS PlayAnime 3
    ;;

  settings-dialog)
    script dialog \
      "command ID_KAN_SET" "dialog-log" \
      "dialog-set FirstOpen 1" "dialog-set AnimeCount 25" "dialog-set SpeedAnime3 1" \
      "dialog-set SelPart1 1" "dialog-set MakeBackup 0" "dialog-press ok" \
      "command ID_KAN_SET" "dialog-log" "dialog-press cancel" "quit"
    run dialog
    expect dialog.log "control AnimeCount 3"
    expect dialog.log "control AnimeCount 10"
    expect dialog.log "control SelPart1 1"
    expect_setting SYS FirstOpen 1
    expect_setting SYS PlayAnime 10
    expect_setting SYS SpeedAnime 3
    expect_setting SYS SelPart 1
    expect_setting SYS MakeBackup 0
    expect_setting SYS BkColRnd 1
    # Starting again with FirstOpen and no recent document: a new document and no message.
    script again "log-title" "quit"
    run again
    expect again.log "title 無題 - ラヴェロ"
    reject again.log "message "
    ;;

  scroll-restore)
    # A document opens where its chart was left, in both directions.
    "$make_document" "$work/scrolled.rvl" --scrolled
    script scrolled "log-view" "quit"
    run scrolled "$work/scrolled.rvl"
    grep -q '^view .* scroll 900 250 chart 0$' "$work/scrolled.log" || fail "the view did not come back to 900 250"
    ;;

  built-in-picture-dialog)
    # The built-in picture dialog opens; stopping it changes nothing.
    "$make_document" "$work/doc.rvl"
    script pictures "command SET_BUILT_IN_PICTURE" "dialog-log" "dialog-press cancel" "log-title" "quit"
    run pictures "$work/doc.rvl"
    expect pictures.log "dialog 既定のイメージから選択"
    expect pictures.log "title doc.rvl - ラヴェロ"
    reject pictures.log "message "
    ;;

  colour-depth)
    status=0
    script depth "log-title"
    run depth || status=$?
    [ "$status" -ne 0 ] || fail "the program went on at 8 bits per pixel"
    expect depth.log "message information ok 現在のモニタ色深度は、8ビットです\\nこのソフトは、16, 24, 32ビット以外では正常に動作しません"
    [ ! -e "$settings" ] || fail "settings were written although no frame was made"
    ;;

  open-counts)
    "$make_document" "$work/doc.rvl"
    # Left-over undo snapshots in the work folder go when the frame closes; other files stay.
    mkdir -p "$XDG_RUNTIME_DIR/Ravelo"
    touch "$XDG_RUNTIME_DIR/Ravelo/RVLa1b2c3" "$XDG_RUNTIME_DIR/Ravelo/rvlx" "$XDG_RUNTIME_DIR/Ravelo/keep.rvl"
    script open "log-status" "log-title" "log-view" "screenshot $work/open.png" \
      "key ctrl+shift+tab" "log-view" "key ctrl+tab" "log-view" "quit"
    run open "$work/doc.rvl"
    expect open.log "status arc Arc 1(0)"
    expect open.log "status p-node P-Node 1(0)"
    expect open.log "status e-node E-Node 3(1)"
    expect open.log "status object Object 5"
    expect open.log "title doc.rvl - ラヴェロ"
    expect_setting "Recent File List" File1 "$work/doc.rvl"
    [ ! -e "$XDG_RUNTIME_DIR/Ravelo/RVLa1b2c3" ] && [ ! -e "$XDG_RUNTIME_DIR/Ravelo/rvlx" ] ||
      fail "undo snapshots were left in the work folder"
    [ -e "$XDG_RUNTIME_DIR/Ravelo/keep.rvl" ] || fail "the clean-up took a file that is no snapshot"
    # The middle of the view shows the Box chart's background colour of the document.
    read -r _ x y width height _ < <(grep -m1 '^view ' "$work/open.log")
    pixel=$(convert "$work/open.png" -format "%[pixel:p{$((x + width / 2)),$((y + height / 2))}]" info:)
    [ "$pixel" = "srgb(200,220,120)" ] || fail "the view shows $pixel"
    # Ctrl+Shift+Tab goes back from the Box chart to the Flow chart, Ctrl+Tab on to the Box chart.
    [ "$(grep '^view ' "$work/open.log" | sed 's/.* chart //' | tr '\n' ' ')" = "0 3 0 " ] ||
      fail "the chart keys did not switch the charts"
    ;;

  save-keys)
    "$make_document" "$work/doc.rvl"
    script save \
      "command ID_VIEW_FLOW" "key ctrl+s" "log-title" \
      "command ID_FILE_NEW" "file $work/new" "key ctrl+s" "log-title" "log-status" "quit"
    run save "$work/doc.rvl"
    [ "$("$cli" info "$work/doc.rvl")" = "Arc 1(0) P-Node 1(0) E-Node 3(1) Object 5" ] || fail "doc.rvl reads back wrong"
    "$cli" dump "$work/doc.rvl" | grep -q '"CurrentChart":3' || fail "the chart shown was not saved"
    [ -f "$work/doc(back).RVL" ] || fail "no backup of the overwritten document"
    expect save.log "file-dialog save $HOME/ 無題.rvl -> $work/new"
    [ "$("$cli" info "$work/new.rvl")" = "Arc 0(0) P-Node 0(0) E-Node 0(0) Object 0" ] || fail "new.rvl reads back wrong"
    expect save.log "title new.rvl - ラヴェロ"
    expect save.log "status object Object 0"
    expect_setting Last FilePath "$work/new.rvl"
    expect_setting "Recent File List" File1 "$work/new.rvl"
    expect_setting "Recent File List" File2 "$work/doc.rvl"
    reject save.log "message "
    ;;

  first-open)
    "$make_document" "$work/doc.rvl"
    mkdir -p "$(dirname "$settings")"
    printf '[SYS]\nFirstOpen=1\n[Recent File List]\nFile1=%s\n' "$work/doc.rvl" >"$settings"
    script first "log-status" "log-title" "quit"
    run first
    expect first.log "status object Object 5"
    expect first.log "title doc.rvl - ラヴェロ"
    ;;

  bad-command-line)
    status=0
    script bad "log-title"
    run bad "$work/missing.rvl" || status=$?
    [ "$status" -ne 0 ] || fail "the program went on without its document"
    expect bad.log "message stop ok $work/missing.rvl\\nファイルが見つかりません"
    reject bad.log "started"
    ;;

  align-left)
    # Real input: three nodes selected with clicks and Ctrl+clicks (the last becomes the main
    # selection), the ribbon's 左揃え clicked, Ctrl+S typed; the saved document has the nodes' left
    # edges at the main one's, and so does the view.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    script align "log-view" "log-rect 1" "log-rect 2" "log-rect 3" "log-ribbon-button 469" \
      "wait-file $work/selected" "log-selection" "wait-file $work/aligned" "log-rect 1" "log-rect 2" "log-rect 3" \
      "wait-file $work/saved" "quit"
    run align "$work/doc.rvl" &
    program=$!
    wait_for align.log '^window button-469 '
    read -r _ vx vy _ < <(grep -m1 '^view ' "$work/align.log")
    centre() { awk -v i="$1" -v vx="$vx" -v vy="$vy" '$1 == "rect" && $2 == i {
      printf "%d %d\n", vx + ($3 + $5) / 2, vy + ($4 + $6) / 2; exit }' "$work/align.log"; }
    read -r cx cy < <(centre 3)
    read -r ax ay < <(centre 1)
    read -r bx by < <(centre 2)
    # c (with its picture) first, then a, then b: b is the main selection.
    xdotool mousemove "$cx" "$cy" click 1 sleep 0.2 mousemove "$ax" "$ay" keydown ctrl click 1 keyup ctrl \
      sleep 0.2 mousemove "$bx" "$by" keydown ctrl click 1 keyup ctrl
    touch "$work/selected"
    wait_for align.log '^selection main 2 pane 2 selected 1 2 3$'
    read -r _ _ x y width height shown < <(grep -m1 '^window button-469 ' "$work/align.log")
    [ "$shown" = shown ] || fail "左揃え is not on the screen"
    xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 1
    touch "$work/aligned"
    wait_for align.log '^rect 3 ' 2
    lefts=$(grep '^rect ' "$work/align.log" | tail -n 3 | awk '{ print $3 }' | sort -u)
    [ "$(echo "$lefts" | wc -l)" = 1 ] || fail "the left edges in the view are $(echo $lefts)"
    xdotool key --clearmodifiers ctrl+s
    # The saved positions: each node moved by b's left edge less its own, as first painted (a node's
    # place is the middle of its title, whose width differs from node to node).
    positions() { "$cli" dump "$work/doc.rvl" | python3 -c "import json, sys
print(' '.join('%d,%d' % (o['Pos'][0]['X'], o['Pos'][0]['Y']) for o in json.load(sys.stdin)['objects'] if o['Kind'] == 2 and o['Serial'] > 1))"; }
    expected=$(awk '$1 == "rect" && !seen[$2]++ { left[$2] = $3 }
      END { for (i = 1; i <= 3; ++i) printf "%s%d,200", (i > 1 ? " " : ""), 200 * i + left[2] - left[i] }' "$work/align.log")
    saved() { [ "$(positions)" = "$expected" ]; }
    patiently saved || fail "the nodes were saved at $(positions), not at $expected"
    touch "$work/saved"
    wait "$program" || fail "the program failed"
    ;;

  frame-keys)
    # Real keys on the frame: F11 makes the window fill the screen and F11 again gives its size back;
    # Ctrl+F1 folds the ribbon and unfolds it; F10 switches the hover animation off and says so; F1
    # opens the manual staged beside the program with the desktop's viewer (a stand-in xdg-open that
    # notes what it was given). A program without its manual beside it says so.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    mkdir -p "$work/bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    export PATH="$work/bin:$PATH"
    script keys "log-frame" "wait-file $work/1" "log-frame" "wait-file $work/2" "log-frame" "wait-file $work/3" \
      "log-frame" "wait-file $work/4" "log-frame" "wait-file $work/5" "log-status" "wait-file $work/6" "quit"
    run keys &
    program=$!
    wait_for keys.log '^frame '
    window=$(xdotool search --sync --onlyvisible --name 'ラヴェロ' | head -1)
    # press STEP KEY PATTERN N: types the key, lets the script go on and waits for its N-th line of PATTERN.
    press() {
      xdotool windowfocus --sync "$window" key --clearmodifiers "$2"
      touch "$work/$1"
      wait_for keys.log "$3" "$4"
    }
    press 1 F11 '^frame ' 2
    press 2 F11 '^frame ' 3
    press 3 ctrl+F1 '^frame ' 4
    press 4 ctrl+F1 '^frame ' 5
    press 5 F10 '^status cursor' 1
    xdotool windowfocus --sync "$window" key F1
    patiently grep -q . "$work/opened" || fail "F1 opened nothing"
    touch "$work/6"
    wait "$program" || fail "the program failed"
    mapfile -t frames < <(grep '^frame ' "$work/keys.log")
    read -r _ size _ _ _ _ <<<"${frames[0]}"
    [ "${frames[0]}" = "frame $size fullscreen off ribbon shown" ] || fail "the window starts as ${frames[0]}"
    [ "$size" != 1280x1024 ] || fail "the window fills the screen before F11"
    read -r _ full _ _ _ _ <<<"${frames[1]}"
    width=${full%x*} height=${full#*x}
    [ "${frames[1]}" = "frame $full fullscreen on ribbon shown" ] && [ "$width" -ge 1280 ] && [ "$height" -ge 1024 ] ||
      fail "after F11: ${frames[1]}"
    [ "${frames[2]}" = "frame $size fullscreen off ribbon shown" ] || fail "after F11 again: ${frames[2]}"
    [ "${frames[3]}" = "frame $size fullscreen off ribbon minimised" ] || fail "after Ctrl+F1: ${frames[3]}"
    [ "${frames[4]}" = "frame $size fullscreen off ribbon shown" ] || fail "after Ctrl+F1 again: ${frames[4]}"
    expect keys.log "status message アニメポインタを表示しないように設定しました"
    [ "$(cat "$work/opened")" = "$(cd "$(dirname "$ravelo")/.." && pwd)/share/ravelo/manual/index.html" ] ||
      fail "F1 opened $(cat "$work/opened")"
    expect_setting SYS PlayAnime 0

    cp "$ravelo" "$work/bin/ravelo"
    script alone "key f1" "quit"
    "$work/bin/ravelo" --test-script "$work/alone" --test-log "$work/alone.log"
    expect alone.log "message information ok 実行ファイルと同じ場所にＰＤＦファイルがありません"
    ;;

  window-style)
    # The window style chosen is stored and taken again at the next start: the ribbon of the black
    # style is dark, that of the default style light.
    script light "screenshot $work/light.png" "command ID_STYLE_216" "quit"
    run light
    expect_setting Workspace ApplicationLook 216
    script dark "screenshot $work/dark.png" "quit"
    run dark
    # grey FILE: the mean of the ribbon's background to the right of its tabs, 0 to 255.
    grey() { convert "$work/$1" -crop 200x10+700+10 -colorspace Gray -format '%[fx:int(255*mean)]' info:; }
    [ "$(grey dark.png)" -lt 128 ] || fail "the black style's ribbon is not dark: $(grey dark.png)"
    [ "$(grey light.png)" -gt 160 ] || fail "the default style's ribbon is not light: $(grey light.png)"
    ;;

  recent-dialog)
    # 最近使ったファイルの管理: the rows numbered from 1; a ticked row taken off the list and the rest
    # numbered again; a double-clicked row shows its file's folder (through a stand-in xdg-open);
    # すべての履歴を削除 empties the list, also in the settings.
    mkdir -p "$work/bin" "$(dirname "$settings")"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    export PATH="$work/bin:$PATH"
    printf '[Recent File List]\nFile1=%s\nFile2=%s\nFile3=%s\n' "$work/a.rvl" "$work/b.rvl" "$work/c c/c.rvl" >"$settings"
    script recent "command ID_RECENT_KANRI" "dialog-log" "dialog-row 1 check" "dialog-press 1001" "dialog-log" \
      "dialog-row 1 open" "dialog-press 1002" "dialog-log" "dialog-press cancel" "quit"
    run recent
    expect recent.log "dialog 最近使ったファイルの管理"
    [ "$(grep '^row ' "$work/recent.log" | head -n 3)" = "row unchecked 1 $work/a.rvl
row unchecked 2 $work/b.rvl
row unchecked 3 $work/c c/c.rvl" ] || fail "the dialog listed $(grep '^row ' "$work/recent.log")"
    [ "$(grep '^row ' "$work/recent.log" | tail -n +4)" = "row unchecked 1 $work/a.rvl
row unchecked 2 $work/c c/c.rvl" ] || fail "after taking row 2 off: $(grep '^row ' "$work/recent.log" | tail -n +4)"
    [ "$(cat "$work/opened")" = "$work/c c" ] || fail "the double-click showed $(cat "$work/opened")"
    [ -z "$(setting "Recent File List" File1)" ] || fail "the recent documents are still in the settings"
    ;;

  random-colours)
    # A real click on the face of 背景ランダム colours every node (its first target); the saved nodes
    # have new light fills with a full channel and the link arc keeps its colours. The drop-down's
    # 「内面色なし」も対象にする is written to the settings at once.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    colours() { "$cli" dump "$work/doc.rvl" | python3 -c "import json, sys
print(' '.join('%d:%d' % (o['refMen'], o['refLine']) for o in json.load(sys.stdin)['objects']))"; }
    before=$(colours)
    script colour "log-ribbon-button 421" "wait-file $work/clicked" "key ctrl+s" "command ID_RND_COL_BKNON_TOO" "quit"
    run colour "$work/doc.rvl" &
    program=$!
    wait_for colour.log '^window button-421 '
    read -r _ _ x y width _ shown < <(grep -m1 '^window button-421 ' "$work/colour.log")
    [ "$shown" = shown ] || fail "背景ランダム is not on the screen"
    xdotool mousemove $((x + width / 2)) $((y + 12)) click 1
    touch "$work/clicked"
    wait "$program" || fail "the program failed"
    after=$(colours)
    python3 -c '
import sys
before, after = (line.split() for line in sys.argv[1:3])
# Objects 0 to 3 are nodes, 4 the link arc.
for k in range(4):
    fill = int(after[k].split(":")[0])
    channels = [(fill >> s) & 255 for s in (0, 8, 16)]
    if after[k] == before[k] or 255 not in channels or min(channels) < 192:
        sys.exit("node %d: %s -> %s" % (k, before[k], after[k]))
if after[4] != before[4]:
    sys.exit("the link arc changed")' "$before" "$after" || fail "the colours went from $before to $after"
    expect_setting SYS RndColBknon 1
    ;;

  chart-commands)
    # The Star chart's drop-down commands: プロパティ shows the chart and its properties, リセット asks
    # and lays it out again (after the question), イメージ hides the chart's pictures; all saved.
    "$make_document" "$work/doc.rvl"
    script star "command ID_PROPERTY_STAR" "log-view" "log-selection" "answer yes" "command ID_FIRST_POS_STAR" \
      "command ID_SHOW_IMAGE" "key ctrl+s" "quit"
    run star "$work/doc.rvl"
    grep -q '^view .* chart 1$' "$work/star.log" || fail "the Star chart is not shown"
    expect star.log "selection main -1 pane 8 selected"
    expect star.log "message question yes ノード位置が最初の状態に戻りますがよろしいですか\\n※ 直後であれば、アンドゥボタンで戻すことができます"
    "$cli" dump "$work/doc.rvl" | python3 -c '
import json, sys
h = json.load(sys.stdin)["header"]
sys.exit(h["CurrentChart"] != 1 or h["ShowImages"] != [1, 0, 1, 1])' || fail "the document does not show the Star chart without pictures"
    ;;

  click-select)
    # Real pointer input: a click selects a node, Ctrl+click adds a second, Shift+click takes the
    # first away again, a rubber band drawn round two nodes (from empty canvas) selects just them,
    # and Tab moves the main selection on.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    script clicks "log-view" "log-rect 1" "log-rect 2" "log-rect 3" \
      "wait-file $work/click" "log-selection" "wait-file $work/ctrl" "log-selection" \
      "wait-file $work/shift" "log-selection" "wait-file $work/band" "log-selection" \
      "key tab" "log-selection" "key ctrl+s" "quit"
    run clicks "$work/doc.rvl" &
    program=$!
    wait_for clicks.log '^rect 3 '
    read -r _ vx vy _ < <(grep -m1 '^view ' "$work/clicks.log")
    # point I DX DY: the screen point of object I's title rectangle, its centre when DX and DY are 0,
    # else DX and DY pixels beyond its left or right and top or bottom edge.
    point() { awk -v i="$1" -v vx="$vx" -v vy="$vy" -v dx="$2" -v dy="$3" '$1 == "rect" && $2 == i {
      x = dx < 0 ? $3 + dx : dx > 0 ? $5 + dx : ($3 + $5) / 2
      y = dy < 0 ? $4 + dy : dy > 0 ? $6 + dy : ($4 + $6) / 2
      printf "%d %d\n", vx + x, vy + y }' "$work/clicks.log"; }
    # step FILE PATTERN: lets the script log the selection, then waits for that line.
    step() { touch "$work/$1"; wait_for clicks.log "$2"; }
    read -r ax ay < <(point 1 0 0)
    read -r bx by < <(point 2 0 0)
    xdotool mousemove "$ax" "$ay" click 1
    step click '^selection main 1 pane 2 selected 1$'
    xdotool mousemove "$bx" "$by" keydown ctrl click 1 keyup ctrl
    step ctrl '^selection main 2 pane 2 selected 1 2$'
    xdotool mousemove "$ax" "$ay" keydown shift click 1 keyup shift
    step shift '^selection main 2 pane 2 selected 2$'
    read -r x1 y1 < <(point 1 -15 -15)
    read -r x2 y2 < <(point 2 15 15)
    xdotool mousemove "$x1" "$y1" mousedown 1 mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) \
      mousemove "$x2" "$y2" mouseup 1
    # The band holds nodes 1 and 2 only; the last end node in it becomes the main selection.
    step band '^selection main 2 pane 2 selected 1 2$'
    wait "$program" || fail "the program failed"
    # Tab makes the next object the main selection in place of the old one.
    expect clicks.log "selection main 3 pane 2 selected 1 3"
    "$cli" dump "$work/doc.rvl" | grep -q '"CurrentObject":3' || fail "the saved main selection is not node 3"
    ;;

  zoom-grid)
    # The zoom and grid commands of the ribbon, then real input: a click on the zoom console's plus
    # button and Ctrl with the wheel; the document saved with Ctrl+S keeps the zoom, grid and console.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    script zoom "command ZOOM_200" "command ID_GRID_2" "command ID_GRID_BTN" "command ID_GRID_BTN" \
      "command ID_ZOOM_DEF" "log-view" "screenshot $work/console.png" "wait-file $work/plus" \
      "wait-file $work/wheel" "key ctrl+s" "quit"
    run zoom "$work/doc.rvl" &
    program=$!
    wait_for zoom.log '^screenshot'
    read -r _ vx vy _ < <(grep -m1 '^view ' "$work/zoom.log")
    # The console stands at (79, 79) of the view; its plus button 65 - 60 = 5 .. 35 above-left of it.
    xdotool mousemove $((vx + 79)) $((vy + 79 - 45)) click 1
    touch "$work/plus"
    xdotool mousemove $((vx + 400)) $((vy + 400)) keydown ctrl click 5 click 5 keyup ctrl
    touch "$work/wheel"
    wait "$program" || fail "the program failed"
    dump=$("$cli" dump "$work/doc.rvl")
    # 200 %, plus 1 % from the button, less 20 % from two notches towards the user.
    echo "$dump" | grep -qE '"Zoom":\[1\.8(1|099)' || fail "the zoom is not 1.81: $(echo "$dump" | grep -o '"Zoom":[^]]*')"
    echo "$dump" | grep -q '"GridMode":2' || fail "the grid is not back on at 40 pixels"
    echo "$dump" | grep -q '"ConsoleX":79,"ConsoleY":79' || fail "the console is not at (79, 79)"
    # The console's face is drawn over the view: its green shows at its centre.
    pixel=$(convert "$work/console.png" -format "%[pixel:p{$((vx + 79)),$((vy + 79 + 30))}]" info:)
    [ "$pixel" != "srgb(200,220,120)" ] || fail "no console over the view"
    ;;

  drag-edit | star-drag-edit)
    # Real pointer drags: a node dragged down moves; dropped on another node's left half it gets a
    # link arc to it, on its right half that node becomes its parent; Ctrl+Z takes that back. Each
    # step is read back from the document saved with Ctrl+S. In the Box chart, and in the Star chart,
    # where the drag moves the node's Star position only.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    show=()
    moved="[{'X': 600, 'Y': 300}, {'X': 600, 'Y': 200}, {'X': 600, 'Y': 200}, {'X': 600, 'Y': 200}]"
    if [ "$case_name" = star-drag-edit ]; then
      show=("command ID_VIEW_STAR")
      moved="[{'X': 600, 'Y': 200}, {'X': 600, 'Y': 300}, {'X': 600, 'Y': 200}, {'X': 600, 'Y': 200}]"
    fi
    script drag "${show[@]}" "log-view" "log-rect 3" "wait-file $work/moved" \
      "key ctrl+s" "log-rect 2" "log-rect 3" "wait-file $work/linked" \
      "key ctrl+s" "log-rect 2" "log-rect 3" "wait-file $work/related" \
      "key ctrl+s" "log-selection" "wait-file $work/checked" \
      "key ctrl+z" "key ctrl+s" "quit"
    run drag "$work/doc.rvl" &
    program=$!
    # spot I X-SHARE: the screen point X-SHARE quarters across object I's last logged title
    # rectangle, one pixel below its top.
    spot() { awk -v i="$1" -v q="$2" -v vx="$vx" -v vy="$vy" '$1 == "rect" && $2 == i { l = $3; t = $4; r = $5 }
      END { printf "%d %d\n", vx + l + (r - l) * q / 4, vy + t + 1 }' "$work/drag.log"; }
    # drag X1 Y1 X2 Y2: the left button held from one screen point to the other in steps, at a
    # hand's pace.
    drag() {
      xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.1 \
        mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.1 mousemove "$3" "$4" sleep 0.2 mouseup 1
    }
    # node SERIAL FIELD: a field of the node with that serial in the saved document.
    node() {
      "$cli" dump "$work/doc.rvl" | python3 -c "import json, sys
d = json.load(sys.stdin)
print([o for o in d['objects'] if o['Kind'] == 2 and o['Serial'] == $1][0]['$2'])"
    }
    arcs() { "$cli" dump "$work/doc.rvl" | python3 -c "import json, sys
d = json.load(sys.stdin)
print(' '.join('%d>%d' % (o['Serial'], o['ToSerial']) for o in d['objects'] if o['Kind'] == 1))"; }
    wait_for drag.log '^rect 3 '
    read -r _ vx vy _ < <(grep -m1 '^view ' "$work/drag.log")
    [ ${#show[@]} = 0 ] || grep -q '^view .* chart 1$' "$work/drag.log" || fail "the Star chart is not shown"
    read -r x y < <(spot 3 2)
    drag "$x" "$y" "$x" $((y + 100))
    touch "$work/moved"
    wait_for drag.log '^rect 3 ' 2
    [ "$(node 4 Pos)" = "$moved" ] || fail "the dragged node is at $(node 4 Pos)"
    read -r x y < <(spot 3 2)
    read -r tx ty < <(spot 2 1)
    drag "$x" "$y" "$tx" "$ty"
    touch "$work/linked"
    wait_for drag.log '^rect 3 ' 3
    [ "$(arcs)" = "2>3 4>3" ] || fail "the arcs after the left-half drop are $(arcs)"
    [ "$(node 4 Pos)" = "$moved" ] || fail "the linking drop moved the node"
    read -r x y < <(spot 3 2)
    read -r tx ty < <(spot 2 3)
    drag "$x" "$y" "$tx" "$ty"
    touch "$work/related"
    wait_for drag.log '^selection '
    [ "$(node 4 ParentSerials)" = "[1, 3, 0, 0, 0, 0, 0, 0, 0, 0]" ] || fail "the parents after the right-half drop are $(node 4 ParentSerials)"
    [ "$(node 3 IsEndNode)" = 0 ] || fail "the target did not become a parent node"
    touch "$work/checked"
    wait "$program" || fail "the program failed"
    [ "$(node 4 ParentSerials)" = "[1, 0, 0, 0, 0, 0, 0, 0, 0, 0]" ] || fail "Ctrl+Z left the parents $(node 4 ParentSerials)"
    [ "$(node 3 IsEndNode)" = 1 ] || fail "Ctrl+Z left the target a parent node"
    ;;

  delete-key)
    # Real input: a click selects a node, the Delete key deletes it with its link arc once the
    # question is answered Yes, and the document saved with Ctrl+S no longer holds them.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    script delete "answer yes" "log-view" "log-rect 1" "wait-file $work/deleted" "quit"
    run delete "$work/doc.rvl" &
    program=$!
    wait_for delete.log '^rect 1 '
    read -r x y < <(centre delete.log 1)
    xdotool mousemove "$x" "$y" click 1
    xdotool key Delete
    wait_for delete.log '^message question yes '
    xdotool key ctrl+s
    expect_titles "$work/doc.rvl" '"Title":"group" "Title":"b" "Title":"c" '
    touch "$work/deleted"
    wait "$program" || fail "the program failed"
    expect delete.log "message question yes 選択されているオブジェクトを削除してもよろしいですか"
    [ "$("$cli" info "$work/doc.rvl")" = "Arc 0(0) P-Node 1(0) E-Node 2(1) Object 3" ] ||
      fail "the link arc of the deleted node is left: $("$cli" info "$work/doc.rvl")"
    ;;

  copy-paste-undo)
    # Real keys: a node clicked is copied with Ctrl+C and pasted with Ctrl+V, picture and all;
    # Ctrl+Z then leaves the saved document as it was before, and a Ctrl+V after it does nothing.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    script paste "log-view" "log-rect 3" "wait-file $work/pasted" "quit"
    run paste "$work/doc.rvl" &
    program=$!
    wait_for paste.log '^rect 3 '
    read -r _ vx vy _ < <(grep -m1 '^view ' "$work/paste.log")
    read -r x y < <(centre paste.log 3)
    xdotool mousemove $((vx + 700)) $((vy + 500)) key ctrl+s
    patiently test -f "$work/doc(back).RVL" || fail "Ctrl+S saved nothing"
    "$cli" dump "$work/doc.rvl" >"$work/before.json"
    xdotool mousemove "$x" "$y" click 1
    xdotool key ctrl+c ctrl+v ctrl+s
    counted() { [ "$("$cli" info "$work/doc.rvl")" = "$1" ]; }
    patiently counted "Arc 1(0) P-Node 1(0) E-Node 4(2) Object 6" ||
      fail "the paste saved $("$cli" info "$work/doc.rvl")"
    "$cli" dump "$work/doc.rvl" | python3 -c '
import json, sys
o = json.load(sys.stdin)["objects"]
copy, original = o[5], o[3]
assert copy["Title"] == original["Title"] == "c", copy["Title"]
assert copy["ToSerial"] == original["Serial"] and copy["Serial"] == 5, (copy["Serial"], copy["ToSerial"])
assert copy["Image"] and copy["ImageBytes"] == original["ImageBytes"] > 0
assert copy["Pos"][0] == {"X": original["Pos"][0]["X"] + 10, "Y": original["Pos"][0]["Y"] + 10}, copy["Pos"]
' || fail "the pasted node is not a copy of the clicked one"
    # After the undo the copies are forgotten: Ctrl+V pastes nothing.
    xdotool key ctrl+z ctrl+v ctrl+s
    patiently counted "Arc 1(0) P-Node 1(0) E-Node 3(1) Object 5" || fail "Ctrl+Z left $("$cli" info "$work/doc.rvl")"
    touch "$work/pasted"
    wait "$program" || fail "the program failed"
    "$cli" dump "$work/doc.rvl" | cmp -s - "$work/before.json" ||
      fail "the document after the undo differs: $(diff <("$cli" dump "$work/doc.rvl" | tr ',' '\n') <(tr ',' '\n' <"$work/before.json") | head)"
    ;;

  context-menu)
    # Real right clicks: the node menu's "テキストの変更(&T)" opens the text dialog, whose text is
    # changed and saved; the node menu's "削除(&D)" deletes another node once the question is
    # answered Yes. The document saved with Ctrl+S holds the new title and not the deleted node.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    script menu "log-view" "log-rect 1" "log-rect 2" "wait-file $work/typed" "dialog-log" \
      "screenshot $work/dialog.png" "dialog-set text 新しい名前" "dialog-press ok" "answer yes" "log-title" \
      "wait-file $work/deleted" "quit"
    run menu "$work/doc.rvl" &
    program=$!
    wait_for menu.log '^rect 2 '
    read -r x y < <(centre menu.log 2)
    xdotool mousemove "$x" "$y" click 3 sleep 0.5 key t
    touch "$work/typed"
    wait_for menu.log '^title '
    read -r x y < <(centre menu.log 1)
    xdotool mousemove "$x" "$y" click 3 sleep 0.5 key d
    wait_for menu.log '^message question yes '
    xdotool key ctrl+s
    expect_titles "$work/doc.rvl" '"Title":"group" "Title":"新しい名前" "Title":"c" '
    touch "$work/deleted"
    wait "$program" || fail "the program failed"
    expect menu.log "dialog テキストの編集"
    expect menu.log "control text b"
    expect menu.log "message question yes 選択されているオブジェクトを削除してもよろしいですか"
    ;;

  edit-keys)
    # Real input: a double-click on a node opens its title in place; Ctrl+A selects the text, Return
    # gives the typed title a line break and Ctrl+S stores the edit before it saves. Then a click
    # selects another node, which the arrow keys move 10 units a press at 100 %, 1 with Ctrl.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    script edit "log-view" "log-rect 1" "log-rect 2" "wait-file $work/opened" "log-window edit-box" \
      "wait-file $work/stored" "log-selection" "wait-file $work/moved" "key ctrl+s" "quit"
    run edit "$work/doc.rvl" &
    program=$!
    wait_for edit.log '^rect 2 '
    # field SERIAL FIELD: a field of the node with that serial in the saved document.
    field() {
      "$cli" dump "$work/doc.rvl" | python3 -c "import json, sys
d = json.load(sys.stdin)
print(repr([o for o in d['objects'] if o['Kind'] == 2 and o['Serial'] == $1][0]['$2']))"
    }
    field_is() { [ "$(field "$1" "$2")" = "$3" ]; }
    read -r ax ay < <(centre edit.log 1)
    xdotool mousemove "$ax" "$ay" click --repeat 2 --delay 80 1
    touch "$work/opened"
    wait_for edit.log '^window edit-box .* shown$'
    xdotool key ctrl+a
    xdotool type --delay 60 "Renamed"
    xdotool key Return
    xdotool type --delay 60 "Node"
    xdotool key ctrl+s
    patiently field_is 2 Title "'Renamed\\r\\nNode'" || fail "the edited title is $(field 2 Title)"
    touch "$work/stored"
    wait_for edit.log '^selection '
    read -r bx by < <(centre edit.log 2)
    xdotool mousemove "$bx" "$by" click 1
    xdotool key Right Right Down ctrl+Left
    touch "$work/moved"
    wait "$program" || fail "the program failed"
    field_is 3 Pos "[{'X': 419, 'Y': 210}, {'X': 400, 'Y': 200}, {'X': 400, 'Y': 200}, {'X': 400, 'Y': 200}]" ||
      fail "the arrow keys left the node at $(field 3 Pos)"
    ;;

  file-drop)
    # A PNG let go over a node through the view's drop target (the toolkit's path of a drag from the
    # file manager) becomes its picture after the question; let go over empty canvas, it comes with
    # a new node "新規 ノード1". The Action chart refuses a drag and says so in the status bar.
    "$make_document" "$work/doc.rvl" --spread
    convert -size 40x20 xc:red "$work/red.png"
    script where "log-rect 1" "quit"
    run where "$work/doc.rvl"
    read -r _ _ left top right bottom < <(grep -m1 '^rect 1 ' "$work/where.log")
    script drop "answer yes" "drop-file $(((left + right) / 2)) $(((top + bottom) / 2)) $work/red.png" \
      "drop-file 300 400 $work/red.png" "drop-file 300 400 $work/missing.png" "key ctrl+s" \
      "command ID_VIEW_ACT" "drop-file 300 400 $work/red.png" "log-status" "quit"
    run drop "$work/doc.rvl"
    expect drop.log "message question yes 現在セットされているイメージを変更しますか"
    expect drop.log "drop-refused"
    expect drop.log "status message アクションチャートにはドラッグ＆ドロップできません"
    "$cli" dump "$work/doc.rvl" | python3 -c '
import json, sys
objects = json.load(sys.stdin)["objects"]
assert len(objects) == 6, len(objects)
assert objects[1]["Image"] and objects[1]["ImageBytes"] > 0, objects[1]["ImageBytes"]
new = objects[5]
assert new["Title"] == "新規 ノード1" and new["Image"] and new["IsEndNode"] == 1, new["Title"]
assert new["Pos"][0] == {"X": 300, "Y": 400}, new["Pos"]
' || fail "the dropped picture is not in the saved document"
    ;;

  star-open)
    # The Star chart is laid out when first shown and saved with its positions; a document left in
    # it opens in it again.
    "$make_document" "$work/doc.rvl"
    script switch "command ID_VIEW_STAR" "key ctrl+s" "quit"
    run switch "$work/doc.rvl"
    "$cli" dump "$work/doc.rvl" >"$work/doc.json"
    python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
nodes = [o for o in d["objects"] if o["Kind"] == 2]
sys.exit(d["header"]["CurrentChart"] != 1 or any(o["Pos"][1] == {"X": -1, "Y": -1} for o in nodes))' \
      "$work/doc.json" || fail "the Star chart was not laid out and saved"
    script open "log-view" "screenshot $work/star.png" "quit"
    run open "$work/doc.rvl"
    grep -q '^view .* chart 1$' "$work/open.log" || fail "the document did not open in the Star chart"
    expect open.log "screenshot saved"
    reject open.log "message "
    # The ribbon's reset serves the Star chart too: after its question the chart is laid out
    # afresh, the root (placed at the top left by the document) in the middle of the view.
    "$make_document" "$work/spread.rvl" --spread
    script reset "command ID_VIEW_STAR" "answer yes" "command ID_FIRST_POS_FLOW" "command ID_FILE_SAVE" "quit"
    run reset "$work/spread.rvl"
    expect reset.log "message question yes ノード位置が最初の状態に戻りますがよろしいですか\n※ 直後であれば、アンドゥボタンで戻すことができます"
    "$cli" dump "$work/spread.rvl" | python3 -c '
import json, sys
d = json.load(sys.stdin)
root = next(o for o in d["objects"] if o["Kind"] == 2 and o["Serial"] == 1)["Pos"][1]
sys.exit(abs(root["X"] - 750) > 150 or abs(root["Y"] - 750) > 150)' || fail "the reset did not lay the Star chart out"
    ;;

  action-recentre)
    # A double-click on a node of a document shown in the Action chart makes that node the centre:
    # after the animation it stands in the middle of the rings, and Ctrl+S saves it as the centre.
    # The document's Action chart shows no headline, which would take the double-click of a node
    # laid out under it.
    "$make_document" "$work/doc.rvl"
    # Shown in the Action chart once, its view as large as the window so every node can be reached,
    # laid out around its centre with F5 and saved.
    script prepare "command ID_VIEW_ACT" "command ID_GAMEN_SIZE_ACT" "key f5" "key ctrl+s" "quit"
    run prepare "$work/doc.rvl"
    "$cli" dump "$work/doc.rvl" | grep -q '"CurrentChart":2' || fail "the document was not saved in the Action chart"
    # The first node other than the centre, with its place in the chart.
    read -r node px py < <("$cli" dump "$work/doc.rvl" | python3 -c '
import json, sys
d = json.load(sys.stdin)
centre = d["header"]["ActCenterObject"]
i = next(i for i, o in enumerate(d["objects"]) if o["Kind"] == 2 and i != centre)
print(i, d["objects"][i]["ActCurrent"]["X"], d["objects"][i]["ActCurrent"]["Y"])')
    # The view is logged again once the animation after the double-click has ended.
    script recentre "log-view" "wait-file $work/clicked" "log-view" "wait-file $work/saved" "quit"
    run recentre "$work/doc.rvl" &
    program=$!
    wait_for recentre.log '^view '
    read -r _ x y _ _ _ sx sy _ _ < <(grep -m1 '^view ' "$work/recentre.log")
    grep -q 'chart 2$' "$work/recentre.log" || fail "the document did not open in the Action chart"
    xdotool mousemove $((x + px - sx)) $((y + py - sy)) click --repeat 2 --delay 80 1
    touch "$work/clicked"
    wait_for recentre.log '^view ' 2
    xdotool key ctrl+s
    touch "$work/saved"
    wait "$program" || fail "the program failed"
    "$cli" dump "$work/doc.rvl" | python3 -c '
import json, sys
d = json.load(sys.stdin)
h, node = d["header"], int(sys.argv[1])
o = d["objects"][node]
assert h["ActCenterObject"] == node, ("centre", h["ActCenterObject"], node)
assert (o["ActTarget"]["X"], o["ActTarget"]["Y"]) == (h["ActCenterX"], h["ActCenterY"]), o["ActTarget"]
assert all(n["ActCurrent"] == n["ActTarget"] for n in d["objects"] if n["Kind"] == 2), "a node stopped half way"
' "$node" || fail "the saved document does not hold node $node as the centre"
    ;;

  search-replace)
    # Real pointer and key input (xdotool): search a title, replace it in bulk, save, undo. Each
    # click that needs what was typed or searched before waits until the program has handled it:
    # the search button, for one, is enabled only once the phrase box holds text.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl"
    script search "log-view" "log-window search-text" "wait-file $work/typed" "log-window search-button" \
      "wait-file $work/searched" "log-search" "log-window result-list-1" "log-window switch-button" \
      "wait-file $work/switched" "log-window replace-text" "answer yes" "wait-file $work/typed-again" \
      "log-window replace-button" "wait-file $work/replaced" "quit"
    run search "$work/doc.rvl" &
    app=$!
    click search.log search-text
    xdotool type --delay 60 "a"
    touch "$work/typed"
    click search.log search-button
    touch "$work/searched"
    wait_for_line search.log "result a【タイトル】(1)"
    expect search.log "result 検索オブジェクト数 4件、ヒット数 1件"
    # The hit row is activated from the keyboard (as a double click does): its object becomes the
    # main selection, which the saved document keeps.
    wait_for search.log '^window result-list-1 '
    read -r _ _ x y _ _ _ < <(grep -m1 '^window result-list-1 ' "$work/search.log")
    xdotool mousemove $((x + 12)) $((y + 8)) click 1
    xdotool key Down Return
    click search.log switch-button
    touch "$work/switched"
    click search.log replace-text
    xdotool type --delay 60 "zz"
    touch "$work/typed-again"
    click search.log replace-button
    wait_for_line search.log "message information ok 置換対象数 4件\\n置換数 1件\\n\\n「すべて」の中から「a」を「zz」に大文字・小文字を区別しないで一括置換を完了しました"
    read -r _ x y width height _ < <(grep -m1 '^view ' "$work/search.log")
    xdotool mousemove $((x + width / 2)) $((y + height / 2))
    xdotool key ctrl+s
    expect_titles "$work/doc.rvl" '"Title":"group" "Title":"zz" "Title":"b" "Title":"c" "Title":"" '
    "$cli" dump "$work/doc.rvl" | grep -q '"CurrentObject":1' || fail "the hit was not selected"
    xdotool key ctrl+z
    xdotool key ctrl+s
    expect_titles "$work/doc.rvl" '"Title":"group" "Title":"a" "Title":"b" "Title":"c" "Title":"" '
    touch "$work/replaced"
    wait "$app" || fail "the editor failed"
    expect search.log "message question yes 置換対象数 : 全 1件\\n\\n「すべて」の中から「a」を「zz」に大文字・小文字を区別しないで一括置換してよろしいですか"
    ;;

  dictionary-dialogs)
    # Real input through the dictionary dialogs: the folder is made, a dictionary and a pair are
    # added, and the pane replaces by it.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl"
    script dic "log-window switch-button" "wait-file $work/s1" \
      "log-window dictionary-manage-button" "wait-file $work/s2" \
      "log-window dictionary-add" "wait-file $work/s3" \
      "log-window name" "log-window name-ok" "wait-file $work/s4" \
      "log-window pair-add" "wait-file $work/s5" \
      "answer yes" "log-window before" "log-window after" "log-window phrase-ok" "wait-file $work/s6" \
      "log-window dictionary-exit" "wait-file $work/s7" \
      "answer yes" "log-window dictionary-replace-button" "wait-file $work/s8" "quit"
    run dic "$work/doc.rvl" &
    app=$!
    click dic.log switch-button && touch "$work/s1"
    click dic.log dictionary-manage-button && touch "$work/s2"
    click dic.log dictionary-add && touch "$work/s3"
    click dic.log name && xdotool type --delay 60 "places"
    click dic.log name-ok && touch "$work/s4"
    patiently test -f "$HOME/dic/places" || fail "the dictionary file was not made: $(ls -R "$HOME")"
    click dic.log pair-add && touch "$work/s5"
    click dic.log before && xdotool type --delay 60 "b"
    click dic.log after && xdotool type --delay 60 "bee"
    click dic.log phrase-ok
    wait_for_line dic.log "message question yes 置換前の語句：b\\n置換後の語句：bee\\n\\nを置換辞書『places』へ登録してよろしいですか"
    # The pair is written once the answer is in: the line after the wait shows it done.
    touch "$work/s6"
    wait_for dic.log '^window dictionary-exit '
    [ "$(od -An -c "$HOME/dic/places" | tr -s ' ')" = " b \t b e e \r \n" ] || fail "dictionary bytes: $(od -c "$HOME/dic/places")"
    click dic.log dictionary-exit && touch "$work/s7"
    click dic.log dictionary-replace-button
    wait_for_line dic.log "message information ok 置換対象数 4件\\n置換数 1件\\n\\n「すべて」の中の文字を置換辞書「places」を使用して大文字・小文字を区別しないで一括置換を完了しました"
    touch "$work/s8"
    wait "$app" || fail "the editor failed"
    expect_setting Search RepDic places
    ;;

  image-save)
    # The chart saved as images through the command; the PNG is as wide and high as the view and
    # no object stays selected. The JPEG asks its quality in its dialog.
    "$make_document" "$work/doc.rvl"
    script image "file $work/chart.png" "answer no" "command ID_FILE_IMAGE" "sleep 500" \
      "file $work/chart.jpeg" "answer no" "command ID_FILE_IMAGE" "sleep 500" "dialog-log" "dialog-press ok" \
      "sleep 500" "quit"
    run image "$work/doc.rvl"
    expect image.log "file-dialog image 無題の見出し -> $work/chart.png"
    expect image.log "message question no 正常に保存しました\\n保存場所を表示しますか"
    expect image.log "dialog 画質設定"
    [ "$(identify -format '%m %w %h' "$work/chart.png")" = "PNG 1500 1500" ] || fail "chart.png: $(identify "$work/chart.png")"
    [ "$(identify -format '%m %Q' "$work/chart.jpeg")" = "JPEG 100" ] || fail "chart.jpeg: $(identify "$work/chart.jpeg")"
    expect_setting Last Quality 100
    ;;

  print-dialog)
    # Ctrl+P opens the print dialog; turning it to landscape and showing the margins is kept.
    "$make_document" "$work/doc.rvl"
    script print "sleep 300" "key ctrl+p" "sleep 1500" "dialog-log" "dialog-set Landscape 1" \
      "dialog-set DspYohaku 1" "dialog-set HaniPages 1" "dialog-set AllOne 1" "dialog-press cancel" "quit"
    run print "$work/doc.rvl"
    expect print.log "dialog 印刷"
    expect print.log "control Portrait 1"
    expect print.log "control HaniAll 1"
    expect_setting Insatu Orientation 2
    expect_setting Insatu DspYohaku 1
    expect_setting Insatu Hani 3
    expect_setting Insatu AllOne 1
    ;;

  print-to-file)
    # Printing through the toolkit's own print dialog to its file printer, with real keys: the PDF
    # has the pages the chart is cut into (3 across and 2 down for 1500 x 1500 pixels on A4 with
    # the default margins), and the first shows the chart's top-left corner at the margins.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    command -v pdfinfo >/dev/null || { echo "poppler-utils is not installed: skipped"; exit 77; }
    export LC_ALL=C.UTF-8  # the toolkit's dialog in English, titled "Print"
    "$make_document" "$work/doc.rvl"
    script print "key ctrl+p" "dialog-press ok" "quit"
    # The file printer writes into the folder the program runs in.
    (cd "$HOME" && run print "$work/doc.rvl") &
    program=$!
    printer_dialog() { xdotool search --onlyvisible --name '^Print$' | head -1 | grep .; }
    patiently printer_dialog >/dev/null || fail "the toolkit's print dialog did not show"
    dialog=$(printer_dialog)
    xdotool mousemove --window "$dialog" 300 300
    # The file printer is the only one. Once the list has it, Down selects it, its row turns from
    # white to the selection's colour, and Return prints to ~/output.pdf.
    chosen() {
      xdotool key Down
      [ "$(import -window "$dialog" -crop 1x1+300+80 -format '%[hex:p{0,0}]' info:)" != FFFFFF ]
    }
    patiently chosen || fail "the file printer never came into the print dialog's list"
    xdotool key Return
    wait "$program" || fail "the program failed"
    reject print.log "message "
    pdf="$HOME/output.pdf"
    [ -f "$pdf" ] || fail "no PDF was printed"
    pdfinfo "$pdf" | grep -q '^Pages: *6$' || fail "the PDF has $(pdfinfo "$pdf" | grep Pages)"
    pdfinfo "$pdf" | grep -q '^Page size: .*(A4)' || fail "the pages are not A4"
    pdftoppm -r 72 -f 1 -l 1 -png "$pdf" "$work/page"
    # At 72 dpi the 25 mm margins are 70.9 points: white before them, the chart's background inside
    # its frame after them.
    colour() { convert "$work/page-1.png" -format "%[hex:p{$1,$2}]" info:; }
    [ "$(colour 67 67)" = FFFFFF ] || fail "the margin is $(colour 67 67)"
    [ "$(colour 90 90)" = C8DC78 ] || fail "the chart's corner is $(colour 90 90), not at the margins"
    ;;

  chart-keys)
    # Ctrl+Tab and Ctrl+Shift+Tab typed on the keyboard go round all four charts; after each save
    # the document names the chart shown. Entering the Flow chart lays it out.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    cp "$(dirname "$0")/../../samples/sample.rvl" "$work/doc.rvl"
    script keys "wait-file $work/cycled" "log-view" "quit"
    run keys "$work/doc.rvl" &
    app=$!
    wait_for_line keys.log started
    window=$(xdotool search --sync --onlyvisible --name 'ラヴェロ' | head -1)
    xdotool windowfocus --sync "$window"
    # type KEY, then Ctrl+S, and wait until the saved document shows chart EXPECTED.
    type_and_save() {
      xdotool key --clearmodifiers "$1" ctrl+s
      for _ in $(seq 100); do
        "$cli" dump "$work/doc.rvl" >"$work/dump.json" || true
        grep -q "\"CurrentChart\":$2," "$work/dump.json" && return 0
        sleep 0.1
      done
      fail "after $1 the saved document does not show chart $2"
    }
    type_and_save ctrl+Tab 1
    type_and_save ctrl+Tab 2
    type_and_save ctrl+Tab 3
    python3 -c '
import json, sys
nodes = [o for o in json.load(sys.stdin)["objects"] if o["Kind"] == 2]
sys.exit(any(o["Pos"][3] == {"X": -1, "Y": -1} for o in nodes) or not nodes)' <"$work/dump.json" ||
      fail "the Flow chart was not laid out when it was shown"
    type_and_save ctrl+Tab 0
    type_and_save ctrl+shift+Tab 3
    type_and_save ctrl+shift+Tab 2
    touch "$work/cycled"
    wait "$app" || fail "the editor failed"
    grep -q ' chart 2$' "$work/keys.log" || fail "the view does not show the Action chart"
    # Back from the Flow chart with Ctrl+Tab, the Box chart is where it was left.
    "$make_document" "$work/scrolled.rvl" --scrolled
    script round "wait-file $work/to-flow" "sleep 300" "log-view" "wait-file $work/to-box" "sleep 300" "log-view" "quit"
    run round "$work/scrolled.rvl" &
    app=$!
    wait_for_line round.log started
    sleep 1
    xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --name 'ラヴェロ' | head -1)"
    xdotool key --clearmodifiers ctrl+shift+Tab
    touch "$work/to-flow"
    for _ in $(seq 100); do grep -q '^view ' "$work/round.log" && break; sleep 0.1; done
    grep -q '^view .* chart 3$' "$work/round.log" || fail "Ctrl+Shift+Tab did not go from the Box chart to the Flow chart"
    xdotool key --clearmodifiers ctrl+Tab
    touch "$work/to-box"
    wait "$app" || fail "the editor failed"
    grep -q '^view .* scroll 900 250 chart 0$' "$work/round.log" || fail "the Box chart did not come back to 900 250"
    ;;

  flow-reset)
    # The Flow chart's reset asks first: declined, the document keeps its Flow positions; agreed,
    # the chart is laid out afresh, parent above children.
    "$make_document" "$work/doc.rvl"
    script declined "command ID_VIEW_FLOW" "sleep 300" "command ID_FIRST_POS_FLOW" "sleep 300" \
      "command ID_FILE_SAVE" "sleep 500" "quit"
    run declined "$work/doc.rvl"
    expect declined.log "message question no ノード位置が最初の状態に戻りますがよろしいですか\n※ 直後であれば、アンドゥボタンで戻すことができます"
    flow_positions() {
      "$cli" dump "$work/doc.rvl" >"$work/dump.json"
      python3 -c '
import json
d = json.load(open("'"$work/dump.json"'"))
print(d["header"]["CurrentChart"], " ".join("%d,%d" % (o["Pos"][3]["X"], o["Pos"][3]["Y"]) for o in d["objects"] if o["Kind"] == 2))'
    }
    [ "$(flow_positions)" = "3 0,0 0,0 0,0 0,0" ] || fail "declining changed the Flow positions: $(flow_positions)"
    script agreed "answer yes" "command ID_FIRST_POS_FLOW" "sleep 300" "command ID_FILE_SAVE" "sleep 500" "quit"
    run agreed "$work/doc.rvl"
    read -r chart root first second third < <(flow_positions)
    [ "$chart" = 3 ] || fail "the document left the Flow chart"
    [ "${root#*,}" -lt "${first#*,}" ] && [ "${first#*,}" = "${second#*,}" ] && [ "${second#*,}" = "${third#*,}" ] ||
      fail "the reset did not lay the chart out: $root $first $second $third"
    ;;

  data-panel)
    # Import a CSV file into the new document, export it again as CSV, save it; then an import
    # from the history of a damaged workbook is refused and leaves the document as it was.
    printf '見出し\r\n,家族,家の記事,,父,,母,夫婦,結婚\r\n,家族,家の記事,,母,\r\n' | iconv -t CP932 >"$work/team.csv"
    script import \
      "answer yes" "file $work/team.csv" "command ID_IMPORT_OBJ" "sleep 300" "log-status" \
      "answer no" "file $work/out.csv" "answer no" "command ID_EXPORT_OBJ" "sleep 300" \
      "file $work/team" "key ctrl+s" "sleep 1000" "log-title" "quit"
    run import
    expect import.log "file-dialog import 0 -> $work/team.csv"
    expect import.log "message question yes ２行目から読込みを開始しますか\\n１行目から読込む-「いいえ」\\n中止-「キャンセル」\\n※ １行目がデータの見出しのときは「はい」にしてください"
    expect import.log "status object Object 4"
    expect import.log "title team.rvl - ラヴェロ"
    [ "$("$cli" info "$work/team.rvl")" = "Arc 1(0) P-Node 1(0) E-Node 2(0) Object 4" ] || fail "team.rvl reads back wrong"
    "$cli" dump "$work/team.rvl" | grep -q '"Text":"team"' || fail "the headline is not the file's name"
    expect_setting Load Import0 "$work/team.csv"
    iconv -f CP932 "$work/out.csv" | tail -n 2 | cmp -s - <(iconv -f CP932 "$work/team.csv" | tail -n 2) ||
      fail "the exported rows differ from the imported ones"

    printf 'PK\003\004broken' >"$work/broken.xlsx"
    sed -i "s|^Import0=.*|Import0=$work/broken.xlsx|" "$settings"
    script history "command ID_IMPORT_F1" "sleep 300" "log-status" "quit"
    run history "$work/team.rvl"
    expect history.log "message stop ok Excelからの読込みに失敗しました"
    expect history.log "status object Object 4"
    expect_setting Load Import0 "$work/broken.xlsx"
    ;;

  damaged-settings)
    # A settings file with lines that cannot be read: after a start, an open and a close, every value
    # that could be read is still in the settings file, and the damaged file is kept as it was.
    "$make_document" "$work/doc.rvl"
    mkdir -p "$(dirname "$settings")"
    printf '[SYS]\nMakeBackup=0\nthis line is no setting\n[NodeDef]\nFontSize=20\nrefMen=255\n' >"$settings"
    printf '[Insatu]\nPaperSize=8\nMarginLmm=\xff\xfe\n[Workspace]\nApplicationLook=212\n' >>"$settings"
    cp "$settings" "$work/damaged.ini"
    script damaged "log-title" "quit"
    run damaged "$work/doc.rvl"
    expect damaged.log "message warning ok $settings.unreadable\\n設定ファイルの一部を読み込めませんでした\\n読み込めた設定を使い、元のファイルは上の名前で残しました"
    expect damaged.log "title doc.rvl - ラヴェロ"
    cmp -s "$settings.unreadable" "$work/damaged.ini" || fail "the damaged file was not kept as it was"
    expect_setting SYS MakeBackup 0
    expect_setting NodeDef FontSize 20
    expect_setting NodeDef refMen 255
    expect_setting Insatu PaperSize 8
    expect_setting Workspace ApplicationLook 212
    expect_setting "Recent File List" File1 "$work/doc.rvl"
    # Told once: the next start finds a whole file.
    script again "log-title" "quit"
    run again
    reject again.log "message "
    ;;

  properties-pane)
    # Real pointer and key input: a click selects a node and the properties pane shows it; the line
    # width typed into the pane's grid (Ctrl+A selecting the cell's text, not the objects) is stored,
    # saved with Ctrl+S and taken back by Ctrl+Z. The hook only tells where the row's cell is
    # (scrolling the grid to it, as a user would).
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    script pane "log-properties" "command ID_VIEW_STAR" "log-properties" "command ID_PROPERTY_STAR" \
      "log-properties" "command ID_VIEW_BOX" \
      "log-view" "log-rect 1" "wait-file $work/clicked" "log-selection" \
      "log-properties" "log-property 線の太さ" "wait-file $work/typed" "log-properties" "log-title" \
      "wait-file $work/undone" "log-properties" "log-title" "quit"
    run pane "$work/doc.rvl" &
    program=$!
    wait_for pane.log '^rect 1 '
    read -r _ vx vy _ < <(grep -m1 '^view ' "$work/pane.log")
    read -r _ _ left top right bottom < <(grep -m1 '^rect 1 ' "$work/pane.log")
    xdotool mousemove $((vx + (left + right) / 2)) $((vy + (top + bottom) / 2)) click 1
    touch "$work/clicked"
    wait_for pane.log '^cell 線の太さ '
    read -r _ _ x y width height < <(grep -m1 '^cell ' "$work/pane.log")
    [ "$width" -gt 0 ] || fail "the pane shows no line width"
    xdotool mousemove $((x + 12)) $((y + height / 2)) click 1 sleep 0.3 key ctrl+a type 7
    xdotool key Return sleep 0.3 key ctrl+s
    touch "$work/typed"
    wait_for pane.log '^title '
    futosa() { "$cli" dump "$work/doc.rvl" | python3 -c 'import json, sys; print(json.load(sys.stdin)["objects"][1]["Futosa"])'; }
    [ "$(futosa)" = 7 ] || fail "the saved line width is $(futosa), not 7"
    xdotool key ctrl+z sleep 0.3 key ctrl+s
    touch "$work/undone"
    wait "$program" || fail "the program failed"
    expect pane.log "property title プロパティ[ボックスチャート]"
    expect pane.log "property title プロパティ"
    expect pane.log "property title プロパティ[スターチャート]"
    expect pane.log "property １円周上のノード数=25"
    expect pane.log "selection main 1 pane 2 selected 1"
    expect pane.log "property title プロパティ[ノード]"
    expect pane.log "property シリアル№=000002 (greyed)"
    [ "$(grep -c '^property 線の太さ=' "$work/pane.log")" -eq 3 ] || fail "the line width was not logged three times"
    [ "$(grep '^property 線の太さ=' "$work/pane.log" | tr '\n' ' ')" = "property 線の太さ=1 property 線の太さ=7 property 線の太さ=1 " ] ||
      fail "the pane showed $(grep '^property 線の太さ=' "$work/pane.log" | tr '\n' ' ')"
    [ "$(futosa)" = 1 ] || fail "after Ctrl+Z the saved line width is $(futosa), not 1"
    ;;

  person-icon)
    # Real pointer input on the 人物アイコン page: 緑色, 七三分け and the smallest upper body are
    # chosen, the neck-up icon is dragged and let go over the ribbon (nothing is inserted), then the
    # upper body is dragged into the view, and once more into the Action chart, which refuses it;
    # Ctrl+S saves the one new node with its picture.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --spread
    script icons "log-ribbon-tab 人物アイコン" "wait-file $work/page" "log-view" \
      "log-ribbon-button 905" "log-ribbon-button 9608" "log-ribbon-button 881" \
      "log-ribbon-button 642" "log-ribbon-button 644" "wait-file $work/dropped" "log-selection" \
      "command ID_VIEW_ACT" "wait-file $work/over" "log-status" "wait-file $work/released" "key ctrl+s" "quit"
    run icons "$work/doc.rvl" &
    program=$!
    click icons.log "tab-人物アイコン"
    touch "$work/page"
    wait_for icons.log '^window button-644 '
    # centre NAME: the screen point at the middle of a logged button.
    centre() { awk -v n="window button-$1" 'index($0, n " ") == 1 { printf "%d %d\n", $3 + $5 / 2, $4 + $6 / 2 }' \
      "$work/icons.log"; }
    click icons.log button-905
    click icons.log button-9608
    click icons.log button-881
    read -r nx ny < <(centre 644)
    xdotool mousemove "$nx" "$ny" sleep 0.2 mousedown 1 mousemove $((nx + 40)) $((ny + 10)) sleep 0.1 \
      mousemove "$nx" "$ny" sleep 0.1 mouseup 1
    read -r _ vx vy _ < <(grep -m1 '^view ' "$work/icons.log")
    read -r ux uy < <(centre 642)
    xdotool mousemove "$ux" "$uy" sleep 0.2 mousedown 1 mousemove "$ux" $((uy + 80)) sleep 0.1 \
      mousemove $((vx + 300)) $((vy + 250)) sleep 0.1 mousemove $((vx + 500)) $((vy + 420)) sleep 0.1 mouseup 1
    touch "$work/dropped"
    # The Action chart takes no icon: while one is dragged over it the status bar says so.
    wait_for icons.log '^selection '
    xdotool mousemove "$ux" "$uy" sleep 0.2 mousedown 1 mousemove "$ux" $((uy + 80)) sleep 0.1 \
      mousemove $((vx + 300)) $((vy + 250)) sleep 0.1 mousemove $((vx + 320)) $((vy + 260))
    touch "$work/over"
    wait_for icons.log '^status message '
    xdotool mouseup 1
    touch "$work/released"
    wait "$program" || fail "the program failed"
    expect icons.log "selection main 5 pane 2 selected 5"
    expect icons.log "status message アクションチャートにはドラッグ＆ドロップできません"
    reject icons.log "message "
    [ "$("$cli" info "$work/doc.rvl")" = "Arc 1(0) P-Node 1(0) E-Node 4(2) Object 6" ] ||
      fail "one pictured node should have come: $("$cli" info "$work/doc.rvl")"
    node=$("$cli" dump "$work/doc.rvl" | sed 's/.*"Title":"新規 ノード1"//')
    for field in '"Pos":\[{"X":500,"Y":420}' '"ImageW":\[18,18,18,18\]' '"ImageH":\[29,29,29,29\]' \
      '"Image":true' '"TransColor":16777215' '"DefImage":0'; do
      echo "$node" | grep -q "$field" || fail "the new node lacks $field"
    done
    expect_setting SYS IconCol 4
    expect_setting SYS IconOpt 7
    expect_setting SYS ManSize 0
    ;;

  quiet-start)
    # The editor lays out its ribbon and panes on the sample document and closes without one
    # warning of the toolkit (a control squeezed below the room it needs draws one, for instance).
    cp "$(dirname "$0")/../../samples/sample.rvl" "$work/doc.rvl"
    script quiet "log-status" "quit"
    run quiet "$work/doc.rvl" 2>"$work/quiet.err"
    expect quiet.log "status object Object 21"
    ! grep -E '(Gtk|Gdk|GLib|GLib-GObject|Pango)-(WARNING|CRITICAL)' "$work/quiet.err" ||
      fail "the toolkit warned: $(cat "$work/quiet.err")"
    ;;

  status-bar)
    # The status bar under real input: each pane's tooltip where the pointer rests on it; the cursor
    # pane in document units over the Box chart (at 200 %, scrolled) and again in the chart that
    # Ctrl+Tab shows under the resting pointer; the counts after deleting everything and after the
    # undo; the bar's own menu (a right click) hiding a pane.
    command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
    "$make_document" "$work/doc.rvl" --scrolled
    script bar "answer yes" "log-view" "log-status-panes" \
      "wait-file $work/on-e-node" "log-status-tooltip" "wait-file $work/on-cursor" "log-status-tooltip" \
      "wait-file $work/on-view" "log-status" "wait-file $work/switched" "log-status" "log-view" \
      "wait-file $work/deleted" "log-status" "wait-file $work/undone" "log-status" \
      "wait-file $work/hidden" "log-status-panes" "quit"
    run bar "$work/doc.rvl" &
    program=$!
    # pane NAME: the middle of a status bar pane on the screen.
    pane() {
      awk -v n="$1" '$1 == "status-pane" && $2 == n { printf "%d %d\n", $3 + $5 / 2, $4 + $6 / 2; exit }' "$work/bar.log"
    }
    wait_for bar.log '^status-pane cursor '
    # 300 and 200 pixels into the view, clear of the zoom console: the Box chart at 200 % scrolled to
    # (900, 250) has document point (600, 225) there. The pointer comes onto each pane from the view.
    read -r _ vx vy _ < <(grep -m1 '^view ' "$work/bar.log")
    read -r x y < <(pane e-node)
    xdotool mousemove $((vx + 300)) $((vy + 200)) mousemove "$x" "$y"
    touch "$work/on-e-node"
    wait_for bar.log '^status-tooltip '
    read -r x y < <(pane cursor)
    xdotool mousemove $((vx + 300)) $((vy + 200)) mousemove "$x" "$y"
    touch "$work/on-cursor"
    wait_for bar.log '^status-tooltip ' 2
    xdotool mousemove $((vx + 300)) $((vy + 200)) click 1
    touch "$work/on-view"
    wait_for bar.log '^status cursor '
    window=$(xdotool search --sync --onlyvisible --name 'ラヴェロ' | head -1)
    xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+Tab
    touch "$work/switched"
    wait_for bar.log '^view ' 2
    xdotool key ctrl+a Delete
    wait_for bar.log '^message question yes '
    touch "$work/deleted"
    wait_for bar.log '^status cursor ' 3
    xdotool key ctrl+z
    touch "$work/undone"
    wait_for bar.log '^status cursor ' 4
    read -r x y < <(pane arc)
    xdotool mousemove "$x" "$y" click 3
    wait_for bar.log '^menu-open'
    # The second entry: the link arc pane.
    xdotool key Down Down Return
    touch "$work/hidden"
    wait "$program" || fail "the program failed"
    expect bar.log "status-tooltip 末端ノード数(イメージあり)"
    expect bar.log "status-tooltip カーソル位置(単位:Pixel)"
    cursor=$(grep '^status cursor ' "$work/bar.log" | cut -c15- | tr '\n' '/')
    [ "$cursor" = "600, 225/300, 200/300, 200/300, 200/" ] || fail "the cursor pane did not follow the pointer and the chart"
    grep -q '^view .* chart 1$' "$work/bar.log" || fail "Ctrl+Tab did not show the Star chart"
    # The counts as each of the four "log-status" found them: before and after Ctrl+Tab, after the
    # deletion, after its undo.
    counts=$(grep -E '^status (arc|p-node|e-node|object) ' "$work/bar.log" | cut -d' ' -f3- | paste -sd' ' -)
    whole="Arc 1(0) P-Node 1(0) E-Node 3(1) Object 5"
    empty="Arc 0(0) P-Node 0(0) E-Node 0(0) Object 0"
    [ "$counts" = "$whole $whole $empty $whole" ] || fail "the counts did not follow the deletion and its undo: $counts"
    grep -q '^status-pane arc 0 0 0 0 hidden$' "$work/bar.log" || fail "the menu did not hide the link arc pane"
    grep -q '^status-pane p-node .* shown$' "$work/bar.log" || fail "the menu hid more than the link arc pane"
    ;;

  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "passed: $case_name"
