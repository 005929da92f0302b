#!/bin/bash
# Photographs every screen that the town leads to, with the tabs of each, so that they can be laid side by side.
#
#   tools/tour.sh ROLE LANGUAGE OUTDIR       ROLE: new | veteran, LANGUAGE: en | cn | tw
#   tools/tour.sh --sheet OUTDIR...          lays the shots of those folders out, one contact sheet per screen
#   tools/tour.sh --small OUTDIR...          lists what can be tapped and is smaller than a thumb (40 by 40)
#
# Each screen is one run of build/release/drive from a fresh login; beside its shot lie its log, which ends with the tree
# that the frame showed. Run it from the root of a built tree.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
drive=$here/build/release/drive

small() {
    for dir in "$@"; do
        for tree in "$dir"/*.log; do
            awk -v shot="$(basename "$tree" .log)" '
                / \(tappable\)$/ && match($0, / size [0-9.-]+ [0-9.-]+/) {
                    split(substr($0, RSTART + 6, RLENGTH - 6), s, " ")
                    if (s[1] < 40 || s[2] < 40) { sub(/^ +/, ""); print shot ": " $0 }
                }' "$tree"
        done
    done
}

sheet() {
    local first=$1
    for shot in "$first"/*.png; do
        local name
        name=$(basename "$shot" .png)
        local row=()
        for dir in "$@"; do [[ -f $dir/$name.png ]] && row+=("$dir/$name.png"); done
        montage "${row[@]}" -tile "${#}x1" -geometry 568x320+4+4 "$first/../sheet_$name.jpg"
    done
}

case ${1:-} in
--small) shift; small "$@"; exit ;;
--sheet) shift; sheet "$@"; exit ;;
esac

role=$1 language=$2 out=$3
mkdir -p "$out"
flags=()
[[ $role == veteran ]] && flags+=(--veteran)
case $language in
en) export LANG=en_US.UTF-8 ;;
cn) export LANG=zh_CN.UTF-8 ;;
tw) export LANG=zh_TW.UTF-8 ;; # a traditional-Chinese device, whose player chooses traditional Chinese in the settings
esac
switch=()
# A new player meets the settings only after the lessons, so the choice is made beforehand, in the device's store.
seeded=""
[[ $language == tw && $role == new ]] && seeded='t "game1_language_key" "zh_TW"'
[[ $language == tw && $role != new ]] && switch=("tap btn_setting" "until RoleSign" "tap btn_change_lan" "wait 0.5" "tap btn_quit"
    "wait 1" "tap RoleChangeLan/btn_close" "wait 0.5" "tap RoleSign/btn_close" "wait 1")

# A new player watches the opening, makes a character and passes the first story, then the town's lessons begin.
opening() {
    echo "until PianTou"
    echo "tap PianTou/btn_skip"
    echo "until ShowLine"
    for _ in $(seq 40); do printf 'tap 0 -150\nwait 0.4\n'; done
    echo "until create_user"
    echo "tap btn_ok"
    echo "until btn_skip"
    echo "tap btn_skip"
    echo "wait 2"
}

# name, then the commands after the login; the last frame is shot and its tree kept.
visit() {
    local name=$1
    shift
    local data=()
    if [[ -n $seeded ]]; then
        rm -rf "$out/.data" && mkdir -p "$out/.data" && echo "$seeded" >"$out/.data/preferences.txt"
        data=(--data "$out/.data")
    fi
    {
        echo login
        [[ $role == new && $name != opening_* ]] && opening
        [[ $name != opening_* ]] && ((${#switch[@]})) && printf '%s\n' "${switch[@]}"
        printf '%s\n' "$@"
        echo "wait 1"
        echo "shot $out/$name.png"
        echo tree
    } | "$drive" "${flags[@]}" "${data[@]}" >"$out/$name.log" 2>&1 || echo "[$name] $(grep -v '^ ' "$out/$name.log" | tail -1)"
}

# The tabs of a screen: its toggles, by the names that the tree shows.
tabsOf() {
    grep -oE '^ +(toggle[A-Za-z0-9_]*|tab_[A-Za-z0-9_]+|Tab[0-9]*|btn_tab[A-Za-z0-9_]*) at [^(]*\(tappable\)' "$1" |
        awk '{print $1}' | sort -u | head -8
}

if [[ $role == new ]]; then
    visit opening_slides "wait 1"
    lines=()
    for _ in $(seq 40); do lines+=("tap 0 -150" "wait 0.4"); done
    visit opening_show "until PianTou" "tap PianTou/btn_skip" "until ShowLine" "wait 0.5"
    visit opening_form "until PianTou" "tap PianTou/btn_skip" "until ShowLine" "${lines[@]}" "until create_user"
    # The lessons hold the town; what a new player meets beyond them is sampled by random play, as below.
    visit town "wait 0.5"
    for seed in $(seq 1 16); do visit "random_$seed" "random 120 $seed"; done
    exit
fi
visit town "wait 0.5"
visit town_events "tap btn_events" "wait 0.5"
buttons=(btn_role btn_zhaomu btn_bag btn_task btn_group btn_zhaohuan btn_compose btn_zhanbu btn_friends
    btn_fight btn_activity btn_jjc btn_tower btn_expediton btn_mine btn_active btn_cangKu btn_setting btn_server_t
    btn_addRmb btn_vip btn_zhaHuoDian btn_rank btn_luckbox btn_chat btn_libao btn_firstRecharge btn_shouchong
    btn_sevenDay btn_facebook btn_limitShop btn_level_awards btn_zhuanpan btn_card btn_xunbao btn_xunbao2 btn_moban
    btn_xianshi btn_lianjin btn_xilian Sprite_zhiye)
# The timed events lie behind their button.
for button in "${buttons[@]}"; do
    way=()
    if ! grep -q "^ *$button at .*(tappable)" "$out/town.log"; then
        grep -q "^ *$button at .*(tappable)" "$out/town_events.log" || continue
        way=("tap btn_events" "wait 0.5")
    fi
    visit "$button" "${way[@]}" "tap $button" "wait 1.5"
    for tab in $(tabsOf "$out/$button.log"); do
        visit "${button}_$tab" "${way[@]}" "tap $button" "wait 1.5" "tap $tab" "wait 1"
    done
done
# Pages of the second half that lie behind a button of their own.
visit arena_shop "tap btn_jjc" "wait 1" "tap btn_shop" "wait 1.5"
visit arena_ranking "tap btn_jjc" "wait 1" "tap tog_rank" "wait 1.5"
visit arena_replays "tap btn_jjc" "wait 1" "tap tog_record" "wait 1.5"
visit arena_rules "tap btn_jjc" "wait 1" "tap tog_desc" "wait 1.5"
visit arena_rival "tap btn_jjc" "wait 1" "tap btn_detail" "wait 1.5"
visit mail_open "tap btn_cangKu" "wait 1" "tap render[0]" "wait 1.5"
visit mail_fight "tap btn_cangKu" "wait 1" "tap render[3]" "wait 1.5"
visit friends_list "tap btn_friends" "wait 1" "tap Sprite_1" "wait 1.5"
visit friends_add "tap btn_friends" "wait 1" "tap Sprite_2" "wait 1.5"
visit mine_held "tap btn_mine" "wait 1.5" "tap btn_Toggle" "wait 1.5"
visit guild_found "tap btn_group" "wait 1" "tap btn_create" "wait 1.5"

# Pop-ups and pages further in, as random play finds them.
for seed in $(seq 1 12); do visit "random_$seed" "random 150 $seed"; done
