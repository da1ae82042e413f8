* Written for an assembler that evaluates strictly left to right.
        ORG   $2000
TAB     FCB   1,2,3,4
LEN     FCB   *-TAB/2+$7F
        FDB   2+3*4
        FDB   10-4-3
