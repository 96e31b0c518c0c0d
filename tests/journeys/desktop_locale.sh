# A first start takes the date forms of the desktop's locale, which the system itself need not have installed.
first_start() {
    rm -rf "$HOME/.config/kavrel"
    LC_ALL=$1 kavrel-drive - <<<'expect dialog null'
    grep -a -E '^(Order of date|Date separator|Date code)=' "$HOME/.config/kavrel/KAVREL.INI" | tr -d '\r' | paste -sd ' '
}
expect() {
    local seen
    seen=$(first_start "$1")
    [[ $seen == "$2" ]] || { echo "under $1: expected '$2', saw '$seen'" >&2 && return 1; }
}
expect de_DE.UTF-8 'Order of date=DMY Date separator=. Date code=E'
expect en_US.UTF-8 'Order of date=MDY Date separator=/ Date code=L'
