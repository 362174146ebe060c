# SPDX-FileCopyrightText: 2026 The Evidor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion of evidor-cli: its commands, then the options each takes and their values.

_evidor_cli()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}

    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "rows totals validate compare stats chart export print holidays tariff --help --version" -- "$cur"))
        return
    fi

    # The word as the shell will pass it: no backslashes, no opening quote.
    local plain=${cur//\\/}
    plain=${plain#[\"\']}

    case $prev in
        --dir)
            # Folders go on into their subfolders, with blanks quoted, as for cd.
            compopt -o filenames 2>/dev/null
            local IFS=$'\n'
            COMPREPLY=($(compgen -d -- "$plain"))
            return ;;
        --out|--pdf)
            compopt -o filenames 2>/dev/null
            local IFS=$'\n'
            COMPREPLY=($(compgen -f -- "$plain"))
            return ;;
        --tariff|--set)
            # The tariff files of the folder --dir names (the current one without it); the
            # folder as the shell will pass it: ~ expanded, quotes and backslashes removed.
            local dir=. i
            for ((i = 1; i < COMP_CWORD - 1; i++)); do
                [ "${COMP_WORDS[i]}" = --dir ] && dir=${COMP_WORDS[i+1]}
            done
            dir=${dir//\\/}
            dir=${dir#[\"\']}
            dir=${dir%[\"\']}
            case $dir in
                "~") dir=$HOME ;;
                "~/"*) dir=$HOME/${dir#"~/"} ;;
            esac
            # A name begun with a quote is completed inside it; otherwise its blanks are escaped.
            local quoted=""
            [ "$plain" != "${cur//\\/}" ] && quoted=${cur:0:1}
            local IFS=$'\n' name
            COMPREPLY=()
            for name in $(cd "$dir" 2>/dev/null && compgen -f -X '!*.[tT][fF][aA]' -- "$plain"); do
                if [ -n "$quoted" ]; then
                    COMPREPLY+=("$quoted$name$quoted")
                else
                    COMPREPLY+=("$(printf '%q' "$name")")
                fi
            done
            return ;;
        --month)
            COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8 9 10 11 12" -- "$cur"))
            return ;;
        --kind)
            COMPREPLY=($(compgen -W "0 1 2 3 4" -- "$cur"))
            return ;;
        --locale)
            COMPREPLY=($(compgen -W "sk system" -- "$cur"))
            return ;;
        --format)
            case ${COMP_WORDS[1]} in
                compare) COMPREPLY=($(compgen -W "text csv json" -- "$cur")) ;;
                export) COMPREPLY=($(compgen -W "doc xls html csv" -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "text json" -- "$cur")) ;;
            esac
            return ;;
        --period-start)
            COMPREPLY=($(compgen -W "$(seq 1 28)" -- "$cur"))
            return ;;
        --year|--zdrzanie|--as-of)
            return ;;
    esac

    local options="--dir --month --year --tariff --locale --help"
    case ${COMP_WORDS[1]} in
        rows|totals) options+=" --format --period-start --as-of" ;;
        validate) options+=" --format --explain --zdrzanie --period-start --as-of" ;;
        compare) options+=" --format --period-start --as-of" ;;
        stats) options+=" --format --rounding" ;;
        chart) options+=" --kind --out" ;;
        export) options+=" --format --out --period-start --as-of" ;;
        print) options+=" --pdf --period-start --as-of" ;;
        holidays) options="--year --help" ;;
        tariff) options="--dir --set --format --help" ;;
    esac
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
}
complete -F _evidor_cli evidor-cli
