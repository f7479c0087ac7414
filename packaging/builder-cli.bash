# bash completion for builder-cli: commands, their options (from "builder-cli COMMAND --help")
# and file names.
_builder_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} command= i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --lang) ((i++)) ;;
            -*) ;;
            *) command=${COMP_WORDS[i]}; break ;;
        esac
    done
    if [[ $prev == --lang ]]; then
        COMPREPLY=($(compgen -W "zh en" -- "$cur"))
        return
    fi
    if [[ -z $command ]]; then
        local commands
        commands=$(builder-cli --help 2>/dev/null | awk '/^commands:/{on=1; next} on && /^  [a-z]/{print $1}')
        COMPREPLY=($(compgen -W "$commands --help --version --lang" -- "$cur"))
        return
    fi
    if [[ $cur == -* ]]; then
        local options
        options=$(builder-cli "$command" --help 2>/dev/null | grep -oE -- '--[a-z][a-z-]*' | sort -u)
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _builder_cli builder-cli
