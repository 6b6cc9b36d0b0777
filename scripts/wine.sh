# Shared by the scripts that run Windows programs: a Wine prefix, a display and a working folder that are the
# caller's own and end with it.
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
template_prefix=$project/build/wine

unset LC_ALL LC_CTYPE LC_MESSAGES
export LANG=zh_CN.UTF-8 # gives code page 936
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d' # no prompts; a crash exits non-zero
export WINEDEBUG=${WINEDEBUG:--all}

scratch=
started=()

clean_up() {
    # Not -k9: a server that is killed outright leaves Wine's services running.
    [ -d "$scratch/prefix" ] && WINEPREFIX=$scratch/prefix wineserver -k 2>/dev/null
    [ ${#started[@]} -gt 0 ] && kill "${started[@]}" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}

# Sets $scratch to a new folder below build/, where the prefix can be linked instead of copied.
open_scratch() {
    mkdir -p "$project/build/scratch"
    scratch=$(mktemp -d "$project/build/scratch/XXXXXX")
    trap 'set +e; clean_up' EXIT
    trap 'exit 143' INT TERM HUP
}

# A virtual display with a window manager, without which windows have no captions and take no focus.
start_display() {
    mkfifo "$scratch/display" "$scratch/managed"
    Xvfb -displayfd 3 -screen 0 "${QUORVANE_SCREEN:-1280x1024}x24" -nolisten tcp -noreset \
        3>"$scratch/display" </dev/null >/dev/null 2>&1 &
    started+=($!)
    local number
    read -r number <"$scratch/display"
    export DISPLAY=:$number
    openbox --sm-disable --startup "sh -c 'echo >\"$scratch/managed\"'" </dev/null >/dev/null 2>&1 &
    started+=($!)
    read -r -t 60 <>"$scratch/managed"
}

# The Windows faces and what stands in for them. The fixed-pitch face of 宋体 gets the fixed-pitch cut of the same
# family, in which a Chinese character is as wide as two letters, as there.
font_replacements=(
    SimSun='WenQuanYi Micro Hei' 宋体='WenQuanYi Micro Hei'
    NSimSun='WenQuanYi Micro Hei Mono' 新宋体='WenQuanYi Micro Hei Mono'
    'MS Shell Dlg'='WenQuanYi Micro Hei' 'MS Shell Dlg 2'='WenQuanYi Micro Hei'
)

# A prefix made with other replacements is made again.
make_template_prefix() (
    flock 9
    local stamp="${font_replacements[*]}"
    [ "$(cat "$template_prefix/ready" 2>/dev/null)" != "$stamp" ] || return 0
    rm -rf "$template_prefix"
    export WINEPREFIX=$template_prefix WINEDEBUG=-all
    {
        wineboot --init
        local replacement
        for replacement in "${font_replacements[@]}"; do
            wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${replacement%%=*}" /d "${replacement#*=}" /f
        done
        wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /d 2 /f
        wineserver -w
    } </dev/null >/dev/null 2>&1 9>&-
    echo "$stamp" >"$template_prefix/ready"
) 9>"$template_prefix.lock"

# Wine's services are started here, away from the caller's pipes, which they would otherwise hold open.
start_wine() {
    make_template_prefix
    export WINEPREFIX=$scratch/prefix
    cp -al "$template_prefix" "$WINEPREFIX"
    cp --remove-destination "$template_prefix"/*.reg "$WINEPREFIX" # the registry is written in place
    { wineserver -p && WINEDEBUG=-all wineboot; } </dev/null >/dev/null 2>&1
}

windows_path() { echo "Z:${1//\//\\}"; }
