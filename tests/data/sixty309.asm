; Uses instructions only the 6309 has.
        QUORSETCPU "6309"
        ORG   $1000
START   LDW   #$1234
        LDE   #$80
        SEXW
IDLE    BRA   IDLE
        END   START
