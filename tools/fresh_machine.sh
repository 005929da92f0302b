#!/usr/bin/env bash
# Meets the game as a new user would: on a fresh Debian 12 made with debootstrap, with nothing but a clone of this
# repository, an ordinary user who has sudo runs ./check, then ./play under Xvfb, and the mouse clicks its way from the
# login to the first fight; then ./play --veteran, to a summon, the heroes, the arena and a purchase. Runs as root on a
# Debian host. The cold build takes long; see docs/fresh-machine.md.
#
#   tools/fresh_machine.sh [--anew] [--play-only] [--jobs N] [ROOT]
#
#   ROOT         the folder that holds the fresh system (default /var/tmp/velmora-fresh), outside the repository
#   --anew       throw away an existing ROOT first, so that nothing is installed yet
#   --play-only  keep the clone and its build from the last run, and only play
#   --jobs N     build and test with N jobs at most (default 3)
#
# It leaves its log, the load it measured and the screenshots in ROOT/home/player/fresh-run/.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
root=/var/tmp/velmora-fresh anew= play_only= jobs=3
while (($#)); do
    case $1 in
    --anew) anew=1 ;;
    --play-only) play_only=1 ;;
    --jobs) jobs=${2:?needs a number} && shift ;;
    -*) echo "unknown option $1" >&2 && exit 2 ;;
    *) root=$1 ;;
    esac
    shift
done
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "--jobs needs a number, not $jobs" >&2 && exit 2; }
root=$(realpath -m "$root")
user=player
home=/home/$user
clone=$home/velmora
out=$home/fresh-run
display=:57
screen_width=1280 screen_height=800
design_width=1136 design_height=640
# Where the veteran's part clicks, in design units from the top left (drive's trees give them from the centre, y up).
town_summon=(720 598) summon_one=(661 584) drawn_ok=(804 490) summon_back=(80 53) town_heroes=(380 598)
heroes_back=(58 31) town_arena=(1094 204) arena_back=(58 31) town_diamonds=(840 32) diamond_tier=(914 152)
diamond_counter=(949 18 122 26) # left, top, width, height
announcement_ok=(568 534) new_hero_ok=(568 607) offer_close=(909 77)

((EUID == 0)) || { echo "Run this as root: it makes a system with debootstrap and mounts into it." >&2 && exit 1; }
case $root/ in "$repo"/*) echo "Keep ROOT outside the repository." >&2 && exit 1 ;; esac

note() { printf '\n== %s  %s\n' "$(date -u +%H:%M:%S)" "$*" | tee -a "$root$out/log.txt" >&2; }
mounted_below() { grep -F " $root/" /proc/mounts | cut -d' ' -f2 | sort -r; }
unmount_all() {
    local point
    while read -r point; do umount -l "$point" || true; done < <(mounted_below)
}
# Commands inside the fresh system, as root or as the new user in a clean login environment.
as_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
as_user() {
    chroot "$root" /usr/sbin/runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" SHELL=/bin/bash \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 TERM=dumb "$@"
}

# --- A fresh Debian 12, with the one user ----------------------------------------------------------------------------
if [[ -n $anew && -e $root ]]; then
    unmount_all
    [[ -z $(mounted_below) ]] || { echo "Something is still mounted below $root; not deleting it." >&2 && exit 1; }
    rm -rf --one-file-system "$root"
fi
if [[ ! -f $root/etc/debian_version ]]; then
    command -v debootstrap >/dev/null || { apt-get update && apt-get install -y debootstrap; }
    made=$SECONDS
    # What a new user has beyond the base system: a way to get the code and to become root.
    debootstrap --variant=minbase --include=sudo,git,ca-certificates bookworm "$root"
    made="made the fresh system in $((SECONDS - made)) s"
fi
trap unmount_all EXIT
for point in proc sys dev dev/pts; do
    mountpoint -q "$root/$point" || mount --bind "/$point" "$root/$point"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
# debootstrap leaves out what the installer writes: without it "localhost" has no address, and sudo complains.
[[ -s $root/etc/hosts ]] || printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n\n::1\tlocalhost ip6-localhost ip6-loopback\n' \
    "$(hostname)" >"$root/etc/hosts"
if ! as_root id "$user" >/dev/null 2>&1; then
    as_root useradd --create-home --shell /bin/bash --groups sudo "$user"
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
    chmod 440 "$root/etc/sudoers.d/$user"
fi
mkdir -p "$root$out"
as_root chown "$user:$user" "$out"
[[ -z ${made:-} ]] || note "$made"

# --- ./check from a fresh clone --------------------------------------------------------------------------------------
if [[ -z $play_only ]]; then
    rm -rf "$root$clone"
    git clone --quiet "$repo" "$root$clone"
    as_root chown -R "$user:$user" "$clone"
    note "cloned $(as_user git -C "$clone" log -1 --format='%h %s')"

    # Every 15 s the load, and when each stage of ./check begins: installing, configuring, building, testing.
    started=$SECONDS
    (
        stages=('Installing ' '-- The CXX compiler' '\[1/' 'Test project')
        names=(installing configuring building testing)
        while sleep 5; do
            for i in "${!stages[@]}"; do
                [[ -n ${names[i]} ]] && grep -q -e "${stages[i]}" "$root$out/check.txt" 2>/dev/null || continue
                echo "${names[i]} from $((SECONDS - started)) s" >>"$root$out/stages.txt"
                names[i]=
            done
            (((SECONDS - started) % 15 < 5)) && cut -d' ' -f1 /proc/loadavg >>"$root$out/load.txt"
        done
    ) &
    sampler=$!
    trap 'kill $sampler 2>/dev/null; unmount_all' EXIT
    rm -f "$root$out/stages.txt" "$root$out/load.txt"
    note "./check with $jobs jobs, load $(cut -d' ' -f1-3 /proc/loadavg)"
    # The build follows CMAKE_BUILD_PARALLEL_LEVEL, and ctest takes its share from nproc, which follows OMP_NUM_THREADS.
    status=0
    as_user bash -c "cd $clone && CMAKE_BUILD_PARALLEL_LEVEL=$jobs OMP_NUM_THREADS=$jobs ./check" \
        >"$root$out/check.txt" 2>&1 || status=$?
    kill "$sampler"
    trap unmount_all EXIT
    tail -n 5 "$root$out/check.txt" | tee -a "$root$out/log.txt"
    note "./check ended with $status after $((SECONDS - started)) s ($(paste -sd, "$root$out/stages.txt" 2>/dev/null)); load during it: $(sort -n "$root$out/load.txt" | awk '{ sum += $1; all[NR] = $1 }
        END { if (NR) printf "mean %.1f, least %s, most %s", sum / NR, all[1], all[NR] }'), at its end $(cut -d' ' -f1-3 /proc/loadavg)"
    ((status == 0)) || exit "$status"
fi

# --- ./play under Xvfb, by real mouse clicks -------------------------------------------------------------------------
note "installing Xvfb, xdotool and ImageMagick for the clicking"
as_root apt-get update -qq
as_root apt-get install -y -qq --no-install-recommends xvfb xdotool imagemagick >/dev/null
log=$home/.local/share/velmora/velmora.log
as_root rm -rf "$home/.local/share/velmora" "$out/shots"
as_user mkdir -p "$out/shots"
as_user bash -c "Xvfb $display -screen 0 ${screen_width}x${screen_height}x24 -nolisten tcp >$out/xvfb.txt 2>&1 &
    echo \$! >$out/xvfb.pid"
stop_play() {
    local pid
    pid=$(cat "$root$out/play.pid" 2>/dev/null) && kill -- "-$pid" 2>/dev/null || true
    pid=$(cat "$root$out/xvfb.pid" 2>/dev/null) && kill "$pid" 2>/dev/null || true
    sleep 1
    unmount_all
}
trap stop_play EXIT
x() { as_user env DISPLAY=$display "$@"; }
for _ in $(seq 50); do x xdotool getmouselocation >/dev/null 2>&1 && break || sleep 0.2; done

started=$SECONDS
# In a process group of its own, so that the game and its server end with it.
as_user bash -c "cd $clone && { DISPLAY=$display setsid ./play >$out/play.txt 2>&1 & echo \$! >$out/play.pid; }"
window=
for _ in $(seq 900); do
    window=$(x xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1) || true
    [[ -z $window ]] || break
    kill -0 "$(cat "$root$out/play.pid")" 2>/dev/null || { note "./play ended before it showed a window" && exit 1; }
    sleep 1
done
[[ -n $window ]] || { note "no window showed within 900 s" && exit 1; }
eval "$(x xdotool getwindowgeometry --shell "$window")"
note "the window showed after $((SECONDS - started)) s, ${WIDTH}x$HEIGHT at $X,$Y"

shots=0
shot() {
    shots=$((shots + 1))
    last_shot=$(printf '%s/shots/%02d-%s.png' "$out" "$shots" "$1")
    x import -window root "$last_shot"
}
# The game's log marks each step of a new player's way in.
seen() { grep -q -F -- "$1" "$root$log" 2>/dev/null; }
fail() {
    shot failed || true
    note "FAILED: $*"
    exit 1
}
# wait_for TEXT SECONDS
wait_for() {
    local until=$((SECONDS + $2))
    until seen "$1"; do
        ((SECONDS < until)) || fail "the log did not show \"$1\" within $2 s"
        sleep 0.5
    done
}
# click X Y: a left click at a point in design units, which the window scales to its size.
click() {
    local px=$((X + $1 * WIDTH / design_width)) py=$((Y + $2 * HEIGHT / design_height))
    x xdotool mousemove "$px" "$py" sleep 0.15 mousedown 1 sleep 0.1 mouseup 1
}
# click_until TEXT SECONDS SHOT X Y [X Y...]: clicks at each point in turn, a few seconds apart, until the log shows TEXT;
# SHOT names the screenshot taken after the first click.
click_until() {
    local text=$1 seconds=$2 until=$((SECONDS + $2)) name=$3 clicks=0
    shift 3
    local points=("$@")
    until seen "$text"; do
        ((SECONDS < until)) || fail "$clicks clicks at ${points[*]} did not lead to \"$text\" within $seconds s"
        click "${points[clicks * 2 % ${#points[@]}]}" "${points[clicks * 2 % ${#points[@]} + 1]}"
        clicks=$((clicks + 1))
        if ((clicks == 1)) && [[ $name != - ]]; then
            sleep 1.5
            shot "$name"
        fi
        for _ in 1 2 3 4 5; do seen "$text" && break || sleep 0.5; done
    done
    note "$clicks clicks at ${points[*]} led to \"$text\""
}

# The logos, then the login: a new player comes in as a guest.
wait_for 'showLogoAin callBack' 120
sleep 3
shot login
click_until 'platform login' 60 - 531 567
# The slideshow of the tale so far: a page or two is enough before skipping it.
wait_for 'star_curtain' 180
sleep 6
shot slideshow
click_until 'end_curtain' 60 - 1045 40
# The opening fight talks: each click moves the talk on. Its end brings the player's own figure, which a click on "Set
# out" takes as it comes.
wait_for 'fighting_demo' 60
sleep 5
shot opening-fight
click_until 'create_role' 400 opening-talk 848 556
# The story before the first stage: skipped.
sleep 4
shot story
click_until '>>>>:1-1' 120 - 1051 38
# The first stage, a wolf: its lessons ask to tap the wolf, then a skill card and the wolf again. Clicks elsewhere than
# where a lesson points go nowhere, so the two points are clicked in turn until the win raises the player's level.
sleep 3
shot first-fight
click_until '>>>>:Level2' 300 first-lesson 908 360 1078 578
sleep 2
shot first-fight-won
note "from the start of ./play to the won first fight: $((SECONDS - started)) s"

# --- A player far into the game: a summon, the heroes, the arena and a purchase ----------------------------------------
# The tutorial leads a new player on for a long while, so a second ./play starts in a save of its own that is past it.
stop_game() {
    local pid
    pid=$(cat "$root$out/play.pid" 2>/dev/null) && kill -- "-$pid" 2>/dev/null || true
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break && sleep 0.5; done
}
stop_game
log=$home/.local/share/velmora/veteran/velmora.log
started=$SECONDS
as_user bash -c "cd $clone && { DISPLAY=$display setsid ./play --veteran >$out/play-veteran.txt 2>&1 & echo \$! >$out/play.pid; }"
wait_for 'showLogoAin callBack' 120
sleep 3
click_until 'platform login' 60 - 531 567
wait_for '>>>>:start_game' 180
sleep 4
# The realm's announcement greets the player once the town is up.
shot announcement
click "${announcement_ok[@]}"
sleep 2
shot town
town_shot=$last_shot
# The summon: one draw of the heroes' summon, paid with a scroll.
click "${town_summon[@]}"
sleep 3
shot summon
click_until '>>>>-Ex:summon_hero_1' 30 - "${summon_one[@]}"
# The draw's pictures take a while; then a hero new to the player has a window of its own, and the draw may bring a
# pack on offer. Each is closed in turn, told from the summon and the town by their pictures, until the town shows.
sleep 8
shot drawn
summon_shot=$(printf '%s/shots/%02d-summon.png' "$out" $((shots - 1)))
changed() { x compare -metric AE -fuzz 15% "$1" "$2" null: 2>&1 >/dev/null | awk '{ printf "%d", $1 }' || true; }
closers=("${new_hero_ok[@]}" "${drawn_ok[@]}" "${offer_close[@]}")
closed=0
for attempt in 1 2 3 4 5 6 7 8; do
    (($(changed "$town_shot" "$last_shot") < WIDTH * HEIGHT / 10)) && break
    if (($(changed "$summon_shot" "$last_shot") < WIDTH * HEIGHT / 10)); then
        click "${summon_back[@]}"
    else
        click "${closers[closed * 2 % ${#closers[@]}]}" "${closers[closed * 2 % ${#closers[@]} + 1]}"
        closed=$((closed + 1))
    fi
    sleep 3
    shot "after-draw-$attempt"
done
# The heroes' screen and the arena write nothing to the log that it flushes at once, so the town must show before each
# and a picture that differs from the town's in most places after it.
in_town() {
    shot "$1"
    local differ
    differ=$(changed "$town_shot" "$last_shot")
    ((${differ:-0} < WIDTH * HEIGHT / 10)) || fail "not back in the town ($differ pixels differ from it)"
}
opens() {
    local name=$1 differ
    shift
    click "$@"
    sleep 4
    shot "$name"
    differ=$(changed "$town_shot" "$last_shot")
    ((${differ:-0} > WIDTH * HEIGHT / 3)) || fail "the $name did not show (only ${differ:-no} pixels changed)"
    note "the $name showed ($differ pixels differ from the town)"
}
in_town back-from-summon
opens heroes "${town_heroes[@]}"
click "${heroes_back[@]}"
sleep 3
in_town back-from-heroes
opens arena "${town_arena[@]}"
click "${arena_back[@]}"
sleep 3
in_town back-from-arena
# A purchase of the second diamond tier: the stand-in store pays, the game server credits it, and the store is told
# that it is settled.
click "${town_diamonds[@]}"
sleep 3
shot diamonds
before_purchase=$last_shot
click_until 'The store forgets' 60 - "${diamond_tier[@]}"
sleep 2
shot bought
# The diamonds' counter at the top right shows the credit.
counter=$(printf '%dx%d+%d+%d' $((diamond_counter[2] * WIDTH / design_width)) $((diamond_counter[3] * HEIGHT / design_height)) \
    $((X + diamond_counter[0] * WIDTH / design_width)) $((Y + diamond_counter[1] * HEIGHT / design_height)))
counted=$(x compare -metric AE -fuzz 15% -extract "$counter" "$before_purchase" "$last_shot" null: 2>&1 >/dev/null |
    awk '{ printf "%d", $1 }') || true
((${counted:-0} > 0)) || fail "the diamonds' counter did not change"
note "the diamonds' counter changed ($counted pixels)"
note "from the start of ./play --veteran to the purchase: $((SECONDS - started)) s; screenshots in $out/shots"
